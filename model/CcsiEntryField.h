// A field whose answer is shown at one place of the body (an entry
// fragment), with a display width, a decimals word (the pick-list number for
// kind 6), a carried word and a counted reference to a pooled default text.
//
// Stored form: the field's, then the body-node number, the default-text
// number, display width, decimals and word W.
#pragma once

#include "model/CcsiField.h"
#include "model/CcsiString.h"

#include <cstdint>

class CcsiEntryFragment;

class CcsiEntryField : public CcsiField {
    HOMELEX_DECLARE_PERSISTENT(CcsiEntryField)
public:
    CcsiEntryField();
    ~CcsiEntryField() override;

    CcsiEntryFragment* GetBodyNode() const { return m_bodyNode; }
    void SetBodyNode(CcsiEntryFragment* node) { m_bodyNode = node; }
    std::uint16_t GetFieldWidth() const { return m_width; }
    void SetFieldWidth(std::uint16_t width) { m_width = width; }
    std::uint16_t GetPrecision() const { return m_decimals; }
    void SetPrecision(std::uint16_t decimals) { m_decimals = decimals; }
    std::uint16_t GetWordW() const { return m_wordW; }
    void SetWordW(std::uint16_t word) { m_wordW = word; }

    // The default text; never null (a private empty text until a pooled one
    // is set). No reference count changes (see CTstorage).
    CcsiString* GetDefaultText() const { return m_defaultText; }
    void SetDefaultText(CcsiString* text) { m_defaultText = text; }

    void Serialize(platform::Archive& ar) override;

private:
    CcsiEntryFragment* m_bodyNode = nullptr;
    std::uint16_t m_width = 0;
    std::uint16_t m_decimals = 0;
    std::uint16_t m_wordW = 0;
    CcsiString* m_defaultText;
};
