// The question templates of a template, by name (exact, case-sensitive);
// the map owns them. It keeps the order in which names were first entered
// and writes in that order, so a template read and written again comes out
// as it went in.
//
// Stored form (in place, no tag): COUNT, then per template its name (TEXT)
// and the template as a tagged "CIVQTemplate" object. A later pair with a
// name already present replaces the earlier template.
#pragma once

#include "model/CIVQTemplate.h"

#include "platform/archive/PersistentObject.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CcsiIVQTemplates : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CcsiIVQTemplates)
public:
    CcsiIVQTemplates() = default;

    CIVQTemplate* Lookup(const std::string& name) const;
    // Enters a template under a name, replacing (and destroying) one there.
    void SetAt(const std::string& name, std::unique_ptr<CIVQTemplate> questionTemplate);
    std::size_t GetCount() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    // In entry order.
    const std::vector<std::pair<std::string, std::unique_ptr<CIVQTemplate>>>& GetEntries() const { return m_entries; }
    void RemoveAll();

    void serialize(platform::Archive& ar) override { Serialize(ar); }
    void Serialize(platform::Archive& ar);

private:
    std::vector<std::pair<std::string, std::unique_ptr<CIVQTemplate>>> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};
