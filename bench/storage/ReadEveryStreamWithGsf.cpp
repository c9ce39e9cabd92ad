// Reader program of the fresh-process benchmark on libgsf, the yardstick
// for our compound files: does what ReadEveryStreamWithOurs does, through
// libgsf's compound-file reader over its ordinary file input ("stdio") or
// its mapped one ("mmap"). Built for the benchmark only.
//
// Usage: ReadEveryStreamWithGsf stdio|mmap FILE [REPEATS]

#include "FreshProcessReport.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool readEveryStream(bool mapped, const char* path, std::vector<guint8>& buffer, freshprocess::Report& report)
{
    report.streams = 0;
    report.bytes = 0;
    GError* error = nullptr;
    GsfInput* input = mapped ? gsf_input_mmap_new(path, &error) : gsf_input_stdio_new(path, &error);
    if (!input) {
        g_clear_error(&error);
        return false;
    }
    GsfInfile* file = gsf_infile_msole_new(input, &error);
    g_object_unref(input);
    if (!file) {
        g_clear_error(&error);
        return false;
    }
    bool ok = true;
    const int count = gsf_infile_num_children(file);
    for (int i = 0; i < count && ok; ++i) {
        GsfInput* stream = gsf_infile_child_by_index(file, i);
        if (!stream) {
            ok = false;
            break;
        }
        if (gsf_infile_num_children(GSF_INFILE(stream)) < 0) { // a stream, not a storage
            const auto size = static_cast<std::size_t>(gsf_input_size(stream));
            if (buffer.size() < size)
                buffer.resize(size);
            if (size > 0 && !gsf_input_read(stream, size, buffer.data()))
                ok = false;
            ++report.streams;
            report.bytes += size;
        }
        g_object_unref(stream);
    }
    g_object_unref(file);
    return ok;
}

std::uint64_t nanosecondsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const bool mapped = std::strcmp(argv[1], "mmap") == 0;
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 0;
    // The library's own start-up, like the loading of its shared objects,
    // is left out of the timed work.
    gsf_init();
    freshprocess::Report report;
    report.startKilobytes = freshprocess::memoryFigure("VmRSS");
    std::vector<guint8> buffer;
    const std::uint64_t faultsBefore = freshprocess::pageFaults();
    auto start = std::chrono::steady_clock::now();
    if (!readEveryStream(mapped, argv[2], buffer, report))
        return 1;
    report.firstNanoseconds = nanosecondsSince(start);
    report.firstFaults = freshprocess::pageFaults() - faultsBefore;
    for (int i = 0; i < repeats; ++i) {
        start = std::chrono::steady_clock::now();
        if (!readEveryStream(mapped, argv[2], buffer, report))
            return 1;
        const std::uint64_t took = nanosecondsSince(start);
        if (report.laterNanoseconds == 0 || took < report.laterNanoseconds)
            report.laterNanoseconds = took;
    }
    report.peakKilobytes = freshprocess::memoryFigure("VmHWM");
    freshprocess::print(report);
    return 0;
}
