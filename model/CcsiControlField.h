// A field that governs a range of the body: a repeating section (kind 14),
// the text that depends on a choice (kinds 9 and 10) or a hidden value
// (kind 13). The fragments of its range point back to it; option buttons
// (kind 10) of one group are joined in a ring through their linked fields.
//
// Stored form: the field's, then the value format, the range-start and
// range-end numbers and the linked-field number.
#pragma once

#include "model/CcsiField.h"

#include <cstdint>

class CcsiFragment;
struct CTemplateStreamMaps;

class CcsiControlField : public CcsiField {
    HOMELEX_DECLARE_PERSISTENT(CcsiControlField)
public:
    CcsiControlField() = default;

    std::uint16_t GetValueFormat() const { return m_valueFormat; }
    void SetValueFormat(std::uint16_t format) { m_valueFormat = format; }
    CcsiFragment* GetRangeStart() const { return m_rangeStart; }
    CcsiFragment* GetRangeEnd() const { return m_rangeEnd; }
    void SetRange(CcsiFragment* start, CcsiFragment* end)
    {
        m_rangeStart = start;
        m_rangeEnd = end;
    }
    CcsiField* GetLinkedField() const { return m_linked; }
    void SetLinkedField(CcsiField* field) { m_linked = field; }
    // The linked-field number as read, until the tree is complete.
    std::uint16_t GetHeldLinkNumber() const { return m_heldLink; }

    void Serialize(platform::Archive& ar) override;

private:
    void ClaimRange(CTemplateStreamMaps& maps, std::uint16_t start, std::uint16_t end);

    std::uint16_t m_valueFormat = 0;
    CcsiFragment* m_rangeStart = nullptr;
    CcsiFragment* m_rangeEnd = nullptr;
    CcsiField* m_linked = nullptr;
    std::uint16_t m_heldLink = 0;
};
