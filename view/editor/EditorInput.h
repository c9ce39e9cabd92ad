// The mouse and the keys in the editor state: a press places the caret or
// arms a drag-move inside the selection, a drag with the button held
// draws the selection out (with the auto-scroll while it leaves the
// window), the release ends it; the cursor follows (I-beam over text,
// arrow over the selection, the drag-move cursors while a move is armed);
// the caret keys move the caret and, with Shift, extend the selection;
// Delete, Backspace, Enter and Tab dispatch to the editing operations.
//
// Points are logical units of the screen's layout (the view converts from
// its pixels); key flags are the platform's KeyFlag bits. Each handler
// answers whether it acted, so that the view passes on what it did not.
#pragma once

#include "platform/paint/Geometry.h"

class Editor;

class EditorInput {
public:
    // The auto-scroll timer's id.
    static constexpr int AutoScrollTimer = 0x1234;
    static constexpr int AutoScrollMilliseconds = 100;

    explicit EditorInput(Editor& editor) : m_editor(editor) {}

    void OnLButtonDown(unsigned flags, platform::Point point);
    void OnMouseMove(unsigned flags, platform::Point point);
    void OnLButtonUp(unsigned flags, platform::Point point);
    // The cursor for the pointer at the point (in the client area or not).
    void OnSetCursor(platform::Point point, bool inClientArea);
    void OnKeyDown(int virtualKey, unsigned flags);

    // The key types a character that replaces the selection.
    static bool IsPrintableKey(int virtualKey, unsigned flags);
    // The key is one of the separate cursor block (arrows, Home, End, Page
    // Up and Down, Insert, Delete): with Shift it extends the selection
    // from the anchor instead of setting the anchor at the caret.
    static bool IsExtendedKey(int virtualKey);

    // The edge tests of mouse selection and drag-move, in logical units.
    bool IsLineAboveBottom(const platform::Rect& rect) const;
    bool IsLineBelowTop(const platform::Rect& rect) const;
    bool IsLeftOfRightEdge(const platform::Rect& rect) const;
    bool IsOutsideText(platform::Point point) const;

private:
    void ScrollByLine(bool down);

    Editor& m_editor;
};
