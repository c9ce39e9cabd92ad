// The tab stops of a paragraph style and its default tab. The list owns its
// tabs. Stored in place: WORD list version (1 when written by us; any value
// is accepted and carried), COUNT, each tab as a tagged "CTab" object, then
// the default tab as a measurement.
#pragma once

#include "model/CMeasurement.h"
#include "model/CTab.h"

#include "platform/archive/PersistentObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CTabList : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CTabList)
public:
    CTabList() = default;
    ~CTabList() override;
    CTabList(const CTabList&) = delete;
    CTabList& operator=(const CTabList&) = delete;

    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    bool IsEmpty() const { return m_tabs.empty(); }
    // The tab at a 0-based place, NULL past the end.
    CTab* GetAt(int index) const;
    const std::vector<CTab*>& GetTabs() const { return m_tabs; }

    // Takes the tab over and appends it.
    void AddTab(CTab* tab);
    // Takes the first or last tab out; the caller destroys it.
    CTab* RemoveHeadTab();
    CTab* RemoveTailTab();

    const CMeasurement& GetDefaultTab() const { return m_defaultTab; }
    void SetDefaultTab(const CMeasurement& tab) { m_defaultTab = tab; }

    bool IsModified() const { return m_modified; }
    void SetModified() { m_modified = true; }
    void ClearModified() { m_modified = false; }

    void CopyFrom(const CTabList& other);
    static bool IsEqual(const CTabList& a, const CTabList& b);

    void serialize(platform::Archive& ar) override { Serialize(ar); }
    void Serialize(platform::Archive& ar);

private:
    bool m_modified = false;
    std::uint16_t m_listVersion = 1;
    std::vector<CTab*> m_tabs;
    CMeasurement m_defaultTab;
};
