// Registration entries and the D-Bus service file of a local server.
#include "platform/automation/ServerRegistration.h"

#include "platform/automation/AutomationWire.h"
#include "platform/registry/FileTypeRegistration.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace ServerRegistration {

namespace {

// Stores the reason only when the caller passed a string for it, and returns false so that a
// failed check can report and leave in one statement.
bool fail(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
    return false;
}

} // namespace

bool writeRegistryEntries(Registry& registry, const LocalServerRegistration& server, std::string* error)
{
    const std::string& progId = server.progId;
    const std::string classKey = "CLSID\\" + server.classId;
    // The reason names the key along with the registry's own error text, since six writes share
    // this path.
    auto set = [&](const std::string& key, std::string_view value) {
        if (registry.setDefaultValue(key, value))
            return true;
        return fail(error, "The registration database could not be written (" + key + "): " + registry.lastError());
    };
    // A key whose default value is an empty text counts as having none and is written. A text
    // already there is kept and still counts as success, so the chain below goes on.
    auto setIfEmpty = [&](const std::string& key, std::string_view value) {
        const auto present = registry.value(key);
        if (present && !present->empty())
            return true;
        return set(key, value);
    };
    // The chain stops at the first write that fails, and the entries written before it stay in the
    // database. Running it again with the same registration writes the same values.
    return setIfEmpty(progId, progId) && set(progId + "\\CLSID", server.classId) && setIfEmpty(classKey, progId)
        && set(classKey + "\\ProgID", progId) && set(classKey + "\\InprocHandler32", "ole32.dll")
        && set(classKey + "\\LocalServer32", server.program.string());
}

std::filesystem::path serviceFolder()
{
    return userDataFolder() / "dbus-1" / "services";
}

// The ProgID goes into the file name as it stands; writeServiceFile checks that it can be a bus
// name before it asks for this path.
std::filesystem::path serviceFilePath(std::string_view progId)
{
    return serviceFolder() / (std::string(progId) + ".service");
}

// Between single quotes the shell takes everything literally, so a quote inside has to close the
// quoted part, add an escaped quote and open it again. An empty argument gives two quotes and so
// remains a word of its own.
std::string quoteArgument(std::string_view argument)
{
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

// Quoting comes first and the doubling of backslashes second, the reverse of the order in which
// the bus undoes them.
std::string serviceFileText(const LocalServerRegistration& server)
{
    std::string exec = quoteArgument(server.program.string());
    for (const auto& argument : server.arguments)
        exec += ' ' + quoteArgument(argument);
    // The bus reads the value as a key file does before it splits the
    // command line, so every backslash is written twice.
    std::string value;
    // For the program /opt/it's the quoted text '/opt/it'\''s' becomes '/opt/it'\\''s' in the
    // file.
    for (char c : exec) {
        value += c;
        if (c == '\\')
            value += c;
    }
    return "[D-BUS Service]\nName=" + server.progId + "\nExec=" + value + "\n";
}

bool writeServiceFile(const LocalServerRegistration& server, std::string* error)
{
    // All checks come before the first change on disk, so a refused registration leaves no folder
    // or file behind.
    if (!AutomationWire::isValidBusName(server.progId))
        return fail(error, "\"" + server.progId + "\" cannot be a bus name");
    if (!server.program.is_absolute())
        return fail(error, "The server's path is not absolute: " + server.program.string());
    // A line break (or a NUL) cannot be carried by the one-line command.
    auto unsafe = [](const std::string& text) {
        // The explicit length 3 keeps the NUL in the set; without it the text would end before the
        // NUL and only the two line breaks would be looked for.
        return text.find_first_of(std::string("\n\r\0", 3)) != std::string::npos;
    };
    if (unsafe(server.program.string()))
        return fail(error, "The server's path cannot be written into a service file");
    for (const auto& argument : server.arguments) {
        if (unsafe(argument))
            return fail(error, "A server argument cannot be written into a service file");
    }

    const std::filesystem::path target = serviceFilePath(server.progId);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec)
        return fail(error, "The folder " + target.parent_path().string() + " cannot be made: " + ec.message());

    // The temporary file lies in the target's own folder because a rename replaces a file in one
    // step only within one file system. The process id keeps two processes from writing the same
    // one, and the bus passes over it as its name does not end in ".service".
    const std::filesystem::path temporary =
        target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << serviceFileText(server);
        // Pushes the buffered bytes out now, so that a full disk shows in the stream's state
        // before the rename puts the file in place.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return fail(error, "The service file " + target.string() + " cannot be written");
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // A second error code, so that the removal does not overwrite the rename's reason, which
        // the message below still needs.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail(error, "The service file " + target.string() + " cannot be written: " + ec.message());
    }
    return true;
}

void reloadBusConfiguration()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig"));
    // Waits up to five seconds for the answer and drops it, so a refusal or a timeout goes
    // unreported.
    bus.call(call, QDBus::Block, 5000);
}

} // namespace ServerRegistration

} // namespace platform
