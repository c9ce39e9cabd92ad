// The text an entry shows: answers in the display form of their field's
// kind, underscores while a field has no answer, and the kept texts that
// the editor types into and the layout does not refresh there.

#include "tests/view/layout/support/LayoutFixture.h"

#include "view/layout/AnswerText.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"

#include "model/CcsiFragment.h"

#include <gtest/gtest.h>

#include <string>

using platform::Variant;

namespace {

// One answer with its field's kind and decimals, and the text expected for it; `behaviour` is
// printed when the case fails.
struct AnswerCase {
    const char* behaviour;
    Variant answer;
    std::uint16_t kind;
    std::uint16_t decimals;
    const char* shown;
};

class AnswerTexts : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTexts, ShowTheAnswerAsItsKindSays)
{
    const AnswerCase& c = GetParam();
    EXPECT_EQ(FormatAnswerText(c.answer, c.kind, c.decimals), c.shown) << c.behaviour;
}

// The result of fromParts is dereferenced unchecked, so the parts must form a real date.
Variant date(int year, int month, int day)
{
    return Variant(*platform::Date::fromParts(year, month, day));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnswerTexts,
    ::testing::Values(
        AnswerCase{"a date with the day in two digits", date(2026, 1, 5), CcsiField::DateKind, 0, "January 05, 2026"},
        AnswerCase{"a date stored as text", Variant("3/7/1996"), CcsiField::DateKind, 0, "March 07, 1996"},
        AnswerCase{"text that is no date shows nothing", Variant("soon"), CcsiField::DateKind, 0, ""},
        AnswerCase{"a negative amount with two decimals", Variant(-12.5), CcsiField::AmountKind, 2, "-12.50"},
        AnswerCase{"a negative amount without decimals", Variant(-12.5), CcsiField::AmountKind, 0, "-12"},
        AnswerCase{"an amount without separators", Variant(1234.5), CcsiField::AmountKind, 2, "1234.50"},
        AnswerCase{"hundredths rounded before the fraction is dropped", Variant(1234.996), CcsiField::PercentKind, 0,
                   "1235"},
        AnswerCase{"no zero before the point", Variant(0.05), CcsiField::AmountKind, 2, ".05"},
        AnswerCase{"a value below 1 without decimals", Variant(0.5), CcsiField::AmountKind, 0, "0"},
        AnswerCase{"three decimals keep the value", Variant(1234.5), CcsiField::AmountKind, 3, "1234.500"},
        AnswerCase{"rounded to hundredths before more decimals are shown", Variant(1.0049), CcsiField::AmountKind, 4,
                   "1.0000"},
        AnswerCase{"hundredths rounded up carry into the whole", Variant(9.996), CcsiField::AmountKind, 3, "10.000"},
        AnswerCase{"one decimal from the rounded hundredths", Variant(0.949), CcsiField::AmountKind, 1, "1.0"},
        AnswerCase{"what rounds to nothing has no sign", Variant(-0.001), CcsiField::AmountKind, 2, ".00"},
        AnswerCase{"an amount stored as text", Variant("42"), CcsiField::AmountKind, 1, "42.0"},
        AnswerCase{"text as it is", Variant("Jane Doe"), CcsiField::TextKind, 0, "Jane Doe"},
        AnswerCase{"a pick-list choice as text", Variant(std::int16_t(3)), CcsiField::PickListKind, 0, "3"},
        AnswerCase{"a check box shows nothing", Variant(std::int16_t(1)), CcsiField::CheckListKind, 0, ""},
        AnswerCase{"a repeating group shows nothing", Variant(std::int16_t(2)), CcsiField::RepeatGroupKind, 0, ""}));

TEST(AnswerTexts, UnansweredFieldsShowAtMostTwentyFiveUnderscores)
{
    EXPECT_EQ(UnansweredText(40), std::string(25, '_'));
    EXPECT_EQ(UnansweredText(3), "___");
    EXPECT_EQ(UnansweredText(0), "");
}

// One line with two entries, of lengths 40 and 3, and a bar between them that shows where the
// first ends. Tests change an answer or the view state and then call shown().
class EntryTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.open([](TemplateBuilder& b) {
            CcsiParagraph* p = b.addParagraph(b.addSection());
            b.addEntryField(nullptr, 1, CcsiField::TextKind, b.addEntry(p), "", 40);
            b.addText(p, "|");
            b.addEntryField(nullptr, 2, CcsiField::TextKind, b.addEntry(p), "", 3);
        });
    }

    // Lays out again on each call, in the current view state, so a call is also a step of the
    // test: an editor layout can keep texts that later calls will show.
    std::string shown()
    {
        stage.layOut(dc, viewState);
        return stage.layout().GetLineText(0);
    }

    layouttest::LayoutStage stage;
    platform::FixedAdvanceDeviceContext dc{layouttest::fixedScreen()};
    std::uint16_t viewState = ViewLayoutState::StateDisplay;
};

TEST_F(EntryTexts, ShowUnderscoresUntilAnsweredAndAnEmptyAnswerShowsThemToo)
{
    // Length 40 is cut to 25 underscores, while length 3 is shown in full.
    EXPECT_EQ(shown(), std::string(25, '_') + "|___");
    stage.answer(1, Variant("Ann"));
    stage.answer(2, Variant(""));
    EXPECT_EQ(shown(), "Ann|___");
}

TEST_F(EntryTexts, LaidOutFirstInTheEditorTheyShowTheirAnswersAndThenKeepThem)
{
    // As when a document saved in the editor is opened: the first layout
    // is the editor's, and nothing was kept for the entries yet.
    stage.answer(1, Variant("Ann"));
    // Set before the first layout, so that no display layout has run and the editor has to take
    // the text from the answer.
    viewState = ViewLayoutState::StateEditor;
    EXPECT_EQ(shown(), "Ann|___");
    stage.answer(1, Variant("Bea"));
    EXPECT_EQ(shown(), "Ann|___") << "kept from then on";
}

TEST_F(EntryTexts, InTheEditorTheKeptTextIsNotRefreshedFromTheAnswers)
{
    stage.answer(1, Variant("Ann"));
    // This display layout is needed before entering the editor, as it makes the texts that are
    // then kept.
    EXPECT_EQ(shown(), "Ann|___");
    // Entering the editor keeps what the screen shows for the editor.
    stage.enterEditor();
    viewState = ViewLayoutState::StateEditor;
    // The first fragment of the line is the entry of field 1. Its kept text is written directly,
    // as typing would do, and the field's answer stays "Ann".
    CcsiFragment* entry = stage.layout().GetLine(0)->m_fragments.front();
    *stage.layout().GetFragmentText(entry, 0) = "Typed";
    stage.answer(1, Variant("Bea"));
    // The answer is now "Bea", but an editor layout must not overwrite what was typed.
    EXPECT_EQ(shown(), "Typed|___");
    viewState = ViewLayoutState::StateDisplay;
    // Back in the display state the entry is filled from its answer again, so "Typed" gives way to
    // "Bea".
    EXPECT_EQ(shown(), "Bea|___");
}

} // namespace
