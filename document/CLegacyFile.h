// Reader of the data files of the versions 6.0, 6.2 and 7.0: a 256-byte
// header and a chain of keyed records, each a 16-byte head and its data.
// Open checks the header for one expected version, builds a sorted index of
// the records, asks for the file's password when one is set, and keeps the
// file open until the reader is destroyed. Answers are then served by record
// number and answer number. The system never writes such files.
//
// Every count, length and offset read from the file is checked against the
// file, the loaded record and the caller's buffer: a file that lies fails
// the open with its status or yields no answer, never an over-read.
#pragma once

#include "document/LegacyBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace legacy {
class CSortedRecordArray;
}

// True when the file has a whole 256-byte header of major version 6.
bool IsLegacyFileV6(const std::filesystem::path& path);
// True when the file has a whole 256-byte header of major version 7; a 7.1
// file of one of the kinds that changed since is refused with a message.
bool IsLegacyFileV7(const std::filesystem::path& path);

class CLegacyFile {
public:
    static constexpr size_t HeaderSize = 256;
    static constexpr size_t RecordHeadSize = 16;
    static constexpr size_t AnswerHeadSize = 12;
    static constexpr uint16_t NoteRecord = 2000;

    // Status words (the cause of the last failure).
    enum Status : uint16_t {
        StatusOk = 0,
        StatusNoIndex = 112,
        StatusNoMemory = 113,
        StatusNoPassword = 120,
        StatusBadKeyLength = 131,
        StatusBadVersion = 132,
        StatusBadTitle = 133,
        StatusBadChecksum = 135,
        StatusNoRecord = 140,
        StatusNoAnswers = 151,
        StatusVersion600 = 170,
        StatusBadFile = 0xFFFF, // short read, bad signature, record past the end
    };

    // Results of the password check.
    enum PasswordResult : uint16_t {
        PasswordGiven = 0,
        PasswordNoPrompt = 112,
        PasswordCancelled = 116,
        PasswordWrong = 117,
    };

    // Special results of ReadAnswer.
    enum AnswerResult : uint16_t {
        LongAnswerNotRead = 0,
        LongAnswerRead = 1,
        NoAnswer = 16,
        NoteAnswer = 17,
        LongAnswerWithoutSubRecord = 165,
    };

    CLegacyFile();
    ~CLegacyFile();
    CLegacyFile(const CLegacyFile&) = delete;
    CLegacyFile& operator=(const CLegacyFile&) = delete;

    // Opens the file as one of the given version word (0x0600, 0x0602 or
    // 0x0700). On failure the file is closed and GetStatus tells why; another
    // Open may follow on the same object.
    bool Open(const std::filesystem::path& path, uint16_t version);

    // Answer n of record k into out, which the caller clears; at most
    // outSize bytes are written, a terminator included where one is written.
    // Returns the answer's type code, or one of the special results.
    uint16_t ReadAnswer(uint16_t record, uint16_t answer, char* out, size_t outSize);

    // Used length of the loaded record, 0 when none is loaded.
    uint16_t GetLoadedLength() const { return m_loadedLength; }
    uint16_t GetStatus() const { return m_status; }
    // The header's version word and document code (as read by Open).
    uint16_t GetVersion() const { return legacy::word(m_header.data() + 80); }
    std::string GetDocumentCode() const { return legacy::fieldText(m_header.data() + 86, 12); }
    const std::filesystem::path& GetPath() const { return m_path; }
    // The name under which record k is looked up (its first 8 characters).
    std::string GetRecordName(uint16_t record) const;

private:
    uint16_t LoadRecord(uint16_t record);
    void FreeRecord();
    const unsigned char* GetAnswerHead(uint16_t answer) const;
    bool ReadRecordData(const std::string& key, std::vector<unsigned char>& buffer);
    uint16_t GetRecordLength(const std::string& key);
    uint16_t HeaderChecksum() const;
    uint16_t CheckPassword();
    bool WalkRecords(int64_t fileLength);
    void CloseFile();

    std::array<unsigned char, HeaderSize> m_header{};
    uint16_t m_loadedSubRecord = 0;
    uint16_t m_loadedNumber = 0;
    uint16_t m_answerCount = 0;
    uint16_t m_status = StatusOk;
    legacy::File m_file;
    std::filesystem::path m_path;
    std::string m_key;
    std::unique_ptr<legacy::CSortedRecordArray> m_index;
    uint16_t m_loadedLength = 0;
    std::vector<unsigned char> m_data;
    std::vector<uint16_t> m_answerOffsets;
};
