// The order of list names in the address store's index. It stands in for
// the platform's locale-aware string comparison with one fixed collation,
// the same on every machine and in every locale, so that an index written
// on one machine reads in the same order on another:
//
//  1. Letters are compared without their case and accents (the accented
//     letters of Windows-1252 count as their base letter: "É" as "e",
//     "ß" as "s", "Œ" as "o"); blanks and punctuation sort before digits,
//     digits before letters; a name that is the start of another sorts
//     first.
//  2. Between names equal so far, at the first place where they still
//     differ, an unaccented letter sorts before an accented one ("e" < "é").
//  3. Then lower case before upper case at the first place where the case
//     differs ("smith" < "Smith").
//  4. Last, byte values, so that only equal names compare equal.
#pragma once

#include <string_view>

// Negative, zero or positive as a sorts before, equal to or after b.
int compareListNames(std::string_view a, std::string_view b);
