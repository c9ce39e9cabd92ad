// The root of the field tree. Loading reads the tree, then numbers it and
// resolves the links between fields, which may point forward: option rings
// (kind 10) and the links of personal-information fields.
//
// A loaded tree is checked so that no caller can be led astray by a damaged
// template: control kinds (9, 10, 13, 14) belong to control fields and only
// to them, an option ring joins option fields only, and following a ring
// from any member ends at NULL or comes back to that member.
//
// The tree keeps an index of its fields, in pre-order (the field numbers of
// the rule programs) and by id, so that a field is found in constant time
// however large the template. It is built when the tree is read; code that
// adds or removes fields of a tree in place (the template builder) calls
// FieldsChanged, and the index is built again when it is next used.
#pragma once

#include "model/CTnode.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CcsiField;

class CcsiFields : public CTnode {
    HOMELEX_DECLARE_PERSISTENT(CcsiFields)
public:
    CcsiFields() = default;

    // The first field with this id in pre-order, or nullptr.
    CcsiField* FindById(std::uint32_t id) const;
    // The field of number n (0 is the first field in pre-order), or nullptr.
    CcsiField* GetFieldAt(std::size_t n) const;
    std::size_t GetFieldCount() const;
    void FieldsChanged() { m_indexed = false; }

    void Serialize(platform::Archive& ar) override;
    bool AcceptsChild(const CTleaf& child) const override;

private:
    void ResolveLinks(platform::Archive& ar);
    void CheckOptionRings() const;
    const std::vector<CcsiField*>& Index() const;

    mutable bool m_indexed = false;
    mutable std::vector<CcsiField*> m_order;
    mutable std::unordered_map<std::uint32_t, CcsiField*> m_byId;
};
