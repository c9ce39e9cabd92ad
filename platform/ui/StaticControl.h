// A static text made at run time: plain text, word-wrapped in its
// rectangle, that takes no focus and lets mouse clicks through to its
// parent.
#pragma once

#include "platform/ui/ChildControl.h"

#include <string>

namespace platform {

class StaticControl : public ChildControl {
public:
    StaticControl() = default;
    ~StaticControl() override;

    bool create(Window* parent, const std::string& text, const Rect& rect, int id, bool visible);
    void setText(const std::string& text) override;
    std::string text() const override { return m_text; }

private:
    std::string m_text;
};

} // namespace platform
