// The main screen's window: the picture menu the program starts on. Its
// layout and most actions come from the main screen script (a file
// "mm256.dat" or "mm16CD.dat" in the program folder when there is one,
// else the built-in script of the colour art); the window adds the
// new-document and open actions to the objects of screen 1 that the
// script's contract names, builds the Ask the Expert screen (screen 2) with
// its category buttons and topics, plays the introduction video on screen
// 3, and answers the messages that the script's buttons post: the
// questionnaire, the tour, the expert help, the showcase help and the way
// back to screen 1.
//
// New and Open end the main screen with OK and send File New or File Open
// to the main frame, so that their dialogs run while the main screen's
// loop is still on; the questionnaire posts its File New instead.
#pragma once

#include "platform/ui/MessageText.h"
#include "shell/screens/CFontList.h"
#include "shell/screens/CMMWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace shell {

class CMainScreenWnd : public CMMWnd {
public:
    CMainScreenWnd();
    ~CMainScreenWnd() override;

    bool ShowScreen(int n) override;
    void PaintOverlay(platform::DeviceContext& dc) override;
    void AfterFirstPaint() override;
    bool LoadScriptResource(const std::string& name) override;
    bool LoadScriptTable(const char* const* lines) override;
    bool LoadScriptFile(const std::string& name) override;
    // Escape does what the close box does: back to the first screen from
    // the expert and introduction screens, else the main screen ends.
    void onKeyDown(int virtualKey, unsigned flags) override;

    // The script of the colour art: the file in the program folder and the
    // built-in resource.
    static std::string GetScriptFileName();
    static std::string GetScriptResourceName();

    bool IsOpenedForExpert() const { return m_bOpenedForExpert; }
    int GetFirstTopicObject() const { return m_nFirstTopicObject; }
    int GetTitleFont() const { return m_nTitleFont; }

    static constexpr int ExpertScreen = 2;
    static constexpr int IntroductionScreen = 3;

private:
    bool CreateTitleFont();
    bool AddScreenActions();
    bool AddMainActions();
    bool BuildExpertScreen();
    void PlayIntroOnce();
    void RemoveTopicObjects();
    void EndHostDialog(int result);

    platform::LResult OnNewInCategory(platform::WParam category);
    platform::LResult OnOpenFromMainScreen();
    platform::LResult OnSuggestDocuments();
    platform::LResult OnShowExpertTopic(platform::WParam topic);
    platform::LResult OnStartTour();

    CFontList m_fonts;
    std::int16_t m_nTitleFont = -1;
    bool m_bOpenedForExpert = false;
    std::int16_t m_nFirstTopicObject = -1;
    platform::MessageText m_introductionVideo{"introf.avi"};
};

} // namespace shell
