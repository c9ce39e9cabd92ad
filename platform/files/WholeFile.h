// Reading a whole file into memory through one descriptor, as the small
// text files of the layer (INI files, the registration database) are read.
#pragma once

#include "platform/files/RegularFile.h"

#include <filesystem>
#include <string>

namespace platform {

// Every byte of the file, read until its end; interrupted reads are taken
// up again. False when the file cannot be opened, is no regular file (a
// FIFO there is refused, never waited on) or a read fails: `text` then
// holds no partial file that a caller could mistake for the whole, and
// `problem`, when given, says why.
bool readWholeFile(const std::filesystem::path& file, std::string& text, FileOpenResult* problem = nullptr);

} // namespace platform
