// What the picture-screen tests share: a scratch program folder with solid
// colour pictures made by ImageMagick in its "BMP" folder, script tables
// held as the screen reader wants them, a host window for screen windows,
// mouse events sent as the toolkit sends them, and a one-line dump of a
// screen object.
#pragma once

#include "../ShellTestSupport.h"
#include "../../support/ShellCommand.h"
#include "shell/screens/CMMActivateObj.h"
#include "shell/screens/CMMDIBitmap.h"
#include "shell/screens/CMMDisplayObj.h"
#include "shell/screens/CMMFramedBmpBtn.h"
#include "shell/screens/CMMMenu.h"
#include "shell/screens/CMMObj.h"
#include "shell/screens/CMMPlayAvi.h"
#include "shell/screens/CMMPlayWav.h"
#include "shell/screens/CMMPostMsg.h"
#include "shell/screens/CMMScreen.h"
#include "shell/screens/CMMTextBtn.h"
#include "shell/screens/CMMWnd.h"
#include "platform/ui/WindowBridge.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace screentest {

// A picture of one colour, written by ImageMagick as a BMP with a palette.
inline void makePicture(const std::filesystem::path& file, int width, int height, const std::string& colour)
{
    std::filesystem::create_directories(file.parent_path());
    int status = -1;
    testsupport::commandOutput("convert -size " + std::to_string(width) + "x" + std::to_string(height)
                                   + " xc:" + testsupport::shellQuoted(colour)
                                   + " -type palette BMP3:" + testsupport::shellQuoted(file.string()) + " 2>&1",
                               &status);
    ASSERT_EQ(status, 0) << "ImageMagick could not write " << file;
}

// A program folder of its own with pictures in its "BMP" folder.
class PictureFolder {
public:
    std::filesystem::path bmp() const { return m_folder.path() / "BMP"; }
    const std::filesystem::path& path() const { return m_folder.path(); }
    void add(const std::string& name, int width, int height, const std::string& colour)
    {
        makePicture(bmp() / name, width, height, colour);
    }

private:
    uitest::ScratchProgramFolder m_folder;
};

// Script lines as the reader takes a table: pointers to the lines, then a
// null entry.
class ScriptTable {
public:
    explicit ScriptTable(std::vector<std::string> lines) : m_lines(std::move(lines))
    {
        for (const std::string& line : m_lines)
            m_pointers.push_back(line.c_str());
        m_pointers.push_back(nullptr);
    }
    const char* const* lines() const { return m_pointers.data(); }
    std::string text() const
    {
        std::string all;
        for (const std::string& line : m_lines)
            all += line + "\n";
        return all;
    }

private:
    std::vector<std::string> m_lines;
    std::vector<const char*> m_pointers;
};

inline std::string className(const shell::CMMObj& object)
{
    if (dynamic_cast<const shell::CMMMenu*>(&object))
        return "CMMMenu";
    if (dynamic_cast<const shell::CMMFramedBmpBtn*>(&object))
        return "CMMFramedBmpBtn";
    if (dynamic_cast<const shell::CMMDIBitmap*>(&object))
        return "CMMDIBitmap";
    if (dynamic_cast<const shell::CMMTextBtn*>(&object))
        return "CMMTextBtn";
    return "CMMObj";
}

// index class (left,top,right,bottom) flags accelerator parent
// click/double/right/fly-over/activation counts; flags: A active, S shown,
// T tab stop, L locked invisible, N normal picture.
inline std::string dump(const shell::CMMScreen& screen, int index)
{
    const shell::CMMObj* object = screen.GetAt(index);
    if (!object)
        return "none";
    std::ostringstream out;
    const platform::Rect& r = object->GetRect();
    out << index << ' ' << className(*object) << " (" << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom
        << ") ";
    std::string flags;
    if (object->IsActivated())
        flags += 'A';
    if (object->IsShown())
        flags += 'S';
    if (object->IsTabStop())
        flags += 'T';
    if (object->IsLockedInvisible())
        flags += 'L';
    if (auto* picture = dynamic_cast<const shell::CMMDIBitmap*>(object);
        picture && picture->GetNormalImage().IsPresent())
        flags += 'N';
    out << (flags.empty() ? "-" : flags) << ' ' << (object->GetHotKey() ? std::string(1, object->GetHotKey()) : "-")
        << ' ' << (object->GetParent() ? std::to_string(screen.IndexOf(object->GetParent())) : "-") << ' '
        << object->GetClickActions().GetCount() << '/' << object->GetDblClickActions().GetCount() << '/'
        << object->GetRightClickActions().GetCount() << '/' << object->GetFlyOverActions().GetCount() << '/'
        << object->GetActivateActions().GetCount();
    return out.str();
}

inline std::vector<std::string> dumpAll(const shell::CMMScreen& screen)
{
    std::vector<std::string> lines;
    for (int i = 0; i < screen.GetCount(); ++i)
        lines.push_back(dump(screen, i));
    return lines;
}

// The message that an action posts, as "message wParam lParam", or what it
// is for other actions.
inline std::string describe(const shell::CMMAction* action)
{
    if (auto* post = dynamic_cast<const shell::CMMPostMsg*>(action))
        return "post " + std::to_string(post->GetMessage()) + " " + std::to_string(post->GetWParam()) + " "
            + std::to_string(post->GetLParam());
    if (auto* avi = dynamic_cast<const shell::CMMPlayAvi*>(action))
        return "avi " + avi->GetFileName() + " " + std::to_string(avi->GetX()) + " " + std::to_string(avi->GetY());
    if (auto* wave = dynamic_cast<const shell::CMMPlayWav*>(action))
        return "wave " + wave->GetFileName();
    if (dynamic_cast<const shell::CMMActivateObj*>(action))
        return "activate";
    if (dynamic_cast<const shell::CMMDisplayObj*>(action))
        return "display";
    return "none";
}

// A top-level host window of 640 x 480 for screen windows.
class HostWindow : public platform::Window {
public:
    HostWindow(int width = 640, int height = 480)
    {
        createPlainWindow(nullptr, true);
        platform::widgetOf(*this)->resize(width, height);
        platform::widgetOf(*this)->show();
    }
};

// A mouse event as the toolkit delivers it to the widget.
inline void sendMouse(QWidget* widget, QEvent::Type type, platform::Point point, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    const QPointF local(point.x, point.y);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void moveTo(QWidget* widget, platform::Point point, bool leftHeld = false)
{
    sendMouse(widget, QEvent::MouseMove, point, Qt::NoButton, leftHeld ? Qt::LeftButton : Qt::NoButton);
}

inline void press(QWidget* widget, platform::Point point)
{
    sendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

inline void release(QWidget* widget, platform::Point point)
{
    sendMouse(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

} // namespace screentest
