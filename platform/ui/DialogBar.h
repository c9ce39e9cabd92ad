// A bar made from a dialog template, docked across the top or bottom of a
// frame. Its controls send their commands to the frame (Escape gives the
// frame IDCANCEL), so the frame decides what the bar's buttons do.
#pragma once

#include "platform/ui/Dialog.h"

#include <vector>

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

    // Keys (a virtual key with its KeyFlag modifiers) that reach the focused
    // control of the bar even where the frame has accelerators for them.
    struct Key {
        int virtualKey = 0;
        unsigned modifiers = 0;
    };
    void setAcceleratorExceptions(const std::vector<Key>& keys);

private:
    FrameWindow* m_frame = nullptr;
    int m_barId = 0;
};

} // namespace platform
