// Writes a data file of the versions 6.0, 6.2 and 7.0 byte for byte as its
// reader expects it: the 256-byte header with its checksum, then a chain of
// keyed records, each a 16-byte head and its data. Answers too long for a
// record of their own go, as those versions kept them, into a sub-record
// "WF" + the sub-record number in two digits + the answer number in four.
// Made for the shipped sample files and for test fixtures; the program
// only reads such files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class LegacyWriterV6 {
public:
    struct Answer {
        std::uint16_t type = 14;
        std::string text;
        // Kept in the answer's sub-record instead of the record itself.
        bool inSubRecord = false;
    };

    // version: 0x0600, 0x0602 or 0x0700 (any word, for damaged files);
    // code: the document code of the header ("BLSALE", "HCP_AK"), at most
    // 11 characters.
    LegacyWriterV6(std::uint16_t version, std::string code);

    // Record k named as the reader names it: "SAFEKEEP" (501-999),
    // "PRSNFO" and k - 1000 (1000-1099), "NOTE0001" (2000), else the code and
    // k in two digits.
    void addRecord(std::uint16_t record, const std::vector<Answer>& answers);
    // The document's note (record 2000): one zero-terminated text.
    void setNote(const std::string& note);
    // A record of the caller's bytes under a name of the caller's.
    void addRawRecord(const std::string& name, const std::string& data);

    // The header's record-index size (0 stands for 16).
    void setIndexSize(std::uint16_t size) { m_indexSize = size; }

    std::string recordName(std::uint16_t record) const;
    std::string bytes() const;
    bool write(const std::filesystem::path& path) const;

    static constexpr std::size_t HeaderSize = 256;

private:
    std::uint16_t m_version;
    std::string m_code;
    std::uint16_t m_indexSize = 0;
    std::string m_records;
    std::size_t m_recordCount = 0;
};
