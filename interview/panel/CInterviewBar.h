// The interview panel: the dialog bar docked at the top of the main frame
// in which the user answers a document's interview. It shows one screen at
// a time (a heading, question labels with one answer control per answer
// slot, a help panel and five buttons), runs the screens' rule programs
// through the interview flow, offers the Before You Begin checklist, repeats
// the screens of repeated groups, offers a verify pass over incomplete
// answers and shows a closing screen.
//
// The main frame owns the panel, creates it and calls its operations; the
// answer controls report to the main frame, which forwards their notices
// here while the interview runs. The panel tells the view of changed
// answers through the document's view interface.
//
// The operations live in four files: this class's own (creation, hints,
// help, focus, the testing tool's queries, resizing, reset, the worksheet's
// screen reading), the moves from screen to screen and the special screens
// (CInterviewBarNavigation.cpp), the screen layout
// (CInterviewBarLayout.cpp) and the answers (CInterviewBarAnswers.cpp).
// Where the interview stands, and the engine that finds the next screen,
// are the window-free InterviewNavigator's; the panel is its screen.
#pragma once

#include "interview/InterviewNavigator.h"
#include "interview/panel/AnswerControl.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/FontDescription.h"
#include "platform/ui/DialogBar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CAnswerRadioButton;
class CChoiceListBox;
class CHomelexDoc;
class CInterviewFlow;
class CQuestionLabel;
class CRuleMachine;
class CcsiField;
class InterviewEngine;

namespace platform {
class FrameWindow;
}

class CInterviewBar : public platform::DialogBar, private InterviewScreen {
public:
    // Panel states.
    using State = InterviewNavigator::State;
    static constexpr State Begin = InterviewNavigator::Begin;
    static constexpr State Intro = InterviewNavigator::Intro;
    static constexpr State Question = InterviewNavigator::Question;
    static constexpr State RepeatingQuestion = InterviewNavigator::RepeatingQuestion;
    static constexpr State VerifyOffer = InterviewNavigator::VerifyOffer;
    static constexpr State Finished = InterviewNavigator::Finished;
    // Button and control ids.
    static constexpr int NextId = 1010;
    static constexpr int BackId = 1011;
    static constexpr int HelpId = 1020;
    static constexpr int CloseId = 32807;
    static constexpr int FinishId = 10032;
    static constexpr int DisabledBackId = 1119;
    static constexpr int FirstLabelId = 1022;
    static constexpr int LabelCount = 15;
    static constexpr int FirstAnswerId = 1037;
    static constexpr int FirstVerifyId = 1032;
    static constexpr int CheckListId = 10300;
    static constexpr std::uint16_t NoHelpSlot = 65000;
    static constexpr int MarkLimit = 14;
    static constexpr int NextButtonTop = 195;
    // A panel narrower than this is laid out for NarrowWidth.
    static constexpr int NarrowestWidth = 580;
    static constexpr int NarrowWidth = 630;
    // The help id of the panel itself in context-help mode.
    static constexpr platform::LResult PanelHelpId = 0x20069;

    CInterviewBar();
    ~CInterviewBar() override;

    // The frame's calls.
    bool Create(platform::FrameWindow* parent, int templateId, int style, int barId);
    void StartInterview();
    void OnNext();
    void OnBack();
    void OnHelp(int checklist);
    void OnFinish();
    void Reset();
    void ShowControlHint(int controlIndex, platform::LParam control);
    void CommitAnswer(int slot, platform::LParam control);
    void FillPersonFields(int slot, platform::LParam person);
    void RefreshPersonLists();
    void OnParentSize(int sizeType, int width, int height);
    void RebuildItemList();

    // The blank-interview worksheet's reading of screens.
    int GetScreenCount() const;
    bool GetScreenText(std::string& name, std::string& heading, std::string& layoutText, int& screenNumber,
                       std::vector<std::uint16_t>& fields);

    // What the panel shows, for its callers and tests.
    State GetState() const { return static_cast<State>(m_navigation.m_state); }
    State GetPreviousState() const { return static_cast<State>(m_navigation.m_previousState); }
    bool IsRepeatMode() const { return m_navigation.m_repeatMode != 0; }
    std::uint16_t GetRepeatIndex() const { return m_navigation.m_repeatIndex; }
    bool IsVerifyPass() const { return m_navigation.m_verifyPass != 0; }
    bool IsChecklistPending() const { return m_navigation.m_checklistPending != 0; }
    const std::string& GetQuestionName() const { return m_questionName; }
    const std::string& GetHeading() const { return m_heading; }
    const std::string& GetHelpText() const { return m_helpText; }
    bool IsHelpButtonShown() const { return m_helpButtonShown != 0; }
    std::size_t GetAnswerControlCount() const { return m_controls.size(); }
    AnswerControl* GetAnswerControl(std::size_t index) const;
    AnswerControl* FindAnswerControl(platform::LParam controlId) const;
    CQuestionLabel* GetLabel(int index) const;
    const std::vector<CcsiField*>& GetFieldItems() const { return m_fieldItems; }
    int GetLabelColumn() const { return m_labelColumn; }
    int GetLayoutWidth() const { return m_width; }
    platform::Rect GetHelpArea() const { return m_helpArea; }
    platform::Rect GetHelpTextRect() const { return m_helpTextRect; }
    platform::Rect GetHeadingRect() const { return m_headingRect; }
    platform::Rect GetMoreHelpRect() const { return m_moreHelpRect; }
    std::uint16_t GetHelpTopic() const { return m_helpTopic; }
    int GetMarkCount() const { return m_markCount; }
    platform::Point GetMarkPoint(int index) const { return m_marks[static_cast<std::size_t>(index)].point; }
    int GetMarkKind(int index) const { return m_marks[static_cast<std::size_t>(index)].kind; }
    bool IsBusy() const { return m_busy != 0; }
    bool HasPicture() const { return !m_picture.isNull(); }
    // The dotted frame around the checked option's label; nullopt when none.
    std::optional<platform::Rect> GetFocusFrame() const
    {
        return m_focusFrameOn ? std::optional<platform::Rect>(m_focusFrame) : std::nullopt;
    }

    // The testing tool's state query: the four characters packed first in
    // the lowest byte.
    std::uint32_t QueryState() const;
    // Context help: the help id at a point of the panel.
    platform::LResult HelpHitTest(platform::Point point) const;
    // The focus record (94 bytes: the label text, the field's five words and
    // its id); empty when no answer control has the focus or its field is
    // unknown.
    std::vector<std::uint8_t> QueryFocusInfo() const;
    static constexpr std::size_t FocusInfoSize = 94;

    // Window events.
    void onPaint(platform::DeviceContext& dc) override;
    void onLeftButtonUp(unsigned flags, platform::Point point) override;
    void onSetFocus() override;
    void onControlFocus(int id) override;
    void onCommandMessage(int id) override;

private:
    struct Mark {
        platform::Point point;
        int kind = 0; // 1 "$", 0 "%"
    };

    // Navigation (CInterviewBarNavigation.cpp).
    void ShowScreen(bool allowIntro, bool rebuild);
    bool ValidateScreen();
    void UpdateFlowMarks(bool all, bool clear);
    // What the navigator asks of its screen.
    void ShowBack(bool shown) override;
    bool AnyAnswerGiven() override;
    void ShowChecklistAgain() override;
    void ShowVerifyOffer() override;
    void ShowClosingScreen() override;
    void NoteRepetitionItems();
    void ShowChecklistOffer(bool resetPrevious);
    void OnCheckListAnswer();
    void ShowIntro();
    void LeaveIntro(bool keepState);
    void MakeVerifyOffer();
    bool ReadVerifyAnswer();
    void ShowFinished();
    void LeaveFinished();
    void DropPicture();
    void MakeYesNo(int firstId, bool yesChecked);
    void TellViewFirstField();

    // Layout (CInterviewBarLayout.cpp).
    void LayOutScreen(int slotCount);
    void ShowSlotHelp(int slotIndex, int half);
    void AlignColumns();
    void PaintHeadingWords(platform::DeviceContext& dc);
    CQuestionLabel* NextLabel();
    CQuestionLabel* PlaceLabel(const std::string& run, CAnswerRadioButton* pendingButton);
    void LayOutCheckList(std::size_t& pos, const std::string& layout);
    // The geometry that follows the panel's width: the label column, the
    // help area, its text and button, the heading's right edge.
    void SetLayoutWidth(int width);
    // The lines a text takes when it is wrapped at words into a width.
    int WrappedLineCount(const std::string& text, int width) const;
    // The width an answer control needs to show the longest text it can
    // hold (a date, the largest amount, the mask), with room for the caret;
    // 0 for a text whose box takes what the line has.
    int AnswerTextWidth(const CcsiField* field, int kind) const;
    // How far left of its amount the "$" mark stands.
    int DollarMarkOffset() const;

    // Answers (CInterviewBarAnswers.cpp).
    AnswerControl* MakeTextControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                   CAnswerRadioButton* option, bool multiLine);
    AnswerControl* MakeDateControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                   CAnswerRadioButton* option);
    AnswerControl* MakeAmountControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                     CAnswerRadioButton* option, bool percent, int markKind);
    AnswerControl* MakePickListControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                       CAnswerRadioButton* option, bool dropOnly, bool personList);
    AnswerControl* MakeMaskedControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                     CAnswerRadioButton* option, int kind);
    AnswerControl* MakeOptionButton(CQuestionLabel*& pendingLabelOwner);
    void AdoptControl(std::unique_ptr<AnswerControl> control, int line, bool labelPlaced, CQuestionLabel* label,
                      CAnswerRadioButton* option);
    bool FillAnswers();
    void CommitAllAnswers();
    bool FillPersonList();
    void SavePersonFromScreen(CcsiField* personField, AnswerControl* control);
    bool IsRequiredEmpty(CcsiField* field);
    bool IsPersonField(const CcsiField* field) const;
    void TellView(CcsiField* field, bool post = false);
    std::string ControlText(const AnswerControl& control) const;
    int ControlIndexOf(const AnswerControl* control) const;

    void DestroyAnswerControls(bool deleteLabels);
    void FocusFirstAnswer();
    // Tab goes through the answer controls in slot order, then the buttons.
    void ChainTabOrder();
    void RepaintHelpArea();
    int HelpButtonLeft(int offset) const;
    CRuleMachine* Machine() const;
    CInterviewFlow* Flow() const;
    int FieldKind(const CcsiField* field) const;
    static std::string LoadText(int id);

    // State, in the order the panel has always kept it.
    std::string m_questionName;
    std::int16_t m_validationFailed = 0;
    std::string m_layoutText;
    std::uint16_t m_slotCounter = 0;
    platform::FontDescription m_labelFont;
    platform::FontDescription m_headingFont;
    platform::FontDescription m_titleFont;
    std::vector<std::unique_ptr<AnswerControl>> m_controls;
    std::vector<std::unique_ptr<CQuestionLabel>> m_labels;
    std::uint16_t m_helpSlot = NoHelpSlot;
    std::vector<CcsiField*> m_fieldItems;
    const std::vector<std::string>* m_helpTexts = nullptr;
    std::string m_headingSource;
    std::string m_heading;
    std::string m_moreHelpCaption;
    std::string m_helpText;
    platform::Bitmap m_picture;
    std::vector<std::string> m_personNames;
    std::vector<std::uint16_t> m_personIds;
    bool m_hasPersonNames = false;
    std::int16_t m_radioList = 0;
    std::int16_t m_helpHalf = 0;
    platform::Rect m_placement;
    std::int16_t m_busy = 0;
    std::unique_ptr<platform::Window> m_helpButton;
    CcsiField* m_currentField = nullptr;
    int m_lineHeight = 16;
    int m_averageCharWidth = 7;
    bool m_created = false;
    int m_labelColumn = 0;
    int m_width = 0;
    platform::Rect m_barRect;
    InterviewEngine* m_engine = nullptr;
    CHomelexDoc* m_document = nullptr;
    InterviewNavigator m_navigation{*this};
    std::int16_t m_introShown = 0;
    platform::Rect m_helpArea;
    platform::Rect m_moreHelpRect;
    platform::Rect m_helpTextRect;
    platform::Rect m_headingRect;
    std::int16_t m_hasIntro = 0;
    int m_valueColumn = 0;
    std::int16_t m_helpButtonShown = 0;
    std::int16_t m_fullPicture = 0;
    std::vector<Mark> m_marks = std::vector<Mark>(MarkLimit);
    int m_markCount = 0;
    std::int16_t m_verifyDefault = 1;
    std::int16_t m_checklistDefault = 1;
    std::uint16_t m_helpTopic = 0;
    bool m_focusFrameOn = false;
    platform::Rect m_focusFrame;
    int m_firstOptionId = 0;
    int m_lastOptionId = 0;
    int m_nextControlId = FirstAnswerId;
    std::int16_t m_focusFromPanel = 0;
    std::int16_t m_worksheet = 0;
    std::vector<std::uint16_t> m_scanFields;
    // While a screen is laid out: the next label to use.
    int m_nextLabel = 0;
};
