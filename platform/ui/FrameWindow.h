// The program's top-level frame: a menu bar from resource data, an
// accelerator table, control bars docked at the top and bottom (tool bar,
// dialog bars, status bar) around the one view, and the route of commands:
// active view -> its document -> the frame -> the application. Menu items
// and tool bar buttons are enabled by the update handlers along the same
// route; a command that nobody handles is greyed.
//
// The frame also answers the standard status-bar prompt message, shows and
// hides the status bar (command 59393), keeps a minimum tracking size,
// accepts dropped files and asks the document before it closes.
#pragma once

#include "platform/ui/DialogBar.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Document;
class View;

namespace FrameCommand {
inline constexpr int ViewToolBar = 59392;
inline constexpr int ViewStatusBar = 59393;
} // namespace FrameCommand

class FrameWindow : public Window {
public:
    FrameWindow();
    ~FrameWindow() override;

    // Makes the (hidden) top-level window with the menu and accelerators of
    // the resource number, then runs onCreate; false when onCreate fails
    // (the window is destroyed again).
    bool loadFrame(int resourceId);
    virtual bool onCreate() { return true; }
    int resourceId() const { return m_resourceId; }

    // Menus: the frame shows the given menu (not owned; it must outlive its
    // use) or, with nullptr, its own default menu from the resources.
    void setMenu(Menu* menu);
    Menu* menu() const { return m_menu; }
    Menu& defaultMenu() { return m_defaultMenu; }
    // Rebuilds the menu bar after the shown menu was changed.
    void refreshMenu();
    // The command id of each item of the menu bar as shown, in order, for
    // tests: pop-ups are expanded, separators are 0.
    std::vector<int> shownMenuCommands() const;
    // Chooses a menu item as the user does: runs the command when its
    // update handler leaves it enabled. False when it is greyed or absent.
    bool chooseMenuCommand(int id);

    void setAcceleratorTable(const AcceleratorTable& table) { m_accelerators = table; }
    const AcceleratorTable& acceleratorTable() const { return m_accelerators; }
    // The key's command when the table has it (the command is run); false
    // when the table does not have the key.
    bool translateAccelerator(int key, unsigned modifiers);

    // Bars and the view. Bars are docked in the order they are added, the
    // first outermost. Bars are owned by whoever made them.
    void addControlBar(Window* bar, int barId, BarAlign align);
    Window* controlBar(int barId) const;
    void recalcLayout();
    // The client area in screen coordinates: the part below the menu bar
    // that holds the bars and the view.
    Rect clientAreaOnScreen() const;
    void setView(View* view);
    View* activeView() const { return m_view; }
    Document* activeDocument() const;

    // Commands
    bool routeCommand(int id) override;
    bool routeUpdate(CommandState& state) override;
    // What the update handlers say of the command (greyed when nobody
    // handles it).
    CommandState commandState(int id);
    // Runs every bar's update (tool bar buttons); the frame does it when
    // the program is idle.
    void updateControlBars();
    void setMessageText(const std::string& text);
    // A pop-up menu of the items, centred across the point (screen
    // coordinates), tracked until the user chooses or leaves it; the
    // frame owns it, so its items are enabled by the update handlers and
    // the chosen command goes through the frame's routing. The chosen
    // command, 0 for none.
    int trackPopupMenu(const std::vector<MenuItem>& items, Point screenPoint);

    // Showing: the document template calls it after every new or opened
    // document.
    virtual void activateFrame(int showCommand);
    // "<application title> - <document title>".
    void updateFrameTitle();

    void setMinimumTrackingSize(Size size);
    virtual void onActivateApp(bool active) {}
    void acceptDroppedFiles(bool accept);
    // Opens the first dropped file through the application.
    virtual void onDropFiles(const std::vector<std::string>& paths);

    // The document may refuse (its save prompt); else the frame hides and
    // the message loop ends.
    bool onClose() override;

    struct Parts;

private:
    void rebuildMenuBar();
    friend struct Parts;
    int m_resourceId = 0;
    Menu m_defaultMenu;
    Menu* m_menu = nullptr;
    AcceleratorTable m_accelerators;
    View* m_view = nullptr;
    std::unique_ptr<Parts> m_parts;
};

} // namespace platform
