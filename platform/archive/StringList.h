// The persistent list of texts (stored class name "CStringList", schema 0):
// a COUNT and then each text. Pick lists are stored in this form.
#pragma once

#include "platform/archive/PersistentObject.h"

#include <string>
#include <vector>

namespace platform {

class StringList : public PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(StringList)
public:
    StringList() = default;
    explicit StringList(std::vector<std::string> items) : m_items(std::move(items)) {}

    const std::vector<std::string>& items() const { return m_items; }
    std::vector<std::string>& items() { return m_items; }
    std::size_t count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.empty(); }
    void append(std::string text) { m_items.push_back(std::move(text)); }

    void serialize(Archive& archive) override;

private:
    std::vector<std::string> m_items;
};

} // namespace platform
