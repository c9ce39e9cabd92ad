// Sharing between opens of one compound file: the share flags of each open
// against the access of the others, in this process and from another one,
// and locks that stay with the file when a save puts a new file in place.

#include "StorageTestSupport.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace storagetest;

namespace {

namespace Mode = StorageMode;

// A share flag limits the other opens, not the one that carries it: ReadWriteDenyWrite writes
// itself, and the table below still lets a ReadDenyNone open in beside it.
constexpr std::uint32_t ReadDenyNone = Mode::Read | Mode::ShareDenyNone;
constexpr std::uint32_t ReadWriteDenyNone = Mode::ReadWrite | Mode::ShareDenyNone;
constexpr std::uint32_t ReadWriteDenyWrite = Mode::ReadWrite | Mode::ShareDenyWrite;
constexpr std::uint32_t ReadDenyRead = Mode::Read | Mode::ShareDenyRead;

// The order counts: first is still held while second is tried. Only the result of second is in
// question, as both tests require first to succeed in each row.
struct SharingCase {
    std::uint32_t first;
    std::uint32_t second;
    bool allowed;
};

class Sharing : public ::testing::TestWithParam<SharingCase> {
protected:
    // The storage is local, so it is closed again before the test body runs and the body starts
    // with no open on the file. A failed assertion here keeps the body from running.
    void SetUp() override
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::create(file, 0x1012, root), StorageStatus::Ok);
    }

    TemporaryFolder folder;
    // Must stay below folder, because members are initialized in order of declaration and this
    // path is built from it.
    std::filesystem::path file = folder / "shared.cfb";
};

TEST_P(Sharing, InThisProcess)
{
    const SharingCase& c = GetParam();
    std::shared_ptr<Storage> first, second;
    ASSERT_EQ(CompoundFile::open(file, c.first, first), StorageStatus::Ok);
    EXPECT_EQ(CompoundFile::open(file, c.second, second), c.allowed ? StorageStatus::Ok : StorageStatus::ShareViolation)
        << std::hex << c.first << " then " << c.second;
    // A refused open leaves no lock behind, and the first open's locks go
    // with it.
    second.reset();
    first.reset();
    // An exclusive open tolerates no other open, so its success is the probe for leftover locks.
    EXPECT_EQ(CompoundFile::open(file, ReadWriteExclusive, first), StorageStatus::Ok);
}

// The child holds the first open and the parent tries the second. Two pipes fix the order: ready
// brings the child's result to the parent, and done keeps the child alive until the parent has
// tried.
TEST_P(Sharing, FromAnotherProcess)
{
    const SharingCase& c = GetParam();
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::shared_ptr<Storage> root;
        const char ok = CompoundFile::open(file, c.first, root) == StorageStatus::Ok ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        // This read blocks until the parent writes its byte, which keeps root open meanwhile.
        // Leaving through _exit then runs no destructors, so the child does not tear down its copy
        // of the fixture, and its locks go only with the process.
        char wait;
        (void)!::read(done[0], &wait, 1);
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    std::shared_ptr<Storage> second;
    // A mismatch must not end the test here, since the child still has to be released and waited
    // for below.
    EXPECT_EQ(CompoundFile::open(file, c.second, second), c.allowed ? StorageStatus::Ok : StorageStatus::ShareViolation)
        << std::hex << c.first << " then " << c.second;
    second.reset();
    ASSERT_EQ(::write(done[1], "x", 1), 1);
    // The child holds its locks until it ends, so the exclusive open below would race with it
    // without this wait.
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
    EXPECT_EQ(CompoundFile::open(file, ReadWriteExclusive, second), StorageStatus::Ok);
}

// The check runs both ways. ReadDenyWrite then ReadWriteDenyNone fails because the second wants
// the writing that the first denies; ReadWriteDenyNone then ReadDenyWrite fails because the second
// denies what the first already has. The last two rows expect Transacted on the first open to
// leave sharing as strict as before, and no stricter.
INSTANTIATE_TEST_SUITE_P(
    Table, Sharing,
    ::testing::Values(
        SharingCase{ReadWriteExclusive, ReadExclusive, false}, SharingCase{ReadWriteExclusive, ReadDenyNone, false},
        SharingCase{ReadExclusive, ReadExclusive, false}, SharingCase{ReadDenyWrite, ReadDenyWrite, true},
        SharingCase{ReadDenyWrite, ReadWriteExclusive, false}, SharingCase{ReadDenyWrite, ReadWriteDenyNone, false},
        SharingCase{ReadDenyNone, ReadWriteDenyNone, true}, SharingCase{ReadWriteDenyNone, ReadDenyWrite, false},
        SharingCase{ReadWriteDenyNone, ReadDenyNone, true}, SharingCase{ReadWriteDenyWrite, ReadDenyNone, true},
        SharingCase{ReadWriteDenyWrite, ReadDenyWrite, false}, SharingCase{ReadDenyRead, ReadDenyNone, false},
        SharingCase{ReadDenyNone, ReadDenyRead, false},
        SharingCase{ReadWriteExclusive | Mode::Transacted, ReadDenyWrite, false},
        SharingCase{ReadDenyWrite | Mode::Transacted, ReadDenyWrite, true}));

class SharingAcrossSaves : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder / "saved.cfb";
};

TEST_F(SharingAcrossSaves, LocksMoveToTheNewFileOfACommit)
{
    std::shared_ptr<Storage> writer;
    ASSERT_EQ(CompoundFile::create(file, 0x1012 | Mode::Transacted, writer), StorageStatus::Ok);
    // More than one round is needed: from the second on, the commit starts from a file that an
    // earlier commit put in place, so the locks have to move again.
    for (int round = 0; round < 3; ++round) {
        std::shared_ptr<Stream> stream;
        ASSERT_EQ(writer->createStream("s", 0x1012, stream), StorageStatus::Ok);
        ASSERT_EQ(stream->write("abc", 3), StorageStatus::Ok);
        stream.reset();
        ASSERT_EQ(writer->commit(), StorageStatus::Ok);
        std::shared_ptr<Storage> other;
        // This opens by path and so meets the file now in place; a lock left on the replaced one
        // would not stop it.
        EXPECT_EQ(CompoundFile::open(file, ReadDenyWrite, other), StorageStatus::ShareViolation) << round;
        EXPECT_EQ(CompoundFile::create(file, 0x1012, other), StorageStatus::ShareViolation) << round;
    }
    writer.reset();
    std::shared_ptr<Storage> other;
    // The same open that was refused in each round now succeeds, which ties those refusals to the
    // writer.
    EXPECT_EQ(CompoundFile::open(file, ReadDenyWrite, other), StorageStatus::Ok);
}

TEST_F(SharingAcrossSaves, AnotherProcessThatSavesKeepsTheFileLocked)
{
    {
        // The scope closes the storage before the fork, so the child inherits no open one.
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::create(file, 0x1012, root), StorageStatus::Ok);
    }
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::shared_ptr<Storage> root;
        bool ok = CompoundFile::open(file, ReadWriteDenyWrite, root) == StorageStatus::Ok;
        std::shared_ptr<Stream> stream;
        // After a failure the && skips the remaining calls, so a null root or stream is not used.
        ok = ok && root->createStream("from child", 0x1012, stream) == StorageStatus::Ok;
        ok = ok && stream->write("child", 5) == StorageStatus::Ok;
        // The answer goes out only after this, so the parent's opens come after the save.
        stream.reset(); // a direct file saves here
        const char answer = ok ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        char wait;
        (void)!::read(done[0], &wait, 1);
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    std::shared_ptr<Storage> root;
    // The pair shows that the child's exact sharing survived its save: an exclusive open is
    // refused, while a reader that denies nothing gets in.
    EXPECT_EQ(CompoundFile::open(file, ReadWriteExclusive, root), StorageStatus::ShareViolation);
    ASSERT_EQ(CompoundFile::open(file, ReadDenyNone, root), StorageStatus::Ok);
    std::shared_ptr<Stream> stream;
    // Finding the child's stream shows that the parent reads the saved file, although the child
    // still has its root open.
    EXPECT_EQ(root->openStream("from child", ReadExclusive, stream), StorageStatus::Ok);
    stream.reset();
    root.reset();
    ASSERT_EQ(::write(done[1], "x", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
    // A process that ends leaves no lock behind.
    EXPECT_EQ(CompoundFile::open(file, ReadWriteExclusive, root), StorageStatus::Ok);
}

// No second pipe is needed, as the child is ended by a signal. SIGKILL cannot be caught, so none
// of the child's own cleanup runs and the system must drop the locks.
TEST_F(SharingAcrossSaves, AKilledProcessLeavesNoLockBehind)
{
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::create(file, 0x1012, root), StorageStatus::Ok);
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::shared_ptr<Storage> root;
        const char answer = CompoundFile::open(file, ReadWriteExclusive, root) == StorageStatus::Ok ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        // pause returns after a handled signal, hence the loop.
        for (;;)
            ::pause();
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    std::shared_ptr<Storage> root;
    // Even the least demanding open is refused, so the child's lock is known to be in force before
    // the kill.
    EXPECT_EQ(CompoundFile::open(file, ReadDenyNone, root), StorageStatus::ShareViolation);
    ::kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure the child is gone before the last open tests
    // for its locks.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(CompoundFile::open(file, ReadWriteExclusive, root), StorageStatus::Ok);
}

} // namespace
