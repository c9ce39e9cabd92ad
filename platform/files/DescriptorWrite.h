// Writing all of a text to an open file descriptor: write(2) may take less
// than it is given and may be interrupted, so the rest is written again
// until every byte is out or a write fails.
#pragma once

#include <string_view>

namespace platform {

// True when every byte was written. On false, errno says why; a write that
// takes nothing (a full disk) gives ENOSPC.
bool writeAll(int descriptor, std::string_view bytes);

} // namespace platform
