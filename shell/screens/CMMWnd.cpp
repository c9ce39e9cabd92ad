// The picture-screen window (see CMMWnd.h).

#include "shell/screens/CMMWnd.h"

#include "model/ErrorReporter.h"
#include "platform/message/MessageBox.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageText.h"
#include "platform/ui/StringTable.h"
#include "shell/screens/CMMObj.h"
#include "shell/screens/MediaLocator.h"
#include "shell/screens/ScreenMessages.h"

#include <new>

namespace shell {

namespace {

// Runs a child window that shows one script screen at a time. A loader makes the CMMScreen, Create
// then builds the window and shows the first screen, and posted messages lead to ShowScreen
// through GoToScreen and PreviousScreen, which share the history stack. Painting goes through an
// off-screen picture: InvalidateArea collects what must be drawn anew in m_pendingArea, and
// onPaint redraws that part and copies the picture to the window. Input goes to the screen object,
// which may be absent and is tested for first.
constexpr int ApplicationTitleString = 57344;

// An empty rectangle is ignored rather than merged. Otherwise joining the default {0, 0, 0, 0}
// with {50, 60, 70, 80} would stretch the area to {0, 0, 70, 80}.
platform::Rect unite(const platform::Rect& a, const platform::Rect& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return platform::Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                          std::max(a.bottom, b.bottom)};
}

} // namespace

CMMWnd::CMMWnd()
{
    m_history.SetInitialSize(10);
    m_history.SetGrowBy(10);
    m_video.SetRealizePalette(true);
    setMessageHandler(WM_GOTOSCREEN, [this](platform::WParam w, platform::LParam l) { return GoToScreen(w, l); });
    setMessageHandler(WM_PREVSCREEN, [this](platform::WParam w, platform::LParam l) { return PreviousScreen(w, l); });
    setMessageHandler(WM_EXITPROGRAM, [this](platform::WParam, platform::LParam) { return OnExitProgram(); });
    setMessageHandler(WM_PLAYWAVE, [](platform::WParam, platform::LParam) -> platform::LResult { return 1; });
    setMessageHandler(WM_PLAYVIDEO, [this](platform::WParam, platform::LParam l) -> platform::LResult {
        // lParam names the clip by a message-text id; any other number
        // names nothing and plays nothing.
        if (std::optional<std::string> name = platform::MessageText::find(l))
            PlayVideo(*name);
        return 1;
    });
}

CMMWnd::~CMMWnd()
{
    // The video is closed while its parent window still stands. The final reset also releases a
    // screen object whose window was never created.
    m_video.Close();
    destroy();
    m_pScreen.reset();
}

bool CMMWnd::CreateScreenObject()
{
    try {
        // The new object is complete before the old one is released, so running out of memory
        // leaves the previous screen in place.
        m_pScreen = std::make_unique<CMMScreen>();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
    return true;
}

bool CMMWnd::LoadScriptResource(const std::string& name)
{
    // No open is tried when the screen object could not be made. The name is cut to its first 49
    // characters.
    return CreateScreenObject() && m_pScreen->OpenScriptResource(this, name.substr(0, 49));
}

bool CMMWnd::LoadScriptTable(const char* const* lines)
{
    return CreateScreenObject() && m_pScreen->OpenScriptTable(this, lines);
}

bool CMMWnd::LoadScriptFile(const std::string& name)
{
    return CreateScreenObject() && m_pScreen->OpenScriptFile(this, name);
}

bool CMMWnd::Create(platform::Window* parent, const platform::Rect& rect)
{
    if (!createPlainWindow(parent))
        return false;
    setMouseTracking(true);
    setWantsAllKeys(true);
    if (parent && parent->exists()) {
        platform::Point topLeft = parent->clientToScreen(platform::Point{rect.left, rect.top});
        moveWindow(platform::Rect::fromPositionAndSize(topLeft.x, topLeft.y, rect.width(), rect.height()));
    }
    // Needs a loader to have run first. Screen 0 stands for the first SCREEN line of the script.
    if (!m_pScreen || !ShowScreen(0)) {
        destroy();
        return false;
    }
    // Must follow ShowScreen, which creates the background that is measured, and precede show(),
    // so the window appears at its final size.
    SizeToBackground();
    show();
    return true;
}

void CMMWnd::SizeToBackground()
{
    CMMObj* background = m_pScreen ? m_pScreen->GetAt(0) : nullptr;
    if (!background || !exists())
        return;
    const platform::Rect window = windowRect();
    const platform::Rect client = clientRect();
    // Borders are added so that the client area matches the background: a 408 pixel window with a
    // 400 pixel client area has 8 of border, so a 640 pixel background needs 648.
    const int borderWidth = window.width() - client.width();
    const int borderHeight = window.height() - client.height();
    platform::Point origin{0, 0};
    if (platform::Window* parent = parentWindow(); parent && parent->exists())
        origin = parent->clientToScreen(platform::Point{0, 0});
    moveWindow(platform::Rect::fromPositionAndSize(origin.x, origin.y, background->GetRect().width() + borderWidth,
                                                   background->GetRect().height() + borderHeight));
}

bool CMMWnd::ShowScreen(int n)
{
    // Video and sound of the outgoing screen are stopped before its objects are replaced.
    m_video.Close();
    StopSound();
    // Holds the number asked for, so after Create it is 0 and not the number written in the
    // script. Going back to 0 finds the first screen again.
    m_nScreen = static_cast<std::int16_t>(n);
    bool result = false;
    {
        platform::WaitCursor wait;
        result = m_pScreen && m_pScreen->Load(n);
        if (m_pScreen)
            m_pScreen->RealizePalette(false);
        // The whole client area is marked and painted at once, inside the block, so the wait
        // cursor lasts until the new screen is visible.
        InvalidateArea(clientRect());
        updateNow();
    }
    return result;
}

platform::LResult CMMWnd::GoToScreen(platform::WParam wParam, platform::LParam)
{
    // The number must be pushed before ShowScreen overwrites m_nScreen. From screen 0, going to 5
    // pushes 0, and PreviousScreen later pops it.
    if (!m_history.Push(static_cast<std::uint16_t>(m_nScreen))) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return 0;
    }
    return ShowScreen(static_cast<std::int16_t>(wParam & 0xFFFF)) ? 1 : 0;
}

platform::LResult CMMWnd::PreviousScreen(platform::WParam, platform::LParam)
{
    std::uint16_t previous = 0;
    // An empty history counts as handled and leaves the screen as it is. Nothing is pushed on the
    // way back, so repeated calls walk further into the past.
    if (!m_history.Pop(previous))
        return 1;
    return ShowScreen(static_cast<std::int16_t>(previous)) ? 1 : 0;
}

void CMMWnd::PlayVideo(const std::string& name)
{
    if (m_video.Open(this, m_ptVideo.x, m_ptVideo.y, name)) {
        m_video.RealizePalette();
        m_video.Play();
    }
}

platform::LResult CMMWnd::OnExitProgram()
{
    std::string title = platform::loadString(ApplicationTitleString);
    if (title.empty())
        title = "Homelex";
    const std::string question = "Do you want to exit\n" + title + "?";
    if (platform::showMessageBox(question, "", platform::MB_YESNO) == platform::IDYES) {
        // Posted, not sent, so this handler finishes before the main window sees the request to
        // close.
        if (platform::Window* frame = platform::Window::mainWindow())
            frame->postMessage(platform::Message::Close);
        if (auto* host = dynamic_cast<platform::Dialog*>(parentWindow()))
            host->endDialog(platform::DialogResult::Cancel);
    }
    return 1;
}

void CMMWnd::InvalidateArea(const platform::Rect& rect)
{
    const platform::Rect area = rect.intersected(clientRect());
    if (area.isEmpty())
        return;
    // invalidateRect alone would merely copy the old picture again; it is the pending area that
    // makes onPaint draw the objects anew.
    m_pendingArea = unite(m_pendingArea, area);
    invalidateRect(area);
}

bool CMMWnd::EnsurePicture()
{
    const platform::Rect client = clientRect();
    if (client.isEmpty())
        return false;
    if (m_picture.isNull() || m_picture.width() != client.width() || m_picture.height() != client.height()) {
        m_picture = platform::Bitmap(client.width(), client.height(), platform::Color::black());
        if (m_picture.isNull())
            return false;
        // A new picture is plain black, so everything in it has to be drawn, whatever was pending
        // before.
        m_pendingArea = client;
    }
    return true;
}

std::unique_ptr<platform::DeviceContext> CMMWnd::BeginImmediateDraw()
{
    if (!exists() || !EnsurePicture())
        return nullptr;
    return platform::DeviceContext::createForBitmap(m_picture);
}

void CMMWnd::EndImmediateDraw(std::unique_ptr<platform::DeviceContext> dc, const platform::Rect& drawn)
{
    // The context is released before the window is told to copy the picture. The area is not added
    // to m_pendingArea, since the picture already holds the new drawing.
    dc.reset();
    invalidateRect(drawn.intersected(clientRect()));
}

void CMMWnd::PaintScreen(platform::DeviceContext& dc)
{
    if (m_bFirstPaint)
        BeforeFirstPaint();
    if (m_pScreen)
        m_pScreen->Draw(dc);
    PaintOverlay(dc);
}

void CMMWnd::onPaint(platform::DeviceContext& dc)
{
    if (!EnsurePicture())
        return;
    if (!m_pendingArea.isEmpty()) {
        std::unique_ptr<platform::DeviceContext> pictureDc = platform::DeviceContext::createForBitmap(m_picture);
        if (pictureDc) {
            pictureDc->setClipRect(m_pendingArea);
            // Cleared before painting, so that an area invalidated by the drawing code itself is
            // kept for the next paint. Without a context the area stays pending.
            m_pendingArea = platform::Rect{};
            PaintScreen(*pictureDc);
        }
    }
    const platform::Rect client = clientRect();
    dc.drawBitmap(client, m_picture, client);
    if (m_bFirstPaint) {
        // Cleared before the hook runs, so a paint set off inside AfterFirstPaint does not call it
        // a second time.
        m_bFirstPaint = false;
        AfterFirstPaint();
    }
}

void CMMWnd::onKeyDown(int virtualKey, unsigned flags)
{
    if (!m_pScreen)
        return;
    if (flags & platform::KeyFlag::Alt) {
        // The system key: an object's accelerator, or the system's.
        if (m_pScreen->HandleAccelerator(virtualKey))
            m_bSysKeyHandled = true;
        // Keys pressed with Alt end here and are not passed to the screen as ordinary keys.
        return;
    }
    m_pScreen->OnKeyDown(virtualKey, (flags & platform::KeyFlag::Shift) != 0);
}

void CMMWnd::onChar(unsigned char)
{
    // The character of an Alt+letter that an accelerator took is swallowed.
    m_bSysKeyHandled = false;
}

void CMMWnd::onMouseMove(unsigned flags, platform::Point point)
{
    if (hasFocus() && m_pScreen)
        m_pScreen->OnMouseMove(flags, point);
}

void CMMWnd::onLeftButtonDown(unsigned flags, platform::Point point)
{
    // The first click into a window without the focus only gives it the
    // focus.
    if (hasFocus() && m_pScreen)
        m_pScreen->OnLButtonDown(point);
    // Comes after the focus test; taking the focus earlier would let the activating click through
    // to the objects.
    setFocus();
}

void CMMWnd::onLeftButtonUp(unsigned flags, platform::Point point)
{
    if (hasFocus() && m_pScreen)
        m_pScreen->OnLButtonUp(point);
}

void CMMWnd::onLeftButtonDoubleClick(unsigned flags, platform::Point point)
{
    if (hasFocus() && m_pScreen)
        m_pScreen->OnLButtonDblClk(point);
}

void CMMWnd::onRightButtonDown(unsigned flags, platform::Point point)
{
    if (hasFocus() && m_pScreen)
        m_pScreen->OnRButtonDown(point);
}

void CMMWnd::onRightButtonUp(unsigned flags, platform::Point point)
{
    if (hasFocus() && m_pScreen)
        m_pScreen->OnRButtonUp(point);
}

void CMMWnd::onCommandMessage(int id)
{
    if (id == BitmapMenuCommand && m_pScreen)
        m_pScreen->OnMenuCommand();
    // The base class gets the command too, including one the screen has just handled.
    platform::Window::onCommandMessage(id);
}

void CMMWnd::onDestroy()
{
    m_video.Close();
    // Later events find a null screen, which is why the handlers test m_pScreen before using it.
    m_pScreen.reset();
}

} // namespace shell
