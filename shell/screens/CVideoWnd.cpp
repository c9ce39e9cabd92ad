// The screen's video window (see CVideoWnd.h).

#include "shell/screens/CVideoWnd.h"

#include "shell/screens/MediaLocator.h"

namespace shell {

// Plays one clip at a time in a child window: Open closes the previous clip, finds the file and
// makes the window, and Show, Play and Stop then act only while IsValid holds.
CVideoWnd::~CVideoWnd()
{
    Close();
}

bool CVideoWnd::Open(platform::Window* parent, int x, int y, const std::string& clipName)
{
    Close();
    std::string path;
    if (!FindMediaFile(path, clipName, MediaKind::Video))
        return false;
    // An id of 0 means that OpenMciDevices has not opened the video device.
    const int device = GetVideoDeviceId();
    if (device == 0 || !parent)
        return false;
    if (!m_window.open(parent, platform::Point{x, y}, path, device))
        return false;
    if (m_realize)
        RealizePalette();
    m_window.show();
    m_window.updateNow();
    return true;
}

bool CVideoWnd::IsValid() const
{
    // A clip whose parent window is gone counts as invalid; the null test must come before the
    // call to exists.
    return m_window.isOpen() && m_window.parentWindow() && m_window.parentWindow()->exists();
}

void CVideoWnd::Show(bool shown)
{
    if (!IsValid())
        return;
    if (shown) {
        m_window.show();
        m_window.updateNow();
    } else {
        m_window.hide();
    }
}

void CVideoWnd::Play()
{
    if (!IsValid())
        return;
    StopSound();
    Show(true);
    m_window.play();
}

void CVideoWnd::Stop()
{
    if (IsValid())
        m_window.stop();
}

void CVideoWnd::Close()
{
    m_window.closeClip();
}

} // namespace shell
