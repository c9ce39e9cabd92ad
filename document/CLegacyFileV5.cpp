// The version-5 data-file reader.
#include "document/CLegacyFileV5.h"

#include "document/LegacyBytes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kKindOffset = 3;
constexpr size_t kVersionOffset = 4;
constexpr size_t kTitleOffset = 7;
constexpr size_t kStateOffset = 431;
constexpr size_t kEntryCountOffset = 433;
constexpr size_t kDirectoryOffsetOffset = 435;
constexpr uint32_t kNoDirectory = 0xFFFFFFFF;
constexpr uint32_t kRebuildMarker = 0xFFFFFFFF;
constexpr size_t kFirstEntryOffset = 6;

bool hasStateLetters(const std::string& code)
{
    return code == "HCP_" || code == "LIW_";
}

} // namespace

bool IsLegacyFileV5(const std::filesystem::path& path)
{
    legacy::File file(path);
    if (!file.isOpen() || !file.seek(0))
        return false;
    unsigned char header[CLegacyFileV5::HeaderSize];
    if (file.read(header, sizeof header) != sizeof header)
        return false;
    return (legacy::word(header + kVersionOffset) >> 8) == 5;
}

CLegacyFileV5::CLegacyFileV5()
{
    FillDocumentCodes();
}

CLegacyFileV5::~CLegacyFileV5()
{
    FreeRecord();
}

void CLegacyFileV5::FillDocumentCodes()
{
    static const char* const codes[DocumentCodeCount] = {
        "ACCLTR", "BLSALE", "RECCOL", "ATTGEN", "COMPLT", "CAGREE", "CHALDC", "DEMLTR", "ELEASE", "EAGREE",
        "EXHBTS", "GENPOA", "HCP_",   "CHALCR", "CORACT", "LIW_",   "MINUTE", "NOTWAI", "OFFEMP", "PMNOTE",
        "POWILL", "REQCRD", "RLEASE", "REVHCP", "REVLIW", "REVPOA", "SPLPOA", "S_WILL", "TGUARD", "WRKSHT",
        "LTRUST", "CLEASE", "ESTPLN", "CONFID", "ENTITY", "BUYSHT", "BUYEVL", "HOMSAL", "LAGREE", "PFACTS",
        "MPLANS", "PREMAR", "CCINFO", "LTRSCH", "BADCHK", "CREDIT", "GENADD", "JLTRUS", "RECEIT", "INSPEC",
        "RENAPP", "WK_HIR", "REVADD", "ADDIOR", "ADDIKY", "BSMOVE", "CPROXY", "HPROXY", "NAGREE", "AFTOMI",
        "STPCHK", "CLAIMS", "ORGANS", "ADDIVA", "ADDIOK", "QUESTN", "REFUSE", "ORGAOH", "ORGAMS", "ADDIME",
    };
    for (size_t i = 0; i < DocumentCodeCount; ++i)
        m_documentCodes[i] = codes[i];
}

std::string CLegacyFileV5::KindCode() const
{
    const size_t kind = m_header[kKindOffset];
    // A kind index past the table names no document: its records cannot be
    // found, but the safekeeping and person records still can.
    return kind < DocumentCodeCount ? m_documentCodes[kind] : std::string();
}

std::string CLegacyFileV5::GetDocumentCode() const
{
    std::string code = KindCode();
    if (hasStateLetters(code))
        code += legacy::fieldText(m_header.data() + kStateOffset, 2);
    return code;
}

std::string CLegacyFileV5::GetRecordName(uint16_t record) const
{
    char digits[16];
    std::string name;
    if (record >= 1000) {
        std::snprintf(digits, sizeof digits, "%02u", unsigned(record - 1000));
        name = std::string("PRSNFO") + digits;
    } else if (record >= 501) {
        name = "SAFEKEEP";
    } else {
        std::snprintf(digits, sizeof digits, "%02u", unsigned(record));
        name = GetDocumentCode() + digits;
    }
    return legacy::recordKey(name);
}

CLegacyFileV5::DirectoryEntry CLegacyFileV5::EntryAt(size_t index) const
{
    DirectoryEntry entry;
    const unsigned char* at = m_directory.data() + kFirstEntryOffset + index * DirectoryEntrySize;
    std::memcpy(entry.name.data(), at, 8);
    entry.size = legacy::word(at + 8);
    entry.offset = legacy::dword(at + 10);
    return entry;
}

void CLegacyFileV5::SetEntry(size_t index, const DirectoryEntry& entry)
{
    unsigned char* at = m_directory.data() + kFirstEntryOffset + index * DirectoryEntrySize;
    std::memcpy(at, entry.name.data(), 8);
    at[8] = static_cast<unsigned char>(entry.size);
    at[9] = static_cast<unsigned char>(entry.size >> 8);
    for (int i = 0; i < 4; ++i)
        at[10 + i] = static_cast<unsigned char>(entry.offset >> (8 * i));
}

bool CLegacyFileV5::Open(const std::filesystem::path& path)
{
    FreeRecord();
    m_path = path;
    m_header.fill(0);
    m_directory.fill(0);
    m_highestRecordNumber = 0;

    legacy::File file(path);
    if (!file.isOpen())
        return false;
    const int64_t fileLength = file.length();
    if (fileLength < 0 || !file.seek(0))
        return false;
    if (file.read(m_header.data(), HeaderSize) != HeaderSize)
        return false;

    // The title follows its length byte.
    if (!legacy::hasDataFileTitle(m_header.data() + kTitleOffset))
        return false;

    const uint32_t directoryOffset = legacy::dword(m_header.data() + kDirectoryOffsetOffset);
    if (directoryOffset != kNoDirectory) {
        if (!file.seek(directoryOffset) || file.read(m_directory.data(), DirectorySize) != DirectorySize)
            return false;
        if (legacy::dword(m_directory.data()) == kRebuildMarker
            && !RebuildDirectory(file, int64_t(directoryOffset) + int64_t(DirectorySize), fileLength))
            return false;
    }
    ScanHighestRecordNumber();
    return true;
}

bool CLegacyFileV5::RebuildDirectory(legacy::File& file, int64_t start, int64_t fileLength)
{
    // The stored entries are not valid: start from an empty table so that no
    // stale entry survives behind the rebuilt ones.
    std::fill(m_directory.begin() + kFirstEntryOffset, m_directory.end(), 0);
    size_t count = 0;
    int64_t position = start;
    // Every head that lies wholly inside the file is taken; trailing bytes
    // too few for a head end the walk.
    while (position + int64_t(RecordHeadSize) <= fileLength) {
        // The directory has room for 250 entries: a file with more heads is
        // not one its writer could have made.
        if (count == DirectoryEntryCount)
            return false;
        unsigned char head[RecordHeadSize];
        if (!file.seek(position) || file.read(head, RecordHeadSize) != RecordHeadSize)
            return false;
        DirectoryEntry entry;
        const uint16_t lead = legacy::word(head);
        const uint16_t size = legacy::word(head + 10);
        if (size > 0) {
            std::memcpy(entry.name.data(), head + 2, 8);
            entry.size = size;
        }
        entry.offset = static_cast<uint32_t>(position);
        SetEntry(count++, entry);
        // A head that points at itself (zero bytes that fill the rest of the
        // file read as one) leads nowhere: the walk ends there, with the
        // records found before it.
        if (uint32_t(lead) + size == 0)
            break;
        position += int64_t(lead) + size;
    }
    return true;
}

void CLegacyFileV5::ScanHighestRecordNumber()
{
    m_highestRecordNumber = 0;
    const uint16_t count = legacy::word(m_header.data() + kEntryCountOffset);
    // Entry 0 is not scanned; numbers past the last entry name none.
    const size_t last = std::min<size_t>(count, DirectoryEntryCount - 1);
    for (size_t i = 1; i <= last; ++i) {
        const DirectoryEntry entry = EntryAt(i);
        unsigned number = 0;
        for (size_t c = 3; c < 5 && entry.name[c] >= '0' && entry.name[c] <= '9'; ++c)
            number = number * 10 + unsigned(entry.name[c] - '0');
        if (number > m_highestRecordNumber)
            m_highestRecordNumber = static_cast<uint16_t>(number);
    }
}

bool CLegacyFileV5::FindEntry(DirectoryEntry& entry) const
{
    for (size_t i = 0; i < DirectoryEntryCount; ++i) {
        const DirectoryEntry candidate = EntryAt(i);
        if (candidate.name == entry.name) {
            entry = candidate;
            return true;
        }
    }
    return false;
}

uint16_t CLegacyFileV5::GetEntrySize(const std::string& key) const
{
    DirectoryEntry entry;
    std::memcpy(entry.name.data(), key.data(), std::min<size_t>(8, key.size()));
    return FindEntry(entry) ? entry.size : 0;
}

bool CLegacyFileV5::ReadRecord(std::vector<unsigned char>& buffer, const std::string& key) const
{
    legacy::File file(m_path);
    if (!file.isOpen())
        return false;
    DirectoryEntry entry;
    std::memcpy(entry.name.data(), key.data(), std::min<size_t>(8, key.size()));
    if (!FindEntry(entry))
        return false;
    // The buffer is the entry's size; a record that reaches past the end of
    // the file reads short and fails.
    buffer.assign(entry.size, 0);
    return file.seek(entry.offset) && file.read(buffer.data(), buffer.size()) == buffer.size();
}

bool CLegacyFileV5::LoadRecord(uint16_t record)
{
    const std::string key = GetRecordName(record);
    m_loadedSize = 0;
    m_record.clear();
    m_answers.fill(0);
    const uint16_t size = GetEntrySize(key);
    if (size == 0)
        return false;
    std::vector<unsigned char> buffer;
    try {
        if (!ReadRecord(buffer, key))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A record too small for its own head holds no answers to point at.
    if (buffer.size() < RecordHeadSize)
        return false;
    m_record = std::move(buffer);
    m_loadedSize = size;

    const uint16_t count = legacy::word(m_record.data() + 12);
    const size_t reachable = std::min<size_t>(count, MaximumAnswers);
    uint64_t offset = RecordHeadSize + 4ull * count;
    // Only answers whose heads lie inside the record get a slot; the first
    // that does not ends the table, and so do answers past the 200th.
    for (size_t i = 1; i <= reachable; ++i) {
        if (offset + AnswerHeadSize > m_record.size())
            break;
        m_answers[i] = static_cast<uint32_t>(offset);
        offset += AnswerHeadSize + legacy::word(m_record.data() + offset + 6);
    }
    return true;
}

void CLegacyFileV5::FreeRecord()
{
    m_record.clear();
    m_record.shrink_to_fit();
    m_answers.fill(0);
    m_loadedSize = 0;
    m_loadedNumber = 0;
}

uint16_t CLegacyFileV5::ReadAnswer(uint16_t record, uint16_t answer, char* out, size_t outSize)
{
    if (m_loadedNumber == 0 || m_loadedNumber != record) {
        FreeRecord();
        if (!LoadRecord(record)) {
            m_loadedNumber = 0;
            return 0;
        }
        m_loadedNumber = record;
    }
    if (answer == 0 || answer > MaximumAnswers || m_answers[answer] == 0)
        return 0;
    const size_t at = m_answers[answer];
    const unsigned char type = m_record[at + 4];
    const size_t length = m_record[at + 5];
    const size_t dataArea = legacy::word(m_record.data() + at + 6);
    const size_t inRecord = m_record.size() - (at + AnswerHeadSize);
    const size_t copied = std::min({length, dataArea, inRecord, outSize});
    if (copied > 0 && out)
        std::memcpy(out, m_record.data() + at + AnswerHeadSize, copied);
    return length == 0 ? 0 : type;
}
