// The objects of the screen a screen window shows, object 0 the background
// and the list order the drawing order (later objects lie above). It owns
// the script parser, loads screen n through it, keeps the keyboard focus
// among its objects (the focused object shows itself as if the pointer
// were over it), dispatches keys and mouse events from the top-most object
// down, draws the objects and clips an object's immediate redraw to its
// uncovered part.
#pragma once

#include "platform/paint/Geometry.h"
#include "shell/screens/CMMScript.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DeviceContext;
}

namespace shell {

class CMMObj;
class CMMWnd;

class CMMScreen {
public:
    CMMScreen() = default;
    ~CMMScreen();
    CMMScreen(const CMMScreen&) = delete;
    CMMScreen& operator=(const CMMScreen&) = delete;

    bool OpenScriptFile(CMMWnd* window, const std::string& name);
    bool OpenScriptTable(CMMWnd* window, const char* const* lines);
    bool OpenScriptResource(CMMWnd* window, const std::string& name);
    CMMScript& GetScript() { return m_script; }

    // Replaces the objects by those of screen n and clears the focus.
    bool Load(int n);

    // The object list.
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    CMMObj* GetAt(int index) const;
    int IndexOf(const CMMObj* object) const;
    // Appends the object; null when the list cannot grow (it is deleted).
    CMMObj* Append(std::unique_ptr<CMMObj> object);
    void DeleteAllObjects();
    // Deletes the objects from index on.
    void RemoveFrom(int index);

    // Focus
    int GetFocus() const { return m_nFocus; }
    bool SetFocusObject(int n);
    void MoveFocus(bool forward);
    void DeactivateOthersOwned(CMMObj* object);
    void SetTrackAll(bool track) { m_bTrackAll = track; }
    bool GetTrackAll() const { return m_bTrackAll; }

    // Input, in the window's client coordinates.
    void OnKeyDown(int virtualKey, bool shiftDown);
    bool HandleAccelerator(int virtualKey);
    void OnLButtonDown(platform::Point point);
    void OnLButtonUp(platform::Point point);
    void OnLButtonDblClk(platform::Point point);
    void OnRButtonDown(platform::Point point);
    void OnRButtonUp(platform::Point point);
    void OnMouseMove(unsigned flags, platform::Point point);
    void OnMenuCommand();
    void PressObject(int n);

    // Drawing
    void Draw(platform::DeviceContext& dc);
    void ClipToUncovered(const CMMObj* object, platform::DeviceContext& dc) const;
    // The palettes of the pictures are realized on the display: a display
    // of true colours maps every palette exactly, so no colour changes.
    bool SelectPalettes(platform::DeviceContext& dc, bool background);
    void RealizePalette(bool background);

private:
    enum class Button { LeftDown, LeftUp, LeftDouble, RightDown, RightUp };
    bool Dispatch(Button button, platform::Point point);
    void Press(CMMObj* object);

    std::vector<std::unique_ptr<CMMObj>> m_objects;
    CMMWnd* m_pWnd = nullptr;
    CMMScript m_script;
    int m_nFocus = -1;
    bool m_bTrackAll = true;
};

} // namespace shell
