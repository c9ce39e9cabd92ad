// Transacted files: nothing reaches the file before the commit, a commit
// that fails part-way (the disk full) leaves the old file and keeps the
// changes, and a process killed at any moment of a commit leaves a file
// that opens with either the old content or the new.

#include "StorageTestSupport.h"
#include "tests/support/FileBytes.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace storagetest;
using testsupport::readFileBytes;
using testsupport::writeFileBytes;

namespace {

namespace Mode = StorageMode;

ModelNode contentWithBigStream(unsigned seed)
{
    std::mt19937 random(seed);
    ModelNode model = randomTree(random, RandomTreeShape{3, 6, 60 * 1024, false});
    ModelNode& big = model.children["payload"];
    big.isStorage = false;
    big.data = randomBytes(random, 6 * 1024 * 1024);
    return model;
}

void writeFile(const std::filesystem::path& file, const ModelNode& model)
{
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create(file, CreateReadWrite | Mode::Transacted, root), StorageStatus::Ok);
    writeModel(*root, model);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
}

TEST(Transacted, NothingReachesTheFileBeforeCommit)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "t.cfb";
    const ModelNode before = contentWithBigStream(1);
    writeFile(file, before);
    const std::string bytes = readFileBytes(file);

    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    std::shared_ptr<Storage> other;
    ASSERT_EQ(CompoundFile::create(folder / "other.cfb", CreateReadWrite, other), StorageStatus::Ok);
    {
        // Every kind of change, each handle released (which saves a direct
        // file, and must not save this one).
        std::shared_ptr<Stream> stream;
        ASSERT_EQ(root->openStream("payload", ReadWriteExclusive, stream), StorageStatus::Ok);
        ASSERT_EQ(stream->write("changed", 7), StorageStatus::Ok);
        ASSERT_EQ(stream->commit(), StorageStatus::Ok);
        stream.reset();
        ASSERT_EQ(root->createStream("new", CreateReadWrite, stream), StorageStatus::Ok);
        stream.reset();
        std::shared_ptr<Storage> sub;
        ASSERT_EQ(root->createStorage("new storage", CreateReadWrite, sub), StorageStatus::Ok);
        ASSERT_EQ(sub->commit(), StorageStatus::Ok);
        sub.reset();
        ASSERT_EQ(root->renameElement("payload", "renamed"), StorageStatus::Ok);
        ASSERT_EQ(root->setClassId(ClassId{1, 2, 3}), StorageStatus::Ok);
        writeModel(*other, contentWithBigStream(2));
        ASSERT_EQ(other->copyTo(*root), StorageStatus::Ok);
        ASSERT_EQ(root->destroyElement("renamed"), StorageStatus::Ok);
    }
    EXPECT_EQ(readFileBytes(file), bytes);
    root.reset();
    EXPECT_EQ(readFileBytes(file), bytes);
    EXPECT_EQ(readFile(file), before);
}

TEST(Transacted, AFailedCommitKeepsTheChanges)
{
    TemporaryFolder folder;
    const std::filesystem::path inner = folder / "inner";
    std::filesystem::create_directory(inner);
    const std::filesystem::path file = inner / "t.cfb";
    const ModelNode before = contentWithBigStream(3);
    writeFile(file, before);
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    ASSERT_EQ(root->destroyElement("payload"), StorageStatus::Ok);
    // The folder goes away under the open file: the new file cannot be made.
    std::filesystem::remove_all(inner);
    EXPECT_EQ(root->commit(), StorageStatus::FileNotFound);
    ModelNode expected = before;
    expected.children.erase("payload");
    EXPECT_EQ(readModel(*root), expected);
    // Once the folder is back, the same changes commit.
    std::filesystem::create_directory(inner);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    root.reset();
    EXPECT_EQ(readFile(file), expected);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(inner), std::filesystem::directory_iterator()), 1);
}

// Where a commit runs out of room: at a share of the new file's size, plus
// some bytes.
struct OutOfRoomCase {
    const char* where;
    double share;
    std::int64_t plus;
};

class CommitOutOfRoom : public ::testing::TestWithParam<OutOfRoomCase> {};

TEST_P(CommitOutOfRoom, LeavesTheOldFileAndKeepsTheChanges)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "t.cfb";
    const ModelNode before = contentWithBigStream(4);
    writeFile(file, before);
    const std::string bytes = readFileBytes(file);

    // Changes in memory beside streams that stay in the old file.
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    ModelNode changed = before;
    ModelNode added{false, std::string(100000, 'n'), {}};
    changed.children["added"] = added;
    writeModel(*root, ModelNode{true, {}, {{"added", added}}});
    {
        std::shared_ptr<Stream> payload;
        ASSERT_EQ(root->openStream("payload", ReadWriteExclusive, payload), StorageStatus::Ok);
        ASSERT_EQ(payload->seek(3 * 1024 * 1024, SeekOrigin::Begin), StorageStatus::Ok);
        ASSERT_EQ(payload->write("changed", 7), StorageStatus::Ok);
        changed.children["payload"].data.replace(3 * 1024 * 1024, 7, "changed");
    }
    const std::filesystem::path sized = folder / "sized.cfb";
    writeFile(sized, changed);
    const auto newSize = std::filesystem::file_size(sized);
    std::filesystem::remove(sized);

    struct rlimit unlimited {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    struct rlimit capped = unlimited;
    capped.rlim_cur =
        static_cast<rlim_t>(static_cast<double>(newSize) * GetParam().share + static_cast<double>(GetParam().plus));
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    const StorageStatus status = root->commit();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(status, StorageStatus::MediumFull);
    EXPECT_EQ(readFileBytes(file), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1)
        << "the part-written file is removed";
    EXPECT_EQ(readModel(*root), changed);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    root.reset();
    EXPECT_EQ(readFile(file), changed);
}

INSTANTIATE_TEST_SUITE_P(Table, CommitOutOfRoom,
                         ::testing::Values(OutOfRoomCase{"in the header", 0, 100},
                                           OutOfRoomCase{"in the tables", 0, 20000},
                                           OutOfRoomCase{"in the streams", 0.5, 0},
                                           OutOfRoomCase{"at the last byte", 1, -1}));

// Waits up to `milliseconds` for one byte on `fd`: the byte, or 0.
char awaitByte(int fd, int milliseconds)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) <= 0)
        return 0;
    char byte = 0;
    return ::read(fd, &byte, 1) == 1 ? byte : 0;
}

TEST(Transacted, AKillDuringCommitLeavesTheOldFileOrTheNew)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "killed.cfb";
    const ModelNode oldContent = contentWithBigStream(10);
    const ModelNode newContent = contentWithBigStream(11);
    writeFile(file, oldContent);

    // The child opens the file, makes the new content, says so, commits and
    // says so again; the parent kills it at a random moment between.
    auto runChild = [&](int toParent) {
        std::shared_ptr<Storage> root;
        if (CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root) != StorageStatus::Ok)
            ::_exit(1);
        for (const auto& [name, child] : oldContent.children)
            root->destroyElement(name);
        writeModel(*root, newContent);
        (void)!::write(toParent, "c", 1);
        const bool ok = root->commit() == StorageStatus::Ok;
        (void)!::write(toParent, ok ? "d" : "f", 1);
        for (;;)
            ::pause();
    };

    std::mt19937 random(12345);
    int killedDuringCommit = 0, sawOld = 0, sawNew = 0;
    // The first rounds measure how long a commit takes (the shortest of
    // them, as a busy machine only makes some longer); the others kill the
    // child at a random moment up to one and a half times that. Rounds go on
    // until enough kills landed inside commits, both before and after the
    // new file took the old one's place.
    constexpr int MeasuringRounds = 3;
    std::chrono::microseconds commitTime = std::chrono::microseconds::max();
    for (int round = 0; round < 100; ++round) {
        if (round >= 24 && killedDuringCommit >= 8 && sawOld > 0 && sawNew > 0)
            break;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            runChild(pipeFds[1]);
        }
        ::close(pipeFds[1]);
        ASSERT_EQ(awaitByte(pipeFds[0], 60000), 'c') << round;
        const auto started = std::chrono::steady_clock::now();
        char finished = 0;
        if (round < MeasuringRounds) {
            finished = awaitByte(pipeFds[0], 60000);
            ASSERT_EQ(finished, 'd');
            commitTime = std::min(
                commitTime,
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started));
        } else {
            const auto delay = std::chrono::microseconds(random() % (3 * commitTime.count() / 2 + 1));
            while (std::chrono::steady_clock::now() - started < delay) {}
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!finished)
            finished = awaitByte(pipeFds[0], 0);
        ::close(pipeFds[0]);
        if (finished != 'd')
            ++killedDuringCommit;

        const ModelNode found = readFile(file);
        const bool isOld = found == oldContent;
        const bool isNew = found == newContent;
        EXPECT_TRUE(isOld || isNew) << "round " << round;
        sawOld += isOld;
        sawNew += isNew;
        if (finished == 'd') {
            EXPECT_TRUE(isNew) << "round " << round;
        }
        // Back to the old content for the next round.
        if (isNew)
            writeFile(file, oldContent);
    }
    // What the killed saves left beside the file goes with the next open
    // that may write it alone.
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive, root), StorageStatus::Ok);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
    EXPECT_GT(killedDuringCommit, 0);
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    std::cout << "commit " << commitTime.count() << " us; killed during commit " << killedDuringCommit << "; old "
              << sawOld << ", new " << sawNew << "\n";
}

} // namespace
