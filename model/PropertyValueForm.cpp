// Sizes of stored property values and the byte helpers of the property-set
// reader and writer.
#include "model/PropertyValueForm.h"

namespace PropertyValueForm {

// Measures stored property values in memory and moves exact byte counts to and from a stream. For
// a measurement, storedSize splits the type word into the vector flag and a base type, takes the
// base type's Shape from shapeOf, and lets elementSize check each element against the bytes left.
// The stream helpers keep no state, and writeDword puts out the low byte first, the order in which
// dwordAt reads it.
std::optional<Shape> shapeOf(std::uint32_t baseType)
{
    using namespace PropertyType;
    switch (baseType) {
    case Empty:
    case Variant:
        // Nothing is counted for these two, so a type and value held inside a Variant are not part
        // of its size.
        return Shape{false, 0, 1};
    case I2:
    case Bool:
        return Shape{false, 2, 1};
    case I4:
    case R4:
        return Shape{false, 4, 1};
    case R8:
    case Currency:
    case Date:
    case I8:
    case FileTime:
        return Shape{false, 8, 1};
    case Clsid:
        return Shape{false, 16, 1};
    case Bstr:
    case Lpstr:
        return Shape{true, 0, 1};
    case Lpwstr:
        return Shape{true, 0, 2};
    case Blob:
    case StreamType:
    case Storage:
    case StreamedObject:
    case StoredObject:
    case BlobObject:
    case ClipboardFormat:
    case 73:
    case 74:
    case 75:
        return Shape{true, 0, 1};
    default:
        return std::nullopt;
    }
}

bool isSupported(std::uint32_t type)
{
    if (type >> 16)
        return false;
    // Only the vector flag is masked off: 0x101E becomes 30 (Lpstr) and is supported, while 0x401E
    // stays as it is and matches no case.
    return shapeOf(type & ~PropertyType::VectorFlag).has_value();
}

bool takesText(std::uint32_t type)
{
    // The range covers types 66 to 69, so Blob (65) and BlobObject (70) fall outside it, as does
    // Lpwstr.
    return type == PropertyType::Bstr || type == PropertyType::Lpstr
        || (type >= PropertyType::StreamType && type <= PropertyType::StoredObject);
}

namespace {

// The size of one element of a base type at `data`.
std::optional<std::size_t> elementSize(const std::uint8_t* data, std::size_t available, const Shape& shape)
{
    if (!shape.counted)
        return shape.fixedSize <= available ? std::optional<std::size_t>(shape.fixedSize) : std::nullopt;
    if (available < 4)
        return std::nullopt;
    // Worked out in 64 bits so that a huge count cannot wrap to a small size that passes the check
    // below. An Lpwstr with count 3 takes 4 + 3 * 2 = 10 bytes; no padding is added.
    const std::uint64_t size = 4 + std::uint64_t(dwordAt(data)) * shape.unitsPerCount;
    if (size > available)
        return std::nullopt;
    return static_cast<std::size_t>(size);
}

} // namespace

std::optional<std::size_t> storedSize(const std::uint8_t* data, std::size_t available, std::uint32_t type)
{
    if (!isSupported(type))
        return std::nullopt;
    const Shape shape = *shapeOf(type & ~PropertyType::VectorFlag);
    if (!(type & PropertyType::VectorFlag))
        return elementSize(data, available, shape);
    if (available < 4)
        return std::nullopt;
    const std::uint32_t elements = dwordAt(data);
    std::size_t size = 4;
    // Elements lie back to back: two Lpstr values with counts 3 and 5 give 4 + 7 + 9 = 20. Each
    // step uses up bytes, so too large a count ends at the end of the data.
    for (std::uint32_t i = 0; i < elements; ++i) {
        // Elements of size 0 would let a count run on without reading anything.
        if (!shape.counted && shape.fixedSize == 0)
            return size;
        // An accepted element never exceeds what was left, so size stays within available and the
        // subtraction cannot wrap.
        const auto element = elementSize(data + size, available - size, shape);
        if (!element)
            return std::nullopt;
        size += *element;
    }
    return size;
}

bool readExact(platform::Stream& stream, void* buffer, std::size_t size)
{
    std::size_t read = 0;
    // A read that succeeds but delivers fewer bytes also counts as a failure; the stream is not
    // moved back.
    return platform::isSuccess(stream.read(buffer, size, &read)) && read == size;
}

bool writeExact(platform::Stream& stream, const void* buffer, std::size_t size)
{
    std::size_t written = 0;
    return platform::isSuccess(stream.write(buffer, size, &written)) && written == size;
}

bool readDword(platform::Stream& stream, std::uint32_t& value)
{
    std::uint8_t bytes[4];
    if (!readExact(stream, bytes, 4))
        return false;
    value = dwordAt(bytes);
    return true;
}

bool writeDword(platform::Stream& stream, std::uint32_t value)
{
    const std::uint8_t bytes[4] = {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
                                   std::uint8_t(value >> 24)};
    return writeExact(stream, bytes, 4);
}

} // namespace PropertyValueForm
