// The summary-information set of a document.
#include "document/CSummaryInfo.h"

#include "document/DocumentStreamArchive.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <new>

using namespace platform;

// Keeps a document's summary properties in one section of an in-memory property set and moves the
// whole set to and from a storage stream. The setters turn values into bytes through setText or
// setFixedWidth; the getters come back through text or fixedWidth, which answer a missing or
// wrongly typed property with an empty result, not an error. m_section points into the set that
// m_set owns, so the two must change together. StartEditTime has to run before AddEditTime or
// GetEditTimeText, since both measure from m_editStart.
const std::string CSummaryInfo::StreamName = std::string("\005") + "SummaryInformation";
// The first three fields of the id are stored low byte first, so F29F85E0 begins E0 85 9F F2 here;
// the last eight bytes keep their written order.
const FormatId CSummaryInfo::SummaryFormatId = {0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10,
                                                0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9};

namespace {

void putLittleEndian(std::uint8_t* at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t getLittleEndian(const std::uint8_t* at, int bytes)
{
    // Low byte first whatever the host's byte order: 1252 is 0x04E4, so two bytes become E4 04.
    std::uint64_t value = 0;
    // Each byte is widened to 64 bits before the shift; as a plain int, shifts of 32 and more for
    // file times would be undefined.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    return value;
}

// 100 ns ticks between 1 January 1601 and 1 January 1970.
constexpr std::uint64_t UnixEpochAsFileTime = 116444736000000000ull;

} // namespace

CSummaryInfo::CSummaryInfo() : m_set(std::make_unique<CPropSetStream>(ClassId(SummaryFormatId)))
{
    m_set->SetFormatVersion(0);
    // Must come before the first setter, because they all write through m_section.
    m_section = m_set->AddSection(SummaryFormatId);
    setFixedWidth(CodePage, PropertyType::I2, 1252, 2);
    for (std::uint32_t id : {Title, Subject, Author, Keywords, Comments, Template, LastAuthor})
        setText(id, std::string());
    setText(RevisionNumber, "0");
    for (std::uint32_t id : {EditTime, LastPrinted, Created, LastSaved})
        setFileTime(id, 0);
    for (std::uint32_t id : {PageCount, WordCount, CharCount})
        setLong(id, 0);
    setText(AppName, std::string());
    setLong(Security, 0);
}

bool CSummaryInfo::WriteToStorage(Storage& storage)
{
    std::shared_ptr<Stream> stream;
    if (!isSuccess(storage.createStream(StreamName, DocumentStreamMode::Create, stream)))
        return false;
    return m_set->WriteToStream(*stream);
}

bool CSummaryInfo::ReadFromStorage(Storage& storage)
{
    std::shared_ptr<Stream> stream;
    if (!isSuccess(storage.openStream(StreamName, DocumentStreamMode::Read, stream)))
        return false;
    auto read = std::make_unique<CPropSetStream>();
    if (!read->ReadFromStream(*stream))
        return false;
    // The new set is completed in a local first, so a failed read leaves m_set and m_section as
    // they were. Moving the unique_ptr does not move the set itself, so the section pointer taken
    // here stays valid.
    CPropSetSection* section = read->GetSection(SummaryFormatId);
    if (section == nullptr)
        section = read->AddSection(SummaryFormatId);
    m_set = std::move(read);
    m_section = section;
    return true;
}

bool CSummaryInfo::hasProperty(std::uint32_t id) const
{
    // True for an empty text or a zero as well: it tells that the property is stored, not that it
    // has content.
    return m_section->FindProperty(id) != nullptr;
}

void CSummaryInfo::setText(std::uint32_t id, const std::string& text)
{
    // A stored text ends at its first zero byte, as the format's strings do.
    m_section->SetProperty(id, text.c_str(), PropertyType::Lpstr);
}

std::string CSummaryInfo::text(std::uint32_t id) const
{
    const CPropSetItem* item = m_section->FindProperty(id);
    if (item == nullptr || (item->GetType() != PropertyType::Lpstr && item->GetType() != PropertyType::Bstr))
        return std::string();
    std::size_t size = 0;
    const std::uint8_t* data = item->Get(&size);
    if (data == nullptr)
        return std::string();
    // The stored size may count the terminating zero and padding, so the bytes are copied by size
    // and then cut at the first zero: "Plan" followed by four zeros gives "Plan". The sized copy
    // also ends data that carries no zero of its own.
    std::string value(reinterpret_cast<const char*>(data), size);
    return std::string(value.c_str());
}

// SetProperty gets no length, so the type alone has to convey it: width must match the type and
// may not exceed the 8 bytes of the buffer.
void CSummaryInfo::setFixedWidth(std::uint32_t id, std::uint32_t type, std::uint64_t value, int width)
{
    std::uint8_t bytes[8];
    putLittleEndian(bytes, value, width);
    m_section->SetProperty(id, bytes, type);
}

std::optional<std::uint64_t> CSummaryInfo::fixedWidth(std::uint32_t id, std::uint32_t type, int width) const
{
    const CPropSetItem* item = m_section->FindProperty(id);
    std::size_t size = 0;
    const std::uint8_t* data = item ? item->Get(&size) : nullptr;
    // data is null whenever item is, so the first test keeps GetType from being called through a
    // null pointer.
    if (data == nullptr || item->GetType() != type || size < static_cast<std::size_t>(width))
        return std::nullopt;
    return getLittleEndian(data, width);
}

void CSummaryInfo::setLong(std::uint32_t id, std::uint32_t value)
{
    setFixedWidth(id, PropertyType::I4, value, 4);
}

std::string CSummaryInfo::longText(std::uint32_t id) const
{
    const auto value = fixedWidth(id, PropertyType::I4, 4);
    return value ? std::to_string(static_cast<std::uint32_t>(*value)) : std::string();
}

void CSummaryInfo::setFileTime(std::uint32_t id, std::uint64_t time)
{
    setFixedWidth(id, PropertyType::FileTime, time, 8);
}

std::uint64_t CSummaryInfo::fileTime(std::uint32_t id) const
{
    // A missing property reads as 0, the same as a time that was never set.
    return fixedWidth(id, PropertyType::FileTime, 8).value_or(0);
}

std::string CSummaryInfo::fileTimeText(std::uint32_t id) const
{
    const std::uint64_t time = fileTime(id);
    // The subtraction below is unsigned, so a time before 1970 would wrap to a huge value; it
    // gives an empty text instead.
    if (time == 0 || time < UnixEpochAsFileTime)
        return std::string();
    // Ten million ticks make a second: a time 600000000 ticks past the epoch constant gives 60,
    // one minute into 1970 UTC, which is then shown in local time.
    const std::time_t seconds = static_cast<std::time_t>((time - UnixEpochAsFileTime) / 10000000ull);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%y %H:%M:%S", &local);
    return text;
}

std::uint64_t CSummaryInfo::nowFileTime()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return UnixEpochAsFileTime + static_cast<std::uint64_t>(ticks);
}

void CSummaryInfo::IncrementRevision()
{
    const std::string current = text(RevisionNumber);
    unsigned long value = 0;
    // Only the leading digits count: "12a" becomes "13", and an empty or non-numeric text becomes
    // "1".
    for (char c : current) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    char next[24];
    std::snprintf(next, sizeof next, "%lu", value + 1);
    setText(RevisionNumber, next);
}

void CSummaryInfo::StartEditTime()
{
    m_editStart = nowFileTime();
}

void CSummaryInfo::AddEditTime()
{
    // The start mark is not moved here, so each further span needs its own StartEditTime.
    setFileTime(EditTime, fileTime(EditTime) + (nowFileTime() - m_editStart));
}

std::string CSummaryInfo::GetEditTimeText() const
{
    const std::uint64_t total = fileTime(EditTime) + (nowFileTime() - m_editStart);
    char text[32];
    // 600000000 ticks are one minute and the division drops the rest: 90 seconds show as "1 min".
    std::snprintf(text, sizeof text, "%lu min", static_cast<unsigned long>(total / 600000000ull));
    return text;
}
