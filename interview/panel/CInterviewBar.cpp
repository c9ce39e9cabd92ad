// The interview panel's creation, hints, help, focus, the testing tool's
// queries, resizing, reset and the worksheet's reading of screens (see
// CInterviewBar.h).

#include "interview/panel/CInterviewBar.h"

#include "interview/panel/CAnswerRadioButton.h"
#include "interview/panel/CChoiceListBox.h"
#include "interview/panel/CQuestionLabel.h"
#include "interview/panel/PanelMessages.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentView.h"
#include "interview/CInterviewFlow.h"
#include "interview/InterviewEngine.h"
#include "interview/ScreenProgramScan.h"
#include "model/CIVQTemplate.h"
#include "model/CcsiField.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StringTable.h"

#include <cstring>

namespace {

// Builds the panel's lasting parts once, namely its buttons, labels and help area, and handles
// what surrounds the answers: hints, help, focus, outside queries and resizing. Create must
// succeed before labels and help button are used, while the controls in m_controls are dropped by
// DestroyAnswerControls. m_navigation holds the states that choose the hint, help topic and query
// code, and m_fieldItems maps slot numbers to document fields. Reset empties all this and lets go
// of document and engine. GetScreenText reads a screen's texts from the flow and the document's
// templates without showing it.
constexpr int ButtonWidth = 60;
constexpr int ButtonTop = 195;
constexpr int ButtonBottom = 215;
constexpr int HelpBitmap = 150;

// The bitmap button beside the help text: shown when the focused slot's
// help has more to tell; a click asks for the question's help.
class HelpBitmapButton : public platform::Window {
public:
    // The reference to the bar must stay valid as long as the button lives; the bar's destructor
    // drops the button before its own window.
    explicit HelpBitmapButton(platform::Window& bar) : m_bar(bar) {}
    void onPaint(platform::DeviceContext& dc) override
    {
        platform::Rect r = clientRect();
        // The bitmap is loaded at the first paint, and tried again at later paints while it is
        // null; until then a question mark stands in.
        if (m_bitmap.isNull())
            m_bitmap = platform::Bitmap::fromResource(HelpBitmap);
        if (!m_bitmap.isNull()) {
            dc.drawBitmap(platform::Rect::fromPositionAndSize(0, 0, m_bitmap.width(), m_bitmap.height()), m_bitmap,
                          platform::Rect::fromPositionAndSize(0, 0, m_bitmap.width(), m_bitmap.height()));
            return;
        }
        dc.fillRect(r, platform::Color::buttonFace());
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
        dc.drawText("?", r,
                    platform::DrawTextFormat::Center | platform::DrawTextFormat::VerticalCenter
                        | platform::DrawTextFormat::SingleLine);
    }
    void onLeftButtonUp(unsigned, platform::Point point) override
    {
        // Letting go outside the button cancels the click.
        if (clientRect().contains(point))
            m_bar.onCommandMessage(CInterviewBar::HelpId);
    }

private:
    platform::Window& m_bar;
    platform::Bitmap m_bitmap;
};

platform::FontDescription panelFont(const char* face, int height, int weight)
{
    platform::FontDescription font;
    font.faceName = face;
    font.height = height;
    font.weight = weight;
    return font;
}

// Stores the low byte first: 0x1234 becomes 0x34 at offset and 0x12 after it. The record must
// already reach offset + 1.
void putWord(std::vector<std::uint8_t>& record, std::size_t offset, std::uint16_t value)
{
    record[offset] = static_cast<std::uint8_t>(value & 0xFF);
    record[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace

std::string CInterviewBar::LoadText(int id)
{
    return platform::loadString(id);
}

CInterviewBar::CInterviewBar()
{
    m_moreHelpCaption = LoadText(11001);
    setMessageHandler(PanelMessage::QueryState, [this](platform::WParam, platform::LParam) -> platform::LResult {
        return static_cast<platform::LResult>(QueryState());
    });
    setMessageHandler(PanelMessage::QueryRepeatMode, [this](platform::WParam, platform::LParam) -> platform::LResult {
        return m_navigation.m_repeatMode;
    });
    // This answer is a block of bytes rather than a number, so it is registered as a query and not
    // as a message handler.
    setQueryHandler(PanelMessage::QueryFocusInfo,
                    [this](platform::WParam, platform::LParam) { return QueryFocusInfo(); });
    // Context help: the help id of the button under the point (x in the
    // low word of lParam, y in the high word), and the help it asks for.
    setMessageHandler(platform::Message::HelpHitTest,
                      [this](platform::WParam, platform::LParam point) -> platform::LResult {
                          return HelpHitTest(platform::Point{static_cast<int>(point & 0xFFFF),
                                                             static_cast<int>((point >> 16) & 0xFFFF)});
                      });
    setMessageHandler(platform::Message::HelpRequest,
                      [](platform::WParam, platform::LParam context) -> platform::LResult {
                          // A request without a context falls back to the panel's own help id.
                          if (auto* application = platform::Application::instance())
                              application->showHelp(static_cast<unsigned>(context ? context : PanelHelpId), 0);
                          return 1;
                      });
}

CInterviewBar::~CInterviewBar()
{
    // Controls and labels go while the panel's window still exists, then the help button, and the
    // window last.
    DestroyAnswerControls(true);
    m_helpButton.reset();
    destroy();
}

// Null until an engine is set and again after Reset, so callers must test the result.
CRuleMachine* CInterviewBar::Machine() const
{
    return m_engine ? &m_engine->GetRuleMachine() : nullptr;
}

CInterviewFlow* CInterviewBar::Flow() const
{
    return m_engine ? m_engine->GetInterviewFlow() : nullptr;
}

// A missing field gives -1, so callers need no null test of their own.
int CInterviewBar::FieldKind(const CcsiField* field) const
{
    return field ? field->GetKind() : -1;
}

// Works in a fixed order: the dialog first, then fonts and button places, then the areas computed
// from the width, then the labels, whose font metrics are read, and the help button, whose place
// depends on a label's text width. The first part that can't be made ends it with false.
bool CInterviewBar::Create(platform::FrameWindow* parent, int templateId, int style, int barId)
{
    if (!parent)
        return false;
    int width = parent->windowRect().width();
    (void)style;
    if (!platform::DialogBar::create(parent, templateId, platform::BarAlign::Top, barId))
        return false;
    // A parent narrower than NarrowestWidth is not followed; the layout then uses NarrowWidth.
    if (width < NarrowestWidth)
        width = NarrowWidth;
    m_width = width;
    m_created = true;

    m_labelFont = panelFont("MS Sans Serif", 16, platform::FontWeight::Normal);
    m_headingFont = panelFont("MS Sans Serif", 18, platform::FontWeight::Normal);
    m_titleFont = panelFont("Arial", 20, platform::FontWeight::Bold);
    m_titleFont.pitchAndFamily = 0x52;

    // The five buttons, 60 pixels wide, placed by the dialog base unit.
    const int b = platform::dialogBaseUnits(dialogTemplate().fontFace, dialogTemplate().fontPointSize).x;
    auto place = [this](int id, int x) {
        moveControl(id, platform::Rect{x, ButtonTop, x + ButtonWidth, ButtonBottom});
    };
    place(HelpId, 10);
    place(CloseId, b + 70);
    place(BackId, 2 * b + 130);
    place(DisabledBackId, 2 * b + 130);
    place(NextId, 3 * b + 180);
    place(FinishId, 4 * b + 240);

    // The division comes first and drops the remainder: a width of 805 gives 80 * 5 = 400, not
    // 402. SetLayoutWidth repeats these formulas, so a change here belongs there too.
    m_labelColumn = width / 10 * 5;
    m_helpArea = platform::Rect{m_labelColumn + 25, 53, width - 10, 210};
    // The text keeps clear of the panel's sunken border on the right too.
    m_helpTextRect = platform::Rect{m_helpArea.left + 5, 58, m_helpArea.right - 10, 175};
    m_moreHelpRect = platform::Rect{m_helpTextRect.left, 175, m_helpTextRect.left + 154, 208};

    m_headingRect = platform::Rect{30, 15, width - 32, 50};

    // The labels are made once, with a token size, no text and consecutive ids from FirstLabelId.
    // Clearing a screen only hides them, so GetLabel finds the same ones for the next.
    for (int i = 0; i < LabelCount; ++i) {
        auto label = std::make_unique<CQuestionLabel>();
        if (!label->create(this, std::string(), platform::Rect{1, 1, 2, 2}, FirstLabelId + i, true))
            return false;
        label->setFont(m_labelFont);
        m_labels.push_back(std::move(label));
    }
    // The first label speaks for all, since they share one font. The average width is held at 1 or
    // more, whatever the font reports.
    platform::TextMetrics metrics = m_labels.front()->fontMetrics();
    m_lineHeight = metrics.height;
    m_averageCharWidth = std::max(1, metrics.averageCharWidth);

    auto helpButton = std::make_unique<HelpBitmapButton>(*this);
    if (!helpButton->createPlainWindow(this))
        return false;
    m_helpButton = std::move(helpButton);
    // The help button is placed in screen coordinates, so the panel position is converted first.
    platform::Point helpAt = clientToScreen(platform::Point{HelpButtonLeft(165), 175});
    m_helpButton->moveWindow(platform::Rect::fromPositionAndSize(helpAt.x, helpAt.y, 30, 33));
    m_helpButton->hide();

    // Editing keys belong to the focused answer control.
    using platform::KeyFlag::Control;
    using platform::KeyFlag::Shift;
    setAcceleratorExceptions({{'C', Control},
                              {'H', Control},
                              {'I', Control},
                              {'M', Control},
                              {'V', Control},
                              {'X', Control},
                              {'Z', Control},
                              {platform::VirtualKey::Insert, Control},
                              {platform::VirtualKey::Delete, Shift},
                              {platform::VirtualKey::Insert, Shift}});
    showControl(DisabledBackId, false);
    return true;
}

// Takes the larger of the wanted place and the end of the caption. With the help area at 425 and
// offset 165 the wanted place is 590; a caption 170 wide starting at 434 ends at 604, so the
// button goes to 604.
int CInterviewBar::HelpButtonLeft(int offset) const
{
    // Never over the more-help text, whose width is the font's.
    int captionRight = m_helpTextRect.left + 4;
    if (!m_labels.empty())
        captionRight += m_labels.front()->textWidth(m_moreHelpCaption);
    return std::max(m_helpArea.left + offset, captionRight);
}

// The panel keeps ownership: the pointer is good only until DestroyAnswerControls runs, and an
// index past the end gives null.
AnswerControl* CInterviewBar::GetAnswerControl(std::size_t index) const
{
    return index < m_controls.size() ? m_controls[index].get() : nullptr;
}

// Searches by window id, not by slot; null means that no present answer control has that id.
AnswerControl* CInterviewBar::FindAnswerControl(platform::LParam controlId) const
{
    for (const auto& control : m_controls)
        if (control->window().controlId() == controlId)
            return control.get();
    return nullptr;
}

CQuestionLabel* CInterviewBar::GetLabel(int index) const
{
    return index >= 0 && index < static_cast<int>(m_labels.size()) ? m_labels[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}

// Compares addresses only and gives -1 for a control that is not in the list, null included.
int CInterviewBar::ControlIndexOf(const AnswerControl* control) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].get() == control)
            return static_cast<int>(i);
    return -1;
}

// With deleteLabels the labels are destroyed as well, as the destructor needs; otherwise they are
// hidden for reuse. Their pointers to controls are cleared because those controls are about to go.
void CInterviewBar::DestroyAnswerControls(bool deleteLabels)
{
    m_layoutText.clear();
    if (deleteLabels) {
        m_labels.clear();
    } else {
        for (auto& label : m_labels) {
            label->hide();
            label->m_pControl = nullptr;
            label->m_bOptionLabel = false;
        }
    }
    // The controls go last-made first; their notices during destruction
    // find the busy flag or no control.
    std::vector<std::unique_ptr<AnswerControl>> doomed;
    // The swap empties m_controls before any control is destroyed, so a lookup made during
    // destruction can't return one that is half gone.
    doomed.swap(m_controls);
    doomed.clear();
}

void CInterviewBar::RepaintHelpArea()
{
    // The whole panel is marked for repainting, not just the help rectangle.
    invalidate();
}

// The index has two meanings: above 100 it is the command id of a panel button, otherwise the slot
// of an answer. A button gets its own hint and ends the call. An answer gets a general text
// outside the question screens; on them it gets the help of its slot, and the view is told which
// field is in use.
void CInterviewBar::ShowControlHint(int controlIndex, platform::LParam control)
{
    if (controlIndex > 100) {
        int hint = 0;
        switch (controlIndex) {
        case NextId:
            hint = 30023;
            break;
        case BackId:
            hint = 30022;
            break;
        case HelpId:
            hint = 30020;
            break;
        case FinishId:
            hint = 30024;
            break;
        case CloseId:
            hint = 30021;
            break;
        default:
            break;
        }
        if (hint)
            m_helpText = LoadText(hint);
        // The introduction, the verify offer and the finish keep their full picture when a button
        // gets the focus.
        if (m_navigation.m_previousState != Intro && m_navigation.m_previousState != VerifyOffer
            && m_navigation.m_previousState != Finished)
            m_fullPicture = 0;
        m_helpButtonShown = 0;
        if (m_helpButton)
            m_helpButton->hide();
        m_focusFrameOn = false;
        m_helpSlot = NoHelpSlot;
        RepaintHelpArea();
        return;
    }
    // Enter in an answer presses Next again, whichever button had the focus.
    setDefaultButton(NextId);
    // Both states must be question states, so a screen reached from the introduction or left for
    // the finish still gets the general text.
    const bool questionScreen = (m_navigation.m_state == Question || m_navigation.m_state == RepeatingQuestion)
        && (m_navigation.m_previousState == Question || m_navigation.m_previousState == RepeatingQuestion);
    if (!questionScreen) {
        // On the verify offer the help text is left as it stands.
        if (m_navigation.m_state != VerifyOffer) {
            if (AnswerControl* found = FindAnswerControl(control)) {
                auto* button = dynamic_cast<CAnswerRadioButton*>(found);
                m_helpText = LoadText(button && button->m_bFirstOfGroup ? 11000 : 11009);
            }
        }
        m_fullPicture = 0;
        if (m_helpButton)
            m_helpButton->hide();
        RepaintHelpArea();
        return;
    }
    AnswerControl* found = FindAnswerControl(control);
    auto* button = dynamic_cast<CAnswerRadioButton*>(found);
    // In a radio list the first button of the group is told apart from the others by the second
    // argument.
    if (m_radioList && button)
        ShowSlotHelp(controlIndex, button->m_bFirstOfGroup ? 1 : 0);
    else
        ShowSlotHelp(controlIndex, 0);
    // A slot without an entry in m_fieldItems tells the view nothing.
    if (controlIndex >= 0 && controlIndex < static_cast<int>(m_fieldItems.size()))
        TellView(m_fieldItems[static_cast<std::size_t>(controlIndex)], !m_focusFromPanel);
    // The flag serves one focus change only; onSetFocus raises it again.
    m_focusFromPanel = 0;
}

// Only the document's first view is told, together with the current repeat index; without a
// document or a view nothing happens.
void CInterviewBar::TellView(CcsiField* field, bool post)
{
    // The view hears of it at once; a posted notice would reach it after
    // the panel has moved on, with nothing more to show.
    (void)post;
    if (!m_document)
        return;
    if (DocumentView* view = m_document->GetFirstView())
        view->AnswerUpdated(m_navigation.m_repeatIndex, field);
}

// The checklist's help is sent and so handled before this returns, while the others are posted and
// handled later. A topic other than 0 goes out only on a question screen whose previous state is
// not 0.
void CInterviewBar::OnHelp(int checklist)
{
    platform::Window* main = platform::Window::mainWindow();
    if (!main)
        return;
    if (checklist) {
        main->sendMessage(PanelMessage::DocInfoHelp, 1, 0);
        return;
    }
    if (m_navigation.m_state == Question || m_navigation.m_state == RepeatingQuestion)
        main->postMessage(PanelMessage::DocInfoHelp, m_navigation.m_previousState == 0 ? 0 : m_helpTopic, 0);
    else
        main->postMessage(PanelMessage::DocInfoHelp, 0, 0);
}

void CInterviewBar::ChainTabOrder()
{
    // Tabbing follows the order of m_controls and then the listed buttons. The chain holds window
    // pointers, so FocusFirstAnswer rebuilds it before it moves the focus.
    std::vector<platform::Window*> windows;
    for (auto& control : m_controls)
        windows.push_back(&control->window());
    chainTabOrder(windows, {NextId, BackId, DisabledBackId, HelpId, CloseId, FinishId});
    setDefaultButton(NextId);
}

void CInterviewBar::FocusFirstAnswer()
{
    ChainTabOrder();
    if (m_controls.empty())
        return;
    AnswerControl* chosen = nullptr;
    // In the verify pass the search stops at a flagged control with no text, or at the checked
    // button of a pair. If the second of three text answers is flagged and empty, it gets the
    // focus; if nothing stops the loop, chosen is left at the last control.
    if (m_navigation.m_verifyPass) {
        for (auto& control : m_controls) {
            chosen = control.get();
            auto* button = dynamic_cast<CAnswerRadioButton*>(control.get());
            if (!button) {
                if (control->m_bFlagged && ControlText(*control).empty())
                    break;
            } else if (m_controls.size() == 2 && button->checkState()) {
                break;
            }
        }
    } else if (dynamic_cast<CAnswerRadioButton*>(m_controls.front().get())) {
        // For radio buttons the checked one wins; with none checked, chosen ends at the last
        // button.
        for (auto& control : m_controls) {
            auto* button = dynamic_cast<CAnswerRadioButton*>(control.get());
            if (!button)
                continue;
            chosen = control.get();
            if (button->checkState())
                break;
        }
    } else {
        chosen = m_controls.front().get();
    }
    if (chosen)
        chosen->window().setFocus();
}

void CInterviewBar::onSetFocus()
{
    // Raised before the focus moves, so that it is already set when ShowControlHint next reads it.
    m_focusFromPanel = 1;
    FocusFirstAnswer();
}

// ShowControlHint takes an index for a button only above 100, so the ids passed on here must stay
// above that.
void CInterviewBar::onControlFocus(int id)
{
    // The panel's own buttons report their focus as answer controls do,
    // with their command id as the index.
    if (id == NextId || id == BackId || id == HelpId || id == CloseId || id == FinishId)
        sendToMainWindow(PanelMessage::AnswerFocus, static_cast<platform::WParam>(id), id);
}

void CInterviewBar::onCommandMessage(int id)
{
    platform::DialogBar::onCommandMessage(id);
}

// A click on an option's label works like a click on its button: it is checked, its answer
// committed and the focus given to it. The first visible label under the point ends the search,
// even when it belongs to no option.
void CInterviewBar::onLeftButtonUp(unsigned flags, platform::Point point)
{
    for (auto& label : m_labels) {
        if (!label->isVisible() || !label->rectInParent().contains(point))
            continue;
        if (label->m_bOptionLabel && label->m_pControl) {
            auto* button = dynamic_cast<CAnswerRadioButton*>(label->m_pControl);
            if (button) {
                button->setCheck(1);
                CommitAnswer(button->m_nSlot, button->controlId());
                button->setFocus();
            }
        }
        return;
    }
}

platform::LResult CInterviewBar::HelpHitTest(platform::Point point) const
{
    platform::LResult id = PanelHelpId;
    const std::pair<int, platform::LResult> buttons[] = {
        {HelpId, 0x103F4}, {CloseId, 0x18027}, {BackId, 0x103F3}, {NextId, 0x103F2}, {FinishId, 0x20601}};
    // Hidden buttons are passed over, and a point on none of them keeps the panel's general help
    // id.
    for (const auto& [control, help] : buttons)
        if (isControlVisible(control) && controlRect(control).contains(point))
            id = help;
    return id;
}

// Names the present screen in four characters: a fixed code for the start, the verify offer and
// the finish, otherwise the start of the question's name.
std::uint32_t CInterviewBar::QueryState() const
{
    std::string code;
    if (m_navigation.m_checklistPending || m_navigation.m_state == Begin)
        code = "BEGN";
    else if (m_navigation.m_state == VerifyOffer)
        code = "VEFY";
    else if (m_navigation.m_state == Finished)
        code = "FINH";
    else
        code = m_questionName.substr(0, 4);
    // Short names are filled up with zero bytes. Packing runs from the last character to the
    // first, so the first lands in the low byte: "BEGN" becomes 0x4E474542.
    code.resize(4, '\0');
    std::uint32_t packed = 0;
    for (int i = 3; i >= 0; --i)
        packed = (packed << 8) | static_cast<unsigned char>(code[static_cast<std::size_t>(i)]);
    return packed;
}

// Describes the focused answer as a fixed record: the label text in the first 80 bytes, then the
// field's values as words from offset 80. The result is empty when no answer has the focus or its
// index leads to no field.
std::vector<std::uint8_t> CInterviewBar::QueryFocusInfo() const
{
    const AnswerControl* focused = nullptr;
    for (const auto& control : m_controls)
        if (control->window().hasFocus())
            focused = control.get();
    if (!focused)
        return {};
    std::vector<std::uint8_t> record(FocusInfoSize, 0);
    std::string text;
    int index = focused->m_nSlot;
    if (auto* list = dynamic_cast<const CChoiceListBox*>(focused)) {
        text = "WHO CARES";
        // One check list covers several fields, so its current item takes the place of the slot.
        // With no current item the index is negative and the range test below returns an empty
        // result.
        index = list->selection();
    } else if (focused->m_pLabel) {
        text = focused->m_pLabel->text();
    } else {
        text = "NO LABEL";
    }
    // At most 79 characters are copied into a record filled with zeros, so byte 79 stays zero and
    // ends the text.
    text = text.substr(0, 79);
    std::memcpy(record.data(), text.data(), text.size());
    if (index < 0 || index >= static_cast<int>(m_fieldItems.size()))
        return {};
    const CcsiField* field = m_fieldItems[static_cast<std::size_t>(index)];
    if (!field)
        return {};
    putWord(record, 80, field->GetHeaderWord());
    putWord(record, 82, field->GetFlags());
    putWord(record, 84, field->GetKind());
    putWord(record, 86, field->GetFlowIndex());
    putWord(record, 88, field->GetExtraWord());
    // The 32-bit id is split, low word at 90 and high word at 92, so the record must hold at least
    // 94 bytes.
    const std::uint32_t id = field->GetId();
    putWord(record, 90, static_cast<std::uint16_t>(id & 0xFFFF));
    putWord(record, 92, static_cast<std::uint16_t>(id >> 16));
    return record;
}

void CInterviewBar::OnParentSize(int sizeType, int width, int height)
{
    (void)height;
    // Resizing before Create has set m_created is ignored, as there is nothing to lay out yet.
    if (sizeType > 2 || !m_created)
        return;
    SetLayoutWidth(width);
}

// Recomputes what depends on the width; the command buttons stay where Create put them. A width of
// 1000 puts the label column at 500, the help area from 525 to 990 and its text from 530 to 980.
void CInterviewBar::SetLayoutWidth(int width)
{
    m_width = width;
    m_labelColumn = width / 10 * 5;
    m_helpArea = platform::Rect{m_labelColumn + 25, 53, width - 10, 210};
    m_helpTextRect = platform::Rect{m_helpArea.left + 5, 58, m_helpArea.right - 10, 175};
    m_moreHelpRect = platform::Rect{m_helpTextRect.left, 175, m_helpTextRect.left + 154, 208};
    // The button may not have been made yet, or its window may be gone, so both are tested before
    // it is moved.
    if (m_helpButton && m_helpButton->exists()) {
        platform::Point at = clientToScreen(platform::Point{HelpButtonLeft(162), 175});
        m_helpButton->moveWindow(platform::Rect::fromPositionAndSize(at.x, at.y, 30, 33));
    }
    m_headingRect.right = width - 10;
    invalidate();
}

// Returns the panel to the state without an interview but keeps the window and its labels, so it
// can be used again without another Create. The verify and checklist defaults go back to 1, not to
// 0.
void CInterviewBar::Reset()
{
    m_fieldItems.clear();
    DestroyAnswerControls(false);
    m_helpSlot = NoHelpSlot;
    m_radioList = 0;
    m_focusFromPanel = 0;
    m_document = nullptr;
    m_engine = nullptr;
    m_navigation.Reset();
    m_firstOptionId = m_lastOptionId = 0;
    m_layoutText.clear();
    m_hasIntro = 0;
    m_verifyDefault = 1;
    m_checklistDefault = 1;
    m_helpTexts = nullptr;
    m_heading.clear();
    m_helpText.clear();
    m_markCount = 0;
    m_focusFrameOn = false;
    m_picture = platform::Bitmap();
    m_fullPicture = 0;
    if (m_helpButton)
        m_helpButton->hide();
    invalidate();
}

// Slot numbers index this list, so its order must match m_screenFields. It stays empty on screens
// that ask no question and when there is no document.
void CInterviewBar::RebuildItemList()
{
    m_fieldItems.clear();
    if (m_navigation.m_previousState == 0 || m_navigation.m_previousState == VerifyOffer
        || m_navigation.m_previousState == Finished || m_navigation.m_state == Begin)
        return;
    if (!m_document)
        return;
    for (std::uint16_t number : m_navigation.m_screenFields)
        m_fieldItems.push_back(m_document->GetItemAt(number));
    // A single field shown as a radio list needs an entry for slot 1 as well as slot 0, so the
    // field is entered twice and either button leads to it.
    if (m_navigation.m_screenFields.size() == 1 && m_radioList)
        m_fieldItems.push_back(m_fieldItems.front());
}

int CInterviewBar::GetScreenCount() const
{
    CInterviewFlow* flow = Flow();
    return flow ? flow->GetScreenCount() : 0;
}

// Fetches the name, heading, layout text and field numbers of one screen without changing what is
// shown. It returns true only if the screen was recognized and its question has a template; name
// and fields are already filled in when only the template is missing.
bool CInterviewBar::GetScreenText(std::string& name, std::string& heading, std::string& layoutText, int& screenNumber,
                                  std::vector<std::uint16_t>& fields)
{
    CInterviewFlow* flow = Flow();
    if (!flow || !m_document)
        return false;
    const int count = flow->GetScreenCount();
    // screenNumber counts from the flow's first screen: with a first screen of 5, number 2 reads
    // screen 7.
    std::span<const std::uint8_t> program =
        flow->GetScreenData(static_cast<std::uint16_t>(flow->GetFirstScreen() + screenNumber));
    ScreenQuestion question;
    const bool found = ScanScreenProgram(program, screenNumber, count, question);
    // The scanned fields are kept in the member even when the scan fails; the caller's list
    // changes only on success.
    m_scanFields = question.fields;
    if (!found)
        return false;
    name = question.name;
    fields = m_scanFields;
    CIVQTemplate* questionTemplate = nullptr;
    if (!m_document->LookupQuestionTemplate(name, questionTemplate) || !questionTemplate)
        return false;
    const std::string& source = questionTemplate->GetQuestion();
    std::size_t dialog = source.find("[DIALOG]");
    // The heading is the text before the tag, so "Your name?[DIALOG]..." gives "Your name?".
    // Without a tag, or with the tag at the very start, the whole text is taken.
    heading = dialog != std::string::npos && dialog > 0 ? source.substr(0, dialog) : source;
    layoutText = questionTemplate->GetText1();
    return true;
}
