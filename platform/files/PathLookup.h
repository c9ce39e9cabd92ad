// File names as Windows treats them: '\' and '/' both separate folders, and a
// name matches a file whatever the case of its letters. Names inside the
// program are Windows-1252 text; the file system holds UTF-8.
//
// resolvePath walks the path one component at a time and, where the exact
// name does not exist, takes the entry of the folder whose name equals it
// ignoring case (the first in name order, should several differ only in
// case). "." and ".." are taken as they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A Windows-style path (Windows-1252, '\' or '/') as a native path, no
// lookup. A drive prefix such as "C:" is kept as a name.
std::filesystem::path nativePath(std::string_view windowsPath);

// The native path's text in Windows-1252, with '/' separators.
std::string windowsText(const std::filesystem::path& path);

// The existing file or folder that the path names, found case-insensitively
// below `base` for a relative path (the current folder when base is empty).
std::optional<std::filesystem::path> resolvePath(std::string_view windowsPath, const std::filesystem::path& base = {});
std::optional<std::filesystem::path> resolvePath(const std::filesystem::path& path);
// Text arguments are Windows paths (these spare callers an ambiguous call).
inline std::optional<std::filesystem::path> resolvePath(const std::string& windowsPath,
                                                        const std::filesystem::path& base = {})
{
    return resolvePath(std::string_view(windowsPath), base);
}
inline std::optional<std::filesystem::path> resolvePath(const char* windowsPath, const std::filesystem::path& base = {})
{
    return resolvePath(std::string_view(windowsPath ? windowsPath : ""), base);
}

// The path with its existing leading components resolved case-insensitively
// and the rest as given: where a new file of that name would go.
std::filesystem::path resolveForWriting(const std::filesystem::path& path);

bool fileExists(std::string_view windowsPath, const std::filesystem::path& base = {});

// The program of that name (native, UTF-8) in a folder of PATH: the first
// regular file there that may be run. Relative PATH entries are skipped, as
// they would depend on the current folder. Empty when none is there.
std::filesystem::path findOnPath(const std::string& name);

// Wildcard match of a file name as Windows does it, ignoring case: '*' any
// run, '?' one character; "*.*" matches every name, with or without a dot.
bool matchesWildcard(std::string_view name, std::string_view pattern);

} // namespace platform
