// One property of a property set: a 32-bit identifier, a 32-bit type and
// the value in its stored form (PropertyValueForm.h), the same bytes in
// memory as in the stream.
#pragma once

#include "model/PropertyValueForm.h"
#include "platform/storage/Stream.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class CPropSetItem {
public:
    // How reading a property ended.
    enum class ReadResult {
        Read, // the value was read
        Unsupported, // a type this set does not know: kept without value
        Damaged, // the type word or the value does not fit where it stands
    };

    explicit CPropSetItem(std::uint32_t id = 0, const void* value = nullptr, std::uint32_t type = PropertyType::Empty);

    // Replaces the value. No value, or the empty type, leaves the property
    // without value. Text types (strings, stream and storage names) take a
    // zero-terminated string; every other type takes its stored form, of
    // which at most `available` bytes may be read. FALSE, and no value, for
    // an unsupported type or a value that does not fit in 64 KB.
    bool Set(const void* value, std::uint32_t type, std::size_t available = std::numeric_limits<std::size_t>::max());

    // The value's data: for counted types the bytes after the count, with
    // `size` the count (twice it for wide strings); for blobs the count
    // itself, `size` still the count; for fixed types and vectors the whole
    // stored form. Null without a value or for an unsupported type.
    const std::uint8_t* Get(std::size_t* size) const;

    std::uint32_t GetType() const { return m_type; }
    void SetType(std::uint32_t type) { m_type = type; }
    std::uint32_t GetID() const { return m_id; }
    void SetID(std::uint32_t id) { m_id = id; }
    bool HasValue() const { return m_hasValue; }
    const std::vector<std::uint8_t>& StoredValue() const { return m_value; }

    // The type word, the stored value and zero bytes up to a multiple of 4.
    bool WriteToStream(platform::Stream& stream) const;
    // Reads the type word and the value at the stream's position; nothing is
    // read at or past `end`, nor more than the budget allows.
    ReadResult ReadFromStream(platform::Stream& stream, std::uint64_t end, PropertyValueForm::ReadBudget& budget);

private:
    std::uint32_t m_id;
    std::uint32_t m_type;
    bool m_hasValue = false;
    std::vector<std::uint8_t> m_value;
};
