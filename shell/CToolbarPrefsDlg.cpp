// The tool bar preferences dialog.

#include "shell/CToolbarPrefsDlg.h"

#include "platform/ui/Application.h"
#include "resources/ResourceIds.h"
#include "shell/ShellMessages.h"
#include "shell/ToolbarSettings.h"

namespace {
// Moves four flags between the stored tool bar settings and the dialog's check boxes. Opening the
// dialog fills the members from the settings, and dataExchange carries them to the boxes or back,
// depending on the direction. The members are the only copy worked on until onOK has read the
// boxes and stores the result.
constexpr int ToolbarBox = 1018;
constexpr int LargeBox = 1019;
constexpr int ColorBox = 1020;
constexpr int TipsBox = 1021;
constexpr int HelpButton = 101;
} // namespace

CToolbarPrefsDlg::CToolbarPrefsDlg(platform::Window* parent)
    : platform::Dialog(resources::DialogId::ToolbarPreferences, parent)
{
    addCommand(HelpButton, [] {
        // The help context is 0x20000 plus the dialog's number, so dialog 113 (0x71) asks for
        // 0x20071. Without an application object the button does nothing.
        if (auto* application = platform::Application::instance())
            application->showHelp(0x20000 + resources::DialogId::ToolbarPreferences, 0);
    });
}

bool CToolbarPrefsDlg::onInitDialog()
{
    // The members are filled before the base class's initialisation, so that whatever it shows
    // comes from the settings and not from the zeros they start with.
    m_toolbarShown = shell::GetStandardBarSetting();
    m_colorButtons = shell::GetColorButtonsSetting();
    m_largeButtons = shell::GetLargeButtonsSetting();
    m_toolTips = shell::GetToolTipsSetting();
    return platform::Dialog::onInitDialog();
}

void CToolbarPrefsDlg::dataExchange(platform::DataExchange& exchange)
{
    // Stored values other than 0 and 1 show as ticked and are written back as 1.
    if (!exchange.isSaving()) {
        // A stored -1, for instance, reaches its box as 1. When saving, this is skipped, since the
        // boxes are then the source.
        m_colorButtons = m_colorButtons != 0;
        m_largeButtons = m_largeButtons != 0;
        m_toolTips = m_toolTips != 0;
        m_toolbarShown = m_toolbarShown != 0;
    }
    exchange.check(ColorBox, m_colorButtons);
    exchange.check(LargeBox, m_largeButtons);
    exchange.check(TipsBox, m_toolTips);
    exchange.check(ToolbarBox, m_toolbarShown);
}

void CToolbarPrefsDlg::onOK()
{
    // A failed exchange returns before the dialog ends and before any setting is written.
    if (!updateData(true))
        return;
    endDialog(platform::DialogResult::OK);
    shell::SetStandardBarSetting(static_cast<std::int16_t>(m_toolbarShown));
    shell::SetColorButtonsSetting(static_cast<std::int16_t>(m_colorButtons));
    shell::SetLargeButtonsSetting(static_cast<std::int16_t>(m_largeButtons));
    shell::SetToolTipsSetting(static_cast<std::int16_t>(m_toolTips));
    // Posted after all four writes, so that a handler reading the settings finds the complete new
    // set.
    if (platform::Window* main = platform::Window::mainWindow())
        main->postMessage(shell::WM_TOOLBARSETTINGS, 0, 0);
}
