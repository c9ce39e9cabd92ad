// Tab list operations and stored form.
#include "model/CTabList.h"

#include "platform/archive/CArchiveException.h"

// Works on the element list inherited from CTabListBase, casting its elements to CTab, so nothing
// but tabs may be put in it. AddTab and the two Remove methods set the modified mark, while
// loading fills the element list directly and leaves the mark alone. CopyFrom builds new tabs, so
// two lists never share one.
HOMELEX_IMPLEMENT_PERSISTENT(CTabList, "CTabList", 1)

CTabList::~CTabList()
{
    // Empties the list first, so the element list's own destructor finds nothing left to delete.
    while (CTab* tab = RemoveTailTab())
        delete tab;
}

CTab* CTabList::GetNextTab(int& position) const
{
    CTab* tab = GetAt(position);
    // With two tabs the position goes 0, 1, -1; a position out of range returns null and also
    // becomes -1.
    position = tab && position + 1 < GetTabCount() ? position + 1 : -1;
    return tab;
}

void CTabList::AddTab(CTab* tab)
{
    SetModified();
    elements().AddTail(tab);
}

CTab* CTabList::RemoveHeadTab()
{
    if (IsEmpty())
        return nullptr;
    SetModified();
    return static_cast<CTab*>(elements().RemoveHead());
}

CTab* CTabList::RemoveTailTab()
{
    if (IsEmpty())
        return nullptr;
    SetModified();
    return static_cast<CTab*>(elements().RemoveTail());
}

void CTabList::Adopt(CSortable* element)
{
    if (auto* tab = dynamic_cast<CTab*>(element))
        tab->SetOwner(this);
}

void CTabList::CopyFrom(const CTabList& other)
{
    // Without this test a self-copy would delete its own tabs before reading them.
    if (&other == this)
        return;
    m_defaultTab = other.m_defaultTab;
    while (CTab* tab = RemoveHeadTab())
        delete tab;
    for (int i = 0; i < other.GetTabCount(); ++i) {
        auto* tab = new CTab;
        tab->CopyFrom(*other.GetAt(i));
        AddTab(tab);
    }
    m_listVersion = other.m_listVersion;
}

bool CTabList::IsEqual(const CTabList& a, const CTabList& b)
{
    // The list version is carried but not compared, so lists that differ in it alone are equal.
    if (!CMeasurement::IsEqual(a.m_defaultTab, b.m_defaultTab) || a.GetTabCount() != b.GetTabCount())
        return false;
    for (int i = 0; i < a.GetTabCount(); ++i) {
        if (!CTab::IsEqual(*a.GetAt(i), *b.GetAt(i)))
            return false;
    }
    return true;
}

void CTabList::Serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(m_listVersion);
        ar.writeCount(static_cast<std::size_t>(GetTabCount()));
        for (int i = 0; i < GetTabCount(); ++i)
            ar.writeObject(GetAt(i));
        m_defaultTab.Serialize(ar);
        return;
    }
    m_listVersion = ar.readWord();
    for (std::size_t n = ar.readCount(); n > 0; --n) {
        std::unique_ptr<CTab> tab = ar.readOwnedObject<CTab>();
        if (!tab)
            throw platform::CArchiveException(platform::CArchiveException::badClass, "tab list holds no tab");
        // Loaded tabs are appended to those already here, so a load expects an empty list.
        elements().AddTail(tab.release());
    }
    m_defaultTab.Serialize(ar);
}
