// The status bar at the bottom of a frame: a stretching message pane (the
// prompt of the command under the mouse, else the idle prompt) and fixed
// indicator panes, each given by a string id.
#pragma once

#include "platform/ui/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class FrameWindow;

class StatusBar : public Window {
public:
    StatusBar();
    ~StatusBar() override;

    bool create(FrameWindow* frame, int barId = 0xE801, bool visible = true);
    int barId() const { return m_barId; }
    // Pane 0 with id 0 is the message pane; the others show their string.
    bool setIndicators(const std::vector<int>& ids);
    int paneCount() const;
    int paneId(int index) const;
    void setPaneText(int index, const std::string& text);
    std::string paneText(int index) const;

private:
    int m_barId = 0;
    std::vector<int> m_ids;
    // The panes' widgets, in order.
    struct Panes;
    std::unique_ptr<Panes> m_panes;
};

} // namespace platform
