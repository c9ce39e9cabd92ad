// What a reader program run by the fresh-process benchmark tells its parent:
// how long opening the file and reading every stream took inside the
// process, what it read, and the process's memory before and at its peak.
//
// The peak is the kernel's high-water mark of the program's own address
// space (VmHWM), which starts again at exec; the rusage of a spawned child
// would also count the pages it shared with its parent before the exec.
// Shared by the reader programs and the benchmark; not a general helper.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace freshprocess {

struct Report {
    std::uint64_t firstReadNanoseconds = 0; // the first open and read of every stream
    std::uint64_t laterReadNanoseconds = 0; // the fastest of the repeated ones (0 without repeats)
    std::uint64_t streams = 0;
    std::uint64_t bytes = 0;
    std::uint64_t startKilobytes = 0; // resident before the first open
    std::uint64_t peakKilobytes = 0;  // highest resident size of the program
};

// A "VmRSS"/"VmHWM" figure of /proc/self/status in kilobytes, 0 when absent.
inline std::uint64_t memoryFigure(const char* name)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    std::uint64_t value = 0;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            value = std::strtoull(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

inline void print(const Report& report)
{
    std::printf("%llu %llu %llu %llu %llu %llu\n", static_cast<unsigned long long>(report.firstReadNanoseconds),
                static_cast<unsigned long long>(report.laterReadNanoseconds),
                static_cast<unsigned long long>(report.streams), static_cast<unsigned long long>(report.bytes),
                static_cast<unsigned long long>(report.startKilobytes),
                static_cast<unsigned long long>(report.peakKilobytes));
}

inline bool parse(const std::string& line, Report& report)
{
    unsigned long long values[6] {};
    if (std::sscanf(line.c_str(), "%llu %llu %llu %llu %llu %llu", &values[0], &values[1], &values[2], &values[3],
                    &values[4], &values[5])
        != 6)
        return false;
    report = {values[0], values[1], values[2], values[3], values[4], values[5]};
    return true;
}

} // namespace freshprocess
