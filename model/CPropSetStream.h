// A property set, as the summary-information stream of a compound file
// holds it: a 28-byte header (byte order 0xFFFE, format version, system
// version, class id, section count), a table of (format id, offset) pairs
// and the sections (CPropSetSection.h).
//
// The reader treats the stream as hostile: every count, size and offset is
// checked against the stream and against the section that holds it, and
// the bytes read never exceed the set's own length, so a set that lies is
// refused without an over-read and without reading one range many times.
#pragma once

#include "model/CPropSetSection.h"
#include "platform/storage/ElementStat.h"
#include "platform/storage/Stream.h"

#include <cstdint>
#include <list>
#include <memory>

class CPropSetStream {
public:
    static constexpr std::uint16_t ByteOrder = 0xFFFE;
    static constexpr std::size_t HeaderSize = 28;
    static constexpr std::size_t SectionEntrySize = 20;

    CPropSetStream();
    explicit CPropSetStream(const platform::ClassId& classId);

    // The section with that format id, or null.
    CPropSetSection* GetSection(const FormatId& formatId);
    // The section with that format id, appended empty when there is none.
    CPropSetSection* AddSection(const FormatId& formatId);
    void RemoveSection(const FormatId& formatId);
    void RemoveAll();

    // Property access by section and id; SetProperty adds the section first
    // when it is missing.
    bool SetProperty(const FormatId& formatId, std::uint32_t id, const void* value, std::uint32_t type);
    const std::uint8_t* GetProperty(const FormatId& formatId, std::uint32_t id, std::size_t* size = nullptr);

    std::uint16_t GetByteOrder() const { return m_byteOrder; }
    std::uint16_t GetFormatVersion() const { return m_formatVersion; }
    void SetFormatVersion(std::uint16_t version) { m_formatVersion = version; }
    std::uint32_t GetOSVersion() const { return m_osVersion; }
    void SetOSVersion(std::uint32_t version) { m_osVersion = version; }
    const platform::ClassId& GetClassId() const { return m_classId; }
    void SetClassId(const platform::ClassId& classId) { m_classId = classId; }
    std::uint32_t GetSectionCount() const { return m_sectionCount; }
    const std::list<std::unique_ptr<CPropSetSection>>& Sections() const { return m_sections; }

    // Writes the set from the stream's position (offset 0 of an empty stream).
    bool WriteToStream(platform::Stream& stream);
    // Reads the set from the stream's position. FALSE for a short or damaged
    // set; the sections read so far stay.
    bool ReadFromStream(platform::Stream& stream);

private:
    std::uint16_t m_byteOrder = ByteOrder;
    std::uint16_t m_formatVersion = 0;
    std::uint32_t m_osVersion;
    platform::ClassId m_classId{};
    std::uint32_t m_sectionCount = 0;
    std::list<std::unique_ptr<CPropSetSection>> m_sections;
};
