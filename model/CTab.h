// A tab stop of a paragraph style: a kind word that the system only carries
// and a position. Stored as a tagged object of class "CTab", schema 1:
// WORD version 1, WORD kind, the position as a measurement.
#pragma once

#include "model/CMeasurement.h"
#include "model/CSortable.h"

#include "platform/archive/PersistentObject.h"

#include <cstdint>
#include <string>

class CTabList;

class CTab : public platform::PersistentObject, public CSortable {
    HOMELEX_DECLARE_PERSISTENT(CTab)
public:
    CTab() = default;
    explicit CTab(CTabList* owner) : m_owner(owner) {}
    CTab(std::uint16_t kind, const CMeasurement& position) : m_kind(kind), m_position(position) {}

    CTabList* GetOwner() const { return m_owner; }
    void SetOwner(CTabList* owner) { m_owner = owner; }
    std::uint16_t GetKind() const { return m_kind; }
    void SetKind(std::uint16_t kind) { m_kind = kind; }
    const CMeasurement& GetPosition() const { return m_position; }
    void SetPosition(const CMeasurement& position) { m_position = position; }
    // Tabs have no name: the collection's lookup by name finds them by "".
    std::string GetName() const override { return std::string(); }

    void CopyFrom(const CTab& other);
    // Same kind and positions equal in whole points.
    static bool IsEqual(const CTab& a, const CTab& b);

    void serialize(platform::Archive& ar) override;

private:
    CTabList* m_owner = nullptr;
    std::uint16_t m_kind = 0;
    CMeasurement m_position;
};
