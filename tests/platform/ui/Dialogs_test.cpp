// Dialogs from templates: Enter presses the default button, Escape
// cancels, the data exchange fails and focuses the control, controls sit
// at their dialog-unit places; message boxes and the clipboard.

#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WindowMessageBox.h"
#include "UiTestSupport.h"
#include "platform/ui/DialogBridge.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QFileDialog>
#include <QTimer>

#include <fstream>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Drives the program's dialogs, message boxes, file dialogs and clipboard through a real Qt
// application and checks what they answer. A dialog made from a template is steered by the
// function given to Dialog::setModalHook, which receives the dialog while doModal is running; it
// reads controls, sends keys or commands and ends the dialog, and the expectations mostly follow
// once doModal has returned. Qt's own modal windows get no such hook, so a single-shot timer is
// queued before the blocking call and finds the window through QApplication::activeModalWidget. In
// both cases the driver must be in place before the modal call starts. Results travel back through
// locals captured by reference.
DialogTemplate twoButtonTemplate(bool cancelIsDefault)
{
    DialogTemplate t;
    t.id = 9001;
    t.caption = "Question";
    t.bounds = Rect{0, 0, 200, 80};
    DialogControlTemplate edit;
    edit.kind = ControlKind::Edit;
    edit.id = 100;
    edit.bounds = Rect::fromPositionAndSize(10, 10, 100, 12);
    edit.flags = ControlFlag::TabStop;
    DialogControlTemplate ok;
    // Exactly one of the two buttons is the default one: with cancelIsDefault false it is OK, with
    // true it is Cancel, and the other becomes a plain push button.
    ok.kind = cancelIsDefault ? ControlKind::PushButton : ControlKind::DefaultPushButton;
    ok.id = DialogResult::OK;
    ok.text = "OK";
    ok.bounds = Rect::fromPositionAndSize(40, 50, 50, 14);
    ok.flags = ControlFlag::TabStop;
    // Copied from OK to take over the tab stop; kind, id, text and bounds are then replaced, since
    // two controls must not share an id.
    DialogControlTemplate cancel = ok;
    cancel.kind = cancelIsDefault ? ControlKind::DefaultPushButton : ControlKind::PushButton;
    cancel.id = DialogResult::Cancel;
    cancel.text = "Cancel";
    cancel.bounds = Rect::fromPositionAndSize(100, 50, 50, 14);
    // The order counts: the upper-case test changes controls[0] and relies on it being the edit,
    // and the option-button test tabs on from Cancel, the last entry here.
    t.controls = {edit, ok, cancel};
    return t;
}

// Binds the edit with id 100 to one integer, which gives the tests a value that can be shown,
// stored and refused.
class NumberDialog : public Dialog {
public:
    explicit NumberDialog(const DialogTemplate& t) : Dialog(t, nullptr) {}
    // One call serves both directions: it fills the edit from value when the dialog opens and
    // reads the edit back into value on OK.
    void dataExchange(DataExchange& exchange) override { exchange.integer(100, value); }
    int value = 7;
};

// Every test needs the Qt application before it creates a widget, and none may leave its hook
// behind.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
    // The hook is static and captures locals of the finished test by reference, so it must be gone
    // before another test runs a dialog.
    void TearDown() override { Dialog::setModalHook({}); }
};

TEST_F(Dialogs, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    struct Case {
        bool cancelIsDefault;
        int key;
        int expected;
    };
    // The second case shows that Enter follows the default button and not the OK id; the third
    // that Escape gives Cancel although OK is the default.
    for (Case c : {Case{false, Qt::Key_Return, DialogResult::OK}, Case{true, Qt::Key_Return, DialogResult::Cancel},
                   Case{false, Qt::Key_Escape, DialogResult::Cancel}}) {
        NumberDialog dialog(twoButtonTemplate(c.cancelIsDefault));
        // The key is aimed at the dialog's widget rather than at a button, so the answer depends
        // on how the dialog itself treats Enter and Escape.
        Dialog::setModalHook([&](Dialog& d) { uitest::pressKey(platform::widgetOf(d), c.key); });
        EXPECT_EQ(dialog.doModal(), c.expected) << "default cancel " << c.cancelIsDefault << " key " << c.key;
    }
}

TEST_F(Dialogs, AFailedExchangeKeepsTheDialogOpenWithTheFocusOnTheControl)
{
    // Collects the message box requests made while it lives, so it has to exist before the
    // exchange fails.
    MessageBoxRecorder boxes;
    NumberDialog dialog(twoButtonTemplate(false));
    // Neither start value is the expected outcome, so a hook that never ran cannot pass for a
    // success.
    int focusedAfterFailure = -2;
    bool stillOpen = false;
    Dialog::setModalHook([&](Dialog& d) {
        // "twelve" is no integer, so the first OK must leave the dialog open. After the text
        // becomes "12" the second OK succeeds, and only that lets doModal return.
        d.setControlText(100, "twelve");
        d.onCommandMessage(DialogResult::OK);
        stillOpen = d.isVisible();
        focusedAfterFailure = d.focusedControl();
        d.setControlText(100, "12");
        d.onCommandMessage(DialogResult::OK);
    });
    EXPECT_EQ(dialog.doModal(), DialogResult::OK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focusedAfterFailure, 100);
    // Exactly one request means that the second, valid OK raised no box. It is an ASSERT because
    // the next line indexes the list.
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Please enter an integer.");
    EXPECT_EQ(dialog.value, 12);
}

TEST_F(Dialogs, OneDialogObjectShowsAgainWithFreshControls)
{
    NumberDialog dialog(twoButtonTemplate(false));
    // The same object runs twice. The controls are made anew each time, while value carries over
    // from one showing to the next.
    for (int showing : {1, 2}) {
        SCOPED_TRACE(showing);
        std::string shown;
        Dialog::setModalHook([&](Dialog& d) {
            shown = d.controlText(100);
            d.setControlText(100, std::to_string(20 + showing));
            uitest::pressKey(platform::widgetOf(d), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.doModal(), DialogResult::OK);
        // First showing: the edit starts with the initial 7, and Enter stores 21. Second showing:
        // it starts with that 21, and Enter stores 22.
        EXPECT_EQ(shown, std::to_string(showing == 1 ? 7 : 21));
        EXPECT_EQ(dialog.value, 20 + showing);
    }
}

TEST_F(Dialogs, ATextLimitHoldsForTypingIntoAnEditAndAComboBox)
{
    DialogTemplate t = twoButtonTemplate(false);
    DialogControlTemplate combo;
    combo.kind = ControlKind::ComboBox;
    combo.id = 101;
    combo.bounds = Rect::fromPositionAndSize(10, 26, 100, 60);
    // Editable is required here: a QComboBox that is not editable has no line edit to type into.
    combo.flags = ControlFlag::TabStop | ControlFlag::Editable;
    t.controls.push_back(combo);
    for (int id : {100, 101}) {
        SCOPED_TRACE(id);
        std::string kept;
        Dialog::setModalHook([&](Dialog& d) {
            d.setTextLimit(id, 5);
            QWidget* control = platform::controlWidgetOf(d, id);
            // For id 100 the control is the line edit itself. For id 101 this cast gives null, and
            // the line edit inside the combo box is taken instead.
            auto* edit = qobject_cast<QLineEdit*>(control);
            if (auto* box = qobject_cast<QComboBox*>(control))
                edit = box->lineEdit();
            ASSERT_NE(edit, nullptr);
            // Typed key by key; then a text the program puts there is kept
            // whole, for the dialog to judge.
            for (QChar character : QString("abcdefgh")) {
                // Qt's letter keys are consecutive, so 'c' gives Key_A + 2, which is Key_C. The
                // text argument is what the edit inserts, and it is there that the limit applies.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (character.unicode() - 'a'), Qt::NoModifier,
                              QString(character));
                // sendEvent delivers at once, so the edit has handled all eight keys before its
                // text is read.
                QApplication::sendEvent(edit, &key);
            }
            kept = d.controlText(id);
            // Checked on the combo box only: ten characters set by the program survive a limit of
            // five.
            if (id == 101) {
                d.setControlText(id, "1234567890");
                EXPECT_EQ(d.controlText(id), "1234567890");
            }
            d.endDialog(DialogResult::Cancel);
        });
        Dialog dialog(t, nullptr);
        dialog.doModal();
        EXPECT_EQ(kept, "abcde");
    }
}

TEST_F(Dialogs, AnUpperCaseEditCapitalisesByTheWindows1252Mapping)
{
    DialogTemplate t = twoButtonTemplate(false);
    // Added to the flags with |= so that the edit keeps its tab stop.
    t.controls[0].flags |= ControlFlag::UpperCase;
    // Typed (UTF-8), then what the edit keeps (Windows-1252): a letter with
    // no single-byte capital stays, where the toolkit's own rules would
    // give "SS" or a character the program cannot keep.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"secret", "SECRET"},
        {"stra\u00dfe",
         "STRA\xDF"
         "E"},
        {"\u00b5m", "\xB5M"},
        {"\u00e9t\u00e9 \u00ff \u0153 \u0161", "\xC9T\xC9 \x9F \x8C \x8A"},
        {"12-ab", "12-AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string kept;
        Dialog::setModalHook([&](Dialog& d) {
            // The text goes straight into the Qt line edit, because setting it through the dialog
            // would not pass through the edit's handling of typed input.
            auto* edit = qobject_cast<QLineEdit*>(platform::controlWidgetOf(d, 100));
            ASSERT_NE(edit, nullptr);
            // One character at a time, as typing does.
            for (QChar character : QString::fromUtf8(c.typed))
                edit->insert(QString(character));
            kept = d.controlText(100);
            d.endDialog(DialogResult::Cancel);
        });
        Dialog dialog(t, nullptr);
        dialog.doModal();
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(Dialogs, ControlsSitAtTheirDialogUnitPlaces)
{
    NumberDialog dialog(twoButtonTemplate(false));
    Rect cancel;
    Size size;
    Dialog::setModalHook([&](Dialog& d) {
        // The template puts Cancel at x 100 to 150 and y 50 to 64. That gives left 150, right 225,
        // top 81.25 cut to 81, and bottom 104.
        cancel = d.controlRect(DialogResult::Cancel);
        size = d.clientRect().size();
        d.endDialog(DialogResult::Cancel);
    });
    dialog.doModal();
    // Base units 6 x 13: x * 6 / 4, y * 13 / 8.
    EXPECT_EQ(cancel, (Rect{150, 81, 225, 104}));
    // The template's 200 by 80 units become 300 by 130 pixels of client area; the title bar is not
    // part of it.
    EXPECT_EQ(size, (Size{300, 130}));
}

TEST_F(Dialogs, ADisabledButtonShowsItsTextGreyed)
{
    // Dark pixels (the text) of each button as painted.
    auto darkPixels = [](QWidget* button) {
        // grab paints the widget into a pixmap, so the count comes from what is really drawn and
        // not from the palette.
        const QImage image = button->grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as dark when all three channels are below 70; the comparison adds
                // 1 or 0.
                dark += c.red() < 70 && c.green() < 70 && c.blue() < 70;
            }
        return dark;
    };
    int enabled = -1, disabled = -1;
    Dialog::setModalHook([&](Dialog& d) {
        // Both buttons get the same caption, so a difference in dark pixels comes from their state
        // and not from the letters.
        d.setControlText(DialogResult::OK, "Finish");
        d.setControlText(DialogResult::Cancel, "Finish");
        d.enableControl(DialogResult::Cancel, false);
        // Lets pending events run, so that the new captions and the disabled state have settled
        // before the buttons are painted.
        uitest::processEvents();
        enabled = darkPixels(platform::controlWidgetOf(d, DialogResult::OK));
        disabled = darkPixels(platform::controlWidgetOf(d, DialogResult::Cancel));
        d.endDialog(DialogResult::Cancel);
    });
    Dialog dialog(twoButtonTemplate(true), nullptr);
    dialog.doModal();
    EXPECT_GT(enabled, 20);
    // Both counts start at -1, so zero can only come from a picture that was really examined.
    EXPECT_EQ(disabled, 0);
}

TEST_F(Dialogs, OptionButtonsOfAGroupAreClearedAndStayExclusive)
{
    DialogTemplate t = twoButtonTemplate(false);
    for (int i = 0; i < 3; ++i) {
        DialogControlTemplate option;
        option.kind = ControlKind::RadioButton;
        option.id = 200 + i;
        option.text = "Option " + std::to_string(i + 1);
        option.bounds = Rect::fromPositionAndSize(120, 10 + i * 12, 70, 10);
        // Only the first option opens the group and takes the tab stop; 201 and 202 belong to the
        // same group by following it.
        option.flags = i == 0 ? ControlFlag::Group | ControlFlag::TabStop : 0;
        t.controls.push_back(option);
    }
    auto states = [](const Dialog& d) {
        return std::vector<int>{d.checkState(200), d.checkState(201), d.checkState(202)};
    };
    // One snapshot of the three check states per step, compared together at the end so that a
    // failure shows the whole sequence.
    std::vector<std::vector<int>> seen;
    int tabbedTo = -1;
    Dialog::setModalHook([&](Dialog& d) {
        d.setChecked(201, 1);
        seen.push_back(states(d));
        // Clearing the checked button leaves the group with none checked,
        // as a dialog that fills a group from stored answers needs.
        d.setChecked(201, 0);
        seen.push_back(states(d));
        // Clearing a button that is already clear must not bring any other one back: the state
        // stays {0, 0, 0}.
        d.setChecked(200, 0);
        seen.push_back(states(d));
        // The group is exclusive again afterwards: checking one clears the
        // one checked before, by code and by a click.
        d.setChecked(200, 1);
        // 202 replaces 200, giving {0, 0, 1}; the click on 201 below then gives {0, 1, 0}.
        d.setChecked(202, 1);
        seen.push_back(states(d));
        qobject_cast<QAbstractButton*>(platform::controlWidgetOf(d, 201))->click();
        seen.push_back(states(d));
        // Cleared again, Tab enters the group at its tab stop, not at the
        // button that was checked last.
        d.setChecked(201, 0);
        // Cancel comes right before the options in the template, so one Tab from there enters the
        // group.
        d.focusControl(DialogResult::Cancel);
        uitest::pressKey(platform::widgetOf(d), Qt::Key_Tab);
        tabbedTo = d.focusedControl();
        d.endDialog(DialogResult::Cancel);
    });
    Dialog dialog(t, nullptr);
    dialog.doModal();
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
    EXPECT_EQ(tabbedTo, 200);
}

TEST_F(Dialogs, PropertyPagesAreMadeWhenFirstShownAndModifiedPagesEnableApply)
{
    DialogTemplate first;
    first.id = 9101;
    first.caption = "One";
    first.bounds = Rect{0, 0, 100, 60};
    first.flags = DialogFlag::Child;
    // A copy of the first page's template, Child flag and bounds included; only id and caption
    // differ.
    DialogTemplate second = first;
    second.id = 9102;
    second.caption = "Two";
    // The sheet is handed pointers to the pages, so they are declared before it and are destroyed
    // after it.
    PropertyPage one(first);
    PropertyPage two(second);
    PropertySheet sheet("Sheet", nullptr, 0);
    sheet.addPage(&one);
    sheet.addPage(&two);
    // Each flag starts as the opposite of what is expected, so the checks fail if the hook does
    // not run.
    bool secondMadeAtStart = true;
    bool applyAtStart = true;
    bool applyAfterChange = false;
    bool applyAfterApply = true;
    Dialog::setModalHook([&](Dialog&) {
        // Page one is active at the start, so page two, though already added, has no window yet.
        secondMadeAtStart = two.exists();
        applyAtStart = sheet.isApplyEnabled();
        one.setModified(true);
        applyAfterChange = sheet.isApplyEnabled();
        // Apply clears the modified state and leaves the sheet open, which is why the hook can go
        // on to page two and end with OK.
        sheet.onCommandMessage(SheetCommand::ApplyNow);
        applyAfterApply = sheet.isApplyEnabled();
        sheet.setActivePage(1);
        sheet.onCommandMessage(DialogResult::OK);
    });
    EXPECT_EQ(sheet.doModal(), DialogResult::OK);
    EXPECT_FALSE(secondMadeAtStart);
    EXPECT_FALSE(applyAtStart);
    EXPECT_TRUE(applyAfterChange);
    EXPECT_FALSE(applyAfterApply);
}

TEST_F(Dialogs, TheWindowMessageBoxAnswersWithTheChosenButton)
{
    struct Case {
        unsigned style;
        const char* button; // clicked, or nullptr for Escape
        int expected;
    };
    // Escape means Cancel where there is such a button, and OK where OK is the only one.
    // MB_DEFBUTTON2 makes Cancel the default, yet a click on OK still answers IDOK.
    for (Case c : {Case{MB_YESNOCANCEL, "&No", IDNO}, Case{MB_YESNOCANCEL, nullptr, IDCANCEL},
                   Case{MB_OKCANCEL | MB_DEFBUTTON2, "OK", IDOK}, Case{MB_OK, nullptr, IDOK}}) {
        QString shownTitle;
        // runWindowMessageBox blocks, so the answer is queued first and runs inside the box's own
        // event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownTitle = box->windowTitle();
            if (!c.button) {
                uitest::pressKey(box, Qt::Key_Escape);
                return;
            }
            // The button text is compared with its mnemonic mark, hence "&No" and not "No".
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String(c.button))
                    b->click();
        });
        MessageBoxRequest request{"Save changes?", "Caption", c.style};
        EXPECT_EQ(runWindowMessageBox(request), c.expected) << c.style;
        // shownTitle is filled only by the timer, so this also proves that the box was found.
        EXPECT_EQ(shownTitle, QStringLiteral("Caption"));
    }
}

// A short text under a long caption: the box is as wide as the caption
// and the title bar's buttons need, so that the caption is not cut.
TEST_F(Dialogs, TheWindowMessageBoxIsWideEnoughForItsCaption)
{
    struct Case {
        const char* text;
        const char* caption;
    };
    // The second case is the telling one: the text "No." alone would make a box far narrower than
    // its caption. In the third the text sets the width.
    for (Case c : {Case{"ex", "Homelex"}, Case{"No.", "Homelex Document Assembly - Promissory Note"},
                   Case{"A text much longer than its caption, on one line of its own.", "Note"}}) {
        SCOPED_TRACE(c.caption);
        int width = 0;
        int captionWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            // The caption is measured in the box's font made bold, as an estimate of the title
            // bar's lettering.
            QFont title = box->font();
            title.setBold(true);
            captionWidth = QFontMetrics(title).horizontalAdvance(box->windowTitle());
            uitest::pressKey(box, Qt::Key_Escape);
        });
        runWindowMessageBox(MessageBoxRequest{c.text, c.caption, MB_OK});
        // Still 0 if the timer found no box; the width check would then say nothing about a
        // caption.
        ASSERT_GT(captionWidth, 0);
        EXPECT_GE(width, captionWidth + CaptionRoom);
    }
}

// A modal window of the program offers its close box and nothing else: a
// window manager shows minimise and maximise on any window that does not
// say otherwise, and a modal dialog minimised away leaves its owner disabled.
TEST_F(Dialogs, EveryKindOfModalWindowAsksForACloseBoxOnly)
{
    std::vector<std::pair<std::string, Qt::WindowFlags>> seen;
    auto look = [&](const char* kind) {
        // kind is captured by value because look has returned by the time the timer fires; seen
        // outlives all four windows and is captured by reference.
        QTimer::singleShot(0, [&seen, kind] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            seen.emplace_back(kind, modal->windowFlags());
            // A QMessageBox is a QDialog too, so it has to be tested first to be closed with
            // Escape.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                uitest::pressKey(box, Qt::Key_Escape);
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
    };
    look("template dialog");
    Dialog dialog(twoButtonTemplate(false), nullptr);
    dialog.doModal();
    look("property sheet");
    DialogTemplate page;
    page.id = 9103;
    page.caption = "Page";
    page.bounds = Rect{0, 0, 100, 60};
    page.flags = DialogFlag::Child;
    PropertyPage one(page);
    PropertySheet sheet("Sheet", nullptr, 0);
    sheet.addPage(&one);
    sheet.doModal();
    look("message box");
    runWindowMessageBox(MessageBoxRequest{"Save changes?", "Caption", MB_YESNO});
    look("file dialog");
    FileDialogOptions options;
    runFileDialog(nullptr, options);
    // Four entries mean that each window really opened and was looked at; a missing one would
    // otherwise go unnoticed in the loop.
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [kind, flags] : seen) {
        SCOPED_TRACE(kind);
        // With CustomizeWindowHint Qt drops its default title bar hints, so the buttons offered
        // are the ones asked for by flag.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    }
}

// Where a window manager still offers to minimise a modal dialog, the
// dialog comes back at once: its owner cannot be used while it is away.
TEST_F(Dialogs, AModalDialogThatIsMinimisedComesBack)
{
    bool minimisedAtFirst = false;
    bool backAgain = false;
    Dialog::setModalHook([&](Dialog& d) {
        QWidget* widget = widgetOf(d);
        widget->showMinimized();
        // Read at once, before further events run, to prove that the window was minimised in the
        // first place.
        minimisedAtFirst = widget->isMinimized();
        // Waits until both hold: a hidden window is not minimised either, so the first condition
        // alone would not show that it came back.
        backAgain = uitest::waitFor([&] { return !widget->isMinimized() && widget->isVisible(); }, 10000);
        d.endDialog(DialogResult::Cancel);
    });
    Dialog dialog(twoButtonTemplate(false), nullptr);
    EXPECT_EQ(dialog.doModal(), DialogResult::Cancel);
    EXPECT_TRUE(minimisedAtFirst);
    EXPECT_TRUE(backAgain);
}

TEST_F(Dialogs, TheClipboardCarriesTextAndNamedFormats)
{
    unsigned format = Clipboard::registerFormat("Homelex 16 Content");
    // Registering a name again gives the same number, which is how two users of a format find each
    // other's data.
    EXPECT_EQ(Clipboard::registerFormat("Homelex 16 Content"), format);
    EXPECT_NE(Clipboard::registerFormat("Other"), format);
    // Format 0 is the plain text in Windows-1252, here with 0xE9 as its last letter. Both formats
    // are placed in one call, and the named one starts with a zero byte to show that the data is
    // not cut there.
    Clipboard::setData({{0, {'c', 'a', 'f', 0xE9}}, {format, {0, 1, 2, 255}}});
    EXPECT_EQ(Clipboard::text().value_or(""), "caf\xE9");
    ASSERT_TRUE(Clipboard::hasFormat(format));
    EXPECT_EQ(*Clipboard::data(format), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    // Setting text replaces the whole contents, so the named format is gone as well.
    Clipboard::setText("plain");
    EXPECT_FALSE(Clipboard::hasFormat(format));
    EXPECT_EQ(Clipboard::text().value_or(""), "plain");
    // Line breaks: the system's on the clipboard, Windows text on this side,
    // whichever convention another program used.
    Clipboard::setText("one\r\ntwo");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\rc\r\nd"));
    // A lone \n, a lone \r and a \r\n pair each come back as one \r\n; the pair is not doubled.
    EXPECT_EQ(Clipboard::text().value_or(""), "a\r\nb\r\nc\r\nd");
}

// A filter's name that shows its patterns already, as the document
// template's does, is not given them a second time.
TEST_F(Dialogs, TheFileDialogShowsEachFilterNameWithItsPatternsOnce)
{
    QStringList shownFilters;
    QTimer::singleShot(0, [&shownFilters] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownFilters = dialog->nameFilters();
            dialog->reject();
        }
    });
    FileDialogOptions options;
    options.open = false;
    // Names and patterns alternate between bars, and a double bar ends the list. "Text (plain)"
    // has brackets but does not show its pattern, so *.txt must still be added to it.
    options.filter = "Homelex Files (*.hlx)|*.hlx|Text (plain)|*.txt||";
    runFileDialog(nullptr, options);
    EXPECT_EQ(shownFilters, (QStringList{"Homelex Files (*.hlx)", "Text (plain) (*.txt)"}));
}

TEST_F(Dialogs, TheFileDialogReturnsTheChosenFileOrNothing)
{
    uitest::ScratchProgramFolder folder;
    std::filesystem::path existing = folder.path() / "will.hlx";
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the dialog looks for it.
    std::ofstream(existing) << "x";
    for (bool accept : {true, false}) {
        FileDialogOptions options;
        options.filter = "Homelex Files|*.hlx;*.vrd|All Files|*.*||";
        options.fileMustExist = true;
        options.initialFolder = folder.path().string();
        options.fileName = "will.hlx";
        QStringList shownFilters;
        QTimer::singleShot(100, [accept, &shownFilters] {
            // Accepting chooses the selected file; rejecting cancels.
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shownFilters = dialog->nameFilters();
                // QFileDialog::accept is protected, so it is invoked by name as a slot; reject is
                // public and can be called directly.
                if (accept)
                    QMetaObject::invokeMethod(dialog, "accept");
                else
                    dialog->reject();
            }
        });
        std::optional<std::string> chosen = runFileDialog(nullptr, options);
        // The semicolons between patterns become spaces, the form in which Qt writes a name
        // filter.
        EXPECT_EQ(shownFilters, (QStringList{"Homelex Files (*.hlx *.vrd)", "All Files (*.*)"}));
        if (accept) {
            ASSERT_TRUE(chosen.has_value());
            EXPECT_EQ(std::filesystem::path(*chosen), existing);
        } else {
            // A cancelled dialog gives an empty optional and not an empty path.
            EXPECT_FALSE(chosen.has_value());
        }
    }
}

} // namespace
