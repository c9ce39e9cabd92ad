// A private session bus for the server tests, and the small tools they
// share: reading a PDF's text and page count.
//
// The bus is a dbus-daemon of its own whose service folder lies in a
// temporary folder, so the server is found only through the service file
// that its registration writes there. Every variable the server reads
// (XDG_DATA_HOME, HOMELEX_CONFIG_DIR, HOMELEX_WINDOWS_DIR,
// HOMELEX_PRINT_TO_PDF) is set before the daemon starts, so an activated
// server sees the test's folders too; DBUS_SESSION_BUS_ADDRESS then names
// the private bus for this process and for the tools it runs.
#pragma once

#include "tests/support/PdfText.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testbus {

struct Folders {
    std::filesystem::path root;
    std::filesystem::path data; // XDG_DATA_HOME
    std::filesystem::path config; // HOMELEX_CONFIG_DIR (registration database)
    std::filesystem::path windows; // HOMELEX_WINDOWS_DIR (AMORTA.INI)
    std::filesystem::path pdf; // HOMELEX_PRINT_TO_PDF
    std::filesystem::path serviceFolder() const { return data / "dbus-1" / "services"; }
};

// What the programs that the bus starts find of a display: the offscreen
// window system, or nothing at all (no DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM in the daemon's environment), as when a headless session
// starts the server.
enum class ActivatedDisplay { Offscreen, None };

// Sets the variables and starts the daemon (once per process: the first
// call's display holds); stopped at exit. This process itself always uses
// the offscreen window system.
const Folders& start(ActivatedDisplay display = ActivatedDisplay::Offscreen);
const std::string& address();
// Ends the daemon now (the folders stay until exit).
void stopBus();

// Whether the bus name has an owner now.
bool hasOwner(const std::string& name);
// Waits until the name has no owner; false when it still has after ms.
bool waitUntilGone(const std::string& name, int milliseconds);

// The built server program.
std::filesystem::path amortaProgram();

// pdftotext -layout, pages split at form feeds; pdfinfo's page count.
using testsupport::pdfPageCount;
using testsupport::pdfPages;

} // namespace testbus
