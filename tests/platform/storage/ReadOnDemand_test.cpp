// Streams that read their bytes from the file when asked: reads anywhere in
// any layout, the copy made at the first change, saves after which the
// streams read from the new file, copies into other files, the file cut
// short or rewritten under an open file, and the memory that opening and
// reading every stream, and committing, take.

#include "AllocationTracker.h"
#include "StorageTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"

#include "platform/storage/BusErrorGuard.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/FileByteSource.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace storagetest;
using testsupport::commandOutput;
using testsupport::readFileBytes;
using testsupport::shellQuoted;
using testsupport::writeFileBytes;

namespace {

namespace Mode = StorageMode;

// Streams of the sizes where the layout changes: empty, around a mini
// sector, around the mini-stream cut-off, around a sector, and large.
ModelNode streamsOfEdgeSizes(unsigned seed)
{
    std::mt19937 random(seed);
    ModelNode model;
    const std::size_t sizes[] = {0, 1, 63, 64, 65, 4095, 4096, 4097, 70000, 300001};
    for (std::size_t size : sizes) {
        ModelNode& stream = model.children["s" + std::to_string(size)];
        stream.isStorage = false;
        stream.data = randomBytes(random, size);
    }
    ModelNode& inner = model.children["sub"].children["inner"];
    inner.isStorage = false;
    inner.data = randomBytes(random, 9000);
    return model;
}

void writeWithOurs(const std::filesystem::path& path, const ModelNode& model)
{
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create(path, CreateReadWrite | Mode::Transacted, root), StorageStatus::Ok);
    writeModel(*root, model);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
}

std::shared_ptr<Stream> openStream(Storage& storage, const std::string& name, std::uint32_t mode = ReadExclusive)
{
    std::shared_ptr<Stream> stream;
    EXPECT_EQ(storage.openStream(name, mode, stream), StorageStatus::Ok) << name;
    return stream;
}

// The whole stream from its start, and the status of the read.
StorageStatus readWhole(Stream& stream, std::string& bytes)
{
    bytes.assign(static_cast<std::size_t>(stream.size()), '\0');
    EXPECT_EQ(stream.seek(0, SeekOrigin::Begin), StorageStatus::Ok);
    std::size_t got = 0;
    const StorageStatus status = stream.read(bytes.data(), bytes.size(), &got);
    bytes.resize(got);
    return status;
}

// Descriptors of this process open on files that are no longer in any folder.
int openDeletedFiles()
{
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.size() > 10 && target.compare(target.size() - 10, 10, " (deleted)") == 0)
            ++count;
    }
    return count;
}

struct LayoutCase {
    const char* name;
    const char* writerArguments; // nullptr: written by ours
};

class ReadsInPieces : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReadsInPieces, GiveTheStreamsBytesWhereverTheyLie)
{
    const LayoutCase& c = GetParam();
    TemporaryFolder folder;
    const ModelNode model = streamsOfEdgeSizes(4);
    const std::filesystem::path path = folder / "file.cfb";
    if (c.writerArguments) {
        folder.leaveOut(path); // the independent writer's; olefile checks it here
        writeFolderTree(folder / "tree", model);
        int exitCode = 0;
        const std::string output =
            commandOutput(pythonScript("make_compound_file.py") + " " + shellQuoted((folder / "tree").string()) + " "
                              + shellQuoted(path.string()) + " " + c.writerArguments + " 2>&1",
                          &exitCode);
        ASSERT_EQ(exitCode, 0) << output;
        std::string error;
        ASSERT_EQ(olefileTree(path, error), flatten(model, hexName)) << error;
    } else {
        writeWithOurs(path, model);
    }

    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(path, ReadExclusive, root), StorageStatus::Ok);
    std::mt19937 random(11);
    std::vector<std::pair<const ModelNode*, std::shared_ptr<Storage>>> storages{{&model, root}};
    while (!storages.empty()) {
        auto [expected, storage] = storages.back();
        storages.pop_back();
        for (const auto& [name, child] : expected->children) {
            if (child.isStorage) {
                std::shared_ptr<Storage> sub;
                ASSERT_EQ(storage->openStorage(name, ReadExclusive, sub), StorageStatus::Ok);
                storages.emplace_back(&child, sub);
                continue;
            }
            std::shared_ptr<Stream> stream = openStream(*storage, name);
            ASSERT_TRUE(stream);
            // Pieces at random places and of random lengths, some running
            // past the end, which reads as far as the stream goes.
            for (int piece = 0; piece < 40; ++piece) {
                const std::size_t at = random() % (child.data.size() + 2);
                const std::size_t length = 1 + random() % std::max<std::size_t>(1, child.data.size() / 3 + 130);
                ASSERT_EQ(stream->seek(static_cast<std::int64_t>(at), SeekOrigin::Begin), StorageStatus::Ok);
                std::string bytes(length, '\0');
                std::size_t got = 0;
                ASSERT_EQ(stream->read(bytes.data(), length, &got), StorageStatus::Ok);
                const std::string want = at < child.data.size() ? child.data.substr(at, length) : std::string();
                ASSERT_EQ(bytes.substr(0, got), want) << name << " at " << at << " length " << length;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReadsInPieces,
                         ::testing::Values(LayoutCase{"ours", nullptr},
                                           LayoutCase{"scattered 512", "--sector 512 --scatter 5"},
                                           LayoutCase{"scattered 4096", "--sector 4096 --scatter 6"}));

class ReadOnDemand : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = streamsOfEdgeSizes(7);
        writeWithOurs(file, model);
        original = readFileBytes(file);
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "file.cfb";
    ModelNode model;
    std::string original;
};

TEST_F(ReadOnDemand, AChangeTouchesOnlyItsStreamAndRevertAndCommitKeepTheRest)
{
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    ModelNode changed = model;
    auto change = [&] {
        // Written into the middle, cut short, grown with zeros.
        std::shared_ptr<Stream> written = openStream(*root, "s70000", ReadWriteExclusive);
        ASSERT_EQ(written->seek(5000, SeekOrigin::Begin), StorageStatus::Ok);
        ASSERT_EQ(written->write("changed", 7), StorageStatus::Ok);
        changed.children["s70000"].data.replace(5000, 7, "changed");
        ASSERT_EQ(openStream(*root, "s300001", ReadWriteExclusive)->setSize(100000), StorageStatus::Ok);
        changed.children["s300001"].data.resize(100000);
        ASSERT_EQ(openStream(*root, "s4097", ReadWriteExclusive)->setSize(9000), StorageStatus::Ok);
        changed.children["s4097"].data.resize(9000, '\0');
    };
    change();
    EXPECT_EQ(readModel(*root), changed);
    ASSERT_EQ(root->revert(), StorageStatus::Ok);
    EXPECT_EQ(readModel(*root), model);
    EXPECT_EQ(readFileBytes(file), original);

    changed = model;
    change();
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    // Read again in the same open (from the new file) and in a new one.
    EXPECT_EQ(readModel(*root), changed);
    root.reset();
    EXPECT_EQ(readFile(file), changed);
}

TEST_F(ReadOnDemand, ASaveLetsTheFileItReplacedGo)
{
    const int before = openDeletedFiles();
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    for (int save = 0; save < 3; ++save) {
        ASSERT_EQ(openStream(*root, "s65", ReadWriteExclusive)->write("x", 1), StorageStatus::Ok);
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
        EXPECT_EQ(openDeletedFiles(), before) << "after save " << save;
    }
    model.children["s65"].data[0] = 'x';
    EXPECT_EQ(readModel(*root), model);
}

TEST_F(ReadOnDemand, ACopyIntoAnotherFileNeedsTheSourceNoLonger)
{
    std::shared_ptr<Storage> source;
    ASSERT_EQ(CompoundFile::open(file, ReadExclusive, source), StorageStatus::Ok);
    std::shared_ptr<Storage> copy;
    ASSERT_EQ(CompoundFile::create(folder / "copy.cfb", CreateReadWrite | Mode::Transacted, copy), StorageStatus::Ok);
    ASSERT_EQ(source->copyTo(*copy), StorageStatus::Ok);
    source.reset();
    // The source is closed, its locks with it: it opens for writing, alone.
    std::shared_ptr<Storage> reopened;
    EXPECT_EQ(CompoundFile::open(file, ReadWriteExclusive, reopened), StorageStatus::Ok);
    reopened.reset();
    EXPECT_EQ(readModel(*copy), model);
    ASSERT_EQ(copy->commit(), StorageStatus::Ok);
    copy.reset();
    EXPECT_EQ(readFile(folder / "copy.cfb"), model);
    EXPECT_EQ(readFileBytes(file), original);
}

TEST_F(ReadOnDemand, ACopyWithinTheFileChangesApartFromItsOriginal)
{
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    std::shared_ptr<Storage> sub;
    std::shared_ptr<Storage> copy;
    ASSERT_EQ(root->openStorage("sub", ReadWriteExclusive, sub), StorageStatus::Ok);
    ASSERT_EQ(root->createStorage("copy", CreateReadWrite, copy), StorageStatus::Ok);
    ASSERT_EQ(sub->copyTo(*copy), StorageStatus::Ok);
    ASSERT_EQ(openStream(*copy, "inner", ReadWriteExclusive)->write("copy", 4), StorageStatus::Ok);
    sub.reset();
    copy.reset();
    ModelNode expected = model;
    expected.children["copy"] = model.children.at("sub");
    expected.children["copy"].children["inner"].data.replace(0, 4, "copy");
    EXPECT_EQ(readModel(*root), expected);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    root.reset();
    EXPECT_EQ(readFile(file), expected);
}

TEST_F(ReadOnDemand, AScratchFileRewrittenAtACommitKeepsTheStreamsThatMove)
{
    // A transacted scratch file is rewritten at each commit, under streams
    // that read from it: dropping the first stream moves the others to new
    // places in the file.
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create("", CreateReadWrite | Mode::Transacted | Mode::DeleteOnRelease, root),
              StorageStatus::Ok);
    writeModel(*root, model);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    ASSERT_EQ(root->revert(), StorageStatus::Ok); // every stream now reads from the file
    for (const char* dropped : {"s1", "s300001", "sub"}) {
        ASSERT_EQ(root->destroyElement(dropped), StorageStatus::Ok);
        model.children.erase(dropped);
        ASSERT_EQ(root->commit(), StorageStatus::Ok) << dropped;
        EXPECT_EQ(readModel(*root), model) << "after dropping " << dropped;
        ASSERT_EQ(root->revert(), StorageStatus::Ok);
        EXPECT_EQ(readModel(*root), model) << "reverted after dropping " << dropped;
    }
}

TEST_F(ReadOnDemand, AScratchFileWhoseRewriteFailsKeepsEveryStream)
{
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create("", CreateReadWrite | Mode::Transacted | Mode::DeleteOnRelease, root),
              StorageStatus::Ok);
    writeModel(*root, model);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    ASSERT_EQ(root->revert(), StorageStatus::Ok); // every stream now reads from the file
    // The scratch file is as large as the file of the same tree.
    const auto held = static_cast<rlim_t>(std::filesystem::file_size(file));
    // A new first stream moves every other one. The file may not grow, so
    // the rewrite stops part-way.
    ModelNode& added = model.children["a"];
    added.isStorage = false;
    added.data = std::string(200000, 'a');
    writeModel(*root, ModelNode{true, {}, {{"a", added}}});
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit capped = before;
    capped.rlim_cur = held;
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    const StorageStatus status = root->commit();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(status, StorageStatus::MediumFull);
    EXPECT_EQ(readModel(*root), model);
}

struct CutCase {
    const char* what;
    bool regrow; // the file grows back to its old size, with zeros
};

class CutUnderAnOpenFile : public ReadOnDemand, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutUnderAnOpenFile, GivesReadFaultOrZerosButNoCrash)
{
    const CutCase& c = GetParam();
    folder.leaveOut(file); // damaged on purpose
    std::shared_ptr<Storage> reader;
    ASSERT_EQ(CompoundFile::open(file, Mode::Read | Mode::ShareDenyNone, reader), StorageStatus::Ok);
    std::shared_ptr<Storage> writer;
    ASSERT_EQ(CompoundFile::open(file, Mode::ReadWrite | Mode::ShareDenyNone | Mode::Transacted, writer),
              StorageStatus::Ok);
    // Another program cuts the file in the middle of the largest stream, at
    // a page's start (within the page where a file ends, a mapping reads
    // what the file lost as zeros; that case is FileByteSource's test).
    const std::size_t cut = original.size() * 3 / 4 / 4096 * 4096;
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(cut)), 0);
    if (c.regrow) {
        ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(original.size())), 0);
    }
    std::string expectedFile = original.substr(0, cut);
    if (c.regrow)
        expectedFile.resize(original.size(), '\0');

    for (const auto& [name, child] : model.children) {
        if (child.isStorage || child.data.empty())
            continue;
        // Where the stream lies in the file it was read from.
        const std::size_t at = original.find(child.data);
        ASSERT_NE(at, std::string::npos) << name;
        const bool lost = at + child.data.size() > cut;
        std::shared_ptr<Stream> stream = openStream(*reader, name);
        std::string bytes;
        const StorageStatus status = readWhole(*stream, bytes);
        if (!lost) {
            EXPECT_EQ(status, StorageStatus::Ok) << name;
            EXPECT_EQ(bytes, child.data) << name;
        } else if (c.regrow) {
            EXPECT_EQ(status, StorageStatus::Ok) << name;
            EXPECT_EQ(bytes, expectedFile.substr(at, child.data.size())) << name;
        } else {
            EXPECT_EQ(status, StorageStatus::ReadFault) << name;
            EXPECT_EQ(stream->position(), 0u) << name;
        }
    }
    // A commit that cannot read what it is to write fails and leaves the
    // file as it is.
    ASSERT_EQ(openStream(*writer, "s64", ReadWriteExclusive)->write("w", 1), StorageStatus::Ok);
    if (c.regrow) {
        EXPECT_EQ(writer->commit(), StorageStatus::Ok);
    } else {
        EXPECT_EQ(writer->commit(), StorageStatus::ReadFault);
        EXPECT_EQ(readFileBytes(file), expectedFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CutUnderAnOpenFile,
                         ::testing::Values(CutCase{"cut", false}, CutCase{"cut and grown back", true}));

TEST(FileByteSource, ReadsWhatTheFileHoldsNowWhenItShrinksUnderTheMapping)
{
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "bytes.bin";
    std::string bytes(5 * 4096 + 100, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    writeFileBytes(path, bytes);
    FileByteSource source(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_GE(source.fd(), 0);
    // Without the guard there is no mapping; sanitizer builds may go
    // without it.
    EXPECT_EQ(source.isMapped(), BusErrorGuard::isAvailable());
    const std::size_t held = 4096 + 10;
    ASSERT_EQ(::truncate(path.c_str(), held), 0);
    // What the file still holds reads as it was. Of what it lost, the part
    // in the page where it now ends reads as zeros (the mapping still has
    // that page); pages it no longer has are not read at all.
    struct Read {
        std::uint64_t offset;
        std::size_t count;
        std::size_t got;
    };
    const Read reads[] = {
        {0, 4096, 4096}, // still there
        {4000, 200, 200}, // into the zeros of the last page
        {4000, 5000, 106}, // past the last page: as far as the file goes
        {2 * 4096, 4096, 0}, // a page the file no longer has
        {4 * 4096, 200, 0}, // the same near the old end
        {0, bytes.size(), held}, // across it all
    };
    for (const Read& read : reads) {
        std::string buffer(read.count, '\x55');
        std::size_t got = 99;
        EXPECT_EQ(source.readAt(read.offset, buffer.data(), read.count, got), StorageStatus::Ok) << read.offset;
        EXPECT_EQ(got, read.got) << read.offset << " " << read.count;
        std::string expected = read.offset < held ? bytes.substr(read.offset, held - read.offset) : std::string();
        expected.resize(got, '\0');
        EXPECT_EQ(buffer.substr(0, got), expected) << read.offset << " " << read.count;
    }
}

// A bus error that is not a guarded copy's ends the process as it would
// without the guard: the guard is in place (a compound file was opened),
// then the test touches a page that a mapping of its own has lost, or
// raises the signal.
void loseAMappedPage()
{
    char path[] = "/tmp/homelex-bus-XXXXXX";
    const int fd = ::mkstemp(path);
    ::unlink(path);
    if (fd < 0 || ::ftruncate(fd, 8192) != 0)
        std::_Exit(3);
    auto* mapping = static_cast<volatile char*>(::mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0));
    if (mapping == MAP_FAILED || ::ftruncate(fd, 0) != 0)
        std::_Exit(4);
    const char lost = mapping[4096];
    std::_Exit(lost == 0 ? 5 : 6); // not reached: the access raises SIGBUS
}

// How a bus error ends a process: by the signal, or, where a sanitizer
// handles bus errors, by its report and exit status 1 (the test's own exits
// use 2 and above).
bool endedByABusError(int status)
{
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) || (WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

TEST_F(ReadOnDemand, ABusErrorElsewhereStillEndsTheProcess)
{
    auto withGuard = [this](void (*then)()) {
        std::shared_ptr<Storage> root;
        if (CompoundFile::open(file, ReadExclusive, root) != StorageStatus::Ok || !BusErrorGuard::isAvailable())
            std::_Exit(2);
        then();
    };
    EXPECT_EXIT(withGuard(loseAMappedPage), endedByABusError, "");
    EXPECT_EXIT(withGuard([] { std::raise(SIGBUS); }), endedByABusError, "");
}

TEST(ReadWithoutCopies, OpeningAndReadingEveryStreamCopiesNoStreamIntoMemory)
{
    if (!AllocationTracker::isAvailable())
        GTEST_SKIP() << "allocations are not seen in this build";
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "many.cfb";
    folder.leaveOut(path); // large; the outside readers see such files elsewhere
    std::mt19937 random(12);
    ModelNode model;
    std::size_t streamBytes = 0;
    for (int i = 0; i < 300; ++i) {
        ModelNode& stream = model.children["stream " + std::to_string(i)];
        stream.isStorage = false;
        stream.data = randomBytes(random, i == 0 ? 3 * 1024 * 1024 : 1 + random() % 50000);
        streamBytes += stream.data.size();
    }
    writeWithOurs(path, model);

    std::string buffer(3 * 1024 * 1024, '\0');
    std::size_t largest = 0;
    std::size_t total = 0;
    std::size_t read = 0;
    {
        AllocationTracker allocations;
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(path, ReadExclusive, root), StorageStatus::Ok);
        std::vector<ElementStat> elements;
        ASSERT_EQ(root->enumerateElements(elements), StorageStatus::Ok);
        for (const ElementStat& element : elements) {
            std::shared_ptr<Stream> stream;
            ASSERT_EQ(root->openStream(element.name, ReadExclusive, stream), StorageStatus::Ok);
            std::size_t got = 0;
            ASSERT_EQ(stream->read(buffer.data(), buffer.size(), &got), StorageStatus::Ok);
            read += got;
        }
        largest = allocations.largest();
        total = allocations.total();
    }
    EXPECT_EQ(read, streamBytes);
    // The file's structures and the tree of its elements, but no copy of
    // the file or of a stream: a few hundred bytes per element.
    EXPECT_LT(largest, 256u * 1024) << "largest allocation";
    EXPECT_LT(total, streamBytes / 20) << "all allocations";
}

struct CommitCase {
    const char* what;
    bool reopened; // the streams lie in the file; else they are in memory
};

class CommitWithoutCopies : public ::testing::TestWithParam<CommitCase> {};

TEST_P(CommitWithoutCopies, ACommitMakesNoImageOfTheFile)
{
    if (!AllocationTracker::isAvailable())
        GTEST_SKIP() << "allocations are not seen in this build";
    const CommitCase& c = GetParam();
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "many.cfb";
    folder.leaveOut(path); // large; the outside readers see such files elsewhere
    std::mt19937 random(13);
    ModelNode model;
    for (int i = 0; i < 300; ++i) {
        ModelNode& stream = model.children["stream " + std::to_string(i)];
        stream.isStorage = false;
        stream.data = randomBytes(random, i == 0 ? 3 * 1024 * 1024 : 1 + random() % 50000);
    }
    std::shared_ptr<Storage> root;
    if (c.reopened) {
        writeWithOurs(path, model);
        ASSERT_EQ(CompoundFile::open(path, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
        ASSERT_EQ(openStream(*root, "stream 7", ReadWriteExclusive)->write("changed", 7), StorageStatus::Ok);
        model.children["stream 7"].data.replace(0, 7, "changed");
    } else {
        ASSERT_EQ(CompoundFile::create(path, CreateReadWrite | Mode::Transacted, root), StorageStatus::Ok);
        writeModel(*root, model);
    }
    std::size_t largest = 0;
    std::size_t total = 0;
    {
        AllocationTracker allocations;
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
        largest = allocations.largest();
        total = allocations.total();
    }
    const auto fileSize = static_cast<std::size_t>(std::filesystem::file_size(path));
    // The tables of the file and a buffer for the bytes that come from the
    // old file; the streams go to the new one from where they lie.
    EXPECT_LT(largest, 512u * 1024) << "largest allocation";
    EXPECT_LT(total, fileSize / 8) << "all allocations";
    EXPECT_EQ(readModel(*root), model);
    root.reset();
    EXPECT_EQ(readFile(path), model);
}

INSTANTIATE_TEST_SUITE_P(Table, CommitWithoutCopies,
                         ::testing::Values(CommitCase{"streams in memory", false},
                                           CommitCase{"streams in the file", true}));

} // namespace
