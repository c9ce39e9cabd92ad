// Start-up, registration and the end of service of the Amorta server.
#include "amorta/CAmortaApp.h"

#include "amorta/CAmortaDlg.h"
#include "amorta/CAppObject.h"
#include "platform/automation/AutomationServer.h"
#include "platform/automation/AutomationWire.h"
#include "platform/automation/ClassFactory.h"
#include "platform/message/MessageBox.h"
#include "platform/registry/Registry.h"
#include "platform/text/CaseMapping.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>

#include <cstdio>
#include <system_error>

using namespace platform;

namespace {

// Decides from the command line whether the process prints its usage, serves clients, takes the
// bus name briefly or registers itself, and then does so. InitInstance does all the work except
// the serving and returns true only when a server has been started to serve; Run then blocks in an
// event loop until that server reports that it has finished. Between the two calls m_server keeps
// the server alive, and m_exitCode carries the result to the caller.
std::filesystem::path ownExecutable()
{
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return path;
}

// A switch the class library recognises: "/" or "-" and the name, in any case.
bool isSwitch(const std::string& argument, std::string_view name)
{
    // The length test comes first, so an empty argument never reaches argument[0]. For the name
    // "help", "/HELP" and "-help" match, but "/helpme" does not.
    return argument.size() == name.size() + 1 && (argument[0] == '/' || argument[0] == '-')
        && equalsNoCase(std::string_view(argument).substr(1), name);
}

bool asksForUsage(const std::string& argument)
{
    // The form with two dashes needs its own comparison, because isSwitch allows for a single
    // leading character.
    return argument == "--help" || isSwitch(argument, "help") || isSwitch(argument, "h") || isSwitch(argument, "?");
}

ClassFactory appObjectFactory(CAmortaDlg::Presentation notice)
{
    // The presentation is captured by value, since the factory stays in use after InitInstance and
    // its local variable are gone.
    return ClassFactory{CAppObject::ProgId, [notice] { return std::make_unique<CAppObject>(notice); }};
}

} // namespace

// Without a given program the path comes from the running process. It stays empty if the link
// cannot be read, and UpdateRegistry then refuses to write.
CAmortaApp::CAmortaApp(std::vector<std::string> arguments, std::filesystem::path program)
    : m_arguments(std::move(arguments)), m_program(program.empty() ? ownExecutable() : std::move(program))
{}

// Defined here, where AutomationServer is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CAmortaApp::~CAmortaApp() = default;

// The tests run in order of precedence: "/Automation /?" shows the usage, and "/RegServer
// /Automation" serves.
CAmortaApp::StartMode CAmortaApp::startModeOf(const std::vector<std::string>& arguments)
{
    // A person asking how to start the server is never registered instead.
    for (const auto& argument : arguments) {
        if (asksForUsage(argument))
            return StartMode::ShowUsage;
    }
    for (const auto& argument : arguments) {
        if (isSwitch(argument, "Embedding") || isSwitch(argument, "Automation"))
            return StartMode::Serve;
    }
    // The command line as one text, scanned for "/Reg" or "-Reg" anywhere.
    std::string line;
    // The space after each argument keeps a "/" that ends one argument from joining a "Reg" that
    // begins the next.
    for (const auto& argument : arguments)
        line += argument + ' ';
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((line[i] == '/' || line[i] == '-') && line.compare(i + 1, 3, "Reg") == 0)
            return StartMode::RegisterQuietly;
    }
    return StartMode::RegisterAndNotify;
}

LocalServerRegistration CAmortaApp::registration(const std::filesystem::path& program)
{
    LocalServerRegistration entry;
    entry.progId = CAppObject::ProgId;
    entry.classId = CAppObject::ClassId;
    entry.program = program;
    // startModeOf maps this switch to Serve, so a server started from its registration serves
    // instead of registering itself again.
    entry.arguments = {"/Automation"};
    return entry;
}

// The path must be absolute, because other processes use it to start the server from directories
// of their own. The bus is told to reload last, once the service file it has to read is in place.
bool CAmortaApp::UpdateRegistry(std::string* error) const
{
    if (m_program.empty() || !m_program.is_absolute()) {
        if (error)
            *error = "The server's own path is not known.";
        return false;
    }
    const LocalServerRegistration entry = registration(m_program);
    if (!ServerRegistration::writeRegistryEntries(Registry::user(), entry, error))
        return false;
    if (!ServerRegistration::writeServiceFile(entry, error))
        return false;
    ServerRegistration::reloadBusConfiguration();
    return true;
}

bool CAmortaApp::InitInstance()
{
    m_exitCode = 0;
    const StartMode mode = startModeOf(m_arguments);
    // Leaves before the bus is touched, so the usage text appears even without a session bus, with
    // exit code 0.
    if (mode == StartMode::ShowUsage) {
        std::fputs(UsageText, stdout);
        std::fflush(stdout);
        return false;
    }
    const auto notice =
        m_windowsVisible ? CAmortaDlg::Presentation::OnScreen : CAmortaDlg::Presentation::OnStandardError;

    AutomationWire::registerTypes();
    // The session bus stands where OLE's libraries stood.
    if (!QDBusConnection::sessionBus().isConnected()) {
        showMessageBox(OleInitFailedText);
        m_exitCode = 1;
        return false;
    }

    if (mode == StartMode::Serve || mode == StartMode::RegisterQuietly) {
        m_server = std::make_unique<AutomationServer>(appObjectFactory(notice));
        std::string error;
        if (!m_server->start(&error)) {
            std::fprintf(stderr, "amorta: %s\n", error.c_str());
            m_server.reset();
            m_exitCode = 1;
            return false;
        }
        if (mode == StartMode::Serve)
            return true;
        // A quiet registration shares the start above, so a failure to start gives exit code 1
        // here too; after a good start it gives the server up at once.
        m_server->stop();
        m_server.reset();
        return false;
    }

    std::string error;
    if (!UpdateRegistry(&error)) {
        showMessageBox(std::string(RegistrationFailedText) + "\n" + error, "Amorta", MB_OK | MB_ICONEXCLAMATION);
        m_exitCode = 1;
        return false;
    }
    CAmortaDlg::present(notice);
    return false;
}

int CAmortaApp::Run()
{
    // With no server at work nothing would ever quit the loop, so it is not entered.
    if (!m_server || !m_server->isServing())
        return m_exitCode;
    QEventLoop loop;
    m_server->setFinishedHandler([&loop] { loop.quit(); });
    loop.exec();
    // The finished handler refers to the local loop, so the server that holds it is destroyed
    // while the loop still exists.
    m_server.reset();
    return m_exitCode;
}
