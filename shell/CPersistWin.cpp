// Window placement across runs, in "Persist Desktop".

#include "shell/CPersistWin.h"

#include "platform/message/MessageBox.h"
#include "platform/profile/Profile.h"
#include "platform/ui/ToolBar.h"
#include "shell/ProgramProfile.h"

namespace {
// Keeps the frame's placement in the program's profile from one run to the next. RestorePlacement
// acts while m_firstShow is still 1: it reads the stored values, checks them against the present
// screen and then clears m_firstShow. SavePlacement writes that same member as "FirstPass", so a
// stored rectangle is accepted only if the run that saved it had gone through RestorePlacement.
constexpr const char* Section = "Persist Desktop";
}

CPersistWin::CPersistWin() = default;

CPersistWin::~CPersistWin() = default;

void CPersistWin::SavePlacement()
{
    using platform::Profile;
    platform::WindowPlacement placement;
    if (!getWindowPlacement(placement)) {
        platform::showMessageBox("Unable to acces window placement data", std::string(), platform::MB_OK);
        return;
    }
    const auto file = shell::ProgramProfile();
    // The placement's keys in one writing of the file, however large it is.
    Profile::Batch batch;
    Profile::writeInt(file, Section, "Top", placement.normalRect.top);
    Profile::writeInt(file, Section, "Left", placement.normalRect.left);
    Profile::writeInt(file, Section, "Bottom", placement.normalRect.bottom);
    Profile::writeInt(file, Section, "Right", placement.normalRect.right);
    // Both flags test the same show command, so at most one of them is written as 1.
    Profile::writeInt(file, Section, "Iconic", placement.showCommand == platform::ShowCommand::Minimized ? 1 : 0);
    Profile::writeInt(file, Section, "Maximized", placement.showCommand == platform::ShowCommand::Maximized ? 1 : 0);
    Profile::writeInt(file, Section, "FirstPass", m_firstShow);
    // The bar's own state: by now the frame itself may be closed (hidden),
    // which hides every bar in it without the user having hidden any.
    if (platform::Window* statusBar = controlBar(platform::BarId::StatusBar))
        Profile::writeInt(file, Section, "Status", statusBar->isShown() ? 1 : 0);
}

// Does its work once; on a later call it returns at once and leaves showCommand as the caller
// passed it.
void CPersistWin::RestorePlacement(int& showCommand)
{
    using platform::Profile;
    if (!m_firstShow)
        return;
    platform::Size screen = platform::Window::screenSize();
    // The 8 pixels bound the stored edges as well as the default size: on a 1024 x 768 screen a
    // right edge of 1016 is accepted and 1020 is not.
    const int width = screen.width - 8;
    const int height = screen.height - 8;
    const auto file = shell::ProgramProfile();
    int firstPass = Profile::getInt(file, Section, "FirstPass", 1);
    int iconic = Profile::getInt(file, Section, "Iconic", 0);
    int maximized = Profile::getInt(file, Section, "Maximized", 0);
    int left = Profile::getInt(file, Section, "Left", 0);
    int top = Profile::getInt(file, Section, "Top", 0);
    int right = Profile::getInt(file, Section, "Right", screen.width - 8);
    int bottom = Profile::getInt(file, Section, "Bottom", screen.height - 8);

    platform::Rect normal{0, 0, width, height};
    // One edge out of range rejects the whole rectangle, and so does a missing "FirstPass", which
    // reads as 1. The frame then starts maximised over the default rectangle.
    bool inRange = left >= 0 && left <= width && top >= 0 && top <= height && right >= 0 && right <= width
        && bottom >= 0 && bottom <= height && firstPass == 0;
    if (inRange) {
        normal = platform::Rect{left, top, right, bottom};
    } else {
        iconic = 0;
        maximized = 1;
    }
    platform::WindowPlacement placement;
    // Exactly one flag set means maximised, so a frame saved as minimised comes back maximised.
    // With both 0 it comes back normal.
    if ((iconic == 0 && maximized == 1) || (iconic == 1 && maximized == 0)) {
        m_showCommand = platform::ShowCommand::Maximized;
        placement.flags = platform::PlacementFlag::RestoreToMaximized;
    } else {
        m_showCommand = platform::ShowCommand::Normal;
    }
    showCommand = m_showCommand;
    placement.showCommand = m_showCommand;
    placement.normalRect = normal;

    if (platform::Window* statusBar = controlBar(platform::BarId::StatusBar)) {
        if (Profile::getInt(file, Section, "Status", 1) != 0)
            statusBar->show();
        else
            statusBar->hide();
    }
    if (!setWindowPlacement(placement))
        platform::showMessageBox("Unable to set window placement data", std::string(), platform::MB_OK);
    // Cleared even when the placement could not be set, so the next save writes "FirstPass" as 0.
    m_firstShow = 0;
}
