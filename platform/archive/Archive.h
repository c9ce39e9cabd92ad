// The archive: reads or writes the persistent object format over a byte
// stream, through a buffer (512 bytes unless told otherwise).
//
// The byte forms, all little-endian:
// - WORD 2 bytes, DWORD 4, LONG 4 signed, FLOAT 4 (IEEE single), double 8,
//   BYTE 1.
// - TEXT: a BYTE length below 255, else the BYTE 0xFF and a WORD length;
//   then the bytes, no terminator.
// - COUNT: a WORD; 0xFFFF and a DWORD for counts of 0xFFFF and more.
// - OBJECT: a WORD tag. 0: no object. 0xFFFF: a class seen for the first
//   time; WORD schema, WORD name length and the name follow, then the
//   object's own form. 0x8000 | n: an object of the class numbered n.
//   Any other value: the number of an object already read or written.
//   Classes and objects share one counter per archive, from 1; no new class
//   or object is numbered once the counter has reached 0x3FFE.
//
// Loading treats every byte as hostile: short data raises endOfFile, unknown
// or over-long class names badClass, schemas that differ badSchema, numbers
// that name nothing badIndex, and objects nested more deeply than any stored
// tree can be raise generic instead of running out of stack.
//
// A storing archive writes its buffer out only on flush() or close(): it
// never flushes from its destructor, so an archive abandoned by an exception
// leaves the stream with what had been flushed. A loading archive's close()
// moves the stream back to the first byte it did not consume, so a second
// archive can go on where the first ended.
#pragma once

#include "platform/archive/ArchiveStream.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/PersistentObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Archive {
public:
    enum class Mode { Load, Store };

    static constexpr std::size_t defaultBufferSize = 512;
    // The first number that is never given to a class or an object.
    static constexpr std::uint32_t maxMapCount = 0x3FFE;
    // Class names of this length or longer are refused.
    static constexpr std::size_t maxClassNameLength = 64;
    // Objects nested deeper than this in one stream are refused when loading.
    static constexpr int maxObjectDepth = 256;

    Archive(ArchiveStream& stream, Mode mode, std::size_t bufferSize = defaultBufferSize);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool isLoading() const { return m_mode == Mode::Load; }
    bool isStoring() const { return m_mode == Mode::Store; }
    ArchiveStream& stream() { return m_stream; }

    // The object that objects being archived reach through the archive
    // (the template root, whose index maps they use). Not owned.
    PersistentObject* root() const { return m_root; }
    void setRoot(PersistentObject* root) { m_root = root; }

    // Storing: writes the buffer out. Loading: nothing.
    void flush();
    // Storing: flush. Loading: moves the stream to the first unread byte.
    // Afterwards the archive can no longer be used.
    void close();

    // Primitives. Storing ones raise readOnly on a loading archive, loading
    // ones writeOnly on a storing archive; loading raises endOfFile when the
    // stream ends first.
    void writeByte(std::uint8_t value);
    void writeWord(std::uint16_t value);
    void writeDword(std::uint32_t value);
    void writeLong(std::int32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeBytes(const void* data, std::size_t size);
    void writeText(std::string_view text); // longer than 0xFFFF: generic
    void writeCount(std::size_t count);

    std::uint8_t readByte();
    std::uint16_t readWord();
    std::uint32_t readDword();
    std::int32_t readLong();
    float readFloat();
    double readDouble();
    void readBytes(void* data, std::size_t size);
    std::string readText();
    std::size_t readCount();
    // Reads as many as are left, up to `size`; returns the number read.
    std::size_t readAvailable(void* data, std::size_t size);

    // One call for both directions: writes the value when storing, reads it
    // into the variable when loading.
    void serializeByte(std::uint8_t& value);
    void serializeWord(std::uint16_t& value);
    void serializeShort(std::int16_t& value);
    void serializeDword(std::uint32_t& value);
    void serializeLong(std::int32_t& value);
    void serializeFloat(float& value);
    void serializeDouble(double& value);
    void serializeText(std::string& text);

    // Objects. writeObject(nullptr) writes the tag 0; an object written
    // before in this archive is written as a repeat reference.
    void writeObject(const PersistentObject* object);
    // Reads one OBJECT. The result is nullptr for the tag 0. With `required`
    // set, an object of any other class is refused with badClass (the object
    // made for it is destroyed). A repeat reference gives the object read
    // before, which the caller does not own.
    PersistentObject* readObject(const PersistentClass* required = nullptr);
    // Reads one OBJECT that the caller takes over: a repeat reference is
    // refused with badIndex (an object cannot have two owners), and so is
    // an object of a class that is not T (badClass).
    template <class T>
    std::unique_ptr<T> readOwnedObject();
    // Reads one OBJECT of class T (badClass otherwise); repeat references
    // allowed, as readObject.
    template <class T>
    T* readObjectOf();

    // A class record alone: the first time the full record, later the
    // class's number with bit 15 set.
    void writeClass(const PersistentClass& record);
    // Reads a class record or class reference; with `required`, any other
    // class is badClass.
    const PersistentClass* readClass(const PersistentClass* required = nullptr);

private:
    struct LoadEntry {
        const PersistentClass* record = nullptr; // set for a class
        PersistentObject* object = nullptr; // set for an object
        bool handedOver = false; // taken over by a caller: no repeat references
    };

    void requireStoring();
    void requireLoading();
    void fillBuffer(std::size_t needed);
    void takeNewNumber();
    const PersistentClass* readClassAfterTag(std::uint16_t tag, const PersistentClass* required);
    PersistentObject* readObjectImpl(bool owned, const PersistentClass* required,
                                     bool (*accepts)(const PersistentObject*));

    ArchiveStream& m_stream;
    Mode m_mode;
    bool m_closed = false;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_bufferPos = 0; // next byte to read or write
    std::size_t m_bufferEnd = 0; // loading: bytes valid in the buffer
    PersistentObject* m_root = nullptr;
    std::uint32_t m_mapCount = 1;
    int m_depth = 0;
    // Storing: numbers of the classes and objects written so far.
    std::unordered_map<const void*, std::uint32_t> m_storeMap;
    // Loading: entry n is what number n names; entry 0 is unused.
    std::vector<LoadEntry> m_loadArray;
};

template <class T>
std::unique_ptr<T> Archive::readOwnedObject()
{
    PersistentObject* object =
        readObjectImpl(true, nullptr, [](const PersistentObject* o) { return dynamic_cast<const T*>(o) != nullptr; });
    return std::unique_ptr<T>(static_cast<T*>(object));
}

template <class T>
T* Archive::readObjectOf()
{
    PersistentObject* object =
        readObjectImpl(false, nullptr, [](const PersistentObject* o) { return dynamic_cast<const T*>(o) != nullptr; });
    return static_cast<T*>(object);
}

} // namespace platform
