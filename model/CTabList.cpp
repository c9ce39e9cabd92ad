// Tab list operations and stored form.
#include "model/CTabList.h"

#include "platform/archive/CArchiveException.h"

HOMELEX_IMPLEMENT_PERSISTENT(CTabList, "CTabList", 1)

CTabList::~CTabList()
{
    while (CTab* tab = RemoveTailTab())
        delete tab;
}

CTab* CTabList::GetAt(int index) const
{
    if (index < 0 || index >= GetTabCount())
        return nullptr;
    return m_tabs[static_cast<std::size_t>(index)];
}

void CTabList::AddTab(CTab* tab)
{
    SetModified();
    m_tabs.push_back(tab);
}

CTab* CTabList::RemoveHeadTab()
{
    if (m_tabs.empty())
        return nullptr;
    SetModified();
    CTab* tab = m_tabs.front();
    m_tabs.erase(m_tabs.begin());
    return tab;
}

CTab* CTabList::RemoveTailTab()
{
    if (m_tabs.empty())
        return nullptr;
    SetModified();
    CTab* tab = m_tabs.back();
    m_tabs.pop_back();
    return tab;
}

void CTabList::CopyFrom(const CTabList& other)
{
    if (&other == this)
        return;
    m_defaultTab = other.m_defaultTab;
    while (CTab* tab = RemoveHeadTab())
        delete tab;
    for (const CTab* source : other.m_tabs) {
        auto* tab = new CTab;
        tab->CopyFrom(*source);
        AddTab(tab);
    }
    m_listVersion = other.m_listVersion;
}

bool CTabList::IsEqual(const CTabList& a, const CTabList& b)
{
    if (!CMeasurement::IsEqual(a.m_defaultTab, b.m_defaultTab) || a.m_tabs.size() != b.m_tabs.size())
        return false;
    for (std::size_t i = 0; i < a.m_tabs.size(); ++i) {
        if (!CTab::IsEqual(*a.m_tabs[i], *b.m_tabs[i]))
            return false;
    }
    return true;
}

void CTabList::Serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(m_listVersion);
        ar.writeCount(m_tabs.size());
        for (const CTab* tab : m_tabs)
            ar.writeObject(tab);
        m_defaultTab.Serialize(ar);
        return;
    }
    m_listVersion = ar.readWord();
    for (std::size_t n = ar.readCount(); n > 0; --n) {
        std::unique_ptr<CTab> tab = ar.readOwnedObject<CTab>();
        if (!tab)
            throw platform::CArchiveException(platform::CArchiveException::badClass, "tab list holds no tab");
        m_tabs.push_back(tab.release());
    }
    m_defaultTab.Serialize(ar);
}
