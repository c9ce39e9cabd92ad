// The interview panel's question-screen layout: the layout text turned into
// question labels and answer controls line by line in the left half of the
// panel, the column alignment of the answer controls, the help text of the
// focused slot and the painting of the heading, the help panel, the "$"
// and "%" marks, the control frames and the special screens' pictures.
//
// Sizes come from the fonts this system has rather than from the widths
// the templates were written for: a screen is laid out for the width the
// panel has now; a label is as wide as its text measures (with a pixel or
// two for the toolkit's rounding) and wraps at words where it must; a
// date, amount or masked answer is at least as wide as the longest text it
// can show, with room for the caret; a text or pick-list answer that ends
// its line takes the line up to the label column.

#include "interview/panel/CInterviewBar.h"

#include "interview/panel/AmountText.h"
#include "interview/panel/C3DCalcEdit.h"
#include "interview/panel/CPicEdit.h"
#include "interview/panel/CAnswerRadioButton.h"
#include "interview/panel/CChoiceListBox.h"
#include "interview/panel/CQuestionLabel.h"
#include "interview/panel/FrameDrawing.h"

#include "document/CHomelexDoc.h"
#include "interview/LayoutText.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiField.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/EditControl.h"
#include "platform/ui/ListBoxControl.h"

namespace {

constexpr int LeftMargin = 30;
constexpr int LineGap = 4;
// Used both as the list's item height and, for fewer than eight items, to size the whole list in
// LayOutCheckList, so the two stay in step.
constexpr int CheckListItemHeight = 17;
// What a label needs beyond its measured text (the toolkit lays text out
// in fractions of a pixel), and the gap between a label and its answer.
constexpr int LabelSlack = 2;
constexpr int LabelGap = 4;
// An edit's inner margins and its caret beside its text.
constexpr int EditTextRoom = 8;
// A pick list's drop button; the check list's box and scroll bar.
constexpr int DropButtonWidth = 19;
constexpr int CheckImageWidth = 13;
constexpr int ScrollBarWidth = 16;

} // namespace

// Hands out the labels of m_labels in order from m_nextLabel, which LayOutScreen sets back to 0.
// Once they run out the last one is returned again and takes the newer text: with 10 labels, the
// 12th call still gives index 9. Null means there are no labels at all.
CQuestionLabel* CInterviewBar::NextLabel()
{
    if (m_labels.empty())
        return nullptr;
    int index = std::min(m_nextLabel, static_cast<int>(m_labels.size()) - 1);
    ++m_nextLabel;
    return m_labels[static_cast<std::size_t>(index)].get();
}

// Puts the run into the next label at m_placement, which the caller must have set. With a pending
// button the two are linked both ways, so the button finds its text and the label its button.
CQuestionLabel* CInterviewBar::PlaceLabel(const std::string& run, CAnswerRadioButton* pendingButton)
{
    CQuestionLabel* label = NextLabel();
    if (!label)
        return nullptr;
    platform::Rect rect = m_placement;
    // The slack may not push the label past the label column, but a placement already beyond the
    // column is not narrowed. With the column at 300, a right edge of 100 becomes 102, 299 becomes
    // 300 and 320 stays 320.
    rect.right = std::min(rect.right + LabelSlack, std::max(m_labelColumn, rect.right));
    label->moveInParent(rect);
    label->setText(run);
    // Labels are reused from screen to screen, so the link to an earlier option button has to be
    // cleared before a new one is set.
    label->m_pControl = nullptr;
    label->m_bOptionLabel = false;
    label->show();
    if (pendingButton) {
        label->m_pControl = pendingButton;
        label->m_bOptionLabel = true;
        pendingButton->m_pLabel = label;
    }
    return label;
}

// Walks the layout tokens with m_placement as the cursor: a run becomes a label, a line break
// moves down, and a slot takes the next screen field and makes its control. The controls are
// filled and aligned only after the walk, because the value column is not known before the last
// line.
void CInterviewBar::LayOutScreen(int slotCount)
{
    m_radioList = 0;
    m_helpHalf = 0;
    m_focusFrameOn = false;
    m_firstOptionId = m_lastOptionId = 0;
    m_barRect = windowRect();
    // The panel may have changed its width while no interview ran (the
    // frame tells it of sizes only then): the screen is laid out for the
    // width it has now.
    if (const int width = std::max(m_barRect.width(), 0); width > 0) {
        // A width below NarrowestWidth is laid out at NarrowWidth, while a width of zero leaves
        // the previous layout width in force.
        const int layoutWidth = width < NarrowestWidth ? NarrowWidth : width;
        if (layoutWidth != m_width)
            SetLayoutWidth(layoutWidth);
    }
    // The cursor starts as an empty rectangle just below the heading. It is built after the width
    // check, so it uses the heading rectangle that belongs to the current layout width.
    m_placement =
        platform::Rect{LeftMargin, m_headingRect.bottom + LineGap, LeftMargin, m_headingRect.bottom + LineGap};
    m_nextControlId = FirstAnswerId;
    if (m_navigation.m_state == Intro) {
        ShowIntro();
        return;
    }
    if (m_navigation.m_state == VerifyOffer) {
        MakeVerifyOffer();
        return;
    }
    if (m_navigation.m_state == Finished) {
        ShowFinished();
        return;
    }
    if (!m_document || m_labels.empty())
        return;
    // Holds one entry per answer slot, null where no field was found. ShowSlotHelp indexes it by
    // slot number, so the entries must keep the order of the slots.
    m_fieldItems.clear();
    m_valueColumn = 0;
    int lastFieldLine = 0;
    m_slotCounter = 0;
    m_nextLabel = 0;
    int line = 1;
    // The option button still waiting for its text. The next shown run becomes its label; a line
    // break or a run that ends the link drops it.
    CAnswerRadioButton* pending = nullptr;
    bool noAlign = false;
    bool hasOptions = false;
    bool checkListMade = false;
    m_hasPersonNames = false;
    m_personNames.clear();
    m_personIds.clear();
    platform::TextMetrics metrics = m_labels.front()->fontMetrics();
    m_lineHeight = metrics.height;
    m_averageCharWidth = std::max(1, metrics.averageCharWidth);
    m_placement.bottom = m_placement.top + m_lineHeight;
    const int limit = m_labelColumn;
    auto measure = [this](const std::string& run) { return m_labels.front()->textWidth(run); };

    const std::string layout = m_layoutText;
    // True only between a shown label and the slot that follows it on the same line, so a control
    // is never given a label from an earlier line or one already used by another slot.
    bool labelPlaced = false;
    CQuestionLabel* lastLabel = nullptr;
    const std::vector<LayoutToken> tokens = SplitLayoutText(layout);
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const LayoutToken& token = tokens[t];
        if (token.kind == LayoutToken::Run) {
            if (token.trailing) {
                // A rest of more than two characters is one more label.
                if (token.text.size() > 2) {
                    m_placement.right = std::min(m_placement.left + measure(token.text), limit);
                    PlaceLabel(token.text, pending);
                    pending = nullptr;
                }
                break;
            }
            // The width that moves the cursor comes from token.measured, whereas the label shows
            // token.text. For a dollar run the two are measured separately, and the cursor goes
            // back to the first width plus one pixel after the label is placed.
            const int width = measure(token.measured);
            m_placement.right = m_placement.left + width;
            const int firstRight = m_placement.right;
            if (!token.dollar && m_placement.right > limit) {
                // Too long for the line: the label wraps at its words, and
                // the line grows by the lines it takes.
                const int lines = WrappedLineCount(token.text, limit - m_placement.left);
                // The extra lines are added to the bottom edge, from which the next line break
                // takes its top. With a line height of 16, a label of three lines lowers the
                // bottom by 32.
                m_placement.bottom += (lines - 1) * m_lineHeight;
                m_placement.right = limit;
            } else if (token.dollar) {
                m_placement.right = m_placement.left + measure(token.text);
            }
            // A run of a single character gets no label, yet its width still moves the cursor.
            const bool shown = token.text.size() > 1;
            if (shown) {
                lastLabel = PlaceLabel(token.text, pending);
                labelPlaced = lastLabel != nullptr;
            }
            if (token.dollar)
                m_placement.right = firstRight + 1;
            if (token.endsLink)
                pending = nullptr;
            // After a shown label the next item keeps a gap: a label from 30 to 130 puts it at
            // 136, two pixels of slack and four of gap. A label that reaches the limit adds no
            // gap.
            m_placement.left =
                shown && m_placement.right < limit ? m_placement.right + LabelSlack + LabelGap : m_placement.right;
            continue;
        }
        if (token.kind == LayoutToken::LineBreak) {
            ++line;
            m_placement.left = LeftMargin;
            m_placement.top = m_placement.bottom + LineGap;
            m_placement.bottom = m_placement.top + m_lineHeight;
            pending = nullptr;
            labelPlaced = false;
            if (m_placement.bottom > NextButtonTop)
                break; // the rest would reach the buttons
            continue;
        }
        // An answer slot.
        const int markKind = t > 0 && tokens[t - 1].kind == LayoutToken::Run && tokens[t - 1].dollar ? 1 : -1;
        if (token.noAlign)
            noAlign = true;
        const bool percent = token.percent;
        if (m_navigation.m_screenFields.empty())
            break;
        std::uint16_t number;
        // Slots beyond slotCount repeat the last field and do not advance the counter. The index
        // is checked against slotCount alone, so slotCount may not exceed the number of screen
        // fields.
        if (m_slotCounter < slotCount)
            number = m_navigation.m_screenFields[m_slotCounter++];
        else
            number = m_navigation.m_screenFields.back();
        CcsiField* field = m_document->GetItemAt(number);
        m_currentField = field;
        m_fieldItems.push_back(field);
        const int kind = field ? static_cast<int>(field->GetKind()) : static_cast<int>(CcsiField::NoControlKind);
        const std::uint16_t flags = field ? field->GetFlags() : 0;
        // An answer is flagged only during the verify pass. The flags of a null field are 0, so
        // IsRequiredEmpty is not reached for it.
        const bool required = m_navigation.m_verifyPass && (flags & 0x40) && IsRequiredEmpty(field);
        if (kind != CcsiField::CheckListKind && kind != CcsiField::OptionKind) {
            auto* entry = dynamic_cast<CcsiEntryField*>(field);
            // The width is counted in average characters and capped at 25; a field that is not an
            // entry field counts as 10. A pick list narrower than 10 gets 4 more, so 6 becomes 10,
            // and the fixed-format kinds below override the field's own width.
            int w = std::min<int>(entry ? entry->GetFieldWidth() : 10, 25);
            if (kind == CcsiField::PickListKind && w < 10)
                w += 4;
            if (kind == CcsiField::SocialSecurityKind || kind == CcsiField::GroupedNumberKind)
                w = 12;
            else if (kind == CcsiField::TelephoneKind)
                w = 14;
            else if (kind == CcsiField::ShortTextKind)
                w = 7;
            // First estimate, cut at the label column: from 136, ten characters of 6 pixels end at
            // 196. The measured text may widen it next, so a date measuring 62 plus 8 for the edit
            // ends at 206.
            int right = std::min(m_placement.left + w * m_averageCharWidth, limit);
            // Wide enough for the longest text it shows; a text that ends
            // its line takes the line.
            right = std::max(right, std::min(m_placement.left + AnswerTextWidth(field, kind), limit));
            const bool textBox = CcsiField::IsTextEditKind(kind) || kind == CcsiField::PickListKind;
            bool lastOnLine = true;
            // Looks ahead to the next line break. Labels after this slot do not count, but another
            // slot on the line keeps this one from being stretched.
            for (std::size_t n = t + 1; n < tokens.size() && tokens[n].kind != LayoutToken::LineBreak; ++n)
                lastOnLine = lastOnLine && tokens[n].kind != LayoutToken::Slot;
            if (textBox && lastOnLine && !(flags & CcsiField::multiLineText)) {
                // A pick list's drop button is added beyond its placement.
                const bool pickList = kind == CcsiField::PickListKind || IsPersonField(field);
                right = std::max(right, limit - (pickList ? 5 : 0));
            }
            m_placement.right = right;
            // Only the first answer of a line can raise the column, which ends at the largest left
            // edge: lines starting their answers at 120, 180 and 150 give 180. AlignColumns then
            // moves the other lines to it.
            if (m_valueColumn < m_placement.left && line != lastFieldLine)
                m_valueColumn = m_placement.left;
            lastFieldLine = line;
        }
        CQuestionLabel* label = labelPlaced ? lastLabel : nullptr;
        switch (kind) {
        case CcsiField::TextKind:
        case CcsiField::ShortTextKind:
        case CcsiField::LongTextKind:
            // A person field is shown as a pick list although its kind is a text kind; the last
            // argument tells MakePickListControl so.
            if (IsPersonField(field))
                MakePickListControl(required, line, labelPlaced, label, pending, false, true);
            else
                MakeTextControl(required, line, labelPlaced, label, pending, (flags & 0x80) != 0);
            break;
        case CcsiField::DateKind:
            MakeDateControl(required, line, labelPlaced, label, pending);
            break;
        case CcsiField::AmountKind:
        case CcsiField::PercentKind:
            MakeAmountControl(required, line, labelPlaced, label, pending, percent, markKind);
            break;
        case CcsiField::PickListKind:
            MakePickListControl(required, line, labelPlaced, label, pending, (flags & 0x20) != 0, false);
            break;
        case CcsiField::TelephoneKind:
        case CcsiField::SocialSecurityKind:
        case CcsiField::GroupedNumberKind:
            MakeMaskedControl(required, line, labelPlaced, label, pending, kind);
            break;
        case CcsiField::CheckListKind:
        case CcsiField::OptionKind: {
            // An option or check list turns column alignment off for the whole screen, since its
            // text follows the control instead of standing before it.
            noAlign = true;
            hasOptions = true;
            // The counter was already advanced when the field was fetched, so this slot's own
            // index is one less.
            const std::size_t index = m_slotCounter == 0 ? 0 : m_slotCounter - 1u;
            const bool firstOfScreen = index == 0;
            const bool nextIsChoice = index + 1 < m_navigation.m_screenFields.size()
                && m_document->GetItemAt(m_navigation.m_screenFields[index + 1])
                && m_document->GetItemAt(m_navigation.m_screenFields[index + 1])->GetKind() == CcsiField::CheckListKind;
            // The single list box is used only when the first and second fields are both of the
            // check list kind and no radio list has begun. A lone check list field therefore
            // becomes a button, and so does an option field in any position.
            const bool asButtons = kind == CcsiField::OptionKind || m_navigation.m_screenFields.size() == 1
                || !firstOfScreen || !nextIsChoice || m_radioList;
            if (asButtons) {
                // Stays set for the rest of the screen, so later check list fields become buttons
                // too, and ShowSlotHelp splits the help text into its two halves.
                if (kind == CcsiField::CheckListKind)
                    m_radioList = 1;
                CQuestionLabel* owner = nullptr;
                AnswerControl* made = MakeOptionButton(owner);
                if (made)
                    pending = static_cast<CAnswerRadioButton*>(made);
            } else {
                // The list reads its items from the raw text, starting at this slot's "@", and not
                // from the tokens. The loop ends afterwards, or the same text would be laid out a
                // second time as labels.
                std::size_t at = token.position;
                LayOutCheckList(at, layout);
                checkListMade = true;
            }
            break;
        }
        default:
            break;
        }
        if (checkListMade)
            break; // the list took the rest of the text
        labelPlaced = false;
        m_placement.left = m_placement.right;
    }
    // The controls have to exist before they can be filled, so this waits until the walk is over.
    FillAnswers();
    // Alignment needs at least two slots and more than one line. A single answer, or a row of
    // answers on one line, keeps the position the walk gave it.
    if (!hasOptions && !noAlign && m_slotCounter > 1 && (lastFieldLine > 1 || line > 1))
        AlignColumns();
}

// The distance from an amount's left edge back to its mark: a "$" 7 pixels wide gives 9, one of 5
// pixels gives 8.
int CInterviewBar::DollarMarkOffset() const
{
    // 8 pixels, or more where the font's "$" is wider, so that it never
    // touches its amount.
    return m_labels.empty() ? 8 : std::max(8, m_labels.front()->textWidth("$") + 2);
}

// Counts lines by filling each one with as many words as fit, measured in the label's font. Empty
// text, no labels or a width of zero or less count as one line, so the caller never subtracts
// lines.
int CInterviewBar::WrappedLineCount(const std::string& text, int width) const
{
    if (m_labels.empty() || width <= 0)
        return 1;
    const CQuestionLabel& label = *m_labels.front();
    int lines = 1;
    int lineWidth = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // A word with the blanks before it.
        std::size_t end = at;
        while (end < text.size() && text[end] == ' ')
            ++end;
        while (end < text.size() && text[end] != ' ')
            ++end;
        const std::string word = text.substr(at, end - at);
        const int wordWidth = label.textWidth(word);
        // A word wider than the whole line does not open a new one when the line is still empty.
        // With a width of 100, words of 40, 45 and 50 fill 85 on the first line, and the third
        // starts a second.
        if (lineWidth > 0 && lineWidth + wordWidth > width) {
            ++lines;
            // The blanks before a word are dropped when it starts a new line, so they do not count
            // towards that line's width.
            std::size_t first = word.find_first_not_of(' ');
            lineWidth = label.textWidth(first == std::string::npos ? std::string() : word.substr(first));
        } else {
            lineWidth += wordWidth;
        }
        at = end;
    }
    return lines;
}

// Returns 0 for kinds without a known longest text; the caller takes the larger of this and its
// character estimate, so the estimate then stands.
int CInterviewBar::AnswerTextWidth(const CcsiField* field, int kind) const
{
    if (m_labels.empty())
        return 0;
    const CQuestionLabel& measure = *m_labels.front();
    std::string longest;
    if (kind == CcsiField::DateKind) {
        longest = "00/00/0000";
    } else if (CcsiField::IsNumberKind(kind)) {
        const auto* entry = dynamic_cast<const CcsiEntryField*>(field);
        char buffer[AmountTextSize];
        // A percent is measured as 100, an amount as the maximum a newly constructed C3DCalcEdit
        // carries, each with the field's own precision, or 2 decimals when it is not an entry
        // field.
        longest = FormatAmount(buffer, kind == CcsiField::PercentKind ? 100.0 : C3DCalcEdit().m_dMaximum,
                               entry ? entry->GetPrecision() : 2);
    } else if (CcsiField::IsMaskedKind(kind)) {
        longest = MaskForAnswerType(kind);
    } else {
        return 0;
    }
    return measure.textWidth(longest) + EditTextRoom;
}

// Makes one radio button at the cursor and returns it without a label; PlaceLabel links the text
// when the next run is laid out. The reference parameter is unnamed and is left as the caller set
// it.
AnswerControl* CInterviewBar::MakeOptionButton(CQuestionLabel*&)
{
    m_placement.right = m_placement.left + 14;
    auto button = std::make_unique<CAnswerRadioButton>();
    unsigned style = platform::ButtonStyle::TabStop;
    const int id = m_nextControlId++;
    // Only the first button of the screen gets the Group style, so the later ones join its group.
    // The first and last ids mark the range of option buttons; LayOutScreen sets both back to 0.
    if (m_firstOptionId == 0) {
        style |= platform::ButtonStyle::Group;
        m_firstOptionId = id;
    }
    m_lastOptionId = id;
    platform::Rect rect = m_placement;
    rect.bottom = rect.top + std::max(16, m_lineHeight);
    if (!button->create(this, platform::ButtonKind::AutoRadio, std::string(), rect, id, style))
        return nullptr;
    button->setFont(m_labelFont);
    button->m_nSlot = static_cast<std::int16_t>(m_slotCounter == 0 ? 0 : m_slotCounter - 1);
    if (m_radioList) {
        bool anyButton = false;
        // The search runs before the new button is added to m_controls, so it finds none exactly
        // when this is the first one. Adding the button earlier would leave the first of the group
        // unmarked.
        for (auto& control : m_controls)
            anyButton = anyButton || dynamic_cast<CAnswerRadioButton*>(control.get());
        if (!anyButton) {
            button->m_bFirstOfGroup = true;
            button->m_bOption = true;
            m_helpHalf = 1;
        }
    }
    // The plain pointer is taken before the move, which empties the unique_ptr; from then on
    // m_controls owns the button.
    CAnswerRadioButton* made = button.get();
    m_controls.push_back(std::move(button));
    // Added after the button is created, so it leaves four pixels before the label without
    // widening the button.
    m_placement.right += 4;
    return made;
}

// Puts all choices of the screen into one list box. pos must stand on the "@" of the first item;
// after success it is at the end of the text. If the list cannot be created, pos stays as it was
// and nothing is added to m_controls.
void CInterviewBar::LayOutCheckList(std::size_t& pos, const std::string& layout)
{
    // A provisional size for creating the list. The width is always replaced below, the height
    // only with fewer than eight items; from eight on, the list keeps this height and scrolls.
    m_placement.right = m_placement.left + 150;
    m_placement.bottom += 100;
    auto list = std::make_unique<CChoiceListBox>();
    unsigned style = platform::ListStyle::TabStop | platform::ListStyle::OwnerDraw;
    if (m_navigation.m_screenFields.size() >= 8)
        style |= platform::ListStyle::VScroll;
    if (!list->create(this, m_placement, CheckListId, style))
        return;
    list->setFont(m_labelFont);
    list->setItemHeight(CheckListItemHeight);
    list->SetCheckMode(0);
    list->m_nSlot = 0;
    // The caller has already counted the first slot, so counting starts again and ends at the
    // number of items read.
    m_slotCounter = 0;
    std::size_t longest = 0;
    std::size_t at = pos;
    for (std::size_t i = 0; i < m_navigation.m_screenFields.size(); ++i) {
        // The caller has stored the first field already; adding it again would shift each later
        // entry against its slot.
        if (i > 0)
            m_fieldItems.push_back(m_document->GetItemAt(m_navigation.m_screenFields[i]));
        ++m_slotCounter;
        // The item's text runs from after its "@" to the line break before
        // the next "@" (or the end of the text).
        std::string item;
        std::size_t p = at + 1;
        while (p < layout.size() && layout[p] != '@') {
            // A backslash and the character after it are copied as a pair, so an "@" after a
            // backslash belongs to the item and does not end it.
            if (layout[p] == '\\' && p + 1 < layout.size()) {
                item += layout[p];
                item += layout[p + 1];
                p += 2;
                continue;
            }
            item += layout[p++];
        }
        // The line break here is two characters, a backslash and an n, and is cut from the item's
        // end: "@Wages\n@Tips" gives "Wages" and "Tips".
        if (item.size() >= 2 && item.compare(item.size() - 2, 2, "\\n") == 0)
            item.resize(item.size() - 2);
        longest = std::max(longest, item.size());
        list->addItem(item);
        at = p;
        if (at >= layout.size())
            break;
    }
    // As wide as its widest item, with the check box, and the scroll bar
    // when it has one.
    int widest = static_cast<int>(longest) * m_averageCharWidth + 40;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest,
                          m_labels.front()->textWidth(list->itemText(i)) + CheckImageWidth + 5 + EditTextRoom
                              + (m_navigation.m_screenFields.size() >= 8 ? ScrollBarWidth : 0));
    m_placement.right = std::min(m_placement.left + widest, m_labelColumn);
    // A short list is exactly as tall as its items, so five of them take 85 pixels.
    if (m_navigation.m_screenFields.size() < 8)
        m_placement.bottom =
            m_placement.top + CheckListItemHeight * static_cast<int>(m_navigation.m_screenFields.size());
    list->moveInParent(m_placement);
    pos = layout.size();
    m_controls.push_back(std::move(list));
}

// Moves the first answer of each line to m_valueColumn and the rest of the line by the same
// distance. With the column at 180, a first answer at 136 moves by 44 and a second one at 250 goes
// to 294. It relies on m_controls holding the controls of one line next to each other.
void CInterviewBar::AlignColumns()
{
    if (m_navigation.m_state != Question && m_navigation.m_state != RepeatingQuestion)
        return;
    // LayOutScreen counts its lines from 1, so -1 makes the first control start a new line.
    int currentLine = -1;
    int shift = 0;
    bool firstOfLine = false;
    for (auto& control : m_controls) {
        const AnswerControlKind kind = control->answerKind();
        if (kind == AnswerControlKind::OptionButton || kind == AnswerControlKind::CheckList)
            continue;
        platform::ChildControl& window = control->window();
        platform::Rect rect = window.rectInParent();
        firstOfLine = control->m_nLayoutLine != currentLine;
        if (firstOfLine) {
            currentLine = control->m_nLayoutLine;
            shift = m_valueColumn - rect.left;
            rect = rect.translated(shift, 0);
        } else {
            rect = rect.translated(shift, 0);
            // The label of a later answer moves along with it, while the label of a line's first
            // answer stays at the left where the line begins.
            if (control->m_pLabel)
                control->m_pLabel->moveInParent(control->m_pLabel->rectInParent().translated(shift, 0));
        }
        // Moved into the column, a control still ends at the label column.
        const int limit = m_labelColumn - (kind == AnswerControlKind::PickList ? DropButtonWidth : 0);
        // A control cut at the limit keeps at least two average characters: with a left edge of
        // 290, 6-pixel characters and a limit of 300, it ends at 302.
        if (rect.right > limit)
            rect.right = std::max(rect.left + 2 * m_averageCharWidth, limit);
        window.moveInParent(rect);
        if (auto* amount = dynamic_cast<C3DCalcEdit*>(control.get())) {
            // The marks are painted text and not windows, so they must be moved by hand. A mark
            // belongs to an amount when its y equals the control's top, which works because
            // controls are shifted only sideways here.
            for (int i = 0; i < m_markCount; ++i) {
                Mark& mark = m_marks[static_cast<std::size_t>(i)];
                if (mark.point.y != rect.top)
                    continue;
                if (mark.kind == 1 && amount->m_wPanelFlag1)
                    mark.point.x = rect.left - DollarMarkOffset();
                else if (mark.kind == 0 && amount->m_wPanelFlag2)
                    mark.point.x = firstOfLine ? m_valueColumn + rect.width() + 2 : rect.right + 1;
            }
        }
    }
}

// Chooses the help text of a slot and repaints the help area. Nothing happens when slot and half
// are both unchanged. Outside the two question states the slot is remembered, but the text stays
// as it is.
void CInterviewBar::ShowSlotHelp(int slotIndex, int half)
{
    if (!m_helpTexts)
        return;
    if (slotIndex == m_helpSlot && half == m_helpHalf)
        return;
    m_helpHalf = static_cast<std::int16_t>(half);
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_helpTexts->size()))
        return;
    m_helpSlot = static_cast<std::uint16_t>(slotIndex);
    if (m_navigation.m_state != Question && m_navigation.m_state != RepeatingQuestion)
        return;
    // Without a field for the slot, the help topic of the previous slot stays.
    if (slotIndex < static_cast<int>(m_fieldItems.size()) && m_fieldItems[static_cast<std::size_t>(slotIndex)])
        m_helpTopic = m_fieldItems[static_cast<std::size_t>(slotIndex)]->GetHeaderWord();
    std::string text = (*m_helpTexts)[static_cast<std::size_t>(slotIndex)];
    auto showHelpButton = [this](bool shown) {
        m_helpButtonShown = shown ? 1 : 0;
        if (m_helpButton) {
            if (shown)
                m_helpButton->show();
            else
                m_helpButton->hide();
        }
    };
    // On a radio screen one text serves both answers, parted by "[NO]": a nonzero half takes the
    // part before it, zero the part after it. From "A[NO]B[HELP]C", half 1 shows "A" without the
    // help button and half 0 shows "B" with it.
    if (m_radioList) {
        std::size_t no = text.find("[NO]");
        std::size_t p = no == std::string::npos ? 0 : no;
        text = half ? text.substr(0, p) : (p + 4 <= text.size() ? text.substr(p + 4) : std::string());
        std::size_t help = text.find("[HELP]");
        if (help != std::string::npos)
            text.resize(help);
        showHelpButton(help != std::string::npos);
    } else {
        std::size_t help = text.find("[HELP]");
        if (help != std::string::npos) {
            text.resize(help);
            // Lets onPaint draw the help panel again, which it leaves out while this is set.
            m_fullPicture = 0;
        }
        showHelpButton(help != std::string::npos);
        if (m_navigation.m_state == RepeatingQuestion)
            text += "  " + LoadText(11004);
    }
    m_helpText = text;
    RepaintHelpArea();
}

// Paints in a fixed order: picture, focus frame, control frames, help panel with the marks, then
// the heading.
void CInterviewBar::onPaint(platform::DeviceContext& dc)
{
    const platform::Rect client = clientRect();
    if (!m_picture.isNull()) {
        const int r = client.right;
        // The verify offer's picture sits 5 pixels from the right edge: 200 wide in a client width
        // of 800, it starts at 595. Other pictures start at six tenths of the width plus 35, here
        // 515.
        const int x = m_navigation.m_state == VerifyOffer ? r - m_picture.width() - 5 : r / 10 * 6 + 35;
        dc.drawBitmap(platform::Rect::fromPositionAndSize(x, 53, m_picture.width(), m_picture.height()), m_picture,
                      platform::Rect::fromPositionAndSize(0, 0, m_picture.width(), m_picture.height()));
        // Set before the check further down, so a screen with a picture shows neither the help
        // panel nor the "$" and "%" marks.
        m_fullPicture = 1;
    }
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::Color::black());
    if (m_focusFrameOn)
        dc.drawFocusRect(m_focusFrame);
    // The frames of the answer controls.
    for (auto& control : m_controls) {
        const AnswerControlKind kind = control->answerKind();
        if (kind == AnswerControlKind::OptionButton || !control->window().isVisible())
            continue;
        platform::Rect rect = control->window().rectInParent();
        bool scrollBar = false;
        if (auto* edit = dynamic_cast<platform::EditControl*>(&control->window()))
            scrollBar = edit->hasVerticalScrollBar();
        // The drop button lies outside the control's own rectangle, so the frame is widened to
        // take it in.
        if (kind == AnswerControlKind::PickList)
            rect.right += DropButtonWidth;
        Draw3DFrameAround(dc, rect, scrollBar, control->m_bFlagged);
    }
    if (!m_fullPicture) {
        dc.selectFont(m_labelFont);
        DrawSunkenPanel(dc, m_helpArea, platform::Color::black(), platform::Color::white());
        platform::Rect textRect = m_helpTextRect;
        dc.drawText(m_helpText, textRect, platform::DrawTextFormat::WordBreak | platform::DrawTextFormat::NoPrefix);
        if (m_helpButtonShown)
            dc.textOut(m_moreHelpRect.left, m_moreHelpRect.top, m_moreHelpCaption);
        for (int i = 0; i < m_markCount; ++i) {
            const Mark& mark = m_marks[static_cast<std::size_t>(i)];
            dc.textOut(mark.point.x, mark.point.y, mark.kind == 1 ? "$" : "%");
        }
    }
    // Must come before the heading is painted, because PaintHeadingWords measures its words and
    // line height with the font selected in the device context.
    dc.selectFont(m_headingFont);
    if (m_heading.find("[H]") == std::string::npos) {
        platform::Rect headingRect = m_headingRect;
        dc.drawText(m_heading, headingRect, platform::DrawTextFormat::WordBreak | platform::DrawTextFormat::NoPrefix);
    } else {
        PaintHeadingWords(dc);
    }
}

// Draws the heading piece by piece with its own wrapping, keeping the text between "[H]" and "[O]"
// together and leaving the markers out.
void CInterviewBar::PaintHeadingWords(platform::DeviceContext& dc)
{
    int x = m_headingRect.left;
    int y = m_headingRect.top;
    platform::TextMetrics metrics = dc.textMetrics();
    const int step = metrics.height + metrics.externalLeading;
    auto isBreak = [](char c) { return c == ' ' || c == '.' || c == ';' || c == ':' || c == '?' || c == '\n'; };
    auto clean = [](std::string word) {
        for (const char* marker : {"[H]", "[O]"})
            for (std::size_t at; (at = word.find(marker)) != std::string::npos;)
                word.erase(at, 3);
        return word;
    };
    auto draw = [&](const std::string& raw) {
        std::string word = clean(raw);
        if (word.empty())
            return;
        int width = dc.textExtent(word).width;
        // A piece that would cross the right edge moves whole to the next line: at x 250 with a
        // width of 60 and a right edge of 300, it starts again at the left.
        if (x + width > m_headingRect.right) {
            x = m_headingRect.left;
            y += step;
        }
        dc.textOut(x, y, word);
        x += width;
    };
    const std::string& text = m_heading;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end;
        // A marked passage is one piece even with blanks in it, and without a closing "[O]" it
        // runs to the end. "See [H]Form A[O] now." is drawn as "See ", "Form A", " " and "now.".
        if (text.compare(i, 3, "[H]") == 0) {
            std::size_t close = text.find("[O]", i + 3);
            end = close == std::string::npos ? text.size() : close + 3;
        } else {
            end = i;
            while (end < text.size() && !isBreak(text[end]))
                ++end;
            // The break character stays with the word before it. Taking it also moves the index on
            // when a piece consists of a break character alone, so the loop cannot stand still.
            if (end < text.size())
                ++end;
        }
        draw(text.substr(i, end - i));
        i = end;
    }
}
