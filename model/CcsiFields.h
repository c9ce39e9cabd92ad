// The root of the field tree. Loading reads the tree, then numbers it and
// resolves the links between fields, which may point forward: option rings
// (kind 10) and the links of personal-information fields.
//
// A loaded tree is checked so that no caller can be led astray by a damaged
// template: control kinds (9, 10, 13, 14) belong to control fields and only
// to them, an option ring joins option fields only, and following a ring
// from any member ends at NULL or comes back to that member.
#pragma once

#include "model/CTnode.h"

class CcsiField;

class CcsiFields : public CTnode {
    HOMELEX_DECLARE_PERSISTENT(CcsiFields)
public:
    CcsiFields() = default;

    // The field with this id in pre-order, or nullptr.
    CcsiField* FindById(std::uint32_t id) const;

    void Serialize(platform::Archive& ar) override;
    bool AcceptsChild(const CTleaf& child) const override;

private:
    void ResolveLinks(platform::Archive& ar);
    void CheckOptionRings() const;
};
