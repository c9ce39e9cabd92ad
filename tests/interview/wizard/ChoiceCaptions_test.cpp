// The option captions of a wizard question, split out of the template's
// text 1: one per field, backslash and the character after it passed over,
// at-signs left out, short and odd texts handled.
#include "interview/wizard/ChoiceCaptions.h"

#include <gtest/gtest.h>

namespace {

TEST(ChoiceCaptions, OnePerFieldUpToEachBackslash)
{
    const struct {
        const char* text;
        std::size_t count;
        std::vector<std::string> captions;
    } cases[] = {
        {"@Single\\n@Married\\n@Divorced\\n@Widowed", 4, {"Single", "Married", "Divorced", "Widowed"}},
        // Three fields take the captions before the first, second and third
        // backslash; what follows is not shown.
        {"@Yes\\n@No\\n@Maybe\\n@Later", 3, {"Yes", "No", "Maybe"}},
        // At-signs anywhere are left out, other characters kept as they are.
        {"Name: @\\nC@ity@\\n\xE9t\xE9", 3, {"Name: ", "City", "\xE9t\xE9"}},
        // A text with fewer captions than fields: the rest are empty.
        {"@Yes\\n@No", 4, {"Yes", "No", "", ""}},
        {"", 2, {"", ""}},
        // The character after a backslash is passed over, whatever it is,
        // and a backslash at the very end ends the text.
        {"A\\xB\\\\C\\", 4, {"A", "B", "C", ""}},
        {"A\\", 2, {"A", ""}},
        // A trailing separator does not make an extra caption.
        {"@Single\\n@Married\\n", 2, {"Single", "Married"}},
        {"@Single\\n@Married", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoiceCaptions(c.text, c.count), c.captions) << c.text << " / " << c.count;
}

} // namespace
