// A field's identity: the 32-bit id under which its answers are stored.
// Stored form: the id alone (no leaf id word).
#pragma once

#include "model/CTleaf.h"

#include <cstdint>

class CcsiFieldToken : public CTleaf {
    HOMELEX_DECLARE_PERSISTENT(CcsiFieldToken)
public:
    CcsiFieldToken() = default;
    explicit CcsiFieldToken(std::uint32_t id) : m_id(id) {}

    std::uint32_t GetId() const { return m_id; }
    void SetId(std::uint32_t id) { m_id = id; }

    void Serialize(platform::Archive& ar) override { ar.serializeDword(m_id); }

private:
    std::uint32_t m_id = 0;
};
