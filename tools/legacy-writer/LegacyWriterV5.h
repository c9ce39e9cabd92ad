// Writes a data file of the version-5 generation byte for byte as its
// reader expects it: the 443-byte header, the directory block of 250
// entries and the records, each an 18-byte head, a table of 4-byte items
// and its answers. Made for the shipped sample files and for test fixtures
// (good files and deliberately damaged ones); the program only reads such
// files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class LegacyWriterV5 {
public:
    struct Answer {
        std::uint8_t type = 14;
        std::string text; // at most 255 bytes, as the length is one byte
    };

    // kindIndex: the file's index into the document-code table; code: the
    // code at that index ("BLSALE"), with which records 1 to 500 are named.
    // For the kinds "HCP_" and "LIW_" the two state letters join the code.
    LegacyWriterV5(std::uint8_t kindIndex, std::string code, std::string stateLetters = "  ");

    void setVersion(std::uint16_t version) { m_version = version; }
    void setTitle(const std::string& title) { m_title = title; }
    // Record k named as the reader names it: the code and k in two digits
    // (1-500), "SAFEKEEP" (501-999), "PRSNFO" and k - 1000 (from 1000).
    void addRecord(std::uint16_t record, const std::vector<Answer>& answers);
    // A record under a name of the caller's.
    void addNamedRecord(const std::string& name, const std::vector<Answer>& answers);

    std::string recordName(std::uint16_t record) const;
    std::string bytes() const;
    bool write(const std::filesystem::path& path) const;

    static constexpr std::size_t HeaderSize = 443;
    static constexpr std::size_t DirectorySize = 3506;
    static constexpr std::size_t DirectoryEntries = 250;

private:
    struct Record {
        std::string name;
        std::string bytes;
    };

    std::uint8_t m_kindIndex;
    std::string m_code;
    std::string m_stateLetters;
    std::uint16_t m_version = 0x0500;
    std::string m_title = "Corvale Technology Legal Data File";
    std::vector<Record> m_records;
};
