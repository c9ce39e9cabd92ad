// The stored forms of property values in a property set, by type: their
// sizes, the types that are supported, and the reading budget that keeps a
// reader of a damaged set from reading one byte range many times over.
#pragma once

#include "platform/storage/Stream.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace PropertyType {
constexpr std::uint32_t Empty = 0;
constexpr std::uint32_t I2 = 2;
constexpr std::uint32_t I4 = 3;
constexpr std::uint32_t R4 = 4;
constexpr std::uint32_t R8 = 5;
constexpr std::uint32_t Currency = 6;
constexpr std::uint32_t Date = 7;
constexpr std::uint32_t Bstr = 8;
constexpr std::uint32_t Bool = 11;
constexpr std::uint32_t Variant = 12;
constexpr std::uint32_t I8 = 20;
constexpr std::uint32_t Lpstr = 30;
constexpr std::uint32_t Lpwstr = 31;
constexpr std::uint32_t FileTime = 64;
constexpr std::uint32_t Blob = 65;
constexpr std::uint32_t StreamType = 66;
constexpr std::uint32_t Storage = 67;
constexpr std::uint32_t StreamedObject = 68;
constexpr std::uint32_t StoredObject = 69;
constexpr std::uint32_t BlobObject = 70;
constexpr std::uint32_t ClipboardFormat = 71;
constexpr std::uint32_t Clsid = 72;
constexpr std::uint32_t VectorFlag = 0x1000;
} // namespace PropertyType

namespace PropertyValueForm {

// A value is held in one allocation of less than 64 KB.
constexpr std::size_t MaximumValueSize = 0xFFFF;

// How a base type is stored: a fixed number of bytes, or a 32-bit count
// followed by count (or, for wide strings, twice count) bytes.
struct Shape {
    bool counted = false;
    std::size_t fixedSize = 0; // fixed types
    std::size_t unitsPerCount = 1; // counted types: bytes per counted unit
};

// The shape of a base type; nullopt for a type that is not supported.
std::optional<Shape> shapeOf(std::uint32_t baseType);
// Whether the type (with or without the vector flag) is supported. A type
// word with any of its high 16 bits set is not.
bool isSupported(std::uint32_t type);
// Types whose value is given to a property as a zero-terminated string.
bool takesText(std::uint32_t type);

// The size of the stored form at `data`, which holds `available` bytes;
// nullopt when the form does not fit or the type is not supported.
std::optional<std::size_t> storedSize(const std::uint8_t* data, std::size_t available, std::uint32_t type);

// What a reader may still read from one property set: the set's own length,
// since a sound set holds every table entry and value once.
struct ReadBudget {
    std::uint64_t bytesLeft = 0;
    bool take(std::uint64_t bytes)
    {
        if (bytes > bytesLeft)
            return false;
        bytesLeft -= bytes;
        return true;
    }
};

// Reads exactly `size` bytes; false on a short read or a failure.
bool readExact(platform::Stream& stream, void* buffer, std::size_t size);
// Writes exactly `size` bytes; false when fewer were written.
bool writeExact(platform::Stream& stream, const void* buffer, std::size_t size);
bool readDword(platform::Stream& stream, std::uint32_t& value);
bool writeDword(platform::Stream& stream, std::uint32_t value);

inline std::uint32_t dwordAt(const std::uint8_t* data)
{
    return std::uint32_t(data[0]) | (std::uint32_t(data[1]) << 8) | (std::uint32_t(data[2]) << 16)
        | (std::uint32_t(data[3]) << 24);
}

} // namespace PropertyValueForm
