// Question template map lookup and stored form.
#include "model/CcsiIVQTemplates.h"

#include "platform/archive/CArchiveException.h"

// Keeps the templates in a vector in entry order, beside a hash map from each name to its position
// in that vector. SetAt and RemoveAll change both together, so a position found by Lookup is
// valid. Loading enters each pair through SetAt too.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiIVQTemplates, "CcsiIVQTemplates", 0)

CIVQTemplate* CcsiIVQTemplates::Lookup(const std::string& name) const
{
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : m_entries[it->second].second.get();
}

void CcsiIVQTemplates::SetAt(const std::string& name, std::unique_ptr<CIVQTemplate> questionTemplate)
{
    auto it = m_index.find(name);
    if (it != m_index.end()) {
        // A replaced template keeps its position: entering A, B, then A again leaves the order A,
        // B.
        m_entries[it->second].second = std::move(questionTemplate);
        return;
    }
    // The size before the append is the new entry's position, so this precedes emplace_back: the
    // third name gets 2.
    m_index.emplace(name, m_entries.size());
    m_entries.emplace_back(name, std::move(questionTemplate));
}

void CcsiIVQTemplates::RemoveAll()
{
    m_entries.clear();
    m_index.clear();
}

void CcsiIVQTemplates::Serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(m_entries.size());
        for (const auto& [name, questionTemplate] : m_entries) {
            ar.writeText(name);
            ar.writeObject(questionTemplate.get());
        }
        return;
    }
    for (std::size_t n = ar.readCount(); n > 0; --n) {
        std::string name = ar.readText();
        std::unique_ptr<CIVQTemplate> questionTemplate = ar.readOwnedObject<CIVQTemplate>();
        // Every name stands for a screen's texts; an empty entry is damage.
        if (!questionTemplate)
            throw platform::CArchiveException(platform::CArchiveException::badClass, "question template missing");
        SetAt(name, std::move(questionTemplate));
    }
}
