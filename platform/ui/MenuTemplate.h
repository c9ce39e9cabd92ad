// Menus and accelerator tables as resource data: a menu is a tree of items
// (command id, text with '&' mnemonic and '\t' before the key name, greyed,
// separators, pop-ups), an accelerator table maps keys to command ids. The
// resources register them by number; a frame puts them up (FrameWindow.h)
// and swaps them at run time. A Menu is a live copy that code may change
// (insert the Tools entries, say) without touching the resource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    int id = 0; // 0 for separators and pop-ups
    std::string text; // Windows-1252
    bool separator = false;
    bool grayed = false;
    std::vector<MenuItem> children; // a pop-up when not empty or popup is set
    bool popup = false;

    static MenuItem command(int id, std::string text, bool grayed = false)
    {
        MenuItem item;
        item.id = id;
        item.text = std::move(text);
        item.grayed = grayed;
        return item;
    }
    static MenuItem separatorItem()
    {
        MenuItem item;
        item.separator = true;
        return item;
    }
    static MenuItem popupItem(std::string text, std::vector<MenuItem> children)
    {
        MenuItem item;
        item.text = std::move(text);
        item.children = std::move(children);
        item.popup = true;
        return item;
    }
    bool isPopup() const { return popup || !children.empty(); }
};

class Menu {
public:
    Menu() = default;
    explicit Menu(std::vector<MenuItem> items) : m_items(std::move(items)) {}
    // A copy of the resource menu with that number; empty when there is none.
    static Menu load(int resourceId);
    static bool exists(int resourceId);
    static void registerMenu(int resourceId, std::vector<MenuItem> items);

    bool isEmpty() const { return m_items.empty(); }
    std::vector<MenuItem>& items() { return m_items; }
    const std::vector<MenuItem>& items() const { return m_items; }

    // The item with that command id anywhere in the tree; nullptr when none.
    MenuItem* findItem(int id);
    const MenuItem* findItem(int id) const;
    // The pop-up that holds the command, and the command's index in it.
    std::vector<MenuItem>* findContainer(int id, int* index);
    // The top-level pop-up whose text is given ("&Tools"); nullptr when none.
    MenuItem* findPopup(const std::string& text);
    bool removeItem(int id);
    // Every command id of the menu, in order.
    std::vector<int> commandIds() const;

    // Counts changes so that frames showing the menu can rebuild it.
    void touch() { ++m_revision; }
    unsigned revision() const { return m_revision; }

private:
    std::vector<MenuItem> m_items;
    unsigned m_revision = 0;
};

// Modifier bits of an accelerator.
namespace KeyModifier {
inline constexpr unsigned None = 0;
inline constexpr unsigned Shift = 0x04;
inline constexpr unsigned Control = 0x08;
inline constexpr unsigned Alt = 0x10;
} // namespace KeyModifier

// Virtual-key numbers of the keys accelerators name (letters and digits are
// their upper-case characters).
namespace VirtualKey {
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12; // Alt
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int Prior = 0x21;
inline constexpr int Next = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int F1 = 0x70;
inline constexpr int F2 = 0x71;
inline constexpr int F3 = 0x72;
inline constexpr int F4 = 0x73;
inline constexpr int F5 = 0x74;
inline constexpr int F6 = 0x75;
inline constexpr int F7 = 0x76;
inline constexpr int F8 = 0x77;
inline constexpr int F9 = 0x78;
inline constexpr int F10 = 0x79;
inline constexpr int F11 = 0x7A;
inline constexpr int F12 = 0x7B;
} // namespace VirtualKey

struct Accelerator {
    int key = 0; // VirtualKey or an upper-case letter or digit
    unsigned modifiers = 0; // KeyModifier bits
    int command = 0;
};

class AcceleratorTable {
public:
    AcceleratorTable() = default;
    explicit AcceleratorTable(std::vector<Accelerator> entries) : m_entries(std::move(entries)) {}
    static AcceleratorTable load(int resourceId);
    static void registerTable(int resourceId, std::vector<Accelerator> entries);

    const std::vector<Accelerator>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    // The command of the key with exactly these modifiers; 0 when none.
    int commandFor(int key, unsigned modifiers) const;

private:
    std::vector<Accelerator> m_entries;
};

} // namespace platform
