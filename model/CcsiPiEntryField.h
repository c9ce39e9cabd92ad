// An entry field that the address store can fill: it names the item of a
// person record it takes (0x3001 gives it a pick list of persons) and may
// be linked to another field of the template.
//
// Stored form: the entry field's, then the linked-field number and the
// information key. The number is resolved once the whole field tree is read.
#pragma once

#include "model/CcsiEntryField.h"

#include <cstdint>

class CcsiPiEntryField : public CcsiEntryField {
    HOMELEX_DECLARE_PERSISTENT(CcsiPiEntryField)
public:
    static constexpr std::uint16_t personListKey = 0x3001;

    CcsiPiEntryField() = default;

    CcsiField* GetLinkedField() const { return m_linked; }
    void SetLinkedField(CcsiField* field) { m_linked = field; }
    std::uint16_t GetInfoKey() const { return m_infoKey; }
    void SetInfoKey(std::uint16_t key) { m_infoKey = key; }
    // The linked-field number as read, until the tree is complete.
    std::uint16_t GetHeldLinkNumber() const { return m_heldLink; }

    void Serialize(platform::Archive& ar) override;

private:
    CcsiField* m_linked = nullptr;
    std::uint16_t m_infoKey = 0;
    std::uint16_t m_heldLink = 0;
};
