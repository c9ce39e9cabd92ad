// The version-6/7 data-file reader.
#include "document/CLegacyFile.h"

#include "document/CSortedRecordArray.h"
#include "document/PasswordForm.h"
#include "document/PasswordPrompt.h"
#include "platform/message/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Byte positions in the 256-byte header. The fields from the version to the password adjoin: the
// code takes bytes 86 to 97 (86 + 12 = 98) and the password 98 to 117. The checksum is the last
// word, at 254.
constexpr size_t kVersionOffset = 80;
constexpr size_t kKeyLengthOffset = 82;
constexpr size_t kIndexSizeOffset = 84;
constexpr size_t kCodeOffset = 86;
constexpr size_t kCodeWidth = 12;
constexpr size_t kPasswordOffset = 98;
constexpr size_t kPasswordWidth = 20;
constexpr size_t kChecksumOffset = 254;
constexpr uint16_t kKeyLength = 8;
constexpr uint32_t kSignature = 0x1234ABCD;
// Bits of the first word of an answer's head. The first says that the text is not stored behind
// the head; the second, that it is in a record of its own, which ReadAnswer finds by name.
constexpr uint16_t kLongAnswer = 0x4000;
constexpr uint16_t kInSubRecord = 0x40;
constexpr size_t kPasswordTries = 3;
constexpr size_t kTypedPasswordLimit = 20;

// Reads the 256-byte header of a file; false when the file is shorter.
bool readHeader(const std::filesystem::path& path, unsigned char* header)
{
    // A file that cannot be opened, positioned or read to 256 bytes gives false, so both version
    // tests treat it as not theirs.
    legacy::File file(path);
    return file.isOpen() && file.seek(0) && file.read(header, CLegacyFile::HeaderSize) == CLegacyFile::HeaderSize;
}

// Lets a system error number share the 16-bit m_status with the reader's own Status values.
uint16_t systemStatus(int error)
{
    return static_cast<uint16_t>(error);
}

} // namespace

// Compares only the high byte of the version word, so 0x0600 and 0x0602 both count as version 6.
// Title, checksum and exact version are left to Open.
bool IsLegacyFileV6(const std::filesystem::path& path)
{
    unsigned char header[CLegacyFile::HeaderSize];
    return readHeader(path, header) && (legacy::word(header + kVersionOffset) >> 8) == 6;
}

// Not a silent test: for some documents it shows a message before returning false, so each further
// call on such a file would show it again.
bool IsLegacyFileV7(const std::filesystem::path& path)
{
    unsigned char header[CLegacyFile::HeaderSize];
    if (!readHeader(path, header))
        return false;
    const uint16_t version = legacy::word(header + kVersionOffset);
    if ((version >> 8) != 7)
        return false;
    // Only files marked exactly 0x0701 are tested for their document code; one marked 0x0700 is
    // accepted whatever its code.
    if (version == 0x0701) {
        static const char* const changedKinds[] = {
            "HCP_AK", "HCP_MD", "HCP_NM", "HCP_PA", "GENPOA", "REVPOA", "SPLPOA", "LIW_MD",
        };
        const std::string code = legacy::fieldText(header + kCodeOffset, kCodeWidth);
        for (const char* kind : changedKinds) {
            if (code == kind) {
                platform::showMessageBox("Due to updates to the document, this data file cannot be opened.", {},
                                         platform::MB_OK);
                return false;
            }
        }
    }
    return true;
}

CLegacyFile::CLegacyFile() = default;

CLegacyFile::~CLegacyFile()
{
    FreeRecord();
    CloseFile();
}

void CLegacyFile::CloseFile()
{
    m_file.close();
}

// Turns a record number into the key used in the index. All numbers from 501 to 999 share
// "SAFEKEEP"; 1007 gives "PRSNFO07"; an ordinary number follows the document code, so record 3 of
// "HCP_AK" is "HCP_AK03". The code comes from the header, so a header must have been read first.
std::string CLegacyFile::GetRecordName(uint16_t record) const
{
    char name[32];
    if (record >= 501 && record <= 999)
        return legacy::recordKey("SAFEKEEP");
    if (record >= 1000 && record <= 1099)
        std::snprintf(name, sizeof name, "PRSNFO%02u", unsigned(record - 1000));
    else if (record == NoteRecord)
        std::snprintf(name, sizeof name, "NOTE0001");
    else
        std::snprintf(name, sizeof name, "%s%02u", GetDocumentCode().c_str(), unsigned(record));
    return legacy::recordKey(name);
}

// Adds up bytes 0 to 253, leaving out the stored checksum itself. The sum cannot wrap, as 254 *
// 255 is 64770.
uint16_t CLegacyFile::HeaderChecksum() const
{
    uint16_t sum = 0;
    for (size_t i = 0; i < kChecksumOffset; ++i)
        sum = static_cast<uint16_t>(sum + m_header[i]);
    return sum;
}

// Reads and tests the header, indexes the records, then asks for the password. Each failure leaves
// the reason in m_status and the file closed; m_path is set only on success. On success the file
// stays open, because records are read from it on demand.
bool CLegacyFile::Open(const std::filesystem::path& path, uint16_t version)
{
    // A reader may be opened again, so everything from the previous file goes first. A record left
    // loaded would otherwise be served by ReadAnswer as if it belonged to the new file.
    m_status = StatusOk;
    FreeRecord();
    CloseFile();
    m_index.reset();
    m_path.clear();

    if (!m_file.open(path)) {
        m_status = systemStatus(m_file.error());
        return false;
    }
    const int64_t fileLength = m_file.length();
    if (fileLength < 0 || !m_file.seek(0)) {
        m_status = systemStatus(m_file.error());
        CloseFile();
        return false;
    }
    // A short read without a system error means the file ends inside the header, which is reported
    // as a bad file.
    if (m_file.read(m_header.data(), HeaderSize) != HeaderSize) {
        m_status = m_file.error() ? systemStatus(m_file.error()) : uint16_t(StatusBadFile);
        CloseFile();
        return false;
    }

    // The first test that fails decides the status. The version must equal the one asked for
    // exactly; a file marked 0x0600 gets a status of its own when another version was expected.
    const uint16_t fileVersion = legacy::word(m_header.data() + kVersionOffset);
    if (!legacy::hasDataFileTitle(m_header.data()))
        m_status = StatusBadTitle;
    else if (fileVersion != version)
        m_status = fileVersion == 0x0600 ? uint16_t(StatusVersion600) : uint16_t(StatusBadVersion);
    else if (legacy::word(m_header.data() + kKeyLengthOffset) != kKeyLength)
        m_status = StatusBadKeyLength;
    else if (HeaderChecksum() != legacy::word(m_header.data() + kChecksumOffset))
        m_status = StatusBadChecksum;
    if (m_status != StatusOk) {
        CloseFile();
        return false;
    }

    uint16_t capacity = legacy::word(m_header.data() + kIndexSizeOffset);
    if (capacity == 0)
        capacity = 16;
    m_index.reset(legacy::CreateRecordIndex(kKeyLength, capacity, 16));
    if (!m_index) {
        m_status = StatusNoIndex;
        CloseFile();
        return false;
    }
    if (!WalkRecords(fileLength)) {
        m_index.reset();
        CloseFile();
        return false;
    }
    // Asked last, so that the user is not prompted for a file whose records cannot be indexed.
    // Cancelling, a missing prompt and wrong passwords all become StatusNoPassword.
    if (CheckPassword() != PasswordGiven) {
        m_status = StatusNoPassword;
        m_index.reset();
        CloseFile();
        return false;
    }
    m_path = path;
    return true;
}

// Goes from record head to record head and enters each usable record in m_index. It relies on Open
// having just read the header, which leaves the file at the first record. A file with nothing
// after its header gives an empty index and true.
bool CLegacyFile::WalkRecords(int64_t fileLength)
{
    int64_t position = HeaderSize;
    while (position < fileLength) {
        unsigned char head[RecordHeadSize];
        if (m_file.read(head, RecordHeadSize) != RecordHeadSize) {
            m_status = m_file.error() ? systemStatus(m_file.error()) : uint16_t(StatusBadFile);
            return false;
        }
        if (legacy::dword(head) != kSignature) {
            m_status = StatusBadFile;
            return false;
        }
        const uint16_t span = legacy::word(head + 4);
        const uint16_t used = legacy::word(head + 6);
        // Computed in 64 bits so the sum does not wrap. As a head is always added, next lies
        // beyond position even for a span of 0, and the walk moves on.
        const int64_t next = position + int64_t(RecordHeadSize) + span;
        if (next > fileLength) {
            m_status = StatusBadFile;
            return false;
        }
        // The used part of a record lies inside its span; a record that
        // claims more would be read from its neighbour, so it is left out of
        // the index. Its span still leads to the next record, and the
        // records around it stay readable.
        if (used > 0 && used <= span) {
            legacy::CSortedRecordArray::Record record;
            // This is the position of the record's head; ReadRecordData adds RecordHeadSize to
            // reach the data.
            record.offset = static_cast<uint32_t>(position);
            record.usedLength = used;
            record.key.assign(reinterpret_cast<const char*>(head + 8), kKeyLength);
            if (!m_index->Insert(record)) {
                m_status = m_index->GetResultWord();
                return false;
            }
        }
        position = next;
        // Reading the head leaves the file at the record's data, so the next head has to be
        // sought.
        if (!m_file.seek(position))
            m_status = systemStatus(m_file.error());
    }
    return true;
}

// Returns at once if the header holds no password; otherwise allows three attempts. The result
// tells a cancelled prompt, a missing one and a wrong password apart.
uint16_t CLegacyFile::CheckPassword()
{
    // The field holds at most 20 bytes; a full one has no terminator and
    // ends with the field.
    const std::string stored = legacy::fieldText(m_header.data() + kPasswordOffset, kPasswordWidth);
    if (stored.empty())
        return PasswordGiven;
    std::unique_ptr<PasswordPrompt> prompt = createPasswordPrompt();
    if (!prompt)
        return PasswordNoPrompt;
    std::string typed;
    for (size_t attempt = 0; attempt < kPasswordTries; ++attempt) {
        if (!prompt->run(typed))
            return PasswordCancelled;
        // The stored field holds 20 bytes, so a longer entry is cut to match: of 25 typed
        // characters the first 20 are compared.
        if (typed.size() > kTypedPasswordLimit)
            typed.resize(kTypedPasswordLimit);
        // Unlike a saved document's password, the data file's is checked
        // with its letters' case.
        if (storedPasswordMatches(stored, typed))
            return PasswordGiven;
    }
    return PasswordWrong;
}

// Zero means that the record is not there. That is unambiguous, because WalkRecords leaves records
// with a used length of 0 out of the index.
uint16_t CLegacyFile::GetRecordLength(const std::string& key)
{
    legacy::CSortedRecordArray::Record record;
    record.key = key;
    return m_index && m_index->Find(record) ? record.usedLength : 0;
}

// Fills the buffer with exactly the used part of a record, or sets m_status and returns false. The
// allocation may throw; both callers catch std::bad_alloc.
bool CLegacyFile::ReadRecordData(const std::string& key, std::vector<unsigned char>& buffer)
{
    legacy::CSortedRecordArray::Record record;
    record.key = key;
    if (!m_index || !m_index->Find(record)) {
        m_status = StatusNoRecord;
        return false;
    }
    if (!m_file.seek(int64_t(record.offset) + RecordHeadSize)) {
        m_status = systemStatus(m_file.error());
        return false;
    }
    buffer.assign(record.usedLength, 0);
    if (m_file.read(buffer.data(), buffer.size()) != buffer.size()) {
        m_status = m_file.error() ? systemStatus(m_file.error()) : uint16_t(StatusBadFile);
        return false;
    }
    return true;
}

// Loads one record and builds the table of its answers' offsets. The data, table and counts are
// stored only after the checks have passed. The loaded record's number is left for ReadAnswer to
// set.
uint16_t CLegacyFile::LoadRecord(uint16_t record)
{
    m_key = GetRecordName(record);
    const uint16_t length = GetRecordLength(m_key);
    if (length == 0)
        return StatusNoAnswers;
    std::vector<unsigned char> data;
    try {
        if (!ReadRecordData(m_key, data)) {
            // The reason is handed to the caller and m_status cleared, so a record that cannot be
            // read does not leave the whole reader marked as failed.
            const uint16_t status = m_status;
            m_status = StatusOk;
            return status ? status : uint16_t(StatusNoRecord);
        }
    } catch (const std::bad_alloc&) {
        return StatusNoMemory;
    }

    // A record of a single byte has no whole count: it holds no answers.
    const uint16_t declared = data.size() >= 2 ? legacy::word(data.data()) : 0;
    // A note has text but no answer table. Its count is the first word of that same text, so a
    // note whose first two bytes are not both zero lets ReadAnswer pass answer 1.
    if (record == NoteRecord) {
        m_data = std::move(data);
        m_loadedLength = length;
        m_answerCount = declared;
        return StatusOk;
    }
    if (declared == 0)
        return StatusNoAnswers;

    std::vector<uint16_t> offsets;
    try {
        // The declared count comes from the file and may be far too large, so the reservation is
        // limited to what the data could hold.
        offsets.reserve(std::min<size_t>(declared, data.size() / AnswerHeadSize + 1));
    } catch (const std::bad_alloc&) {
        return StatusNoMemory;
    }
    // Only answers that lie wholly inside the record are served; the first
    // that does not ends the table.
    uint32_t offset = 4;
    for (uint32_t i = 1; i <= declared; ++i) {
        if (offset + AnswerHeadSize > data.size())
            break;
        const uint32_t stored = legacy::word(data.data() + offset + 10);
        if (offset + AnswerHeadSize + stored > data.size())
            break;
        // The cast loses nothing: a record's used length is a 16-bit value, and the offset lies
        // inside it.
        offsets.push_back(static_cast<uint16_t>(offset));
        // Texts of odd length are followed by a padding byte: after 5 stored bytes the next head
        // starts 6 bytes past the end of this one.
        offset += AnswerHeadSize + stored + (stored & 1);
    }
    if (offsets.empty())
        return StatusNoAnswers;
    m_data = std::move(data);
    m_answerOffsets = std::move(offsets);
    // Counts the answers found, not those declared: if 10 are declared and 7 fit, answer 8 is out
    // of range.
    m_answerCount = static_cast<uint16_t>(m_answerOffsets.size());
    m_loadedLength = length;
    return StatusOk;
}

// Forgets the loaded record but keeps the header and the index. A loaded number of 0 tells
// ReadAnswer that nothing is held.
void CLegacyFile::FreeRecord()
{
    m_data.clear();
    m_data.shrink_to_fit();
    m_answerOffsets.clear();
    m_answerOffsets.shrink_to_fit();
    m_answerCount = 0;
    m_loadedLength = 0;
    m_loadedNumber = 0;
    m_loadedSubRecord = 0;
}

// Answers are numbered from 1. The pointer leads into m_data, so it is valid only until the record
// is freed or replaced.
const unsigned char* CLegacyFile::GetAnswerHead(uint16_t answer) const
{
    if (answer == 0 || answer > m_answerOffsets.size())
        return nullptr;
    return m_data.data() + m_answerOffsets[answer - 1];
}

// Copies one answer's text to out and returns its type, or a special code for notes, long answers
// and failures. The last record stays loaded, so reading its answers in turn loads it once.
uint16_t CLegacyFile::ReadAnswer(uint16_t record, uint16_t answer, char* out, size_t outSize)
{
    if (m_loadedNumber == 0 || m_loadedNumber != record) {
        FreeRecord();
        // A failed load is not remembered: m_loadedNumber stays 0, and the next call for this
        // record tries again.
        if (LoadRecord(record) != StatusOk) {
            FreeRecord();
            return NoAnswer;
        }
        m_loadedNumber = record;
        // Safekeeping numbers are counted from 1 for the names of long texts: record 501 becomes
        // 1, while record 3 stays 3.
        m_loadedSubRecord = (record >= 501 && record <= 999) ? uint16_t(record - 500) : record;
    }
    if (answer == 0 || answer > m_answerCount)
        return NoAnswer;
    // With at least one byte of room, the outSize - 1 used below cannot wrap around.
    if (outSize == 0 || !out)
        return NoAnswer;

    if (record == NoteRecord) {
        const size_t length = std::min(legacy::fieldText(m_data.data(), m_data.size()).size(), outSize - 1);
        std::memcpy(out, m_data.data(), length);
        out[length] = '\0';
        return NoteAnswer;
    }

    const unsigned char* head = GetAnswerHead(answer);
    if (!head)
        return NoAnswer;
    const uint16_t flags = legacy::word(head);
    const uint16_t type = legacy::word(head + 6);
    if (!(flags & kLongAnswer)) {
        const size_t textLength = legacy::word(head + 8);
        const size_t storedLength = legacy::word(head + 10);
        // Type 0 is copied without a terminator and may fill the whole buffer; every other type
        // keeps one byte free for it.
        const size_t room = type != 0 ? outSize - 1 : outSize;
        // LoadRecord checked only the stored length against the record, so that limit keeps the
        // copy inside it. With a text length of 12, 10 bytes stored and a buffer of 8, a type
        // other than 0 gets 7 bytes.
        const size_t copied = std::min({textLength, storedLength, room});
        std::memcpy(out, head + AnswerHeadSize, copied);
        if (type != 0)
            out[copied] = '\0';
        return out[0] == '\0' ? uint16_t(NoAnswer) : type;
    }
    if (!(flags & kInSubRecord))
        return LongAnswerWithoutSubRecord;

    char name[32];
    // Sub-record 1 and answer 12 give "WF010012", which fills the 8-byte key.
    std::snprintf(name, sizeof name, "WF%02u%04u", unsigned(m_loadedSubRecord), unsigned(answer));
    // The long text gets a buffer of its own, so the loaded record stays in place for the next
    // answer.
    std::vector<unsigned char> text;
    try {
        if (!ReadRecordData(legacy::recordKey(name), text))
            return LongAnswerNotRead;
    } catch (const std::bad_alloc&) {
        return LongAnswerNotRead;
    }
    // A long text is cut to the caller's buffer, which keeps its terminator.
    const size_t copied = std::min(text.size(), outSize - 1);
    std::memcpy(out, text.data(), copied);
    out[copied] = '\0';
    return LongAnswerRead;
}
