// The editor on the real view, driven by real key and mouse events sent to
// its window on the offscreen display, over the sample will with three
// children: where the caret goes for each key (a table of key sequences
// and the caret's line and column), the ends of the document that must not
// wrap, the selection drawn by Shift and the mouse and its highlight,
// typing and Backspace into one repetition only (through Save, the saved
// streams as olefile reads them, and Open), where the caret stands after a
// typed character, the limits typing refuses, an empty body, Backspace
// over indents and tabs, drag-move and auto-scroll, and Find and the
// spelling check selecting and scrolling to what they found.
#include "tests/view/support/ViewStage.h"

#include "tests/support/OlefileStreams.h"

#include "view/editor/Editor.h"
#include "view/layout/CCyclicEditor.h"
#include "view/output/CSpellCheckDlg.h"
#include "view/output/FindState.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "resources/ResourceIds.h"
#include "model/CMeasurement.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "platform/paint/DeviceContext.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/paint/Bitmap.h"
#include "platform/spell/SpellChecker.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/WindowBridge.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using viewtest::ViewStage;

namespace {

// Each test starts in the editor on the answered sample will. Keys go to the view's widget and
// mouse events to its viewport through sendEvent, which returns once the event is handled, so a
// test can read the caret, the selection or the line texts right after a helper call. Expected
// texts are mostly built from the snapshot in lines, which SetUp takes before any edit.
class EditorOnWill : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The answers go in while the interview is up, and the switch to the editor follows, so
        // the snapshot below already holds the names and dates that the tests look for.
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.showAndPaint();
        stage.editor();
        stage.paint();
        lines = stage.lineTexts();
        ASSERT_GT(lines.size(), 20u);
    }

    CHomelexView& view() { return stage.view(); }
    Editor& editor() { return stage.view().GetEditor(); }
    CDocLayout& layout() { return *stage.state().GetLayout(); }
    QWidget* widget() { return platform::widgetOf(stage.view()); }
    // The cast is unchecked: the view's widget has to be a QAbstractScrollArea. Mouse positions
    // are measured in its viewport, not in the outer widget.
    QWidget* viewport() { return static_cast<QAbstractScrollArea*>(widget())->viewport(); }

    // The events live on the stack because sendEvent does not take ownership of them. The text
    // argument carries the character, apart from the key code, so a caller that types must pass
    // both.
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(widget(), &release);
    }
    void type(const std::string& text)
    {
        for (char c : text) {
            // A letter of either case becomes the same Qt key, and a capital adds Shift: 'D' is
            // Key_A + 3 with Shift. Other characters use their own code, which for printable ASCII
            // is the Qt key code too, so a blank is 0x20, Qt::Key_Space.
            const int qtKey = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a')
                : c >= 'A' && c <= 'Z'             ? Qt::Key_A + (c - 'A')
                                                   : c;
            key(qtKey, c >= 'A' && c <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier, QString(QChar(c)));
        }
    }
    void backspace() { key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); }

    // The window pixel of a line's column (inside its character cell).
    QPoint pixelOf(LineColumn at)
    {
        // PointAt answers in the layout's logical units and events need window pixels, so the
        // prepared context converts them. The small offset keeps the pixel off the border with the
        // column to the left and the line above. The result holds for the scroll position of the
        // moment, so take it after any scrolling.
        const platform::Point point = layout().PointAt(at);
        std::unique_ptr<platform::DeviceContext> dc = view().GetPreparedContext();
        const platform::Point device = dc->logicalToDevice(platform::Point{point.x + 1, point.y + 2});
        return QPoint(device.x, device.y);
    }
    // Qt's two button arguments differ: the first is the button that caused the event, which is
    // none for a move, and the second is what is held once the event has happened. Callers
    // therefore pass LeftButton for a press or a drag and NoButton for the release.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), viewport()->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    // Press and release fall on the same column with no move between them, which keeps this a
    // click and not a drag.
    void click(LineColumn at)
    {
        mouse(QEvent::MouseButtonPress, pixelOf(at), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, pixelOf(at), Qt::NoButton);
    }

    LineColumn caret() { return editor().CaretLineColumn(); }
    // The first line holding the text (the last one with lastOne).
    int lineWith(const std::string& text, bool lastOne = false)
    {
        // Searches the texts as they are now, not the snapshot, so rows that earlier edits changed
        // are found by their new text. When nothing matches, the failure is recorded and -1 is
        // returned.
        const std::vector<std::string> now = stage.lineTexts();
        int found = -1;
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i].find(text) != std::string::npos) {
                found = static_cast<int>(i);
                if (!lastOne)
                    break;
            }
        EXPECT_GE(found, 0) << "no line holds " << text;
        return found;
    }

    ViewStage stage;
    // The line texts as SetUp left them. Nothing refreshes them after an edit, so they serve as
    // the "before" side of comparisons.
    std::vector<std::string> lines;
};

// Column 3 of "2. Ben Doe" is the border between the literal "2. " and the child's name, so the
// test also settles which of the two pieces receives the typed text.
TEST_F(EditorOnWill, TypingIntoAChildsAnswerShowsThroughSaveAndOpenButLeavesTheAnswer)
{
    const int ben = lineWith("2. Ben Doe");
    click({ben, 3});
    type("Dr ");
    // After typing, the row starts "2. Dr Ben": column 5 lies behind "Dr", inside the new
    // characters. An Entry there shows that they joined the answer's piece and not the number
    // before it.
    const CDocPosition at = layout().PositionAt({ben, 5});
    ASSERT_EQ(at.m_pFragment->GetType(), CcsiFragment::Entry);
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(ben)], "2. Dr Ben Doe, born May 05, 2011");

    // Saved and opened: the editor shows the typed text whole, although
    // the interview's layout showed the shorter answer before it.
    const auto saved = doctest_support::programFolder() / "typed-into-an-answer.hlx";
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    stage.openFile(saved);
    stage.interview();
    stage.paint();
    // Comparing with the snapshot shows that the typed "Dr " is kept apart from the stored answer:
    // the interview still has the old name, and the switch to the editor below brings the typed
    // text back.
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(ben)], lines[static_cast<std::size_t>(ben)])
        << "the interview shows the stored answer";
    stage.editor();
    stage.paint();
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(ben)], "2. Dr Ben Doe, born May 05, 2011");
}

// An answer outside a repeating group, and the first repetition's, keeps
// its shown text in the view alone: what is typed into it, or taken from
// it, must still come back from Save and Open; and an answer that Enter
// cuts in two must not show whole again beside its cut-off part.
TEST_F(EditorOnWill, EditsOfAnAnswerOfTheFirstRepetitionOrOfNoGroupComeBackFromSaveAndOpen)
{
    // The search text in line only finds the row; column counts from the start of the whole row,
    // so "Ann Doe, born" with column 3 means the "A" in "1. Ann Doe". Typing comes first, then the
    // backspaces, then Enter. The expected text is a prefix of the row.
    struct Case {
        const char* name;
        const char* line;
        int column;
        const char* typed;
        int backspaces;
        bool enter;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"typed into the spouse's name", "I am married to John Doe.", 16, "Dr ", 0, false,
         "I am married to Dr John Doe."},
        {"typed into the first child's name", "Ann Doe, born", 3, "Dr ", 0, false, "1. Dr Ann Doe, born May 04, 2010"},
        {"a letter taken from it again", "Ann Doe, born", 8, "", 1, false, "1. Dr An Doe, born May 04, 2010"},
        {"Enter inside the executor's name", "I appoint Ray Roe", 12, "", 0, true, "I appoint Ra"},
        {"Enter inside the second child's name", "2. Ben Doe", 5, "", 0, true, "2. Be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.editor();
        stage.paint();
        const int row = lineWith(c.line);
        click({row, c.column});
        type(c.typed);
        for (int i = 0; i < c.backspaces; ++i)
            backspace();
        if (c.enter)
            key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // rfind with position 0 can match at the start of the string alone, so this is a prefix
        // test.
        ASSERT_EQ(stage.lineTexts()[static_cast<std::size_t>(row)].rfind(c.expected, 0), 0u)
            << stage.lineTexts()[static_cast<std::size_t>(row)];
        // Taken after the edit and compared in full after reopening, so a cut-off part that was
        // lost, or a name shown whole again beside it, appears as a difference in some line.
        const std::vector<std::string> before = stage.lineTexts();

        const auto saved = doctest_support::programFolder() / "edited-answer.hlx";
        ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
        stage.openFile(saved);
        // Goes from the opened file straight to the editor, without the interview step that the
        // other save tests take first, so the edited answers have to come back without it.
        stage.editor();
        stage.paint();
        EXPECT_EQ(stage.lineTexts(), before);
    }
}

// One row of the key table: place the caret at start, send the keys in order, then compare the
// caret and the number of beeps. The beeps are an exact count, so 0 also demands that an ordinary
// move stays silent.
struct CaretCase {
    const char* name;
    LineColumn start; // a column of -1 is the line's end
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    LineColumn expected; // likewise
    unsigned beeps;
};

TEST_F(EditorOnWill, CaretKeysMoveByCharactersWordsLinesAndEnds)
{
    const int last = static_cast<int>(lines.size()) - 1;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Line 8 is "I am married to John Doe."; lines 10 to 12 the children.
    const std::vector<CaretCase> cases = {
        {"right at a line's end goes to the next line's start", {3, -1}, {{Qt::Key_Right, none}}, {4, 0}, 0},
        {"left at a line's start goes to the line above's end", {4, 0}, {{Qt::Key_Left, none}}, {3, -1}, 0},
        {"right at the document's end stays there", {last, -1}, {{Qt::Key_Right, none}}, {last, -1}, 1},
        {"left at the document's start stays there", {0, 0}, {{Qt::Key_Left, none}}, {0, 0}, 1},
        {"right and left by characters",
         {8, 3},
         {{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Left, none}},
         {8, 4},
         0},
        {"home and end", {8, 5}, {{Qt::Key_End, none}}, {8, -1}, 0},
        {"home", {8, 5}, {{Qt::Key_Home, none}}, {8, 0}, 0},
        {"ctrl+right to the next word", {8, 0}, {{Qt::Key_Right, ctrl}}, {8, 2}, 0},
        {"ctrl+right on the last word goes to the line's end", {8, 21}, {{Qt::Key_Right, ctrl}}, {8, -1}, 0},
        {"ctrl+right at a line's end goes on to the next line", {8, -1}, {{Qt::Key_Right, ctrl}}, {9, 0}, 0},
        {"ctrl+left to the word's start", {8, 6}, {{Qt::Key_Left, ctrl}}, {8, 5}, 0},
        {"ctrl+left on the first word goes to column 0", {8, 2}, {{Qt::Key_Left, ctrl}}, {8, 0}, 0},
        {"down into the next repetition", {10, 3}, {{Qt::Key_Down, none}}, {11, 3}, 0},
        {"up out of a repetition", {12, 3}, {{Qt::Key_Up, none}, {Qt::Key_Up, none}}, {10, 3}, 0},
        {"up on the first line only beeps", {0, 2}, {{Qt::Key_Up, none}}, {0, 2}, 1},
        {"down on the last line only beeps", {last, 0}, {{Qt::Key_Down, none}}, {last, 0}, 1},
        {"page up on the first line only beeps", {0, 0}, {{Qt::Key_PageUp, none}}, {0, 0}, 1},
        {"page down on the last line only beeps", {last, 0}, {{Qt::Key_PageDown, none}}, {last, 0}, 1},
        {"ctrl+end and ctrl+home", {8, 3}, {{Qt::Key_End, ctrl}}, {last, -1}, 0},
        {"ctrl+home", {20, 3}, {{Qt::Key_Home, ctrl}}, {0, 0}, 0},
    };
    auto resolve = [&](LineColumn at) {
        if (at.column < 0)
            at.column = layout().GetLine(at.line)->GetColumnCount();
        return at;
    };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor().Caret().PlaceCaretAtLine(resolve(c.start));
        // Checks the start before sending keys; otherwise a misplaced start could look like a
        // wrong move.
        ASSERT_EQ(caret(), resolve(c.start));
        // The beep counter runs on across cases, so each case compares the difference and not the
        // total.
        const unsigned before = platform::Window::beepCount();
        // For the case by characters, the caret goes from column 3 to 4, to 5 and back to 4.
        for (const auto& [qtKey, modifiers] : c.keys)
            key(qtKey, modifiers);
        EXPECT_EQ(caret(), resolve(c.expected));
        EXPECT_EQ(platform::Window::beepCount() - before, c.beeps);
        // The system caret stands at the caret's point.
        std::unique_ptr<platform::DeviceContext> dc = view().GetPreparedContext();
        // A caret can be right in the document and still be drawn in the wrong place, so the drawn
        // position is compared too, in device pixels after conversion from the layout's units.
        EXPECT_EQ(platform::Caret::position(), dc->logicalToDevice(layout().PointAt(caret())));
    }
}

TEST_F(EditorOnWill, PageDownAndUpMoveAWindowAndScrollWithTheCaret)
{
    key(Qt::Key_PageDown);
    const LineColumn down = caret();
    EXPECT_GT(down.line, 0);
    const platform::Rect visible = view().GetVisibleRect();
    // Both ends of the caret's line must lie inside the visible rectangle; a line cut by the
    // window's edge would fail.
    const LayoutRange range = layout().GetLineRange(down.line);
    EXPECT_GE(range.start, visible.top);
    EXPECT_LE(range.end, visible.bottom);
    key(Qt::Key_PageUp);
    // Asks for a move upwards, not for a return to the exact starting line.
    EXPECT_LT(caret().line, down.line);
}

TEST_F(EditorOnWill, ShiftSelectsColumnsAndOnlyTheChangedColumnIsRepainted)
{
    editor().Caret().PlaceCaretAtLine({8, 0});
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    LineColumn first, last;
    ASSERT_TRUE(editor().GetSelectionRange(first, last));
    EXPECT_EQ(first, (LineColumn{8, 0}));
    EXPECT_EQ(last, (LineColumn{8, 4}));
    // This has to be a copy: the editor's own region changes with the next key, and the old one is
    // needed for the comparison below.
    const platform::Region four = editor().SelectionRegion();
    const platform::Point x0 = layout().PointAt({8, 0});
    const platform::Point x4 = layout().PointAt({8, 4});
    EXPECT_EQ(four.boundingRect().left, x0.x);
    EXPECT_EQ(four.boundingRect().right, x4.x);

    key(Qt::Key_Right, Qt::ShiftModifier);
    // Exclusive-or leaves what differs between the old and the new highlight. Extending from
    // column 4 to 5 must leave one rectangle, the cell between x4 and x5; a second rectangle would
    // mean that the part already selected had changed too.
    const platform::Region changed = editor().SelectionRegion().xored(four);
    const platform::Point x5 = layout().PointAt({8, 5});
    ASSERT_EQ(changed.rects().size(), 1u);
    EXPECT_EQ(changed.rects()[0].left, x4.x);
    EXPECT_EQ(changed.rects()[0].right, x5.x);

    // Shift+Left comes back over the anchor: the selection turns round.
    for (int i = 0; i < 7; ++i)
        key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_TRUE(editor().GetSelectionRange(first, last));
    EXPECT_EQ(first, (LineColumn{7, static_cast<int>(lines[7].size()) - 1}));
    EXPECT_EQ(last, (LineColumn{8, 0}));

    // An arrow without Shift ends the selection, and its highlight region must become empty with
    // it, or the old highlight would stay on the screen.
    key(Qt::Key_Right);
    EXPECT_FALSE(editor().HasSelection());
    EXPECT_TRUE(editor().SelectionRegion().isEmpty());
}

TEST_F(EditorOnWill, AMouseDragSelectsFromThePressToTheRelease)
{
    mouse(QEvent::MouseButtonPress, pixelOf({3, 10}), Qt::LeftButton);
    mouse(QEvent::MouseMove, pixelOf({4, 20}), Qt::LeftButton);
    mouse(QEvent::MouseMove, pixelOf({5, 4}), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, pixelOf({5, 4}), Qt::NoButton);
    // The anchor keeps the place of the press through both moves while the caret follows the
    // mouse. The places are compared as line and column, since the anchor itself is a document
    // position.
    EXPECT_EQ(editor().LineColumnOf(editor().m_posAnchor), (LineColumn{3, 10}));
    EXPECT_EQ(caret(), (LineColumn{5, 4}));
    // The tail of line 3, line 4 across the text's width, the head of 5.
    const platform::Region& region = editor().SelectionRegion();
    const PageMetrics& metrics = layout().Metrics();
    // Probes one unit right of a column's left edge, so it asks about the character cell that
    // starts at that column. The selection includes its first column and excludes its last: {3,
    // 10} is inside and {3, 9} is not, {5, 3} is inside and {5, 4} is not.
    auto inside = [&](LineColumn at, int dx) {
        const platform::Point p = layout().PointAt(at);
        return region.contains(platform::Point{p.x + dx, p.y + 2});
    };
    EXPECT_FALSE(inside({3, 9}, 1));
    EXPECT_TRUE(inside({3, 10}, 1));
    // A line whose selection goes on to the next is highlighted up to the right edge of the text
    // area, even where its characters end earlier, and a line selected from its start begins at
    // the left margin.
    EXPECT_TRUE(region.contains(platform::Point{metrics.rightEdge - 1, layout().GetLineRange(3).start + 2}));
    EXPECT_TRUE(region.contains(platform::Point{metrics.leftMargin, layout().GetLineRange(4).start + 2}));
    EXPECT_TRUE(inside({5, 3}, 1));
    EXPECT_FALSE(inside({5, 4}, 1));
    EXPECT_FALSE(inside({6, 0}, 1));

    // A click inside the selection without moving: it goes, and the caret
    // goes to the click.
    click({4, 6});
    // A press inside a selection may be the start of dragging it elsewhere, so the click has to be
    // complete, with no move in between, before the selection goes.
    EXPECT_FALSE(editor().HasSelection());
    EXPECT_EQ(caret(), (LineColumn{4, 6}));
}

TEST_F(EditorOnWill, TypingIntoOneChildChangesThatChildOnlyThroughSaveAndOpen)
{
    const int ben = lineWith("2. Ben Doe");
    // "born" starts at column 12 of "2. Ben Doe, born", in the literal text behind the name. This
    // covers text shared by all the children, where the earlier tests typed into answers.
    const int born = static_cast<int>(lines[static_cast<std::size_t>(ben)].find("born"));
    click({ben, born});
    type("Big ");
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(ben)], "2. Ben Doe, Big born May 05, 2011");
    EXPECT_EQ(caret(), (LineColumn{ben, born + 4}));
    backspace();
    backspace();
    backspace();
    backspace();
    type("Dr ");
    const std::vector<std::string> edited = stage.lineTexts();
    EXPECT_EQ(edited[static_cast<std::size_t>(ben)], "2. Ben Doe, Dr born May 05, 2011");
    // The rows above and below come from the same template text as child 2's, so an edit written
    // to the shared text instead of to the one repetition would show here.
    EXPECT_EQ(edited[static_cast<std::size_t>(ben - 1)], lines[static_cast<std::size_t>(ben - 1)]) << "child 1";
    EXPECT_EQ(edited[static_cast<std::size_t>(ben + 1)], lines[static_cast<std::size_t>(ben + 1)]) << "child 3";
    EXPECT_TRUE(stage.document().isModified());

    const auto saved = doctest_support::programFolder() / "typed-into-child-2.hlx";
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    // As olefile reads the file: child 2's text is in the repetitions'
    // stream, and in no other stream (the template's own text, which
    // child 1 shows, is as it was).
    std::map<std::string, std::string> streams;
    {
        // Each row of the listing is a stream's name, a blank and its bytes in hexadecimal. The
        // split is at the last blank because a name may itself contain blanks while the
        // hexadecimal part does not.
        std::istringstream listing(testsupport::olefileStreams(saved));
        for (std::string row; std::getline(listing, row);) {
            const std::size_t blank = row.rfind(' ');
            ASSERT_NE(blank, std::string::npos) << row;
            std::string bytes;
            // Two digits make one byte: "44" gives 0x44, the letter D. The bound i + 1 keeps the
            // second digit inside the row, and a row that ends at its blank gives an empty string.
            for (std::size_t i = blank + 1; i + 1 < row.size(); i += 2)
                bytes += static_cast<char>(std::stoi(row.substr(i, 2), nullptr, 16));
            streams[row.substr(0, blank)] = bytes;
        }
    }
    ASSERT_TRUE(streams.count(CCyclicEditor::StreamName)) << testsupport::olefileStreams(saved);
    // One comparison of two truths covers both directions: the repetitions' stream must contain
    // the edited text, and any other stream must not. Searching with the words around "Dr" asks
    // for the joined text, not for the typed letters alone.
    for (const auto& [name, bytes] : streams)
        EXPECT_EQ(bytes.find(", Dr born") != std::string::npos, name == CCyclicEditor::StreamName) << name;
    stage.openFile(saved);
    stage.interview();
    stage.paint();
    stage.editor();
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), edited);
}

TEST_F(EditorOnWill, DeleteTakesTheNextCharacterAndNothingAtTheDocumentsEnd)
{
    click({8, 5});
    key(Qt::Key_Delete);
    // Column 5 is the "m" of "married". Delete takes the character to the right of the caret, so
    // the caret keeps its column, unlike with Backspace.
    EXPECT_EQ(stage.lineTexts()[8], "I am arried to John Doe.");
    EXPECT_EQ(caret(), (LineColumn{8, 5}));

    key(Qt::Key_End, Qt::ControlModifier);
    const std::vector<std::string> before = stage.lineTexts();
    const LineColumn end = caret();
    key(Qt::Key_Delete);
    EXPECT_EQ(stage.lineTexts(), before) << "nothing after the caret to delete";
    EXPECT_EQ(caret(), end);
}

TEST_F(EditorOnWill, BackspaceAtTheDocumentsStartBeepsAndKeepsEverything)
{
    editor().Caret().CaretToDocStart();
    const unsigned beeps = platform::Window::beepCount();
    backspace();
    EXPECT_EQ(stage.lineTexts(), lines);
    EXPECT_EQ(platform::Window::beepCount(), beeps + 1);
}

TEST_F(EditorOnWill, TypingIsRefusedBeyondTheLastOffsetOfAPiece)
{
    // A text piece of more than 4095 characters: typing inside its first
    // 4095 goes in, beyond them it is refused, never put at offset 1.
    const int line = lineWith("I am married to");
    CDocPosition at = layout().PositionAt(LineColumn{line, 0});
    // This points at the document's own string, so appending to it lengthens the piece without any
    // key events. The layout is not told, which is why the caret's offset is set directly below
    // and not through a column.
    std::string* text = layout().GetFragmentText(at.m_pFragment, at.m_nRepetition);
    ASSERT_NE(text, nullptr);
    // The copy is put back at the end of the test.
    const std::string original = *text;
    text->append(5000, 'z');
    editor().m_posCaret = at;
    // Offset 4500 lies inside the lengthened string but beyond 4095, so a refusal here comes from
    // the offset limit and not from a caret behind the text's end.
    editor().m_posCaret.m_nOffset = 4500;
    const unsigned beeps = platform::Window::beepCount();
    type("Q");
    EXPECT_EQ(text->find('Q'), std::string::npos);
    EXPECT_EQ(platform::Window::beepCount(), beeps + 1);
    editor().m_posCaret.m_nOffset = 2;
    type("Q");
    // The piece is still more than 5000 characters long, and typing at offset 2 works: the limit
    // applies to where the caret stands, not to the length of the piece.
    EXPECT_EQ(text->find('Q'), 2u);
    *text = original;
}

TEST_F(EditorOnWill, ControlLettersTypeNothing)
{
    click({8, 5});
    // Ctrl+H arrives with the same "\b" text that Backspace carries. Were the text alone to
    // decide, the blank before "married" would be taken out.
    key(Qt::Key_H, Qt::ControlModifier, QStringLiteral("\b"));
    EXPECT_EQ(stage.lineTexts()[8], lines[8]);
}

} // namespace

namespace {

// A small document of its own for each case, in the editor at once.
class EditorOnFixture : public ::testing::Test {
protected:
    // Can be called again within one test, as the tests with case tables do, because the stage is
    // kept and just the document is replaced. Pointers into the previous document's fragments or
    // layout must not be used after it.
    void openEditor(const std::function<void(TemplateBuilder&)>& build)
    {
        // The case before typed into its document: it goes unsaved.
        stage.document().setModifiedFlag(false);
        stage.open(build, "SMALL");
        stage.interview();
        stage.showAndPaint();
        stage.editor();
        stage.paint();
    }
    Editor& editor() { return stage.view().GetEditor(); }
    CDocLayout& layout() { return *stage.state().GetLayout(); }
    QWidget* widget() { return platform::widgetOf(stage.view()); }
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(widget(), &release);
    }
    // For lower-case letters only; the key code is counted from 'a'.
    void typeLetter(char c) { key(Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c))); }

    ViewStage stage;
};

// Starts from the builder's default style, so the paragraphs differ from plain ones in alignment
// and left indent alone. The prototype ends with this function; paragraphs use the pointer that
// the builder returns.
CcsiParaStyle* styleOf(TemplateBuilder& b, std::uint16_t alignment, float leftIndentInches)
{
    CcsiParaStyle prototype;
    b.defaultParaStyle()->CopyTo(prototype);
    prototype.SetAlignment(alignment);
    prototype.GetFormat().leftIndent = CMeasurement::FromInches(leftIndentInches);
    return b.paraStyle(prototype);
}

TEST_F(EditorOnFixture, ALastLineOfOnlyATabEndsTheCaretsWalk)
{
    openEditor([](TemplateBuilder& b) {
        CcsiSection* section = b.addSection();
        b.addText(b.addParagraph(section), "First line");
        CcsiParagraph* last = b.addParagraph(section);
        b.addTab(last);
        b.addText(last, "");
    });
    ASSERT_EQ(layout().GetLineCount(), 2) << ::testing::PrintToString(stage.lineTexts());
    // "First line" has ten characters, so column 10 is its end.
    editor().Caret().PlaceCaretAtLine({0, 10});
    const unsigned beeps = platform::Window::beepCount();
    // Right over the line's end onto the tab, which is stepped over: there
    // is nowhere further, so the walk ends instead of going round.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Right);
    EXPECT_EQ(editor().CaretLineColumn().line, 1);
    // At least one beep, not an exact number: several Right presses are sent, and what matters is
    // that the walk reports the end and stays on the last line.
    EXPECT_GE(platform::Window::beepCount(), beeps + 1);
    key(Qt::Key_Home);
    key(Qt::Key_Left);
    // The way back must work as well: from the start of the tab's line, Left reaches the end of
    // the line above.
    EXPECT_EQ(editor().CaretLineColumn(), (LineColumn{0, 10}));
}

TEST_F(EditorOnFixture, EverythingStruckOutStillGivesTheCaretALineToTypeInto)
{
    openEditor([](TemplateBuilder& b) {
        // Struck-out text gives the editor's lines no characters, so a paragraph made only of it
        // leaves nothing to stand on. The line is counted after the caret has been placed, and the
        // typed letter must show alone, not struck out itself.
        CLogFont font = TemplateBuilder::font("Times New Roman", 12);
        font.strikeOut = 1;
        CcsiSection* section = b.addSection();
        b.addText(b.addParagraph(section), "All of it struck out", b.charStyle(font));
    });
    const platform::Point margins{layout().Metrics().leftMargin, layout().Metrics().topMargin};
    editor().Caret().PlaceCaretAt(margins);
    ASSERT_EQ(layout().GetLineCount(), 1);
    typeLetter('a');
    EXPECT_EQ(stage.lineTexts(), (std::vector<std::string>{"a"}));
}

TEST_F(EditorOnFixture, AnEmptyBodyGetsACaretAndTypingChangesNothing)
{
    // A section without any paragraph: there is no fragment for the caret to stand in. The view
    // must own the system caret all the same, and typing, moving and Backspace must each cope with
    // having no line.
    openEditor([](TemplateBuilder& b) { b.addSection(); });
    editor().Caret().PlaceCaretAt(platform::Point{0, 0});
    EXPECT_EQ(platform::Caret::owner(), &stage.view());
    typeLetter('a');
    key(Qt::Key_Right);
    key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_TRUE(stage.lineTexts().empty());
}

// A tab takes one column whatever its width, so in "ab", tab, "cd" column 2 is before the tab and
// column 3 after it. Typing at 2 gives "abx cd" with the caret at 3; typing at 3 gives "ab xcd"
// with the caret at 4.
struct TypedCase {
    const char* name;
    std::uint16_t alignment;
    float indent;
    bool tabAfter; // the line is "ab", a tab, "cd" (a tab shows as a blank)
    LineColumn start; // where the caret is placed
    std::string line; // the caret's line after typing "x"
    int column; // the caret's column after it
};

TEST_F(EditorOnFixture, TheCaretStandsAfterTheTypedCharacterWhereverTheLineStarts)
{
    const std::vector<TypedCase> cases = {
        {"column 0 of an indented line", CcsiParaStyle::Left, 1.0f, false, {0, 0}, "xabcd", 1},
        {"just before a tab", CcsiParaStyle::Left, 0.0f, true, {0, 2}, "abx cd", 3},
        {"just after a tab", CcsiParaStyle::Left, 0.0f, true, {0, 3}, "ab xcd", 4},
        {"inside a right-aligned line", CcsiParaStyle::Right, 0.0f, false, {0, 2}, "abxcd", 3},
        {"inside a centred line", CcsiParaStyle::Centred, 0.0f, false, {0, 2}, "abxcd", 3},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor([&](TemplateBuilder& b) {
            CcsiParagraph* paragraph = b.addParagraph(b.addSection(), styleOf(b, c.alignment, c.indent));
            b.addText(paragraph, "ab");
            if (c.tabAfter)
                b.addTab(paragraph);
            b.addText(paragraph, "cd");
        });
        editor().Caret().PlaceCaretAtLine(c.start);
        // Column 99 is far beyond the line, and its point stands for the line's end. It is
        // measured before typing because a right-aligned line has to grow to the left, with its
        // end where it was.
        const int rightBefore = layout().PointAt({0, 99}).x;
        typeLetter('x');
        ASSERT_EQ(stage.lineTexts().size(), 1u);
        EXPECT_EQ(stage.lineTexts()[0], c.line);
        EXPECT_EQ(editor().CaretLineColumn(), (LineColumn{0, c.column}));
        // The system caret is at the typed character's right edge.
        EXPECT_EQ(editor().CaretPoint(), layout().PointAt({0, c.column}));
        if (c.alignment == CcsiParaStyle::Right) {
            EXPECT_EQ(layout().PointAt({0, 99}).x, rightBefore) << "the line still ends at the right edge";
        }
    }
}

} // namespace

namespace {

constexpr const char* SpellingComplete = "The Spelling Check of this document is complete.";

TEST_F(EditorOnWill, FindAndSpellCheckAreOnInTheEditorAndFindNextOnceSearched)
{
    for (int id : {resources::Command::Find, resources::Command::SpellCheck})
        EXPECT_TRUE(stage.frame().commandState(id).enabled) << id;
    // The search state is shared by the whole run and outlives the fixture, so the test sets it
    // explicitly before each question and leaves it at 0 for the tests that follow.
    FindState::ForRun().m_hasSearched = 0;
    EXPECT_FALSE(stage.frame().commandState(resources::Command::FindNext).enabled);
    FindState::ForRun().m_hasSearched = 1;
    EXPECT_TRUE(stage.frame().commandState(resources::Command::FindNext).enabled);
    FindState::ForRun().m_hasSearched = 0;
}

TEST_F(EditorOnWill, TheSpellCheckChangesIgnoresAndAddsTypedWordsAndGoesOnToTheEnd)
{
    // Without a dictionary no word could be judged, so the test is skipped and not failed.
    if (platform::SpellChecker::defaultDictionary().empty())
        GTEST_SKIP() << "no en_US dictionary installed (hunspell-en-us)";
    const int line = lineWith("I am married to");
    // The added word goes into the user's list for good: a word of this
    // run's own, so that a run in the same home finds it unknown too.
    std::string added = "Zorb";
    // Writes the process number in base 26 with the lowest digit first, as letters: 1000 gives
    // "mmb", so the word is "Zorbmmb". Letters are used so that it stays a single word.
    for (unsigned n = static_cast<unsigned>(::getpid()); n > 0; n /= 26)
        added += static_cast<char>('a' + n % 26);
    click({line, 0});
    type("Teh hapy " + added + " ");
    key(Qt::Key_Home, Qt::ControlModifier);

    std::vector<std::string> offered;
    std::vector<LineColumn> selectedAt;
    // The hook answers the dialog in place of a user. It holds references to this test's local
    // variables, so it has to be taken away again before they go out of scope, which is done right
    // after the command.
    platform::Dialog::setModalHook([&](platform::Dialog& d) {
        const std::string word = d.controlText(CSpellCheckDlg::WordEdit);
        offered.push_back(word);
        // The word is selected in the view when the dialog asks about it.
        LineColumn first, last;
        // The place is recorded only if there is a selection, so the later comparison of the two
        // list sizes fails if a word was offered without being selected.
        if (editor().GetSelectionRange(first, last))
            selectedAt.push_back(first);
        if (word == "Teh") {
            // The replacement has to be in the box before the Change button is pressed, since the
            // button acts on what the box holds.
            d.setControlText(CSpellCheckDlg::ChangeToCombo, "The");
            d.onCommandMessage(CSpellCheckDlg::ChangeButton);
        } else if (word == "hapy") {
            d.onCommandMessage(CSpellCheckDlg::IgnoreButton);
        } else if (word == added) {
            d.onCommandMessage(CSpellCheckDlg::AddButton);
        } else {
            // A word that was not expected is ignored so that the check can go on to its end; it
            // then shows up in the comparison of the offered words.
            d.onCommandMessage(CSpellCheckDlg::IgnoreButton);
        }
    });
    // Must exist before the command runs, so that the closing message is recorded.
    platform::MessageBoxRecorder boxes;
    stage.frame().routeCommand(resources::Command::SpellCheck);
    platform::Dialog::setModalHook({});

    // The exact list also says that no other word of the will, its names included, is offered, and
    // that the added word is asked about once.
    EXPECT_EQ(offered, (std::vector<std::string>{"Teh", "hapy", added}));
    ASSERT_EQ(selectedAt.size(), offered.size());
    EXPECT_EQ(selectedAt[0], (LineColumn{line, 0}));
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(line)], "The hapy " + added + " I am married to John Doe.");
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, SpellingComplete);
}

TEST_F(EditorOnWill, AWordPartlyBoldIsReplacedWholeEachPieceKeepingItsStyle)
{
    const int line = lineWith("I am married to");
    // "married" as two pieces: "mar" plain, "ried" bold.
    editor().SelectRange({line, 8}, {line, 12});
    editor().TakeFormatOutcome(editor().Formats().OnBold(editor().m_posAnchor, editor().SelectionEnd()));
    editor().ClearSelectionHighlight();
    CDocPosition bold = layout().PositionAt({line, 9});
    CDocPosition plain = layout().PositionAt({line, 6});
    // Makes sure that the bold command really split the word; in a single piece the replacement
    // below would prove nothing.
    ASSERT_NE(bold.m_pFragment, plain.m_pFragment);

    // Replaces seven columns by six letters across the border of the pieces. The plain piece gave
    // up three letters, "mar", and gets three back, "wed"; the bold piece gets the remaining "ded"
    // in place of "ried".
    view().ReplaceTextAt(line, 5, 7, "wedded");
    // The replacement changes the pieces' text; the lines are laid out anew here, before their
    // texts are read.
    view().RelayoutChanged();
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(line)], "I am wedded to John Doe.");
    EXPECT_EQ(*layout().GetFragmentText(plain.m_pFragment, 0), "I am wed");
    EXPECT_EQ(layout().GetFragmentText(bold.m_pFragment, 0)->rfind("ded", 0), 0u);
}

TEST_F(EditorOnWill, AFoundWordFarDownIsSelectedAndScrolledIntoTheWindow)
{
    // A window of a few lines, so that the will's end lies below it.
    stage.showAndPaint(700, 260);
    const int line = lineWith("Testator", true);
    const platform::Rect before = view().GetVisibleRect();
    // Without this the test could pass in a window tall enough to need no scrolling.
    ASSERT_GT(layout().GetLineRange(line).end, before.bottom) << "the line starts out of sight";
    // "Testator" is eight letters long, so the selection runs from column 31 up to column 39,
    // which is not included.
    view().SelectColumnSpan(line, 31, 8, false);
    const platform::Rect visible = view().GetVisibleRect();
    const LayoutRange range = layout().GetLineRange(line);
    EXPECT_GE(range.start, visible.top);
    EXPECT_LE(range.end, visible.bottom);
    LineColumn first, last;
    ASSERT_TRUE(editor().GetSelectionRange(first, last));
    EXPECT_EQ(first, (LineColumn{line, 31}));
    EXPECT_EQ(last, (LineColumn{line, 39}));
    // And the system caret is where the selection ends, in the window.
    std::unique_ptr<platform::DeviceContext> dc = view().GetPreparedContext();
    // The context is prepared after the scrolling, so the conversion uses the new scroll position.
    EXPECT_EQ(platform::Caret::position(), dc->logicalToDevice(layout().PointAt(last)));
}

} // namespace

namespace {

// The environment variable wins when it is set and not empty; otherwise the folder compiled into
// the test is used. create_directories accepts a folder that already exists and throws if it
// cannot make one.
std::filesystem::path screenshots()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(binary && *binary ? binary : HOMELEX_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// The pictures are written for people to look at: the test checks that each was saved and how the
// selection stands, but compares no pixels.
TEST_F(EditorOnWill, PicturesOfASelectionABoldWordAndAStruckOutWord)
{
    const int married = lineWith("I am married to");
    const int gift = lineWith("I give all of my property");
    const int guardian = lineWith("If a guardian is needed");

    // "married" in bold, by the format command on a Shift selection.
    editor().Caret().PlaceCaretAtLine({married, 5});
    for (int i = 0; i < 7; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    editor().TakeFormatOutcome(editor().Formats().OnBold(editor().m_posAnchor, editor().SelectionEnd()));
    // End without Shift drops the selection, so the first picture shows the bold letters without a
    // highlight over them.
    key(Qt::Key_End);
    EXPECT_TRUE(stage.paint().saveAsPng((screenshots() / "editor-bold-word.png").string()));

    // "wherever it is," struck out by Delete on its selection.
    const int wherever = static_cast<int>(stage.lineTexts()[static_cast<std::size_t>(gift)].find("wherever"));
    editor().Caret().PlaceCaretAtLine({gift, wherever});
    // "wherever it is," has fifteen characters, the comma included.
    for (int i = 0; i < 15; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Delete);
    EXPECT_FALSE(editor().HasSelection());
    EXPECT_TRUE(stage.paint().saveAsPng((screenshots() / "editor-struck-out-word.png").string()));

    // A selection dragged out with the mouse over two lines.
    mouse(QEvent::MouseButtonPress, pixelOf({guardian, 3}), Qt::LeftButton);
    mouse(QEvent::MouseMove, pixelOf({guardian + 1, 10}), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, pixelOf({guardian + 1, 10}), Qt::NoButton);
    EXPECT_TRUE(editor().HasSelection());
    const platform::Bitmap picture = stage.paint();
    EXPECT_TRUE(picture.saveAsPng((screenshots() / "editor-selection.png").string()));
}

} // namespace

namespace {

TEST_F(EditorOnWill, EmptyingAChildsLineAndBackspacingItAwayLeavesTheOtherChildren)
{
    const int ben = lineWith("2. Ben Doe");
    const std::string benLine = lines[static_cast<std::size_t>(ben)];
    key(Qt::Key_Home, Qt::ControlModifier);
    // The caret starts behind the last character. The row has 29 characters, so 30 Backspaces
    // follow: 29 empty it and the last removes the empty line.
    editor().Caret().PlaceCaretAtLine({ben, static_cast<int>(benLine.size())});
    // Every character of child 2's line, then the empty line itself.
    for (std::size_t i = 0; i < benLine.size() + 1; ++i)
        backspace();
    const std::vector<std::string> after = stage.lineTexts();
    // Exactly one match is asked for, so both a lost line and a doubled one fail.
    EXPECT_EQ(std::count(after.begin(), after.end(), lines[static_cast<std::size_t>(ben - 1)]), 1)
        << "child 1 keeps its line";
    EXPECT_EQ(std::count(after.begin(), after.end(), lines[static_cast<std::size_t>(ben + 1)]), 1)
        << "child 3 keeps its line";
    EXPECT_EQ(std::count(after.begin(), after.end(), benLine), 0);
    // The caret went up to the end of the line above.
    const LineColumn at = caret();
    // The position has to be valid before its line number is used as an index below.
    ASSERT_TRUE(at.IsValid());
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(at.line)], lines[static_cast<std::size_t>(ben - 1)]);
}

} // namespace

namespace {

TEST_F(EditorOnFixture, BackspaceAtAnIndentedStartTakesTheIndentOnceAndThenNothing)
{
    struct Case {
        const char* name;
        float indent;
        bool removed;
    };
    // 0.01 inch is 0.72 of a point, less than one whole point, so that line already starts where a
    // plain one does and Backspace has nothing visible to take away.
    for (const Case& c : {Case{"an inch", 1.0f, true}, Case{"under one whole point", 0.01f, false}}) {
        SCOPED_TRACE(c.name);
        openEditor([&](TemplateBuilder& b) {
            CcsiSection* section = b.addSection();
            b.addText(b.addParagraph(section), "First");
            b.addText(b.addParagraph(section, styleOf(b, CcsiParaStyle::Left, c.indent)), "abcd");
        });
        editor().Caret().PlaceCaretAtLine({1, 0});
        const int indentedX = layout().PointAt({1, 0}).x;
        key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        EXPECT_EQ(stage.lineTexts(), (std::vector<std::string>{"First", "abcd"}));
        // Compares two truths: the line must move left for the inch and must stay where it is for
        // the tiny indent.
        EXPECT_EQ(layout().PointAt({1, 0}).x < indentedX, c.removed);
        EXPECT_EQ(layout().PointAt({1, 0}).x, layout().PointAt({0, 0}).x) << "no indent now";
        // Pressed again at the start of the plain paragraph: nothing.
        key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        EXPECT_EQ(stage.lineTexts(), (std::vector<std::string>{"First", "abcd"}));
        // The second Backspace must not join the paragraph to the one above, and the caret must
        // stay at its start.
        EXPECT_EQ(editor().CaretLineColumn(), (LineColumn{1, 0}));
    }
}

TEST_F(EditorOnFixture, BackspaceAfterATabOfTwoMakesItOneAndThenRemovesIt)
{
    openEditor([&](TemplateBuilder& b) {
        CcsiParagraph* paragraph = b.addParagraph(b.addSection());
        b.addText(paragraph, "ab");
        // One fragment that counts two tabs, not two fragments; it still shows as one blank and
        // takes one column.
        b.addTab(paragraph, 2);
        b.addText(paragraph, "cd");
    });
    // The pointer is read again after the first Backspace, which lowers the count in this same
    // fragment. The second Backspace removes the fragment, so the pointer must not be used after
    // that.
    const auto* tab = dynamic_cast<const CcsiTabFragment*>(layout().PositionAt({0, 2}).m_pFragment);
    ASSERT_NE(tab, nullptr);
    editor().Caret().PlaceCaretAtLine({0, 3});
    ASSERT_EQ(stage.lineTexts()[0], "ab cd");
    const int wide = layout().PointAt({0, 3}).x;
    key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(tab->GetTabCount(), 1);
    EXPECT_LT(layout().PointAt({0, 3}).x, wide) << "the tab is narrower";
    // Narrowing the tab changes its width but not the number of columns, so the caret keeps column
    // 3. Removing it takes a column away, and the caret goes to 2.
    EXPECT_EQ(editor().CaretLineColumn(), (LineColumn{0, 3})) << "still after the tab";
    key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(stage.lineTexts()[0], "abcd");
    EXPECT_EQ(editor().CaretLineColumn(), (LineColumn{0, 2}));
}

} // namespace

namespace {

TEST_F(EditorOnWill, DraggingBelowTheWindowScrollsUntilTheMouseLineFitsAgain)
{
    stage.showAndPaint(700, 260);
    const platform::Size window = view().viewportSize();
    mouse(QEvent::MouseButtonPress, pixelOf({3, 5}), Qt::LeftButton);
    // Below the window's bottom edge, with the button held.
    mouse(QEvent::MouseMove, QPoint(200, window.height + 30), Qt::LeftButton);
    // Leaving the window with the button held starts a timer that does the scrolling, so it goes
    // on while the mouse rests. The flags tell whether it runs and in which direction.
    EXPECT_TRUE(editor().m_bAutoScrolling);
    EXPECT_TRUE(editor().m_bAutoScrollDown);
    EXPECT_TRUE(view().isTimerRunning(EditorInput::AutoScrollTimer));
    const int top = view().GetVisibleRect().top;
    QElapsedTimer waited;
    waited.start();
    // The timer fires only while events are processed, so the loop pumps them until the view has
    // moved. The limit of five seconds turns a timer that never scrolls into a failure below
    // instead of an endless wait.
    while (view().GetVisibleRect().top == top && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(view().GetVisibleRect().top, top) << "the timer scrolled the window down";
    // Back inside the window: the scrolling stops.
    mouse(QEvent::MouseMove, QPoint(200, window.height / 2), Qt::LeftButton);
    EXPECT_FALSE(editor().m_bAutoScrolling);
    EXPECT_FALSE(view().isTimerRunning(EditorInput::AutoScrollTimer));
    mouse(QEvent::MouseButtonRelease, QPoint(200, window.height / 2), Qt::NoButton);
    EXPECT_TRUE(editor().HasSelection());
    // The anchor must still be the pressed place, although the window has scrolled since and that
    // pixel now shows other text.
    EXPECT_EQ(editor().LineColumnOf(editor().m_posAnchor), (LineColumn{3, 5}));
}

} // namespace

namespace {

TEST_F(EditorOnWill, ASelectionDraggedToAnotherLineMovesThere)
{
    const int married = lineWith("I am married to");
    const int children = lineWith("I have the following children:");
    // "John " selected by the keys, then dragged before "following".
    editor().Caret().PlaceCaretAtLine({married, 16});
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(editor().HasSelection());
    const int following = static_cast<int>(lines[static_cast<std::size_t>(children)].find("following"));
    // Column 18 is inside the selected columns 16 to 21; a press outside them would begin a new
    // selection instead.
    mouse(QEvent::MouseButtonPress, pixelOf({married, 18}), Qt::LeftButton);
    EXPECT_TRUE(editor().m_bDragMove) << "a press inside the selection arms the move";
    mouse(QEvent::MouseMove, pixelOf({children, following}), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, pixelOf({children, following}), Qt::NoButton);
    const std::vector<std::string> after = stage.lineTexts();
    EXPECT_EQ(after[static_cast<std::size_t>(married)], "I am married to Doe.");
    // The text arrives with its trailing blank in front of "following", so the words stay
    // separated on both lines, and it is gone from where it stood.
    EXPECT_EQ(after[static_cast<std::size_t>(children)], "I have the John following children:");
    // The release must disarm the move, or the next mouse action would still be taken as part of
    // it.
    EXPECT_FALSE(editor().m_bDragMove);
}

} // namespace
