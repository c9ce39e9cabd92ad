// Reader program of the fresh-process benchmark, on our compound files:
// opens the file named on the command line, reads every stream of its root
// into one buffer that grows to the largest stream, closes the file, and
// prints a FreshProcessReport line. With a repeat count it then does the
// same that often again in the same process and reports the fastest.
//
// Usage: ReadEveryStreamWithOurs FILE [REPEATS]

#include "FreshProcessReport.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/Stream.h"

#include <chrono>
#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

constexpr std::uint32_t ReadExclusive = 0x10;

bool readEveryStream(const char* path, std::vector<char>& buffer, freshprocess::Report& report)
{
    report.streams = 0;
    report.bytes = 0;
    std::shared_ptr<Storage> root;
    if (CompoundFile::open(path, ReadExclusive, root) != StorageStatus::Ok)
        return false;
    std::vector<ElementStat> elements;
    if (root->enumerateElements(elements) != StorageStatus::Ok)
        return false;
    for (const ElementStat& element : elements) {
        if (element.type != ElementType::Stream)
            continue;
        std::shared_ptr<Stream> stream;
        if (root->openStream(element.name, ReadExclusive, stream) != StorageStatus::Ok)
            return false;
        if (buffer.size() < element.size)
            buffer.resize(element.size);
        std::size_t got = 0;
        if (stream->read(buffer.data(), element.size, &got) != StorageStatus::Ok || got != element.size)
            return false;
        ++report.streams;
        report.bytes += got;
    }
    return true;
}

std::uint64_t nanosecondsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 0;
    freshprocess::Report report;
    report.startKilobytes = freshprocess::memoryFigure("VmRSS");
    std::vector<char> buffer;
    const std::uint64_t faultsBefore = freshprocess::pageFaults();
    auto start = std::chrono::steady_clock::now();
    if (!readEveryStream(argv[1], buffer, report))
        return 1;
    report.firstNanoseconds = nanosecondsSince(start);
    report.firstFaults = freshprocess::pageFaults() - faultsBefore;
    for (int i = 0; i < repeats; ++i) {
        start = std::chrono::steady_clock::now();
        if (!readEveryStream(argv[1], buffer, report))
            return 1;
        const std::uint64_t took = nanosecondsSince(start);
        if (report.laterNanoseconds == 0 || took < report.laterNanoseconds)
            report.laterNanoseconds = took;
    }
    report.peakKilobytes = freshprocess::memoryFigure("VmHWM");
    freshprocess::print(report);
    return 0;
}
