// The video window of a screen: one clip of the "AVI" kind folder, found by
// the media locator, played in a child window at a place of its parent
// with a play bar, over the video device that start-up opened. Without
// that device, or without the clip, nothing opens and the other operations
// do nothing. It plays no sound of its own beyond the clip's.
#pragma once

#include "platform/media/VideoWindow.h"

#include <string>

namespace platform {
class Window;
}

namespace shell {

class CVideoWnd {
public:
    CVideoWnd() = default;
    ~CVideoWnd();
    CVideoWnd(const CVideoWnd&) = delete;
    CVideoWnd& operator=(const CVideoWnd&) = delete;

    // Closes any open clip first. FALSE when the clip is not found, the
    // video device is not open or the clip cannot be shown.
    bool Open(platform::Window* parent, int x, int y, const std::string& clipName);
    void Show(bool shown);
    void Play();
    void Stop();
    void Close();
    // Palettes are shown exactly on this display: nothing to realize.
    void RealizePalette() {}
    bool IsValid() const;
    void SetRealizePalette(bool realize) { m_realize = realize; }

    platform::VideoWindow& GetWindow() { return m_window; }

private:
    bool m_realize = false;
    platform::VideoWindow m_window;
};

} // namespace shell
