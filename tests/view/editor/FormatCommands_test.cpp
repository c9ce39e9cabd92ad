// The format commands over a selection, on a plain section and on a
// repeating section with three children: the selected text becomes whole
// fragments with new pooled styles (equal ones shared), toggles take an
// attribute off when all of the selection has it, alignment changes every
// selected paragraph, ticks follow the selection or the caret, and a
// format or strike-out made in one child changes that child only, on the
// lines and after Save and Open. Struck-out text leaves the lines.
#include "tests/view/editor/support/EditorLayoutStage.h"

#include "tests/support/TemporaryFolder.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"

#include "platform/ui/FontDialog.h"

#include <gtest/gtest.h>

using editortest::StartLines;
using Strings = std::vector<std::string>;

namespace {

class FormatCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { s.open(); }

    // The texts of a paragraph's fragments as repetition n shows them.
    Strings fragmentTexts(CcsiParagraph* paragraph, std::uint16_t n)
    {
        Strings texts;
        for (CTleaf* f = paragraph->GetHead(); f; f = paragraph->GetNext(f)) {
            const std::string* text = s.layout().GetFragmentText(static_cast<CcsiFragment*>(f), n);
            texts.push_back(text ? *text : "<none>");
        }
        return texts;
    }
    const CcsiCharStyle* styleOf(CcsiFragment* fragment, std::uint16_t n)
    {
        return s.layout().CharStyleFor(fragment, n);
    }

    editortest::EditorStage s;
    TemporaryFolder folder;
};

TEST_F(FormatCommandsTest, BoldInsideOneWordSplitsTheFragmentInThreeAndBoldsTheMiddle)
{
    const FormatCommands::Outcome bold = s.formats.OnBold(s.at(0, 6), s.at(0, 10));
    ASSERT_TRUE(bold.done);
    CcsiParagraph* paragraph = s.paragraph(0, 0);
    EXPECT_EQ(fragmentTexts(paragraph, 0), (Strings{"Alpha ", "beta", " gamma"}));
    EXPECT_EQ(styleOf(s.fragment(0, 0, 0), 0)->GetFont().weight, 400);
    EXPECT_EQ(styleOf(s.fragment(0, 0, 1), 0)->GetFont().weight, 700);
    EXPECT_EQ(styleOf(s.fragment(0, 0, 2), 0)->GetFont().weight, 400);
    EXPECT_EQ(s.lines(), StartLines);
    EXPECT_EQ(s.host.modified, 1);
    // The selection the command leaves is the bold word.
    EXPECT_EQ(s.layout().LineColumnOf(bold.start), (LineColumn{0, 6}));
    EXPECT_EQ(s.layout().LineColumnOf(bold.end), (LineColumn{0, 10}));

    // A second word made bold shares the pooled bold style.
    ASSERT_TRUE(s.formats.OnBold(s.at(0, 11), s.at(0, 16)).done);
    EXPECT_EQ(styleOf(s.fragment(0, 0, 1), 0), styleOf(s.fragment(0, 0, 3), 0));
}

TEST_F(FormatCommandsTest, PartlyBoldSelectionBecomesAllBoldThenAllNormal)
{
    ASSERT_TRUE(s.formats.OnBold(s.at(0, 6), s.at(0, 10)).done);
    // "Alpha beta": partly bold.
    EXPECT_FALSE(s.formats.TestCharFormat(s.at(0, 0), s.at(0, 10), CDocLayout::Bold));
    ASSERT_TRUE(s.formats.OnBold(s.at(0, 0), s.at(0, 10)).done);
    EXPECT_TRUE(s.formats.TestCharFormat(s.at(0, 0), s.at(0, 10), CDocLayout::Bold));
    ASSERT_TRUE(s.formats.OnBold(s.at(0, 0), s.at(0, 10)).done);
    EXPECT_TRUE(s.formats.TestCharFormat(s.at(0, 0), s.at(0, 10), CDocLayout::NotBold));
    EXPECT_EQ(s.lines(), StartLines);
}

// Each toggle on, its tick with the selection and at a caret inside it,
// and off again.
struct ToggleCase {
    FormatCommands::Outcome (FormatCommands::*command)(const CDocPosition&, const CDocPosition&);
    int testCode;
};

class FormatToggles : public FormatCommandsTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(FormatToggles, TurnOnTickAndTurnOff)
{
    const ToggleCase& c = GetParam();
    const CDocPosition from = s.at(0, 6);
    const CDocPosition to = s.at(0, 10);
    EXPECT_FALSE(s.formats.IsTicked(c.testCode, from, to, to));
    const FormatCommands::Outcome on = (s.formats.*c.command)(from, to);
    ASSERT_TRUE(on.done);
    EXPECT_TRUE(s.formats.IsTicked(c.testCode, on.start, on.end, on.end));
    // Without a selection the tick follows the caret's style.
    EXPECT_TRUE(s.formats.IsTicked(c.testCode, CDocPosition{}, CDocPosition{}, s.at(0, 7)));
    EXPECT_FALSE(s.formats.IsTicked(c.testCode, CDocPosition{}, CDocPosition{}, s.at(0, 2)));
    const FormatCommands::Outcome off = (s.formats.*c.command)(on.start, on.end);
    ASSERT_TRUE(off.done);
    EXPECT_FALSE(s.formats.IsTicked(c.testCode, off.start, off.end, off.end));
}

INSTANTIATE_TEST_SUITE_P(Commands, FormatToggles,
                         ::testing::Values(ToggleCase{&FormatCommands::OnBold, CDocLayout::Bold},
                                           ToggleCase{&FormatCommands::OnItalic, CDocLayout::ItalicOn},
                                           ToggleCase{&FormatCommands::OnUnderline, CDocLayout::UnderlineOn}));

TEST_F(FormatCommandsTest, WithoutASelectionNothingChanges)
{
    const CDocPosition caret = s.at(0, 3);
    EXPECT_FALSE(s.formats.OnBold(caret, caret).done);
    EXPECT_FALSE(s.formats.OnClear(caret, caret).done);
    EXPECT_FALSE(s.formats.OnAlign(CDocLayout::AlignRight, caret, caret, caret).done);
    EXPECT_EQ(s.paragraph(0, 0)->GetCount(), 1);
    EXPECT_EQ(s.host.modified, 0);
}

TEST_F(FormatCommandsTest, CommandsActInTheEditorStateOnly)
{
    s.stage.state().SetViewState(ViewLayoutState::StateDisplay);
    EXPECT_FALSE(s.formats.OnBold(s.at(0, 6), s.at(0, 10)).done);
    EXPECT_EQ(s.paragraph(0, 0)->GetCount(), 1);
}

TEST_F(FormatCommandsTest, FormatInOneChildChangesThatChildOnlyAndSurvivesSaveAndOpen)
{
    // "owns" of child1 (the second child, repetition 1, line 3).
    const FormatCommands::Outcome italic = s.formats.OnItalic(s.at(3, 7), s.at(3, 11));
    ASSERT_TRUE(italic.done);
    // The split in repetition 1 leaves every other child's text whole: the
    // section's own copy does not show the right half twice.
    EXPECT_EQ(s.lines(), StartLines);
    CcsiParagraph* paragraph = s.paragraph(1, 0);
    EXPECT_EQ(fragmentTexts(paragraph, 1), (Strings{"child1", " ", "owns", " the house"}));
    EXPECT_EQ(fragmentTexts(paragraph, 0), (Strings{"child0", " owns the house", "", ""}));
    EXPECT_EQ(fragmentTexts(paragraph, 2), (Strings{"child2", " owns the house", "", ""}));
    EXPECT_EQ(styleOf(s.fragment(1, 0, 2), 1)->GetFont().italic, 1);
    for (std::uint16_t n : {0, 2})
        EXPECT_EQ(styleOf(s.fragment(1, 0, 1), n)->GetFont().italic, 0) << n;
    EXPECT_TRUE(s.formats.IsTicked(CDocLayout::ItalicOn, CDocPosition{}, CDocPosition{}, s.at(3, 8)));
    EXPECT_FALSE(s.formats.IsTicked(CDocLayout::ItalicOn, CDocPosition{}, CDocPosition{}, s.at(5, 8)));

    s.saveAndOpen(folder / "italic.hlx");
    EXPECT_EQ(s.lines(), StartLines);
    EXPECT_TRUE(s.formats.IsTicked(CDocLayout::ItalicOn, CDocPosition{}, CDocPosition{}, s.at(3, 8)));
    EXPECT_FALSE(s.formats.IsTicked(CDocLayout::ItalicOn, CDocPosition{}, CDocPosition{}, s.at(1, 8)));
    EXPECT_FALSE(s.formats.IsTicked(CDocLayout::ItalicOn, CDocPosition{}, CDocPosition{}, s.at(5, 8)));
}

TEST_F(FormatCommandsTest, StrikeOutInOneChildHidesTheTextThereOnly)
{
    // " the house" of child2 (line 5, columns 11 to 21).
    const FormatCommands::Outcome struck = s.formats.OnClear(s.at(5, 11), s.at(5, 21));
    ASSERT_TRUE(struck.done);
    Strings expected = StartLines;
    expected[5] = "child2 owns";
    EXPECT_EQ(s.lines(), expected);
    EXPECT_EQ(s.host.modified, 1);
    // The caret stands where the struck text was; nothing is selected.
    EXPECT_EQ(s.layout().LineColumnOf(struck.caret), (LineColumn{5, 11}));
    EXPECT_FALSE(FormatCommands::HasSelection(struck.start, struck.end));

    s.saveAndOpen(folder / "struck.hlx");
    EXPECT_EQ(s.lines(), expected);
}

TEST_F(FormatCommandsTest, StrikeOutAcrossChildrenHidesTheSelectedTextOfEach)
{
    // From "house" of child0 to "owns" of child1 included.
    ASSERT_TRUE(s.formats.StrikeSelection(s.at(1, 16), s.at(3, 11)).done);
    EXPECT_EQ(s.lines(),
              (Strings{"Alpha beta gamma", "child0 owns the ", " the house", "a second line", "child2 owns the house",
                       "a second line"}));
}

TEST_F(FormatCommandsTest, WholeFontWithoutStrikeOutShowsStruckTextAgain)
{
    CcsiFragment* fragment = s.fragment(0, 0, 0);
    s.layout().ApplyCharFormat(fragment, 0, CDocLayout::StrikeOutOn);
    s.fragments.SetParagraphDirty(fragment, 0);
    s.host.RelayoutChanged();
    EXPECT_EQ(s.lines(), Strings(StartLines.begin() + 1, StartLines.end())) << "a struck paragraph has no line";
    CLogFont font = fragment->GetCharStyle()->GetFont();
    font.strikeOut = 0;
    font.italic = 1;
    s.layout().ApplyCharFormat(fragment, 0, CDocLayout::WholeFont, &font);
    s.fragments.SetParagraphDirty(fragment, 0);
    s.host.RelayoutChanged();
    EXPECT_EQ(s.layout().GetLineText(0), "Alpha beta gamma");
    EXPECT_EQ(fragment->GetCharStyle()->GetFont().italic, 1);
}

TEST_F(FormatCommandsTest, AlignmentChangesEverySelectedParagraphAndKeepsTheCaret)
{
    // From child0's line to child1's: three paragraphs of the section (two
    // of repetition 0, one of repetition 1).
    const CDocPosition caret = s.at(3, 4);
    const FormatCommands::Outcome centred = s.formats.OnAlign(CDocLayout::AlignCentre, s.at(1, 2), caret, caret);
    ASSERT_TRUE(centred.done);
    EXPECT_TRUE(s.formats.TestParaFormat(s.at(1, 2), s.at(3, 4), CDocLayout::AlignCentre));
    EXPECT_EQ(s.layout().ParaStyleFor(s.paragraph(1, 0), 2)->GetAlignment(), CcsiParaStyle::Left);
    EXPECT_EQ(s.layout().ParaStyleFor(s.paragraph(1, 0), 1)->GetAlignment(), CcsiParaStyle::Centred);
    EXPECT_EQ(s.layout().ParaStyleFor(s.paragraph(1, 1), 0)->GetAlignment(), CcsiParaStyle::Centred);
    EXPECT_EQ(s.layout().LineColumnOf(centred.caret), (LineColumn{3, 4}));
    EXPECT_TRUE(s.formats.IsTicked(CDocLayout::AlignCentre, CDocPosition{}, CDocPosition{}, s.at(2, 0)));
    EXPECT_FALSE(s.formats.IsTicked(CDocLayout::AlignCentre, CDocPosition{}, CDocPosition{}, s.at(5, 0)));
    EXPECT_EQ(s.lines(), StartLines);
}

TEST_F(FormatCommandsTest, FontDialogStartsFromACommonFontAndGivesTheChoiceToAll)
{
    std::vector<platform::FontDescription> offered;
    platform::FontDialogHandler before = platform::setFontDialogHandler([&](const platform::FontDescription& initial) {
        offered.push_back(initial);
        platform::FontDescription chosen = initial;
        chosen.faceName = "Arial";
        chosen.height = -14;
        chosen.weight = 400;
        return std::optional<platform::FontDescription>(chosen);
    });
    ASSERT_TRUE(s.formats.OnFont(nullptr, s.at(0, 0), s.at(0, 5)).done);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_FALSE(offered[0].faceName.empty()) << "one font: the dialog starts from it";
    EXPECT_EQ(styleOf(s.fragment(0, 0, 0), 0)->GetFont().faceName, "Arial");
    EXPECT_EQ(styleOf(s.fragment(0, 0, 0), 0)->GetFont().height, 140);

    // Now mixed: "Alpha" in Arial and " beta" not.
    ASSERT_TRUE(s.formats.OnFont(nullptr, s.at(0, 0), s.at(0, 10)).done);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_TRUE(offered[1].faceName.empty()) << "a mixed selection starts without a font";
    EXPECT_TRUE(s.formats.TestCharFormat(s.at(0, 0), s.at(0, 10), CDocLayout::WholeFont,
                                         &styleOf(s.fragment(0, 0, 0), 0)->GetFont()));
    platform::setFontDialogHandler(before);
}

} // namespace
