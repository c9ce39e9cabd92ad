// The answer controls one by one, driven by keys as the toolkit delivers
// them: for each control kind a table of keys typed, the text the control
// then shows and what it reads as its answer, from the controls' lists of
// edge cases; then the same through the panel, where the answer is stored.

#include "PanelFixture.h"

#include "tools/sample-templates/PromissoryNoteTemplate.h"
#include "tools/sample-templates/SimpleWillTemplate.h"

#include "interview/DateLibrary.h"
#include "interview/panel/AmountText.h"
#include "interview/panel/C3DCalcEdit.h"
#include "interview/panel/C3DDateEdit.h"
#include "interview/panel/C3DListEdit.h"
#include "interview/panel/CChoiceListBox.h"
#include "interview/panel/CHXComboList.h"
#include "interview/panel/CHXEdit.h"
#include "interview/panel/CPicEdit.h"
#include "model/ShellServices.h"
#include "platform/ui/Clipboard.h"
#include "platform/variant/Date.h"
#include "platform/ui/WindowBridge.h"

#include <QAbstractScrollArea>

namespace {

using namespace paneltest;

// Keys in a compact text: characters are typed; "<BS>", "<DEL>", "<LEFT>",
// "<RIGHT>", "<HOME>", "<END>", "<DOWN>", "<UP>", "<ALTDOWN>", "<UNDO>",
// "<CUT>", "<SELALL>" press those keys.
void press(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    // The press and the release go straight to the target widget, so the keys arrive whichever
    // widget has the focus. The event loop runs afterwards, so that whatever the control has
    // posted is handled before the next key or check.
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &up);
    uitest::processEvents();
}

// Reads the script from left to right: at each position a key name from the table is tried first,
// and otherwise one character is typed. A "<" that begins no known name is therefore typed as
// itself. For example "12345<BS>" makes six key presses.
void keys(QWidget* target, const std::string& script)
{
    // Built once and shared by all calls. "<PASTE>" is also known here and presses Ctrl+V. A new
    // name must not begin with an existing one, as the first entry that matches is taken.
    static const std::vector<std::tuple<std::string, int, Qt::KeyboardModifiers>> named = {
        {"<BS>", Qt::Key_Backspace, Qt::NoModifier},  {"<DEL>", Qt::Key_Delete, Qt::NoModifier},
        {"<LEFT>", Qt::Key_Left, Qt::NoModifier},     {"<RIGHT>", Qt::Key_Right, Qt::NoModifier},
        {"<HOME>", Qt::Key_Home, Qt::NoModifier},     {"<END>", Qt::Key_End, Qt::NoModifier},
        {"<DOWN>", Qt::Key_Down, Qt::NoModifier},     {"<UP>", Qt::Key_Up, Qt::NoModifier},
        {"<ALTDOWN>", Qt::Key_Down, Qt::AltModifier}, {"<UNDO>", Qt::Key_Z, Qt::ControlModifier},
        {"<CUT>", Qt::Key_X, Qt::ControlModifier},    {"<SELALL>", Qt::Key_A, Qt::ControlModifier},
        {"<PASTE>", Qt::Key_V, Qt::ControlModifier},
    };
    for (std::size_t i = 0; i < script.size();) {
        bool done = false;
        for (const auto& [name, qtKey, modifiers] : named) {
            if (script.compare(i, name.size(), name) == 0) {
                // Backspace carries its control character as text, while the other named keys come
                // with empty text, so a control has to recognise those by key code and modifiers.
                press(target, qtKey, modifiers, qtKey == Qt::Key_Backspace ? QStringLiteral("\b") : QString());
                i += name.size();
                done = true;
                break;
            }
        }
        if (done)
            continue;
        const char c = script[i++];
        // For digits and punctuation the character code is also Qt's key code: '5' is 0x35, the
        // value of Qt::Key_5. Letters need the mapping below, because Qt has one key code for both
        // cases.
        int qtKey = c;
        if (c >= 'a' && c <= 'z')
            qtKey = Qt::Key_A + (c - 'a');
        else if (c >= 'A' && c <= 'Z')
            qtKey = Qt::Key_A + (c - 'A');
        // The case of a letter shows in two places that must agree, the Shift modifier and the
        // text. Signs such as "+" or "(" come without Shift, whatever a real keyboard would need
        // for them.
        press(target, qtKey, (c >= 'A' && c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier, QString(QChar(c)));
    }
}

// Preferences as a test sets them.
class TestShellServices : public ShellServices {
public:
    // The object registers itself for as long as it lives and leaves no services behind when it
    // goes. Two of them alive together would disturb each other: the second replaces the first,
    // and whichever ends first clears the registration.
    TestShellServices() { setShellServices(this); }
    ~TestShellServices() override { setShellServices(nullptr); }
    int GetColorDepth() override { return 256; }
    bool GetPrefDisplay16() override { return false; }
    bool GetPrefAutoCorrect() override { return autoCorrect; }
    bool FindMediaFile(std::string&, const std::string&, int) override { return false; }
    bool autoCorrect = true;
};

// Gives each test a visible host window, on which the test creates its controls as children. The
// controls are local to the test bodies and so are destroyed before the host, which the fixture
// owns.
class ControlInputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object must exist before the first widget is made; Qt aborts when a
        // widget is constructed without one.
        platform::ensureGuiApplication();
        ASSERT_TRUE(host.createPlainWindow(nullptr, true));
        platform::widgetOf(host)->resize(500, 300);
        host.show();
        // Keyboard focus belongs to the active window, so the host is shown and activated, and the
        // events are given time to run, before a control asks for the focus.
        platform::widgetOf(host)->activateWindow();
        uitest::processEvents(20);
    }

    template <typename Control>
    std::unique_ptr<Control> make(platform::Rect rect = {10, 10, 300, 30})
    {
        auto control = std::make_unique<Control>();
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and so
        // compiles only in functions that return void. A failed creation is reported and the test
        // goes on with the control it has.
        EXPECT_TRUE(
            control->create(&host, rect, 1037, platform::EditStyle::TabStop | platform::EditStyle::AutoHScroll));
        control->setFocus();
        uitest::processEvents();
        return control;
    }

    // Declared before the recorder, whose handler writes into it: members are destroyed in reverse
    // order, so the list outlives the handler. In the same way the services outlive the host
    // window below them.
    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    }};
    TestShellServices services;
    platform::Window host;
};

// One case for a control: the script given to keys() and the whole text the control must show
// afterwards.
struct Row {
    std::string keys;
    std::string shown;
};

TEST_F(ControlInputs, TextAnswersCorrectTyposAtTheCaretInTheCaseTyped)
{
    // A trailing space is what sets off the correction in these rows. In the last row the caret
    // goes from 7 back to 5, just behind "teh", so the space corrects the word there and stands
    // beside the one already present, which gives two spaces before "y".
    const std::vector<Row> rows = {
        {"teh ", "the "},
        {"Teh ", "The "},
        {"TEH ", "THE "},
        {"hte ", "the "},
        {"adn yuo ", "and you "},
        {"tehm ", "tehm "}, // four letters: never a typo of the table
        {"teh.", "teh."}, // a period is no trigger
        {"x teh y<LEFT><LEFT> ", "x the  y"}, // corrected where the caret is
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].keys);
        // A new control for every row, so no text, selection or undo state passes from one case to
        // the next.
        auto edit = make<CHXEdit>();
        edit->m_nCharClass = CHXEdit::InterviewCharacters;
        keys(platform::widgetOf(*edit), rows[i].keys);
        EXPECT_EQ(edit->text(), rows[i].shown);
    }
    // The preference is read through the registered services, so changing this field is enough. It
    // needs no resetting, since gtest builds a new fixture, and with it new services, for each
    // test.
    services.autoCorrect = false;
    auto edit = make<CHXEdit>();
    keys(platform::widgetOf(*edit), "teh ");
    EXPECT_EQ(edit->text(), "teh ");
}

TEST_F(ControlInputs, TextAnswersPasteOnlyTheCharactersBeforeTheFirstRefusedOne)
{
    auto edit = make<CHXEdit>();
    edit->m_nCharClass = CHXEdit::InterviewCharacters;
    keys(platform::widgetOf(*edit), "ab");
    // The line break ends the paste; it is not merely skipped, which would have given "abcdef".
    // The part before it is kept, and the field counts as modified.
    platform::Clipboard::setText("cd\r\nef");
    keys(platform::widgetOf(*edit), "<PASTE>");
    EXPECT_EQ(edit->text(), "abcd");
    EXPECT_TRUE(edit->isModified());
}

TEST_F(ControlInputs, MaskedAnswersTakeOnlyWhatTheirMaskAllows)
{
    struct MaskRow {
        std::string mask;
        std::string keys;
        std::string shown;
        std::string answer; // GetText with trim
    };
    // Shown is the text with the mask's literals and blanks for empty places; answer is what was
    // typed, without either. Deleting moves the later characters up across literals: in
    // "1234<LEFT><BS>" the caret stands before the 4, Backspace takes the 3 from behind the ") ",
    // and the 4 moves into its place, giving "(124)".
    const std::vector<MaskRow> rows = {
        {"(999) 999-9999", "", "(   )    -    ", ""},
        {"(999) 999-9999", "5551234567", "(555) 123-4567", "5551234567"},
        {"(999) 999-9999", "55512345678", "(555) 123-4567", "5551234567"}, // the eleventh beeps
        {"(999) 999-9999", "5a5x5", "(555)    -    ", "555"}, // letters beep everywhere
        {"(999) 999-9999", "12345<BS>", "(123) 4  -    ", "1234"},
        {"(999) 999-9999", "1234<LEFT><BS>", "(124)    -    ", "124"}, // before the literals
        {"(999) 999-9999", "12345<HOME><DEL>", "(234) 5  -    ", "2345"},
        {"UUU", "abc", "ABC", "ABC"},
        {"LLL", "ABC", "abc", "abc"},
        {"99/9", "123", "129", "12"}, // an escaped nine is a literal
        {"999-99-9999", "123456789", "123-45-6789", "123456789"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].mask + " " + rows[i].keys);
        auto edit = make<CPicEdit>();
        ASSERT_TRUE(edit->SetMask(rows[i].mask));
        // The caret starts at position 0, which in the telephone mask is the "(" itself. The first
        // digit must still land behind it, at position 1.
        edit->setSelection(0, 0);
        keys(platform::widgetOf(*edit), rows[i].keys);
        EXPECT_EQ(edit->text(), rows[i].shown);
        EXPECT_EQ(edit->GetText(true), rows[i].answer);
    }
    // A stored telephone number with its literals fills the mask as the
    // digits alone do; without trim the empty places stay.
    auto edit = make<CPicEdit>();
    ASSERT_TRUE(edit->SetMaskForType(5));
    ASSERT_TRUE(edit->SetText("(555) 123-4567", 0, true, true));
    EXPECT_EQ(edit->text(), "(555) 123-4567");
    ASSERT_TRUE(edit->SetText("55512", 0, true, true));
    // Ten places and five digits: the untrimmed answer has five blanks at its end and still none
    // of the literals.
    EXPECT_EQ(edit->GetText(false), "55512     ");
    // Asking for the place after -1 finds the first one that can be filled: position 0 holds "(",
    // so the result is 1.
    EXPECT_EQ(edit->NextPosition(-1), 1);
    // Undo after a cut brings the text back; a second Undo the cut one.
    ASSERT_TRUE(edit->SetText("5551234567", 0, true, true));
    // Positions 1 to 4 cover the area code "555". Once it is cut, the seven digits left, 1234567,
    // fill the mask again from the front, and the last three places become blank.
    edit->setSelection(1, 4);
    keys(platform::widgetOf(*edit), "<CUT>");
    EXPECT_EQ(edit->text(), "(123) 456-7   ");
    keys(platform::widgetOf(*edit), "<UNDO>");
    EXPECT_EQ(edit->text(), "(555) 123-4567");
    // Undo has a single level and swaps the current text with the saved one, so a second Undo acts
    // as a redo.
    keys(platform::widgetOf(*edit), "<UNDO>");
    EXPECT_EQ(edit->text(), "(123) 456-7   ");
    // A type for which there is no mask is reported by the return value.
    EXPECT_FALSE(edit->SetMaskForType(6));
}

TEST_F(ControlInputs, AmountsAreTypedReadCheckedAndNeverQuietlyChanged)
{
    struct AmountRow {
        int precision;
        double maximum;
        std::string keys;
        std::string shown; // after typing
        bool valid; // Validate
        std::string checked; // the text after Validate
        std::string message; // ReportInvalid's text, when invalid
    };
    // The lower limit is written as '0', without decimals, while the upper one is grouped and has
    // two. The tests through the panel expect the same wording.
    const std::string range = "Please enter an amount between '0' and '99,999,999.99'.";
    // In the valid rows Validate rewrites the text in its standard form, as "1234.5" becomes
    // "1,234.50", though a plain "0" stays "0". In the invalid rows the text stays exactly as
    // typed, so the user can correct it.
    const std::vector<AmountRow> rows = {
        {2, 99999999.99, "1234.5", "1234.5", true, "1,234.50", ""},
        {0, 99999999.99, "1234.4", "12344", true, "12,344", ""}, // precision 0 drops the decimal sign
        {2, 99999999.99, "12ab3", "123", true, "123.00", ""}, // letters are dropped
        {2, 99999999.99, "0", "0", true, "0", ""},
        {2, 99999999.99, "99999999.50", "99999999.50", true, "99,999,999.50", ""},
        {2, 99999999.99, "100000000", "100000000", false, "100000000", range},
        {2, 99999999.99, "123456789012", "123456789012", false, "123456789012", range},
        {2, 100.0, "150", "150", false, "150", "Please enter an amount between '0' and '100.00'."},
        {2, 99999999.99, std::string(40, '1'), std::string(40, '1'), false, std::string(40, '1'), ""},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].keys);
        auto edit = make<C3DCalcEdit>();
        edit->SetPrecision(rows[i].precision);
        edit->SetMaximum(rows[i].maximum);
        keys(platform::widgetOf(*edit), rows[i].keys);
        // The text is compared before and after Validate because the call itself may change it;
        // moving this check below the call would test something else.
        EXPECT_EQ(edit->text(), rows[i].shown);
        EXPECT_EQ(edit->Validate(), rows[i].valid);
        EXPECT_EQ(edit->text(), rows[i].checked);
        // An empty message means that the wording is not compared, as for the forty digits; that
        // the amount is refused is still checked above.
        if (!rows[i].message.empty()) {
            EXPECT_EQ(AmountInvalidText(edit->text(), 0.0, rows[i].maximum, rows[i].precision), rows[i].message);
        }
    }
    // Reading text: parentheses and a leading minus are negative, other
    // signs are dropped.
    const std::vector<std::pair<std::string, double>> reads = {
        {"(1,234.50)", -1234.5}, {"$1,234", 1234.0}, {"12-3", 123.0}, {"-7.25", -7.25}, {"abc", 0.0}};
    for (const auto& [text, value] : reads) {
        // Starts at a value that no row expects, so the row for "abc" passes only if ParseAmount
        // really writes 0 for text without digits.
        double read = -1.0;
        ParseAmount(text, &read);
        EXPECT_DOUBLE_EQ(read, value) << text;
    }
    auto edit = make<C3DCalcEdit>();
    // Setting zero empties the field, unlike a typed "0", which Validate leaves standing.
    edit->SetAmount(0.0);
    EXPECT_EQ(edit->text(), "");
    edit->SetAmount(1234.5);
    EXPECT_EQ(edit->text(), "1,234.50");
    edit->SetPrecision(0);
    edit->SetAmount(1234.4);
    EXPECT_EQ(edit->text(), "1,234");
    char buffer[AmountTextSize];
    // An amount too large for the grouped form is written with an exponent instead.
    EXPECT_STREQ(FormatAmount(buffer, 999999999.0, 2), "1E+09");
    // A precision above two still gives two decimals.
    EXPECT_STREQ(FormatAmount(buffer, 12.5, 4), "12.50");
    double stepped = 120.0;
    // The amount is changed in place. The 1 is not a sum to add or take off: 120 goes to 50 in one
    // step.
    StepAmount(&stepped, 1);
    EXPECT_DOUBLE_EQ(stepped, 50.0);
}

TEST(AmountSettingsTest, WinIniSignsAndNegativesInParenthesesChangeTheText)
{
    uitest::ScratchProgramFolder folder;
    platform::Profile::writeString(platform::Profile::winIniPath(), "intl", "sThousand", ".");
    platform::Profile::writeString(platform::Profile::winIniPath(), "intl", "sDecimal", ",");
    platform::Profile::writeString(platform::Profile::winIniPath(), "intl", "sCurrency", "\x80");
    // A copy, taken before the options are changed. amountSettings() gives access to the shared
    // settings themselves, so the last line must put the copy back or later tests would format
    // with these options. The checks in between are EXPECTs; a failing ASSERT would leave the test
    // before that.
    const AmountSettings saved = amountSettings();
    SetAmountOptions(true, true);
    char buffer[AmountTextSize];
    EXPECT_STREQ(FormatAmount(buffer, -1234.5, 2), "(1.234,50)");
    double read = 0;
    // Reads back the text just formatted: with these signs the dot groups and the comma separates
    // the decimals, and the parentheses make the amount negative.
    ParseAmount("(1.234,50)", &read);
    EXPECT_DOUBLE_EQ(read, -1234.5);
    EXPECT_EQ(amountSettings().currencySign, "\x80");
    amountSettings().showDecimals = false;
    EXPECT_STREQ(FormatAmountDefault(buffer, 1234.5), "1.234"); // ties to even: %.0f
    amountSettings() = saved;
}

TEST_F(ControlInputs, DatesTakeTheirShortcutKeysAndCheckTheirRange)
{
    // The expected texts are worked out from the current date with the same functions the
    // shortcuts belong to, so the rows hold on whatever day the test runs.
    CPackedDate today;
    GetToday(&today);
    CPackedDate tomorrow = today;
    StepDate(&tomorrow, DateStepNextDay);
    struct DateRow {
        std::string keys;
        std::string shown;
    };
    // Each row starts with an empty field, so "+" shows that stepping then counts from today and
    // gives tomorrow.
    const std::vector<DateRow> rows = {
        {"T", FormatDate(today)},
        {"+", FormatDate(tomorrow)},
        {"1/1/99", "1/1/99"},
        {"1a2/3", "12/3"}, // letters that are no shortcut are dropped
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        auto edit = make<C3DDateEdit>();
        keys(platform::widgetOf(*edit), row.keys);
        EXPECT_EQ(edit->text(), row.shown);
    }
    auto edit = make<C3DDateEdit>();
    keys(platform::widgetOf(*edit), "1/1/99");
    EXPECT_TRUE(edit->Validate());
    // Validate writes the date in its standard form: two digits each for month and day, and the
    // year 99 completed to 1999.
    EXPECT_EQ(edit->text(), "01/01/1999");
    edit->setText("13/45/2020");
    EXPECT_FALSE(edit->Validate());
    EXPECT_EQ(edit->text(), "13/45/2020");
    // The message quotes at most nine characters of the text, so "13/45/2020" loses its last
    // digit. The field itself keeps all ten.
    EXPECT_EQ(DateInvalidText(edit->text(), edit->m_firstDate, edit->m_lastDate),
              "'13/45/202' is not recognizable.\n\nPlease enter a valid date.");
}

// Typed into a date field that holds a date: the shortcut keys keep their
// meaning (either case), the characters of a date are taken, and every
// other letter is refused with a beep and changes nothing.
TEST_F(ControlInputs, DatesRefuseLettersThatAreNoShortcutWithABeep)
{
    CPackedDate today;
    GetToday(&today);
    struct DateKeysRow {
        std::string start;
        std::string keys;
        std::string shown;
        unsigned beeps;
    };
    // Expected text and beeps go together: a refused letter costs one beep and leaves the text
    // alone. "Springfield" has eleven letters, of which only the "r" is taken, hence ten beeps.
    // "Rr" goes first to the end of 2026 and from there to the end of 2027.
    const std::vector<DateKeysRow> rows = {
        {"12/29/2026", "Springfield", "12/31/2026", 10}, // only "r" means something: the year's end
        {"12/29/2026", "Rr", "12/31/2027", 0}, // pressed again: the next year's end
        {"05/15/2026", "m", "05/01/2026", 0},
        {"05/15/2026", "H", "05/31/2026", 0},
        {"05/15/2026", "y", "01/01/2026", 0},
        {"05/15/2026", "+", "05/16/2026", 0},
        {"05/15/2026", "t", FormatDate(today), 0},
        {"", "x", "", 1},
        {"", "1a2/3", "12/3", 1},
        {"", "3.4.2027", "3.4.2027", 0},
        {"", "Q/z", "/", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.start + " + " + row.keys);
        auto edit = make<C3DDateEdit>();
        edit->setText(row.start);
        // Puts the caret behind the date, so that characters of a date would be added at its end.
        edit->setSelection(static_cast<int>(row.start.size()), -1);
        // The counter is shared by all windows and only the difference counts, so beeps from
        // earlier rows do not matter.
        const unsigned before = platform::Window::beepCount();
        keys(platform::widgetOf(*edit), row.keys);
        EXPECT_EQ(edit->text(), row.shown);
        EXPECT_EQ(platform::Window::beepCount() - before, row.beeps);
    }
}

TEST_F(ControlInputs, PickListsCompleteStepAndDropDown)
{
    // The controls get a pointer to this list, so it must outlive them; being declared first, it
    // is destroyed last. The first string is the caption, and what follows a colon is left out of
    // the text shown.
    const std::vector<std::string> list = {"Choose one", "Alpha Smith:12 Main Road", "Beta Jones", "Bravo"};
    auto makeList = [&](bool dropOnly) {
        auto edit = std::make_unique<C3DListEdit>();
        platform::TextMetrics metrics;
        metrics.height = 16;
        EXPECT_TRUE(edit->Create(platform::EditStyle::TabStop, platform::Rect{10, 10, 200, 30}, &host, 1037, metrics));
        edit->m_pList = &list;
        edit->m_bDropOnly = dropOnly;
        edit->setFocus();
        uitest::processEvents();
        return edit;
    };
    // For "BR" the list's own spelling replaces the typed capitals. In the fourth row there are
    // three items, so the fourth Down stays on "Bravo". Text that matches no item, such as "xyz",
    // is left as typed, since this kind of list also takes free text.
    const std::vector<Row> rows = {
        {"be", "Beta Jones"}, // completed in either case, the rest selected
        {"BR", "Bravo"},
        {"<DOWN>", "Alpha Smith"}, // the caption is no item; the colon ends the text
        {"<DOWN><DOWN><DOWN><DOWN>", "Bravo"}, // no wrap at the end
        {"xyz", "xyz"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        auto edit = makeList(false);
        keys(platform::widgetOf(*edit), row.keys);
        EXPECT_EQ(edit->text(), row.shown);
    }
    auto edit = makeList(false);
    keys(platform::widgetOf(*edit), "be");
    int start = 0;
    int end = 0;
    edit->getSelection(start, end);
    // Only the completed part is selected, from behind the two typed letters to the end of the ten
    // characters, so the next key typed replaces the suggestion.
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 10);
    // Alt+Down opens the drop-down without the first string; Alt+Down again
    // closes it.
    keys(platform::widgetOf(*edit), "<ALTDOWN>");
    ASSERT_TRUE(edit->IsDropListOpen());
    // Four strings less the caption. The selection is an index into the drop-down, not into the
    // full list, so the text is compared rather than the number.
    EXPECT_EQ(edit->DropList()->count(), 3);
    EXPECT_EQ(edit->DropList()->itemText(edit->DropList()->selection()), "Beta Jones");
    keys(platform::widgetOf(*edit), "<ALTDOWN>");
    EXPECT_FALSE(edit->IsDropListOpen());
    // A closed list: typing opens it and selects there; the text stays
    // until Enter picks.
    auto closed = makeList(true);
    // The field starts with another item than the one typed for, which shows that "a" moves the
    // selection in the drop-down while the field keeps "Bravo".
    closed->setText("Bravo");
    keys(platform::widgetOf(*closed), "a");
    ASSERT_TRUE(closed->IsDropListOpen());
    EXPECT_EQ(closed->text(), "Bravo");
    press(platform::widgetOf(*closed), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(closed->IsDropListOpen());
    // The picked item is stored as it is shown, up to the colon, without the address.
    EXPECT_EQ(closed->text(), "Alpha Smith");
}

TEST_F(ControlInputs, CheckListItemsToggleOnTheirBoxOnly)
{
    CChoiceListBox list;
    ASSERT_TRUE(list.create(&host, platform::Rect{10, 10, 200, 80}, 10300,
                            platform::ListStyle::TabStop | platform::ListStyle::OwnerDraw));
    // The clicks below use fixed heights: 25 must fall on the second row and 42 on the third,
    // which holds for an item height from 15 to 21. Another height outside that range needs other
    // coordinates.
    list.setItemHeight(CChoiceListBox::ItemHeight);
    for (const char* item : {"Single", "Married", "Divorced"})
        list.addItem(item);
    uitest::processEvents(10);
    auto clickAt = [&](int x, int y, bool twice) {
        // A Qt scroll area receives its mouse events on the viewport, and the coordinates are
        // counted from there. Inside this lambda the name press means the event and hides the key
        // helper.
        QWidget* target = static_cast<QAbstractScrollArea*>(platform::widgetOf(list))->viewport();
        QPoint at(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        if (twice) {
            // Qt reports a double click as press, release, double click, release. The double click
            // takes the place of a second press, so the control must toggle on it too.
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(target, &dbl);
            QApplication::sendEvent(target, &release);
        }
        uitest::processEvents();
    };
    // A click on the text only selects the row; the same row is then clicked at x = 5, on its box,
    // and gets its check.
    clickAt(60, 25, false); // the text of the second item
    EXPECT_EQ(list.selection(), 1);
    EXPECT_FALSE(list.GetCheck(1));
    clickAt(5, 25, false); // its box
    EXPECT_TRUE(list.GetCheck(1));
    // Two toggles leave the box as it was, unchecked, but the third row is now the selected one,
    // so the Space below acts on it.
    clickAt(5, 42, true); // a double click on the third box: twice
    EXPECT_FALSE(list.GetCheck(2));
    list.setFocus();
    uitest::processEvents();
    press(platform::widgetOf(list), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(list.GetCheck(2));
    EXPECT_FALSE(list.GetCheck(7)); // never set: unchecked
}

// Through the panel, where each control's answer is stored.
class PanelInputs : public PanelTest {};

TEST_F(PanelInputs, TypedAnswersAreStoredAsTypedOrRefusedWithAMessage)
{
    using namespace PromissoryNote;
    openSample(FileName);
    // Tab, Space and Next take the panel past its start to the first question; the other panel
    // tests begin the same way.
    tab();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    next(); // the parties
    ASSERT_EQ(question(), "LOAN");
    // An amount above the field's range: Next tells why, the text stays,
    // nothing is stored.
    type("123456789");
    next();
    ASSERT_EQ(question(), "LOAN");
    // An ASSERT, because the next line reads the first element. The messages add up over the whole
    // test, so the count also shows that nothing else was reported.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Please enter an amount between '0' and '99,999,999.99'.");
    EXPECT_EQ(focusedText(), "123456789");
    EXPECT_EQ(document()->GetAnswerById(idOf(Principal), 0), nullptr);
    // The rate is a percentage: at most 100.
    selectAll();
    type("99999999.50");
    // Leaving the field is enough to store its answer; Next is not needed. The focus goes on to
    // the rate.
    tab();
    ASSERT_NE(document()->GetAnswerById(idOf(Principal), 0), nullptr);
    // Falling back to 0 turns an answer that is not a number into a failed comparison instead of
    // an error on an empty value.
    EXPECT_DOUBLE_EQ(document()->GetAnswerById(idOf(Principal), 0)->variant().toDouble().value_or(0), 99999999.5);
    selectAll();
    type("150");
    next();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Please enter an amount between '0' and '100.00'.");
    selectAll();
    type("9.5");
    next();
    EXPECT_NE(question(), "LOAN");
    EXPECT_DOUBLE_EQ(document()->GetAnswerById(idOf(Rate), 0)->variant().toDouble().value_or(0), 9.5);
}

TEST_F(PanelInputs, TypedDatesAreStoredOrRefusedWithTheirTextKept)
{
    using namespace SimpleWill;
    openSample(FileName, false); // the other screens stay unanswered
    tab();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    // The limit of ten keeps a screen that will not let go from hanging the test; the ASSERT after
    // the loop then reports where it stopped.
    for (int i = 0; i < 10 && question() != "SIGNING"; ++i)
        next();
    ASSERT_EQ(question(), "SIGNING");
    CPackedDate today;
    GetToday(&today);
    // Typed, "t" is the today key and "y" the year's start; pasted, the
    // text "today" stores today's date and stays as it is.
    selectAll();
    type("today");
    // The "t" first puts in today's date and the final "y" moves it to 1 January of that year.
    EXPECT_EQ(focusedText(), FormatDate(CPackedDate(1, 1, today.year)));
    selectAll();
    platform::Clipboard::setText("today");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(focusedText(), "today");
    tab();
    auto stored = document()->GetAnswerById(idOf(SigningDate), 0);
    ASSERT_NE(stored, nullptr);
    // Compared as day numbers, so the stored answer must be a real date and not the word that was
    // pasted.
    EXPECT_EQ(stored->variant().toDate()->days(),
              platform::Date::fromParts(today.year, today.month, today.day)->days());
    backTab();
    EXPECT_EQ(focusedText(), "today");
    // An unreadable date is refused at Next, its text kept and the answer
    // left unstored.
    selectAll();
    type("2/30/2027");
    tab();
    // The Tab removes the date stored before and says nothing; the single message counted below
    // comes from Next. So an unreadable date leaves no older answer behind it.
    EXPECT_EQ(document()->GetAnswerById(idOf(SigningDate), 0), nullptr); // entry 0: unanswered
    backTab();
    next();
    ASSERT_EQ(question(), "SIGNING");
    ASSERT_EQ(messages.size(), 1u);
    // The text has exactly nine characters and is quoted whole.
    EXPECT_EQ(messages[0], "'2/30/2027' is not recognizable.\n\nPlease enter a valid date.");
    EXPECT_EQ(focusedText(), "2/30/2027");
    // A date typed with dots is stored and shown in the standard form.
    selectAll();
    type("3.4.2027");
    next();
    // The signing screen is the last one, so an accepted date ends the interview.
    EXPECT_EQ(panel().GetState(), CInterviewBar::Finished);
    stored = document()->GetAnswerById(idOf(SigningDate), 0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->variant().type(), platform::VarType::Date);
}

TEST_F(PanelInputs, ClearingAnAnswerRemovesItAndMarksTheDocumentModified)
{
    using namespace SimpleWill;
    openSample(FileName);
    tab();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    ASSERT_EQ(question(), "TESTATOR");
    type("Ann");
    tab();
    ASSERT_NE(document()->GetAnswerById(idOf(TestatorName), 0), nullptr);
    // Cleared after the name has been stored, so that the flag found set at the end can only come
    // from removing the answer.
    document()->setModifiedFlag(false);
    backTab();
    selectAll();
    key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    tab();
    // An emptied field leaves no answer at all, rather than one with an empty text.
    EXPECT_EQ(document()->GetAnswerById(idOf(TestatorName), 0), nullptr);
    EXPECT_TRUE(document()->isModified());
}

TEST_F(PanelInputs, EditingKeysReachTheFocusedAnswerBeforeTheFramesAccelerators)
{
    using namespace SimpleWill;
    openSample(FileName);
    tab();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    ASSERT_EQ(question(), "TESTATOR");
    type("Ann");
    selectAll();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::Clipboard::text().value_or(""), "Ann");
    // End drops the selection and puts the caret behind the name. Without it the paste would
    // replace the selected "Ann" with itself, and the text would not show that anything had
    // arrived.
    key(Qt::Key_End);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(focusedText(), "AnnAnn");
    // Shift+Insert is the older key for Paste and must reach the field just as Ctrl+V does, adding
    // the name a third time.
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(focusedText(), "AnnAnnAnn");
}

} // namespace
