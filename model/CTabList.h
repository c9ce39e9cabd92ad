// The tab stops of a paragraph style and its default tab. The list owns its
// tabs; it is the tab collection of automation (CTabListBase), whose Add
// appends a tab of kind 0 at 0 points owned by the list. Every change
// through AddTab, RemoveHeadTab, RemoveTailTab, Add and Remove marks the
// list modified.
//
// Stored in place: WORD list version (1 when made here; any value is
// accepted and carried), COUNT, each tab as a tagged "CTab" object, then
// the default tab as a measurement.
#pragma once

#include "model/CMeasurement.h"
#include "model/CSortableCollection.h"
#include "model/CTab.h"

#include "platform/archive/PersistentObject.h"

#include <cstdint>

class CTabList : public platform::PersistentObject, public CTabListBase {
    HOMELEX_DECLARE_PERSISTENT(CTabList)
public:
    CTabList() = default;
    ~CTabList() override;
    CTabList(const CTabList&) = delete;
    CTabList& operator=(const CTabList&) = delete;

    int GetTabCount() const { return GetCount(); }
    bool IsEmpty() const { return GetCount() == 0; }
    // The tab at a 0-based place, NULL past the end.
    CTab* GetAt(int index) const { return static_cast<CTab*>(CTabListBase::GetAt(index)); }
    // The tabs in order: a position starts at the head and the walk ends at -1.
    int GetHeadPosition() const { return IsEmpty() ? -1 : 0; }
    CTab* GetNextTab(int& position) const;

    // Takes the tab over and appends it.
    void AddTab(CTab* tab);
    // Takes the first or last tab out; the caller destroys it.
    CTab* RemoveHeadTab();
    CTab* RemoveTailTab();

    const CMeasurement& GetDefaultTab() const { return m_defaultTab; }
    void SetDefaultTab(const CMeasurement& tab) { m_defaultTab = tab; }

    // Automation: a tab list answers no application and no parent.
    void* GetApplication() const { return nullptr; }
    void* GetParent() const { return nullptr; }
    void Adopt(CSortable* element) override;

    void CopyFrom(const CTabList& other);
    static bool IsEqual(const CTabList& a, const CTabList& b);

    void serialize(platform::Archive& ar) override { Serialize(ar); }
    void Serialize(platform::Archive& ar);

private:
    std::uint16_t m_listVersion = 1;
    CMeasurement m_defaultTab;
};
