// The Document Suggestions Wizard (dialog 187): the interview of the
// questionnaire template "QUESTN.CSI", one multiple-choice question per
// page instead of the interview panel's screens. After a welcome page each
// Next stores the page's answers, marks their flow entries done and lets
// the flow and the rule machine choose the next question; the template's
// rules fill the report's fields from the answers, and the report is the
// assembled document the editor shows after Finish. Back stores the page's
// answers without marking them done and goes back along the flow's history.
// Cancel leaves the document unmodified and closes it.
//
// The wizard works on the main window's active document through the
// document's answer access and on the interview engine's rule machine and
// flow; it owns none of them. The main frame runs it modally when the
// document asks for the questionnaire.
#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/paint/FontDescription.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CHomelexDoc;
class CInterviewFlow;
class InterviewEngine;

class CDocumentSuggestionsWizard : public platform::Dialog {
public:
    // Controls of dialog 187.
    static constexpr int FirstTextId = 1110; // welcome text 1, the question, the closing text
    static constexpr int SecondTextId = 1111; // welcome text 2, the closing instructions
    static constexpr int BackId = 1113;
    static constexpr int NextId = 1114;
    static constexpr int FinishId = 1115;
    static constexpr int HelpId = 1116;
    static constexpr int FirstOptionId = 1126; // the option buttons 1126 to 1131
    static constexpr std::size_t OptionCount = 6;
    // The wizard's help topic: 0x20000 + the dialog's number.
    static constexpr unsigned HelpContext = 0x200BB;
    static constexpr int PictureId = 186;

    explicit CDocumentSuggestionsWizard(platform::Window* parent = nullptr);
    ~CDocumentSuggestionsWizard() override;

    bool onInitDialog() override;
    void onCancel() override { OnCancel(); }
    void onPaint(platform::DeviceContext& dc) override;

    void OnNext();
    void OnBack();
    void OnFinish();
    void OnCancel();
    void OnHelp();

    // The question template shown now; empty on the welcome page.
    const std::string& GetQuestionName() const { return m_questionName; }
    bool IsOnWelcomePage() const { return m_onWelcomePage; }

private:
    void ShowQuestion();
    void FillChoices(std::size_t count);
    void CollectAnswers();
    // The engine's flow over the document's flow table, taken anew at each
    // use: the engine makes a new one whenever a document is given to it
    // (the interview panel's start does so too), and the table beneath,
    // with the states, position and history, stays the document's.
    CInterviewFlow* Flow() const;
    // The flow's move of that kind with the engine's rule machine; an empty
    // span (no screen) when there is no flow to move in.
    std::span<const std::uint8_t> Move(int kind);

    std::string m_questionName;
    std::string m_questionText;
    std::string m_choicesText;
    // The fields of the question on the page (the rule machine's question
    // fields as they were when it was shown); set only while a question is
    // showing, so that a page without one stores nothing.
    std::vector<std::uint16_t> m_questionFields;
    bool m_questionShowing = false;
    CHomelexDoc* m_document = nullptr;
    InterviewEngine* m_engine = nullptr;
    std::span<const std::uint8_t> m_program;
    bool m_goingBack = false;
    bool m_onWelcomePage = true;
    platform::FontDescription m_font;
    std::array<std::string, 2> m_welcomeTexts;
    platform::Bitmap m_picture;
};
