// The process-wide message-box handler and the rules of styles and results.
#include "platform/message/MessageBox.h"

#include "platform/text/Cp1252.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {

// Passes each message-box request to the process's one handler, if set, and keeps the answer
// within the buttons the style offers. The handler sits in a function-local static, built on first
// use, and is read or replaced only under the mutex. With no handler the text goes to standard
// error and the style's default button is the answer.
std::mutex& handlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

MessageBoxHandler& currentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

} // namespace

std::vector<int> messageBoxButtons(unsigned style)
{
    // Only the low four bits choose the set, so icon and default-button bits can be combined with
    // it.
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int defaultMessageBoxResult(unsigned style)
{
    const std::vector<int> buttons = messageBoxButtons(style);
    // The default-button bits become an index from zero: MB_YESNO with MB_DEFBUTTON2 is 0x0104,
    // which gives index 1 and so IDNO.
    const std::size_t index = (style & MB_DEFMASK) >> 8;
    // A default-button bit beyond the style's buttons falls back to the first.
    return index < buttons.size() ? buttons[index] : buttons.front();
}

bool isMessageBoxResultOf(unsigned style, int result)
{
    const std::vector<int> buttons = messageBoxButtons(style);
    return std::find(buttons.begin(), buttons.end(), result) != buttons.end();
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    std::lock_guard lock(handlerMutex());
    MessageBoxHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

int showMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    MessageBoxHandler handler;
    {
        std::lock_guard lock(handlerMutex());
        // The copy keeps the callable alive for the call even if another handler is installed
        // meanwhile.
        handler = currentHandler();
    }
    const MessageBoxRequest request{text, caption, style};
    if (handler) {
        // The handler runs unlocked: a real dialog runs an event loop that may
        // show another box.
        const int result = handler(request);
        return isMessageBoxResultOf(style, result) ? result : defaultMessageBoxResult(style);
    }
    const std::string title = caption.empty() ? std::string("Homelex") : caption;
    std::fprintf(stderr, "%s: %s\n", cp1252ToUtf8(title).c_str(), cp1252ToUtf8(text).c_str());
    return defaultMessageBoxResult(style);
}

} // namespace platform
