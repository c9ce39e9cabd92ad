// Field and answer access of the document: finding fields, reading and
// storing answers by field id and repeat index, start values, the fan-out
// over option rings and repeating groups, and the notes to the view of
// which fields changed.
#include "document/CHomelexDoc.h"

#include "document/DocumentInterview.h"
#include "document/DocumentView.h"
#include "model/CcsiControlField.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiField.h"
#include "model/CcsiFields.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"
#include "platform/text/CaseMapping.h"
#include "platform/variant/Date.h"

#include <algorithm>
#include <new>

using namespace platform;

namespace {

// A null pointer and a node of another type both give null, so callers can pass GetParent() or a
// tree step straight in and use the result as their loop condition.
CcsiField* asField(CTleaf* leaf)
{
    return dynamic_cast<CcsiField*>(leaf);
}

// The next field after `node` in pre-order below the fields node.
CcsiField* nextField(CTleaf* node, CcsiFields* root)
{
    // The walk is bounded by `root` and passes through nodes that are not fields, so a field
    // nested below such a node is still found.
    for (CTleaf* next = CTleaf::GetNextInTree(node, root); next; next = CTleaf::GetNextInTree(next, root)) {
        if (CcsiField* field = asField(next))
            return field;
    }
    return nullptr;
}

CcsiField* firstField(CcsiFields* root)
{
    // Starting the walk at the root itself makes its first descendant the first candidate, so the
    // fields node is never returned. A null root gives null, which ends the callers' loops before
    // they begin.
    return root ? nextField(root, root) : nullptr;
}

// The last descendant of a node (the node itself when it has no children).
CTleaf* lastDescendant(CTleaf* node)
{
    // Pre-order visits the tail child's subtree last, so following tails downward ends at the node
    // visited last. For A with children B and C, where C holds D, the result is D.
    while (auto* parent = dynamic_cast<CTnode*>(node)) {
        if (parent->IsEmpty())
            break;
        node = parent->GetTail();
    }
    return node;
}

// The previous node before `node` in pre-order, the fields node excluded.
CTleaf* previousInPreOrder(CTleaf* node, CcsiFields* root)
{
    CTnode* parent = node->GetParent();
    if (!parent)
        return nullptr;
    // This is the reverse of a pre-order step: the node visited just before is the end of the
    // previous sibling's subtree or, for a first child, the parent. Null at the root's first child
    // ends a backward walk.
    if (CTleaf* previous = parent->GetPrev(node))
        return lastDescendant(previous);
    return parent == root ? nullptr : parent;
}

// A field that is no CcsiControlField yields 0, the same as a control field whose format is 0;
// callers test the kind first.
std::uint16_t valueFormatOf(const CcsiField* field)
{
    const auto* control = dynamic_cast<const CcsiControlField*>(field);
    return control ? control->GetValueFormat() : 0;
}

bool hasRangeStart(const CcsiField* field)
{
    const auto* control = dynamic_cast<const CcsiControlField*>(field);
    return control && control->GetRangeStart() != nullptr;
}

// An empty string stands for three cases alike: no entry field, no default text object, or an
// empty text. StoreStartValue takes them all as "no start value".
std::string defaultTextOf(const CcsiField* field)
{
    const auto* entry = dynamic_cast<const CcsiEntryField*>(field);
    if (!entry || !entry->GetDefaultText())
        return std::string();
    return entry->GetDefaultText()->GetText();
}

} // namespace

// --- Lookup -----------------------------------------------------------------

// Both through the field tree's index, built when the template was read.
CcsiField* CHomelexDoc::FindItemById(std::uint32_t id) const
{
    CcsiFields* root = m_docInfo ? m_docInfo->GetFields() : nullptr;
    return root ? root->FindById(id) : nullptr;
}

CcsiField* CHomelexDoc::GetItemAt(int n) const
{
    CcsiFields* root = m_docInfo ? m_docInfo->GetFields() : nullptr;
    // The sign is tested before the cast, since a negative n would turn into a huge index as
    // std::size_t.
    return root && n >= 0 ? root->GetFieldAt(static_cast<std::size_t>(n)) : nullptr;
}

CcsiField* CHomelexDoc::FindOwningGroup(CcsiField* field) const
{
    // The search begins with the field itself, so a repeat group is its own owning group. It ends
    // at the first ancestor that is no field, and a null field gives null.
    CTleaf* node = field;
    while (CcsiField* current = asField(node)) {
        if (current->GetKind() == CcsiField::RepeatGroupKind)
            return current;
        node = current->GetParent();
    }
    return nullptr;
}

// --- Answers ----------------------------------------------------------------

std::unique_ptr<CAnswerValue> CHomelexDoc::GetAnswerById(std::uint32_t id, std::uint16_t repeatIndex)
{
    if (!m_answerStore)
        return nullptr;
    try {
        Variant stored;
        // The store's calls report success as 0, here and in the other methods. A missing answer
        // and running out of memory both reach the caller as null.
        if (m_answerStore->GetVariant(stored, id, repeatIndex) != 0)
            return nullptr;
        return std::make_unique<CAnswerValue>(stored);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int CHomelexDoc::GetAnswerCount(std::uint32_t id) const
{
    return m_answerStore ? m_answerStore->GetRepeatCount(id) : 0;
}

void CHomelexDoc::NoteChanged(const CcsiField* field, std::uint16_t repeatIndex)
{
    // Changes are collected only while the view has a layout in a nonzero state; at other times
    // the note is dropped, not kept for later.
    if (m_view && m_view->HasLayout() && m_view->GetLayoutState() != 0)
        m_view->AppendChangedField(field, repeatIndex);
}

bool CHomelexDoc::SetAnswer(std::unique_ptr<CAnswerValue> value, CcsiField* field, std::uint16_t repeatIndex,
                            bool notify)
{
    if (!value || !field || !m_answerStore)
        return false;
    // The answer is stored before any follow-up work, so a store that refuses it leaves ring, view
    // and modified flag as they were.
    if (m_answerStore->SetVariant(value->variant(), field->GetId(), repeatIndex) != 0)
        return false;
    // With `notify` false, or before the document is marked loaded, the value is stored and the
    // document marked changed, but no group is filled, no option ring cleared and the view hears
    // nothing.
    if (notify && m_loaded) {
        if (field->GetKind() == CcsiField::RepeatGroupKind) {
            if (!hasRangeStart(field))
                return false;
            InitRepeatDefaults(field, repeatIndex);
        }
        // The members are gathered first and reported afterwards, so every value of the ring is in
        // the store before the view is told of the first change. Setting B in a ring A, B, C
        // stores B, writes 0 to C and A, then notes B, C and A.
        std::vector<CcsiField*> ring;
        if (field->GetKind() == CcsiField::OptionKind) {
            // The other buttons of the group: follow the links until they
            // come back to this field or end. The model guarantees that a
            // ring closes or ends; the count guards a hand-built tree.
            auto* control = dynamic_cast<CcsiControlField*>(field);
            CcsiField* member = control ? control->GetLinkedField() : nullptr;
            for (int guard = 0; member && member != field && guard < 0x10000; ++guard) {
                ring.push_back(member);
                // The 0 goes straight to the store. Calling SetAnswer with `notify` here would
                // walk the ring again from this member and clear the button that was just set.
                m_answerStore->SetShort(0, member->GetId(), repeatIndex);
                auto* next = dynamic_cast<CcsiControlField*>(member);
                member = next ? next->GetLinkedField() : nullptr;
            }
        }
        NoteChanged(field, repeatIndex);
        for (CcsiField* member : ring)
            NoteChanged(member, repeatIndex);
    }
    setModifiedFlag(true);
    return true;
}

bool CHomelexDoc::SetAnswerById(std::unique_ptr<CAnswerValue> value, std::uint32_t id, std::uint16_t repeatIndex,
                                bool notify)
{
    // An unknown id gives a null field, which SetAnswer turns down with false; the value is freed
    // all the same.
    return SetAnswer(std::move(value), FindItemById(id), repeatIndex, notify);
}

bool CHomelexDoc::StoreAnswerDirect(const CAnswerValue& value, std::uint32_t id, std::uint16_t repeatIndex)
{
    // This bypasses everything SetAnswer does besides storing: the id is not checked against the
    // template, option rings are not cleared, the view is not told and the modified flag stays as
    // it is.
    return m_answerStore && m_answerStore->SetVariant(value.variant(), id, repeatIndex) == 0;
}

bool CHomelexDoc::RemoveAnswer(std::uint32_t id, std::uint16_t repeatIndex)
{
    CcsiField* field = FindItemById(id);
    if (!field || !m_answerStore)
        return false;
    const bool group = field->GetKind() == CcsiField::RepeatGroupKind;
    // For a single field the store must give up the entry before the view is touched; when it
    // fails, the view still matches the store.
    if (!group && m_answerStore->Remove(id, repeatIndex) != 0)
        return false;
    if (repeatIndex != 0) {
        if (m_view)
            m_view->RemoveRepeat(id, repeatIndex);
        if (group) {
            if (!hasRangeStart(field)) {
                m_answerStore->Remove(id, repeatIndex);
                return false;
            }
            RemoveGroupAnswers(field, repeatIndex);
        }
        return true;
    }
    if (m_view)
        m_view->AppendChangedField(field, 0);
    return true;
}

void CHomelexDoc::RemoveGroupAnswers(CcsiField* field, std::uint16_t repeatIndex)
{
    if (!field || !m_answerStore)
        return;
    m_answerStore->Remove(field->GetId(), repeatIndex);
    // The whole subtree is covered, so members of groups nested inside this one lose their answer
    // at the same repeat index too. The results of Remove are ignored because a member without an
    // answer must not stop the rest.
    for (CTleaf* node = CTleaf::GetNextInTree(field, field); node; node = CTleaf::GetNextInTree(node, field)) {
        if (CcsiField* member = asField(node))
            m_answerStore->Remove(member->GetId(), repeatIndex);
    }
}

// --- Start values -----------------------------------------------------------

bool CHomelexDoc::StoreStartValue(CcsiField* field, std::uint16_t repeatIndex, DateDefault dates)
{
    const std::uint16_t kind = field->GetKind();
    // Control kinds need no default text: their value format is the start value, so this branch
    // comes before the test for an empty text.
    if (CcsiField::IsControlKind(kind))
        return SetAnswerById(std::make_unique<CAnswerValue>(static_cast<std::int16_t>(valueFormatOf(field))),
                             field->GetId(), repeatIndex, false);
    const std::string text = defaultTextOf(field);
    // Nothing is written without a default text, so an answer already stored at this index stays.
    if (text.empty())
        return false;
    std::unique_ptr<CAnswerValue> value;
    if (CcsiField::IsNumberKind(kind)) {
        // A default that is no number leaves the field without a start
        // value; the document is made all the same.
        const std::optional<double> number = Variant(text).toDouble();
        if (!number)
            return false;
        value = std::make_unique<CAnswerValue>(Variant(*number));
    } else if (kind == CcsiField::DateKind) {
        // A date's text is never parsed; it only decides whether today's date is stored. With
        // OnlyToday, "today" in any case passes and any other text leaves the field without a
        // start value; with AnyText every non-empty text gives today's date.
        if (dates == DateDefault::OnlyToday && !equalsNoCase(text, "TODAY"))
            return false;
        value = std::make_unique<CAnswerValue>(Variant(Date::today()));
    } else {
        value = std::make_unique<CAnswerValue>(text);
    }
    // `notify` is false so that filling in start values neither clears option rings nor starts
    // InitRepeatDefaults again for a group met on the way. The document is still marked as
    // changed.
    return SetAnswerById(std::move(value), field->GetId(), repeatIndex, false);
}

bool CHomelexDoc::InitDefaultAnswers()
{
    CcsiFields* root = m_docInfo ? m_docInfo->GetFields() : nullptr;
    // A field without a usable default is passed over and its result ignored, so one such field
    // does not keep the others from their start values.
    for (CcsiField* field = firstField(root); field; field = nextField(field, root))
        StoreStartValue(field, 0, DateDefault::OnlyToday);
    // The evaluation comes after the loop so that it runs on a store that already holds all the
    // start values.
    if (DocumentInterview* interview = documentInterview())
        interview->EvaluateAll(*this);
    return true;
}

void CHomelexDoc::InitRepeatDefaults(CcsiField* group, std::uint16_t repeatIndex)
{
    if (!group)
        return;
    // The group itself is left out: SetAnswer has already stored its value when it calls this.
    // Nested groups are walked through as well, which is why the quiet store in StoreStartValue
    // loses nothing.
    for (CTleaf* node = CTleaf::GetNextInTree(group, group); node; node = CTleaf::GetNextInTree(node, group)) {
        if (CcsiField* member = asField(node))
            StoreStartValue(member, repeatIndex, DateDefault::AnyText);
    }
}

bool CHomelexDoc::SetFieldDefault(CcsiField* field, std::uint16_t repeatIndex)
{
    // False means a null field, no usable default or a store that failed; the caller cannot tell
    // which.
    return field && StoreStartValue(field, repeatIndex, DateDefault::AnyText);
}

void CHomelexDoc::SetBlankAnswer(CcsiField* field, std::uint16_t repeatIndex)
{
    if (!field || !CcsiField::IsControlKind(field->GetKind()))
        return;
    // This is the number StoreStartValue would store for a control field, but `notify` is true, so
    // in a loaded document the follow-up work of SetAnswer happens too.
    SetAnswer(std::make_unique<CAnswerValue>(static_cast<std::int16_t>(valueFormatOf(field))), field, repeatIndex,
              true);
}

void CHomelexDoc::SetRepeatDefault(std::uint16_t flowIndex, std::uint16_t repeatIndex)
{
    CcsiFields* root = m_docInfo ? m_docInfo->GetFields() : nullptr;
    CcsiField* field = firstField(root);
    // Flow indexes are not indexed like ids, so the tree is searched in order and the first field
    // with the index is taken.
    while (field && field->GetFlowIndex() != flowIndex)
        field = nextField(field, root);
    if (!field || field->GetExtraWord() != 0)
        return;
    std::uint16_t index = repeatIndex;
    // An unanswered repeat index falls back to 0. For a control field, 4 thus leads to index 5
    // when 4 has an answer and to index 1 when it has none.
    if (!GetAnswerById(field->GetId(), index))
        index = 0;
    if (CcsiField::IsControlKind(field->GetKind())) {
        SetAnswer(std::make_unique<CAnswerValue>(static_cast<std::int16_t>(valueFormatOf(field))), field,
                  static_cast<std::uint16_t>(index + 1), true);
    } else {
        StoreStartValue(field, index, DateDefault::AnyText);
    }
}

// --- Unanswered questions ---------------------------------------------------

bool CHomelexDoc::IsAnswered(CcsiField* field, std::uint16_t repeatIndex)
{
    // A stored answer whose word is 0 counts as unanswered, just like a missing one.
    std::unique_ptr<CAnswerValue> answer = GetAnswerById(field->GetId(), repeatIndex);
    return answer && answer->GetWord() != 0;
}

bool CHomelexDoc::IsUnansweredCandidate(CcsiField* field, std::uint16_t repeatIndex)
{
    // The two tests on the field come first, so the store is read only for control fields that
    // have a range start.
    return CcsiField::IsControlKind(field->GetKind()) && hasRangeStart(field) && !IsAnswered(field, repeatIndex);
}

CcsiField* CHomelexDoc::FindFirstUnanswered(std::uint16_t repeatIndex)
{
    CcsiFields* root = m_docInfo ? m_docInfo->GetFields() : nullptr;
    for (CcsiField* field = firstField(root); field; field = nextField(field, root)) {
        if (IsUnansweredCandidate(field, repeatIndex))
            return field;
    }
    // Null means that nothing is open, unlike FindNextUnanswered and FindPrevUnanswered, which
    // hand back the field they were given.
    return nullptr;
}

CcsiField* CHomelexDoc::FindNextUnanswered(CcsiField* field, std::uint16_t repeatIndex)
{
    CcsiFields* root = m_docInfo ? m_docInfo->GetFields() : nullptr;
    if (!field || !root)
        return field;
    // The next sibling of the field or of its nearest ancestor that has
    // one: the field's own children are not visited.
    CTleaf* node = field;
    CTleaf* start = nullptr;
    // Climb until some level has a later sibling. With A holding A1 and A2, followed by B, a
    // search from A2 finds no sibling, climbs to A and starts at B; a search from A also starts at
    // B. Reaching the root means nothing follows.
    while (!start) {
        CTnode* parent = node->GetParent();
        if (!parent)
            return field;
        start = parent->GetNext(node);
        if (!start) {
            if (parent == root)
                return field;
            node = parent;
        }
    }
    // From the start node on, the walk is plain pre-order, so children of the start node and of
    // all later nodes are tested.
    for (CTleaf* n = start; n; n = CTleaf::GetNextInTree(n, root)) {
        CcsiField* candidate = asField(n);
        if (candidate && IsUnansweredCandidate(candidate, repeatIndex))
            return candidate;
    }
    return field;
}

CcsiField* CHomelexDoc::FindPrevUnanswered(CcsiField* field, std::uint16_t repeatIndex)
{
    CcsiFields* root = m_docInfo ? m_docInfo->GetFields() : nullptr;
    if (!field || !root)
        return field;
    CTleaf* node = field;
    CTleaf* start = nullptr;
    while (!start) {
        CTnode* parent = node->GetParent();
        if (!parent)
            return field;
        // Going backward, a subtree is entered at its end. With A holding A1 and A2, followed by
        // B, a search from B tests A2, then A1, then A.
        if (CTleaf* previous = parent->GetPrev(node)) {
            start = lastDescendant(previous);
        } else {
            if (parent == root)
                return field;
            node = parent;
        }
    }
    for (CTleaf* n = start; n; n = previousInPreOrder(n, root)) {
        CcsiField* candidate = asField(n);
        if (candidate && IsUnansweredCandidate(candidate, repeatIndex))
            return candidate;
    }
    // The unchanged field tells the caller that no earlier question is open.
    return field;
}

bool CHomelexDoc::HasUnansweredParent(CcsiField* field, std::uint16_t repeatIndex)
{
    if (!field)
        return false;
    // Only ancestors are tested, not the field, and each at the same repeat index. The climb ends
    // at the first ancestor that is no field, so a field directly below such a node has no
    // unanswered parent.
    for (CcsiField* ancestor = asField(field->GetParent()); ancestor; ancestor = asField(ancestor->GetParent())) {
        if (!IsAnswered(ancestor, repeatIndex))
            return true;
    }
    return false;
}

// --- View tables ------------------------------------------------------------

void CHomelexDoc::RenumberRepeats()
{
    if (!m_view || !m_docInfo || !m_docInfo->GetScreens())
        return;
    // The counts are appended, so the old tables must go before the numbering starts again at 0.
    m_view->ClearRepeatTables();
    std::uint16_t index = 0;
    CcsiScreens* body = m_docInfo->GetScreens();
    for (CTleaf* s = body->GetHead(); s; s = body->GetNext(s)) {
        auto* section = dynamic_cast<CcsiSection*>(s);
        // Sections whose repeat word is 0 take no number, so the numbering has no gaps for them.
        if (!section || section->GetRepeatWord() == 0)
            continue;
        for (CTleaf* p = section->GetHead(); p; p = section->GetNext(p)) {
            auto* paragraph = dynamic_cast<CcsiParagraph*>(p);
            if (!paragraph)
                continue;
            for (CTleaf* g = paragraph->GetHead(); g; g = paragraph->GetNext(g)) {
                for (CTleaf* h = g; h; h = paragraph->GetNext(h)) {
                    auto* fragment = dynamic_cast<CcsiFragment*>(h);
                    // The count is the number of stored entries less one: 4 entries give 3, and 1
                    // or 0 entries give 0. A node without a controlling field gets 1.
                    CcsiControlField* control = fragment ? fragment->GetControllingField() : nullptr;
                    // A group with no stored entry has no repetition beyond
                    // the first: its count must not wrap to 65535.
                    const int count = control ? std::max(0, GetAnswerCount(control->GetId()) - 1) : 1;
                    // These two calls belong together: the number rises by one with each count
                    // appended, so an early exit between them would put numbers and counts out of
                    // step.
                    m_view->SetRepeatIndex(section, index++);
                    m_view->AppendRepeatCount(static_cast<std::uint16_t>(count));
                }
            }
        }
    }
}
