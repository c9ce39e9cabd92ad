// The spelling check over the sample will, laid out in the real view in
// the editor state, with misspelt answers: the dialog's four buttons
// (Change to a suggestion, Add, Ignore, Ignore All) and what each leaves in
// the document and the user's word list; a table of ranges (the caret with
// no selection, selections within and across words, either way round) and
// the words each offers; a change on a one-line selection that goes on to
// the selection's end; long words kept whole by Add and Change; closing the
// dialog; no dictionary. Then the dialog alone. The editor's selection and
// its text replacement are stood in for (EditorStandIn); the spell checker
// is the real one on the system's dictionary, with a word list of the
// test's own.
#include "tests/view/support/EditorStandIn.h"
#include "tests/view/support/ViewStage.h"

#include "tests/support/TemporaryFolder.h"

#include "view/output/CSpellCheckDlg.h"
#include "view/output/CSpellRange.h"
#include "view/output/SpellCheck.h"

#include "view/layout/CDocLayout.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/spell/SpellChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

using namespace SimpleWill;
using platform::SpellChecker;
using platform::Variant;
using viewtest::EditorStandIn;
using Strings = std::vector<std::string>;

namespace {

// The whole text of the closing message box, compared exactly. CheckSpelling shows it once per
// run, even when the user closes the dialog early, so the tests count the boxes as well as reading
// them.
constexpr const char* Complete = "The Spelling Check of this document is complete.";

// A spot in the laid-out text, given by words that stand there rather than by numbers, so a change
// in the will's wording or line breaks does not shift it. The offset counts columns from the first
// character of the context.
struct Place {
    const char* context;
    int offset = 0;
};

// The fixture for the tests that need the dictionary. Each test gets its own stage, temporary
// folder and checker, so a word added or ignored in one test is still unknown in the next.
class SpellCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a machine without the dictionary
        // reports skipped tests and not failed ones.
        if (SpellChecker::defaultDictionary().empty())
            GTEST_SKIP() << "no en_US dictionary installed (hunspell-en-us)";
    }
    // The hook is shared by all dialogs and holds references to locals of whoever set it. check()
    // clears its own, but a test that sets one directly relies on this line to keep it from
    // outliving that test.
    void TearDown() override { platform::Dialog::setModalHook({}); }

    // The will with three children and these answers changed, in the editor
    // (once per test: a second document would ask to save the first).
    void openWill(const std::map<Field, std::string>& changed = {})
    {
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        // Each misspelling has a part in the expected lists. Zorbleton and Ryya are each given to
        // two fields, so that the tests can tell an answer for one occurrence (Ignore) from one
        // that holds for the later ones (Add, Ignore All).
        std::map<Field, std::string> answers = {
            {TestatorCity, "Sprngfield"},          {TestatorState, "Ohoi"},    {SpouseName, "Zorbleton Doe"},
            {PrimaryBeneficiary, "Zorbleton Doe"}, {ExecutorName, "Ryya Roe"}, {AlternateExecutor, "Ryya Roe"},
        };
        // The caller's answers win over these defaults. A default that is not overridden stays
        // misspelt and will be offered if the range reaches it.
        for (const auto& [field, text] : changed)
            answers[field] = text;
        for (const auto& [field, text] : answers)
            stage.answer(idOf(field), Variant(text));
        stage.paint();
        stage.editor();
        stage.paint();
        // Taken once, before any spelling change. where() searches this copy, so it still finds
        // "Sprngfield" after the document has been corrected; stage.lineTexts() gives the current
        // text.
        lines = stage.lineTexts();
    }

    // Gives line and column of the first line that holds the context, which must therefore not be
    // split by a line break. When none does, the test is marked failed but runs on with {0, 0}, so
    // later failures may only follow from this one.
    std::pair<int, int> where(const Place& place) const
    {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::size_t at = lines[n].find(place.context);
            if (at != std::string::npos)
                return {static_cast<int>(n), static_cast<int>(at) + place.offset};
        }
        ADD_FAILURE() << "no line holds " << place.context;
        return {0, 0};
    }

    // Runs the check over the range, answering each offered word with
    // `answer` (Ignore when it has none); the words offered, in order.
    Strings check(EditorStandIn& editor, const std::function<void(platform::Dialog&, const std::string&)>& answer = {})
    {
        Strings offered;
        // Takes the user's place for each dialog the check opens. The word is read before the
        // answer is given, as the answer may close the dialog.
        platform::Dialog::setModalHook([&](platform::Dialog& d) {
            const std::string word = d.controlText(CSpellCheckDlg::WordEdit);
            offered.push_back(word);
            if (answer)
                answer(d, word);
            else
                d.onCommandMessage(CSpellCheckDlg::IgnoreButton);
        });
        CSpellRange range(editor);
        CheckSpelling(range, speller);
        platform::Dialog::setModalHook({});
        return offered;
    }

    // Fills the box before pressing the button, because Change with an empty box does nothing. It
    // is static so that lambdas without a capture can call it.
    static void change(platform::Dialog& d, const std::string& to)
    {
        d.setControlText(CSpellCheckDlg::ChangeToCombo, to);
        d.onCommandMessage(CSpellCheckDlg::ChangeButton);
    }

    viewtest::ViewStage stage;
    Strings lines;
    // Must stay declared before the checker: members are initialised in this order, and the
    // checker's word list path is built from the folder.
    TemporaryFolder folder;
    SpellChecker speller{SpellChecker::defaultDictionary(), folder / "user-words.dic"};
};

} // namespace

TEST_F(SpellCheck, TheFourButtonsChangeAddIgnoreAndIgnoreAll)
{
    openWill();
    EditorStandIn editor(stage.view());
    editor.setCaret(0, 0);
    Strings suggestions;
    // Starts as a text the box would not hold, so that the empty string expected below proves the
    // hook ran and found the box empty.
    std::string changeToAtFirst = "unset";
    platform::MessageBoxRecorder boxes;
    const Strings offered = check(editor, [&](platform::Dialog& d, const std::string& word) {
        if (word == "Sprngfield") {
            changeToAtFirst = d.controlText(CSpellCheckDlg::ChangeToCombo);
            for (int i = 0; i < d.listCount(CSpellCheckDlg::SuggestionList); ++i)
                suggestions.push_back(d.listItemText(CSpellCheckDlg::SuggestionList, i));
            // A suggestion chosen in the list goes into the box.
            const auto chosen = std::find(suggestions.begin(), suggestions.end(), "Springfield");
            // Inside a lambda this returns from the lambda only, not from the test. It guards the
            // next line, where the iterator's distance becomes the list index.
            ASSERT_NE(chosen, suggestions.end());
            d.setListSelection(CSpellCheckDlg::SuggestionList, static_cast<int>(chosen - suggestions.begin()));
            EXPECT_EQ(d.controlText(CSpellCheckDlg::ChangeToCombo), "Springfield");
            d.onCommandMessage(CSpellCheckDlg::ChangeButton);
        } else if (word == "Ohoi") {
            d.onCommandMessage(CSpellCheckDlg::IgnoreButton);
        } else if (word == "Zorbleton") {
            d.onCommandMessage(CSpellCheckDlg::AddButton);
        } else {
            d.onCommandMessage(CSpellCheckDlg::IgnoreAllButton);
        }
    });
    // The second Zorbleton was added, the second Ryya ignored all.
    EXPECT_EQ(offered, (Strings{"Sprngfield", "Ohoi", "Zorbleton", "Ryya"}));
    EXPECT_EQ(changeToAtFirst, "");
    EXPECT_EQ(suggestions, (Strings{"Dangerfield", "Springfield"})) << "sorted";
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, Complete);

    const Strings after = stage.lineTexts();
    // Lines are joined with a line feed, so each phrase looked for below must lie within one line
    // of the layout.
    const std::string all = [&] {
        std::string joined;
        for (const std::string& line : after)
            joined += line + "\n";
        return joined;
    }();
    EXPECT_NE(all.find("City of Springfield, State of Ohoi"), std::string::npos) << all;
    EXPECT_EQ(all.find("Sprngfield"), std::string::npos);
    EXPECT_NE(all.find("married to Zorbleton Doe"), std::string::npos);
    EXPECT_NE(all.find("Ryya Roe as executor. No bond"), std::string::npos);
    // Only Add writes to the list, and it writes the word in lower case. Ryya, ignored for the
    // run, is not kept.
    EXPECT_EQ(TemporaryFolder::read(folder / "user-words.dic"), "zorbleton\n");
    // Each offered word was selected first, whole.
    ASSERT_EQ(editor.selections.size(), 4u);
    const auto [line, column] = where({"Sprngfield"});
    EXPECT_EQ(editor.selections[0], (EditorStandIn::Selection{line, column, 10, false}));
}

TEST_F(SpellCheck, TheRangeIsTheSelectionOrFromTheCaretsWordOnAndWordsAreWhole)
{
    openWill();
    const auto [cityLine, city] = where({"Sprngfield"});
    const auto [stateLine, state] = where({"Ohoi"});
    // The cases below combine both columns with a single line number, which holds only while the
    // two words share a line.
    ASSERT_EQ(cityLine, stateLine);
    const int line = cityLine;
    const Strings everyWord = {"Sprngfield", "Ohoi", "Zorbleton", "Zorbleton", "Ryya", "Ryya"};
    // A position left empty is not set in the editor at all, which differs from setting it to {0,
    // 0}. Counting from the city's column, "Sprngfield, State of Ohoi" puts the state at 21: city
    // + 3 and state + 2 fall inside the two words, and state - 1 is the blank before "Ohoi".
    const struct {
        const char* name;
        std::optional<std::pair<int, int>> anchor, caret, track;
        Strings offered;
    } cases[] = {
        {"no position: the whole document", std::nullopt, std::nullopt, std::nullopt, everyWord},
        {"the caret inside a word: from that word", std::nullopt, std::pair{line, city + 4}, std::nullopt, everyWord},
        // Blanks part words here: "Ohoi," is one, so the caret after its comma.
        {"the caret after a word: from the next",
         std::nullopt,
         std::pair{line, state + 5},
         std::nullopt,
         {"Zorbleton", "Zorbleton", "Ryya", "Ryya"}},
        {"anchor without a caret: the whole document", std::pair{line, state}, std::nullopt, std::nullopt, everyWord},
        {"a selection from inside one word into another",
         std::pair{line, city + 3},
         std::pair{line, state + 2},
         std::nullopt,
         {"Sprngfield", "Ohoi"}},
        {"the same selection made backward",
         std::pair{line, state + 2},
         std::pair{line, city + 3},
         std::nullopt,
         {"Sprngfield", "Ohoi"}},
        {"a selection that ends before a word leaves it",
         std::pair{line, city},
         std::pair{line, state - 1},
         std::nullopt,
         {"Sprngfield"}},
        {"the mouse's selection runs to the track",
         std::pair{line, city},
         std::pair{0, 0},
         std::pair{line + 5, 30},
         {"Sprngfield", "Ohoi", "Zorbleton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorStandIn editor(stage.view());
        if (c.anchor)
            editor.setAnchor(c.anchor->first, c.anchor->second);
        if (c.caret)
            editor.setCaret(c.caret->first, c.caret->second);
        if (c.track)
            editor.setTrack(c.track->first, c.track->second);
        platform::MessageBoxRecorder boxes;
        EXPECT_EQ(check(editor), c.offered);
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, Complete);
    }
}

TEST_F(SpellCheck, AChangeOnAOneLineSelectionGoesOnToTheSelectionsEnd)
{
    openWill();
    const auto [line, city] = where({"Sprngfield"});
    const auto [stateLine, state] = where({"Ohoi"});
    EditorStandIn editor(stage.view());
    editor.setAnchor(line, city);
    // The selection ends right after "Ohoi", at city + 25. The first change makes the text one
    // character longer, which moves that word to city + 22 through city + 26, so an end kept at
    // the old column would cut it short.
    editor.setCaret(line, state + 4);
    platform::MessageBoxRecorder boxes;
    const Strings offered = check(editor, [](platform::Dialog& d, const std::string& word) {
        if (word == "Sprngfield")
            change(d, "Springfield");
        else
            change(d, "Ohio");
    });
    EXPECT_EQ(offered, (Strings{"Sprngfield", "Ohoi"}));
    // 23 characters reach just to the first letter of the state: 11 for "Springfield", 11 for ",
    // State of " and one more. This checks that the first change left its surroundings in place;
    // the whole word is checked below.
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(line)].substr(static_cast<std::size_t>(city), 23),
              "Springfield, State of O");
    const std::string changedLine = stage.lineTexts()[static_cast<std::size_t>(line)];
    EXPECT_NE(changedLine.find("Springfield, State of Ohio"), std::string::npos) << changedLine;
}

TEST_F(SpellCheck, AddAndChangeKeepTheWholeWordHoweverLong)
{
    openWill({{TestatorName, "Antidisestablishmentarianismxq"},
              {TestatorCity, "Springfield"},
              {TestatorState, "Supercalifragilisticexpialidociousx"}});
    const auto [line, column] = where({"Supercalifragilistic"});
    EditorStandIn editor(stage.view());
    editor.setAnchor(0, 0);
    // The misspelt word has 35 letters, so the selection ends right behind it and the misspelt
    // names further down are not offered.
    editor.setCaret(line, column + 35);
    const Strings offered = check(editor, [](platform::Dialog& d, const std::string& word) {
        if (word.compare(0, 4, "Anti") == 0)
            d.onCommandMessage(CSpellCheckDlg::AddButton);
        else
            change(d, "Supercalifragilisticexpialidocious");
    });
    EXPECT_EQ(offered, (Strings{"Antidisestablishmentarianismxq", "Supercalifragilisticexpialidociousx"}));
    // A line broken at a blank keeps it at its end: the lines joined are
    // the paragraphs' texts.
    std::string all;
    for (const std::string& text : stage.lineTexts())
        all += text;
    EXPECT_NE(all.find("OF Antidisestablishmentarianismxq "), std::string::npos) << all;
    EXPECT_NE(all.find("State of Supercalifragilisticexpialidocious,"), std::string::npos) << all;
    EXPECT_EQ(TemporaryFolder::read(folder / "user-words.dic"), "antidisestablishmentarianismxq\n");
}

TEST_F(SpellCheck, ClosingTheDialogStopsAfterTheLineAndStillEndsWithTheMessage)
{
    openWill();
    EditorStandIn editor(stage.view());
    platform::MessageBoxRecorder boxes;
    const Strings offered = check(
        editor, [](platform::Dialog& d, const std::string&) { d.onCommandMessage(platform::DialogResult::Cancel); });
    EXPECT_EQ(offered, Strings{"Sprngfield"});
    // The rest of the line was still verified: Ohoi selected, no dialog.
    ASSERT_EQ(editor.selections.size(), 2u);
    EXPECT_EQ(editor.selections[1].line, where({"Ohoi"}).first);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, Complete);
}

TEST_F(SpellCheck, ADocumentWithoutAnUnknownWordShowsOnlyTheMessage)
{
    // Replaces all six misspelt defaults of openWill; one left out would open a dialog.
    openWill({{TestatorCity, "Springfield"},
              {TestatorState, "Ohio"},
              {SpouseName, "John Doe"},
              {PrimaryBeneficiary, "John Doe"},
              {ExecutorName, "Ray Roe"},
              {AlternateExecutor, "Sue Roe"}});
    EditorStandIn editor(stage.view());
    platform::MessageBoxRecorder boxes;
    EXPECT_TRUE(check(editor).empty());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, Complete);
}

TEST_F(SpellCheck, WithoutADictionaryTheUserIsToldAndNothingIsChecked)
{
    openWill();
    // The folder "no" is never created, so this checker finds no dictionary. The test calls
    // CheckSpelling itself because check() would use the fixture's checker, which has one.
    SpellChecker none(folder / "no" / "en_US", folder / "user-words.dic");
    EditorStandIn editor(stage.view());
    platform::MessageBoxRecorder boxes;
    CSpellRange range(editor);
    CheckSpelling(range, none);
    EXPECT_TRUE(editor.selections.empty());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_NE(boxes.requests()[0].text.find("no spelling dictionary"), std::string::npos);
}

TEST_F(SpellCheck, TheDialogChangesOnlyToATextAndTellsWhenAWordCannotBeKept)
{
    // A folder where the word list should be: Add cannot keep the word.
    SpellChecker unwritable(SpellChecker::defaultDictionary(), folder.path());
    // The dictionary still loads although the word list's path is a folder; only keeping a word
    // fails later.
    ASSERT_TRUE(unwritable.SpellBeginCheck());
    platform::SpellWordRecord record;
    // Given out of order: the dialog lists them sorted, as "eh", "tea", "the", so "eh" is expected
    // at index 0.
    record.suggestions = {"the", "tea", "eh"};
    bool stayedOpen = false;
    platform::Dialog::setModalHook([&](platform::Dialog& d) {
        EXPECT_EQ(d.controlText(CSpellCheckDlg::WordEdit), "teh");
        EXPECT_FALSE(d.isControlEnabled(CSpellCheckDlg::WordEdit));
        EXPECT_EQ(d.listItemText(CSpellCheckDlg::SuggestionList, 0), "eh");
        d.onCommandMessage(CSpellCheckDlg::ChangeButton); // nothing in the box: nothing happens
        // Read between the two buttons, since after Add the dialog is closed and could no longer
        // show that the empty Change had left it open.
        stayedOpen = d.isModalRunning();
        d.onCommandMessage(CSpellCheckDlg::AddButton);
    });
    platform::MessageBoxRecorder boxes;
    CSpellCheckDlg dialog(unwritable);
    dialog.SetWord("teh", record);
    ASSERT_EQ(dialog.doModal(), platform::DialogResult::OK);
    EXPECT_TRUE(stayedOpen);
    // Add reports its outcome as a replacement of the word by itself, so the text stays as it was,
    // even when the word could not be written to the list.
    EXPECT_EQ(record.result, platform::SpellWordRecord::Replace);
    EXPECT_EQ(record.replacement, "teh");
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, CSpellCheckDlg::NotAddedText);
    platform::SpellWordRecord again;
    EXPECT_TRUE(unwritable.SpellVerifyWord("Teh", again)) << "accepted for the run all the same";
}

// Tests the text functions by themselves, without the fixture, so it also runs where no dictionary
// is installed.
TEST(SpellWords, ARangeThatStartsOrEndsInsideAWordTakesTheWholeWord)
{
    const std::string text = "ab cde  fg";
    // A start inside a word goes back to the blank before it, not to its first letter: column 4,
    // in "cde", gives 2. An end goes forward to just behind the word, here 6. A column on a blank
    // stays, and 20 is cut to the text's length, 10.
    const struct {
        int column;
        int start;
        int end;
    } cases[] = {
        {0, 0, 0}, {1, 0, 2}, {2, 2, 2}, {4, 2, 6}, {6, 6, 6}, {7, 7, 7}, {9, 7, 10}, {10, 10, 10}, {20, 10, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindWordStart(text, c.column), c.start) << c.column;
        EXPECT_EQ(FindWordEnd(text, c.column), c.end) << c.column;
    }
    std::string changed = "I sign teh will";
    int scan = 10;
    int limit = 12;
    // The word at 7 is replaced by one of equal length, so the scan position stays at 10. The
    // limit, 12, lies inside "will" and moves to that word's end, 15.
    ReplaceWordInText(changed, 7, scan, limit, "the");
    EXPECT_EQ(changed, "I sign the will");
    EXPECT_EQ(scan, 10);
    EXPECT_EQ(limit, 15);
    changed = "a teh b";
    scan = 5;
    // Two letters more move the scan position from 5 to 7, so scanning resumes behind the new word
    // and does not read its tail as another.
    ReplaceWordInText(changed, 2, scan, limit, "tehee");
    EXPECT_EQ(changed, "a tehee b");
    EXPECT_EQ(scan, 7);
}
