// Reading a document file with an outside reader (python3-olefile), so that
// tests judge what we write by what others can open.
#pragma once

#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace doctest_support {

struct OleEntry {
    bool isStorage = false;
    int directoryIndex = 0;
    std::string path; // names joined by '/'
    std::string data; // stream bytes
};

// The elements in directory order; empty with `error` set when olefile
// refuses the file.
std::vector<OleEntry> olefileEntries(const std::filesystem::path& file, std::string& error);
// The summary-information properties as olefile parses them: id to
// value text (see ole_summary.py). Empty with `error` set on failure.
std::map<int, std::string> olefileSummary(const std::filesystem::path& file, std::string& error);

// The stream of that path, or nullptr.
const OleEntry* findEntry(const std::vector<OleEntry>& entries, const std::string& path);

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

} // namespace doctest_support
