// A property's value: setting it, giving it out, and its stored form.
#include "model/CPropSetItem.h"

#include <algorithm>
#include <cstring>

using namespace PropertyValueForm;

// Keeps a property's value as the very bytes the stream holds, so writing is a copy plus padding.
// Set builds those bytes from caller memory and ReadFromStream from a stream; both first drop the
// old value, so a failure leaves the property empty. Get looks up the type's shape to decide
// whether to step over a leading count. HasValue and the byte vector change together, while
// SetType changes the type alone.
CPropSetItem::CPropSetItem(std::uint32_t id, const void* value, std::uint32_t type) : m_id(id), m_type(type)
{
    Set(value, type);
}

bool CPropSetItem::Set(const void* value, std::uint32_t type, std::size_t available)
{
    m_type = type;
    m_hasValue = false;
    m_value.clear();
    if (!isSupported(type))
        return false;
    if (value == nullptr || type == PropertyType::Empty)
        return true;
    if (takesText(type)) {
        const auto* text = static_cast<const char*>(value);
        // Text without a terminator inside the limit is accepted, because the scan stops there and
        // the zero-filled buffer below supplies the terminator.
        const std::size_t length = strnlen(text, std::min(available, MaximumValueSize));
        const std::uint32_t count = static_cast<std::uint32_t>(length + 1);
        if (4 + std::size_t(count) > MaximumValueSize)
            return false;
        // A 4-byte count, low byte first, precedes the text and includes the terminator: "abc"
        // gives count 4 and 8 stored bytes.
        m_value.resize(4 + count, 0);
        for (int i = 0; i < 4; ++i)
            m_value[i] = static_cast<std::uint8_t>(count >> (8 * i));
        std::memcpy(m_value.data() + 4, text, length);
        m_hasValue = true;
        return true;
    }
    const auto* data = static_cast<const std::uint8_t*>(value);
    // Measures the stored form within the readable bytes before anything is copied; no size means
    // the value does not fit.
    const auto size = storedSize(data, std::min(available, MaximumValueSize), type);
    if (!size)
        return false;
    m_value.assign(data, data + *size);
    m_hasValue = true;
    return true;
}

const std::uint8_t* CPropSetItem::Get(std::size_t* size) const
{
    if (!m_hasValue || !isSupported(m_type) || m_value.empty())
        return nullptr;
    std::size_t ignored = 0;
    std::size_t& out = size != nullptr ? *size : ignored;
    // Vectors are tested first, since shapeOf is asked below about the type word without that
    // flag.
    if (m_type & PropertyType::VectorFlag) {
        out = m_value.size();
        return m_value.data();
    }
    const Shape shape = *shapeOf(m_type);
    if (!shape.counted) {
        out = m_value.size();
        return m_value.data();
    }
    const std::uint32_t count = dwordAt(m_value.data());
    out = std::size_t(count) * shape.unitsPerCount;
    // Here the size leaves out the 4 count bytes that the returned pointer still includes.
    if (m_type == PropertyType::Blob || m_type == PropertyType::BlobObject || m_type == 75) {
        out = count;
        return m_value.data();
    }
    return m_value.data() + 4;
}

bool CPropSetItem::WriteToStream(platform::Stream& stream) const
{
    if (!writeDword(stream, m_type))
        return false;
    if (m_hasValue && !m_value.empty() && !writeExact(stream, m_value.data(), m_value.size()))
        return false;
    static const std::uint8_t zeros[3] = {0, 0, 0};
    // A 6-byte value gets 2 zero bytes; the outer modulo turns a padding of 4 into 0 for sizes
    // already aligned.
    const std::size_t padding = (4 - m_value.size() % 4) % 4;
    return padding == 0 || writeExact(stream, zeros, padding);
}

CPropSetItem::ReadResult CPropSetItem::ReadFromStream(platform::Stream& stream, std::uint64_t end, ReadBudget& budget)
{
    m_hasValue = false;
    m_value.clear();
    const std::uint64_t start = stream.position();
    if (start + 4 > end || !budget.take(4) || !readDword(stream, m_type))
        return ReadResult::Damaged;
    if (!isSupported(m_type))
        return ReadResult::Unsupported;

    // The value is read piece by piece, each piece checked against the
    // section's end, the 64 KB limit and the budget before it is read, so a
    // count that lies is caught before anything is allocated for it.
    std::vector<std::uint8_t> value;
    const std::uint64_t valueStart = start + 4;
    auto readMore = [&](std::uint64_t bytes) {
        // The budget is asked last, so a piece refused for its size or position is not charged.
        if (value.size() + bytes > MaximumValueSize || valueStart + value.size() + bytes > end || !budget.take(bytes))
            return false;
        const std::size_t old = value.size();
        value.resize(old + std::size_t(bytes));
        return bytes == 0 || readExact(stream, value.data() + old, std::size_t(bytes));
    };
    auto readElement = [&](const Shape& shape) {
        if (!shape.counted)
            return readMore(shape.fixedSize);
        if (!readMore(4))
            return false;
        // The count is the last 4 bytes just read, wherever the element stands in a vector. The
        // product is taken in 64 bits so that a large count cannot wrap to a small size.
        return readMore(std::uint64_t(dwordAt(value.data() + value.size() - 4)) * shape.unitsPerCount);
    };

    const Shape shape = *shapeOf(m_type & ~PropertyType::VectorFlag);
    if (m_type & PropertyType::VectorFlag) {
        if (!readMore(4))
            return ReadResult::Damaged;
        const std::uint32_t elements = dwordAt(value.data());
        // Elements without bytes read nothing, however many there are.
        if (shape.counted || shape.fixedSize > 0) {
            for (std::uint32_t i = 0; i < elements; ++i) {
                if (!readElement(shape))
                    return ReadResult::Damaged;
            }
        }
    } else if (!readElement(shape)) {
        return ReadResult::Damaged;
    }
    // Handed over only when complete, so a damaged value leaves the item without any partial
    // bytes.
    m_value = std::move(value);
    m_hasValue = !m_value.empty();
    return ReadResult::Read;
}
