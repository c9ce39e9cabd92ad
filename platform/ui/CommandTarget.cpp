// Command and update-handler maps of a command target.

#include "platform/ui/CommandTarget.h"

namespace platform {

void CommandTarget::addCommand(int id, Handler handler)
{
    // Each id has one handler: adding a second one for the same id replaces the first.
    m_handlers[id] = std::move(handler);
}

void CommandTarget::addCommandRange(int firstId, int lastId, RangeHandler handler)
{
    // The map is keyed by the first id, so a range that starts at the same id replaces the earlier
    // one, even if its end differs.
    m_ranges[firstId] = Range{firstId, lastId, std::move(handler)};
}

void CommandTarget::addUpdateHandler(int id, UpdateHandler handler)
{
    m_updateHandlers[id] = std::move(handler);
}

void CommandTarget::removeCommand(int id)
{
    m_handlers.erase(id);
}

void CommandTarget::removeUpdateHandler(int id)
{
    m_updateHandlers.erase(id);
}

bool CommandTarget::hasCommand(int id) const
{
    if (m_handlers.count(id))
        return true;
    for (const auto& [first, range] : m_ranges)
        if (id >= range.first && id <= range.last)
            return true;
    return false;
}

// A handler for the exact id wins over a range. Where ranges overlap, the one with the lowest
// first id runs: with 100-199 and 150-160, id 155 goes to 100-199.
bool CommandTarget::handleCommand(int id)
{
    auto it = m_handlers.find(id);
    if (it != m_handlers.end()) {
        Handler handler = it->second; // a handler may replace itself
        handler();
        return true;
    }
    for (const auto& [first, range] : m_ranges) {
        if (id >= range.first && id <= range.last) {
            RangeHandler handler = range.handler;
            handler(id);
            return true;
        }
    }
    return false;
}

bool CommandTarget::updateCommand(CommandState& state)
{
    auto it = m_updateHandlers.find(state.id);
    // Without an update handler the state stays as the caller filled it in.
    if (it == m_updateHandlers.end())
        return false;
    it->second(state);
    return true;
}

} // namespace platform
