// The Amorta server's start-up: how it was started decides what it does.
//
//   "/Embedding" or "/Automation" (also with "-"): serve AMORTA.APPOBJ on
//       the session bus until the last object is gone;
//   "/Reg..." or "-Reg..." anywhere on the command line (case-sensitive):
//       take the bus name for the moment and end at once, writing nothing;
//   "--help", "/?" or "-h" (also "/help", "-?"): print the usage text and
//       end, writing nothing;
//   no switch: write the registration entries and the bus's service file,
//       then show the notice; a write that fails is reported instead.
//
// Where nobody could see or close a window (setWindowsVisible(false): no
// display), the notice goes to standard error instead of a window.
#pragma once

#include "platform/automation/ServerRegistration.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AutomationServer;
}

class CAmortaApp {
public:
    static constexpr char OleInitFailedText[] =
        "OLE initialization failed.  Make sure that the OLE libraries are the correct version.";
    static constexpr char RegistrationFailedText[] = "The automation server could not register itself.";

    static constexpr char UsageText[] = "Usage: amorta [/Automation | /Embedding | /RegServer | --help]\n"
                                        "\n"
                                        "Amorta computes loan payments, payment dates and amortization schedules for\n"
                                        "Homelex and other programs, as the automation server AMORTA.APPOBJ on the\n"
                                        "D-Bus session bus.\n"
                                        "\n"
                                        "  (no switch)   register the server: write its registration entries and the\n"
                                        "                bus's service file, show the notice and end\n"
                                        "  /Automation   serve until the last object is released (the session bus\n"
                                        "  /Embedding    starts the server this way when a client asks for it)\n"
                                        "  /Reg...       take the bus name for a moment and end, writing nothing\n"
                                        "  --help        print this text and end\n"
                                        "\n"
                                        "A switch may begin with \"/\" or \"-\".\n";

    enum class StartMode { Serve, RegisterQuietly, RegisterAndNotify, ShowUsage };

    // arguments: the command line after the program name. program: the
    // server's own path, written into the registration (default: this
    // process's executable).
    explicit CAmortaApp(std::vector<std::string> arguments, std::filesystem::path program = {});
    ~CAmortaApp();
    CAmortaApp(const CAmortaApp&) = delete;
    CAmortaApp& operator=(const CAmortaApp&) = delete;

    static StartMode startModeOf(const std::vector<std::string>& arguments);
    // The entries and the service file that let a client start this server.
    static platform::LocalServerRegistration registration(const std::filesystem::path& program);

    // Whether the notice can be shown in a window (default true).
    void setWindowsVisible(bool visible) { m_windowsVisible = visible; }

    // True when the program goes on to serve (run the event loop), false
    // when it ends now; exitCode() then says how.
    bool InitInstance();
    // Serves until the server has finished; the process's exit code.
    int Run();
    int exitCode() const { return m_exitCode; }

    // Writes the registry entries and the service file; false with the
    // reason when a write failed.
    bool UpdateRegistry(std::string* error) const;

private:
    std::vector<std::string> m_arguments;
    std::filesystem::path m_program;
    std::unique_ptr<platform::AutomationServer> m_server;
    int m_exitCode = 0;
    bool m_windowsVisible = true;
};
