// Something that handles commands by id: menu items, accelerators, tool bar
// buttons and dialog buttons all arrive as a command id. A target keeps a map
// of handlers and of update handlers that decide whether the command's menu
// item or button is enabled, checked, and what it reads. Frames route a
// command along view -> document -> frame -> application until one handles it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// What an update handler fills in for one command.
struct CommandState {
    int id = 0;
    bool enabled = true;
    bool checked = false;
    std::optional<std::string> text; // Windows-1252; unset keeps the item's text
};

class CommandTarget {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CommandState&)>;

    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget() = default;

    void addCommand(int id, Handler handler);
    void addCommandRange(int firstId, int lastId, RangeHandler handler);
    void addUpdateHandler(int id, UpdateHandler handler);
    void removeCommand(int id);
    void removeUpdateHandler(int id);

    // This target only. True when it has a handler (the handler ran).
    bool handleCommand(int id);
    // True when it has an update handler for the command (state filled in).
    bool updateCommand(CommandState& state);
    bool hasCommand(int id) const;

    // The route through this target and the ones behind it. A plain target
    // is its own route; frames override it.
    virtual bool routeCommand(int id) { return handleCommand(id); }
    virtual bool routeUpdate(CommandState& state) { return updateCommand(state); }

private:
    struct Range {
        int first;
        int last;
        RangeHandler handler;
    };
    std::map<int, Handler> m_handlers;
    std::map<int, Range> m_ranges;
    std::map<int, UpdateHandler> m_updateHandlers;
};

} // namespace platform
