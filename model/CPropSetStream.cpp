// Writing and reading a whole property set.
#include "model/CPropSetStream.h"

#include <cstring>

using namespace PropertyValueForm;
using platform::SeekOrigin;

namespace {

// The system version word that the set's header carries in its low word
// (3.10, minor number in the high byte), beside the format's 2 in the high
// word.
constexpr std::uint32_t SystemVersion = (2u << 16) | 0x0A03u;

// Lays out a whole property set as a fixed header, a table of format identifiers and offsets, and
// then the sections, each of which writes and reads itself. As within a section, a clone of the
// stream walks the table while the main stream handles the bodies. Offsets count from where the
// set begins, so a set need not start at position 0. One read budget, sized to the bytes left in
// the stream, is passed through all sections. Section lookup is by format identifier, and the
// first match wins.
bool seekTo(platform::Stream& stream, std::uint64_t position)
{
    return platform::isSuccess(stream.seek(static_cast<std::int64_t>(position), SeekOrigin::Begin));
}

void putWord(std::uint8_t* at, std::uint16_t value)
{
    // Low byte first, whatever the machine's own order: 0x0102 is stored as 02 01.
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
}

void putDword(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(value >> (8 * i));
}

} // namespace

CPropSetStream::CPropSetStream() : m_osVersion(SystemVersion) {}

CPropSetStream::CPropSetStream(const platform::ClassId& classId) : m_osVersion(SystemVersion), m_classId(classId) {}

CPropSetSection* CPropSetStream::GetSection(const FormatId& formatId)
{
    for (auto& section : m_sections) {
        if (section->GetFormatId() == formatId)
            return section.get();
    }
    return nullptr;
}

CPropSetSection* CPropSetStream::AddSection(const FormatId& formatId)
{
    // Asking for a section that exists returns it with its properties, so repeated calls do not
    // create duplicates.
    if (CPropSetSection* existing = GetSection(formatId))
        return existing;
    m_sections.push_back(std::make_unique<CPropSetSection>(formatId));
    ++m_sectionCount;
    return m_sections.back().get();
}

void CPropSetStream::RemoveSection(const FormatId& formatId)
{
    for (auto it = m_sections.begin(); it != m_sections.end(); ++it) {
        if ((*it)->GetFormatId() == formatId) {
            // The erased iterator is invalid from here on, which is why the loop is left at once.
            m_sections.erase(it);
            if (m_sectionCount > 0)
                --m_sectionCount;
            return;
        }
    }
}

void CPropSetStream::RemoveAll()
{
    m_sections.clear();
    m_sectionCount = 0;
}

bool CPropSetStream::SetProperty(const FormatId& formatId, std::uint32_t id, const void* value, std::uint32_t type)
{
    // Setting creates the section on demand, whereas GetProperty below only looks and gives null
    // if it is missing.
    CPropSetSection* section = AddSection(formatId);
    return section != nullptr && section->SetProperty(id, value, type);
}

const std::uint8_t* CPropSetStream::GetProperty(const FormatId& formatId, std::uint32_t id, std::size_t* size)
{
    CPropSetSection* section = GetSection(formatId);
    return section != nullptr ? section->GetProperty(id, size) : nullptr;
}

bool CPropSetStream::WriteToStream(platform::Stream& stream)
{
    // Counted afresh, since a read that stopped early leaves the header's count beside fewer
    // sections.
    m_sectionCount = static_cast<std::uint32_t>(m_sections.size());
    std::uint8_t header[HeaderSize];
    putWord(header, m_byteOrder);
    putWord(header + 2, m_formatVersion);
    putDword(header + 4, m_osVersion);
    // The class identifier takes bytes 8 to 23, between the version words and the section count.
    std::memcpy(header + 8, m_classId.data(), 16);
    putDword(header + 24, m_sectionCount);
    const std::uint64_t start = stream.position();
    if (!writeExact(stream, header, HeaderSize))
        return false;
    // An empty set is complete with its header; there is no table to reserve.
    if (m_sections.empty())
        return true;
    std::shared_ptr<platform::Stream> table;
    // Cloned just after the header, so the clone stands at the table while the main stream moves
    // on to where the first section goes.
    if (platform::isFailure(stream.clone(table))
        || !seekTo(stream, start + HeaderSize + SectionEntrySize * m_sectionCount))
        return false;
    for (auto& section : m_sections) {
        // Noted before the section is written, as WriteToStream leaves the stream at the section's
        // end.
        const std::uint64_t position = stream.position();
        if (!section->WriteToStream(stream))
            return false;
        std::uint8_t entry[SectionEntrySize];
        std::memcpy(entry, section->GetFormatId().data(), 16);
        putDword(entry + 16, static_cast<std::uint32_t>(position - start));
        if (!writeExact(*table, entry, SectionEntrySize))
            return false;
    }
    return true;
}

bool CPropSetStream::ReadFromStream(platform::Stream& stream)
{
    // Old sections go first, so a failed read leaves those read so far and not the former
    // contents.
    m_sections.clear();
    const std::uint64_t start = stream.position();
    const std::uint64_t end = stream.size();
    if (start > end)
        return false;
    // A sound set reads each of its bytes once at most.
    ReadBudget budget{end - start};
    std::uint8_t header[HeaderSize];
    if (!budget.take(HeaderSize) || !readExact(stream, header, HeaderSize))
        return false;
    // The byte order and format version are taken as they stand.
    m_byteOrder = std::uint16_t(header[0] | (header[1] << 8));
    m_formatVersion = std::uint16_t(header[2] | (header[3] << 8));
    m_osVersion = dwordAt(header + 4);
    std::memcpy(m_classId.data(), header + 8, 16);
    m_sectionCount = dwordAt(header + 24);
    // The whole table is charged before the loop, so a count larger than the stream could hold
    // fails before any section is created.
    if (!budget.take(std::uint64_t(SectionEntrySize) * m_sectionCount))
        return false;
    std::shared_ptr<platform::Stream> table;
    if (platform::isFailure(stream.clone(table)))
        return false;
    for (std::uint32_t i = 0; i < m_sectionCount; ++i) {
        std::uint8_t entry[SectionEntrySize];
        if (!readExact(*table, entry, SectionEntrySize))
            return false;
        FormatId formatId;
        std::memcpy(formatId.data(), entry, 16);
        const std::uint64_t offset = dwordAt(entry + 16);
        // The offset must fall before the stream's end; overlapping sections are not compared here
        // but use up the budget when read.
        if (start + offset >= end || !seekTo(stream, start + offset))
            return false;
        m_sections.push_back(std::make_unique<CPropSetSection>(formatId));
        // The bound passed is the end of the whole stream; the section narrows it by its own size
        // word.
        if (!m_sections.back()->ReadFromStream(stream, end, budget))
            return false;
    }
    return true;
}
