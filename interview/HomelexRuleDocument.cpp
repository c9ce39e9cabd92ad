// The rule machine's view of the document in work (see
// HomelexRuleDocument.h).
#include "interview/HomelexRuleDocument.h"

#include "interview/ExternalMethodCall.h"

#include "document/CHomelexDoc.h"
#include "model/CAnswerStore.h"
#include "model/CAnswerValue.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiField.h"
#include "model/CcsiFields.h"

#include <memory>

using platform::Variant;

HomelexRuleDocument::HomelexRuleDocument(CHomelexDoc& document) : m_document(document)
{
    Refresh();
}

// Rebuilds three views of the same fields: m_fields and m_rules share one index, and m_numbers
// leads from a field back to it. They hold raw pointers into the template's tree, so they must be
// rebuilt whenever that tree is replaced. Without document info or a field root all three stay
// empty.
void HomelexRuleDocument::Refresh()
{
    m_fields.clear();
    m_rules.clear();
    m_numbers.clear();
    CcsiDocInfo* info = m_document.GetDocInfo();
    CcsiFields* root = info ? info->GetFields() : nullptr;
    if (!root)
        return;
    for (CTleaf* node = CTleaf::GetNextInTree(root, root); node; node = CTleaf::GetNextInTree(node, root)) {
        auto* field = dynamic_cast<CcsiField*>(node);
        if (!field)
            continue;
        // The number is taken before the push, when the vector's size is still the index this
        // field is about to get.
        m_numbers.emplace(field, m_fields.size());
        m_fields.push_back(field);
        m_rules.push_back(RuleField{field->GetId(), field->GetKind(), field->GetFlowIndex(), field->GetExtraWord()});
    }
}

// Out-of-range numbers give null, which the methods taking a field number rely on as their only
// range check.
CcsiField* HomelexRuleDocument::FieldAt(std::size_t fieldNumber) const
{
    return fieldNumber < m_fields.size() ? m_fields[fieldNumber] : nullptr;
}

// The pointer leads into m_rules and is valid only until the next Refresh.
const RuleField* HomelexRuleDocument::GetItemAt(std::size_t fieldNumber) const
{
    return fieldNumber < m_rules.size() ? &m_rules[fieldNumber] : nullptr;
}

std::optional<Variant> HomelexRuleDocument::GetAnswerById(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    std::unique_ptr<CAnswerValue> value = m_document.GetAnswerById(fieldId, repeatIndex);
    if (!value)
        return std::nullopt;
    return value->variant();
}

std::uint16_t HomelexRuleDocument::GetAnswerCount(std::uint32_t fieldId)
{
    int count = m_document.GetAnswerCount(fieldId);
    // Clamped rather than cast, since a count of 65536 would otherwise wrap to 0; negative counts
    // become 0.
    return static_cast<std::uint16_t>(count < 0 ? 0 : count > 0xFFFF ? 0xFFFF : count);
}

// Saves the answer's present state, so it has to run before the store that changes it. Only the
// first call for a key counts: if a run changes an answer from 5 to 7 and then to 9, the journal
// holds 5, and a rollback returns to that. A missing answer is recorded as an empty optional.
void HomelexRuleDocument::remember(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    if (!m_checkpointOpen || !m_remembered.insert({fieldId, repeatIndex}).second)
        return;
    m_journal.emplace_back(std::make_pair(fieldId, repeatIndex), GetAnswerById(fieldId, repeatIndex));
}

// Covers the field's own answer and, for a notified store, the other answers that the store's
// fan-out may change. If the document's fan-out ever reaches further fields, they must be added
// here, or a rollback would leave them changed.
void HomelexRuleDocument::rememberStore(const CcsiField& field, std::uint16_t repeatIndex, bool notify)
{
    if (!m_checkpointOpen)
        return;
    remember(field.GetId(), repeatIndex);
    if (!notify)
        return;
    if (field.GetKind() == CcsiField::OptionKind) {
        // The other members of the ring get 0.
        // A damaged ring that does not lead back to the field is followed no
        // further than there are fields.
        auto* self = dynamic_cast<const CcsiControlField*>(&field);
        std::size_t steps = 0;
        // The walk ends when the ring returns to the field, when a link is missing or leads to
        // something that is no control field, or when the step limit is reached.
        for (const CcsiField* other = self ? self->GetLinkedField() : nullptr;
             other && other != &field && steps++ < m_fields.size();) {
            remember(other->GetId(), repeatIndex);
            auto* control = dynamic_cast<const CcsiControlField*>(other);
            other = control ? control->GetLinkedField() : nullptr;
        }
    } else if (field.GetKind() == CcsiField::RepeatGroupKind) {
        // The members get their start values at this entry.
        CTleaf* group = const_cast<CcsiField*>(&field);
        // The walk covers the group's whole subtree, so members of nested groups are remembered
        // too, all at the same repeat index.
        for (CTleaf* node = CTleaf::GetNextInTree(group, group); node; node = CTleaf::GetNextInTree(node, group)) {
            if (auto* member = dynamic_cast<CcsiField*>(node))
                remember(member->GetId(), repeatIndex);
        }
    }
}

bool HomelexRuleDocument::SetAnswerById(const Variant& value, std::uint32_t fieldId, std::uint16_t repeatIndex,
                                        bool notify)
{
    CcsiField* field = m_document.FindItemById(fieldId);
    if (!field)
        return false;
    // Must come before the store, as the journal reads the old value from the document.
    rememberStore(*field, repeatIndex, notify);
    return m_document.SetAnswer(std::make_unique<CAnswerValue>(value), field, repeatIndex, notify);
}

bool HomelexRuleDocument::SetAnswer(const Variant& value, std::size_t fieldNumber, std::uint16_t repeatIndex,
                                    bool notify)
{
    CcsiField* field = FieldAt(fieldNumber);
    if (!field)
        return false;
    rememberStore(*field, repeatIndex, notify);
    return m_document.SetAnswer(std::make_unique<CAnswerValue>(value), field, repeatIndex, notify);
}

// The document answers with a field pointer, which m_numbers turns back into the number the rule
// machine works with. A group that was not numbered by the last Refresh counts as none.
std::optional<std::size_t> HomelexRuleDocument::FindOwningGroup(std::size_t fieldNumber)
{
    CcsiField* field = FieldAt(fieldNumber);
    CcsiField* group = field ? m_document.FindOwningGroup(field) : nullptr;
    if (!group)
        return std::nullopt;
    auto found = m_numbers.find(group);
    if (found == m_numbers.end())
        return std::nullopt;
    return found->second;
}

void HomelexRuleDocument::SetBlankAnswer(std::size_t fieldNumber, std::uint16_t repeatIndex)
{
    CcsiField* field = FieldAt(fieldNumber);
    if (!field)
        return;
    // Control kinds are journalled as for a notified store, so that ring or group members are
    // remembered with the field.
    if (CcsiField::IsControlKind(field->GetKind()))
        rememberStore(*field, repeatIndex, true);
    m_document.SetBlankAnswer(field, repeatIndex);
}

bool HomelexRuleDocument::HasUnansweredParent(std::size_t fieldNumber, std::uint16_t repeatIndex)
{
    CcsiField* field = FieldAt(fieldNumber);
    return field && m_document.HasUnansweredParent(field, repeatIndex);
}

bool HomelexRuleDocument::CallExternalMethod(std::uint32_t methodId, const std::string* callerText, Variant* result)
{
    CcsiDocInfo* info = m_document.GetDocInfo();
    // The leading :: selects the free function; without it the name would find this method.
    // Passing *this makes GetAnswerById the source of the arguments. Without document info the
    // list is null, which calls nothing and succeeds.
    return ::CallExternalMethod(*this, info ? info->GetExternalMethods() : nullptr, methodId, callerText, result);
}

// Checkpoints do not nest: a second Begin drops the first journal and makes the present answers
// the new state to return to.
void HomelexRuleDocument::BeginAnswerCheckpoint()
{
    m_checkpointOpen = true;
    m_remembered.clear();
    m_journal.clear();
}

void HomelexRuleDocument::RollBackAnswerCheckpoint()
{
    m_checkpointOpen = false;
    // Each key is put back on its own: an answer the run created is removed
    // without renumbering, since the store's Remove would move the field's
    // later repeats down and a sparse repeated field (answers at 0, 2 and 5,
    // say) would come back at other indexes. A key that was stored before
    // gets its old value again; keys the run never touched stay as they are.
    CAnswerStore* store = m_document.GetAnswerStore();
    // Each key stands in the journal once, so no entry overwrites another's restored value.
    for (auto it = m_journal.rbegin(); it != m_journal.rend(); ++it) {
        const auto [fieldId, repeatIndex] = it->first;
        // An empty optional means that there was no answer before the run, so the key is removed
        // instead of stored.
        if (it->second)
            m_document.StoreAnswerDirect(CAnswerValue(*it->second), fieldId, repeatIndex);
        else if (store)
            store->RemoveWithoutRenumbering(fieldId, repeatIndex);
    }
    m_remembered.clear();
    m_journal.clear();
}

// Keeps the answers as the run left them and only forgets the old values; a rollback after this
// finds an empty journal and changes nothing.
void HomelexRuleDocument::ReleaseAnswerCheckpoint()
{
    m_checkpointOpen = false;
    m_remembered.clear();
    m_journal.clear();
}
