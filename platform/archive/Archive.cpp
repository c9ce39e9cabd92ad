// The archive's buffer, primitives and object tagging.
#include "platform/archive/Archive.h"

#include "platform/archive/CMemoryException.h"
#include "platform/archive/ClassRegistry.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace platform {

namespace {
constexpr std::uint16_t nullTag = 0;
constexpr std::uint16_t newClassTag = 0xFFFF;
constexpr std::uint16_t classTag = 0x8000;
constexpr std::uint16_t bigCountTag = 0xFFFF;
} // namespace

Archive::Archive(ArchiveStream& stream, Mode mode, std::size_t bufferSize) : m_stream(stream), m_mode(mode)
{
    m_buffer.resize(std::max<std::size_t>(bufferSize, 16));
    if (mode == Mode::Load)
        m_loadArray.resize(1); // number 0 is "no object"
}

Archive::~Archive() = default; // no flush: see close()

void Archive::requireStoring()
{
    if (m_closed)
        throw CArchiveException(CArchiveException::generic, "archive used after close");
    if (m_mode != Mode::Store)
        throw CArchiveException(CArchiveException::readOnly);
}

void Archive::requireLoading()
{
    if (m_closed)
        throw CArchiveException(CArchiveException::generic, "archive used after close");
    if (m_mode != Mode::Load)
        throw CArchiveException(CArchiveException::writeOnly);
}

void Archive::flush()
{
    if (m_closed || m_mode != Mode::Store || m_bufferPos == 0)
        return;
    const std::size_t size = m_bufferPos;
    m_bufferPos = 0;
    m_stream.write(m_buffer.data(), size);
}

void Archive::close()
{
    if (m_closed)
        return;
    if (m_mode == Mode::Store) {
        flush();
    } else {
        // Give back what the buffer read ahead, so that the stream's position
        // is the first byte not consumed.
        const std::size_t unread = m_bufferEnd - m_bufferPos;
        if (unread > 0)
            m_stream.seek(m_stream.position() - unread);
        m_bufferPos = m_bufferEnd = 0;
    }
    m_closed = true;
}

// ---- storing primitives ----

void Archive::writeBytes(const void* data, std::size_t size)
{
    requireStoring();
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        if (m_bufferPos == m_buffer.size())
            flush();
        const std::size_t chunk = std::min(size, m_buffer.size() - m_bufferPos);
        std::memcpy(m_buffer.data() + m_bufferPos, bytes, chunk);
        m_bufferPos += chunk;
        bytes += chunk;
        size -= chunk;
    }
}

void Archive::writeByte(std::uint8_t value)
{
    writeBytes(&value, 1);
}

void Archive::writeWord(std::uint16_t value)
{
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    writeBytes(bytes, 2);
}

void Archive::writeDword(std::uint32_t value)
{
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    writeBytes(bytes, 4);
}

void Archive::writeLong(std::int32_t value)
{
    writeDword(static_cast<std::uint32_t>(value));
}

void Archive::writeFloat(float value)
{
    writeDword(std::bit_cast<std::uint32_t>(value));
}

void Archive::writeDouble(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    writeDword(static_cast<std::uint32_t>(bits));
    writeDword(static_cast<std::uint32_t>(bits >> 32));
}

void Archive::writeText(std::string_view text)
{
    requireStoring();
    if (text.size() < 255) {
        writeByte(static_cast<std::uint8_t>(text.size()));
    } else if (text.size() <= 0xFFFF) {
        writeByte(0xFF);
        writeWord(static_cast<std::uint16_t>(text.size()));
    } else {
        throw CArchiveException(CArchiveException::generic, "text longer than 65535 bytes");
    }
    writeBytes(text.data(), text.size());
}

void Archive::writeCount(std::size_t count)
{
    requireStoring();
    if (count < bigCountTag) {
        writeWord(static_cast<std::uint16_t>(count));
    } else if (count <= 0xFFFFFFFFu) {
        writeWord(bigCountTag);
        writeDword(static_cast<std::uint32_t>(count));
    } else {
        throw CArchiveException(CArchiveException::generic, "count out of range");
    }
}

// ---- loading primitives ----

void Archive::fillBuffer(std::size_t needed)
{
    std::size_t available = m_bufferEnd - m_bufferPos;
    if (available >= needed)
        return;
    if (m_bufferPos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_bufferPos, available);
        m_bufferPos = 0;
        m_bufferEnd = available;
    }
    while (m_bufferEnd < needed) {
        const std::size_t got = m_stream.read(m_buffer.data() + m_bufferEnd, m_buffer.size() - m_bufferEnd);
        if (got == 0)
            throw CArchiveException(CArchiveException::endOfFile);
        m_bufferEnd += got;
    }
}

std::size_t Archive::readAvailable(void* data, std::size_t size)
{
    requireLoading();
    auto* bytes = static_cast<std::uint8_t*>(data);
    std::size_t done = 0;
    const std::size_t buffered = std::min(size, m_bufferEnd - m_bufferPos);
    std::memcpy(bytes, m_buffer.data() + m_bufferPos, buffered);
    m_bufferPos += buffered;
    done += buffered;
    // Large reads go straight to the stream rather than through the buffer.
    while (done < size) {
        const std::size_t got = m_stream.read(bytes + done, size - done);
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void Archive::readBytes(void* data, std::size_t size)
{
    if (size <= m_buffer.size()) {
        requireLoading();
        fillBuffer(size);
        std::memcpy(data, m_buffer.data() + m_bufferPos, size);
        m_bufferPos += size;
        return;
    }
    if (readAvailable(data, size) != size)
        throw CArchiveException(CArchiveException::endOfFile);
}

std::uint8_t Archive::readByte()
{
    std::uint8_t value;
    readBytes(&value, 1);
    return value;
}

std::uint16_t Archive::readWord()
{
    std::uint8_t b[2];
    readBytes(b, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t Archive::readDword()
{
    std::uint8_t b[4];
    readBytes(b, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8)
        | (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t Archive::readLong()
{
    return static_cast<std::int32_t>(readDword());
}

float Archive::readFloat()
{
    return std::bit_cast<float>(readDword());
}

double Archive::readDouble()
{
    const std::uint64_t low = readDword();
    const std::uint64_t high = readDword();
    return std::bit_cast<double>(low | (high << 32));
}

std::string Archive::readText()
{
    std::size_t length = readByte();
    if (length == 0xFF)
        length = readWord();
    std::string text(length, '\0');
    if (length > 0)
        readBytes(text.data(), length);
    return text;
}

std::size_t Archive::readCount()
{
    const std::uint16_t count = readWord();
    if (count != bigCountTag)
        return count;
    return readDword();
}

// ---- both directions ----

void Archive::serializeByte(std::uint8_t& value)
{
    if (isStoring())
        writeByte(value);
    else
        value = readByte();
}

void Archive::serializeWord(std::uint16_t& value)
{
    if (isStoring())
        writeWord(value);
    else
        value = readWord();
}

void Archive::serializeShort(std::int16_t& value)
{
    if (isStoring())
        writeWord(static_cast<std::uint16_t>(value));
    else
        value = static_cast<std::int16_t>(readWord());
}

void Archive::serializeDword(std::uint32_t& value)
{
    if (isStoring())
        writeDword(value);
    else
        value = readDword();
}

void Archive::serializeLong(std::int32_t& value)
{
    if (isStoring())
        writeLong(value);
    else
        value = readLong();
}

void Archive::serializeFloat(float& value)
{
    if (isStoring())
        writeFloat(value);
    else
        value = readFloat();
}

void Archive::serializeDouble(double& value)
{
    if (isStoring())
        writeDouble(value);
    else
        value = readDouble();
}

void Archive::serializeText(std::string& text)
{
    if (isStoring())
        writeText(text);
    else
        text = readText();
}

// ---- classes and objects ----

void Archive::takeNewNumber()
{
    if (m_mapCount >= maxMapCount)
        throw CArchiveException(CArchiveException::badIndex, "too many classes and objects");
}

void Archive::writeClass(const PersistentClass& record)
{
    requireStoring();
    auto found = m_storeMap.find(&record);
    if (found != m_storeMap.end()) {
        writeWord(static_cast<std::uint16_t>(classTag | found->second));
        return;
    }
    const std::size_t length = std::strlen(record.name);
    if (length >= maxClassNameLength)
        throw CArchiveException(CArchiveException::badClass, record.name);
    takeNewNumber();
    writeWord(newClassTag);
    writeWord(record.schema);
    writeWord(static_cast<std::uint16_t>(length));
    writeBytes(record.name, length);
    m_storeMap.emplace(&record, m_mapCount++);
}

void Archive::writeObject(const PersistentObject* object)
{
    requireStoring();
    if (!object) {
        writeWord(nullTag);
        return;
    }
    auto found = m_storeMap.find(object);
    if (found != m_storeMap.end()) {
        writeWord(static_cast<std::uint16_t>(found->second));
        return;
    }
    writeClass(*object->runtimeClass());
    takeNewNumber();
    m_storeMap.emplace(object, m_mapCount++);
    // Writing does not change the object; serialize() is shared with loading.
    const_cast<PersistentObject*>(object)->serialize(*this);
}

const PersistentClass* Archive::readClassAfterTag(std::uint16_t tag, const PersistentClass* required)
{
    const PersistentClass* record = nullptr;
    if (tag == newClassTag) {
        const std::uint16_t schema = readWord();
        const std::uint16_t length = readWord();
        // The length is checked before the name is read: a hostile length
        // never becomes a large allocation.
        if (length >= maxClassNameLength)
            throw CArchiveException(CArchiveException::badClass, "class name too long");
        char name[maxClassNameLength];
        readBytes(name, length);
        record = ClassRegistry::find(std::string_view(name, length));
        if (!record)
            throw CArchiveException(CArchiveException::badClass, std::string(name, length));
        if (record->schema != schema)
            throw CArchiveException(CArchiveException::badSchema, record->name);
        takeNewNumber();
        m_loadArray.push_back(LoadEntry{record, nullptr, false});
        ++m_mapCount;
    } else if (tag & classTag) {
        const std::uint32_t index = tag & ~classTag;
        if (index == 0 || index >= m_mapCount)
            throw CArchiveException(CArchiveException::badIndex, "class number names nothing");
        record = m_loadArray[index].record;
        if (!record)
            throw CArchiveException(CArchiveException::badClass, "class number names an object");
    } else {
        throw CArchiveException(CArchiveException::badIndex, "class record expected");
    }
    if (required && record != required)
        throw CArchiveException(CArchiveException::badClass, record->name);
    return record;
}

const PersistentClass* Archive::readClass(const PersistentClass* required)
{
    requireLoading();
    return readClassAfterTag(readWord(), required);
}

PersistentObject* Archive::readObject(const PersistentClass* required)
{
    return readObjectImpl(false, required, nullptr);
}

PersistentObject* Archive::readObjectImpl(bool owned, const PersistentClass* required,
                                          bool (*accepts)(const PersistentObject*))
{
    requireLoading();
    const std::uint16_t tag = readWord();
    if (tag == nullTag)
        return nullptr;

    if (tag != newClassTag && !(tag & classTag)) {
        // A repeat reference to an object read before.
        if (tag >= m_mapCount)
            throw CArchiveException(CArchiveException::badIndex, "object number names nothing");
        LoadEntry& entry = m_loadArray[tag];
        if (!entry.object)
            throw CArchiveException(CArchiveException::badIndex, "object number names no object");
        // An object that a caller owns cannot be handed out again: the
        // second holder would destroy it a second time.
        if (owned || entry.handedOver)
            throw CArchiveException(CArchiveException::badIndex, "repeated reference to an owned object");
        if ((required && entry.object->runtimeClass() != required) || (accepts && !accepts(entry.object)))
            throw CArchiveException(CArchiveException::badClass, entry.object->runtimeClass()->name);
        return entry.object;
    }

    const PersistentClass* record = readClassAfterTag(tag, required);
    takeNewNumber();
    if (m_depth >= maxObjectDepth)
        throw CArchiveException(CArchiveException::generic, "objects nested too deeply");

    PersistentObject* object = nullptr;
    try {
        object = record->create();
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
    if (accepts && !accepts(object)) {
        delete object;
        throw CArchiveException(CArchiveException::badClass, record->name);
    }
    const std::size_t index = m_loadArray.size();
    m_loadArray.push_back(LoadEntry{nullptr, object, false});
    ++m_mapCount;

    ++m_depth;
    try {
        object->serialize(*this);
    } catch (...) {
        --m_depth;
        m_loadArray[index].object = nullptr;
        delete object;
        throw;
    }
    --m_depth;
    m_loadArray[index].handedOver = owned;
    return object;
}

} // namespace platform
