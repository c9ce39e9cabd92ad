// Text that travels with a window message. A message carries numbers only;
// where a message must name a text (the file name of a play request, say),
// the sender keeps the text in a MessageText for as long as the message may
// be read and passes its id as lParam. The receiver looks the id up and
// gets nothing for an id that no live MessageText holds, so a number that
// outside input put into lParam is never read as an address.
#pragma once

#include "platform/ui/Messages.h"

#include <optional>
#include <string>

namespace platform {

class MessageText {
public:
    explicit MessageText(std::string text);
    ~MessageText();
    MessageText(const MessageText&) = delete;
    MessageText& operator=(const MessageText&) = delete;

    // Never 0.
    LParam id() const { return m_id; }
    const std::string& text() const;
    void setText(std::string text);

    // The text of a live MessageText with that id.
    static std::optional<std::string> find(LParam id);

private:
    LParam m_id;
};

} // namespace platform
