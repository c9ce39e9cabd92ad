// The arrow at the right end of a pick-list field: pressing it opens or
// closes the field's drop-down and tells the main window that the field is
// in use. A field without a list shows a flat, inert arrow.
#pragma once

#include "platform/ui/Window.h"

class C3DListEdit;

class CDropButton : public platform::Window {
public:
    explicit CDropButton(C3DListEdit& edit) : m_edit(edit) {}
    ~CDropButton() override;

    bool create(platform::Window* parent, const platform::Rect& rect);
    void ShowDropList();
    platform::Rect arrowRect() const { return clientRect(); }

    void onPaint(platform::DeviceContext& dc) override;
    void onLeftButtonDown(unsigned flags, platform::Point point) override;
    void onLeftButtonDoubleClick(unsigned flags, platform::Point point) override;
    void onLeftButtonUp(unsigned flags, platform::Point point) override;
    void onMouseMove(unsigned flags, platform::Point point) override;

    bool m_bPressed = false;

private:
    C3DListEdit& m_edit;
};
