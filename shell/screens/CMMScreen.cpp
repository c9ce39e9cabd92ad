// The screen's object list, focus, input dispatch and drawing (see
// CMMScreen.h).

#include "shell/screens/CMMScreen.h"

#include "platform/paint/DeviceContext.h"
#include "platform/paint/Region.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/Window.h"
#include "shell/screens/CMMDIBitmap.h"
#include "shell/screens/CMMMenu.h"
#include "shell/screens/CMMWnd.h"
#include "shell/screens/MenuAnchor.h"

#include <new>

namespace shell {

// Keeps an ordered list of objects and routes input, focus and drawing through it. Mouse events
// walk from the highest index down, with a handled flag telling lower objects that the event is
// taken; drawing walks up, so later objects cover earlier ones. An Open call has to come before
// Load, since it opens the script that Load reads. m_nFocus is an index into the list, so methods
// that shorten the list reset it when it would go stale. Focus is shown by sending HitMouseMove,
// so keyboard and mouse share one hover state.
CMMScreen::~CMMScreen()
{
    // The objects go before the parser that made them.
    DeleteAllObjects();
}

bool CMMScreen::OpenScriptFile(CMMWnd* window, const std::string& name)
{
    // Stored even if opening fails; RealizePalette later invalidates this window.
    m_pWnd = window;
    return m_script.OpenFile(this, window, name);
}

bool CMMScreen::OpenScriptTable(CMMWnd* window, const char* const* lines)
{
    m_pWnd = window;
    return m_script.OpenTable(this, window, lines);
}

bool CMMScreen::OpenScriptResource(CMMWnd* window, const std::string& name)
{
    m_pWnd = window;
    return m_script.OpenResource(this, window, name);
}

bool CMMScreen::Load(int n)
{
    const bool loaded = m_script.LoadScreen(n);
    // The old index belongs to the previous list, so the focus is cleared whether or not loading
    // succeeded.
    m_nFocus = -1;
    return loaded;
}

CMMObj* CMMScreen::GetAt(int index) const
{
    // Out-of-range indexes give null, so GetAt(m_nFocus) also works with -1, meaning no focus.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_objects[static_cast<std::size_t>(index)].get();
}

int CMMScreen::IndexOf(const CMMObj* object) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_objects[static_cast<std::size_t>(i)].get() == object)
            return i;
    return -1;
}

CMMObj* CMMScreen::Append(std::unique_ptr<CMMObj> object)
{
    // The list stops at 0x7FFF (32767) objects; a refused object is deleted with the parameter
    // that owns it.
    if (!object || m_objects.size() >= 0x7FFF)
        return nullptr;
    try {
        m_objects.push_back(std::move(object));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return m_objects.back().get();
}

void CMMScreen::DeleteAllObjects()
{
    // Objects point at one another (parents, action targets): the whole
    // list goes at once, and no object is used while it goes.
    std::vector<std::unique_ptr<CMMObj>> objects;
    // After the swap the list is already empty while the destructors run, so a lookup made
    // meanwhile finds no half-deleted object.
    objects.swap(m_objects);
    objects.clear();
    if (m_nFocus >= 0)
        m_nFocus = -1;
}

void CMMScreen::RemoveFrom(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    std::vector<std::unique_ptr<CMMObj>> removed;
    // The tail is moved out and the list shortened first; the objects die when removed goes out of
    // scope at the end. RemoveFrom(5) clears a focus of 7 but keeps a focus of 3.
    for (std::size_t i = static_cast<std::size_t>(index); i < m_objects.size(); ++i)
        removed.push_back(std::move(m_objects[i]));
    m_objects.resize(static_cast<std::size_t>(index));
    if (m_nFocus >= index)
        m_nFocus = -1;
}

bool CMMScreen::SetFocusObject(int n)
{
    const int count = GetCount();
    // An object that is no tab stop is refused before anything changes, so the old focus and its
    // highlight stay.
    if (n >= 0 && n < count && !GetAt(n)->IsTabStop())
        return false;
    if (CMMObj* old = GetAt(m_nFocus)) {
        const platform::Rect& rect = old->GetRect();
        // A point just outside the corner makes the old object see the pointer leave: for a corner
        // at (10, 20) it is (9, 19).
        old->HitMouseMove(platform::Point{rect.left - 1, rect.top - 1}, false, false);
    }
    // The background at index 0 cannot hold the focus. Passing -1 is the way to clear it, and the
    // answer is then false.
    if (n <= 0 || n >= count) {
        m_nFocus = -1;
        return false;
    }
    CMMObj* object = GetAt(n);
    const platform::Rect& rect = object->GetRect();
    object->HitMouseMove(platform::Point{rect.left, rect.top}, false, false);
    m_nFocus = n;
    DeactivateOthersOwned(object);
    return true;
}

void CMMScreen::DeactivateOthersOwned(CMMObj* object)
{
    // Only an object without a parent closes the children of others; focusing a child leaves every
    // object as it is.
    if (!object || object->GetParent())
        return;
    for (int i = GetCount() - 1; i >= 1; --i) {
        CMMObj* other = GetAt(i);
        // Children of the object itself stay active, so moving the focus from one parent to
        // another closes just the first one's children.
        if (other && other->GetParent() && other->GetParent() != object)
            other->SetActive(false);
    }
}

void CMMScreen::MoveFocus(bool forward)
{
    const int count = GetCount();
    auto candidate = [this](int i) {
        CMMObj* object = GetAt(i);
        return object && object->IsActivated() && object->IsTabStop();
    };
    int found = -1;
    if (forward) {
        // The search runs from the focus to the end, then wraps to index 1. With 5 objects and the
        // focus on 3 it tries 4, then 1, 2, 3 and 4, so a sole candidate keeps the focus.
        for (int i = m_nFocus >= 0 ? m_nFocus + 1 : 1; i < count && found < 0; ++i)
            if (candidate(i))
                found = i;
        for (int i = 1; i < count && found < 0; ++i)
            if (candidate(i))
                found = i;
    } else {
        for (int i = m_nFocus >= 0 ? m_nFocus - 1 : count - 1; i >= 1 && found < 0; --i)
            if (candidate(i))
                found = i;
        for (int i = count - 1; i >= 1 && found < 0; --i)
            if (candidate(i))
                found = i;
    }
    // With no candidate found is still -1, which clears the focus.
    SetFocusObject(found);
}

void CMMScreen::Press(CMMObj* object)
{
    const platform::Point corner = object->GetRect().topLeft();
    // Down has to come before up, because the click needs the press flag. Passing false for
    // handled reaches the object even where others cover its corner.
    object->HitLButtonDown(corner, false);
    object->HitLButtonUp(corner, false);
}

void CMMScreen::OnKeyDown(int virtualKey, bool shiftDown)
{
    if (virtualKey == platform::VirtualKey::Tab) {
        MoveFocus(!shiftDown);
        return;
    }
    if (virtualKey != platform::VirtualKey::Return && virtualKey != platform::VirtualKey::Space)
        return;
    CMMObj* object = GetAt(m_nFocus);
    if (!object)
        return;
    // An object without click actions gets its double click instead, so the keyboard can still
    // trigger it.
    if (!object->GetClickActions().IsEmpty())
        Press(object);
    else
        object->HitLButtonDblClk(object->GetRect().topLeft(), false);
}

bool CMMScreen::HandleAccelerator(int virtualKey)
{
    // Alt+F4 stays with the system.
    if (virtualKey == platform::VirtualKey::Menu || virtualKey == platform::VirtualKey::F4)
        return false;
    // Both letters are upper-cased, so the case of the stored hot key does not matter.
    const char wanted = platform::toUpper(static_cast<char>(virtualKey));
    for (int i = 0; i < GetCount(); ++i) {
        CMMObj* object = GetAt(i);
        if (!object->IsActivated() || object->GetHotKey() == 0)
            continue;
        if (platform::toUpper(object->GetHotKey()) != wanted)
            continue;
        // A menu is pressed even without click actions, because its button-down handler runs the
        // first item.
        if (!object->GetClickActions().IsEmpty() || dynamic_cast<CMMMenu*>(object))
            Press(object);
        else
            object->HitLButtonDblClk(object->GetRect().topLeft(), false);
        // The first active match in list order wins, and the key counts as used.
        return true;
    }
    return false;
}

void CMMScreen::PressObject(int n)
{
    if (CMMObj* object = GetAt(n))
        Press(object);
}

bool CMMScreen::Dispatch(Button button, platform::Point point)
{
    bool handled = false;
    CMMObj* taker = nullptr;
    // Objects may be deactivated while the walk runs, never deleted: the
    // actions that replace the screen post their messages.
    for (int i = GetCount() - 1; i >= 0; --i) {
        CMMObj* object = GetAt(i);
        if (!object)
            continue;
        bool answer = false;
        switch (button) {
        case Button::LeftDown:
            answer = object->HitLButtonDown(point, handled);
            break;
        case Button::LeftUp:
            answer = object->HitLButtonUp(point, handled);
            break;
        case Button::LeftDouble:
            answer = object->HitLButtonDblClk(point, handled);
            break;
        case Button::RightDown:
            answer = object->HitRButtonDown(point, handled);
            break;
        case Button::RightUp:
            answer = object->HitRButtonUp(point, handled);
            break;
        }
        if (answer && !handled)
            taker = object;
        // The walk goes on after the event is taken, so objects below can drop their old press
        // flags.
        handled = handled || answer;
    }
    // Pressing an object that is no tab stop takes the focus away, unless the press deactivated
    // that object.
    if (button == Button::LeftDown && taker && taker->IsActivated() && !taker->IsTabStop())
        SetFocusObject(-1);
    return handled;
}

void CMMScreen::OnLButtonDown(platform::Point point)
{
    // With tracking on, OnMouseMove already moves the focus; without it, the press has to do so,
    // before the event is dispatched.
    if (!m_bTrackAll) {
        for (int i = GetCount() - 1; i >= 1; --i) {
            CMMObj* object = GetAt(i);
            if (object->IsActivated() && object->GetRect().contains(point) && i != m_nFocus && object->IsTabStop()) {
                SetFocusObject(i);
                break;
            }
        }
    }
    Dispatch(Button::LeftDown, point);
}

void CMMScreen::OnLButtonUp(platform::Point point)
{
    Dispatch(Button::LeftUp, point);
}

void CMMScreen::OnLButtonDblClk(platform::Point point)
{
    Dispatch(Button::LeftDouble, point);
}

void CMMScreen::OnRButtonDown(platform::Point point)
{
    Dispatch(Button::RightDown, point);
}

void CMMScreen::OnRButtonUp(platform::Point point)
{
    Dispatch(Button::RightUp, point);
}

void CMMScreen::OnMouseMove(unsigned flags, platform::Point point)
{
    const bool leftHeld = (flags & platform::MouseFlag::LeftButton) != 0;
    if (!m_bTrackAll) {
        // Without tracking only the focused object hears moves, and only inside its rectangle, so
        // its highlight does not end when the pointer leaves.
        CMMObj* focused = GetAt(m_nFocus);
        if (focused && focused->GetRect().contains(point))
            focused->HitMouseMove(point, leftHeld, false);
        return;
    }
    bool handled = false;
    for (int i = GetCount() - 1; i >= 1; --i) {
        CMMObj* object = GetAt(i);
        // The focused object keeps its highlight when the pointer leaves it,
        // unless the left button drags it off.
        if (i == m_nFocus && !object->GetRect().contains(point) && !leftHeld)
            continue;
        // The call matters even when it answers false: an active object that the pointer has left
        // ends its hover there.
        if (!object->HitMouseMove(point, leftHeld, handled))
            continue;
        // The top-most object under the pointer takes the focus: the one
        // that shows the highlight is the one that Enter presses.
        if (!handled && object->IsTabStop()) {
            // With handled set to true the old object can only lose its hover, and only if the
            // point lies outside it. If it is the same object, nothing changes.
            if (CMMObj* old = GetAt(m_nFocus); old && m_nFocus > 0)
                old->HitMouseMove(point, leftHeld, true);
            // Set directly, since SetFocusObject would send a made-up corner point to an object
            // that has just received the real one.
            m_nFocus = i;
            DeactivateOthersOwned(object);
        }
        handled = true;
    }
}

void CMMScreen::OnMenuCommand()
{
    const CMMMenu* owner = nullptr;
    int item = -1;
    GetMenuAnchor(owner, item);
    // The record names an object only by address: it is used when that
    // object is still one of this screen's menus.
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i) == owner) {
            if (auto* menu = dynamic_cast<CMMMenu*>(GetAt(i)))
                menu->RunItem(item);
            return;
        }
    }
}

void CMMScreen::Draw(platform::DeviceContext& dc)
{
    const platform::Rect clip = dc.clipBox();
    for (int i = 0; i < GetCount(); ++i) {
        CMMObj* object = GetAt(i);
        // Objects wholly outside the area to be painted are skipped.
        if (object->GetRect().intersects(clip))
            object->Draw(dc);
    }
}

void CMMScreen::ClipToUncovered(const CMMObj* object, platform::DeviceContext& dc) const
{
    platform::Region region(object->GetRect());
    bool passed = false;
    for (int i = 0; i < GetCount(); ++i) {
        const CMMObj* other = GetAt(i);
        if (other == object) {
            passed = true;
            continue;
        }
        // Only visible objects later in the list are cut out. For a rectangle (0, 0, 100, 50)
        // under one at (60, 0, 120, 50), the part left to draw is (0, 0, 60, 50).
        if (passed && other->IsVisible())
            region = region.subtracted(platform::Region(other->GetRect()));
    }
    dc.setClipRegion(region);
}

bool CMMScreen::SelectPalettes(platform::DeviceContext&, bool background)
{
    // A display of true colours shows every palette entry as it is, so
    // realizing the pictures' palettes changes no colour; without any
    // palette the answer is the background flag itself.
    for (int i = 0; i < GetCount(); ++i) {
        auto* picture = dynamic_cast<CMMDIBitmap*>(GetAt(i));
        if (picture && picture->GetPalette())
            return false;
    }
    return background;
}

void CMMScreen::RealizePalette(bool background)
{
    if (!m_pWnd)
        return;
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForDisplay();
    // The whole window is repainted only for a background call when no picture has a palette.
    if (dc && SelectPalettes(*dc, background))
        m_pWnd->invalidate();
}

} // namespace shell
