// Random edit sequences on the sample will with three children, through
// the real view's keys and its editor's commands: typing, Backspace,
// Delete, Enter, Tab, cut and paste, bold. Each sequence edits in one
// repetition of the children (child 2 or child 3); afterwards the text of
// every other repetition is as it was, and Save and Open give the same
// line texts. The sequences come from fixed seeds, so a failure names the
// seed and the steps that made it. Typing goes into texts and into the
// answers shown in the entries.
#include "tests/view/support/ViewStage.h"

#include "view/editor/Editor.h"
#include "view/editor/EditorClipboard.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiFragment.h"

#include "platform/ui/WindowBridge.h"

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using viewtest::ViewStage;

namespace {

// The texts of the lines of each repetition, top to bottom.
std::map<int, std::vector<std::string>> textsByRepetition(CDocLayout& layout)
{
    std::map<int, std::vector<std::string>> texts;
    for (int n = 0; n < layout.GetLineCount(); ++n)
        texts[layout.GetRepeatIndex(n)].push_back(layout.GetLineText(n));
    return texts;
}

// Which edits a sequence draws from: typing alone shows a fault of the
// typing itself apart from the other edits'.
enum class Edits { Typing, Everything };

struct Sequence {
    unsigned seed;
    Edits edits;
};

class EditSequences : public ::testing::TestWithParam<Sequence> {
protected:
    void openWill()
    {
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.showAndPaint();
        stage.editor();
        stage.paint();
    }
    Editor& editor() { return stage.view().GetEditor(); }
    CDocLayout& layout() { return *stage.state().GetLayout(); }
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QWidget* widget = platform::widgetOf(stage.view());
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(widget, &release);
    }

    // The lines of the repetition, and a place on one of them that lies in
    // a text or an answer entry.
    std::vector<int> linesOf(int repetition)
    {
        std::vector<int> found;
        for (int n = 0; n < layout().GetLineCount(); ++n)
            if (layout().GetRepeatIndex(n) == repetition)
                found.push_back(n);
        return found;
    }
    bool placeInText(int repetition, std::mt19937& random)
    {
        const std::vector<int> candidates = linesOf(repetition);
        for (int attempt = 0; attempt < 40 && !candidates.empty(); ++attempt) {
            const int line = candidates[random() % candidates.size()];
            const CParaMetrics* metrics = layout().GetLine(line);
            if (!metrics || metrics->GetColumnCount() == 0)
                continue;
            const int column = static_cast<int>(random() % static_cast<unsigned>(metrics->GetColumnCount()));
            const CDocPosition at = layout().PositionAt(LineColumn{line, column});
            if (!at.m_pFragment
                || (at.m_pFragment->GetType() != CcsiFragment::Text
                    && at.m_pFragment->GetType() != CcsiFragment::Entry))
                continue;
            editor().Caret().PlaceCaretAtLine(LineColumn{line, column});
            return editor().m_posCaret.m_nRepetition == repetition;
        }
        return false;
    }

    ViewStage stage;
};

TEST_P(EditSequences, EditsStayInTheirRepetitionAndSurviveSaveAndOpen)
{
    openWill();
    const Sequence sequence = GetParam();
    std::mt19937 random(sequence.seed);
    // Typing, Backspace and Delete alone, or every kind of edit.
    const unsigned kinds = sequence.edits == Edits::Typing ? 4 : 8;
    const int target = 1 + static_cast<int>(random() % 2);
    const std::map<int, std::vector<std::string>> before = textsByRepetition(layout());
    ASSERT_TRUE(before.count(target));
    std::string steps;
    for (int step = 0; step < 14; ++step) {
        ASSERT_TRUE(placeInText(target, random)) << steps;
        const unsigned choice = random() % kinds;
        const CParaMetrics* line = editor().CaretLine();
        const bool atLineEnd = editor().Caret().IsCaretAtLineEnd();
        switch (choice) {
        case 0:
        case 1: {
            const char letter = static_cast<char>('a' + random() % 26);
            steps += std::string("type ") + letter + "; ";
            key(Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
            break;
        }
        case 2:
            if (editor().CaretLineColumn().column > 0) {
                steps += "backspace; ";
                key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
            }
            break;
        case 3:
            if (!atLineEnd) {
                steps += "delete; ";
                key(Qt::Key_Delete);
            }
            break;
        case 4:
            steps += "enter; ";
            key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            break;
        case 5:
            if (!atLineEnd) {
                steps += "tab; ";
                key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            }
            break;
        case 6: {
            // A few columns cut and pasted at another place of the line.
            const int room = line ? line->GetColumnCount() - editor().CaretLineColumn().column : 0;
            if (room < 2)
                break;
            const int width = 1 + static_cast<int>(random() % static_cast<unsigned>(std::min(room - 1, 4)));
            steps += "cut " + std::to_string(width) + " and paste; ";
            for (int i = 0; i < width; ++i)
                key(Qt::Key_Right, Qt::ShiftModifier);
            editor().Clipboard().OnEditCut();
            // One column back, where that stays on the line (and so in
            // this repetition).
            if (editor().CaretLineColumn().column > 0)
                key(Qt::Key_Left);
            editor().Clipboard().OnEditPaste();
            break;
        }
        case 7: {
            const int room = line ? line->GetColumnCount() - editor().CaretLineColumn().column : 0;
            if (room < 2)
                break;
            steps += "bold 2; ";
            key(Qt::Key_Right, Qt::ShiftModifier);
            key(Qt::Key_Right, Qt::ShiftModifier);
            editor().TakeFormatOutcome(editor().Formats().OnBold(editor().m_posAnchor, editor().SelectionEnd()));
            key(Qt::Key_Right);
            break;
        }
        }
    }
    SCOPED_TRACE("seed " + std::to_string(sequence.seed) + ", child " + std::to_string(target + 1) + ": " + steps);
    stage.paint();
    const std::map<int, std::vector<std::string>> after = textsByRepetition(layout());
    for (const auto& [repetition, texts] : before) {
        if (repetition != target) {
            ASSERT_TRUE(after.count(repetition));
            EXPECT_EQ(after.at(repetition), texts) << "repetition " << repetition << " was not edited";
        }
    }
    const std::vector<std::string> edited = stage.lineTexts();

    const auto saved = doctest_support::programFolder() / ("edit-sequence-" + std::to_string(sequence.seed) + ".hlx");
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    stage.openFile(saved);
    stage.interview();
    stage.paint();
    stage.editor();
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), edited);
}

std::vector<Sequence> sequences(Edits edits)
{
    std::vector<Sequence> all;
    for (unsigned seed = 1; seed <= 20; ++seed)
        all.push_back({seed, edits});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Typing, EditSequences, ::testing::ValuesIn(sequences(Edits::Typing)));
INSTANTIATE_TEST_SUITE_P(Everything, EditSequences, ::testing::ValuesIn(sequences(Edits::Everything)));

} // namespace
