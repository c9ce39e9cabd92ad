// Time stamps in the compound file's form.

#include "platform/storage/ElementStat.h"

#include <chrono>

namespace platform {

FileTime currentFileTime()
{
    // 100-nanosecond ticks between 1 January 1601 and 1 January 1970.
    constexpr std::uint64_t UnixEpoch = 116444736000000000ull;
    const auto sinceUnix = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceUnix).count() / 100;
    return UnixEpoch + static_cast<std::uint64_t>(ticks);
}

} // namespace platform
