// Message texts in one table by id (see MessageText.h).

#include "platform/ui/MessageText.h"

#include <map>

namespace platform {

namespace {

std::map<LParam, std::string>& texts()
{
    static std::map<LParam, std::string> table;
    return table;
}

LParam nextId()
{
    // Ids run from a base that no small number a script writes reaches by
    // chance; they are never reused within a run.
    static LParam next = 0x10000;
    return next++;
}

} // namespace

MessageText::MessageText(std::string text) : m_id(nextId())
{
    texts()[m_id] = std::move(text);
}

MessageText::~MessageText()
{
    texts().erase(m_id);
}

const std::string& MessageText::text() const
{
    return texts()[m_id];
}

void MessageText::setText(std::string text)
{
    texts()[m_id] = std::move(text);
}

std::optional<std::string> MessageText::find(LParam id)
{
    auto it = texts().find(id);
    if (it == texts().end())
        return std::nullopt;
    return it->second;
}

} // namespace platform
