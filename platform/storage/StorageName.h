// Names of the elements of a compound file: the check of a name given by a
// caller, the conversion between the system's Windows-1252 names and the
// UTF-16 form the file stores, and the order of names within a storage.
//
// The order is the one the file's directory trees are sorted by: a shorter
// name comes first, names of equal length compare unit by unit after
// upper-casing. Two names equal in that order are the same name.
#pragma once

#include "platform/storage/StorageStatus.h"

#include <string>
#include <string_view>

namespace platform {

class StorageName {
public:
    static constexpr std::size_t MaximumLength = 31; // UTF-16 units, without terminator

    // Ok, or InvalidName for an empty or too long name or one holding '/',
    // '\\', ':' or '!'.
    static StorageStatus check(std::string_view name);

    static std::u16string toStored(std::string_view name);
    static std::string fromStored(std::u16string_view name);

    // The name upper-cased unit by unit, as directory order compares it.
    static std::u16string key(std::u16string_view name);
    static char16_t upper(char16_t unit);

    // Directory order of two keys (negative, 0, positive). Inline: every
    // lookup and insertion of a child runs it a dozen times.
    static int compareKeys(std::u16string_view a, std::u16string_view b)
    {
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
        return a.compare(b);
    }
};

// Orders a storage's children the way its directory tree is sorted.
struct StorageNameOrder {
    bool operator()(const std::u16string& a, const std::u16string& b) const
    {
        return StorageName::compareKeys(a, b) < 0;
    }
};

} // namespace platform
