// Find over the sample will with three children, laid out in the real view:
// a table of searches (text, direction, case, from where the caret is) and
// the span each selects, or the end-of-document box; Find Next going on
// after a downward match and before an upward one, to the end; the caret
// at the end of the last line; the searching line by line in one word's
// columns. Then the Find Text dialog itself: what the first Find of a run
// offers, the recent texts, a text that is too long, Search with nothing
// to search for. The editor's selection is stood in for (EditorStandIn).
#include "tests/view/support/EditorStandIn.h"
#include "tests/view/support/ViewStage.h"

#include "view/output/CFindTextDlg.h"
#include "view/output/FindState.h"
#include "view/output/FindText.h"

#include "view/layout/CDocLayout.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "platform/message/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <optional>

using viewtest::EditorStandIn;
using Selection = EditorStandIn::Selection;

namespace {

// Compared whole with the box's text in three tests, so a change of its wording in the program
// must be made here too.
constexpr const char* NotFound = "The desired text was not found or you have reached the end of the document.";

// A place in the will named by a text around it: the line that holds the
// context and the column of the context plus an offset.
struct Place {
    // Matched with case, as a plain piece of the line's text; the leftmost occurrence in the line
    // counts.
    const char* context;
    // Counted from the start of the context, and it may point just past it: {"OF Jane Doe", 11} is
    // the column after the final e.
    int offset = 0;
    bool lastOne = false; // the last line that holds it, else the first
};

// Each test gets a new fixture, so the state begins unused in every test, but within one test it
// carries over from search to search and from dialog to dialog.
class Find : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.paint();
        // Read only after the answers are painted, since the places name people who come from the
        // answers. The copy is not refreshed: a test that changed the document would have to read
        // the lines again before using where().
        lines = stage.lineTexts();
        ASSERT_GT(lines.size(), 20u);
    }
    // The hooks capture locals of the test by reference, and the hook is not held by the fixture;
    // left set, it would reach into a finished test when the next dialog opens.
    void TearDown() override { platform::Dialog::setModalHook({}); }

    // Gives line and column counted from 0. A context that no line holds fails the test without
    // stopping it, and the {0, 0} returned then may bring further failures; the first message is
    // the one to read.
    std::pair<int, int> where(const Place& place) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t n = place.lastOne ? lines.size() - 1 - i : i;
            const std::size_t at = lines[n].find(place.context);
            if (at != std::string::npos)
                return {static_cast<int>(n), static_cast<int>(at) + place.offset};
        }
        ADD_FAILURE() << "no line holds " << place.context;
        return {0, 0};
    }
    // Turns a place into a document position through the current layout, so the line numbers in
    // the copied texts must still be those of the layout.
    CDocPosition caretAt(const Place& place)
    {
        const auto [line, column] = where(place);
        return stage.state().GetLayout()->PositionAt(LineColumn{line, column});
    }
    CDocPosition lastLineEnd()
    {
        const int last = static_cast<int>(lines.size()) - 1;
        // The column is the length of the line, one past its last character.
        return stage.state().GetLayout()->PositionAt(LineColumn{last, static_cast<int>(lines.back().size())});
    }

    viewtest::ViewStage stage;
    std::vector<std::string> lines;
    FindState state;
};

} // namespace

TEST_F(Find, SearchesSelectTheFirstMatchInTheirDirectionFromTheCaret)
{
    // The Doe rows pin the borders. In "1. Ann Doe" the match starts at column 7: downward, a
    // caret at 7 still finds it, one at 8 goes on to the next line. Upward a match must end at or
    // before the caret: in "2. Ben Doe" it covers 7 to 9 and ends at 10, so a caret at 10 finds it
    // and one at 9 goes up to Ann.
    const struct {
        const char* name;
        const char* text;
        std::uint16_t direction;
        std::uint16_t matchCase;
        std::optional<CDocPosition> caret; // none: not set
        std::optional<Place> found; // none: the end-of-document box
    } cases[] = {
        {"down from no caret", "Ray Roe", FindState::Down, 0, std::nullopt, Place{"Ray Roe"}},
        {"case off finds capitals", "will", FindState::Down, 0, std::nullopt, Place{"LAST WILL", 5}},
        {"case on finds lower case only", "will", FindState::Down, 1, std::nullopt, Place{"wills and codicils"}},
        {"case on finds that case only", "Will", FindState::Down, 1, std::nullopt, Place{"Last Will", 5}},
        {"case off, any case of the text", "testament", FindState::Down, 0, std::nullopt, Place{"TESTAMENT"}},
        {"down from the end of a line", "Doe", FindState::Down, 0, caretAt({"OF Jane Doe", 11}),
         Place{"married to John Doe", 16}},
        {"down on the caret's line at the caret", "Doe", FindState::Down, 0, caretAt({"1. Ann Doe", 7}),
         Place{"1. Ann Doe", 7}},
        {"down on the caret's line not before it", "Doe", FindState::Down, 0, caretAt({"1. Ann Doe", 8}),
         Place{"2. Ben Doe", 7}},
        {"up: a match wholly before the caret", "Doe", FindState::Up, 0, caretAt({"2. Ben Doe", 10}),
         Place{"2. Ben Doe", 7}},
        {"up: not one that ends after it", "Doe", FindState::Up, 0, caretAt({"2. Ben Doe", 9}), Place{"1. Ann Doe", 7}},
        // The caret stands before column 0: nothing of its line lies before.
        {"up from column 0 skips the caret's line", "Doe", FindState::Up, 0, caretAt({"2. Ben Doe", 0}),
         Place{"1. Ann Doe", 7}},
        {"up from the second line searches the first", "LAST", FindState::Up, 0, caretAt({"OF Jane Doe", 0}),
         Place{"LAST WILL"}},
        {"up from the document's start", "LAST", FindState::Up, 0, caretAt({"LAST WILL", 0}), std::nullopt},
        {"up from the end", "Witness", FindState::Up, 0, lastLineEnd(), Place{"Witness", 0, true}},
        {"down past the last match", "Doe", FindState::Down, 0, caretAt({"to Ann Doe.", 10}), std::nullopt},
        {"nowhere", "zebra", FindState::Down, 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorStandIn editor(stage.view());
        platform::MessageBoxRecorder boxes;
        const bool found =
            StartSearch(editor, state, c.text, c.direction, c.matchCase, c.caret.value_or(CDocPosition()));
        const int length = static_cast<int>(std::string(c.text).size());
        if (c.found) {
            ASSERT_TRUE(found);
            const auto [line, column] = where(*c.found);
            // The whole list is compared, so a second selection in the same search would fail as
            // well.
            EXPECT_EQ(editor.selections,
                      (std::vector<Selection>{{line, column, length, c.direction == FindState::Up}}));
            EXPECT_TRUE(boxes.requests().empty());
        } else {
            EXPECT_FALSE(found);
            EXPECT_TRUE(editor.selections.empty());
            ASSERT_EQ(boxes.requests().size(), 1u);
            EXPECT_EQ(boxes.requests()[0].text, NotFound);
            EXPECT_EQ(boxes.requests()[0].caption, "Find");
        }
    }
}

TEST_F(Find, FindNextGoesOnAfterADownwardMatchAndBeforeAnUpwardOneToTheEnd)
{
    std::vector<std::pair<int, int>> everyDoe;
    // Collects the expected matches without the code under test, in reading order and with case,
    // as the searches below match case.
    for (std::size_t n = 0; n < lines.size(); ++n)
        for (std::size_t at = lines[n].find("Doe"); at != std::string::npos; at = lines[n].find("Doe", at + 1))
            everyDoe.emplace_back(static_cast<int>(n), static_cast<int>(at));
    ASSERT_EQ(everyDoe.size(), 7u);

    for (std::uint16_t direction : {FindState::Down, FindState::Up}) {
        SCOPED_TRACE(direction == FindState::Down ? "down" : "up");
        EditorStandIn editor(stage.view());
        if (direction == FindState::Up)
            editor.setCaret(static_cast<int>(lines.size()) - 1, static_cast<int>(lines.back().size()));
        platform::MessageBoxRecorder boxes;
        // The loop ends only because each selection moves the caret: past a downward match, to the
        // front of an upward one. A caret left where it was would find the same match for ever.
        ASSERT_TRUE(StartSearch(editor, state, "Doe", direction, 1, editor.GetCaretPosition()));
        // Find Next from wherever the last match left the caret.
        while (SearchAgain(editor, state, editor.GetCaretPosition())) {}
        std::vector<std::pair<int, int>> found;
        for (const Selection& s : editor.selections) {
            found.emplace_back(s.line, s.column);
            EXPECT_EQ(s.backward, direction == FindState::Up);
        }
        std::vector<std::pair<int, int>> expected = everyDoe;
        if (direction == FindState::Up)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
        // Eight searches run: StartSearch, six SearchAgain calls that match and a last one that
        // fails. Seven clearings are expected, so the count is not one for every search.
        EXPECT_EQ(editor.highlightsCleared, static_cast<int>(everyDoe.size()));
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, NotFound);
    }
}

TEST_F(Find, FindNextFromTheEndOfTheLastLineDownTellsAtOnce)
{
    EditorStandIn editor(stage.view());
    // Gives SearchAgain its text, direction and case without a first search. The will does hold
    // "Witness", so a failure here also shows that the search does not wrap round to the top.
    state.Remember("Witness", FindState::Down, 0);
    editor.setCaret(static_cast<int>(lines.size()) - 1, static_cast<int>(lines.back().size()));
    platform::MessageBoxRecorder boxes;
    EXPECT_FALSE(SearchAgain(editor, state, editor.GetCaretPosition()));
    EXPECT_TRUE(editor.selections.empty());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, NotFound);
}

TEST(FindInLineText, FindsWithinTheLineInEitherDirection)
{
    // Matches start at columns 0, 4 and 8, and the text is 11 long. Upward from 10 the last one,
    // ending at 11, does not fit, so 4 is found; from 11 it fits.
    const std::string text = "abc abc abc";
    const struct {
        const char* pattern;
        std::uint16_t direction;
        // Upward, 0 means the whole line, whereas a caret at column 0 must skip its line; a caller
        // therefore cannot simply pass that column on.
        int start;
        // -1 when nothing matches, which includes an empty pattern.
        int column;
    } cases[] = {
        {"abc", FindState::Down, 0, 0},  {"abc", FindState::Down, 1, 4}, {"abc", FindState::Down, 9, -1},
        {"abc", FindState::Down, 99, 0}, // past the end counts as 0
        {"abc", FindState::Up, 0, 8}, // 0: the whole line
        {"abc", FindState::Up, 10, 4},   {"abc", FindState::Up, 11, 8},  {"abc", FindState::Up, 2, -1},
        {"", FindState::Down, 0, -1},    {"abcd", FindState::Up, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindInLineText(text, c.pattern, c.direction, c.start), c.column)
            << c.pattern << " " << c.direction << " " << c.start;
}

TEST_F(Find, TheDialogOffersTheLastSearchAndTheRecentTexts)
{
    EditorStandIn editor(stage.view());
    editor.setCaret(8, 0);
    std::vector<std::string> offered;
    std::string text;
    // -2 is a value that look() never gives for the direction, so a hook that did not run cannot
    // pass for a real reading.
    int direction = -2;
    int matchCase = -2;
    // Copies what the dialog shows into the locals, to be checked after doModal has returned. Each
    // hook calls it before changing a control, so it sees what was offered and not what the test
    // typed.
    auto look = [&](platform::Dialog& d) {
        offered.clear();
        for (int i = 0; i < d.listCount(CFindTextDlg::SearchTextCombo); ++i)
            offered.push_back(d.listItemText(CFindTextDlg::SearchTextCombo, i));
        text = d.controlText(CFindTextDlg::SearchTextCombo);
        direction = d.checkState(CFindTextDlg::DownButton) ? 1 : d.checkState(CFindTextDlg::UpButton) ? 0 : -1;
        matchCase = d.checkState(CFindTextDlg::MatchCaseCheck);
    };

    // The first Find of a run.
    platform::Dialog::setModalHook([&](platform::Dialog& d) {
        look(d);
        d.setControlText(CFindTextDlg::SearchTextCombo, "Doe");
        d.onCommandMessage(CFindTextDlg::SearchButton);
    });
    // Covers both dialogs: the check for no boxes at the end also proves that the second, upward
    // search found something, though its result is not looked at.
    platform::MessageBoxRecorder boxes;
    {
        CFindTextDlg dialog(editor, nullptr, state);
        ASSERT_EQ(dialog.doModal(), platform::DialogResult::OK);
        // The list holds five entries from the start, empty ones included.
        EXPECT_EQ(offered, std::vector<std::string>(5, ""));
        EXPECT_EQ(text, "");
        EXPECT_EQ(direction, 1);
        EXPECT_EQ(matchCase, 0);
        ASSERT_TRUE(dialog.StartSearch());
        const auto [line, column] = where({"John Doe.", 5});
        EXPECT_EQ(editor.selections.back(), (Selection{line, column, 3, false})) << "from the caret when it was made";
    }
    // The same text again, upward, matching case: twice at the top.
    platform::Dialog::setModalHook([&](platform::Dialog& d) {
        look(d);
        // Both buttons are set, so the test does not rely on one clearing the other.
        d.setChecked(CFindTextDlg::UpButton, 1);
        d.setChecked(CFindTextDlg::DownButton, 0);
        d.setChecked(CFindTextDlg::MatchCaseCheck, 1);
        d.onCommandMessage(CFindTextDlg::SearchButton);
    });
    {
        CFindTextDlg dialog(editor, nullptr, state);
        ASSERT_EQ(dialog.doModal(), platform::DialogResult::OK);
        EXPECT_EQ(offered, (std::vector<std::string>{"Doe", "", "", "", ""}));
        EXPECT_EQ(text, "Doe");
        dialog.StartSearch();
    }
    // Newest first, and a repeated text is entered again instead of being moved up.
    EXPECT_EQ(state.m_recentTexts, (std::array<std::string, 5>{"Doe", "Doe", "", "", ""}));
    EXPECT_EQ(state.m_keptDirection, FindState::Up);
    EXPECT_EQ(state.m_keptMatchCase, 1);
    EXPECT_EQ(state.m_hasSearched, 1);
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(Find, TheDialogRefusesATextTooLongAndSearchesNothingWhenEmpty)
{
    EditorStandIn editor(stage.view());
    platform::MessageBoxRecorder boxes;
    bool stillOpen = false;
    platform::Dialog::setModalHook([&](platform::Dialog& d) {
        d.setControlText(CFindTextDlg::SearchTextCombo, "");
        d.onCommandMessage(CFindTextDlg::SearchButton);
        d.setControlText(CFindTextDlg::SearchTextCombo, std::string(23, 'x'));
        d.onCommandMessage(CFindTextDlg::SearchButton);
        // Read after both the empty and the overlong attempt, so it shows that neither closed the
        // dialog.
        stillOpen = d.isModalRunning() && d.result() == 0;
        // Exactly at the limit of 22, and accepted; this press is the one that lets doModal
        // return.
        d.setControlText(CFindTextDlg::SearchTextCombo, std::string(22, 'x'));
        d.onCommandMessage(CFindTextDlg::SearchButton);
    });
    CFindTextDlg dialog(editor, nullptr, state);
    ASSERT_EQ(dialog.doModal(), platform::DialogResult::OK);
    EXPECT_TRUE(stillOpen);
    // One box for three presses: the overlong text raised it, so the empty one was turned down
    // without a word.
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Enter no more than 22 characters.");
    EXPECT_EQ(dialog.m_strSearch, std::string(22, 'x'));
}
