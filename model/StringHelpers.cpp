// The shared text edits.
#include "model/StringHelpers.h"

// Edits single-byte text, mostly in place, with each function working only on its arguments.
// Searches that find nothing return npos, which the trimming functions turn into erasing the whole
// text, so a text made only of the stripped characters ends up empty. TrimBoth and InsertCharAt
// are built from the other helpers.
int TrimLeft(std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t count = first == std::string::npos ? text.size() : first;
    text.erase(0, count);
    return static_cast<int>(count);
}

void TrimBoth(std::string& text)
{
    TrimLeft(text);
    StripTrailing(text, ' ');
}

void StripTrailing(std::string& text, char character)
{
    const std::size_t last = text.find_last_not_of(character);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void StripLeading(std::string& text, char character)
{
    const std::size_t first = text.find_first_not_of(character);
    text.erase(0, first == std::string::npos ? text.size() : first);
}

void StripLeadingWhite(std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    text.erase(0, first == std::string::npos ? text.size() : first);
}

void RemoveChar(std::string& text, char character)
{
    std::erase(text, character);
}

std::string RemoveSubstring(std::string_view text, std::string_view part)
{
    std::string result(text);
    if (part.empty())
        return result;
    // A removal may join a new occurrence just before the cut, so the search
    // goes on from where one could start.
    std::size_t from = 0;
    // Removing "bc" from "bbcc" cuts at 1 and leaves "bc"; the search resumes at 0, finds the
    // joined part and leaves an empty text.
    while ((from = result.find(part, from)) != std::string::npos) {
        result.erase(from, part.size());
        // A joined occurrence must use at least one character from behind the cut, so it starts at
        // most part.size() - 1 before it. Near the front the step back stops at 0, as the unsigned
        // subtraction would wrap.
        from = from >= part.size() - 1 ? from - (part.size() - 1) : 0;
    }
    return result;
}

bool IsInRange(std::uint16_t value, std::uint32_t range)
{
    const std::uint16_t low = static_cast<std::uint16_t>(range & 0xFFFF);
    const std::uint16_t high = static_cast<std::uint16_t>(range >> 16);
    // A range of 0x00090003 accepts 3 to 9; when the low word is above the high word, nothing is
    // accepted.
    return low <= value && value <= high;
}

void PadRight(std::string& text, std::size_t length, char character)
{
    if (text.size() < length)
        text.append(length - text.size(), character);
}

void InsertCharAt(std::string& text, char character, std::size_t position, char pad)
{
    // Ensures that position is at most the text's length, which the insert needs. "ab" with
    // position 4 and pad '.' becomes "ab.." before the character goes in.
    PadRight(text, position, pad);
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(position), character);
}

void PadLeft(std::string& text, std::size_t width, char pad)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), pad);
}

bool IsAllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool ReplaceAll(std::string& text, std::string_view search, std::string_view replacement)
{
    if (search.empty())
        return false;
    bool replaced = false;
    std::size_t from = 0;
    while ((from = text.find(search, from)) != std::string::npos) {
        text.replace(from, search.size(), replacement);
        // Skipping the replacement keeps it from being searched again; replacing "a" with "aa"
        // would otherwise never end.
        from += replacement.size();
        replaced = true;
    }
    return replaced;
}

std::string FormatDollars(std::int32_t value)
{
    const std::string digits = std::to_string(value);
    // The minus sign is copied ahead of the grouping and not counted as a digit, so "-123" does
    // not get a comma after the sign.
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    std::string result = "$" + digits.substr(0, firstDigit);
    const std::size_t count = digits.size() - firstDigit;
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes in where a multiple of three digits is still to come: 1234567 has 7 digits,
        // so commas precede the digits at i = 1 (6 left) and i = 4 (3 left).
        if (i != 0 && (count - i) % 3 == 0)
            result.push_back(',');
        result.push_back(digits[firstDigit + i]);
    }
    return result;
}
