// A button made at run time: a push button, an automatic option (radio)
// button or a check box, with its check state. An automatic option button
// becomes checked when clicked (never unchecked by a click: the owner
// unchecks the others of its group); an arrow key checks the next or the
// previous button of its group, as a click on it would, and moves the
// focus there. A subclass hears clicks and focus.
#pragma once

#include "platform/ui/ChildControl.h"

#include <string>

namespace platform {

enum class ButtonKind { Push, DefaultPush, AutoRadio, CheckBox };

namespace ButtonStyle {
inline constexpr unsigned TabStop = 0x1;
inline constexpr unsigned Group = 0x2; // the first of a group
} // namespace ButtonStyle

class ButtonControl : public ChildControl {
public:
    ButtonControl() = default;
    ~ButtonControl() override;

    bool create(Window* parent, ButtonKind kind, const std::string& text, const Rect& rect, int id, unsigned style);
    ButtonKind kind() const { return m_kind; }
    unsigned style() const { return m_style; }

    void setText(const std::string& text) override;
    std::string text() const override;
    // 0 unchecked, 1 checked.
    int checkState() const;
    void setCheck(int state);
    // As a click by the user: the state changes, then onClicked.
    void click();

    virtual void onClicked() {}
    virtual void onFocusGained() {}

private:
    ButtonKind m_kind = ButtonKind::Push;
    unsigned m_style = 0;
};

} // namespace platform
