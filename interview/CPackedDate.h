// The packed calendar date of the interview's date fields: a day byte, a
// month byte and a full 16-bit year, passed by value as one 32-bit word (day
// in the low byte, month in the next, year in the high word). The empty date
// is all zero. The members are thin forms of the date library's operations
// (DateLibrary.h) on the object itself; the date is not checked on
// construction, so any 32-bit value is a CPackedDate.
#pragma once

#include <cstdint>
#include <string_view>

struct CPackedDate {
    std::uint8_t day = 0;
    std::uint8_t month = 0;
    std::uint16_t year = 0;

    constexpr CPackedDate() = default;
    constexpr CPackedDate(std::uint8_t dayOfMonth, std::uint8_t monthOfYear, std::uint16_t fullYear)
        : day(dayOfMonth), month(monthOfYear), year(fullYear)
    {}

    static constexpr CPackedDate fromWord(std::uint32_t word)
    {
        return CPackedDate(static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
                           static_cast<std::uint16_t>(word >> 16));
    }
    constexpr std::uint32_t word() const
    {
        return static_cast<std::uint32_t>(day) | (static_cast<std::uint32_t>(month) << 8)
            | (static_cast<std::uint32_t>(year) << 16);
    }
    constexpr bool isEmpty() const { return day == 0 && month == 0 && year == 0; }

    void Clear() { *this = CPackedDate(); }
    void Set(std::uint32_t packed) { *this = fromWord(packed); }
    // Parses the text into the object (empty when it is not a valid date).
    CPackedDate& FromText(std::string_view text);
    // The same, returning whether the text was a valid (or empty) date.
    bool FromText2(std::string_view text);
    // The date's text in the library's shared buffer; null for an invalid date.
    const char* Format() const;
    void SetToday();
    // One of the date shortcut steps (0-6); other numbers do nothing.
    void SetPart(int step);
    // Compared by day number, not field by field.
    bool IsBefore(CPackedDate other) const;
    bool IsAfter(CPackedDate other) const;

    friend constexpr bool operator==(CPackedDate, CPackedDate) = default;
};

static_assert(sizeof(CPackedDate) == 4, "a packed date is one 32-bit word");
