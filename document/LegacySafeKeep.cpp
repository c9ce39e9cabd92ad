// The safekeeping notes of older data files (see LegacySafeKeep.h).
#include "document/LegacySafeKeep.h"

#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"

#include <cstring>
#include <vector>

namespace {

// A record's used length is a 16-bit word, so no answer, note or long
// answer of a version-6/7 file is longer than this: a buffer of that size
// takes every text whole.
constexpr std::size_t LongestV6Text = 0xFFFF;

std::string textOf(const std::vector<char>& buffer)
{
    const void* end = std::memchr(buffer.data(), '\0', buffer.size());
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const char*>(end) - buffer.data()) : buffer.size();
    return std::string(buffer.data(), length);
}

const char* const CrLf = "\r\n";

} // namespace

LegacyAnswerText ReadLegacyAnswer(CLegacyFile& reader, std::uint16_t record, std::uint16_t answer)
{
    // One byte more than the longest text, for the reader's terminator.
    std::vector<char> buffer(LongestV6Text + 1, '\0');
    LegacyAnswerText result;
    result.type = reader.ReadAnswer(record, answer, buffer.data(), buffer.size());
    result.text = textOf(buffer);
    return result;
}

LegacyAnswerText ReadLegacyAnswer(CLegacyFileV5& reader, std::uint16_t record, std::uint16_t answer)
{
    // The version-5 reader writes no terminator: the buffer is cleared and
    // one byte longer than the longest answer.
    std::vector<char> buffer(CLegacyFileV5::LongestAnswer + 1, '\0');
    LegacyAnswerText result;
    result.type = reader.ReadAnswer(record, answer, buffer.data(), CLegacyFileV5::LongestAnswer);
    result.text = textOf(buffer);
    return result;
}

void FillSafeKeepStrings(SafeKeepRecord& list, const std::function<std::string(std::uint16_t)>& answer)
{
    auto is = [&answer](std::uint16_t n) { return answer(n) == "X"; };
    if (!is(1))
        return;
    list.SetSafeKeepString(SafeKeep::Title, answer(2));
    list.SetSafeKeepString(SafeKeep::Author, answer(3));
    if (is(5))
        list.SetSafeKeepString(SafeKeep::DateSigned, answer(6));
    if (is(12)) {
        list.SetSafeKeepString(SafeKeep::SignedLocation, answer(13));
        list.SetSafeKeepString(SafeKeep::MyCopies, answer(17));
    }

    // Who was given copies: five blocks of fifteen answers each.
    std::string givenTo;
    for (std::uint16_t j = 1; j <= 5; ++j) {
        const std::uint16_t b = static_cast<std::uint16_t>(15 * j);
        if (!is(b + 5))
            continue;
        std::string block = answer(b + 6) + CrLf + answer(b + 7) + CrLf;
        if (!answer(b + 8).empty())
            block += answer(b + 8) + CrLf;
        block += answer(b + 9) + ", " + answer(b + 10) + "  " + answer(b + 11) + CrLf;
        if (is(b + 12))
            block += answer(b + 13) + CrLf;
        if (is(b + 14))
            block += answer(b + 15) + "   " + answer(b + 16) + CrLf;
        if (is(b + 17))
            block += answer(b + 18) + "   " + answer(b + 19) + CrLf;
        block += CrLf;
        givenTo += block;
    }
    list.SetSafeKeepString(SafeKeep::GivenTo, givenTo);

    if (is(101)) {
        std::string review;
        if (is(104))
            review += answer(105) + CrLf;
        if (is(109))
            review += answer(110);
        list.SetSafeKeepString(SafeKeep::ReviewPlan, review);
    }
    if (is(114))
        list.SetSafeKeepString(SafeKeep::Comments, answer(115));
}

void ConvertSafeKeepV5(SafeKeepRecord& list, std::uint16_t record, CLegacyFileV5& reader)
{
    FillSafeKeepStrings(list, [&](std::uint16_t n) { return ReadLegacyAnswer(reader, record, n).text; });
}

void ConvertSafeKeepV6(SafeKeepRecord& list, std::uint16_t record, CLegacyFile& reader)
{
    const std::uint16_t safeKeep = static_cast<std::uint16_t>(record + 500);
    FillSafeKeepStrings(list, [&](std::uint16_t n) { return ReadLegacyAnswer(reader, safeKeep, n).text; });
}
