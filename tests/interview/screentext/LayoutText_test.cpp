// The codes of a layout text: runs, slots with their marks, line breaks.
#include "interview/LayoutText.h"

#include <gtest/gtest.h>

namespace {

// A token in a compact text: "R<text>" a run ("^" or "$" after it when it
// ended a link or carries the dollar mark, "T" when it is the trailing
// rest), "@" a slot ("&" no alignment, "%" a percent mark), "/" a break.
std::string describe(const std::vector<LayoutToken>& tokens)
{
    std::string out;
    for (const LayoutToken& token : tokens) {
        if (!out.empty())
            out += ' ';
        switch (token.kind) {
        case LayoutToken::Run:
            out += "R" + token.text + (token.endsLink ? "^" : "") + (token.dollar ? "$" : "")
                + (token.trailing ? "T" : "");
            break;
        case LayoutToken::Slot:
            out += std::string("@") + (token.noAlign ? "&" : "") + (token.percent ? "%" : "");
            break;
        case LayoutToken::LineBreak:
            out += "/";
            break;
        }
    }
    return out;
}

TEST(LayoutText, SplitsRunsSlotsAndBreaksWithTheirCodes)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Name: @\\nCity: @", "RName:  @ / RCity:  @"},
        {"Amount: $@\\nRate: @%", "RAmount: $ @ / RRate:  @%"},
        {"@ Yes\\n@ No", "@ R Yes / @ R NoT"},
        {"Other:^@&% more", "ROther:^ @&% R moreT"},
        {"@~%x", "@% RxT"},
        {"a\\", "Ra\\T"}, // a lone backslash is text
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(describe(SplitLayoutText(text)), expected) << text;
}

} // namespace
