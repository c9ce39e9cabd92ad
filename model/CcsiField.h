// A question of the template: a node of the field tree (a repeating group,
// kind 14, is the parent of the fields that repeat with it) with a kind, a
// field id and words for the interview.
//
// Stored form: the node (id word, count, each child field as a tagged
// object), then header word, flags, kind, flow index, extra word and the
// field id.
#pragma once

#include "model/CTnode.h"
#include "model/CcsiFieldToken.h"

#include <cstdint>

class CcsiField : public CTnode {
    HOMELEX_DECLARE_PERSISTENT(CcsiField)
public:
    // Flag bits of the flags word.
    static constexpr std::uint16_t closedPickList = 0x20;
    static constexpr std::uint16_t answerRequired = 0x40;
    static constexpr std::uint16_t multiLineText = 0x80;

    enum Kind : std::uint16_t {
        TextKind = 0,
        DateKind = 1,
        AmountKind = 2,
        PercentKind = 3,
        ShortTextKind = 4, // a text answer in a box seven characters wide
        TelephoneKind = 5, // typed through the mask "(999) 999-9999"
        PickListKind = 6,
        SocialSecurityKind = 7, // typed through the mask "999-99-9999"
        LongTextKind = 8, // a text answer; older data files keep it as a long answer
        CheckListKind = 9,
        OptionKind = 10,
        NoControlKind = 11,
        GroupedNumberKind = 12, // typed through the mask "999-999-999"
        HiddenControlKind = 13,
        RepeatGroupKind = 14,
    };
    // Kinds 9, 10, 13 and 14 govern a range of the body.
    static constexpr bool IsControlKind(std::uint16_t kind)
    {
        return kind == CheckListKind || kind == OptionKind || kind == HiddenControlKind || kind == RepeatGroupKind;
    }
    // Answered in a plain text edit.
    static constexpr bool IsTextEditKind(std::uint16_t kind)
    {
        return kind == TextKind || kind == ShortTextKind || kind == LongTextKind;
    }
    // Answered through an edit mask.
    static constexpr bool IsMaskedKind(std::uint16_t kind)
    {
        return kind == TelephoneKind || kind == SocialSecurityKind || kind == GroupedNumberKind;
    }
    // An amount or a percentage.
    static constexpr bool IsNumberKind(std::uint16_t kind) { return kind == AmountKind || kind == PercentKind; }
    // Answers stored as a double: a date (its day number) or a number.
    static constexpr bool IsFloatingAnswerKind(std::uint16_t kind) { return kind == DateKind || IsNumberKind(kind); }
    // A choice whose answer is a 16-bit integer: a check list, option
    // buttons or a hidden control.
    static constexpr bool IsChoiceKind(std::uint16_t kind)
    {
        return kind == CheckListKind || kind == OptionKind || kind == HiddenControlKind;
    }
    // The entry kinds whose answer is a text (every entry kind but the date
    // and the numbers).
    static constexpr bool IsTextAnswerKind(std::uint16_t kind)
    {
        return kind <= GroupedNumberKind && !IsFloatingAnswerKind(kind) && kind != CheckListKind && kind != OptionKind;
    }

    CcsiField() = default;

    std::uint32_t GetId() const { return m_token.GetId(); }
    void SetId(std::uint32_t id) { m_token.SetId(id); }
    std::uint16_t GetHeaderWord() const { return m_header; }
    std::uint16_t GetFlags() const { return m_flags; }
    std::uint16_t GetKind() const { return m_kind; }
    std::uint16_t GetFlowIndex() const { return m_flowIndex; }
    std::uint16_t GetExtraWord() const { return m_extra; }
    void SetHeaderWord(std::uint16_t word) { m_header = word; }
    void SetFlags(std::uint16_t flags) { m_flags = flags; }
    void SetKind(std::uint16_t kind) { m_kind = kind; }
    void SetFlowIndex(std::uint16_t index) { m_flowIndex = index; }
    void SetExtraWord(std::uint16_t word) { m_extra = word; }
    const CcsiFieldToken& GetToken() const { return m_token; }

    void Serialize(platform::Archive& ar) override;
    bool AcceptsChild(const CTleaf& child) const override;

private:
    std::uint16_t m_header = 0;
    std::uint16_t m_flags = 0;
    std::uint16_t m_kind = 0;
    std::uint16_t m_flowIndex = 0;
    std::uint16_t m_extra = 0;
    CcsiFieldToken m_token;
};
