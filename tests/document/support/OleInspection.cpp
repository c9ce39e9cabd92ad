// Runs ole_entries.py and parses its lines.
#include "OleInspection.h"

#include "tests/support/ShellCommand.h"

#include <cstdlib>
#include <sstream>

namespace doctest_support {

namespace {

// Lets Python scripts read a compound file and turns their printed lines into entries or
// properties. runScript quotes the paths, starts the script and collects its output; the public
// functions split the lines at tabs and decode names and values through unescape and fromHex. If a
// script fails, its output becomes the error text and the result is empty.
std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after "\x"; any other backslash is copied as it is. "\x05A" gives
        // the byte 5 and then "A": i moves by 3 here and by 1 in the loop.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string fromHex(const std::string& hex)
{
    std::string out;
    // A lone dash stands for no bytes, as opposed to hex digits.
    if (hex == "-")
        return out;
    // Takes digits in pairs, so "4142" gives "AB"; a single digit left at the end is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::filesystem::path scriptPath(const char* name = "ole_entries.py")
{
    // Beside this file, wherever the tests run from.
    return std::filesystem::path(HOMELEX_TEST_SOURCE_DIR "/tests/document/support") / name;
}

bool runScript(const char* script, const std::filesystem::path& file, std::string& output)
{
    int exitStatus = -1;
    // Error output is merged in, so a Python traceback reaches the caller as the error text.
    output = testsupport::commandOutput("/usr/bin/python3 " + testsupport::shellQuoted(scriptPath(script).string())
                                            + " " + testsupport::shellQuoted(file.string()) + " 2>&1",
                                        &exitStatus);
    // Callers take an empty error text to mean success, so a silent failure must be given some
    // words.
    if (exitStatus != 0 && output.empty())
        output = "python3 failed without a word";
    return exitStatus == 0;
}

} // namespace

std::vector<OleEntry> olefileEntries(const std::filesystem::path& file, std::string& error)
{
    std::string output;
    if (!runScript("ole_entries.py", file, output)) {
        error = output;
        return {};
    }
    std::vector<OleEntry> entries;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, index, path, data;
        std::getline(fields, kind, '\t');
        std::getline(fields, index, '\t');
        std::getline(fields, path, '\t');
        std::getline(fields, data, '\t');
        OleEntry entry;
        entry.isStorage = kind == "S";
        entry.directoryIndex = std::stoi(index);
        entry.path = unescape(path);
        entry.data = fromHex(data);
        entries.push_back(entry);
    }
    return entries;
}

std::map<int, std::string> olefileSummary(const std::filesystem::path& file, std::string& error)
{
    std::string output;
    if (!runScript("ole_summary.py", file, output)) {
        error = output;
        return {};
    }
    std::map<int, std::string> properties;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the first tab only, so a value may contain tabs itself. Lines without a tab
        // are skipped.
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            properties[std::stoi(line.substr(0, tab))] = unescape(line.substr(tab + 1));
    }
    return properties;
}

// Compares the whole path, names joined by '/'. The pointer refers into the caller's vector and
// holds only as long as that vector is alive and unchanged.
const OleEntry* findEntry(const std::vector<OleEntry>& entries, const std::string& path)
{
    for (const OleEntry& entry : entries) {
        if (entry.path == path)
            return &entry;
    }
    return nullptr;
}

} // namespace doctest_support
