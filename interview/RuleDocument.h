// The document as the rule machine and the interview flow see it: the
// template's fields by their pre-order number, and the stored answers by
// field id and repeat index, with the few document routines that rule
// programs call. The document class implements it (or an adapter over it
// does); tests use a small in-memory document.
//
// Field numbers count the fields of the template's field tree in pre-order
// from 0. Answers are platform variants, as the answer store keeps them.
#pragma once

#include "platform/variant/Variant.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the machine needs to know of one field.
struct RuleField {
    std::uint32_t id = 0; // the key of the field's answers
    std::uint16_t kind = 0; // 0-8, 11, 12 entry fields; 9, 10, 13, 14 control fields
    std::uint16_t flowIndex = 0; // the field's state entry in the interview flow
    std::uint16_t extraWord = 0; // nonzero when the field's answers repeat
};

class RuleDocument {
public:
    virtual ~RuleDocument() = default;

    // The number of fields; field numbers run from 0 to this count - 1.
    virtual std::size_t GetFieldCount() const = 0;
    // The field of that number, null when there is none.
    virtual const RuleField* GetItemAt(std::size_t fieldNumber) const = 0;

    // A copy of the stored answer; nullopt when nothing is stored.
    virtual std::optional<platform::Variant> GetAnswerById(std::uint32_t fieldId, std::uint16_t repeatIndex) = 0;
    // The number of repeat indexes stored for the field.
    virtual std::uint16_t GetAnswerCount(std::uint32_t fieldId) = 0;
    // Stores an answer of the field with that id; with notify, an option
    // button's ring and a repeated group's members are updated and the view
    // is told (as the document's own answer access does).
    virtual bool SetAnswerById(const platform::Variant& value, std::uint32_t fieldId, std::uint16_t repeatIndex,
                               bool notify) = 0;
    // The same for the field of that number.
    virtual bool SetAnswer(const platform::Variant& value, std::size_t fieldNumber, std::uint16_t repeatIndex,
                           bool notify) = 0;
    // The field itself when it is a repeating group (kind 14), else its
    // nearest ancestor of kind 14; nullopt when there is none.
    virtual std::optional<std::size_t> FindOwningGroup(std::size_t fieldNumber) = 0;
    // For the control kinds: the field's value-format word as its answer,
    // with notification; other kinds are left alone.
    virtual void SetBlankAnswer(std::size_t fieldNumber, std::uint16_t repeatIndex) = 0;
    // True when an ancestor field has no answer at that index or an answer
    // whose 16-bit value is 0.
    virtual bool HasUnansweredParent(std::size_t fieldNumber, std::uint16_t repeatIndex) = 0;

    // Calls every external method of the template with that id (see
    // CExternalMethod); the result of the last call lands in result. False
    // when a call failed.
    virtual bool CallExternalMethod(std::uint32_t methodId, const std::string* callerText,
                                    platform::Variant* result) = 0;

    // A rule run that fails halfway must leave the answers as they were. The
    // machine opens a checkpoint before a run; the document then remembers
    // the old state of every answer it changes (those changed by fan-out too)
    // until the checkpoint is rolled back (every change undone, the view told
    // again) or released (the changes kept). Checkpoints do not nest.
    virtual void BeginAnswerCheckpoint() = 0;
    virtual void RollBackAnswerCheckpoint() = 0;
    virtual void ReleaseAnswerCheckpoint() = 0;
};
