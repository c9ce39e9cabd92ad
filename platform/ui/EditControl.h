// An edit control made at run time: one line (or several), its text, the
// selection and caret, the modified mark. A subclass sees every key, typed
// character, clipboard request and mouse action before the edit's own
// handling and may take it (return true), or let the edit do what an edit
// does; it may also replay characters into itself (sendCharacter).
//
// The editing keys (Ctrl+C, V, X, Z, H, I, M, Ctrl+Insert, Shift+Delete,
// Shift+Insert) belong to the focused edit even where the frame has
// accelerators for them.
#pragma once

#include "platform/ui/ChildControl.h"

#include <memory>
#include <string>

namespace platform {

namespace EditStyle {
inline constexpr unsigned Multiline = 0x1;
inline constexpr unsigned AutoHScroll = 0x2;
inline constexpr unsigned VScroll = 0x4;
inline constexpr unsigned ReadOnly = 0x8;
inline constexpr unsigned TabStop = 0x10;
} // namespace EditStyle

class EditControl : public ChildControl {
public:
    EditControl();
    ~EditControl() override;

    // A child of parent at rect (parent's client coordinates), shown.
    bool create(Window* parent, const Rect& rect, int id, unsigned style);
    unsigned style() const { return m_style; }

    void setText(const std::string& text) override;
    std::string text() const override;
    int textLength() const;
    // The selection as character positions [start, end); the caret stands
    // at end after setSelection.
    void getSelection(int& start, int& end) const;
    void setSelection(int start, int end);
    int caretPosition() const;
    // Replaces the selection (inserts at the caret) as typing would.
    void replaceSelection(const std::string& text);
    bool isModified() const;
    void setModified(bool modified);
    bool isReadOnly() const { return (m_style & EditStyle::ReadOnly) != 0; }
    bool hasVerticalScrollBar() const { return (m_style & EditStyle::VScroll) != 0; }

    // A character as if typed: offered to onEditCharacter first, then the
    // edit's own handling.
    void sendCharacter(unsigned char character);
    // The edit's own handling, for subclasses that pass something on.
    void defaultCharacter(unsigned char character);
    void defaultKeyDown(int virtualKey, unsigned flags);
    void defaultCopy();
    void defaultCut();
    void defaultPaste();
    void defaultUndo();
    // Scrolls so that the caret is in sight.
    void ensureCaretVisible();

    // Hooks; true means handled (the edit's own handling is skipped).
    virtual bool onEditKeyDown(int virtualKey, unsigned flags) { return false; }
    virtual bool onEditCharacter(unsigned char character) { return false; }
    virtual void onEditKeyUp(int virtualKey, unsigned flags) {}
    virtual bool onEditCopy() { return false; }
    virtual bool onEditCut() { return false; }
    virtual bool onEditPaste() { return false; }
    virtual bool onEditUndo() { return false; }
    // Mouse: the press and double click after the edit's own handling; a
    // move may be swallowed (true).
    virtual void onEditButtonDown(Point point) {}
    virtual bool onEditMouseMove(unsigned flags, Point point) { return false; }
    virtual void onEditButtonUp(Point point) {}
    virtual void onEditDoubleClick(Point point) {}
    // Focus, after the edit's own handling.
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}

    // For the layer: the toolkit's handling of a key event, with the hooks.
    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    unsigned m_style = 0;
};

} // namespace platform
