// The Amorta server's start-up: how it was started decides what it does.
//
//   "/Embedding" or "/Automation" (also with "-"): serve AMORTA.APPOBJ on
//       the session bus until the last object is gone;
//   "/Reg..." or "-Reg..." anywhere on the command line (case-sensitive):
//       take the bus name for the moment and end at once, writing nothing;
//   no switch: write the registration entries and the bus's service file,
//       then show the notice; a write that fails is reported instead.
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

    enum class StartMode { Serve, RegisterQuietly, RegisterAndNotify };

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
};
