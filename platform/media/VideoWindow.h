// A child window that plays one video clip: opened at a place in its
// parent and sized to the clip, with a play bar; shown, played, stopped and
// closed. At the clip's end it stays on the last frame. Without the video
// device the clip does not open.
#pragma once

#include "platform/ui/Window.h"

#include <filesystem>
#include <memory>

namespace platform {

class VideoWindow : public Window {
public:
    VideoWindow();
    ~VideoWindow() override;

    // False when the file does not exist, the video device (videoDevice,
    // from MediaDevice::open("AVIVideo")) is not open or the clip cannot be
    // loaded.
    bool open(Window* parent, Point topLeft, const std::filesystem::path& clip, int videoDevice);
    bool isOpen() const;
    void play();
    void stop();
    void closeClip();
    bool isPlaying() const;

    struct Parts;

private:
    std::unique_ptr<Parts> m_parts;
};

} // namespace platform
