// What a program run by the fresh-process benchmarks tells its parent: how
// long its work took inside the process (reading every stream of a file,
// or writing a file of every stream), what it read or wrote, the page
// faults of that work and the process's memory before and at its peak.
//
// The peak is the kernel's high-water mark of the program's own address
// space (VmHWM), which starts again at exec; the rusage of a spawned child
// would also count the pages it shared with its parent before the exec.
// Shared by the benchmark's programs and the benchmark; not a general
// helper.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>

namespace freshprocess {

struct Report {
    std::uint64_t firstNanoseconds = 0; // the first run of the work
    std::uint64_t laterNanoseconds = 0; // the fastest of the repeated ones (0 without repeats)
    std::uint64_t streams = 0;
    std::uint64_t bytes = 0;
    std::uint64_t startKilobytes = 0; // resident before the first run
    std::uint64_t peakKilobytes = 0; // highest resident size of the program
    std::uint64_t firstFaults = 0; // page faults (minor and major) of the first run
    std::uint64_t finalNanoseconds = 0; // writers: the first run's last step, which makes the file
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

// The page faults of this process so far.
inline std::uint64_t pageFaults()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_minflt) + static_cast<std::uint64_t>(usage.ru_majflt);
}

inline void print(const Report& report)
{
    std::printf(
        "%llu %llu %llu %llu %llu %llu %llu %llu\n", static_cast<unsigned long long>(report.firstNanoseconds),
        static_cast<unsigned long long>(report.laterNanoseconds), static_cast<unsigned long long>(report.streams),
        static_cast<unsigned long long>(report.bytes), static_cast<unsigned long long>(report.startKilobytes),
        static_cast<unsigned long long>(report.peakKilobytes), static_cast<unsigned long long>(report.firstFaults),
        static_cast<unsigned long long>(report.finalNanoseconds));
}

inline bool parse(const std::string& line, Report& report)
{
    unsigned long long values[8]{};
    if (std::sscanf(line.c_str(), "%llu %llu %llu %llu %llu %llu %llu %llu", &values[0], &values[1], &values[2],
                    &values[3], &values[4], &values[5], &values[6], &values[7])
        != 8)
        return false;
    report = {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
    return true;
}

} // namespace freshprocess
