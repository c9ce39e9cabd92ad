// Copy, Cut, Paste and the drag-move on the real view of the sample will
// with three children, through the real clipboard (the toolkit's, within
// this process on the offscreen display): what goes out as plain text and
// in the program's own format, what a paste in one child changes (that
// child only, kept through Save and Open), text from another program with
// Windows-1252 characters, pastes that have nothing to paste or data that
// cannot be used, the drop after a cut, Select All and the double click.
#include "tests/support/TemporaryFolder.h"
#include "tests/view/support/ViewStage.h"

#include "view/CHomelexView.h"
#include "view/editor/Editor.h"
#include "view/editor/EditorClipboard.h"
#include "view/layout/CDocLayout.h"

#include "model/CcsiField.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"

#include "tools/sample-templates/SimpleWillTemplate.h"
#include "tools/template-builder/TemplateBuilder.h"

#include "resources/ResourceIds.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/WindowBridge.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace {

std::string joined(const Strings& lines, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += lines[i] + "\n";
    return text;
}

class EditorClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clipboard::clear();
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.paint();
        enterEditor();
    }

    void enterEditor()
    {
        stage.editor();
        stage.paint();
        editor = &stage.view().GetEditor();
        lines = stage.lineTexts();
        ASSERT_GT(lines.size(), 20u);
    }

    CDocLayout& layout() { return *stage.state().GetLayout(); }
    int lineOf(const std::string& text) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        ADD_FAILURE() << "no line holds " << text;
        return 0;
    }
    // The place of the text's first character plus an offset, on the
    // first line that holds it.
    LineColumn at(const std::string& text, int offset = 0) const
    {
        const int line = lineOf(text);
        return LineColumn{line, static_cast<int>(lines[static_cast<std::size_t>(line)].find(text)) + offset};
    }
    CDocPosition position(const std::string& text, int offset = 0) { return layout().PositionAt(at(text, offset)); }
    void select(LineColumn from, LineColumn to) { editor->SelectRange(from, to); }
    void caretAt(const std::string& text, int offset = 0)
    {
        editor->ClearSelectionHighlight();
        editor->m_posAnchor.m_bValid = false;
        editor->m_posTrack.m_bValid = false;
        editor->Caret().PlaceCaretAtLine(at(text, offset));
    }
    EditorClipboard& clipboard() { return editor->Clipboard(); }

    viewtest::ViewStage stage;
    Editor* editor = nullptr;
    Strings lines;
};

} // namespace

TEST_F(EditorClipboardTest, PlainTextIsTheSelectedColumnsOfTheLineTexts)
{
    const int first = lineOf("I have the following children:");
    struct Case {
        const char* what;
        LineColumn from;
        LineColumn to;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"inside one line", at("Ben Doe"), at("Ben Doe", 3), "Ben"},
        {"from the middle of one line to the middle of the fourth", at("have the"), at("Cal Doe", 3),
         lines[static_cast<std::size_t>(first)].substr(2) + "\r\n" + lines[static_cast<std::size_t>(first) + 1] + "\r\n"
             + lines[static_cast<std::size_t>(first) + 2] + "\r\n" + "3. Cal"},
        {"selected backwards", at("Cal Doe", 3), at("Cal Doe"), "Cal"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(at("Cal Doe").line, first + 3) << joined(lines, 0, lines.size());
        const EditorClipboard::Copied copied =
            clipboard().CopySelection(layout().PositionAt(c.from), layout().PositionAt(c.to));
        EXPECT_EQ(copied.plainText, c.expected) << c.what;
    }
}

TEST_F(EditorClipboardTest, ACopyInsideOneFragmentIsOneTextPieceAndAParagraphBoundaryStartsAParagraph)
{
    EditorClipboard::Copied copied = clipboard().CopySelection(position("Ann Doe", 1), position("Ann Doe", 6));
    ASSERT_EQ(copied.pieces.size(), 1u);
    EXPECT_EQ(copied.pieces[0].kind, ClipboardPiece::Text);
    EXPECT_EQ(copied.pieces[0].text, "nn Do");

    copied = clipboard().CopySelection(position("Ann Doe"), position("Ben Doe", 3));
    std::vector<ClipboardPiece::Kind> kinds;
    std::string text;
    for (const ClipboardPiece& piece : copied.pieces) {
        kinds.push_back(piece.kind);
        text += piece.kind == ClipboardPiece::ParagraphStart ? std::string("|") : piece.text;
    }
    EXPECT_EQ(text, "Ann Doe, born May 04, 2010|2. Ben");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ClipboardPiece::ParagraphStart), 1);
}

// Copied in child 1 and pasted in child 2: child 2 shows it, children 1
// and 3 do not, and the saved document shows the same after Open.
TEST_F(EditorClipboardTest, APasteInOneChildChangesThatChildOnlyAndIsSaved)
{
    select(at("Ann Doe"), at("Ann Doe", 3));
    clipboard().OnEditCopy();
    ASSERT_TRUE(platform::Clipboard::hasFormat(EditorClipboard::ContentFormat()));
    EXPECT_EQ(platform::Clipboard::text().value_or(""), "Ann");

    caretAt("Ben Doe", 4);
    clipboard().OnEditPaste();
    const Strings pasted = stage.lineTexts();
    EXPECT_NE(std::find(pasted.begin(), pasted.end(), "2. Ben AnnDoe, born May 05, 2011"), pasted.end())
        << joined(pasted, 0, pasted.size());
    EXPECT_NE(std::find(pasted.begin(), pasted.end(), "1. Ann Doe, born May 04, 2010"), pasted.end());
    EXPECT_NE(std::find(pasted.begin(), pasted.end(), "3. Cal Doe, born May 06, 2012"), pasted.end());
    EXPECT_EQ(pasted.size(), lines.size());

    // Saved, and opened again in a new document of the same frame.
    TemporaryFolder folder;
    const auto saved = folder / "will.hlx";
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    stage.document().OnCloseDocument();
    stage.openFile(saved);
    stage.interview();
    stage.editor();
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), pasted);
}

// A bold word of child 1 pasted into child 3 keeps its style there, and
// only there, after Save and Open too.
TEST_F(EditorClipboardTest, APastedPieceKeepsItsStyleInTheChildItWasPastedIn)
{
    auto weightAt = [](viewtest::ViewStage& on, const std::string& text) {
        CDocLayout& shown = *on.state().GetLayout();
        const Strings now = on.lineTexts();
        for (std::size_t line = 0; line < now.size(); ++line) {
            const std::size_t column = now[line].find(text);
            CcsiFragment* fragment = nullptr;
            int character = 0;
            if (column != std::string::npos
                && shown.FindFragmentAt(static_cast<int>(line), static_cast<int>(column), fragment, character))
                return static_cast<int>(
                    shown.CharStyleFor(fragment, shown.GetRepeatIndex(static_cast<int>(line)))->GetFont().weight);
        }
        return -1;
    };
    select(at("Ann Doe"), at("Ann Doe", 3));
    ASSERT_TRUE(editor->Formats().OnBold(editor->m_posAnchor, editor->m_posCaret).done);
    lines = stage.lineTexts();
    select(at("Ann Doe"), at("Ann Doe", 3));
    clipboard().OnEditCopy();
    caretAt("Cal Doe", 3);
    clipboard().OnEditPaste();
    EXPECT_NE(std::find(stage.lineTexts().begin(), stage.lineTexts().end(), "3. CalAnn Doe, born May 06, 2012"),
              stage.lineTexts().end());
    EXPECT_EQ(weightAt(stage, "Ann Doe, born May 06"), 700);
    EXPECT_EQ(weightAt(stage, "Ben Doe"), 400);
    EXPECT_EQ(weightAt(stage, "Cal"), 400);

    TemporaryFolder folder;
    const auto saved = folder / "will.hlx";
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    stage.document().OnCloseDocument();
    stage.openFile(saved);
    stage.interview();
    stage.editor();
    stage.paint();
    EXPECT_EQ(weightAt(stage, "Ann Doe, born May 06"), 700);
    EXPECT_EQ(weightAt(stage, "Ben Doe"), 400);
}

// Text another program put on the clipboard (UTF-8, its own line breaks)
// arrives in Windows-1252; each line break starts a paragraph, the last
// one carrying the rest of the paragraph that was split.
TEST_F(EditorClipboardTest, PlainTextFromAnotherProgramArrivesWithItsCharacters)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u201cA\u201d \u2013 5\u20ac caf\u00e9\nsecond\nthird "));
    caretAt("I have the following children:", 2);
    clipboard().OnEditPaste();
    const Strings pasted = stage.lineTexts();
    const int line = lineOf("I have the following children:");
    ASSERT_GE(pasted.size(), lines.size() + 2);
    EXPECT_EQ(pasted[static_cast<std::size_t>(line)],
              "I \x93"
              "A\x94 \x96 5\x80 caf\xE9");
    EXPECT_EQ(pasted[static_cast<std::size_t>(line) + 1], "second");
    EXPECT_EQ(pasted[static_cast<std::size_t>(line) + 2], "third have the following children:");
}

// Nothing on the clipboard, or an empty text: no message, the selection
// is not struck out, the document is not modified. Data of our format
// that cannot be read (from another process, say): the failure message,
// and nothing changes either.
TEST_F(EditorClipboardTest, APasteWithNothingOrUnusableDataChangesNothing)
{
    struct Case {
        const char* what;
        std::vector<platform::Clipboard::Item> items;
        bool reported;
    };
    const std::vector<Case> cases{
        {"an empty clipboard", {}, false},
        {"an empty text", {{0, {}}}, false},
        {"our format cut short", {{EditorClipboard::ContentFormat(), {3, 0, 0, 5, 'A'}}, {0, {'x'}}}, true},
        {"our format with an unknown piece", {{EditorClipboard::ContentFormat(), {1, 0, 9}}}, true},
    };
    for (const Case& c : cases) {
        platform::Clipboard::clear();
        if (!c.items.empty())
            platform::Clipboard::setData(c.items);
        platform::MessageBoxRecorder boxes;
        select(at("Ben Doe"), at("Ben Doe", 3));
        stage.document().setModifiedFlag(false);
        clipboard().OnEditPaste();
        EXPECT_EQ(stage.lineTexts(), lines) << c.what;
        EXPECT_FALSE(stage.document().isModified()) << c.what;
        ASSERT_EQ(boxes.requests().size(), c.reported ? 1u : 0u) << c.what;
        if (c.reported) {
            EXPECT_EQ(boxes.requests()[0].text, "Paste data failed.");
        }
    }
}

// The drop position is taken before the cut; the cut's strike-out splits
// the fragment it lies in, and the text still lands where it was dropped,
// whether the move runs as one operation or as the mouse's release runs
// it (Cut, the caret put at the drop, Paste).
TEST_F(EditorClipboardTest, ADropAfterACutLandsWhereItWasDropped)
{
    const int line = lineOf("I have the following children:");
    CDocPosition drop = position("following children:", 10);
    ASSERT_EQ(clipboard().MoveSelection(position("have the"), position("have the", 5), drop),
              EditorClipboard::PasteResult::Pasted);
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(line)], "I the following have children:");

    lines = stage.lineTexts();
    drop = position("following", 4);
    select(at("I the"), at("I the", 2));
    clipboard().OnEditCut();
    editor->m_posCaret = drop;
    editor->m_posAnchor.m_bValid = false;
    clipboard().OnEditPaste();
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(line)], "the follI owing have children:");
}

// A copy over a paragraph boundary pasted at a paragraph's end: the
// earlier pieces stay in that paragraph, the later ones start a new one
// with the copied paragraph's style; an identity that names no style of
// this document's pool (another copy of the program's) gives the new
// paragraph the style of the paragraph that was split.
TEST_F(EditorClipboardTest, AParagraphStartTakesTheCopiedStyleOnlyWhenThisDocumentHoldsIt)
{
    auto paragraphAt = [&](int line) {
        const CDocPosition start = layout().PositionAt(LineColumn{line, 0});
        return static_cast<const CcsiParagraph*>(start.m_pFragment->GetParent());
    };
    const int married = lineOf("I am married to John Doe.");
    // Copies: Restore rebuilds the pools between the cases.
    const std::unique_ptr<CStorageItem> plain(layout().ParaStyleFor(paragraphAt(married), 0)->Clone());
    const std::unique_ptr<CStorageItem> indented(layout().ParaStyleFor(paragraphAt(lineOf("1. Ann Doe")), 1)->Clone());
    ASSERT_FALSE(plain->IsEqual(*indented));

    select(at("children:"), at("1. Ann", 6));
    clipboard().OnEditCopy();
    const std::vector<std::uint8_t> ours = *platform::Clipboard::data(EditorClipboard::ContentFormat());
    std::vector<ClipboardPiece> foreign;
    ASSERT_TRUE(ClipboardContent::Read(ours, foreign));
    for (ClipboardPiece& piece : foreign)
        piece.paraStyleId ^= 0x5A5A5A5A;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const CStorageItem* style;
    };
    const std::vector<Case> cases{
        {"this document's copy", ours, indented.get()},
        {"another program's copy", ClipboardContent::Write(foreign), plain.get()},
    };
    for (const Case& c : cases) {
        platform::Clipboard::setData({{EditorClipboard::ContentFormat(), c.bytes}});
        caretAt("John Doe.", 9);
        clipboard().OnEditPaste();
        const Strings pasted = stage.lineTexts();
        ASSERT_EQ(pasted.size(), lines.size() + 1) << c.what;
        EXPECT_EQ(pasted[static_cast<std::size_t>(married)], "I am married to John Doe.children:") << c.what;
        EXPECT_EQ(pasted[static_cast<std::size_t>(married) + 1], "1. Ann") << c.what;
        EXPECT_TRUE(layout().ParaStyleFor(paragraphAt(married + 1), 0)->IsEqual(*c.style)) << c.what;
        EXPECT_TRUE(layout().ParaStyleFor(paragraphAt(married), 0)->IsEqual(*plain)) << c.what;
        stage.frame().routeCommand(resources::Command::Restore);
        stage.paint();
        ASSERT_EQ(stage.lineTexts(), lines) << c.what;
    }
}

// Cut and pasted elsewhere, as a drag-move does: the source is struck out
// (kept in the body, not shown); Restore brings it back and drops the
// pasted text.
TEST_F(EditorClipboardTest, RestoreUndoesADragMove)
{
    clipboard().MoveSelection(position("have the"), position("have the", 5), position("Ben Doe"));
    ASSERT_NE(stage.lineTexts(), lines);
    stage.frame().routeCommand(resources::Command::Restore);
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), lines);
}

// After a cut the caret stands where the struck text was, on the same
// line, so that a paste there puts the text back.
TEST_F(EditorClipboardTest, AfterACutTheCaretStandsWhereTheTextWas)
{
    const int line = lineOf("I have the following children:");
    struct Case {
        const char* text;
        int length;
    };
    for (const Case& c : {Case{"I have", 2}, Case{"following", 10}, Case{"children:", 9}}) {
        const LineColumn from = at(c.text);
        select(from, at(c.text, c.length));
        clipboard().OnEditCut();
        EXPECT_EQ(editor->CaretLineColumn(), from) << c.text;
        EXPECT_FALSE(editor->HasSelection()) << c.text;
        clipboard().OnEditPaste();
        EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(line)], lines[static_cast<std::size_t>(line)]) << c.text;
    }
}

TEST_F(EditorClipboardTest, SelectAllCopiesEveryLine)
{
    clipboard().OnSelectAll();
    ASSERT_TRUE(editor->HasSelection());
    clipboard().OnEditCopy();
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i)
        all += (i ? "\r\n" : "") + lines[i];
    EXPECT_EQ(platform::Clipboard::text().value_or(""), all);
}

TEST_F(EditorClipboardTest, ADoubleClickSelectsTheWordUnderTheCaret)
{
    struct Case {
        const char* text;
        int offset;
        const char* selected; // null: nothing selected
    };
    const std::vector<Case> cases{
        {"following children:", 3, "following "},
        {"children:", 0, "children:"},
        {"I have", 1, nullptr},
    };
    for (const Case& c : cases) {
        caretAt(c.text, c.offset);
        EXPECT_EQ(clipboard().OnDoubleClick(), c.selected != nullptr) << c.text;
        EXPECT_EQ(editor->HasSelection(), c.selected != nullptr) << c.text;
        if (!c.selected)
            continue;
        clipboard().OnEditCopy();
        EXPECT_EQ(platform::Clipboard::text().value_or(""), c.selected);
    }
}

// A tab goes out as a tab, where the line text shows it as one blank
// column; the blanks stay blanks. Pasted back, the tab is a tab again.
TEST(EditorClipboardFixtures, ATabIsCopiedAsATabAndABlankAsABlank)
{
    viewtest::ViewStage stage;
    platform::Clipboard::clear();
    stage.open([](TemplateBuilder& b) {
        viewtest::setInchMargins(b);
        CcsiParagraph* paragraph = b.addParagraph(b.addSection());
        b.addText(paragraph, "Name: ");
        b.addTab(paragraph);
        b.addText(paragraph, "Ann Doe");
    });
    stage.editor();
    stage.paint();
    Editor& editor = stage.view().GetEditor();
    const Strings lines = stage.lineTexts();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0], "Name:  Ann Doe");
    editor.SelectRange(LineColumn{0, 0}, LineColumn{0, 14});
    editor.Clipboard().OnEditCopy();
    EXPECT_EQ(platform::Clipboard::text().value_or(""), "Name: \tAnn Doe");

    platform::Clipboard::setText("\tBen");
    editor.ClearSelectionHighlight();
    editor.m_posAnchor.m_bValid = false;
    editor.Caret().PlaceCaretAtLine(LineColumn{0, 14});
    editor.Clipboard().OnEditPaste();
    EXPECT_EQ(stage.lineTexts(), Strings{"Name:  Ann Doe Ben"});
    CcsiFragment* fragment = nullptr;
    int character = 0;
    ASSERT_TRUE(stage.state().GetLayout()->FindFragmentAt(0, 14, fragment, character));
    EXPECT_EQ(fragment->GetType(), CcsiFragment::Tab);
}

// The view's own commands and mouse messages reach the clipboard part of
// the view's editor: the update handlers follow the selection and the
// clipboard, a real double click selects a word, the right button's menu
// offers the commands and routes the one chosen.
class ClipboardOnTheView : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        platform::Clipboard::clear();
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.showAndPaint();
        stage.editor();
        stage.paint();
        lines = stage.lineTexts();
    }

    Editor& editor() { return stage.view().GetEditor(); }
    EditorClipboard& clipboard() { return editor().Clipboard(); }
    CDocLayout& layout() { return *stage.state().GetLayout(); }
    LineColumn at(const std::string& text, int offset = 0) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (const std::size_t column = lines[i].find(text); column != std::string::npos)
                return LineColumn{static_cast<int>(i), static_cast<int>(column) + offset};
        ADD_FAILURE() << "no line holds " << text;
        return LineColumn{0, 0};
    }
    QWidget* viewport() { return static_cast<QAbstractScrollArea*>(platform::widgetOf(stage.view()))->viewport(); }
    QPoint pixelOf(LineColumn at)
    {
        const platform::Point point = layout().PointAt(at);
        std::unique_ptr<platform::DeviceContext> dc = stage.view().GetPreparedContext();
        const platform::Point device = dc->logicalToDevice(platform::Point{point.x + 1, point.y + 2});
        return QPoint(device.x, device.y);
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), viewport()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    void doubleClick(LineColumn where)
    {
        const QPoint pixel = pixelOf(where);
        mouse(QEvent::MouseButtonPress, pixel, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, pixel, Qt::LeftButton);
        mouse(QEvent::MouseButtonDblClick, pixel, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, pixel, Qt::LeftButton);
    }
    bool enabled(int command) { return stage.frame().commandState(command).enabled; }

    // The right button at the place: the menu's items as shown (text, and
    // "-" for a greyed one), and the item of that text chosen.
    std::vector<std::string> contextMenu(LineColumn where, const std::string& choose)
    {
        std::vector<std::string> shown;
        auto* poll = new QTimer(viewport());
        QObject::connect(poll, &QTimer::timeout, poll, [&shown, choose, poll] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll->stop();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                const std::string text = action->isSeparator() ? "|" : action->text().toStdString();
                shown.push_back(action->isEnabled() || action->isSeparator() ? text : "-" + text);
                if (text == choose)
                    chosen = action;
            }
            if (chosen)
                chosen->trigger();
            menu->close();
        });
        poll->start(10);
        mouse(QEvent::MouseButtonPress, pixelOf(where), Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, pixelOf(where), Qt::RightButton);
        delete poll;
        return shown;
    }

    viewtest::ViewStage stage;
    Strings lines;
};

TEST_F(ClipboardOnTheView, TheCommandsAndTheMouseReachTheEditorsClipboard)
{
    namespace Command = resources::Command;
    EXPECT_FALSE(enabled(Command::Copy));
    EXPECT_FALSE(enabled(Command::Cut));
    EXPECT_FALSE(enabled(Command::Paste));
    EXPECT_TRUE(enabled(Command::SelectAll));

    doubleClick(at("following children:", 2));
    ASSERT_TRUE(editor().HasSelection());
    EXPECT_TRUE(enabled(Command::Copy));
    EXPECT_TRUE(stage.frame().routeCommand(Command::Copy));
    EXPECT_EQ(platform::Clipboard::text().value_or(""), "following ");
    EXPECT_TRUE(enabled(Command::Paste));

    EXPECT_EQ(contextMenu(at("following children:", 2), "Cut"),
              (Strings{"Cut", "Copy", "Paste", "|", "Find...", "Spell Check"}));
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(at("I have the").line)], "I have the children:");
    EXPECT_TRUE(stage.document().isModified());

    // Without a selection Cut and Copy are greyed; Paste puts the cut text
    // in at the caret (the right button does not move it), where the cut
    // left it.
    stage.frame().routeCommand(Command::ViewEscape);
    EXPECT_EQ(contextMenu(at("I have", 2), "Paste"),
              (Strings{"-Cut", "-Copy", "Paste", "|", "Find...", "Spell Check"}));
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(at("I have the").line)], "I have the following children:");

    // Outside the editor the commands are greyed and do nothing.
    stage.frame().routeCommand(Command::SelectAll);
    ASSERT_TRUE(editor().HasSelection());
    stage.interview();
    stage.paint();
    for (int command : {Command::Cut, Command::Copy, Command::Paste, Command::SelectAll})
        EXPECT_FALSE(enabled(command)) << command;
    platform::Clipboard::clear();
    clipboard().OnEditCopy();
    EXPECT_FALSE(platform::Clipboard::hasFormat(0));
}

// A selection dragged below the window: the view scrolls a line at each
// tick of the timer, the selection's end going down with it, until the
// end reaches the last line.
TEST_F(ClipboardOnTheView, DraggingASelectionBelowTheWindowScrollsToTheLastLine)
{
    stage.showAndPaint(900, 300);
    stage.paint();
    const int last = layout().GetLineCount() - 1;
    ASSERT_GT(layout().GetLineRange(last).end, stage.view().GetVisibleRect().bottom) << "the will fits the window";

    const QPoint start = pixelOf(at("I have the", 2));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QMouseEvent below(QEvent::MouseMove, QPointF(start.x(), viewport()->height() + 20),
                      viewport()->mapToGlobal(QPointF(start.x(), viewport()->height() + 20)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &below);
    ASSERT_TRUE(editor().m_bAutoScrolling);

    QElapsedTimer clock;
    clock.start();
    while (editor().LineColumnOf(editor().SelectionEnd()).line != last && clock.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(editor().LineColumnOf(editor().SelectionEnd()).line, last);
    EXPECT_GT(stage.view().GetVisibleRect().top, 0);
    EXPECT_TRUE(editor().HasSelection());
    mouse(QEvent::MouseButtonRelease, QPoint(start.x(), viewport()->height() + 20), Qt::LeftButton);
    EXPECT_FALSE(editor().m_bAutoScrolling);
}

// An answer broken over two lines is one piece with the text of both.
TEST(EditorClipboardFixtures, AnAnswerOverTwoLinesIsCopiedWhole)
{
    viewtest::ViewStage stage;
    platform::Clipboard::clear();
    stage.open([](TemplateBuilder& b) {
        viewtest::setInchMargins(b);
        CcsiParagraph* paragraph = b.addParagraph(b.addSection());
        b.addText(paragraph, "Gift: ");
        b.addEntryField(nullptr, 7, CcsiField::TextKind, b.addEntry(paragraph), "", 200);
    });
    stage.interview();
    stage.paint();
    std::string answer;
    for (int i = 0; i < 20; ++i)
        answer += "word" + std::to_string(i) + " and ";
    stage.answer(7, platform::Variant(answer));
    stage.editor();
    stage.paint();
    const Strings lines = stage.lineTexts();
    ASSERT_GE(lines.size(), 2u);
    Editor& editor = stage.view().GetEditor();
    const EditorClipboard::Copied copied = editor.Clipboard().CopySelection(
        stage.state().GetLayout()->PositionAt(LineColumn{0, 6}),
        stage.state().GetLayout()->PositionAt(LineColumn{1, static_cast<int>(lines[1].size())}));
    ASSERT_EQ(copied.pieces.size(), 1u);
    EXPECT_EQ(copied.pieces[0].text, lines[0].substr(6) + lines[1]);
}
