// A picture-screen window: a child window that shows one screen of a
// screen script at a time (from a resource, a table of lines or a file),
// keeps the history of the screens shown for going back, hands keys, mouse
// and paint to its screen object, plays videos in its video window and
// answers the messages that script actions post. The main screen and the
// category browser derive from it.
//
// It paints through a picture of its client area: an object that redraws
// itself at once (a button changing state) draws into that picture,
// clipped to where no object above it lies, and the window shows the
// picture; a paint draws the objects anew only where something asked for
// it.
#pragma once

#include "model/WordArrays.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Window.h"
#include "shell/screens/CMMScreen.h"
#include "shell/screens/CVideoWnd.h"

#include <memory>
#include <string>

namespace shell {

class CMMWnd : public platform::Window {
public:
    CMMWnd();
    ~CMMWnd() override;

    // Loaders: make the screen object and open the script over the source;
    // called before Create.
    virtual bool LoadScriptResource(const std::string& name);
    virtual bool LoadScriptTable(const char* const* lines);
    virtual bool LoadScriptFile(const std::string& name);

    // Makes the child window over rect (client pixels of parent) and shows
    // the first screen; FALSE (no window) when it cannot be shown. The
    // window is then sized to the background.
    bool Create(platform::Window* parent, const platform::Rect& rect);

    virtual platform::LResult GoToScreen(platform::WParam wParam, platform::LParam lParam);
    virtual platform::LResult PreviousScreen(platform::WParam wParam, platform::LParam lParam);
    virtual bool ShowScreen(int n);
    virtual void BeforeFirstPaint() {}
    virtual void PaintOverlay(platform::DeviceContext& dc) {}
    virtual void AfterFirstPaint() {}

    void SizeToBackground();
    void PlayVideo(const std::string& name);

    CMMScreen* GetScreen() const { return m_pScreen.get(); }
    int GetScreenNumber() const { return m_nScreen; }
    int GetHistoryCount() const { return m_history.GetCount(); }
    CVideoWnd& GetVideo() { return m_video; }
    void SetVideoPosition(platform::Point point) { m_ptVideo = point; }
    platform::Point GetVideoPosition() const { return m_ptVideo; }

    // The area is drawn anew at the next paint.
    void InvalidateArea(const platform::Rect& rect);
    // Immediate drawing: a context on the window's picture (null while the
    // window has none), then the drawn area shown.
    std::unique_ptr<platform::DeviceContext> BeginImmediateDraw();
    void EndImmediateDraw(std::unique_ptr<platform::DeviceContext> dc, const platform::Rect& drawn);

    // Window events
    void onPaint(platform::DeviceContext& dc) override;
    void onKeyDown(int virtualKey, unsigned flags) override;
    void onChar(unsigned char character) override;
    void onMouseMove(unsigned flags, platform::Point point) override;
    void onLeftButtonDown(unsigned flags, platform::Point point) override;
    void onLeftButtonUp(unsigned flags, platform::Point point) override;
    void onLeftButtonDoubleClick(unsigned flags, platform::Point point) override;
    void onRightButtonDown(unsigned flags, platform::Point point) override;
    void onRightButtonUp(unsigned flags, platform::Point point) override;
    void onCommandMessage(int id) override;
    void onDestroy() override;

protected:
    // Draws the screen into the window's picture; the category browser
    // draws its own way.
    virtual void PaintScreen(platform::DeviceContext& dc);
    platform::LResult OnExitProgram();
    bool CreateScreenObject();

    std::int16_t m_nScreen = -1;
    bool m_bSysKeyHandled = false;
    bool m_bFirstPaint = true;
    CWordStack m_history;
    std::unique_ptr<CMMScreen> m_pScreen;
    platform::Point m_ptVideo;
    CVideoWnd m_video;

private:
    bool EnsurePicture();

    platform::Bitmap m_picture;
    platform::Rect m_pendingArea;
};

} // namespace shell
