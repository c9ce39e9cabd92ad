// The temporaries that a writer holding its file's lock makes beside the
// file, to rename over it once they are whole: a prefix of the writer's
// own, then the six characters mkstemp fills in. A write cut short (a
// crash, a kill) leaves one behind; the next holder of the lock, the only
// writer then, removes them.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The mkstemp template of a temporary in the folder: the prefix and
// "XXXXXX".
std::string temporaryTemplate(const std::filesystem::path& folder, const std::string& prefix);

// Removes the regular files (not links) of the folder named by the prefix
// and six more characters. The folder "" is the current one.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix);

} // namespace platform
