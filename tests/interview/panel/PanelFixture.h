// What the interview-panel tests share: the real program (application,
// main frame, document and interview engine) in a scratch program folder,
// a sample template opened as a new document, keys and clicks sent to the
// focused control as the toolkit delivers them, and what the saved file's
// answer store holds as python3-olefile reads it.
#pragma once

#include "../../shell/ShellTestSupport.h"

#include "tools/sample-templates/SampleSet.h"

#include "document/CHomelexDoc.h"
#include "interview/panel/CInterviewBar.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/ui/Dialog.h"
#include "resources/HomelexResources.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "tests/support/ShellCommand.h"
#include "platform/ui/WindowBridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace paneltest {

// One stored answer: its type word and its value as text.
struct SavedAnswer {
    int type = 0;
    std::string value;
};
// (field id, repeat index) -> answer
using SavedAnswers = std::map<std::pair<std::uint32_t, int>, SavedAnswer>;

inline SavedAnswers readSavedAnswers(const std::filesystem::path& file)
{
    const std::filesystem::path script =
        std::filesystem::path(HOMELEX_TEST_SOURCE_DIR) / "tests/interview/panel/saved_answers.py";
    int status = 0;
    std::string output = testsupport::commandOutput("/usr/bin/python3 " + testsupport::shellQuoted(script.string())
                                                        + " " + testsupport::shellQuoted(file.string()) + " 2>&1",
                                                    &status);
    EXPECT_EQ(status, 0) << output;
    SavedAnswers answers;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::uint32_t id = 0;
        int repeat = 0;
        SavedAnswer answer;
        words >> id >> repeat >> answer.type;
        std::getline(words, answer.value);
        if (!answer.value.empty() && answer.value.front() == ' ')
            answer.value.erase(0, 1);
        answers[{id, repeat}] = answer;
    }
    return answers;
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ensureGuiApplication();
        resources::registerHomelexResources();
        std::filesystem::create_directories(folder.path() / "CSI");
        platform::Dialog::setModalHook([this](platform::Dialog& dialog) {
            dialogs.push_back(dialog.dialogTemplate().id);
            dialog.endDialog(platform::DialogResult::OK);
        });
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
        frame = static_cast<CMainFrame*>(app->mainFrame());
        frame->showWindow(platform::ShowCommand::Normal);
        platform::widgetOf(*frame)->resize(820, 600);
        platform::widgetOf(*frame)->activateWindow();
        uitest::processEvents(50);
    }

    void TearDown() override
    {
        platform::Dialog::setModalHook({});
        if (app) {
            if (auto* doc = document())
                doc->setModifiedFlag(false);
            app.reset();
        }
    }

    CHomelexDoc* document() const { return frame ? dynamic_cast<CHomelexDoc*>(frame->activeDocument()) : nullptr; }
    CInterviewBar& panel() const { return frame->GetInterviewBar(); }

    // A new document from the sample template; the panel then offers the
    // checklist. The will and the note ask for complete answers; a test that
    // walks through without answering turns that off.
    void openSample(const std::string& fileName, bool completenessChecks = true)
    {
        for (const auto& sample : SampleSet::templates())
            if (sample.fileName == fileName) {
                ASSERT_TRUE(platform::isSuccess(SampleSet::writeTemplate(sample, folder.path() / "CSI")));
            }
        ASSERT_TRUE(CHomelexDoc::SetPendingFileName((folder.path() / "CSI" / fileName).string()));
        app->onFileNew();
        if (!completenessChecks) {
            CcsiDocInfo::CarriedValues carried = document()->GetDocInfo()->GetCarriedValues();
            carried.wordD = 0;
            document()->GetDocInfo()->SetCarriedValues(carried);
        }
        ASSERT_TRUE(uitest::waitFor([this] { return panel().GetAnswerControlCount() == 2; }));
        uitest::processEvents(20);
    }

    static QWidget* focusWidget() { return QApplication::focusWidget(); }

    // A key as the toolkit delivers it to the focused widget.
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QWidget* target = focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus for key " << qtKey << " on " << panel().GetQuestionName();
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(target, &press);
        if (QWidget* now = focusWidget()) {
            QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
            QApplication::sendEvent(now, &release);
        }
        uitest::processEvents();
    }

    void type(const std::string& text)
    {
        for (char c : text) {
            int qtKey = c;
            if (c >= 'a' && c <= 'z')
                qtKey = Qt::Key_A + (c - 'a');
            else if (c >= 'A' && c <= 'Z')
                qtKey = Qt::Key_A + (c - 'A');
            else if (c == ' ')
                qtKey = Qt::Key_Space;
            Qt::KeyboardModifiers modifiers = (c >= 'A' && c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier;
            key(qtKey, modifiers, QString(QChar(c)));
        }
    }

    void tab() { key(Qt::Key_Tab); }
    // The whole text of the focused edit selected, as a user does it with
    // the keys (Ctrl+A is the frame's Select All).
    void selectAll()
    {
        key(Qt::Key_Home);
        key(Qt::Key_End, Qt::ShiftModifier);
    }
    void backTab() { key(Qt::Key_Backtab, Qt::ShiftModifier); }
    // Enter presses the panel's default button, Next.
    void next()
    {
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        uitest::processEvents(10);
    }

    // A click at the middle of a widget.
    static void click(QWidget* widget)
    {
        QPoint at = widget->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
        uitest::processEvents();
    }

    std::string question() const { return panel().GetQuestionName(); }
    std::string focusedText() const
    {
        for (std::size_t i = 0; i < panel().GetAnswerControlCount(); ++i) {
            AnswerControl* control = panel().GetAnswerControl(i);
            if (control->window().hasFocus())
                return control->window().text();
        }
        return "(no answer control has the focus)";
    }

    // Everything installed beside the program: the start-up's catalogue
    // does not ask for the program disc.
    shelltest::ProgramFolder folder;
    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    }};
    std::vector<int> dialogs;
    std::unique_ptr<CHomelexApp> app;
    CMainFrame* frame = nullptr;
};

} // namespace paneltest
