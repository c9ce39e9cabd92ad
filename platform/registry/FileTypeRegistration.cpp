// The desktop entry and the shared-mime-info type of a document type, and
// the cache programs that make the desktop see them.
#include "platform/registry/FileTypeRegistration.h"

#include "platform/files/DescriptorWrite.h"
#include "platform/files/PathLookup.h"
#include "platform/files/WholeFile.h"
#include "platform/process/ProgramRun.h"

#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// A cache program that hangs (a stuck file system) must not hold the
// program's start for ever.
constexpr auto CacheProgramTimeLimit = std::chrono::seconds(20);

bool isValidUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6         ? 2
            : (lead >> 4) == 0xE         ? 3
            : (lead >> 3) == 0x1E        ? 4
                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode.
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

bool hasControlCharacter(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// A string value of a desktop entry: the escapes every reader undoes
// before it looks at the value.
std::string entryString(const std::string& text)
{
    std::string value;
    for (char c : text) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

std::string entryList(const std::vector<std::string>& items)
{
    std::string value;
    for (const std::string& item : items) {
        for (char c : entryString(item)) {
            if (c == ';')
                value += '\\';
            value += c;
        }
        value += ';';
    }
    return value;
}

std::string xmlText(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Every byte as an octal escape, as shared-mime-info reads a string match.
std::string magicValue(const std::string& bytes)
{
    std::string value;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        value += '\\';
        value += static_cast<char>('0' + ((byte >> 6) & 7));
        value += static_cast<char>('0' + ((byte >> 3) & 7));
        value += static_cast<char>('0' + (byte & 7));
    }
    return value;
}

// Replaces the file with the text unless it holds it already; true when it
// holds it afterwards. `changed` tells whether it was written.
bool writeIfDifferent(const fs::path& file, const std::string& text, bool& changed, std::string& problem)
{
    changed = false;
    std::string present;
    if (readWholeFile(file, present) && present == text)
        return true;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
        problem = "the folder " + file.parent_path().string() + " cannot be made: " + error.message();
        return false;
    }
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        problem = "a file cannot be made in " + file.parent_path().string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(descriptor, 0644);
    const bool complete = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!complete || ::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = file.string() + " cannot be written: " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    changed = true;
    return true;
}

// Runs the program on the folder, its output discarded; true when it was
// found and ended with status 0 within the time limit.
bool runCacheProgram(const std::string& name, const fs::path& folder)
{
    const fs::path program = findOnPath(name);
    return !program.empty() && runProgram(program, {folder.string()}, CacheProgramTimeLimit).succeeded();
}

} // namespace

fs::path userDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / ".local" / "share";
}

fs::path desktopDataFolder()
{
    const char* folder = std::getenv("HOMELEX_DESKTOP_DIR");
    if (folder && *folder && fs::path(folder).is_absolute())
        return fs::path(folder);
    return userDataFolder();
}

fs::path desktopEntryPath(const FileTypeRegistration& registration)
{
    return desktopDataFolder() / "applications" / (registration.applicationId + ".desktop");
}

fs::path mimePackagePath(const FileTypeRegistration& registration)
{
    return desktopDataFolder() / "mime" / "packages" / (registration.applicationId + ".xml");
}

std::optional<std::string> desktopExecValue(const fs::path& program)
{
    const std::string path = program.string();
    if (!program.is_absolute() || !isValidUtf8(path) || hasControlCharacter(path))
        return std::nullopt;
    // Inside double quotes the command's parser takes these four literally
    // only behind a backslash; a percent sign is doubled, or it would read
    // as a field code.
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += "\" %f";
    // The whole value is a string of the entry: its backslashes are undone
    // once before the command is parsed.
    return entryString(quoted);
}

std::optional<std::string> desktopEntryText(const FileTypeRegistration& registration)
{
    std::optional<std::string> exec = desktopExecValue(registration.program);
    if (!exec)
        return std::nullopt;
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + entryString(registration.applicationName) + "\n";
    if (!registration.genericName.empty())
        text += "GenericName=" + entryString(registration.genericName) + "\n";
    if (!registration.comment.empty())
        text += "Comment=" + entryString(registration.comment) + "\n";
    text += "Exec=" + *exec + "\n";
    text += "Terminal=false\n";
    text += "MimeType=" + entryList({registration.mimeType}) + "\n";
    if (!registration.categories.empty())
        text += "Categories=" + entryList(registration.categories) + "\n";
    return text;
}

std::string mimePackageText(const FileTypeRegistration& registration)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    text += "  <mime-type type=\"" + xmlText(registration.mimeType) + "\">\n";
    text += "    <comment>" + xmlText(registration.typeComment) + "</comment>\n";
    if (!registration.parentType.empty())
        text += "    <sub-class-of type=\"" + xmlText(registration.parentType) + "\"/>\n";
    // Below the broader type's own priority: a file of the broader type
    // that lacks the extension stays of that type.
    if (!registration.magic.empty())
        text += "    <magic priority=\"40\">\n      <match type=\"string\" offset=\"0\" value=\""
            + magicValue(registration.magic) + "\"/>\n    </magic>\n";
    text += "    <glob pattern=\"*" + xmlText(registration.extension) + "\"/>\n";
    text += "  </mime-type>\n</mime-info>\n";
    return text;
}

FileTypeRegistrationResult registerFileType(const FileTypeRegistration& registration)
{
    FileTypeRegistrationResult result;
    std::optional<std::string> entry = desktopEntryText(registration);
    if (!entry) {
        result.problem = "the program's path cannot be written into a desktop entry: " + registration.program.string();
        return result;
    }
    const fs::path entryFile = desktopEntryPath(registration);
    const fs::path packageFile = mimePackagePath(registration);
    bool entryChanged = false;
    bool packageChanged = false;
    if (!writeIfDifferent(packageFile, mimePackageText(registration), packageChanged, result.problem)
        || !writeIfDifferent(entryFile, *entry, entryChanged, result.problem))
        return result;
    result.registered = true;
    result.filesChanged = entryChanged || packageChanged;

    std::error_code error;
    const fs::path mimeFolder = packageFile.parent_path().parent_path();
    const fs::path applicationsFolder = entryFile.parent_path();
    bool ran = false;
    if (packageChanged || !fs::exists(mimeFolder / "mime.cache", error))
        ran = runCacheProgram("update-mime-database", mimeFolder) || ran;
    if (entryChanged || !fs::exists(applicationsFolder / "mimeinfo.cache", error))
        ran = runCacheProgram("update-desktop-database", applicationsFolder) || ran;
    result.cachesUpdated = ran;
    return result;
}

} // namespace platform
