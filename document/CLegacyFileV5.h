// Reader of the data files of the version-5 generation: one flat binary file
// with a 443-byte header, a directory of up to 250 named records and the
// records themselves, each a head, a table and its answers. The system only
// recognises and reads such files; it never writes them.
//
// The file is reopened for every record that is loaded and closed again, so
// no handle stays open between calls. Every count, length and offset read
// from the file is checked against the file and the buffers it fills: a file
// that lies fails the open or yields no answer, never an over-read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace legacy {
class File;
}

// True when the file has a whole 443-byte header whose version word has the
// high byte 5. The title is not compared here.
bool IsLegacyFileV5(const std::filesystem::path& path);

class CLegacyFileV5 {
public:
    static constexpr size_t HeaderSize = 443;
    static constexpr size_t DirectorySize = 3506;
    static constexpr size_t DirectoryEntryCount = 250;
    static constexpr size_t DirectoryEntrySize = 14;
    static constexpr size_t RecordHeadSize = 18;
    static constexpr size_t AnswerHeadSize = 8;
    static constexpr uint16_t MaximumAnswers = 200;
    static constexpr size_t DocumentCodeCount = 70;
    // The longest answer a record can hold (its length is one byte).
    static constexpr size_t LongestAnswer = 255;

    CLegacyFileV5();
    ~CLegacyFileV5();
    CLegacyFileV5(const CLegacyFileV5&) = delete;
    CLegacyFileV5& operator=(const CLegacyFileV5&) = delete;

    // Reads and checks the header and reads (or rebuilds) the directory; the
    // file is closed again before it returns.
    bool Open(const std::filesystem::path& path);

    // Copies answer n of record k into out (at most outSize bytes, no
    // terminator, so callers clear the buffer first) and returns its type
    // code; 0 when there is no such answer or it is empty.
    uint16_t ReadAnswer(uint16_t record, uint16_t answer, char* out, size_t outSize);

    // Size of the loaded record, 0 when none is loaded.
    uint16_t GetLoadedSize() const { return m_loadedSize; }
    // The highest record number found in the directory names by Open.
    uint16_t GetHighestRecordNumber() const { return m_highestRecordNumber; }
    // The document code of the file's kind, with the two state letters
    // joined to "HCP_" and "LIW_"; empty when the kind index names no code.
    std::string GetDocumentCode() const;
    // The name under which record k is looked up (its first 8 characters).
    std::string GetRecordName(uint16_t record) const;
    const std::filesystem::path& GetPath() const { return m_path; }

private:
    struct DirectoryEntry {
        std::array<char, 8> name{};
        uint16_t size = 0;
        uint32_t offset = 0;
    };

    void FillDocumentCodes();
    bool LoadRecord(uint16_t record);
    void FreeRecord();
    // Copies the first entry whose name equals the preset name.
    bool FindEntry(DirectoryEntry& entry) const;
    bool ReadRecord(std::vector<unsigned char>& buffer, const std::string& key) const;
    uint16_t GetEntrySize(const std::string& key) const;
    DirectoryEntry EntryAt(size_t index) const;
    void SetEntry(size_t index, const DirectoryEntry& entry);
    bool RebuildDirectory(legacy::File& file, int64_t start, int64_t fileLength);
    void ScanHighestRecordNumber();
    std::string KindCode() const;

    std::array<std::string, DocumentCodeCount> m_documentCodes;
    std::array<unsigned char, HeaderSize> m_header{};
    std::array<unsigned char, DirectorySize> m_directory{};
    std::filesystem::path m_path;
    uint16_t m_highestRecordNumber = 0;
    uint16_t m_loadedNumber = 0;
    uint16_t m_loadedSize = 0;
    std::vector<unsigned char> m_record;
    // Slot i holds the record offset of answer i (1-200); 0 = empty.
    std::array<uint32_t, MaximumAnswers + 1> m_answers{};
};
