// Element names of compound files: checking, conversion and directory order.

#include "platform/storage/StorageName.h"

#include "platform/text/Cp1252.h"

namespace platform {

// Turns a caller's Windows-1252 name into the UTF-16 form kept in a node, and that form into the
// upper-cased key that orders siblings. The conversions test nothing themselves, so a caller's
// name must pass the check first; its length limit counts bytes of the Windows-1252 text.
StorageStatus StorageName::check(std::string_view name)
{
    if (name.empty() || name.size() > MaximumLength)
        return StorageStatus::InvalidName;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '!')
            return StorageStatus::InvalidName;
    }
    return StorageStatus::Ok;
}

std::u16string StorageName::toStored(std::string_view name)
{
    return cp1252ToUtf16(name);
}

std::string StorageName::fromStored(std::u16string_view name)
{
    return utf16ToCp1252(name);
}

char16_t StorageName::upper(char16_t c)
{
    // The simple capitals of the scripts whose names appear in practice:
    // Latin (ASCII, Latin-1, Latin Extended-A), Greek and Cyrillic.
    if (c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - 32);
    if (c < 0xE0)
        return c;
    // 0xE0 to 0xFE lie 32 above their capitals, so 0xE9 becomes 0xC9; 0xF7 is the division sign,
    // which has no case.
    if (c <= 0xFE)
        return c == 0xF7 ? c : static_cast<char16_t>(c - 32);
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x137)
        return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    // Here the capitals are the odd units, the reverse of the range before: 0x13A becomes 0x139,
    // while 0x139 stays.
    if (c >= 0x139 && c <= 0x148)
        return (c & 1) ? c : static_cast<char16_t>(c - 1);
    if (c >= 0x14A && c <= 0x177)
        return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    if (c >= 0x179 && c <= 0x17E)
        return (c & 1) ? c : static_cast<char16_t>(c - 1);
    // 0x3C2, the final sigma, is left alone because 32 below it lies no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return static_cast<char16_t>(c - 32);
    if (c >= 0x430 && c <= 0x44F)
        return static_cast<char16_t>(c - 32);
    if (c >= 0x450 && c <= 0x45F)
        return static_cast<char16_t>(c - 80);
    return c;
}

std::u16string StorageName::key(std::u16string_view name)
{
    std::u16string result(name);
    for (char16_t& c : result)
        c = upper(c);
    return result;
}

} // namespace platform
