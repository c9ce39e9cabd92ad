// Reading a whole file into memory through one descriptor, as the small
// text files of the layer (INI files, the registration database) are read.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Every byte of the file, read until its end; interrupted reads are taken
// up again. False, with errno set by the call that failed, when the file
// cannot be opened or a read fails: `text` then holds no partial file
// that a caller could mistake for the whole.
bool readWholeFile(const std::filesystem::path& file, std::string& text);

} // namespace platform
