// The program's main frame: the tool bar, the status bar, the interview
// panel and the preview title bar around the document view; the menus of
// the modes, switched by the private messages; the frame's commands; the
// 640 x 480 minimum. The answer controls' notices reach the interview
// panel through the frame, and only in mode 1.
//
// The Tools pop-ups of its menus list the configured tools; the Online
// commands open the maker's pages.
#pragma once

#include "interview/panel/CInterviewBar.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StatusBar.h"
#include "shell/CPersistWin.h"
#include "shell/CPreviewTitleBar.h"
#include "shell/CTipToolBar.h"

#include <functional>
#include <memory>

class CMainFrame : public CPersistWin {
public:
    CMainFrame();
    ~CMainFrame() override;

    bool onCreate() override;
    void onDestroy() override;
    void activateFrame(int showCommand) override;
    void onSize(int type, int width, int height) override;
    void onActivateApp(bool active) override;

    bool SetupToolBar();
    void GetStatusBarRect(platform::Rect& rectangle) const;
    void GetToolBarRect(platform::Rect& rectangle) const;

    CTipToolBar& GetToolBar() { return m_toolBar; }
    platform::StatusBar& GetStatusBar() { return m_statusBar; }
    CPreviewTitleBar& GetPreviewTitleBar() { return m_previewTitleBar; }
    CInterviewBar& GetInterviewBar() { return m_interviewBar; }
    platform::Menu& GetMainMenu() { return m_mainMenu; }

    // The main screen: run modally by WM_SHOWMAINSCREEN; returns the
    // dialog's result, or -1 when it cannot be made. The program installs
    // RunMainScreenDialog at its start; without a runner (tests that
    // install none) nothing is shown.
    using MainScreenRunner = std::function<int(CMainFrame&)>;
    static void SetMainScreenRunner(MainScreenRunner runner);
    // The main screen's dialog over the frame, run modally.
    static int RunMainScreenDialog(CMainFrame& frame);
    static bool IsMainScreenDismissed();
    // The main screen's dialog while it runs; null otherwise.
    platform::Dialog* GetMainScreen() const { return m_mainScreen; }
    static void ResetMainScreenDismissed();

private:
    void registerMessages();
    void registerCommands();
    void redrawNow();
    void showInterviewBars(bool shown);
    void useEditorMenu();
    void useInterviewMenu();
    platform::LResult OnShowMainScreen(platform::WParam wParam);
    void OnInterviewCommand();
    void OnDocInfoHelp(platform::WParam topic);
    bool RunningForOle() const;

    platform::StatusBar m_statusBar;
    CTipToolBar m_toolBar;
    CInterviewBar m_interviewBar;
    CPreviewTitleBar m_previewTitleBar;
    platform::Menu m_mainMenu;
    std::unique_ptr<platform::Menu> m_embeddedEditorMenu;
    std::unique_ptr<platform::Menu> m_embeddedInterviewMenu;
    bool m_mainScreenRunning = false;
    // The main screen's dialog while RunMainScreenDialog runs it.
    platform::Dialog* m_mainScreen = nullptr;
    // A request that came from a dialog that the main screen's buttons
    // opened, after the main screen itself had ended: it is handled once
    // the main screen's run is over (-1: none).
    long m_deferredMainScreen = -1;
};
