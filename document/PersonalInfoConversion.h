// The start-up conversion of an older address book: "PERSINFO.DAT" in the
// program folder is read with the reader of its version and its persons are
// added to the address store. The old file is deleted only when every
// person was added and written; otherwise it stays as it was, the store is
// put back as it was before (so that the next start-up does not add the
// persons twice), and then the user is told. A conversion stopped part-way
// (the program killed, the session ended) is put back by the next one.
#pragma once

#include <string>

// The old address book's file name.
inline constexpr const char* PersonalInfoFileName = "PERSINFO.DAT";

// Converts "PERSINFO.DAT" of the program folder (Windows-1252 text) when it
// is there; TRUE when the file existed.
bool ConvertPersonalInfoFile(const std::string& programFolder);
