// A bar made from a dialog template, docked across the top or bottom of a
// frame. Its controls send their commands to the frame (Escape gives the
// frame IDCANCEL), so the frame decides what the bar's buttons do.
#pragma once

#include "platform/ui/Dialog.h"

namespace platform {

class FrameWindow;

enum class BarAlign { Top, Bottom };

class DialogBar : public Dialog {
public:
    DialogBar();
    ~DialogBar() override;

    // Builds the bar from the template and docks it; the bar is shown.
    virtual bool create(FrameWindow* frame, int templateId, BarAlign align, int barId);
    int barId() const { return m_barId; }
    FrameWindow* frame() const { return m_frame; }

    void onCommandMessage(int id) override;

private:
    FrameWindow* m_frame = nullptr;
    int m_barId = 0;
};

} // namespace platform
