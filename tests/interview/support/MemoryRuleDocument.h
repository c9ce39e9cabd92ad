// A small document in memory for the rule machine's tests and fuzz target:
// a field tree given as a list in pre-order (each field with its parent's
// number), answers in a map, the fan-out of option rings and repeated
// groups on notified stores, and checkpoints as copies of the answers.
#pragma once

#include "interview/RuleDocument.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class MemoryRuleDocument : public RuleDocument {
public:
    struct Field {
        RuleField rule;
        int parent = -1; // field number of the parent, -1 at the top
        std::uint16_t valueFormat = 0;
        int linked = -1; // next member of an option ring
    };

    // Adds a field and returns its number.
    std::size_t AddField(std::uint32_t id, std::uint16_t kind, std::uint16_t flowIndex = 0, std::uint16_t extraWord = 0,
                         int parent = -1);
    Field& FieldAt(std::size_t number) { return m_fields.at(number); }

    void Put(std::uint32_t id, std::uint16_t repeatIndex, const platform::Variant& value);
    // The same, remembered for a rollback when a checkpoint is open.
    void Change(std::uint32_t id, std::uint16_t repeatIndex, const platform::Variant& value);
    void Remove(std::uint32_t id, std::uint16_t repeatIndex);
    std::optional<platform::Variant> Get(std::uint32_t id, std::uint16_t repeatIndex) const;
    const std::map<std::pair<std::uint32_t, std::uint16_t>, platform::Variant>& Answers() const { return m_answers; }

    // Every notified store, in order: field id and repeat index.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> notified;
    std::function<bool(std::uint32_t, const std::string*, platform::Variant*)> externalMethod;
    int checkpointsOpened = 0;
    int rollBacks = 0;

    std::size_t GetFieldCount() const override { return m_fields.size(); }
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
    std::vector<Field> m_fields;
    std::map<std::pair<std::uint32_t, std::uint16_t>, platform::Variant> m_answers;
    std::map<std::uint32_t, std::size_t> m_numberOfId;
    // While a checkpoint is open: the old state of every changed answer,
    // in order (nullopt: there was none).
    bool m_checkpointOpen = false;
    std::vector<std::pair<std::pair<std::uint32_t, std::uint16_t>, std::optional<platform::Variant>>> m_journal;
};
