// Windows-style paths on a case-sensitive file system: conversion between
// the program's Windows-1252 path text and native paths, and the lookup of
// a name ignoring case, one component at a time.
#include "platform/files/PathLookup.h"

#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

bool entryExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The name as the program sees it, or nullopt when the native name has no
// Windows-1252 form (it then matches only exactly).
std::optional<std::string> programName(const std::string& nativeName)
{
    std::string text = utf8ToCp1252(nativeName);
    if (cp1252ToUtf8(text) != nativeName)
        return std::nullopt;
    return text;
}

// The entry of `folder` whose name equals `name` ignoring case; the first in
// name order when several do.
std::optional<fs::path> findIgnoringCase(const fs::path& folder, const std::string& name)
{
    const std::optional<std::string> wanted = programName(name);
    if (!wanted)
        return std::nullopt;
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        return std::nullopt;
    std::vector<std::string> candidates;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;
        const std::string entryName = it->path().filename().string();
        const std::optional<std::string> text = programName(entryName);
        if (text && equalsNoCase(*text, *wanted))
            candidates.push_back(entryName);
    }
    if (candidates.empty())
        return std::nullopt;
    std::sort(candidates.begin(), candidates.end());
    return folder / candidates.front();
}

// Resolves as many leading components as exist; `rest` receives the index
// of the first component that was not found (components.size() when all
// were).
fs::path resolveLeading(const fs::path& path, std::size_t& unresolved, std::vector<fs::path>& components)
{
    fs::path current = path.root_path();
    for (const fs::path& part : path.relative_path())
        if (!part.empty())
            components.push_back(part);
    unresolved = components.size();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const fs::path& part = components[i];
        if (part == "." || part == "..") {
            current /= part;
            continue;
        }
        const fs::path exact = current / part;
        if (entryExists(exact)) {
            current = exact;
            continue;
        }
        const std::optional<fs::path> found = findIgnoringCase(current, part.string());
        if (!found) {
            unresolved = i;
            return current;
        }
        current = *found;
    }
    return current;
}

} // namespace

fs::path nativePath(std::string_view windowsPath)
{
    std::string text = cp1252ToUtf8(windowsPath);
    std::replace(text.begin(), text.end(), '\\', '/');
    return fs::path(text);
}

std::string windowsText(const fs::path& path)
{
    return utf8ToCp1252(path.generic_string());
}

std::optional<fs::path> resolvePath(std::string_view windowsPath, const fs::path& base)
{
    if (windowsPath.empty())
        return std::nullopt;
    fs::path path = nativePath(windowsPath);
    if (path.is_relative() && !base.empty())
        path = base / path;
    return resolvePath(path);
}

std::optional<fs::path> resolvePath(const fs::path& path)
{
    if (path.empty())
        return std::nullopt;
    std::size_t unresolved = 0;
    std::vector<fs::path> components;
    fs::path resolved = resolveLeading(path, unresolved, components);
    if (unresolved != components.size())
        return std::nullopt;
    // "." and ".." are taken as named, so the whole result is checked once.
    if (!entryExists(resolved.empty() ? fs::path(".") : resolved))
        return std::nullopt;
    return resolved;
}

fs::path resolveForWriting(const fs::path& path)
{
    std::size_t unresolved = 0;
    std::vector<fs::path> components;
    fs::path resolved = resolveLeading(path, unresolved, components);
    for (std::size_t i = unresolved; i < components.size(); ++i)
        resolved /= components[i];
    return resolved;
}

bool fileExists(std::string_view windowsPath, const fs::path& base)
{
    return resolvePath(windowsPath, base).has_value();
}

namespace {

bool matchFrom(std::string_view name, std::string_view pattern)
{
    // Iterative glob with one back-tracking point per '*': linear enough for
    // file names and never recursive, whatever pattern a user types.
    std::size_t n = 0, p = 0;
    std::size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || toLower(pattern[p]) == toLower(name[n]))) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool matchesWildcard(std::string_view name, std::string_view pattern)
{
    if (matchFrom(name, pattern))
        return true;
    const bool hasDot = name.find('.') != std::string_view::npos;
    // "NAME.*" also matches "NAME", and "*." matches names without an extension,
    // as the Windows matcher treats a missing extension as an empty one.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !hasDot)
        return matchFrom(name, pattern.substr(0, pattern.size() - 2));
    if (!pattern.empty() && pattern.back() == '.' && !hasDot)
        return matchFrom(name, pattern.substr(0, pattern.size() - 1));
    return false;
}

fs::path findOnPath(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return {};
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t stop = folders.find(':', start);
        if (stop == std::string::npos)
            stop = folders.size();
        const std::string folder = folders.substr(start, stop - start);
        start = stop + 1;
        if (folder.empty() || folder.front() != '/')
            continue;
        const fs::path candidate = fs::path(folder) / name;
        struct stat status {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode)
            && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

} // namespace platform
