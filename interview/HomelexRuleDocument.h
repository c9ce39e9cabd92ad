// The document in work as the rule machine sees it: its template's fields
// numbered in pre-order, and its answers through the document's own field
// and answer access, so that the option rings, the repeated groups and the
// view are kept up to date as for any other store.
//
// Checkpoints: while one is open, the old state of every answer that a
// store may touch is remembered first: the field's own answer and, for a
// notified store, the other members of an option ring or the members of a
// repeated group at that entry. A rollback writes the old answers back
// directly (no fan-out) and removes the ones that did not exist, each key
// alone, so that no other repeat index of the field moves; the
// fields were all named to the view by the stores themselves, so it lays
// them out again with the restored answers.
#pragma once

#include "interview/RuleDocument.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class CHomelexDoc;
class CcsiField;

class HomelexRuleDocument : public RuleDocument {
public:
    explicit HomelexRuleDocument(CHomelexDoc& document);

    CHomelexDoc& document() const { return m_document; }
    // Numbers the fields again (after the template was replaced).
    void Refresh();
    CcsiField* FieldAt(std::size_t fieldNumber) const;

    std::size_t GetFieldCount() const override { return m_rules.size(); }
    const RuleField* GetItemAt(std::size_t fieldNumber) const override;
    std::optional<platform::Variant> GetAnswerById(std::uint32_t fieldId, std::uint16_t repeatIndex) override;
    std::uint16_t GetAnswerCount(std::uint32_t fieldId) override;
    bool SetAnswerById(const platform::Variant& value, std::uint32_t fieldId, std::uint16_t repeatIndex,
                       bool notify) override;
    bool SetAnswer(const platform::Variant& value, std::size_t fieldNumber, std::uint16_t repeatIndex,
                   bool notify) override;
    std::optional<std::size_t> FindOwningGroup(std::size_t fieldNumber) override;
    void SetBlankAnswer(std::size_t fieldNumber, std::uint16_t repeatIndex) override;
    bool HasUnansweredParent(std::size_t fieldNumber, std::uint16_t repeatIndex) override;
    bool CallExternalMethod(std::uint32_t methodId, const std::string* callerText, platform::Variant* result) override;
    void BeginAnswerCheckpoint() override;
    void RollBackAnswerCheckpoint() override;
    void ReleaseAnswerCheckpoint() override;

private:
    void remember(std::uint32_t fieldId, std::uint16_t repeatIndex);
    void rememberStore(const CcsiField& field, std::uint16_t repeatIndex, bool notify);

    CHomelexDoc& m_document;
    std::vector<CcsiField*> m_fields;
    std::vector<RuleField> m_rules;
    std::unordered_map<const CcsiField*, std::size_t> m_numbers;

    bool m_checkpointOpen = false;
    std::set<std::pair<std::uint32_t, std::uint16_t>> m_remembered;
    std::vector<std::pair<std::pair<std::uint32_t, std::uint16_t>, std::optional<platform::Variant>>> m_journal;
};
