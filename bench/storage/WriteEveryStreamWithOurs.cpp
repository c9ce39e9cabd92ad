// Writer program of the fresh-process benchmark, on our compound files.
//
// "new": creates FILE (transacted), writes every stream of the sample shape
// into its root and commits, as a document's first save does: the commit
// writes the file beside its name, flushes it to the disk and renames it
// into place. "change": opens FILE, which holds the shape's sample,
// transacted, changes one small stream and commits, as a later save of an
// opened document does: the streams that did not change go from the old
// file to the new one. Prints a FreshProcessReport line; with a repeat
// count it does the same that often again (a "new" run removes the file
// first, untimed) and reports the fastest.
//
// Usage: WriteEveryStreamWithOurs new|change SHAPE FILE [REPEATS]

#include "FreshProcessReport.h"
#include "FreshProcessSample.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace platform;

namespace {

constexpr std::uint32_t CreateMode =
    StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive | StorageMode::Transacted;
constexpr std::uint32_t OpenMode = StorageMode::ReadWrite | StorageMode::ShareExclusive | StorageMode::Transacted;
constexpr std::uint32_t StreamMode = StorageMode::ReadWrite | StorageMode::ShareExclusive;

std::uint64_t nanosecondsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

struct Run {
    std::uint64_t nanoseconds = 0;
    std::uint64_t commitNanoseconds = 0;
};

bool writeNew(const char* path, const freshprocess::SampleShape& shape, const std::vector<std::size_t>& sizes,
              const freshprocess::SampleBytes& bytes, freshprocess::Report& report, Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<Storage> root;
    if (CompoundFile::create(path, CreateMode, root) != StorageStatus::Ok)
        return false;
    report.streams = 0;
    report.bytes = 0;
    for (int i = 0; i < freshprocess::StreamCount; ++i) {
        std::shared_ptr<Stream> stream;
        if (root->createStream(freshprocess::streamName(i), StreamMode | StorageMode::Create, stream)
            != StorageStatus::Ok)
            return false;
        bool ok = true;
        bytes.forEachPiece(i, sizes[i], [&](const std::uint8_t* p, std::size_t n) {
            ok = ok && stream->write(p, n) == StorageStatus::Ok;
        });
        if (!ok)
            return false;
        ++report.streams;
        report.bytes += sizes[i];
    }
    const auto commitStart = std::chrono::steady_clock::now();
    if (root->commit() != StorageStatus::Ok)
        return false;
    run.commitNanoseconds = nanosecondsSince(commitStart);
    root.reset();
    run.nanoseconds = nanosecondsSince(start);
    return true;
}

// Overwrites the start of stream 0 (a stream of the mini stream) with
// `round`'s bytes.
bool changeOne(const char* path, const std::vector<std::size_t>& sizes, int round, freshprocess::Report& report,
               Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<Storage> root;
    if (CompoundFile::open(path, OpenMode, root) != StorageStatus::Ok)
        return false;
    std::shared_ptr<Stream> stream;
    if (root->openStream(freshprocess::streamName(0), StreamMode, stream) != StorageStatus::Ok)
        return false;
    const std::string changed(std::min<std::size_t>(64, sizes[0]), static_cast<char>('a' + round % 26));
    if (stream->write(changed.data(), changed.size()) != StorageStatus::Ok)
        return false;
    stream.reset();
    const auto commitStart = std::chrono::steady_clock::now();
    if (root->commit() != StorageStatus::Ok)
        return false;
    run.commitNanoseconds = nanosecondsSince(commitStart);
    root.reset();
    run.nanoseconds = nanosecondsSince(start);
    report.streams = freshprocess::StreamCount;
    report.bytes = 0;
    for (std::size_t size : sizes)
        report.bytes += size;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const bool fresh = std::strcmp(argv[1], "new") == 0;
    const freshprocess::SampleShape* shape = freshprocess::shapeNamed(argv[2]);
    const char* path = argv[3];
    const int repeats = argc > 4 ? std::atoi(argv[4]) : 0;
    if (!shape || (!fresh && std::strcmp(argv[1], "change") != 0))
        return 2;
    const std::vector<std::size_t> sizes = freshprocess::streamSizes(*shape);
    const freshprocess::SampleBytes bytes;
    freshprocess::Report report;
    report.startKilobytes = freshprocess::memoryFigure("VmRSS");
    for (int round = 0; round <= repeats; ++round) {
        if (fresh && round > 0)
            ::unlink(path);
        const std::uint64_t faultsBefore = freshprocess::pageFaults();
        Run run;
        if (fresh ? !writeNew(path, *shape, sizes, bytes, report, run) : !changeOne(path, sizes, round, report, run))
            return 1;
        if (round == 0) {
            report.firstNanoseconds = run.nanoseconds;
            report.finalNanoseconds = run.commitNanoseconds;
            report.firstFaults = freshprocess::pageFaults() - faultsBefore;
        } else if (report.laterNanoseconds == 0 || run.nanoseconds < report.laterNanoseconds) {
            report.laterNanoseconds = run.nanoseconds;
        }
    }
    report.peakKilobytes = freshprocess::memoryFigure("VmHWM");
    freshprocess::print(report);
    return 0;
}
