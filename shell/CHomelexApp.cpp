// Start-up, shutdown, the application mode and the shell's services.

#include "shell/CHomelexApp.h"

#include "document/CDocOpenDialog.h"
#include "document/CHeaderInfo.h"
#include "document/DialogRun.h"
#include "document/CHomelexDoc.h"
#include "document/CLegacyFile.h"
#include "document/CPISheet.h"
#include "document/CPIStore.h"
#include "document/CPasswordDlg.h"
#include "document/DocumentView.h"
#include "document/PersonalInfoConversion.h"
#include "interview/panel/MaskedFieldEdit.h"
#include "platform/files/PathLookup.h"
#include "platform/files/ProgramFolder.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBox.h"
#include "platform/print/PrintDialog.h"
#include "platform/profile/Profile.h"
#include "platform/registry/FileTypeRegistration.h"
#include "platform/registry/Registry.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"
#include "resources/ResourceIds.h"
#include "shell/CConversionDoneDlg.h"
#include "shell/CMainFrame.h"
#include "shell/CAboutDlg.h"
#include "shell/CPrintInterviewDlg.h"
#include "shell/CSplashDlg.h"
#include "shell/HelpLauncher.h"
#include "shell/InterviewWorksheet.h"
#include "shell/Preferences.h"
#include "shell/HelpLauncher.h"
#include "shell/ShellMessages.h"
#include "shell/screens/CCategoryDlg.h"
#include "shell/screens/MainScreenRequests.h"
#include "shell/screens/MediaLocator.h"
#include "shell/tools/ToolsMenu.h"
#include "shell/tools/UpgradeNotice.h"
#include "view/CHomelexView.h"

#include <QCoreApplication>

#include <filesystem>

CHomelexApp::CHomelexApp(std::vector<std::string> arguments) : m_arguments(std::move(arguments))
{
    m_startedForOle = HasOleSwitch(m_arguments);
    m_userControl = !m_startedForOle;
    setDocumentShell(this);
    setShellServices(this);
    shell::setScreenShell(this);
    addCommand(resources::Command::PrintSetup, [] { platform::runPrintSetupDialog(nullptr); });
    addCommand(resources::Command::AddressManager, [this] { OnAddressManager(); });
    // The Address Manager's sheet, with the interview's masked edits for its
    // telephone, fax and ZIP fields.
    MaskedFieldEdit::Install();
    SetAddressManagerRunner([] {
        CPISheet sheet(platform::Window::mainWindow());
        sheet.doModal();
    });
    addUpdateHandler(resources::Command::AddressManager,
                     [](platform::CommandState& state) { state.enabled = static_cast<bool>(addressManagerRunner()); });
    addCommand(resources::Command::About, [this] { OnAppAbout(); });
}

CHomelexApp::~CHomelexApp()
{
    CPreviewTitleBar::SetTemplateTitleSource({});
    shell::setScreenShell(nullptr);
    setDocumentShell(nullptr);
    setShellServices(nullptr);
}

void CHomelexApp::SetAddressManagerRunner(AddressManagerRunner runner)
{
    addressManagerRunner() = std::move(runner);
}

CHomelexApp::AddressManagerRunner& CHomelexApp::addressManagerRunner()
{
    static AddressManagerRunner runner;
    return runner;
}

void CHomelexApp::OnAddressManager()
{
    if (addressManagerRunner())
        addressManagerRunner()();
    // Whatever the sheet's result: the interview's person lists load again.
    if (platform::Window* main = platform::Window::mainWindow())
        main->sendMessage(shell::WM_PERSONLISTCHANGED, 0, 0);
}

bool CHomelexApp::HasOleSwitch(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-'))
            continue;
        std::string name = platform::toUpper(argument.substr(1));
        if (name == "EMBEDDING" || name == "AUTOMATION")
            return true;
    }
    return false;
}

bool CHomelexApp::initInstance()
{
    // The INI file and the help file beside the program. (OLE needs no
    // start here: an automation call reaches the session bus when it is
    // made. The dialogs' grey backgrounds belong to the window layer.)
    setProfilePath(platform::Profile::programProfilePath());
    setHelpFilePath((platform::kindFolder("HLP") / "HLX.HLP").string());
    loadStandardProfileSettings();

    // One document type: the template document in the main frame, shown
    // by the document view.
    setDocumentTemplate(std::make_unique<platform::SingleDocumentTemplate>(
        resources::MenuId::Editor, [] { return std::make_unique<CHomelexDoc>(); },
        [] { return std::make_unique<CMainFrame>(); }, [] { return std::make_unique<CHomelexView>(); }));

    if (m_startedForOle) {
        // No container program can drive this one on this system: a start
        // for OLE ends at once.
        return false;
    }

    RegisterDocumentType();
    // A protected document asks for its password with the real dialog, a
    // new document's rules run in this application's interview engine, and
    // Print Interview prints the worksheet that the frame's interview panel
    // reads.
    InstallPasswordDialogPrompt();
    m_interview.Install();
    m_interview.SetBlankInterviewPrinter([this](CHomelexDoc& document) {
        if (auto* frame = dynamic_cast<CMainFrame*>(mainFrame()))
            PrintInterviewWorksheet(*frame, document);
    });
    // An older address book beside the program goes into the address store,
    // which lives in the program folder, or in the user's configuration
    // folder when the program folder is read-only.
    const std::string programFolder = platform::windowsText(platform::programFolder());
    ConvertPersonalInfoFile(programFolder);
    CPIStore::SetFolder(CPIStore::FolderFor(programFolder));
    // The Tools menu's defaults on the first start. The media devices stay
    // open for the run; without them no video plays.
    shell::WriteDefaultTools();
    shell::OpenMciDevices();
    // The desktop learns (again) which program opens a document.
    RegisterWithDesktop();
    // The splash, for its three seconds; then the template catalogue is
    // built, once.
    try {
        if (splashRunner())
            splashRunner()(*this);
    } catch (const std::bad_alloc&) {
        m_splash = nullptr;
        return false;
    }
    if (!BuildCatalog())
        return false;
    std::string commandLine;
    for (const std::string& argument : m_arguments) {
        if (!commandLine.empty())
            commandLine += ' ';
        commandLine += argument;
    }
    bool opened = false;
    if (!commandLine.empty())
        opened = openDocumentFile(commandLine) != nullptr;
    if (!opened) {
        onFileNew();
        shell::ShowMainScreenAtStart();
    }
    platform::FrameWindow* frame = mainFrame();
    if (!frame)
        return false;
    CPreviewTitleBar::SetTemplateTitleSource([this] { return ActiveTemplateTitle(); });
    frame->acceptDroppedFiles(true);
    return true;
}

bool CHomelexApp::BuildCatalog()
{
    if (m_catalog)
        return true;
    auto catalog = std::make_unique<CCatalogBuildDlg>();
    if (RunModalIsOK(*catalog)) {
        m_catalog = std::move(catalog);
        return true;
    }
    catalog.reset();
    if (platform::FrameWindow* frame = mainFrame())
        frame->close();
    return false;
}

bool CHomelexApp::RegisterDocumentType()
{
    // The shell's open command for ".hlx" files. The program's path is
    // quoted, so that a folder name with blanks cannot split the command.
    std::string program = platform::utf8ToCp1252(QCoreApplication::applicationFilePath().toStdString());
    if (program.empty())
        return false;
    platform::Registry& registry = platform::Registry::user();
    if (registry.setDefaultValue(".hlx", "Hlx.Document") && registry.setDefaultValue("Hlx.Document", "Hlx Document")
        && registry.setDefaultValue("Hlx.Document\\shell\\open\\command", "\"" + program + "\" %1"))
        return true;
    // The database is also where the program finds the automation servers
    // (the promissory note's payment): the user hears why it cannot be used.
    std::string why = registry.lastError();
    if (!why.empty() && why.back() != '.')
        why += '.';
    platform::showMessageBox(std::string(RegistrationFailedText) + (why.empty() ? "" : "\n" + why), {},
                             platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
}

platform::FileTypeRegistration CHomelexApp::DesktopRegistration()
{
    platform::FileTypeRegistration registration;
    registration.applicationId = "homelex";
    registration.applicationName = "Homelex";
    registration.genericName = "Legal Document Assembly";
    registration.comment =
        "Assemble wills, promissory notes and other personal legal documents by answering an interview";
    registration.categories = {"Office"};
    registration.program = QCoreApplication::applicationFilePath().toStdString();
    registration.mimeType = DocumentMimeType;
    registration.typeComment = "Hlx Document";
    registration.extension = ".hlx";
    // A document is a compound file: it starts with the compound-file
    // signature.
    registration.parentType = "application/x-ole-storage";
    registration.magic = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    return registration;
}

bool CHomelexApp::RegisterWithDesktop()
{
    // A failure leaves the file manager without the program; the program
    // itself runs on.
    return platform::registerFileType(DesktopRegistration()).registered;
}

void CHomelexApp::showHelp(unsigned context, unsigned long data)
{
    platform::HelpRequest request;
    request.helpFile = helpFilePath();
    request.command = context ? platform::HelpCommand::Context : platform::HelpCommand::Index;
    request.context = context;
    platform::showHelp(mainFrame(), request);
}

int CHomelexApp::exitInstance()
{
    platform::showHelp(nullptr, platform::HelpRequest{helpFilePath(), platform::HelpCommand::Quit, 0, {}});
    shell::CloseMciDevices();
    return platform::Application::exitInstance();
}

void CHomelexApp::SetEditMode(std::uint16_t mode)
{
    m_editMode = mode;
    platform::FrameWindow* frame = mainFrame();
    if (!frame)
        return;
    // The document's own view; a document without one tells nobody.
    auto* document = dynamic_cast<CHomelexDoc*>(frame->activeDocument());
    if (document && document->GetFirstView())
        document->GetFirstView()->EditModeChanged();
}

int CHomelexApp::ColorDepthFor(bool displayContextMade, int planes, int bitsPerPixel)
{
    return displayContextMade && planes * bitsPerPixel > 7 ? 256 : 16;
}

int CHomelexApp::GetColorDepth()
{
    std::unique_ptr<platform::DeviceContext> display = platform::DeviceContext::createForDisplay();
    if (!display)
        return ColorDepthFor(false, 0, 0);
    return ColorDepthFor(true, display->deviceCapability(platform::DeviceCapability::Planes),
                         display->deviceCapability(platform::DeviceCapability::BitsPerPixel));
}

namespace {
CHomelexDoc* activeHomelexDocument(platform::FrameWindow* frame)
{
    return frame ? dynamic_cast<CHomelexDoc*>(frame->activeDocument()) : nullptr;
}
} // namespace

std::string CHomelexApp::ActiveTemplateName() const
{
    CHomelexDoc* document = activeHomelexDocument(mainFrame());
    return document && document->GetDocInfo() ? document->GetTemplateName() : std::string();
}

std::string CHomelexApp::ActiveTemplateTitle() const
{
    CHomelexDoc* document = activeHomelexDocument(mainFrame());
    return document && document->GetDocInfo() ? document->GetTemplateTitle() : std::string();
}

bool CHomelexApp::IsActiveDocumentLoaded() const
{
    CHomelexDoc* document = activeHomelexDocument(mainFrame());
    return document && document->IsLoaded();
}

bool CHomelexApp::IsDocumentFile(const std::string& path)
{
    std::shared_ptr<platform::Storage> root;
    platform::StorageStatus status = platform::CompoundFile::open(
        path, platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive, root);
    if (status != platform::StorageStatus::Ok || !root)
        return false;
    CHeaderInfo header;
    return header.ReadStream(*root);
}

std::string CHomelexApp::DocumentPathFor(const std::string& chosenPath)
{
    // On this system names keep their case: "note.HLX" beside "note.hlx"
    // is another file, and a folder written in capitals is no folder. A
    // document's file keeps its name; any other file's document gets the
    // document type's extension in place of its own.
    std::size_t nameStart = chosenPath.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    std::size_t dot = chosenPath.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        return chosenPath + ".hlx";
    if (platform::toUpper(chosenPath.substr(dot)) == ".HLX")
        return chosenPath;
    return chosenPath.substr(0, dot) + ".hlx";
}

void CHomelexApp::onFileOpen()
{
    platform::FileDialogOptions options;
    options.filter = "Homelex Files|*.hlx;*.vrd|All Files|*.*||";
    options.hideReadOnly = true;
    options.fileMustExist = true;
    CDocOpenDialog dialog(options, nullptr);
    std::optional<std::string> chosen;
    if (dialog.run() == platform::DialogResult::OK)
        chosen = dialog.pathName();
    bool opened = false;
    std::string path;
    if (chosen) {
        path = *chosen;
        std::string upper = platform::toUpper(path);
        if (upper.find(".FWP") != std::string::npos && !IsLegacyFileV6(platform::nativePath(path))) {
            platform::Dialog notice(1542, nullptr);
            notice.doModal();
        } else {
            if (IsDocumentFile(path)) {
                std::shared_ptr<platform::Storage> root;
                platform::CompoundFile::open(
                    path, platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive, root);
                CHeaderInfo header;
                if (root && header.ReadStream(*root) && header.GetFormatWord2() != 1) {
                    root.reset();
                    platform::showMessageBox("Data file must be opened with 32-Bit version.");
                    return;
                }
            }
            opened = openDocumentFile(path) != nullptr;
        }
    }
    platform::FrameWindow* frame = mainFrame();
    if (!frame)
        return;
    if ((!frame->activeDocument() || !IsActiveDocumentLoaded()) && !frame->isMinimized()) {
        ShowMainScreenAgain();
        return;
    }
    if (!opened)
        return;
    CHomelexDoc* document = activeHomelexDocument(frame);
    if (!document)
        return;
    std::string templateTitle = ActiveTemplateTitle();
    if (!document->GetConversionPath().empty()) {
        // An older file converted under a new name: the document is that file.
        document->setPathName(document->GetConversionPath());
        if (document->title().find(templateTitle) == std::string::npos)
            document->setTitle(document->title() + " [" + templateTitle + "]");
        document->ClearConversionPath();
        return;
    }
    document->setPathName(DocumentPathFor(path));
    document->setTitle(document->title() + " [" + templateTitle + "]");
}

void CHomelexApp::PostToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (platform::Window* main = platform::Window::mainWindow())
        main->postMessage(message, wParam, lParam);
}

void CHomelexApp::UpdateMainWindow()
{
    if (platform::Window* main = platform::Window::mainWindow())
        main->updateNow();
}

void CHomelexApp::ShowMainScreenAgain()
{
    shell::ShowMainScreenAgain();
}

int CHomelexApp::RunNewDocumentDialog(std::string& path)
{
    shell::CCategoryDlg dialog(&path, mainFrame());
    return dialog.doModal();
}

bool CHomelexApp::GetMainFrameRects(platform::Rect& client, platform::Rect& statusBar, platform::Rect& toolBar)
{
    auto* frame = dynamic_cast<CMainFrame*>(mainFrame());
    if (!frame || !frame->exists())
        return false;
    client = frame->clientAreaOnScreen();
    frame->GetStatusBarRect(statusBar);
    frame->GetToolBarRect(toolBar);
    return true;
}

void CHomelexApp::ShowHelpById(platform::Window* owner, int stringId, unsigned command, unsigned long data,
                               const std::string& keyword)
{
    ::ShowHelpById(owner, stringId, command, data, keyword);
}

void CHomelexApp::ShowHelpPath(platform::Window* owner, const std::string& helpFile, unsigned command,
                               unsigned long data)
{
    ::ShowHelpPath(owner, helpFile, command, data);
}

void CHomelexApp::AfterMainScreenPainted()
{
    // Once the paint is over (a dialog never runs inside a paint), over the
    // main screen when it is still up.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto* application = platform::Application::instance();
            auto* frame = application ? dynamic_cast<CMainFrame*>(application->mainFrame()) : nullptr;
            shell::ShowUpgradeNoticeOnce(frame ? frame->GetMainScreen() : nullptr);
        },
        Qt::QueuedConnection);
}

void CHomelexApp::OnAppAbout()
{
    CAboutDlg about;
    about.doModal();
}

void CHomelexApp::SetSplashRunner(SplashRunner runner)
{
    splashRunner() = std::move(runner);
}

CHomelexApp::SplashRunner& CHomelexApp::splashRunner()
{
    static SplashRunner runner;
    return runner;
}

void CHomelexApp::RunSplashScreen(CHomelexApp& app)
{
    auto splash = std::make_unique<CSplashDlg>();
    app.m_splash = splash.get();
    splash->doModal();
    app.m_splash = nullptr;
}

bool CHomelexApp::RunPrintInterviewNotice()
{
    CPrintInterviewDlg notice;
    return notice.doModal() == platform::DialogResult::OK;
}

void CHomelexApp::RunConversionNotice()
{
    CConversionDoneDlg notice;
    notice.doModal();
}

std::string CHomelexApp::ApplicationTitle() const
{
    return "Homelex";
}

bool CHomelexApp::GetPrefDisplay16()
{
    return shell::GetPrefDisplay16();
}

bool CHomelexApp::GetPrefAutoCorrect()
{
    return shell::GetPrefAutoCorrect();
}

bool CHomelexApp::FindMediaFile(std::string& path, const std::string& name, int kind)
{
    return shell::FindMediaFile(path, name, kind);
}

bool CHomelexApp::GetPrefAutoScroll()
{
    return shell::GetPrefAutoScroll();
}

bool CHomelexApp::GetPrefPrintInitial()
{
    return shell::GetPrefPrintInitial();
}

bool CHomelexApp::GetPrefPrintLetterHead()
{
    return shell::GetPrefPrintLetterHead();
}

bool CHomelexApp::GetPrefPrintDraft()
{
    return shell::GetPrefPrintDraft();
}

void CHomelexApp::ShowSigningHelp(platform::Window* owner, const CcsiDocInfo& docInfo)
{
    ::ShowSigningHelp(owner, docInfo);
}
