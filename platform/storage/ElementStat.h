// What a storage or a stream says about itself: the record that `stat` and
// `enumerateElements` fill in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// A class identifier: the 16 bytes exactly as the file stores them.
using ClassId = std::array<std::uint8_t, 16>;

// A time stamp as the file stores it: 100-nanosecond intervals since
// 1 January 1601 (UTC); 0 when none is recorded.
using FileTime = std::uint64_t;

enum class ElementType : std::uint32_t {
    Storage = 1,
    Stream = 2,
};

struct ElementStat {
    std::string name; // Windows-1252; the root reports "Root Entry"
    ElementType type = ElementType::Stream;
    std::uint64_t size = 0; // bytes of a stream; 0 for a storage
    ClassId classId{}; // storages only; zero for streams
    std::uint32_t stateBits = 0;
    FileTime created = 0; // storages only: streams carry no times
    FileTime modified = 0;
};

// The current time in the file's time-stamp form.
FileTime currentFileTime();

} // namespace platform
