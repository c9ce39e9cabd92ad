// The main frame: creation of its bars, the mode-driven menus, the private
// messages and the frame's commands.

#include "shell/CMainFrame.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentView.h"
#include "interview/wizard/CDocumentSuggestionsWizard.h"
#include "model/CcsiDocInfo.h"
#include "platform/files/ProgramFolder.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Application.h"
#include "platform/ui/ContextHelpMode.h"
#include "platform/ui/Document.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/View.h"
#include "resources/ResourceIds.h"
#include "shell/CEditorWarningDlg.h"
#include "shell/CHomelexApp.h"
#include "shell/CPrfSheet.h"
#include "shell/CReturnToInterviewDlg.h"
#include "shell/CToolbarPrefsDlg.h"
#include "shell/HelpLauncher.h"
#include "shell/ShellMessages.h"
#include "shell/ToolbarSettings.h"
#include "shell/screens/CMainScreenDlg.h"
#include "shell/screens/MainScreenRequests.h"
#include "shell/tools/LawDictionary.h"
#include "shell/tools/OnlineMenu.h"
#include "shell/tools/ToolsMenu.h"

using namespace shell;
namespace Command = resources::Command;

namespace {

// Program-wide: the user closed the last main screen without a choice.
std::uint16_t g_mainScreenDismissed = 0;

// The runner lives in a function-local static, built on the first call, so SetMainScreenRunner can
// be used before any frame exists. It starts empty, and OnShowMainScreen tests for that before
// calling it.
CMainFrame::MainScreenRunner& mainScreenRunner()
{
    static CMainFrame::MainScreenRunner runner;
    return runner;
}

constexpr int IndicatorCaps = 59137;
constexpr int IndicatorNum = 59138;
constexpr int IndicatorScroll = 59139;

// The tool bar's entries and their tips, in order; 0 is a separator.
constexpr int ToolBarCommands[20] = {Command::FileNew,
                                     Command::FileOpen,
                                     Command::FileSave,
                                     0,
                                     Command::Print,
                                     0,
                                     Command::Cut,
                                     Command::Copy,
                                     Command::Paste,
                                     0,
                                     Command::AddressManager,
                                     0,
                                     Command::Interview,
                                     Command::MainScreen,
                                     0,
                                     Command::CustomerSupport,
                                     0,
                                     Command::DocumentInformation,
                                     0,
                                     Command::ContextHelp};
// Parallel to ToolBarCommands: entry i is the tip of button i, and the zeros stand at the same
// positions as the separators. For example, index 4 pairs Print with 57689. A new button needs an
// entry in both tables, and the count of 20 given to SetTipIds must grow with them.
constexpr std::uint16_t ToolBarTips[20] = {57686, 57687, 57688, 0,     57689, 0, 57690, 57691, 57692, 0,
                                           57693, 0,     57694, 57695, 0,     7, 0,     57696, 0,     57697};

// Gives null when no application object exists or when it is of another class, so callers have to
// test the result.
CHomelexApp* homelexApp()
{
    return dynamic_cast<CHomelexApp*>(platform::Application::instance());
}

// Without the application object the mode reads as 0, which closes every test for mode 1 or 2 in
// this frame.
std::uint16_t editMode()
{
    CHomelexApp* app = homelexApp();
    return app ? app->GetEditMode() : 0;
}

void setEditMode(std::uint16_t mode)
{
    if (CHomelexApp* app = homelexApp())
        app->SetEditMode(mode);
}

} // namespace

CMainFrame::CMainFrame()
{
    registerMessages();
    registerCommands();
}

CMainFrame::~CMainFrame()
{
    // Destroys the window while the bars, the menus and this class's overrides still exist. From a
    // base class destructor, a virtual call such as onDestroy would no longer reach CMainFrame.
    destroy();
}

void CMainFrame::SetMainScreenRunner(MainScreenRunner runner)
{
    mainScreenRunner() = std::move(runner);
}

// The dialog is a local object, so m_mainScreen is valid only while doModal runs and is cleared
// before the return. OnShowMainScreen reads it when a request arrives during the run.
int CMainFrame::RunMainScreenDialog(CMainFrame& frame)
{
    shell::CMainScreenDlg dialog(&frame);
    frame.m_mainScreen = &dialog;
    const int result = dialog.doModal();
    frame.m_mainScreen = nullptr;
    return result;
}

// The flag is set by a main screen run that ends with anything but OK. It is cleared by
// ResetMainScreenDismissed, by a WM_SHOWMAINSCREEN with wParam 0, or by a later run that ends with
// OK.
bool CMainFrame::IsMainScreenDismissed()
{
    return g_mainScreenDismissed != 0;
}

void CMainFrame::ResetMainScreenDismissed()
{
    g_mainScreenDismissed = 0;
}

bool CMainFrame::RunningForOle() const
{
    CHomelexApp* app = homelexApp();
    return app && app->IsRunningForOle();
}

// Builds the frame's parts in order and gives up with false at the first one that fails. The bars
// have to exist before they are set up or hidden, and m_mainMenu has to be loaded before its Tools
// pop-up can be filled.
bool CMainFrame::onCreate()
{
    // A tool bar switched off in the settings does not fail creation, because SetupToolBar returns
    // true after hiding it.
    if (!m_toolBar.create(this, platform::BarId::ToolBar, true) || !SetupToolBar())
        return false;
    if (!m_statusBar.create(this, platform::BarId::StatusBar, true)
        || !m_statusBar.setIndicators({0, IndicatorCaps, IndicatorNum, IndicatorScroll}))
        return false;
    if (!m_interviewBar.Create(this, resources::DialogId::InterviewPanel, 0x2800, resources::DialogId::InterviewPanel))
        return false;
    if (!m_previewTitleBar.create(this, resources::DialogId::PreviewTitleBar, platform::BarAlign::Top,
                                  resources::DialogId::PreviewTitleBar))
        return false;
    m_mainMenu = platform::Menu::load(resources::MenuId::Main);
    if (m_mainMenu.isEmpty())
        return false;
    // The default menu serves the editor and m_mainMenu the interview. Both carry a Tools pop-up,
    // so they are always updated as a pair, here and after the Tools menu setup.
    shell::UpdateToolsMenu(defaultMenu());
    shell::UpdateToolsMenu(m_mainMenu);
    // Both bars start hidden; the messages that start or resume an interview show them.
    m_previewTitleBar.hide();
    m_interviewBar.hide();
    setMinimumTrackingSize(platform::Size{640, 480});
    return true;
}

void CMainFrame::onDestroy()
{
    // The placement is saved here, while the window still has one to read.
    SavePlacement();
    // setMenu was given plain pointers to these menus, so they are kept until the window goes
    // away.
    m_embeddedEditorMenu.reset();
    m_embeddedInterviewMenu.reset();
}

void CMainFrame::activateFrame(int showCommand)
{
    // The frame's own default is the editor menu. The first show replaces it with the main menu,
    // and from then on useEditorMenu and useInterviewMenu switch between them.
    if (IsFirstShow())
        setMenu(&m_mainMenu);
    int chosen = showCommand;
    RestorePlacement(chosen);
    // The stored show command counts, not the requested one: later
    // activations show the frame as the first one did.
    CPersistWin::activateFrame(GetShowCommand());
}

void CMainFrame::onSize(int type, int width, int height)
{
    // Outside mode 1 the size change is not passed on to the panel.
    if (editMode() == 1)
        m_interviewBar.OnParentSize(type, width, height);
}

void CMainFrame::onActivateApp(bool active)
{
    // When the user comes back from another program during an interview, the keyboard focus goes
    // to the panel again, not to the frame.
    if (active && editMode() == 1)
        m_interviewBar.setFocus();
}

// Reads the stored settings afresh on each call, so the same method serves creation and
// WM_TOOLBARSETTINGS. False means that a bitmap, the buttons or the tips could not be set.
bool CMainFrame::SetupToolBar()
{
    // With the bar off, nothing is loaded. Buttons and tips are then first set by a later call
    // that finds the setting on.
    if (GetStandardBarSetting() == 0) {
        m_toolBar.hide();
        recalcLayout();
        return true;
    }
    m_toolBar.show();
    bool large = GetLargeButtonsSetting() != 0;
    bool color = GetColorButtonsSetting() != 0;
    // The button is 7 wider and 6 higher than its image in both sizes: 24 x 24 gives 31 x 30, and
    // 16 x 16 gives 23 x 22. Sizes and bitmap follow the same flag, so they have to be changed
    // together.
    if (large)
        m_toolBar.setSizes(platform::Size{31, 30}, platform::Size{24, 24});
    else
        m_toolBar.setSizes(platform::Size{23, 22}, platform::Size{16, 16});
    int bitmap = large ? (color ? resources::BitmapId::LargeColor : resources::BitmapId::LargeMonochrome)
                       : (color ? resources::BitmapId::SmallColor : resources::BitmapId::SmallMonochrome);
    if (!m_toolBar.loadBitmap(bitmap))
        return false;
    if (!m_toolBar.setButtons(std::vector<int>(std::begin(ToolBarCommands), std::end(ToolBarCommands))))
        return false;
    if (GetToolTipsSetting() != 0) {
        m_toolBar.EnableTips();
        if (!m_toolBar.SetTipIds(ToolBarTips, 20))
            return false;
    } else {
        m_toolBar.DisableTips();
    }
    m_toolBar.updateButtons();
    // Button size and visibility change the room the bar takes, so the frame lays out its other
    // parts again.
    recalcLayout();
    return true;
}

// A missing or hidden bar gives an all-zero rectangle, so callers need no separate test for it.
void CMainFrame::GetStatusBarRect(platform::Rect& rectangle) const
{
    if (m_statusBar.exists() && m_statusBar.isVisible())
        rectangle = m_statusBar.windowRect();
    else
        rectangle = platform::Rect{0, 0, 0, 0};
}

void CMainFrame::GetToolBarRect(platform::Rect& rectangle) const
{
    // Unlike the status bar, the stored setting decides here and not the window's visibility.
    if (m_toolBar.exists() && GetStandardBarSetting() != 0)
        rectangle = m_toolBar.windowRect();
    else
        rectangle = platform::Rect{};
}

// Lays out first, so that the repaint uses the new positions, and paints at once instead of
// waiting for the queue. Handlers that go on to open a modal dialog thus leave a finished frame
// behind it.
void CMainFrame::redrawNow()
{
    recalcLayout();
    invalidate();
    updateNow();
}

// Changes visibility only. The callers follow it with redrawNow, without which the view would keep
// its old area.
void CMainFrame::showInterviewBars(bool shown)
{
    // The interview panel is shown and hidden with the preview title bar.
    if (shown) {
        m_interviewBar.show();
        m_previewTitleBar.show();
    } else {
        m_interviewBar.hide();
        m_previewTitleBar.hide();
    }
}

// The embedded menu is loaded on first use and then kept, because the frame goes on using it
// through the pointer passed to setMenu.
void CMainFrame::useEditorMenu()
{
    if (RunningForOle()) {
        if (!m_embeddedEditorMenu)
            m_embeddedEditorMenu =
                std::make_unique<platform::Menu>(platform::Menu::load(resources::MenuId::EmbeddedEditor));
        setMenu(m_embeddedEditorMenu.get());
    } else {
        setMenu(nullptr); // the frame's default, menu 175
    }
}

// Outside embedding this is the same m_mainMenu that the first show installs, so its Tools pop-up
// is already up to date.
void CMainFrame::useInterviewMenu()
{
    if (RunningForOle()) {
        if (!m_embeddedInterviewMenu)
            m_embeddedInterviewMenu =
                std::make_unique<platform::Menu>(platform::Menu::load(resources::MenuId::EmbeddedInterview));
        setMenu(m_embeddedInterviewMenu.get());
    } else {
        setMenu(&m_mainMenu);
    }
}

// Runs from the constructor, before the window is created, so creation itself can already send
// these messages. The handlers capture this and rely on being called only while the frame lives.
void CMainFrame::registerMessages()
{
    using platform::LParam;
    using platform::LResult;
    using platform::WParam;
    setMessageHandler(WM_SHOWMAINSCREEN, [this](WParam w, LParam) -> LResult { return OnShowMainScreen(w); });
    setMessageHandler(WM_STARTINTERVIEW, [this](WParam, LParam) -> LResult {
        // The mode comes first: the forwarded panel messages, onSize and onActivateApp act in mode
        // 1 only, so whatever the later steps set off would otherwise be ignored.
        setEditMode(1);
        showInterviewBars(true);
        redrawNow();
        m_previewTitleBar.UpdateTitle();
        m_interviewBar.StartInterview();
        return 0;
    });
    // Clears and hides the panel but leaves the edit mode as it is.
    setMessageHandler(WM_ENDINTERVIEW, [this](WParam, LParam) -> LResult {
        m_interviewBar.Reset();
        showInterviewBars(false);
        redrawNow();
        return 0;
    });
    // Messages for the interview panel, forwarded in mode 1 only.
    auto inInterview = [](auto forward) {
        // The wrapper keeps its own copy of forward, since the local lambda is gone when a message
        // arrives. Only the low 16 bits of wParam are passed on: 0x00020005 reaches the panel as
        // 5. In other modes the message is swallowed and still answers 0.
        return [forward](WParam w, LParam l) -> LResult {
            if (editMode() == 1)
                forward(static_cast<int>(w & 0xFFFF), l);
            return 0;
        };
    };
    setMessageHandler(WM_ANSWERFOCUS, inInterview([this](int w, LParam l) { m_interviewBar.ShowControlHint(w, l); }));
    setMessageHandler(WM_ANSWERCHANGED, inInterview([this](int w, LParam l) { m_interviewBar.CommitAnswer(w, l); }));
    setMessageHandler(WM_PERSONPICKED, inInterview([this](int w, LParam l) { m_interviewBar.FillPersonFields(w, l); }));
    setMessageHandler(WM_PERSONLISTCHANGED, inInterview([this](int, LParam) { m_interviewBar.RefreshPersonLists(); }));
    setMessageHandler(WM_SHOWEDITOR, [this](WParam w, LParam) -> LResult {
        setEditMode(2);
        // The editor has no interview panel beside it. A document saved in
        // the editor opens through the interview's start, which showed it.
        if (m_interviewBar.isVisible() || m_previewTitleBar.isVisible()) {
            showInterviewBars(false);
            redrawNow();
        }
        useEditorMenu();
        // A wParam of 1 suppresses the notice, as the questionnaire does. The notice comes last
        // because it is modal, and by then the menu and the layout are those of the editor.
        if (w != 1) {
            CEditorWarningDlg notice;
            notice.doModal();
        }
        return 0;
    });
    setMessageHandler(WM_SHOWINTERVIEWMENU, [this](WParam, LParam) -> LResult {
        useInterviewMenu();
        return 0;
    });
    setMessageHandler(WM_INTERVIEWDONE, [this](WParam, LParam) -> LResult {
        // The bars are already hidden when WM_SHOWEDITOR tests them, so the frame is not laid out
        // twice. The message is sent, not posted, so the editor is set up and its notice closed
        // before this handler returns.
        showInterviewBars(false);
        redrawNow();
        sendMessage(WM_SHOWEDITOR, 0, 0);
        return 0;
    });
    // Rebuilds the item list and does not call StartInterview, which is what sets it apart from
    // WM_STARTINTERVIEW. The menu is not touched here; OnInterviewCommand posts
    // WM_SHOWINTERVIEWMENU ahead of this message.
    setMessageHandler(WM_RESUMEINTERVIEW, [this](WParam, LParam) -> LResult {
        setEditMode(1);
        showInterviewBars(true);
        m_interviewBar.RebuildItemList();
        redrawNow();
        m_interviewBar.setFocus();
        return 0;
    });
    setMessageHandler(WM_TOOLBARSETTINGS, [this](WParam, LParam) -> LResult {
        SetupToolBar();
        return 0;
    });
    setMessageHandler(WM_DOCINFOHELP, [this](WParam w, LParam) -> LResult {
        OnDocInfoHelp(w);
        return 0;
    });
    // The questionnaire's document runs the suggestions wizard instead of
    // the interview; Finish shows its report in the editor without the
    // editor notice. The wizard's Cancel has closed the document itself.
    setMessageHandler(WM_QUESTIONNAIRE, [this](WParam, LParam) -> LResult {
        auto wizard = std::make_unique<CDocumentSuggestionsWizard>(nullptr);
        if (wizard->doModal() != platform::DialogResult::OK)
            return 0;
        // The document's start messages have started the interview panel
        // behind the wizard; the report opens in the editor without it.
        m_interviewBar.Reset();
        showInterviewBars(false);
        redrawNow();
        auto* document = dynamic_cast<CHomelexDoc*>(activeDocument());
        if (!document)
            return 0;
        // The layout flag is cleared before the document is marked as loaded, so the painting
        // below meets a loaded document whose layout does not yet count as built.
        if (!document->IsLoaded()) {
            if (DocumentView* view = document->GetFirstView())
                view->SetLayoutBuilt(false);
            document->SetLoaded(true);
        }
        if (platform::View* view = document->firstView()) {
            view->invalidate();
            view->updateNow();
        }
        // Posted, so the editor is shown only after this handler has returned and the wizard
        // object is gone.
        postMessage(WM_SHOWEDITOR, 1, 0);
        return 0;
    });
}

// A wParam of 0 asks for the main screen in any case; another value respects an earlier dismissal.
// Modal dialogs handle messages while they run, so this method can be entered again from inside
// its own runner call, and m_mainScreenRunning catches that.
platform::LResult CMainFrame::OnShowMainScreen(platform::WParam wParam)
{
    // One pending request is kept, -1 meaning none, and 0 wins over 1. Requests 1, 0, 1 take the
    // field from -1 to 1, then 0, and it stays 0. While the main screen is still open its result
    // is 0, and a request is dropped.
    if (m_mainScreenRunning) {
        // The New Document and Open dialogs run inside the main screen's
        // run, after the main screen has ended; their requests (Close,
        // Main) are handled when that run is over, as they would be had
        // they waited in the queue.
        if (m_mainScreen && m_mainScreen->result() != 0)
            m_deferredMainScreen = m_deferredMainScreen == 0 ? 0 : static_cast<long>(wParam != 0);
        return 0;
    }
    // Has to come before the test of the flag, or a request with 0 could not bring back a
    // dismissed screen.
    if (wParam == 0)
        g_mainScreenDismissed = 0;
    if (g_mainScreenDismissed)
        return 0;
    if (!mainScreenRunner())
        return 0;
    m_mainScreenRunning = true;
    int result = mainScreenRunner()(*this);
    m_mainScreenRunning = false;
    // The dialog could not be run. A pending request is discarded so that it does not repeat the
    // failure, and the dismissed flag keeps its value because the user made no choice.
    if (result == -1) {
        m_deferredMainScreen = -1;
        platform::showMessageBox("Available memory is insufficient.\nClose unrelated open windows and retry.",
                                 std::string(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return 0;
    }
    // This has to be settled before the pending request is handled. After Cancel the flag is 1: a
    // pending 1 then ends at the dismissed test, while a pending 0 clears the flag and shows the
    // screen again.
    g_mainScreenDismissed = result != platform::DialogResult::OK;
    updateNow();
    // The request is posted, not called directly, so the new run starts after this one has fully
    // returned. The field goes back to -1, or the same request would be repeated after the next
    // run.
    if (m_deferredMainScreen != -1) {
        postMessage(WM_SHOWMAINSCREEN, static_cast<platform::WParam>(m_deferredMainScreen), 0);
        m_deferredMainScreen = -1;
    }
    return 0;
}

// Shows the help file named by the active document: topic 0 opens its index, any other value that
// context. Without a document, its information or a file name, nothing happens and the user is
// told nothing.
void CMainFrame::OnDocInfoHelp(platform::WParam topic)
{
    auto* document = dynamic_cast<CHomelexDoc*>(activeDocument());
    if (!document || !document->GetDocInfo())
        return;
    const std::string& helpFile = document->GetDocInfo()->GetHelpFile();
    if (helpFile.empty())
        return;
    if (topic == 0)
        ShowHelpPath(this, helpFile, platform::HelpCommand::Index, 0);
    else
        ShowHelpPath(this, helpFile, platform::HelpCommand::Context, static_cast<unsigned long>(topic));
}

// Leaving the editor needs the user's OK; in other modes the command goes ahead at once. The work
// is only posted, in order: first the menu, then the questionnaire or the resumed interview.
void CMainFrame::OnInterviewCommand()
{
    if (editMode() == 2) {
        CReturnToInterviewDlg notice;
        if (notice.doModal() != platform::DialogResult::OK)
            return;
    }
    postMessage(WM_SHOWINTERVIEWMENU, 0, 0);
    std::string templateName;
    if (CHomelexApp* app = homelexApp())
        templateName = app->ActiveTemplateName();
    // The name arrives without its extension, and upper case makes the comparison ignore case:
    // "Questn" becomes "QUESTN.CSI" and runs the wizard. With no template loaded the text is just
    // ".CSI", which takes the resume path.
    if (platform::toUpper(templateName + ".CSI") == "QUESTN.CSI")
        postMessage(WM_QUESTIONNAIRE, 0, 0);
    else
        postMessage(WM_RESUMEINTERVIEW, 0, 0);
}

void CMainFrame::registerCommands()
{
    addCommand(Command::ToolbarPreferences, [] {
        CToolbarPrefsDlg dialog;
        dialog.doModal();
    });
    addCommand(Command::Preferences, [] {
        CPrfSheet sheet("Preferences", nullptr, 0);
        sheet.doModal();
    });
    // Takes the same route as a finished interview, so the editor notice appears here too.
    addCommand(Command::Editor, [this] { postMessage(WM_INTERVIEWDONE, 0, 0); });
    addCommand(Command::Interview, [this] { OnInterviewCommand(); });
    // Builds one handler per context. The number is captured by value because the loop variables
    // below are gone when the command runs, and the application is looked up only then.
    auto applicationHelp = [](unsigned context) {
        return [context] {
            if (auto* application = platform::Application::instance())
                application->showHelp(context, 0);
        };
    };
    // The offset lifts the command id above the 16-bit range: an id of 32790 gives context 98326.
    // The result is never 0, which would open the index.
    for (int topic : {Command::TechnicalSupport, Command::OfficeCompatible, Command::HelpTopic32790})
        addCommand(topic, applicationHelp(0x10000 + topic));
    // The help commands: contents, F1 and the default help open the index.
    for (int index : {Command::HelpIndex, Command::Help, Command::DefaultHelp})
        addCommand(index, applicationHelp(0));
    addCommand(Command::ContextHelp, [this] { platform::enterContextHelpMode(*this); });
    addCommand(Command::HelpUsing, [this] {
        if (auto* application = platform::Application::instance())
            platform::showHelp(
                this, platform::HelpRequest{application->helpFilePath(), platform::HelpCommand::HelpOnHelp, 0, {}});
    });
    addCommand(Command::TourIndex, [this] {
        // The help file's name comes from the string table and is looked for in the HLP folder. If
        // either is empty the command does nothing.
        std::string name = platform::loadString(30025);
        std::filesystem::path folder = platform::kindFolder("HLP");
        if (name.empty() || folder.empty())
            return;
        platform::showHelp(this, platform::HelpRequest{folder / name, platform::HelpCommand::Index, 0, {}});
    });
    addCommand(Command::DocumentInformation, [this] { OnDocInfoHelp(0); });
    addCommand(Command::AskTheExpert, [] { shell::ShowAskTheExpert(); });
    addCommand(Command::Showcase, [this] { ShowHelpById(this, 30027, platform::HelpCommand::Index, 0); });
    addCommand(Command::OnRamp, [this] { ShowHelpById(this, 30028, platform::HelpCommand::Index, 0); });
    // The interview panel's buttons; Help (and Escape in the panel, which
    // gives IDCANCEL) only while the interview runs.
    addCommand(CInterviewBar::NextId, [this] {
        // The wait cursor lasts until the end of this handler, so it covers the whole step to the
        // next page.
        platform::WaitCursor wait;
        m_interviewBar.OnNext();
    });
    addCommand(CInterviewBar::BackId, [this] {
        platform::WaitCursor wait;
        m_interviewBar.OnBack();
    });
    addCommand(CInterviewBar::FinishId, [this] { m_interviewBar.OnFinish(); });
    // The three ids share one handler. The mode is tested inside it because IDCANCEL can reach the
    // frame when no interview is running.
    for (int help : {CInterviewBar::HelpId, platform::DialogResult::Cancel, 10031})
        addCommand(help, [this] {
            if (editMode() == 1)
                m_interviewBar.OnHelp(0);
        });
    // The Tools menu: its tools, and the setup dialog after which both
    // menus that hold the Tools pop-up are rebuilt, whatever its result.
    addCommandRange(Command::FirstTool, Command::LastTool, [this](int id) { shell::RunTool(id, this); });
    addCommand(Command::ToolsMenuSetup, [this] {
        shell::RunToolsMenuSetup(this);
        shell::UpdateToolsMenu(defaultMenu());
        shell::UpdateToolsMenu(m_mainMenu);
        // The menus were changed in place, so the frame has to be told to show the new content.
        refreshMenu();
    });
    addCommand(Command::LegalDictionary, [this] { shell::RunLawDictionary(this); });
    addCommand(Command::HomePage, [] { shell::OnlineShowHomePage(); });
    addCommand(Command::LegalPage, [] { shell::OnlineShowLegalPage(); });
    addCommand(Command::LegislativeUpdates, [] { shell::OnlineShowLegislativeUpdates(); });
    addCommand(Command::CustomerSupport, [] { shell::OnlineShowSupport(); });
    addCommand(Command::Upgrade, [] { shell::OnlineShowUpgrade(); });
    addCommand(Command::LegalHandbook, [] { shell::OnlineShowLegalHandbook(); });
}
