// The tool bar's tip: a small yellow popup without focus that shows one
// line of text, placed below and left of the point it is made at and sized
// to its text.
#pragma once

#include "platform/paint/FontDescription.h"
#include "platform/ui/Window.h"

#include <string>

class CTipWnd : public platform::Window {
public:
    CTipWnd();
    ~CTipWnd() override;

    // rectangle: screen pixels; only its top-left corner counts.
    virtual bool Create(const std::string& text, const platform::Rect& rectangle,
                        const platform::FontDescription* font);
    void onPaint(platform::DeviceContext& dc) override;
    const std::string& tipText() const { return m_text; }

private:
    const platform::FontDescription* m_font = nullptr;
    std::string m_text;
};
