// Registering a local automation server: its entries in the registration
// database (ProgID -> class id -> program) and the D-Bus service file that
// lets the bus start it when a client asks for its ProgID.
//
// The service file lies in $XDG_DATA_HOME/dbus-1/services (by default
// ~/.local/share/dbus-1/services) and is named after the ProgID. Its command
// line quotes the program's path, so a path with blanks (or quotes) starts
// the right program. Files are replaced atomically.
#pragma once

#include "platform/registry/Registry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct LocalServerRegistration {
    std::string progId; // also the bus name
    std::string classId; // registry form with braces: "{...}"
    std::filesystem::path program; // absolute
    std::vector<std::string> arguments = {"/Automation"}; // what the bus starts it with
};

namespace ServerRegistration {

// Writes, under the root of the database:
//   <ProgID> = <ProgID> (only when the key has no value yet)
//   <ProgID>\CLSID = <class id>
//   CLSID\<class id> = <ProgID> (only when the key has no value yet)
//   CLSID\<class id>\ProgID = <ProgID>
//   CLSID\<class id>\InprocHandler32 = "ole32.dll"
//   CLSID\<class id>\LocalServer32 = <program path>
// False with a reason when a value cannot be written.
bool writeRegistryEntries(Registry& registry, const LocalServerRegistration& server, std::string* error = nullptr);

// The folder the session bus reads user service files from.
std::filesystem::path serviceFolder();
std::filesystem::path serviceFilePath(std::string_view progId);
// Writes the service file; false with a reason when it cannot be written
// or the path cannot be put on a command line (a line break in it).
bool writeServiceFile(const LocalServerRegistration& server, std::string* error = nullptr);
// The file's text; the Exec value's backslashes are doubled, as the bus
// unescapes the value before it splits the command line.
std::string serviceFileText(const LocalServerRegistration& server);
// One word of a service file's command line, quoted for the bus's
// shell-like parser: 'it'\''s' for it's.
std::string quoteArgument(std::string_view argument);

// Asks the session bus to read its service files again (best effort; a
// freshly written file is then found at once).
void reloadBusConfiguration();

} // namespace ServerRegistration

} // namespace platform
