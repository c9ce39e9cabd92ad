// What the editor (caret, selection, typing, formats, clipboard) asks of
// the document view it works in. The view implements it; the editor
// library talks to the view through it alone and never includes the view.
//
// Everything here is in the logical units of the screen's layout (the
// layout's page metrics); the view converts to its window's pixels. The
// editor finds lines, columns, points and positions in the layout
// (CDocLayout), keeps its caret and selection as CDocPosition values,
// changes the document's body and the editor's values (ViewLayoutState),
// marks what it changed (CDocLayout::MarkParagraphChanged and the edit
// change list, ChangeLists::AppendChangedSection) and asks the view for
// the re-layout that follows.
//
// Not the editor's behaviour: only the view's side of it.
#pragma once

#include "platform/paint/Geometry.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <memory>

class CDocLayout;
class ViewLayoutState;

namespace platform {
class DeviceContext;
class Region;
} // namespace platform

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // --- The layout and the state the editor works on -------------------
    // The view's state word: the editor acts in the editor state (1) only.
    virtual std::uint16_t GetViewState() const = 0;
    // The screen's layout, null while nothing is laid out.
    virtual CDocLayout* GetScreenLayout() = 0;
    // The document, the editor's values and the change lists.
    virtual ViewLayoutState& GetLayoutState() = 0;
    // A context on the display prepared as the view's paints are, for
    // measuring text as the layout measures it.
    virtual std::unique_ptr<platform::DeviceContext> GetPreparedContext() = 0;

    // --- Laying out again after an edit --------------------------------
    // Each lays out what it names and then sets the view's extent,
    // invalidates from the first changed section down and updates the
    // scroll sizes.
    // The sections of the edit change list, each for its repetition.
    virtual void RelayoutChanged() = 0;
    // The marked sections for one repetition.
    virtual void RelayoutFrom(std::uint16_t repetition) = 0;
    // The marked sections for repetition 0 and every repetition.
    virtual void RelayoutChangedSections() = 0;

    // --- The window --------------------------------------------------------
    // Paints the rectangle again.
    virtual void InvalidateLogical(const platform::Rect& rect) = 0;
    // The selection highlight: the view paints the region inverted over
    // the document, and paints again what changed from the region before.
    virtual void SetHighlight(const platform::Region& region) = 0;
    // The part of the document the window shows.
    virtual platform::Rect GetVisibleRect() const = 0;
    // Scrolls so that the point is at the window's top left.
    virtual void ScrollTo(platform::Point point) = 0;
    // The system caret: made at the point (its line's top) with the height,
    // shown; hidden; destroyed.
    virtual void PlaceCaret(platform::Point point, int height) = 0;
    virtual void HideCaret() = 0;
    virtual void DestroyCaret() = 0;
    virtual void SetCursorShape(platform::CursorShape shape) = 0;
    // The mouse captured by the view, or released.
    virtual void CaptureMouse(bool capture) = 0;
    // A timer of the view (the auto-scroll while selecting) and its end;
    // the view passes its ticks to the editor.
    virtual void StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    virtual void Beep() = 0;

    // Runs one of the view's commands (Cut and Paste for a drag-move's
    // drop), as its menu item would.
    virtual void RunCommand(int id) = 0;

    // --- The document --------------------------------------------------------
    // An edit changed the document.
    virtual void SetModified() = 0;
};
