// The program's application object: start-up and shutdown, the application
// mode (0 no document in work, 1 interview, 2 editor), the colour depth,
// and the services the document and the model ask of the shell.
#pragma once

#include "document/CCatalogBuildDlg.h"
#include "document/DocumentShell.h"
#include "interview/InterviewEngine.h"
#include "model/ShellServices.h"
#include "platform/registry/FileTypeRegistration.h"
#include "platform/ui/Application.h"
#include "shell/screens/ScreenShell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSplashDlg;

class CHomelexApp : public platform::Application,
                    public DocumentShell,
                    public ShellServices,
                    public shell::ScreenShell {
public:
    // arguments: the command line after the program's name.
    explicit CHomelexApp(std::vector<std::string> arguments = {});
    ~CHomelexApp() override;

    bool initInstance() override;
    // The application's help file (HLP/HLX.HLP) at a context, or at its
    // index when the context is 0.
    void showHelp(unsigned context, unsigned long data) override;
    int exitInstance() override;

    std::uint16_t GetEditMode() const override { return m_editMode; }
    void SetEditMode(std::uint16_t mode) override;
    // 256 when planes x bits per pixel of the display exceed 7, else 16.
    int GetColorDepth() override;
    static int ColorDepthFor(bool displayContextMade, int planes, int bitsPerPixel);

    // Started with "Embedding" or "Automation" (after '/' or '-').
    bool IsRunningForOle() const { return m_startedForOle && !m_userControl; }
    static bool HasOleSwitch(const std::vector<std::string>& arguments);

    // The active document's template name, without ".CSI", and title; empty
    // while no template document is loaded.
    std::string ActiveTemplateName() const;
    std::string ActiveTemplateTitle() const;
    // The active document holds a template document (its loaded flag).
    bool IsActiveDocumentLoaded() const;

    // Builds the template catalogue once, in its dialog; FALSE (after
    // posting WM_CLOSE to the main window, when there is one) when the
    // build failed: the program then ends.
    bool BuildCatalog();
    // The catalogue; null before it is built.
    CCatalogBuildDlg* GetCatalog() override { return m_catalog.get(); }

    // The registration of ".hlx" as "Hlx.Document" with the shell's open
    // command (the program's path and the file); a database that cannot be
    // written is told to the user with the reason.
    bool RegisterDocumentType();
    static constexpr const char* RegistrationFailedText = "The Homelex document type could not be registered.";
    // The desktop's registration: the desktop entry of homelex and the
    // document type, in the user's data folder, so that a file manager
    // opens a document with the program.
    static constexpr const char* DocumentMimeType = "application/x-homelex-document";
    static platform::FileTypeRegistration DesktopRegistration();
    bool RegisterWithDesktop();

    // Address Manager (32792): the Address Manager sheet runs modally;
    // afterwards, whatever its result, WM_PERSONLISTCHANGED goes to the
    // main window. The sheet sets its runner when it joins the program;
    // until then the command is not offered.
    void OnAddressManager();
    using AddressManagerRunner = std::function<void()>;
    static void SetAddressManagerRunner(AddressManagerRunner runner);

    // File Open (57601): the open dialog, the checks of the chosen file, the
    // open, and the path and title of the opened document.
    void onFileOpen() override;
    // TRUE when the file is a compound file whose root storage opens for
    // reading and writing, exclusively, and whose header stream reads.
    static bool IsDocumentFile(const std::string& path);
    // The path an opened document keeps: the file's extension replaced by
    // ".HLX" (appended when the name has none).
    static std::string DocumentPathFor(const std::string& chosenPath);

    // DocumentShell
    void PostToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void UpdateMainWindow() override;
    void ShowMainScreenAgain() override;
    int RunNewDocumentDialog(std::string& path) override;
    bool RunPrintInterviewNotice() override;
    void RunConversionNotice() override;
    std::string ApplicationTitle() const override;

    // ScreenShell (GetCatalog above)
    bool GetMainFrameRects(platform::Rect& client, platform::Rect& statusBar, platform::Rect& toolBar) override;
    void ShowHelpById(platform::Window* owner, int stringId, unsigned command, unsigned long data,
                      const std::string& keyword) override;
    void ShowHelpPath(platform::Window* owner, const std::string& helpFile, unsigned command,
                      unsigned long data) override;
    void AfterMainScreenPainted() override;

    // ShellServices
    bool GetPrefDisplay16() override;
    bool GetPrefAutoCorrect() override;
    bool FindMediaFile(std::string& path, const std::string& name, int kind) override;
    bool GetPrefAutoScroll() override;
    bool GetPrefPrintInitial() override;
    bool GetPrefPrintLetterHead() override;
    bool GetPrefPrintDraft() override;
    void ShowSigningHelp(platform::Window* owner, const CcsiDocInfo& docInfo) override;

    InterviewEngine& GetInterviewEngine() { return m_interview; }

    // About (57664): the About box, modally.
    void OnAppAbout();

    // The splash: start-up runs it before the catalogue is built. The
    // program installs RunSplashScreen; without a runner (tests that
    // install none) no splash is shown.
    using SplashRunner = std::function<void(CHomelexApp&)>;
    static void SetSplashRunner(SplashRunner runner);
    static void RunSplashScreen(CHomelexApp& app);
    // The splash while it is shown; null otherwise.
    CSplashDlg* GetSplash() const { return m_splash; }

private:
    static AddressManagerRunner& addressManagerRunner();
    static SplashRunner& splashRunner();

    InterviewEngine m_interview;
    std::unique_ptr<CCatalogBuildDlg> m_catalog;
    std::vector<std::string> m_arguments;
    std::uint16_t m_editMode = 0;
    bool m_startedForOle = false;
    bool m_userControl = true;
    CSplashDlg* m_splash = nullptr;
};
