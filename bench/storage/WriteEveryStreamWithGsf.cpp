// Writer program of the fresh-process benchmark on libgsf, the yardstick
// for our compound files: does what WriteEveryStreamWithOurs "new" does,
// through libgsf's compound-file writer over its ordinary file output, and
// makes the file as safe as our commit does: written beside its name,
// flushed to the disk, renamed into place, its folder flushed. Built for
// the benchmark only.
//
// Usage: WriteEveryStreamWithGsf SHAPE FILE [REPEATS]

#include "FreshProcessReport.h"
#include "FreshProcessSample.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::uint64_t nanosecondsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

void syncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct Run {
    std::uint64_t nanoseconds = 0;
    std::uint64_t finalNanoseconds = 0;
};

bool writeNew(const std::string& path, const std::vector<std::size_t>& sizes, const freshprocess::SampleBytes& bytes,
              freshprocess::Report& report, Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file)
        return false;
    GsfOutput* sink = gsf_output_stdio_new_FILE(temporary.c_str(), file, TRUE);
    GsfOutfile* outfile = gsf_outfile_msole_new(sink);
    report.streams = 0;
    report.bytes = 0;
    bool ok = outfile != nullptr;
    for (int i = 0; ok && i < freshprocess::StreamCount; ++i) {
        GsfOutput* stream = gsf_outfile_new_child(outfile, freshprocess::streamName(i).c_str(), FALSE);
        if (!stream) {
            ok = false;
            break;
        }
        bytes.forEachPiece(i, sizes[i],
                           [&](const std::uint8_t* p, std::size_t n) { ok = ok && gsf_output_write(stream, n, p); });
        ok = gsf_output_close(stream) && ok;
        g_object_unref(stream);
        ++report.streams;
        report.bytes += sizes[i];
    }
    const auto finalStart = std::chrono::steady_clock::now();
    // Closing the compound file closes its sink too.
    if (outfile) {
        ok = gsf_output_close(GSF_OUTPUT(outfile)) && ok;
        g_object_unref(outfile);
    } else {
        ok = false;
        gsf_output_close(sink);
    }
    g_object_unref(sink);
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(fd) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    syncFolderOf(path);
    run.finalNanoseconds = nanosecondsSince(finalStart);
    run.nanoseconds = nanosecondsSince(start);
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const freshprocess::SampleShape* shape = freshprocess::shapeNamed(argv[1]);
    const std::string path = argv[2];
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 0;
    if (!shape)
        return 2;
    // The library's own start-up, like the loading of its shared objects,
    // is left out of the timed work.
    gsf_init();
    const std::vector<std::size_t> sizes = freshprocess::streamSizes(*shape);
    const freshprocess::SampleBytes bytes;
    freshprocess::Report report;
    report.startKilobytes = freshprocess::memoryFigure("VmRSS");
    for (int round = 0; round <= repeats; ++round) {
        if (round > 0)
            ::unlink(path.c_str());
        const std::uint64_t faultsBefore = freshprocess::pageFaults();
        Run run;
        if (!writeNew(path, sizes, bytes, report, run))
            return 1;
        if (round == 0) {
            report.firstNanoseconds = run.nanoseconds;
            report.finalNanoseconds = run.finalNanoseconds;
            report.firstFaults = freshprocess::pageFaults() - faultsBefore;
        } else if (report.laterNanoseconds == 0 || run.nanoseconds < report.laterNanoseconds) {
            report.laterNanoseconds = run.nanoseconds;
        }
    }
    report.peakKilobytes = freshprocess::memoryFigure("VmHWM");
    freshprocess::print(report);
    return 0;
}
