// The conversion map of a template: which answer of which record of an
// older data file goes into which field of today's template. A template
// keeps one map per older version in the streams "C5A", "C6A", "C6B" and
// "C7A"; a file takes the first of the streams that its version may use
// (a version-6.0 file whose template has only "C7A" converts through it).
//
// Stream form (little-endian): a 16-bit count, then that many entries of
// 8 bytes: old record number (16-bit), old answer number (16-bit), field id
// of the template (32-bit). The map is template data and so outside input:
// a stream that ends before its count holds only the entries it has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Storage;
}

class ConversionMap {
public:
    struct Entry {
        std::uint16_t oldRecord = 0;
        std::uint16_t oldAnswer = 0;
        std::uint32_t fieldId = 0;
    };

    // The version word of a version-5 file as the conversion names it (the
    // files themselves carry 0x0500 to 0x05FF).
    static constexpr std::uint16_t Version5 = 0x0500;

    // The streams a file of that version may use, in the order tried:
    // version 5: C5A, C6A, C6B, C7A; 0x0600: C6A, C6B, C7A; 0x0602: C6B,
    // C7A; 0x0700: C7A. Other versions: none.
    static std::vector<std::string> StreamNamesFor(std::uint16_t version);

    // Reads the first of those streams that the template holds; false when
    // it holds none of them (or the one found cannot be read).
    bool Read(platform::Storage& templateStorage, std::uint16_t version);
    // Reads a map from its stream bytes.
    void Parse(const std::string& bytes);

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // The count the stream declares (it may claim more than it holds).
    std::uint16_t GetDeclaredCount() const { return m_declaredCount; }
    const std::string& GetStreamName() const { return m_streamName; }
    // The largest old record number the map names; 0 for an empty map.
    std::uint16_t GetLargestRecord() const;

private:
    std::vector<Entry> m_entries;
    std::uint16_t m_declaredCount = 0;
    std::string m_streamName;
};
