// Activating a top-level window by its title (see WindowActivation.h). On
// X11 the managed windows are read from the root window's
// _NET_CLIENT_LIST, their titles from _NET_WM_NAME (UTF-8) or WM_NAME, and
// the window manager is asked to activate the one found with a
// _NET_ACTIVE_WINDOW message, as a pager asks it.

#include "platform/ui/WindowActivation.h"

#include "platform/text/Cp1252.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#ifdef HOMELEX_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform {

namespace {

// Looks first through the toolkit's own top-level widgets and, when none matches, reads the window
// list from the X server and sends the window manager a request for the first match. Both searches
// compare titles as Windows-1252 bytes, so widget titles and UTF-8 names are converted before the
// comparison. Neither search waits to see whether the window came forward: true means found and
// asked. The X11 half is compiled in only under its build flag; without it, a miss among the
// program's own windows is the final answer.
constexpr int TitleLength = 99;

bool titleMatches(const std::string& candidate, const std::string& wanted)
{
    // One byte is one character here, so two titles that differ only from the 100th character on
    // match, while a 50-character title does not match a longer one that merely starts with it.
    return candidate.substr(0, TitleLength) == wanted.substr(0, TitleLength);
}

bool activateOwnWindow(const std::string& title)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !titleMatches(utf8ToCp1252(widget->windowTitle().toStdString()), title))
            continue;
        widget->raise();
        widget->activateWindow();
        // The popup it shows last comes up above it.
        if (QWidget* popup = QApplication::activeModalWidget(); popup && popup != widget) {
            popup->raise();
            popup->activateWindow();
        }
        return true;
    }
    return false;
}

#ifdef HOMELEX_HAVE_XCB
// Replies from xcb are allocated with malloc and belong to the caller, so they must go back
// through free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 1 asks for the atom only if it already exists: a name the server has never seen gives
    // XCB_ATOM_NONE instead of being created.
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE)
        return {};
    // The length counts 4-byte units, so at most 1,024 bytes are read, enough for the 99 compared
    // characters even at 4 bytes of UTF-8 each (396).
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 256), nullptr));
    // A missing property comes back with format 0 and ends here. One stored as bytes under another
    // type carries no data and gives an empty string below.
    if (!reply || reply->format != 8)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(length > 0 ? length : 0));
}

bool activateOtherWindow(const std::string& title)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    const xcb_atom_t clientList = atom(connection, "_NET_CLIENT_LIST");
    const xcb_atom_t wmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (clientList == XCB_ATOM_NONE)
        return false;
    Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!list || list->format != 32)
        return false;
    // The length is in bytes and a window id takes 4, so a 40-byte value lists 10 windows.
    const int count = xcb_get_property_value_length(list.get()) / 4;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    for (int i = 0; i < count; ++i) {
        std::string name = property(connection, windows[i], wmName, utf8);
        // The older WM_NAME is read only when the UTF-8 name is absent or empty, and is compared
        // as it stands, without conversion.
        name = name.empty() ? property(connection, windows[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : utf8ToCp1252(name);
        if (!titleMatches(name, title))
            continue;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = windows[i];
        message.type = activeWindow;
        message.data.data32[0] = 2; // asked for by a pager, as the user's own act
        message.data.data32[1] = XCB_CURRENT_TIME;
        // The event goes to the root window with the substructure masks, where the window manager
        // listens for such requests; message.window tells it which window is meant.
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, windows[i], XCB_CONFIG_WINDOW_STACK_MODE, &above);
        // Requests wait in xcb's output buffer, so without the flush both could stay unsent after
        // the function returns.
        xcb_flush(connection);
        return true;
    }
    return false;
}
#endif

} // namespace

bool activateWindowByTitle(const std::string& title)
{
    if (activateOwnWindow(title))
        return true;
#ifdef HOMELEX_HAVE_XCB
    return activateOtherWindow(title);
#else
    return false;
#endif
}

} // namespace platform
