// The in-memory document of the interview tests (see MemoryRuleDocument.h).
#include "tests/interview/support/MemoryRuleDocument.h"

#include "interview/RuleText.h"

using platform::Variant;

// Keeps fields in a list and answers in a map keyed by field id and repeat index, and imitates
// what a notified store sets off in other fields. Stores by id or by number end in SetAnswer,
// which writes through Change so that an open checkpoint can undo them. Field numbers are list
// positions, so a parent has to be added before its members, and the members straight after it.
std::size_t MemoryRuleDocument::AddField(std::uint32_t id, std::uint16_t kind, std::uint16_t flowIndex,
                                         std::uint16_t extraWord, int parent)
{
    Field field;
    field.rule = RuleField{id, kind, flowIndex, extraWord};
    field.parent = parent;
    m_fields.push_back(field);
    // With an id added twice, emplace keeps the first number, so stores by id go on reaching the
    // first field.
    m_numberOfId.emplace(id, m_fields.size() - 1);
    return m_fields.size() - 1;
}

// Bypasses the journal: a rollback does not undo a value put here directly.
void MemoryRuleDocument::Put(std::uint32_t id, std::uint16_t repeatIndex, const Variant& value)
{
    m_answers[{id, repeatIndex}] = value;
}

void MemoryRuleDocument::Change(std::uint32_t id, std::uint16_t repeatIndex, const Variant& value)
{
    // The old value has to be read before Put overwrites it; an empty optional records that there
    // was no answer.
    if (m_checkpointOpen)
        m_journal.emplace_back(std::make_pair(id, repeatIndex), Get(id, repeatIndex));
    Put(id, repeatIndex, value);
}

void MemoryRuleDocument::Remove(std::uint32_t id, std::uint16_t repeatIndex)
{
    m_answers.erase({id, repeatIndex});
}

std::optional<Variant> MemoryRuleDocument::Get(std::uint32_t id, std::uint16_t repeatIndex) const
{
    auto found = m_answers.find({id, repeatIndex});
    if (found == m_answers.end())
        return std::nullopt;
    return found->second;
}

// The pointer leads into the field list, so a later AddField may invalidate it.
const RuleField* MemoryRuleDocument::GetItemAt(std::size_t fieldNumber) const
{
    return fieldNumber < m_fields.size() ? &m_fields[fieldNumber].rule : nullptr;
}

std::optional<Variant> MemoryRuleDocument::GetAnswerById(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return Get(fieldId, repeatIndex);
}

std::uint16_t MemoryRuleDocument::GetAnswerCount(std::uint32_t fieldId)
{
    // As the answer store counts: nothing without repeat 0, else every stored
    // repeat of the field (a sparse field at 0, 2 and 5 counts 3).
    auto first = m_answers.find({fieldId, 0});
    if (first == m_answers.end())
        return 0;
    std::uint32_t count = 0;
    // The map sorts by id and then repeat, so a field's answers lie side by side from repeat 0 on.
    // The cap keeps 65536 entries from wrapping to a count of 0.
    for (auto it = first; it != m_answers.end() && it->first.first == fieldId && count < 0xFFFF; ++it)
        ++count;
    return static_cast<std::uint16_t>(count);
}

bool MemoryRuleDocument::SetAnswerById(const Variant& value, std::uint32_t fieldId, std::uint16_t repeatIndex,
                                       bool notify)
{
    auto found = m_numberOfId.find(fieldId);
    return found != m_numberOfId.end() && SetAnswer(value, found->second, repeatIndex, notify);
}

bool MemoryRuleDocument::SetAnswer(const Variant& value, std::size_t fieldNumber, std::uint16_t repeatIndex,
                                   bool notify)
{
    if (fieldNumber >= m_fields.size())
        return false;
    const Field& field = m_fields[fieldNumber];
    Change(field.rule.id, repeatIndex, value);
    // A silent store ends here: nothing is recorded as notified and no other field changes.
    if (!notify)
        return true;
    notified.emplace_back(field.rule.id, repeatIndex);
    // Any value stored in the group, even 0, resets its members. They go through Change, not
    // SetAnswer, so they are neither notified nor fan out further.
    if (field.rule.kind == 14) {
        // The members' start values at this entry.
        for (std::size_t n = fieldNumber + 1; n < m_fields.size(); ++n) {
            int ancestor = m_fields[n].parent;
            while (ancestor >= 0 && static_cast<std::size_t>(ancestor) != fieldNumber)
                ancestor = m_fields[static_cast<std::size_t>(ancestor)].parent;
            // In pre-order the first field without this group among its ancestors ends the group's
            // members.
            if (ancestor < 0)
                break;
            const Field& member = m_fields[n];
            std::uint16_t kind = member.rule.kind;
            if (kind == 9 || kind == 10 || kind == 13 || kind == 14)
                Change(member.rule.id, repeatIndex, Variant(static_cast<std::int16_t>(member.valueFormat)));
        }
    }
    if (field.rule.kind == 10) {
        // In a ring 4, 5, 6 a store in 5 sets 6 and then 4 to 0. The links have to lead back to
        // the stored field or end at -1, or the walk would not stop.
        for (int other = field.linked; other >= 0 && static_cast<std::size_t>(other) != fieldNumber;
             other = m_fields[static_cast<std::size_t>(other)].linked) {
            Change(m_fields[static_cast<std::size_t>(other)].rule.id, repeatIndex,
                   Variant(static_cast<std::int16_t>(0)));
            notified.emplace_back(m_fields[static_cast<std::size_t>(other)].rule.id, repeatIndex);
        }
    }
    return true;
}

// The search starts at the field itself, so a group is its own owner.
std::optional<std::size_t> MemoryRuleDocument::FindOwningGroup(std::size_t fieldNumber)
{
    for (int n = static_cast<int>(fieldNumber); n >= 0 && static_cast<std::size_t>(n) < m_fields.size();
         n = m_fields[static_cast<std::size_t>(n)].parent) {
        if (m_fields[static_cast<std::size_t>(n)].rule.kind == 14)
            return static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// Other kinds keep their answer. The store notifies, so blanking a field of kind 10 also sets the
// rest of its ring to 0.
void MemoryRuleDocument::SetBlankAnswer(std::size_t fieldNumber, std::uint16_t repeatIndex)
{
    const Field& field = m_fields.at(fieldNumber);
    std::uint16_t kind = field.rule.kind;
    if (kind == 9 || kind == 10 || kind == 13 || kind == 14)
        SetAnswer(Variant(static_cast<std::int16_t>(field.valueFormat)), fieldNumber, repeatIndex, true);
}

// Looks at the ancestors only, at the same repeat index; a missing answer and a zero one both
// count as unanswered.
bool MemoryRuleDocument::HasUnansweredParent(std::size_t fieldNumber, std::uint16_t repeatIndex)
{
    for (int n = m_fields.at(fieldNumber).parent; n >= 0; n = m_fields[static_cast<std::size_t>(n)].parent) {
        auto value = Get(m_fields[static_cast<std::size_t>(n)].rule.id, repeatIndex);
        if (!value || AnswerWord(*value) == 0)
            return true;
    }
    return false;
}

bool MemoryRuleDocument::CallExternalMethod(std::uint32_t methodId, const std::string* callerText, Variant* result)
{
    return externalMethod ? externalMethod(methodId, callerText, result) : false;
}

void MemoryRuleDocument::BeginAnswerCheckpoint()
{
    // Checkpoints do not nest: opening another forgets the changes noted for the one before.
    m_checkpointOpen = true;
    m_journal.clear();
    ++checkpointsOpened;
}

void MemoryRuleDocument::RollBackAnswerCheckpoint()
{
    // Newest first, since an answer may be noted several times: changed from 1 to 2 to 3, it goes
    // back to 2 and then 1.
    for (auto it = m_journal.rbegin(); it != m_journal.rend(); ++it) {
        if (it->second)
            m_answers[it->first] = *it->second;
        else
            m_answers.erase(it->first);
    }
    m_journal.clear();
    m_checkpointOpen = false;
    ++rollBacks;
}

void MemoryRuleDocument::ReleaseAnswerCheckpoint()
{
    m_journal.clear();
    m_checkpointOpen = false;
}
