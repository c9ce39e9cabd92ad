// The interview panel's answers: the control made for each field kind,
// filling the controls from the answers stored for the repeat index,
// committing a changed answer and all answers of a screen through the
// document, the person lists from the address store and the copying of a
// chosen person into the person fields of a screen.
//
// An answer typed into a control never silently becomes another value: an
// amount outside its range or too long to read whole, and a date that does
// not read as one, are not stored (the user's text stays; Next and Back
// tell why).

#include "interview/panel/CInterviewBar.h"

#include "interview/panel/AmountText.h"
#include "interview/panel/C3DCalcEdit.h"
#include "interview/panel/C3DDateEdit.h"
#include "interview/panel/C3DListEdit.h"
#include "interview/panel/CAnswerRadioButton.h"
#include "interview/panel/CChoiceListBox.h"
#include "interview/panel/CDropButton.h"
#include "interview/panel/CHXEdit.h"
#include "interview/panel/CPicEdit.h"
#include "interview/panel/CQuestionLabel.h"

#include "document/CHomelexDoc.h"
#include "document/CPIIndexRecord.h"
#include "document/CPIStore.h"
#include "interview/DateLibrary.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiField.h"
#include "model/CcsiPickLists.h"
#include "model/CcsiPiEntryField.h"
#include "platform/archive/StringList.h"
#include "platform/variant/Date.h"

#include <cmath>

namespace {

using platform::Variant;

// Both keys name a person's or a firm's name, so recordFieldOf does not map them. Which name goes
// into which field depends on whether the record is a business: FillPersonFields and
// SavePersonFromScreen decide that themselves, and the two must stay mirror images of each other.
constexpr std::uint16_t PersonKey = 0x3001;
constexpr std::uint16_t BusinessKey = 0x3A16;

// The person-record string that an information key names; -1 for none.
int recordFieldOf(std::uint16_t key)
{
    switch (key) {
    case 0x3A1A:
        return CPIRecord::Phone1;
    case 0x3A1B:
        return CPIRecord::Phone2;
    case 0x3A23:
        return CPIRecord::Fax;
    case 0x3A27:
        return CPIRecord::City;
    case 0x3A28:
        return CPIRecord::State;
    case 0x3A29:
        return CPIRecord::Address;
    case 0x3A2A:
        return CPIRecord::Zip;
    case 0x6603:
        return CPIRecord::Extension1;
    case 0x6604:
        return CPIRecord::Extension2;
    default:
        // Callers test the result for >= 0. The key 0, which the person methods use for a field
        // that is not a CcsiPiEntryField, ends here too, so such a field neither gets nor gives a
        // record string.
        return -1;
    }
}

// These are the keys that recordFieldOf maps to Phone1, Phone2 and Fax. FillPersonFields asks this
// before it sends text through a CPicEdit's own SetText instead of the plain window text. A new
// phone-like key needs an entry in both functions.
bool isMaskedKey(std::uint16_t key)
{
    return key == 0x3A1A || key == 0x3A1B || key == 0x3A23;
}

std::string upperAscii(std::string text)
{
    // Only the bytes a to z change, by the ASCII distance of 32 ('t' 116 becomes 'T' 84), so the
    // result does not depend on the locale. It lets "today" and "Today" match "TODAY" in the date
    // boxes.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return text;
}

// Gives a stored answer as a number, or nothing when there is no answer. A date becomes its day
// count, so that two dates can be compared as plain numbers by the commit methods.
std::optional<double> storedDouble(const CAnswerValue* value)
{
    if (!value)
        return std::nullopt;
    if (value->variant().type() == platform::VarType::Date)
        if (auto date = value->variant().toDate())
            return date->days();
    return value->variant().toDouble();
}

// Reads a choice answer. The optional keeps "not answered" apart from a stored 0: a comparison
// with 0 fails while nothing is stored, and so the first 0 still gets written.
std::optional<std::int16_t> storedInt16(const CAnswerValue* value)
{
    if (!value)
        return std::nullopt;
    return value->variant().toInt16();
}

// A missing answer and a value with no text form both come back as the empty string. Callers that
// must tell "unanswered" from "empty" test the pointer themselves.
std::string storedText(const CAnswerValue* value)
{
    if (!value)
        return std::string();
    return value->variant().toString().value_or(std::string());
}

// Parts from which no date can be made give an empty variant instead of a wrong date.
Variant dateVariant(CPackedDate date)
{
    if (auto made = platform::Date::fromParts(date.year, date.month, date.day))
        return Variant(*made);
    return Variant();
}

CPackedDate packedOf(const CAnswerValue& value)
{
    std::optional<platform::Date> date = value.variant().toDate();
    if (!date)
        return CPackedDate();
    std::optional<platform::DateTimeParts> found = date->parts();
    if (!found)
        return CPackedDate();
    platform::DateTimeParts parts = *found;
    // The constructor takes day, month, year, the reverse of the order that Date::fromParts takes
    // in dateVariant. Swapping them would still compile.
    return CPackedDate(static_cast<std::uint8_t>(parts.day), static_cast<std::uint8_t>(parts.month),
                       static_cast<std::uint16_t>(parts.year));
}

} // namespace

bool CInterviewBar::IsPersonField(const CcsiField* field) const
{
    // The cast yields null for a null field and for a field of another type, so both answer false.
    auto* person = dynamic_cast<const CcsiPiEntryField*>(field);
    return person && person->GetInfoKey() == PersonKey;
}

bool CInterviewBar::IsRequiredEmpty(CcsiField* field)
{
    if (!field || !m_document)
        return false;
    // The answer is read for the current repeat index, so the same field may be filled in one
    // repetition and empty in the next.
    std::unique_ptr<CAnswerValue> stored = m_document->GetAnswerById(field->GetId(), m_navigation.m_repeatIndex);
    if (!stored)
        return true;
    const int kind = field->GetKind();
    // A stored zero counts as unanswered for the floating kinds. CommitAnswer stores 0.0 for an
    // amount box left blank, so without this rule a blank required amount would pass as answered.
    if (CcsiField::IsFloatingAnswerKind(kind))
        return storedDouble(stored.get()).value_or(0.0) == 0.0;
    // For a choice the mere presence of an answer is enough, since a stored 0 is itself an answer.
    if (CcsiField::IsChoiceKind(kind))
        return false;
    return storedText(stored.get()).empty();
}

std::string CInterviewBar::ControlText(const AnswerControl& control) const
{
    return control.window().text();
}

// Last step of the Make... methods: gives the created control its slot, line, label and option
// button and hands ownership to m_controls. The window must exist by now, because its font is set
// here. The Make... methods take their raw pointer before the move, and that pointer stays valid
// as long as m_controls keeps the control.
void CInterviewBar::AdoptControl(std::unique_ptr<AnswerControl> control, int line, bool labelPlaced,
                                 CQuestionLabel* label, CAnswerRadioButton* option)
{
    // The slot is zero-based while the counter is one ahead: a counter of 3 gives slot 2. A
    // counter of 0 is held at slot 0 instead of becoming -1, which CommitAnswer ignores.
    control->m_nSlot = static_cast<std::int16_t>(m_slotCounter == 0 ? 0 : m_slotCounter - 1);
    control->m_nLayoutLine = static_cast<std::uint16_t>(line);
    if (labelPlaced && label) {
        // The label and the control point at each other without owning; m_labels and m_controls do
        // the owning. Whoever destroys one of them has to mind the pointer held by the other.
        control->m_pLabel = label;
        label->m_pControl = control.get();
    }
    control->m_pOptionButton = option;
    control->window().setFont(m_labelFont);
    // Only edit controls carry a modified mark. It starts cleared so that setting up the control
    // does not look like typing.
    if (auto* edit = dynamic_cast<platform::EditControl*>(&control->window()))
        edit->setModified(false);
    // The position in m_controls matters: the fill and commit methods pair control i with
    // m_fieldItems[i]. Adding controls in another order than the fields would put answers into the
    // wrong boxes.
    m_controls.push_back(std::move(control));
}

AnswerControl* CInterviewBar::MakeTextControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                              CAnswerRadioButton* option, bool multiLine)
{
    auto edit = std::make_unique<CHXEdit>();
    unsigned style = platform::EditStyle::TabStop | platform::EditStyle::AutoHScroll;
    platform::Rect rect = m_placement;
    if (multiLine) {
        // A multi-line box ignores the height of its line: it reaches down to 180, above the
        // buttons' top at NextButtonTop (195), and ends 30 short of the label column. With a label
        // column of 400 its right edge is 370. The enlarged rectangle goes back into m_placement,
        // so code that reads the placement later sees the space really taken.
        rect.bottom = 180;
        rect.right = m_labelColumn - 30;
        m_placement = rect;
        style = platform::EditStyle::TabStop | platform::EditStyle::VScroll | platform::EditStyle::Multiline;
    }
    // The id is used up even when creation fails. The unfinished edit is then destroyed with its
    // unique_ptr, nothing has been added to m_controls, and the caller gets null.
    if (!edit->create(this, rect, m_nextControlId++, style))
        return nullptr;
    edit->m_nCharClass = CHXEdit::InterviewCharacters;
    edit->m_bFlagged = required;
    CHXEdit* made = edit.get();
    AdoptControl(std::move(edit), line, labelPlaced, label, option);
    return made;
}

AnswerControl* CInterviewBar::MakeDateControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                              CAnswerRadioButton* option)
{
    auto edit = std::make_unique<C3DDateEdit>();
    if (!edit->create(this, m_placement, m_nextControlId++,
                      platform::EditStyle::TabStop | platform::EditStyle::AutoHScroll))
        return nullptr;
    edit->m_bFlagged = required;
    C3DDateEdit* made = edit.get();
    AdoptControl(std::move(edit), line, labelPlaced, label, option);
    // Done after the box exists, so the box keeps its width and only the placement grows by 30.
    m_placement.right += 30;
    return made;
}

AnswerControl* CInterviewBar::MakeAmountControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                                CAnswerRadioButton* option, bool percent, int markKind)
{
    auto edit = std::make_unique<C3DCalcEdit>();
    if (!edit->create(this, m_placement, m_nextControlId++,
                      platform::EditStyle::TabStop | platform::EditStyle::AutoHScroll))
        return nullptr;
    auto* entry = dynamic_cast<CcsiEntryField*>(m_currentField);
    // The limit of 100 follows the kind of the current field, while the "%" mark drawn below
    // follows the percent argument. m_currentField must therefore already be the field this
    // control is made for.
    if (m_currentField && m_currentField->GetKind() == CcsiField::PercentKind)
        edit->SetMaximum(100.0);
    // A field that is not an entry field has no precision of its own and gets two decimals.
    edit->SetPrecision(entry ? entry->GetPrecision() : 2);
    edit->SetAmount(0.0);
    edit->m_bFlagged = required;
    // m_marks has a fixed size of MarkLimit, so the count is checked before each write. Once 14
    // marks are used the amount box is still made, only without its mark and its panel flag.
    if (markKind == 1 && m_markCount < MarkLimit) {
        edit->m_wPanelFlag1 = 1;
        m_marks[static_cast<std::size_t>(m_markCount++)] =
            Mark{{m_placement.left - DollarMarkOffset(), m_placement.top}, 1};
    }
    if (percent && m_markCount < MarkLimit) {
        edit->m_wPanelFlag2 = 1;
        m_marks[static_cast<std::size_t>(m_markCount++)] = Mark{{m_placement.right + 2, m_placement.top}, 0};
        // Makes room for the "%" mark. With a right edge of 200 the mark stands at 202 and the
        // placement then ends at 214.
        m_placement.right += 14;
    }
    C3DCalcEdit* made = edit.get();
    AdoptControl(std::move(edit), line, labelPlaced, label, option);
    return made;
}

AnswerControl* CInterviewBar::MakePickListControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                                  CAnswerRadioButton* option, bool dropOnly, bool personList)
{
    auto edit = std::make_unique<C3DListEdit>();
    // Widened before creation, unlike in MakeDateControl, so here the box itself becomes 5 wider.
    m_placement.right += 5;
    unsigned style = platform::EditStyle::TabStop;
    if (!dropOnly)
        style |= platform::EditStyle::AutoHScroll;
    // The metrics come from the first label, so m_labels must not be empty when a pick list is
    // made.
    platform::TextMetrics metrics = m_labels.front()->fontMetrics();
    if (!edit->Create(style, m_placement, this, m_nextControlId++, metrics))
        return nullptr;
    if (personList) {
        // The address store is read only while no names are held, so several person lists on a
        // screen share one reading. If nobody was found, the next person list tries again.
        if (!m_hasPersonNames)
            m_hasPersonNames = FillPersonList();
        // The control keeps a pointer to the member vector, not a list of its own. Refilling
        // m_personNames changes what each person list offers, so the vector must be refilled in
        // place and must outlive the controls.
        edit->m_pList = m_hasPersonNames ? &m_personNames : nullptr;
        edit->m_bListEnabled = m_hasPersonNames;
        edit->m_bPersonList = true;
        edit->m_bDropOnly = false;
    } else {
        auto* entry = dynamic_cast<CcsiEntryField*>(m_currentField);
        CcsiPickLists* lists =
            m_document && m_document->GetDocInfo() ? m_document->GetDocInfo()->GetPickLists() : nullptr;
        // For a pick list field the entry's precision number serves as the key of its list. The
        // items stay with the document's pick lists; the control only points at them and gets null
        // when no list is found.
        platform::StringList* list = lists && entry ? lists->Lookup(entry->GetPrecision()) : nullptr;
        edit->m_pList = list ? &list->items() : nullptr;
        edit->m_bDropOnly = dropOnly;
    }
    edit->m_bFlagged = required;
    C3DListEdit* made = edit.get();
    AdoptControl(std::move(edit), line, labelPlaced, label, option);
    return made;
}

AnswerControl* CInterviewBar::MakeMaskedControl(bool required, int line, bool labelPlaced, CQuestionLabel* label,
                                                CAnswerRadioButton* option, int kind)
{
    auto edit = std::make_unique<CPicEdit>();
    if (!edit->create(this, m_placement, m_nextControlId++,
                      platform::EditStyle::TabStop | platform::EditStyle::AutoHScroll))
        return nullptr;
    // The field's kind selects the mask. It is set here, before the control is adopted, so
    // FillAnswers finds the mask in place when it puts in the stored text.
    edit->SetMaskForType(kind);
    edit->m_bFlagged = required;
    CPicEdit* made = edit.get();
    AdoptControl(std::move(edit), line, labelPlaced, label, option);
    return made;
}

bool CInterviewBar::FillAnswers()
{
    // In the other panel states the controls on the screen do not stand for fields, so there is
    // nothing to fill.
    if ((m_navigation.m_state != Question && m_navigation.m_state != RepeatingQuestion) || !m_document)
        return true;
    // Stops at the shorter of the two vectors, since with a choice list one control stands for
    // many fields.
    for (std::size_t i = 0; i < m_controls.size() && i < m_fieldItems.size(); ++i) {
        CcsiField* field = m_fieldItems[i];
        if (!field)
            continue;
        AnswerControl* control = m_controls[i].get();
        std::unique_ptr<CAnswerValue> stored = m_document->GetAnswerById(field->GetId(), m_navigation.m_repeatIndex);
        const int kind = field->GetKind();
        if (auto* date = dynamic_cast<C3DDateEdit*>(control)) {
            if (stored)
                date->SetDate(packedOf(*stored));
            else
                date->setText(std::string());
        } else if (auto* amount = dynamic_cast<C3DCalcEdit*>(control)) {
            // A missing answer leaves the box blank rather than showing a zero, so the user can
            // tell an unanswered amount from a stored 0.
            if (stored)
                amount->SetAmount(storedDouble(stored.get()).value_or(0.0));
            else
                amount->setText(std::string());
        } else if (auto* masked = dynamic_cast<CPicEdit*>(control)) {
            masked->SetText(storedText(stored.get()), 0, true, true);
        } else if (auto* list = dynamic_cast<CChoiceListBox*>(control)) {
            // One list box shows all the fields of the screen, row j being m_fieldItems[j]. The
            // whole list is filled in this single pass, hence the return. Rows without an answer
            // are unchecked.
            for (std::size_t j = 0; j < m_fieldItems.size(); ++j) {
                CcsiField* item = m_fieldItems[j];
                std::unique_ptr<CAnswerValue> value =
                    item ? m_document->GetAnswerById(item->GetId(), m_navigation.m_repeatIndex) : nullptr;
                list->SetCheck(static_cast<int>(j), storedInt16(value.get()).value_or(0) != 0);
            }
            return true;
        } else if (auto* button = dynamic_cast<CAnswerRadioButton*>(control)) {
            // Without a stored answer the buttons are left as they are, so a default set earlier
            // survives.
            if (!stored)
                continue;
            const bool on = storedInt16(stored.get()).value_or(0) != 0;
            CAnswerRadioButton* checked = nullptr;
            // In a radio list one yes/no field is shown as two neighbouring buttons, the first for
            // yes and the second for no. A stored 0 clears button i and checks button i + 1. The
            // extra ++i then skips the second button, so that the loop does not set it again on
            // its own.
            if (m_radioList && kind == CcsiField::CheckListKind && i + 1 < m_controls.size()) {
                auto* second = dynamic_cast<CAnswerRadioButton*>(m_controls[i + 1].get());
                button->setCheck(on ? 1 : 0);
                if (second)
                    second->setCheck(on ? 0 : 1);
                checked = on ? button : second;
                ++i;
            } else {
                button->setCheck(on ? 1 : 0);
                checked = on ? button : nullptr;
            }
            if (checked && checked->m_pLabel) {
                platform::Rect r = checked->m_pLabel->rectInParent();
                // The frame lies one unit outside the label on each side: a label from (40, 60) to
                // (120, 76) gets a frame from (39, 59) to (121, 77).
                m_focusFrame = platform::Rect{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
                m_focusFrameOn = true;
                invalidate();
            }
        } else {
            control->window().setText(storedText(stored.get()));
        }
        // Setting the text may mark the edit as modified; clearing the mark keeps a filled-in
        // answer from looking like the user's typing.
        if (auto* edit = dynamic_cast<platform::EditControl*>(&control->window()))
            edit->setModified(false);
    }
    return true;
}

void CInterviewBar::CommitAnswer(int slot, platform::LParam controlId)
{
    // Control notices also arrive while no question is shown or while the panel is busy; storing
    // then would write to the wrong field or store half-made content. 0xFFFF is -1 after passing
    // through an unsigned 16-bit value, so both forms mean "no slot".
    if (m_navigation.m_previousState == 0 || m_navigation.m_state == Begin || m_navigation.m_state == VerifyOffer
        || slot == -1 || slot == 0xFFFF || m_busy || !m_document)
        return;
    platform::WaitCursor wait;
    AnswerControl* control = FindAnswerControl(controlId);
    // The id finds the control and the slot finds the field, each on its own. The caller must pass
    // an id and a slot that belong together; here only the ranges are checked.
    if (!control || slot < 0 || slot >= static_cast<int>(m_controls.size())
        || slot >= static_cast<int>(m_fieldItems.size()))
        return;
    CcsiField* field = m_fieldItems[static_cast<std::size_t>(slot)];
    if (!field)
        return;
    const int kind = field->GetKind();
    std::unique_ptr<CAnswerValue> value;
    bool emptyText = false;

    if (auto* date = dynamic_cast<C3DDateEdit*>(control)) {
        const std::string text = date->text();
        CPackedDate packed;
        if (upperAscii(text) == "TODAY") {
            // The word is replaced by today's date at the moment of the commit, so the document
            // holds a fixed date that does not move on with the calendar.
            GetToday(&packed);
            value = std::make_unique<CAnswerValue>(dateVariant(packed));
        } else if (text.empty()) {
            emptyText = true;
        } else if (date->GetDate(&packed) && !packed.isEmpty()) {
            // Puts the date as it was understood back into the box, so that the user sees what is
            // being stored.
            date->SetDate(packed);
            value = std::make_unique<CAnswerValue>(dateVariant(packed));
        } else {
            // Not a date: nothing is stored; at entry 0 the field becomes
            // unanswered. The text stays for the user to mend.
            if (m_navigation.m_repeatIndex == 0 && m_document->RemoveAnswer(field->GetId(), 0)) {
                m_document->setModifiedFlag(true);
                TellView(field);
            }
            return;
        }
    } else if (auto* amount = dynamic_cast<C3DCalcEdit*>(control)) {
        const std::string text = amount->text();
        double exact = 0.0;
        // Blank text skips the range check and is stored as 0.0, even where the minimum is above
        // zero. Other text has to look like an amount, be readable exactly and lie within the
        // control's limits, both ends included.
        if (!text.empty()
            && (!IsAmountText(text) || !ReadAmountExactly(text, &exact) || exact < amount->m_dMinimum
                || exact > amount->m_dMaximum))
            return; // kept as typed; Next reports it
        value = std::make_unique<CAnswerValue>(Variant(exact));
    } else if (auto* masked = dynamic_cast<CPicEdit*>(control)) {
        if (masked->GetText(true).empty())
            emptyText = true;
        else
            value = std::make_unique<CAnswerValue>(masked->DisplayText());
    } else if (auto* list = dynamic_cast<CChoiceListBox*>(control)) {
        // A notice from the list box names no row, so every row is compared with its stored answer
        // and only differing ones are written. A row never answered counts as differing even when
        // unchecked: the first commit thus stores a 0 for it.
        for (std::size_t j = 0; j < m_fieldItems.size(); ++j) {
            CcsiField* item = m_fieldItems[j];
            if (!item)
                continue;
            const std::int16_t check = list->GetCheck(static_cast<int>(j)) ? 1 : 0;
            std::unique_ptr<CAnswerValue> stored = m_document->GetAnswerById(item->GetId(), m_navigation.m_repeatIndex);
            if (stored && storedInt16(stored.get()) == check)
                continue;
            m_document->SetAnswer(std::make_unique<CAnswerValue>(check), item, m_navigation.m_repeatIndex, true);
            m_document->setModifiedFlag(true);
            TellView(item);
        }
        return;
    } else if (auto* button = dynamic_cast<CAnswerRadioButton*>(control)) {
        int v = button->checkState();
        const bool second = m_radioList && !button->m_bFirstOfGroup;
        // The second button of a pair means "no", so its check state is turned round before
        // storing: checked becomes 0, unchecked becomes 1. Both buttons thereby describe the same
        // field value.
        if (second)
            v = v ? 0 : 1;
        value = std::make_unique<CAnswerValue>(static_cast<std::int16_t>(v));
        const bool selected = button->checkState() != 0;
        if (selected) {
            ShowControlHint(slot, controlId);
            if (button->m_pLabel) {
                platform::Rect r = button->m_pLabel->rectInParent();
                m_focusFrame = platform::Rect{r.left - 1, r.top - 1, r.right + 1, r.bottom + 3};
                m_focusFrameOn = true;
            }
            // Checking a button from code does not clear its neighbours here, so the others in the
            // group, known by the id range m_firstOptionId to m_lastOptionId, are cleared by hand.
            // Buttons outside that range keep their state.
            for (auto& other : m_controls) {
                auto* otherButton = dynamic_cast<CAnswerRadioButton*>(other.get());
                if (otherButton && otherButton != button && otherButton->controlId() >= m_firstOptionId
                    && otherButton->controlId() <= m_lastOptionId)
                    otherButton->setCheck(0);
            }
        } else {
            m_focusFrameOn = false;
        }
        invalidate();
    } else {
        const std::string text = control->window().text();
        if (text.empty())
            emptyText = true;
        else
            value = std::make_unique<CAnswerValue>(text);
    }

    // Blank text removes the answer, except in a repeating question, where the entry at the repeat
    // index stays in place. The view is told in both cases.
    if (emptyText && kind != CcsiField::OptionKind) {
        if (m_navigation.m_state != RepeatingQuestion
            && m_document->RemoveAnswer(field->GetId(), m_navigation.m_repeatIndex))
            m_document->setModifiedFlag(true);
        TellView(field);
        return;
    }
    // Reached without a value only when a text control of an option field was blanked; its stored
    // answer then stays.
    if (!value)
        return;
    std::unique_ptr<CAnswerValue> stored = m_document->GetAnswerById(field->GetId(), m_navigation.m_repeatIndex);
    bool unchanged = false;
    if (stored) {
        // Compares in the form that suits the kind, so leaving a box without a change does not
        // mark the document as modified. For texts the variant type counts too: a date stored as a
        // string is replaced by a true date even if both read alike.
        if (CcsiField::IsFloatingAnswerKind(kind))
            unchanged = storedDouble(stored.get()) == storedDouble(value.get());
        else if (CcsiField::IsChoiceKind(kind))
            unchanged = storedInt16(stored.get()) == storedInt16(value.get());
        else
            unchanged = storedText(stored.get()) == storedText(value.get())
                && stored->variant().type() == value->variant().type();
    }
    if (unchanged)
        return;
    m_document->SetAnswer(std::move(value), field, m_navigation.m_repeatIndex, true);
    m_document->setModifiedFlag(true);
    TellView(field);
}

// Stores what the screen shows, without relying on the controls' own notices. Unlike CommitAnswer
// it compares against the stored answer in each branch and tells the view of a field even when
// nothing changed.
void CInterviewBar::CommitAllAnswers()
{
    if (!m_document)
        return;
    CcsiField* firstPersonField = nullptr;
    AnswerControl* firstPersonControl = nullptr;
    for (std::size_t i = 0; i < m_controls.size() && i < m_fieldItems.size(); ++i) {
        CcsiField* field = m_fieldItems[i];
        if (!field)
            continue;
        AnswerControl* control = m_controls[i].get();
        std::unique_ptr<CAnswerValue> stored = m_document->GetAnswerById(field->GetId(), m_navigation.m_repeatIndex);
        std::unique_ptr<CAnswerValue> value;
        bool changed = false;
        if (auto* date = dynamic_cast<C3DDateEdit*>(control)) {
            const std::string text = date->text();
            CPackedDate packed;
            if (upperAscii(text) == "TODAY") {
                GetToday(&packed);
            } else if (!date->GetDate(&packed)) {
                // Text that is no date takes away the stored answer only at repeat index 0; later
                // repetitions keep theirs. The view is told either way.
                if (m_navigation.m_repeatIndex == 0 && stored && m_document->RemoveAnswer(field->GetId(), 0))
                    m_document->setModifiedFlag(true);
                TellView(field);
                continue;
            } else if (!packed.isEmpty()) {
                date->SetDate(packed);
            }
            // An empty date is not stored, and an answer already there is left alone at this
            // point.
            if (packed.isEmpty()) {
                TellView(field);
                continue;
            }
            value = std::make_unique<CAnswerValue>(dateVariant(packed));
            changed = !stored || storedDouble(stored.get()) != storedDouble(value.get());
        } else if (auto* amount = dynamic_cast<C3DCalcEdit*>(control)) {
            const std::string text = amount->text();
            double exact = 0.0;
            if (!text.empty()
                && (!ReadAmountExactly(text, &exact) || exact > amount->m_dMaximum || exact < amount->m_dMinimum)) {
                // An amount that cannot be accepted leaves the stored answer as it was, and the
                // text stays in the box.
                TellView(field);
                continue;
            }
            value = std::make_unique<CAnswerValue>(Variant(exact));
            changed = !stored || storedDouble(stored.get()) != exact;
        } else if (auto* list = dynamic_cast<CChoiceListBox*>(control)) {
            (void)list;
            // The list's commit goes through all rows by itself, so one call with slot 0 is
            // enough. The loop ends afterwards because the remaining fields have no controls of
            // their own.
            CommitAnswer(0, control->window().controlId());
            for (CcsiField* item : m_fieldItems)
                TellView(item);
            break;
        } else if (auto* button = dynamic_cast<CAnswerRadioButton*>(control)) {
            int v = button->checkState();
            if (m_radioList && !button->m_bFirstOfGroup)
                v = v ? 0 : 1;
            value = std::make_unique<CAnswerValue>(static_cast<std::int16_t>(v));
            changed = !stored || storedInt16(stored.get()) != static_cast<std::int16_t>(v);
            // Of a field shown as two buttons the checked one speaks (the
            // first, for No, while neither is checked).
            if (m_radioList && !button->checkState()) {
                bool otherChecked = false;
                for (auto& other : m_controls)
                    if (auto* b = dynamic_cast<CAnswerRadioButton*>(other.get()); b && b != button && b->checkState())
                        otherChecked = true;
                if (otherChecked || !button->m_bFirstOfGroup)
                    changed = false;
            }
        } else {
            std::string text;
            if (auto* masked = dynamic_cast<CPicEdit*>(control))
                text = masked->GetText(true).empty() ? std::string() : masked->DisplayText();
            else
                text = control->window().text();
            const std::string before = storedText(stored.get());
            // In repeat mode the entry at index 0 is written even when its text is blank and
            // nothing differs. Elsewhere a blank text is written only over a stored text that was
            // not blank, and then as an empty string, where CommitAnswer would remove the answer.
            changed = text != before || (m_navigation.m_repeatMode && m_navigation.m_repeatIndex == 0 && text.empty());
            if (!stored && text.empty())
                changed = m_navigation.m_repeatMode && m_navigation.m_repeatIndex == 0;
            value = std::make_unique<CAnswerValue>(text);
            if (IsPersonField(field) && !text.empty()) {
                if (!firstPersonField) {
                    firstPersonField = field;
                    firstPersonControl = control;
                } else {
                    SavePersonFromScreen(field, control);
                }
            }
        }
        if (changed && value) {
            m_document->SetAnswer(std::move(value), field, m_navigation.m_repeatIndex, true);
            m_document->setModifiedFlag(true);
        }
        TellView(field);
    }
    // The first person waits until the loop has stored the screen's answers, because
    // SavePersonFromScreen takes a linked field's text only if that field has a stored answer.
    // Saved earlier, a phone number typed further down the screen would be missing from the
    // record.
    if (firstPersonField)
        SavePersonFromScreen(firstPersonField, firstPersonControl);
}

bool CInterviewBar::FillPersonList()
{
    m_personIds.clear();
    m_personNames.clear();
    CPIStore store;
    // True only when the store could be read and holds at least one name. Names and ids must stay
    // parallel: FillPersonFields uses a position in m_personNames as a position in m_personIds.
    return store.FillStringList(m_personNames, m_personIds) && !m_personNames.empty();
}

void CInterviewBar::RefreshPersonLists()
{
    if (!m_hasPersonNames && m_personNames.empty()) {
        // Nobody was in the store when the screen was made; look again.
    }
    m_personNames.clear();
    bool filled = false;
    for (auto& control : m_controls) {
        auto* pick = dynamic_cast<C3DListEdit*>(control.get());
        if (!pick || !pick->m_bPersonList)
            continue;
        // The store is read when the first person list turns up, so a screen without one costs no
        // reading; after a success the other lists share the result.
        if (!filled)
            filled = FillPersonList();
        if (filled) {
            pick->m_pList = &m_personNames;
            pick->m_bListEnabled = true;
            if (pick->DropButton())
                pick->DropButton()->invalidate();
        }
    }
    // On a screen without person lists this becomes false, which makes the next
    // MakePickListControl read the store afresh.
    m_hasPersonNames = filled;
}

// Copies a person of the address store into the linked fields around the person field at the slot,
// writing both the answers and the controls of those fields that are on the screen. Linked fields
// that are not on the screen get their answers as well.
void CInterviewBar::FillPersonFields(int slot, platform::LParam person)
{
    if (m_fieldItems.empty() || slot < 0 || slot >= static_cast<int>(m_fieldItems.size()) || !m_document)
        return;
    CcsiField* personField = m_fieldItems[static_cast<std::size_t>(slot)];
    auto* pi = dynamic_cast<CcsiPiEntryField*>(personField);
    if (!pi)
        return;
    int index = -1;
    // A value up to 10000 is the position in the person list; a larger one means "the person whose
    // name is already the answer". That name must have been committed before the call. If the same
    // name stands in the list twice, the last one is taken.
    if (person > 10000) {
        std::unique_ptr<CAnswerValue> stored =
            m_document->GetAnswerById(personField->GetId(), m_navigation.m_repeatIndex);
        if (!stored || stored->variant().type() != platform::VarType::String)
            return;
        const std::string name = storedText(stored.get());
        for (std::size_t i = 0; i < m_personNames.size(); ++i)
            if (m_personNames[i] == name)
                index = static_cast<int>(i);
        if (index < 0)
            return;
    } else {
        index = static_cast<int>(person);
    }
    if (index < 0 || index >= static_cast<int>(m_personIds.size()))
        return;
    CPIStore store;
    if (!store.Open())
        return;
    CPIRecord record;
    if (!store.ReadPerson(m_personIds[static_cast<std::size_t>(index)], record)) {
        store.Close();
        return;
    }
    std::string plainName;
    // The plain name is copied while the store is open, since the index entry belongs to the
    // store.
    if (CPIIndexRecord* entry = store.FindPerson(m_personIds[static_cast<std::size_t>(index)]))
        plainName = entry->GetPlainName();
    // The linked fields form a ring. The walk begins just after the person field and ends with it,
    // so the person field is written last. A field without a link is handled alone.
    CcsiField* start = pi->GetLinkedField() ? pi->GetLinkedField() : personField;
    CcsiField* field = start;
    // The guard ends the walk after 64 fields in case the links never lead back to the person
    // field.
    for (int guard = 0; field && guard < 64; ++guard) {
        auto* ringField = dynamic_cast<CcsiPiEntryField*>(field);
        const std::uint16_t key = ringField ? ringField->GetInfoKey() : 0;
        std::string text;
        // For a business the index name is the firm's and the record's Name is the person in it: a
        // firm listed as "Lee Bakery" with Name "Ann Lee" fills the business field with the first
        // and the person field with the second. For a private person the index name fills the
        // person field and the business field gets nothing.
        if (key == PersonKey)
            text = record.IsBusiness() ? record.Get(CPIRecord::Name) : plainName;
        else if (key == BusinessKey)
            text = record.IsBusiness() ? plainName : std::string();
        else if (int at = recordFieldOf(key); at >= 0)
            text = record.Get(at);
        // What the record leaves empty is not written, so the field keeps the answer it had.
        if (!text.empty()) {
            m_document->SetAnswer(std::make_unique<CAnswerValue>(text), field, m_navigation.m_repeatIndex, true);
            m_document->setModifiedFlag(true);
            for (std::size_t i = 0; i < m_fieldItems.size() && i < m_controls.size(); ++i) {
                if (m_fieldItems[i] != field)
                    continue;
                if (auto* masked = dynamic_cast<CPicEdit*>(m_controls[i].get()); masked && isMaskedKey(key))
                    masked->SetText(text, 0, true, true);
                else
                    m_controls[i]->window().setText(text);
            }
        }
        if (field == personField)
            break;
        field = ringField ? ringField->GetLinkedField() : nullptr;
    }
    store.Close();
}

// The reverse of FillPersonFields: gathers the texts of the linked fields on the screen into a new
// record and adds it to the address store under the typed name.
void CInterviewBar::SavePersonFromScreen(CcsiField* personField, AnswerControl* control)
{
    if (m_fieldItems.empty() || !control || !m_document)
        return;
    const std::string typed = control->window().text();
    if (typed.empty())
        return;
    // A name already in the list is not added again, and its record is not updated from the
    // screen. The comparison is exact, so a different capital letter makes a new person.
    for (const std::string& name : m_personNames)
        if (name == typed)
            return;
    CPIRecord record;
    record.Clear();
    std::string listName;
    bool businessSeen = false;
    CcsiField* field = personField;
    for (int guard = 0; field && guard < 64; ++guard) {
        auto* ringField = dynamic_cast<CcsiPiEntryField*>(field);
        const std::uint16_t key = ringField ? ringField->GetInfoKey() : 0;
        std::string text;
        // A linked field without a stored answer gives an empty text even if its control shows
        // something.
        if (m_document->GetAnswerById(field->GetId(), m_navigation.m_repeatIndex)) {
            for (std::size_t i = 0; i < m_fieldItems.size() && i < m_controls.size(); ++i)
                if (m_fieldItems[i] == field)
                    text = m_controls[i]->window().text();
        }
        if (key == PersonKey) {
            if (businessSeen)
                record.Set(CPIRecord::Name, text);
            else
                listName = text;
        } else if (key == BusinessKey) {
            // The entry is listed under the firm's name as soon as one is given. If the person
            // came first, as in "Ann Lee" and then "Lee Bakery", the name gathered so far moves
            // into the record's Name and the firm becomes the list name; if the firm came first,
            // businessSeen sends the person's text to Name directly.
            if (!text.empty()) {
                record.SetBusinessFlag(1);
                if (!listName.empty())
                    record.Set(CPIRecord::Name, listName);
                listName = text;
                businessSeen = true;
            }
        } else if (int at = recordFieldOf(key); at >= 0) {
            record.Set(at, text);
        }
        field = ringField ? ringField->GetLinkedField() : nullptr;
        // Being back at the person field means that the ring is complete; going on would read the
        // first field a second time.
        if (field == personField)
            break;
    }
    if (!listName.empty()) {
        CPIStore store;
        if (store.Open()) {
            store.AddPerson(listName, record);
            store.Close();
        }
    }
    // Reads the store again so that the person lists on the current screen offer the new name. It
    // comes after the store is closed, because FillPersonList uses a store object of its own.
    RefreshPersonLists();
}
