// What every child control of a window has in common: its control id, its
// place in the parent's client coordinates, the font it draws with and its
// text metrics. The concrete controls (EditControl, ButtonControl,
// ListBoxControl, StaticControl) are made by program code at run time, as a
// dialog's own code creates controls beside those of its template. Not a
// dialog template control: those belong to Dialog.
#pragma once

#include "platform/paint/FontDescription.h"
#include "platform/paint/Geometry.h"
#include "platform/paint/TextMetrics.h"
#include "platform/ui/Window.h"

#include <string_view>

namespace platform {

class ChildControl : public Window {
public:
    ChildControl() = default;
    ~ChildControl() override;

    int controlId() const { return m_controlId; }
    // The rectangle in the parent's client coordinates.
    Rect rectInParent() const;
    virtual void moveInParent(const Rect& rect);
    // The font: a logical font whose height is in pixels.
    void setFont(const FontDescription& font);
    const FontDescription& font() const { return m_font; }
    TextMetrics fontMetrics() const;
    // The width of a text in the control's font (pixels).
    int textWidth(std::string_view text) const;
    // The control takes part in Tab moves.
    void setTabStop(bool tabStop);

private:
    int m_controlId = 0;
    FontDescription m_font;
    // Adopts the concrete control's widget (ChildControlBridge.h).
    friend class ChildControlBridge;
};

} // namespace platform
