// One section of a property set: a 16-byte format identifier and its
// properties, in insertion order, with the dictionary that names some of
// them. Its stored form is an 8-byte header (size, property count), a table
// of (id, offset) pairs and the values; the dictionary is property 0.
#pragma once

#include "model/CPropSetItem.h"
#include "platform/storage/Stream.h"

#include <array>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>

// A format identifier (FMTID) as the stream stores it.
using FormatId = std::array<std::uint8_t, 16>;

class CPropSetSection {
public:
    // Dictionary names are written with at most 255 bytes, terminator
    // included, and read with at most 256.
    static constexpr std::size_t LongestWrittenName = 255;
    static constexpr std::size_t LongestReadName = 256;

    explicit CPropSetSection(const FormatId& formatId = {});

    // Replaces the value and type of the property with that id, or appends a
    // new property. FALSE only when a new property cannot be had; a value the
    // property cannot take leaves it without value and still gives TRUE.
    bool SetProperty(std::uint32_t id, const void* value, std::uint32_t type,
                     std::size_t available = std::numeric_limits<std::size_t>::max());
    // The value's data as CPropSetItem::Get gives it; null when there is no
    // such property.
    const std::uint8_t* GetProperty(std::uint32_t id, std::size_t* size = nullptr) const;
    const CPropSetItem* FindProperty(std::uint32_t id) const;
    void RemoveProperty(std::uint32_t id);
    void RemoveAll();

    const FormatId& GetFormatId() const { return m_formatId; }
    void SetFormatId(const FormatId& formatId) { m_formatId = formatId; }
    const std::string& GetSectionName() const { return m_sectionName; }
    void SetSectionName(const std::string& name) { m_sectionName = name; }
    // The id of a name of the dictionary (compared in lower case).
    bool GetIdFromName(const std::string& name, std::uint32_t& id) const;
    // Adds a name; FALSE when the name (in lower case) is there already.
    bool SetName(std::uint32_t id, const std::string& name);
    const std::map<std::string, std::uint32_t>& Names() const { return m_names; }

    std::uint32_t GetSectionSize() const { return m_sectionSize; }
    std::uint32_t GetPropertyCount() const { return m_propertyCount; }
    const std::list<std::unique_ptr<CPropSetItem>>& Properties() const { return m_properties; }

    // Writes the section at the stream's position (adding the dictionary
    // property first when it is missing) and leaves the stream at its end.
    bool WriteToStream(platform::Stream& stream);
    // Reads the section at the stream's position; nothing at or past
    // `setEnd` is read, nor more than the budget allows. FALSE when the
    // section's sizes, counts or offsets do not fit where they stand.
    bool ReadFromStream(platform::Stream& stream, std::uint64_t setEnd, PropertyValueForm::ReadBudget& budget);

private:
    CPropSetItem* findItem(std::uint32_t id);
    bool writeDictionary(platform::Stream& stream) const;
    bool readDictionary(platform::Stream& stream, std::uint64_t end, PropertyValueForm::ReadBudget& budget);

    FormatId m_formatId;
    std::uint32_t m_sectionSize = 0;
    std::uint32_t m_propertyCount = 0;
    std::list<std::unique_ptr<CPropSetItem>> m_properties;
    std::map<std::string, std::uint32_t> m_names; // lower-cased name to id
    std::string m_sectionName;
};
