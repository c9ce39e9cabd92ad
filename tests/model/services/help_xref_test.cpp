// The help cross-reference table: first match wins, a missing table or key
// gives 0, and a count that lies about the table's length never reads past it.
#include "model/HelpXref.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A table in its stored form: count, then (value, key) pairs; `count` may
// differ from the pairs given, as in a damaged resource.
std::vector<std::uint8_t> table(std::uint16_t count, const std::vector<std::pair<std::uint16_t, std::uint16_t>>& pairs)
{
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8)};
    for (auto [value, key] : pairs)
        for (std::uint16_t word : {value, key}) {
            bytes.push_back(static_cast<std::uint8_t>(word));
            bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        }
    return bytes;
}

TEST(HelpXref, LooksUpTheFirstMatchingKey)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::uint16_t key;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {"match", table(2, {{0x1234, 7}, {0x2222, 9}}), 9, 0x2222},
        {"first of two pairs with the key", table(2, {{11, 5}, {12, 5}}), 5, 11},
        {"no such key", table(2, {{11, 5}, {12, 6}}), 7, 0},
        {"pairs beyond the count are not read", table(1, {{11, 5}, {12, 6}}), 6, 0},
        {"count beyond the bytes reads only what is there", table(0xffff, {{11, 5}}), 5, 11},
        {"a half pair at the end is ignored",
         [] {
             auto b = table(2, {{11, 5}});
             b.push_back(1);
             b.push_back(0);
             b.push_back(6);
             return b;
         }(),
         6, 0},
        {"count alone", table(3, {}), 0, 0},
        {"one byte", std::vector<std::uint8_t>{1}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookupHelpXref(c.key, c.bytes), c.expected) << c.name;
}

TEST(HelpXref, TheProgramHoldsNoTable)
{
    EXPECT_TRUE(ProgramHelpXrefResource().empty());
    EXPECT_EQ(LookupHelpXref(0), 0);
    EXPECT_EQ(LookupHelpXref(0x1537), 0);
}

} // namespace
