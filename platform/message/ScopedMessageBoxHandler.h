// Installs a message-box handler for the life of a scope and puts the one it
// replaced back at the end (the usual form in tests).
#pragma once

#include "platform/message/MessageBox.h"

namespace platform {

class ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler) : m_previous(setMessageBoxHandler(std::move(handler)))
    {}
    ~ScopedMessageBoxHandler() { setMessageBoxHandler(std::move(m_previous)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler m_previous;
};

} // namespace platform
