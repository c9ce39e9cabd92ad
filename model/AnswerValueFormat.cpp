// Writing and reading the stored form of one answer value.
#include "model/AnswerValueFormat.h"

#include "platform/archive/CArchiveException.h"

#include <algorithm>
#include <vector>

using platform::Archive;
using platform::CArchiveException;
using platform::Variant;
using platform::VarType;

namespace {

// Writes the byte count first, then one 16-bit unit per character, so readString can size its
// buffer before it reads. Text beyond MaximumStringLength is cut off without an error. A zero
// character inside the text is written like the others, but readString stops there, so what
// follows it does not come back.
void writeString(Archive& archive, const std::string& text)
{
    const std::size_t length = std::min(text.size(), AnswerValueFormat::MaximumStringLength);
    // The count is in bytes, not characters: "abc" is stored as 6, and the longest text, 32,767
    // characters, as 65,534, which stays below the reader's limit.
    archive.writeDword(static_cast<std::uint32_t>(length * 2));
    if (length == 0)
        return;
    std::vector<std::uint8_t> units(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        // The cast to an unsigned byte keeps a character above 127 in the range 128 to 255. The
        // high byte is always 0, which is what readString requires of each unit.
        units[2 * i] = static_cast<std::uint8_t>(text[i]);
        units[2 * i + 1] = 0;
    }
    archive.writeBytes(units.data(), units.size());
}

// Takes the whole counted block out of the archive before looking at any unit. An early return for
// a wide or zero unit therefore leaves the archive at the start of whatever follows the string.
Variant readString(Archive& archive)
{
    const std::uint32_t byteCount = archive.readDword();
    if (byteCount == 0)
        return Variant::nullString();
    // An answer holds at most 32,767 characters; a larger count is damage.
    if (byteCount > AnswerValueFormat::MaximumStringBytes)
        throw CArchiveException(CArchiveException::endOfFile, "string answer longer than an answer can be");
    std::vector<std::uint8_t> bytes(byteCount);
    archive.readBytes(bytes.data(), bytes.size());
    const std::size_t characters = byteCount / 2; // an odd last byte is ignored
    std::string text;
    text.reserve(characters);
    for (std::size_t i = 0; i < characters; ++i) {
        // Low byte first: the bytes 0x41 0x00 give 0x41, while 0x41 0x01 give 0x141, which is over
        // 255 and turns the whole answer into a null string.
        const unsigned unit = bytes[2 * i] | (unsigned(bytes[2 * i + 1]) << 8);
        if (unit >= 256)
            return Variant::nullString(); // not an 8-bit character: the text is lost
        if (unit == 0)
            break;
        text.push_back(static_cast<char>(unit));
    }
    return Variant(std::move(text));
}

// Shared by the writer and the reader, so both accept exactly the same type words. A type added
// here also needs a case in both switches; otherwise it would fall into their default branches and
// lose its data.
bool hasNoStoredForm(std::uint16_t typeWord)
{
    // Tested before the switch because either flag changes what the word describes, even when the
    // base type under it is one of the accepted ones.
    if (typeWord & (platform::VarTypeArrayFlag | platform::VarTypeByReferenceFlag))
        return true;
    switch (static_cast<VarType>(typeWord)) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Int16:
    case VarType::Bool:
    case VarType::Int32:
    case VarType::Error:
    case VarType::Float32:
    case VarType::Double:
    case VarType::Date:
    case VarType::Currency:
    case VarType::String:
        return false;
    default:
        return true;
    }
}

} // namespace

void WriteAnswerValue(Archive& archive, const Variant& value)
{
    const std::uint16_t typeWord = value.typeWord();
    // Checked before the first write, so a refused value leaves nothing half written in the
    // archive.
    if (hasNoStoredForm(typeWord))
        throw CArchiveException(CArchiveException::generic, "answer value of a type without stored form");
    archive.writeWord(typeWord);
    switch (value.type()) {
    case VarType::Int16:
        archive.writeWord(static_cast<std::uint16_t>(value.int16Value()));
        break;
    case VarType::Bool:
        archive.writeWord(static_cast<std::uint16_t>(value.boolWord()));
        break;
    case VarType::Int32:
    case VarType::Error:
        archive.writeLong(value.int32Value());
        break;
    case VarType::Float32:
        archive.writeFloat(value.float32Value());
        break;
    case VarType::Double:
        archive.writeDouble(value.doubleValue());
        break;
    case VarType::Date:
        archive.writeDouble(value.dateValue().days());
        break;
    case VarType::Currency: {
        // The units go through an unsigned 64-bit number so that negative amounts split cleanly
        // into halves. For example, 4,294,967,297 units are written as low 1 and high 1, and -1 as
        // two words of 0xFFFFFFFF.
        const auto units = static_cast<std::uint64_t>(value.currencyValue().units());
        archive.writeDword(static_cast<std::uint32_t>(units));
        archive.writeDword(static_cast<std::uint32_t>(units >> 32));
        break;
    }
    case VarType::String:
        writeString(archive, value.stringValue());
        break;
    default: // empty, null
        break;
    }
}

void ReadAnswerValue(Archive& archive, Variant& value)
{
    // Clearing first means that an exception from the type word or its check leaves the value
    // empty, not holding its previous content. The default branch below relies on it too: an empty
    // answer needs no assignment.
    value.clear();
    const std::uint16_t typeWord = archive.readWord();
    if (hasNoStoredForm(typeWord))
        throw CArchiveException(CArchiveException::endOfFile, "answer value of a type without stored form");
    switch (static_cast<VarType>(typeWord)) {
    case VarType::Null:
        value = Variant::null();
        break;
    case VarType::Int16:
        value = Variant(static_cast<std::int16_t>(archive.readWord()));
        break;
    case VarType::Bool:
        value = Variant::fromBoolWord(static_cast<std::int16_t>(archive.readWord()));
        break;
    case VarType::Int32:
        value = Variant(archive.readLong());
        break;
    case VarType::Error:
        value = Variant::error(archive.readLong());
        break;
    case VarType::Float32:
        value = Variant(archive.readFloat());
        break;
    case VarType::Double:
        value = Variant(archive.readDouble());
        break;
    case VarType::Date:
        value = Variant(platform::Date::fromDays(archive.readDouble()));
        break;
    case VarType::Currency: {
        // Two separate statements fix the order of the reads; inside one expression the compiler
        // could call them in either order. Both halves are held in 64 bits because shifting a
        // 32-bit number by 32 is undefined.
        const std::uint64_t low = archive.readDword();
        const std::uint64_t high = archive.readDword();
        value = Variant(platform::Currency::fromUnits(static_cast<std::int64_t>(low | (high << 32))));
        break;
    }
    case VarType::String:
        value = readString(archive);
        break;
    default: // empty
        break;
    }
}
