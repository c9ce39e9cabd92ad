// The storage and stream interface: open modes, elements, stream cursors,
// copy-to, commit and revert, and the status codes each path gives.

#include "StorageTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace platform;
using namespace storagetest;
using testsupport::commandOutput;
using testsupport::readFileBytes;
using testsupport::shellQuoted;
using testsupport::writeFileBytes;

namespace {

namespace Mode = StorageMode;

// Runs the storage interface against real files, with each test working in a temporary folder of
// its own. The fixture's helpers create or open the root storage on one path, push bytes in and
// out through streams, and let olefile, an independent reader, judge the saved file. Order matters
// throughout: a handle keeps its element open, and in direct mode changes reach the file when the
// handle goes, so tests release handles before they reopen, rename, replace or inspect. Tables of
// cases cover modes, names, seeks and status codes; longer tests follow one tree through changes,
// commits, reverts and copies.
class StorageApi : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // Built from the folder, so it has to stay declared after it: members are initialized in the
    // order of their declaration. This is a path and nothing more until a test creates the file.
    std::filesystem::path file = folder / "file.cfb";

    // With the default mode a second call replaces the file by an empty one. The check is an
    // EXPECT because the ASSERT macros return without a value and so do not compile in a function
    // that returns one; after a failure the caller may therefore hold a null pointer.
    std::shared_ptr<Storage> createRoot(std::uint32_t mode = CreateReadWrite)
    {
        std::shared_ptr<Storage> root;
        EXPECT_EQ(CompoundFile::create(file, mode, root), StorageStatus::Ok);
        return root;
    }

    std::shared_ptr<Storage> openRoot(std::uint32_t mode)
    {
        std::shared_ptr<Storage> root;
        EXPECT_EQ(CompoundFile::open(file, mode, root), StorageStatus::Ok);
        return root;
    }

    // The mode replaces a stream that already has this name, so the call fails while a handle of
    // that stream is open. The handle returned keeps the element open, with its cursor after the
    // last byte written; callers that go on to open, rename or replace the element reset it at
    // once.
    static std::shared_ptr<Stream> writeStream(Storage& storage, const std::string& name, const std::string& bytes)
    {
        std::shared_ptr<Stream> stream;
        EXPECT_EQ(storage.createStream(name, CreateReadWrite, stream), StorageStatus::Ok) << name;
        if (stream) {
            EXPECT_EQ(stream->write(bytes.data(), bytes.size()), StorageStatus::Ok);
        }
        return stream;
    }

    // Takes the size first, then reads from the start in one call, which leaves the cursor at the
    // end of the stream. The cursor test relies on that for its read at the end.
    static std::string readAll(Stream& stream)
    {
        std::string bytes(static_cast<std::size_t>(stream.size()), '\0');
        EXPECT_EQ(stream.seek(0, SeekOrigin::Begin), StorageStatus::Ok);
        std::size_t got = 0;
        EXPECT_EQ(stream.read(bytes.data(), bytes.size(), &got), StorageStatus::Ok);
        // Cuts the string to what was read, so that a short read shows as a shorter string and not
        // as zeros at its end.
        bytes.resize(got);
        return bytes;
    }

    // Opens the stream for itself and lets go of it on return, so it needs the element to have no
    // other handle open. If the open fails, the empty string makes the caller's comparison fail
    // without a null pointer being used.
    static std::string streamText(Storage& storage, const std::string& name)
    {
        std::shared_ptr<Stream> stream;
        EXPECT_EQ(storage.openStream(name, ReadExclusive, stream), StorageStatus::Ok) << name;
        return stream ? readAll(*stream) : std::string();
    }

    // Drops the tree that olefile read and keeps its error text, which is empty when olefile
    // accepts the file.
    std::string olefileComplaint()
    {
        std::string error;
        olefileTree(file, error);
        return error;
    }
};

// ---------------------------------------------------------------------------
// Creating and opening root storages.

struct RootModeCase {
    const char* what;
    // When true, a root is created and closed on the path before the call under test.
    bool fileExists;
    bool create; // create, or open
    // Goes to the call as it is, and a root that opens has to report the same value.
    std::uint32_t mode;
    StorageStatus expected;
};

// StorageApi already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second copy of that base.
class RootModes : public StorageApi, public ::testing::WithParamInterface<RootModeCase> {};

TEST_P(RootModes, GiveTheirStatus)
{
    const RootModeCase& c = GetParam();
    // The reset closes the root straight away; its exclusive sharing would otherwise still be in
    // force when the case opens the same file.
    if (c.fileExists)
        createRoot().reset();
    std::shared_ptr<Storage> root;
    const StorageStatus status =
        c.create ? CompoundFile::create(file, c.mode, root) : CompoundFile::open(file, c.mode, root);
    EXPECT_EQ(status, c.expected) << c.what;
    // The pointer and the status have to agree: a handle comes back with a success code, and null
    // with a failure.
    EXPECT_EQ(root != nullptr, isSuccess(c.expected)) << c.what;
    if (root) {
        // The creation flags stay in the reported mode: a root created with 0x1012 answers 0x1012,
        // not 0x12.
        EXPECT_EQ(root->mode(), c.mode);
    }
}

// The pair 0x1012 and 0x12 over an existing file shows what the create flag decides: replace the
// file, or answer FileAlreadyExists. Rows for a bad value keep the rest of the mode good, as in
// 0x2 | 0x50, where the access is valid and the sharing is what gets refused. Opening refuses the
// create and delete-on-release flags, which creating accepts.
INSTANTIATE_TEST_SUITE_P(
    Table, RootModes,
    ::testing::Values(
        RootModeCase{"create 0x1012 new", false, true, CreateReadWrite, StorageStatus::Ok},
        RootModeCase{"create 0x1012 over an existing file", true, true, CreateReadWrite, StorageStatus::Ok},
        RootModeCase{"create 0x12 new", false, true, ReadWriteExclusive, StorageStatus::Ok},
        RootModeCase{"create 0x12 existing", true, true, ReadWriteExclusive, StorageStatus::FileAlreadyExists},
        RootModeCase{"create read-only", false, true, ReadExclusive | Mode::Create, StorageStatus::InvalidFlag},
        RootModeCase{"create transacted", false, true, CreateReadWrite | Mode::Transacted, StorageStatus::Ok},
        RootModeCase{"create write-only", false, true, Mode::Write | Mode::ShareExclusive, StorageStatus::Ok},
        RootModeCase{"access value 3", false, true, 0x3 | Mode::ShareExclusive, StorageStatus::InvalidFlag},
        RootModeCase{"sharing value 0x50", false, true, 0x2 | 0x50, StorageStatus::InvalidFlag},
        RootModeCase{"convert", false, true, CreateReadWrite | Mode::Convert, StorageStatus::InvalidFlag},
        RootModeCase{"open 0x10", true, false, ReadExclusive, StorageStatus::Ok},
        RootModeCase{"open 0x12", true, false, ReadWriteExclusive, StorageStatus::Ok},
        RootModeCase{"open 0x20", true, false, ReadDenyWrite, StorageStatus::Ok},
        RootModeCase{"open 0x40", true, false, Mode::Read | Mode::ShareDenyNone, StorageStatus::Ok},
        RootModeCase{"open transacted 0x12", true, false, ReadWriteExclusive | Mode::Transacted, StorageStatus::Ok},
        RootModeCase{"open with create", true, false, CreateReadWrite, StorageStatus::InvalidFlag},
        RootModeCase{"open delete-on-release", true, false, ReadWriteExclusive | Mode::DeleteOnRelease,
                     StorageStatus::InvalidFlag},
        RootModeCase{"open priority for writing", true, false, ReadWriteExclusive | Mode::Priority,
                     StorageStatus::InvalidFlag},
        RootModeCase{"open missing", false, false, ReadExclusive, StorageStatus::FileNotFound}));

TEST_F(StorageApi, OpenAndCreateNameWhatIsWrongWithThePath)
{
    writeFileBytes(folder / "text.txt", std::string(2000, 't')); // longer than a header, but text
    writeFileBytes(folder / "empty", "");
    std::filesystem::create_directory(folder / "dir");
    // Opening a FIFO for reading normally blocks until a writer comes, and none comes here, so an
    // open that waits would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::shared_ptr<Storage> root;
    const struct {
        std::filesystem::path path;
        StorageStatus open;
        // False is a success code that means "not a compound file"; the other values here say that
        // the question could not be answered. The FIFO is where the two calls differ: open refuses
        // it, while this one answers no.
        StorageStatus isCompound;
    } cases[] = {
        {folder / "text.txt", StorageStatus::InvalidHeader, StorageStatus::False},
        {folder / "empty", StorageStatus::InvalidHeader, StorageStatus::False},
        {folder / "missing", StorageStatus::FileNotFound, StorageStatus::FileNotFound},
        {folder / "nofolder" / "x.cfb", StorageStatus::PathNotFound, StorageStatus::PathNotFound},
        {folder / "dir", StorageStatus::AccessDenied, StorageStatus::AccessDenied},
        {folder / "fifo", StorageStatus::AccessDenied, StorageStatus::False}, // and no hang
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompoundFile::open(c.path, ReadExclusive, root), c.open) << c.path;
        // The pointer is shared by the cases, so this also shows that a failed open leaves no
        // handle behind.
        EXPECT_EQ(root, nullptr);
        EXPECT_EQ(CompoundFile::isCompoundFile(c.path), c.isCompound) << c.path;
    }
    EXPECT_EQ(CompoundFile::create(folder / "nofolder" / "x.cfb", CreateReadWrite, root), StorageStatus::PathNotFound);
    EXPECT_EQ(CompoundFile::create(folder / "dir", CreateReadWrite, root), StorageStatus::AccessDenied);
    EXPECT_EQ(CompoundFile::create(folder / "fifo", CreateReadWrite, root), StorageStatus::AccessDenied);
    // An empty path is an error for open, though create accepts one and then makes a scratch file.
    EXPECT_EQ(CompoundFile::open("", ReadExclusive, root), StorageStatus::InvalidName);
    createRoot().reset();
    EXPECT_EQ(CompoundFile::isCompoundFile(file), StorageStatus::Ok);
}

TEST_F(StorageApi, CreateReplacesAnExistingFileAtOnce)
{
    {
        // The block closes this root and its stream, so the second create finds an existing file
        // that nobody holds open.
        auto root = createRoot();
        writeStream(*root, "old", "old bytes");
    }
    auto root = createRoot();
    // The empty file is on disk before any commit.
    std::string error;
    EXPECT_TRUE(olefileTree(file, error).empty()) << error;
    // An empty tree could also come from a reader that gave up, so the error text has to be empty
    // as well.
    EXPECT_EQ(error, "");
    std::vector<ElementStat> elements;
    ASSERT_EQ(root->enumerateElements(elements), StorageStatus::Ok);
    EXPECT_TRUE(elements.empty());
}

// Pointing TMPDIR at the test's own folder, which is empty so far, lets the test find a scratch
// file whose name the interface does not tell it: the single entry in the folder is that file.
TEST_F(StorageApi, DeleteOnReleaseFileInTheTemporaryFolderGoesWithItsLastHandle)
{
    const char* saved = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string savedValue = saved ? saved : "";
    ::setenv("TMPDIR", folder.path().c_str(), 1);
    std::shared_ptr<Storage> root;
    const StorageStatus status = CompoundFile::create("", CreateReadWrite | Mode::DeleteOnRelease, root);
    if (saved)
        ::setenv("TMPDIR", savedValue.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    // Checked after the environment is put back: ASSERT returns from the test, and an earlier
    // return would leave later tests with a TMPDIR that no longer exists.
    ASSERT_EQ(status, StorageStatus::Ok);
    std::vector<std::filesystem::path> made;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        made.push_back(entry.path());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(CompoundFile::isCompoundFile(made[0]), StorageStatus::Ok);

    auto stream = writeStream(*root, "scratch", "bytes");
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    // Releasing the root does not end the file's life, because the stream still depends on it. The
    // deletion belongs to the last handle, whichever kind that is.
    root.reset();
    EXPECT_EQ(readAll(*stream), "bytes"); // the stream keeps the file open
    EXPECT_TRUE(std::filesystem::exists(made[0]));
    stream.reset();
    EXPECT_FALSE(std::filesystem::exists(made[0]));
}

// The file has no path to reopen, so revert is the way to see what a commit really stored: it goes
// back to the content of the file and drops what is in memory.
TEST_F(StorageApi, TransactedScratchFileRevertsToItsLastCommit)
{
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create("", CreateReadWrite | Mode::Transacted | Mode::DeleteOnRelease, root),
              StorageStatus::Ok);
    writeStream(*root, "committed", "kept").reset();
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    // Replaces the committed stream inside the transaction, so the revert has to bring back old
    // bytes as well as remove the new stream "later".
    writeStream(*root, "committed", "dropped").reset();
    writeStream(*root, "later", "dropped").reset();
    ASSERT_EQ(root->revert(), StorageStatus::Ok);
    std::vector<ElementStat> elements;
    ASSERT_EQ(root->enumerateElements(elements), StorageStatus::Ok);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(streamText(*root, "committed"), "kept");
    // A commit of less than before leaves no tail of the old content.
    ASSERT_EQ(root->destroyElement("committed"), StorageStatus::Ok);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    // Without this revert the list below would show the tree in memory, which is empty in any
    // case; after it, the list shows what the shorter commit left in the file.
    ASSERT_EQ(root->revert(), StorageStatus::Ok);
    ASSERT_EQ(root->enumerateElements(elements), StorageStatus::Ok);
    EXPECT_TRUE(elements.empty());
}

TEST_F(StorageApi, ReadOnlyRootRefusesEveryChange)
{
    {
        auto root = createRoot();
        writeStream(*root, "s", "x");
        std::shared_ptr<Storage> sub;
        ASSERT_EQ(root->createStorage("sub", CreateReadWrite, sub), StorageStatus::Ok);
    }
    // Both modes give read access and differ in sharing, so the refusals below come from the
    // access. The root lives inside the loop and is closed before the next mode opens the file.
    for (std::uint32_t mode : {ReadExclusive, ReadDenyWrite}) {
        auto root = openRoot(mode);
        std::shared_ptr<Stream> stream;
        std::shared_ptr<Storage> sub;
        // The element mode is valid in itself and would succeed on a writable root, so
        // AccessDenied comes from the root's own mode.
        EXPECT_EQ(root->createStream("t", CreateReadWrite, stream), StorageStatus::AccessDenied);
        EXPECT_EQ(root->openStream("s", ReadWriteExclusive, stream), StorageStatus::AccessDenied);
        EXPECT_EQ(root->createStorage("t", CreateReadWrite, sub), StorageStatus::AccessDenied);
        EXPECT_EQ(root->destroyElement("s"), StorageStatus::AccessDenied);
        EXPECT_EQ(root->renameElement("s", "t"), StorageStatus::AccessDenied);
        EXPECT_EQ(root->setClassId(ClassId{1}), StorageStatus::AccessDenied);
        // Reading is still allowed, and the handle it gives serves for the refusals at stream
        // level that follow.
        EXPECT_EQ(root->openStream("s", ReadExclusive, stream), StorageStatus::Ok);
        EXPECT_EQ(stream->write("y", 1), StorageStatus::AccessDenied);
        EXPECT_EQ(stream->setSize(0), StorageStatus::AccessDenied);
        // With nothing to save, a commit succeeds even where writing is not allowed.
        EXPECT_EQ(root->commit(), StorageStatus::Ok);
    }
}

// ---------------------------------------------------------------------------
// Elements: names, create, open, destroy, rename, enumerate, stat.

TEST_F(StorageApi, ElementNamesAreCheckedWhenMade)
{
    auto root = createRoot();
    // A second parent for the storages: each name is made once as a stream in the root and once as
    // a storage in here, and the two do not collide as existing elements.
    std::shared_ptr<Storage> storages;
    ASSERT_EQ(root->createStorage("storages", CreateReadWrite, storages), StorageStatus::Ok);
    // The limit is 31 letters, because a directory entry has room for 32 units including the
    // closing zero. Slash, backslash, colon and exclamation mark are refused, while a control
    // character at the front and a blank at the end are accepted.
    const struct {
        std::string name;
        StorageStatus expected;
    } cases[] = {
        {"", StorageStatus::InvalidName},
        {std::string(31, 'n'), StorageStatus::Ok},
        {std::string(32, 'n'), StorageStatus::InvalidName},
        {"a/b", StorageStatus::InvalidName},
        {"a\\b", StorageStatus::InvalidName},
        {"a:b", StorageStatus::InvalidName},
        {"a!b", StorageStatus::InvalidName},
        {"\x05SummaryInformation", StorageStatus::Ok},
        {"caf\xE9 \x80 \x9A", StorageStatus::Ok}, // Windows-1252 letters beyond ASCII
        {"with blanks ", StorageStatus::Ok},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Stream> stream;
        std::shared_ptr<Storage> storage;
        EXPECT_EQ(root->createStream(c.name, CreateReadWrite, stream), c.expected) << c.name;
        stream.reset();
        EXPECT_EQ(storages->createStorage(c.name, CreateReadWrite, storage), c.expected) << c.name;
    }
    // The inner storage goes before the root, so that both are closed and the file is saved when
    // olefile and then the reopened root read it.
    storages.reset();
    root.reset();
    EXPECT_EQ(olefileComplaint(), "");
    auto reopened = openRoot(ReadExclusive);
    for (const auto& c : cases) {
        if (c.expected != StorageStatus::Ok)
            continue;
        std::shared_ptr<Stream> stream;
        EXPECT_EQ(reopened->openStream(c.name, ReadExclusive, stream), StorageStatus::Ok) << c.name;
        ElementStat stat;
        ASSERT_EQ(stream->stat(stat), StorageStatus::Ok);
        // The name has been stored in the file and read back, so equal bytes show that the letters
        // beyond ASCII survive the conversion both ways.
        EXPECT_EQ(stat.name, c.name);
    }
}

TEST_F(StorageApi, ElementModesAreChecked)
{
    auto root = createRoot();
    // Creating an element needs write access and exclusive sharing, whatever the root was opened
    // with. Transacted is the one mode in the table on which the two kinds differ: a storage
    // accepts it and a stream does not.
    const struct {
        std::uint32_t mode;
        StorageStatus stream;
        StorageStatus storage;
    } cases[] = {
        {CreateReadWrite, StorageStatus::Ok, StorageStatus::Ok},
        {Mode::Write | Mode::ShareExclusive, StorageStatus::Ok, StorageStatus::Ok},
        {ReadExclusive, StorageStatus::InvalidFlag, StorageStatus::InvalidFlag},
        {Mode::ReadWrite | Mode::ShareDenyWrite, StorageStatus::InvalidFlag, StorageStatus::InvalidFlag},
        {Mode::ReadWrite | Mode::ShareDenyNone, StorageStatus::InvalidFlag, StorageStatus::InvalidFlag},
        {CreateReadWrite | Mode::Transacted, StorageStatus::InvalidFlag, StorageStatus::Ok},
        {CreateReadWrite | Mode::DeleteOnRelease, StorageStatus::InvalidFlag, StorageStatus::InvalidFlag},
        {0x3 | Mode::ShareExclusive, StorageStatus::InvalidFlag, StorageStatus::InvalidFlag},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::shared_ptr<Stream> stream;
        std::shared_ptr<Storage> storage;
        // A fresh name for each row, such as "e0" for the stream and "e0s" for the storage, so
        // that a refusal comes from the mode and not from an element made by an earlier row.
        const std::string name = "e" + std::to_string(n++);
        EXPECT_EQ(root->createStream(name, c.mode, stream), c.stream) << std::hex << c.mode;
        EXPECT_EQ(root->createStorage(name + "s", c.mode, storage), c.storage) << std::hex << c.mode;
    }
}

TEST_F(StorageApi, CreateOpenAndReplaceElements)
{
    auto root = createRoot();
    writeStream(*root, "Alpha", "first").reset();
    std::shared_ptr<Stream> stream;
    std::shared_ptr<Storage> storage;

    // Names compare without regard to case.
    EXPECT_EQ(root->createStream("ALPHA", ReadWriteExclusive, stream), StorageStatus::FileAlreadyExists);
    // Streams and storages share one set of names: a stream called "Alpha" blocks a storage called
    // "alpha" when the mode lacks the create flag.
    EXPECT_EQ(root->createStorage("alpha", ReadWriteExclusive, storage), StorageStatus::FileAlreadyExists);
    EXPECT_EQ(streamText(*root, "aLpHa"), "first");

    EXPECT_EQ(root->openStream("missing", ReadExclusive, stream), StorageStatus::FileNotFound);
    EXPECT_EQ(root->openStorage("Alpha", ReadExclusive, storage), StorageStatus::FileNotFound); // a stream

    // One handle per element; an open element cannot be replaced.
    ASSERT_EQ(root->openStream("Alpha", ReadWriteExclusive, stream), StorageStatus::Ok);
    std::shared_ptr<Stream> second;
    // Asking for read access makes no difference; a second handle is refused while the first one
    // lives.
    EXPECT_EQ(root->openStream("Alpha", ReadExclusive, second), StorageStatus::AccessDenied);
    EXPECT_EQ(root->createStream("Alpha", CreateReadWrite, second), StorageStatus::AccessDenied);
    stream.reset();

    // Create replaces: a stream by an empty stream, a stream by a storage.
    ASSERT_EQ(root->createStream("Alpha", CreateReadWrite, stream), StorageStatus::Ok);
    // The stream held "first", so a size of 0 shows that it was replaced and not just opened.
    EXPECT_EQ(stream->size(), 0u);
    stream.reset();
    ASSERT_EQ(root->createStorage("Alpha", CreateReadWrite, storage), StorageStatus::Ok);
    writeStream(*storage, "inner", "deep").reset();
    // The name exists but now belongs to a storage, and opening it as a stream answers as if
    // nothing were there.
    EXPECT_EQ(root->openStream("Alpha", ReadExclusive, stream), StorageStatus::FileNotFound);
    // A storage is open while a handle of something inside it is.
    std::shared_ptr<Stream> inner;
    ASSERT_EQ(storage->openStream("inner", ReadExclusive, inner), StorageStatus::Ok);
    // The storage's own handle goes, but the stream inside keeps the storage in use, so both
    // replacing and renaming it are refused until that stream is released.
    storage.reset();
    EXPECT_EQ(root->createStorage("Alpha", CreateReadWrite, storage), StorageStatus::AccessDenied);
    EXPECT_EQ(root->renameElement("Alpha", "Beta"), StorageStatus::AccessDenied);
    inner.reset();

    ASSERT_EQ(root->openStorage("ALPHA", ReadWriteExclusive, storage), StorageStatus::Ok);
    std::shared_ptr<Storage> again;
    EXPECT_EQ(root->openStorage("Alpha", ReadExclusive, again), StorageStatus::AccessDenied);
    EXPECT_EQ(streamText(*storage, "INNER"), "deep");
}

TEST_F(StorageApi, DestroyAndRename)
{
    auto root = createRoot();
    std::shared_ptr<Storage> sub;
    ASSERT_EQ(root->createStorage("sub", CreateReadWrite, sub), StorageStatus::Ok);
    // This handle outlives the one of its storage. It does not stop the destroy below, unlike a
    // replace or rename, which answer AccessDenied for an element in use.
    std::shared_ptr<Stream> deep = writeStream(*sub, "deep", "bytes");
    writeStream(*root, "keep", "k").reset();
    writeStream(*root, "other", "o").reset();
    sub.reset();

    // Destroying a storage takes everything in it; open handles below answer
    // Reverted from then on.
    EXPECT_EQ(root->destroyElement("SUB"), StorageStatus::Ok);
    char byte;
    EXPECT_EQ(deep->read(&byte, 1), StorageStatus::Reverted);
    EXPECT_EQ(deep->write("x", 1), StorageStatus::Reverted);
    ElementStat stat;
    EXPECT_EQ(deep->stat(stat), StorageStatus::Reverted);
    EXPECT_EQ(root->destroyElement("sub"), StorageStatus::FileNotFound);
    EXPECT_EQ(root->destroyElement(""), StorageStatus::InvalidName);

    // The rows run in order on the same tree. The fourth turns "keep" into "KEEP", which counts as
    // the same element and not as a clash with itself; the last finds it as "Keep" and leaves
    // "kept".
    const struct {
        std::string from, to;
        StorageStatus expected;
    } renames[] = {
        {"missing", "x", StorageStatus::FileNotFound}, {"keep", "OTHER", StorageStatus::FileAlreadyExists},
        {"keep", "a/b", StorageStatus::InvalidName},   {"keep", "KEEP", StorageStatus::Ok}, // a change of case only
        {"Keep", "kept", StorageStatus::Ok},
    };
    for (const auto& r : renames)
        EXPECT_EQ(root->renameElement(r.from, r.to), r.expected) << r.from << " -> " << r.to;
    std::shared_ptr<Stream> stream;
    EXPECT_EQ(root->openStream("keep", ReadExclusive, stream), StorageStatus::FileNotFound);
    EXPECT_EQ(streamText(*root, "kept"), "k");
    // A stream handle can outlive its root and keep the file open, so both are released before the
    // file is opened again.
    deep.reset();
    root.reset();

    auto reopened = openRoot(ReadExclusive);
    std::vector<ElementStat> elements;
    ASSERT_EQ(reopened->enumerateElements(elements), StorageStatus::Ok);
    // Just the two streams are left, so the destroyed storage has not come back through the file.
    // "kept" precedes "other" because shorter names come first.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].name, "kept");
    EXPECT_EQ(elements[1].name, "other");
    EXPECT_EQ(olefileComplaint(), "");
}

TEST_F(StorageApi, EnumerationFollowsDirectoryOrderAndStatDescribesEachElement)
{
    // Taken before the first element is made, so it is a lower bound for their creation times.
    const FileTime before = currentFileTime();
    auto root = createRoot();
    // Given out of order and in mixed case, so neither the order of creation nor a plain byte
    // comparison produces the expected list.
    const std::string names[] = {"bb", "a", "C", "aa", "B", "Ab", "\xE9t\xE9", "Z"};
    for (const std::string& name : names) {
        if (name == "C" || name == "Ab") {
            std::shared_ptr<Storage> storage;
            ASSERT_EQ(root->createStorage(name, CreateReadWrite, storage), StorageStatus::Ok);
        } else {
            // Writing the name twice ties the size to the element: "aa" holds 4 bytes and "a"
            // holds 2, so a size reported for the wrong element shows.
            writeStream(*root, name, name + name).reset();
        }
    }
    std::vector<ElementStat> elements;
    ASSERT_EQ(root->enumerateElements(elements), StorageStatus::Ok);
    std::vector<std::string> order;
    for (const ElementStat& e : elements)
        order.push_back(e.name);
    // Shorter names first, then by upper-case units (0xC9 after 'Z').
    EXPECT_EQ(order, (std::vector<std::string>{"a", "B", "C", "Z", "aa", "Ab", "bb", "\xE9t\xE9"}));
    for (const ElementStat& e : elements) {
        if (e.name == "C" || e.name == "Ab") {
            EXPECT_EQ(e.type, ElementType::Storage);
            EXPECT_EQ(e.size, 0u);
            EXPECT_GE(e.created, before);
            EXPECT_GE(e.modified, e.created);
        } else {
            EXPECT_EQ(e.type, ElementType::Stream);
            EXPECT_EQ(e.size, 2 * e.name.size());
            // Streams report 0 for the creation time, while storages carry a real one.
            EXPECT_EQ(e.created, 0u);
        }
    }
    ElementStat stat;
    ASSERT_EQ(root->stat(stat), StorageStatus::Ok);
    // The root has no name given by the caller; it reports the fixed one that the format stores
    // for it.
    EXPECT_EQ(stat.name, "Root Entry");
    EXPECT_EQ(stat.type, ElementType::Storage);
}

TEST_F(StorageApi, ClassIdsAndTimesReachTheFile)
{
    // Sixteen different bytes, so that a swap anywhere shows. In text form the first three groups
    // are little-endian numbers: 01 02 03 04 prints as 04030201, 05 06 as 0605, and the last eight
    // bytes keep their order.
    const ClassId rootId{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                         0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
    const ClassId subId{0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAA};
    // Declared outside the block so that the time seen at creation can be compared with what the
    // reopened file and olefile report.
    FileTime created = 0;
    {
        auto root = createRoot();
        ASSERT_EQ(root->setClassId(rootId), StorageStatus::Ok);
        std::shared_ptr<Storage> sub;
        ASSERT_EQ(root->createStorage("sub", CreateReadWrite, sub), StorageStatus::Ok);
        ASSERT_EQ(sub->setClassId(subId), StorageStatus::Ok);
        ElementStat stat;
        ASSERT_EQ(sub->stat(stat), StorageStatus::Ok);
        created = stat.created;
    }
    auto root = openRoot(ReadExclusive);
    ElementStat stat;
    ASSERT_EQ(root->stat(stat), StorageStatus::Ok);
    EXPECT_EQ(stat.classId, rootId);
    std::shared_ptr<Storage> sub;
    ASSERT_EQ(root->openStorage("sub", ReadExclusive, sub), StorageStatus::Ok);
    ASSERT_EQ(sub->stat(stat), StorageStatus::Ok);
    EXPECT_EQ(stat.classId, subId);
    EXPECT_EQ(stat.created, created);

    int exitCode = 0;
    const std::string dump =
        commandOutput(pythonScript("olefile_dump.py") + " --meta " + shellQuoted(file.string()), &exitCode);
    ASSERT_EQ(exitCode, 0) << dump;
    // Sixteen hexadecimal digits for the 64-bit time and one place for the closing zero.
    char createdHex[17];
    std::snprintf(createdHex, sizeof createdHex, "%016llx", static_cast<unsigned long long>(created));
    // The storage's line carries the name in hex, then the class id, then the creation time. The
    // id begins with the byte F0 and ends with AA, which print as 000000F0 at the front and AA at
    // the back.
    EXPECT_NE(dump.find("S " + hexName("sub") + " 000000F0-0000-0000-0000-0000000000AA " + createdHex),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("R 04030201-0605-0807-090A-0B0C0D0E0F10"), std::string::npos) << dump;
}

// ---------------------------------------------------------------------------
// Streams: read, write, seek, set-size, clone.

TEST_F(StorageApi, StreamCursorOperations)
{
    auto root = createRoot();
    auto stream = writeStream(*root, "s", "hello");
    std::uint64_t position = 0;
    // The rows depend on their order, since each starts where the one before left the cursor: 1,
    // then 1+2=3, then 3-3=0. From the end of five bytes, -2 gives 3 and +5 gives 10.
    const struct {
        const char* what;
        std::int64_t offset;
        SeekOrigin origin;
        StorageStatus expected;
        // Where the cursor stands afterwards. For a refused seek that is the place it had before,
        // such as 10 after the overflow.
        std::uint64_t position;
    } seeks[] = {
        {"begin", 1, SeekOrigin::Begin, StorageStatus::Ok, 1},
        {"current", 2, SeekOrigin::Current, StorageStatus::Ok, 3},
        {"current back", -3, SeekOrigin::Current, StorageStatus::Ok, 0},
        {"before start", -1, SeekOrigin::Current, StorageStatus::InvalidFunction, 0},
        {"end", -2, SeekOrigin::End, StorageStatus::Ok, 3},
        {"past end", 5, SeekOrigin::End, StorageStatus::Ok, 10},
        {"overflow", INT64_MAX, SeekOrigin::Current, StorageStatus::InvalidFunction, 10},
        {"bad origin", 0, static_cast<SeekOrigin>(7), StorageStatus::InvalidFunction, 10},
    };
    for (const auto& s : seeks) {
        EXPECT_EQ(stream->seek(s.offset, s.origin, &position), s.expected) << s.what;
        EXPECT_EQ(stream->position(), s.position) << s.what;
    }
    // A write past the end leaves a gap of zeros.
    ASSERT_EQ(stream->write("!", 1), StorageStatus::Ok);
    // Five bytes of "hello", zeros at places 5 to 9 and "!" at 10 make 11. The length is given
    // because the literal has zeros inside, at which a plain conversion would stop.
    EXPECT_EQ(readAll(*stream), std::string("hello\0\0\0\0\0!", 11));
    // Reading at the end gives nothing, not an error.
    char buffer[4];
    // A start value that no read into four bytes can give, so the 0 below must have been written
    // by the call.
    std::size_t got = 99;
    EXPECT_EQ(stream->read(buffer, sizeof buffer, &got), StorageStatus::Ok);
    EXPECT_EQ(got, 0u);
    // A null buffer with a count above zero is refused, even at the end of the stream where there
    // is nothing to copy.
    EXPECT_EQ(stream->read(nullptr, 4, &got), StorageStatus::InvalidPointer);

    // Set-size cuts or grows with zeros; the cursor stays.
    ASSERT_EQ(stream->seek(8, SeekOrigin::Begin), StorageStatus::Ok);
    // The cut to 3 bytes leaves the cursor at 8, beyond the new end. Reading there is not an error
    // and gives nothing.
    ASSERT_EQ(stream->setSize(3), StorageStatus::Ok);
    EXPECT_EQ(stream->position(), 8u);
    EXPECT_EQ(stream->read(buffer, sizeof buffer, &got), StorageStatus::Ok);
    EXPECT_EQ(got, 0u);
    // Growing again must not bring back what was cut: places 3 and 4 held "lo" and have to read as
    // zeros now.
    ASSERT_EQ(stream->setSize(6), StorageStatus::Ok);
    EXPECT_EQ(readAll(*stream), std::string("hel\0\0\0", 6));
    // 0x100000000 is one more than 32 bits can hold. The refusal changes nothing, as the size of 6
    // below confirms.
    EXPECT_EQ(stream->setSize(0x100000000ull), StorageStatus::MediumFull);

    ElementStat stat;
    ASSERT_EQ(stream->stat(stat), StorageStatus::Ok);
    EXPECT_EQ(stat.name, "s");
    EXPECT_EQ(stat.size, 6u);
    EXPECT_EQ(stat.type, ElementType::Stream);
}

TEST_F(StorageApi, StreamAccessFollowsItsMode)
{
    auto root = createRoot();
    writeStream(*root, "s", "abc").reset();
    std::shared_ptr<Stream> stream;
    // Write access does not include reading, so the read below is refused while the write goes
    // through.
    ASSERT_EQ(root->openStream("s", Mode::Write | Mode::ShareExclusive, stream), StorageStatus::Ok);
    char byte;
    EXPECT_EQ(stream->read(&byte, 1), StorageStatus::AccessDenied);
    EXPECT_EQ(stream->write("x", 1), StorageStatus::Ok);
    stream.reset();
    ASSERT_EQ(root->openStream("s", ReadExclusive, stream), StorageStatus::Ok);
    EXPECT_EQ(stream->write("x", 1), StorageStatus::AccessDenied);
    // The write through the first handle replaced one byte at the start and kept the rest: "abc"
    // became "xbc".
    EXPECT_EQ(readAll(*stream), "xbc");
}

TEST_F(StorageApi, ClonesShareTheBytesAndMoveOnTheirOwn)
{
    auto root = createRoot();
    auto stream = writeStream(*root, "s", "0123456789");
    ASSERT_EQ(stream->seek(4, SeekOrigin::Begin), StorageStatus::Ok);
    std::shared_ptr<Stream> clone;
    // A clone starts at the cursor of the stream it was made from, here 4, and goes its own way
    // from there.
    ASSERT_EQ(stream->clone(clone), StorageStatus::Ok);
    EXPECT_EQ(clone->position(), 4u);
    char a[3], b[3];
    ASSERT_EQ(clone->read(a, 3), StorageStatus::Ok);
    EXPECT_EQ(std::string(a, 3), "456");
    // The clone has read on to 7, and the original stays at 4, so the write below lands on "45".
    EXPECT_EQ(stream->position(), 4u);
    ASSERT_EQ(stream->write("AB", 2), StorageStatus::Ok);
    // Going back over the same place shows the bytes written through the other handle: "456" now
    // reads "AB6".
    ASSERT_EQ(clone->seek(4, SeekOrigin::Begin), StorageStatus::Ok);
    ASSERT_EQ(clone->read(b, 3), StorageStatus::Ok);
    EXPECT_EQ(std::string(b, 3), "AB6");
    // The element stays open until the last clone goes.
    stream.reset();
    std::shared_ptr<Stream> other;
    EXPECT_EQ(root->openStream("s", ReadExclusive, other), StorageStatus::AccessDenied);
    clone.reset();
    EXPECT_EQ(root->openStream("s", ReadExclusive, other), StorageStatus::Ok);
}

// ---------------------------------------------------------------------------
// Copy-to.

TEST_F(StorageApi, CopyToAnotherFileCopiesTheWholeTree)
{
    // A fixed seed, so the same tree comes up in each run and a failure can be repeated.
    std::mt19937 random(11);
    const ModelNode model = randomTree(random, RandomTreeShape{3, 5, 9000, false});
    const ClassId classId{9, 8, 7};
    auto source = createRoot();
    writeModel(*source, model);
    ASSERT_EQ(source->setClassId(classId), StorageStatus::Ok);

    // Save As: the whole root into a new file.
    const std::filesystem::path copyPath = folder / "copy.cfb";
    {
        std::shared_ptr<Storage> copy;
        ASSERT_EQ(CompoundFile::create(copyPath, CreateReadWrite | Mode::Transacted, copy), StorageStatus::Ok);
        ASSERT_EQ(source->copyTo(*copy), StorageStatus::Ok);
        // The destination is transacted, so the copied tree would not reach its file without this
        // commit.
        ASSERT_EQ(copy->commit(), StorageStatus::Ok);
    }
    EXPECT_EQ(readFile(copyPath), model);
    std::shared_ptr<Storage> copy;
    ASSERT_EQ(CompoundFile::open(copyPath, ReadExclusive, copy), StorageStatus::Ok);
    ElementStat stat;
    ASSERT_EQ(copy->stat(stat), StorageStatus::Ok);
    // The class id of the source root itself goes over too, not just the elements below it.
    EXPECT_EQ(stat.classId, classId);
}

TEST_F(StorageApi, CopyToMergesIntoWhatIsThere)
{
    auto root = createRoot();
    std::shared_ptr<Storage> from, to, fromInner, toInner;
    ASSERT_EQ(root->createStorage("from", CreateReadWrite, from), StorageStatus::Ok);
    ASSERT_EQ(root->createStorage("to", CreateReadWrite, to), StorageStatus::Ok);
    writeStream(*from, "same", "new").reset();
    writeStream(*to, "same", "old").reset();
    writeStream(*to, "only there", "kept").reset();
    ASSERT_EQ(from->createStorage("inner", CreateReadWrite, fromInner), StorageStatus::Ok);
    // Spelled in capitals while the source has "inner": names match without regard to case, so the
    // two are merged into one storage and do not stand side by side.
    ASSERT_EQ(to->createStorage("INNER", CreateReadWrite, toInner), StorageStatus::Ok);
    writeStream(*fromInner, "a", "A").reset();
    writeStream(*toInner, "b", "B").reset();
    // Released before the copy, because an element in use at the destination makes the copy fail,
    // as the last check here shows.
    fromInner.reset();
    toInner.reset();

    ASSERT_EQ(from->copyTo(*to), StorageStatus::Ok);
    EXPECT_EQ(streamText(*to, "same"), "new");
    EXPECT_EQ(streamText(*to, "only there"), "kept");
    ASSERT_EQ(to->openStorage("inner", ReadExclusive, toInner), StorageStatus::Ok);
    EXPECT_EQ(streamText(*toInner, "a"), "A");
    // The storage that both sides had keeps its own stream and gains the source's, so a storage is
    // merged, whereas the stream "same" was replaced.
    EXPECT_EQ(streamText(*toInner, "b"), "B");
    // The copy is its own: changing it leaves the source alone.
    toInner.reset();
    writeStream(*to, "same", "changed").reset();
    EXPECT_EQ(streamText(*from, "same"), "new");

    // Into itself or below itself is refused.
    EXPECT_EQ(from->copyTo(*from), StorageStatus::InvalidParameter);
    ASSERT_EQ(from->openStorage("inner", ReadWriteExclusive, fromInner), StorageStatus::Ok);
    // The destination may be neither the source nor lie anywhere below it: here it is a child of
    // the source, and in the next check a child of the root. Such a copy would change the tree it
    // is still reading.
    EXPECT_EQ(from->copyTo(*fromInner), StorageStatus::InvalidParameter);
    EXPECT_EQ(root->copyTo(*to), StorageStatus::InvalidParameter);
    // An open element of the destination cannot be replaced.
    std::shared_ptr<Stream> open;
    ASSERT_EQ(to->openStream("same", ReadExclusive, open), StorageStatus::Ok);
    EXPECT_EQ(from->copyTo(*to), StorageStatus::AccessDenied);
}

TEST_F(StorageApi, CopyToAReadOnlyDestinationIsRefused)
{
    createRoot().reset();
    auto readOnly = openRoot(ReadDenyWrite);
    std::shared_ptr<Storage> other;
    // The source is a separate writable file, so the refusal can come from the read-only
    // destination alone.
    ASSERT_EQ(CompoundFile::create(folder / "b.cfb", CreateReadWrite, other), StorageStatus::Ok);
    writeStream(*other, "x", "y").reset();
    EXPECT_EQ(other->copyTo(*readOnly), StorageStatus::AccessDenied);
}

// ---------------------------------------------------------------------------
// Commit and revert.

TEST_F(StorageApi, TransactedRevertDropsEveryChangeSinceTheLastCommit)
{
    auto root = createRoot(CreateReadWrite | Mode::Transacted);
    writeStream(*root, "committed", "one").reset();
    ASSERT_EQ(root->commit(), StorageStatus::Ok);

    // Three kinds of change wait at the revert: a new stream, new bytes in a committed stream and
    // a new storage. Their handles stay open, which does not stop the revert.
    auto stream = writeStream(*root, "uncommitted", "two");
    std::shared_ptr<Stream> changed;
    ASSERT_EQ(root->openStream("committed", ReadWriteExclusive, changed), StorageStatus::Ok);
    ASSERT_EQ(changed->write("ONE", 3), StorageStatus::Ok);
    std::shared_ptr<Storage> sub;
    ASSERT_EQ(root->createStorage("sub", CreateReadWrite, sub), StorageStatus::Ok);

    ASSERT_EQ(root->revert(), StorageStatus::Ok);
    // Handles of the old elements answer Reverted; the root goes on.
    char byte;
    EXPECT_EQ(stream->read(&byte, 1), StorageStatus::Reverted);
    EXPECT_EQ(changed->write("x", 1), StorageStatus::Reverted);
    std::shared_ptr<Stream> s;
    EXPECT_EQ(sub->createStream("x", CreateReadWrite, s), StorageStatus::Reverted);
    std::vector<ElementStat> elements;
    EXPECT_EQ(sub->enumerateElements(elements), StorageStatus::Reverted);
    // A commit through a handle of the dropped tree is refused as well, so it cannot bring the old
    // content back.
    EXPECT_EQ(sub->commit(), StorageStatus::Reverted);

    ASSERT_EQ(root->enumerateElements(elements), StorageStatus::Ok);
    ASSERT_EQ(elements.size(), 1u);
    // The bytes are the committed "one", although "ONE" was written over them in place before the
    // revert.
    EXPECT_EQ(streamText(*root, "committed"), "one");
    // The old handles no longer hold the new elements open.
    std::shared_ptr<Stream> reopened;
    EXPECT_EQ(root->openStream("committed", ReadWriteExclusive, reopened), StorageStatus::Ok);
}

TEST_F(StorageApi, TransactedRootWithoutCommitLeavesTheFileAsItWas)
{
    {
        auto root = createRoot();
        writeStream(*root, "kept", "original").reset();
    }
    // Read after the first root is closed, so it is the finished file, and the comparisons below
    // are byte for byte.
    const std::string before = readFileBytes(file);
    {
        auto root = openRoot(ReadWriteExclusive | Mode::Transacted);
        writeStream(*root, "kept", "changed").reset();
        writeStream(*root, "new", "n").reset();
        std::shared_ptr<Storage> sub;
        ASSERT_EQ(root->createStorage("sub", CreateReadWrite, sub), StorageStatus::Ok);
        ASSERT_EQ(sub->commit(), StorageStatus::Ok); // belongs to the root's transaction
        EXPECT_EQ(readFileBytes(file), before);
    }
    // Closing a transacted root without a commit drops its changes; the close does not save them
    // as it does in direct mode.
    EXPECT_EQ(readFileBytes(file), before);
}

TEST_F(StorageApi, DirectChangesReachTheFileWhenTheirHandleGoes)
{
    // Denies others writing but not reading, which leaves room for the second open further down
    // while this root is still in use.
    auto root = createRoot(Mode::ReadWrite | Mode::ShareDenyWrite | Mode::Create);
    auto stream = writeStream(*root, "s", "direct");
    std::string error;
    // The stream has been written but its handle is still held, so the file shows the empty tree
    // from its creation.
    EXPECT_TRUE(olefileTree(file, error).empty());
    stream.reset();
    FlatTree tree = olefileTree(file, error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree.begin()->second.size, 6u);

    // Another open for reading sees the saved content.
    {
        std::shared_ptr<Storage> reader;
        ASSERT_EQ(CompoundFile::open(file, Mode::Read | Mode::ShareDenyNone, reader), StorageStatus::Ok);
        EXPECT_EQ(streamText(*reader, "s"), "direct");
    }
    // An explicit commit of the stream saves as well; revert is no undo.
    ASSERT_EQ(root->openStream("s", ReadWriteExclusive, stream), StorageStatus::Ok);
    // Here the handle stays open, so the size of 2 that olefile then sees comes from the stream's
    // commit and not from a release.
    ASSERT_EQ(stream->setSize(2), StorageStatus::Ok);
    ASSERT_EQ(stream->commit(), StorageStatus::Ok);
    EXPECT_EQ(olefileTree(file, error).begin()->second.size, 2u);
    // In direct mode revert succeeds and changes nothing: the stream handle goes on working and
    // does not answer Reverted.
    EXPECT_EQ(root->revert(), StorageStatus::Ok);
    EXPECT_EQ(readAll(*stream), "di");
}

TEST_F(StorageApi, SavingKeepsThePermissionsAndFollowsSymbolicLinks)
{
    createRoot().reset();
    // Set by hand after creation, so a save that makes a new file has to carry these permissions
    // over to it.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const std::filesystem::path link = folder / "link.cfb";
    std::filesystem::create_symlink(file, link);
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(link, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
        writeStream(*root, "s", "through the link").reset();
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    // A rename onto the link's own path would put a regular file in its place, so the save has to
    // work on the file the link points to.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    auto root = openRoot(ReadExclusive);
    EXPECT_EQ(streamText(*root, "s"), "through the link");
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // The two entries are the file and the link to it.
    EXPECT_EQ(files, 2);
}

TEST_F(StorageApi, LeftoversOfAnInterruptedSaveGoWithTheNextSoleWriter)
{
    createRoot().reset();
    const struct {
        std::uint32_t mode;
        // True where the mode gives write access and denies it to others, since no other save can
        // then be under way and the leftover belongs to nobody.
        bool removes;
    } cases[] = {
        {ReadExclusive, false},
        {ReadDenyWrite, false},
        {Mode::ReadWrite | Mode::ShareDenyNone, false}, // another writer may be saving
        {ReadWriteExclusive, true},
        {Mode::ReadWrite | Mode::ShareDenyWrite | Mode::Transacted, true},
    };
    for (const auto& c : cases) {
        // The name of a leftover is the file's own name, ".tmp-" and six letters or digits. It is
        // written anew for each mode, because some of the modes remove it.
        const std::filesystem::path stale = folder / "file.cfb.tmp-a1B2c3";
        // Near misses that have to stay: seven letters after the dash, the leftover of another
        // file, and a different ending.
        const std::filesystem::path unrelated[] = {folder / "file.cfb.tmp-toolong", folder / "other.cfb.tmp-a1B2c3",
                                                   folder / "file.cfb.bak"};
        writeFileBytes(stale, "half a file");
        for (const auto& path : unrelated)
            writeFileBytes(path, "keep");
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(file, c.mode, root), StorageStatus::Ok);
        // The root is still open and has committed nothing, so the removal is the work of the open
        // itself.
        EXPECT_EQ(!std::filesystem::exists(stale), c.removes) << std::hex << c.mode;
        for (const auto& path : unrelated)
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    // Creating over an existing file clears leftovers too, not just opening it for writing.
    writeFileBytes(folder / "file.cfb.tmp-zzzzzz", "half a file");
    createRoot().reset();
    EXPECT_FALSE(std::filesystem::exists(folder / "file.cfb.tmp-zzzzzz"));
}

// ---------------------------------------------------------------------------
// Status codes.

TEST(StorageStatusCodes, HaveTheirNumbersAndComeFromErrno)
{
    // The codes are signed 32-bit numbers with the top bit set for a failure, so the unsigned
    // literal is converted before the comparison.
    EXPECT_EQ(toCode(StorageStatus::FileNotFound), static_cast<std::int32_t>(0x80030002u));
    EXPECT_EQ(toCode(StorageStatus::ShareViolation), static_cast<std::int32_t>(0x80030020u));
    EXPECT_EQ(toCode(StorageStatus::DocFileCorrupt), static_cast<std::int32_t>(0x80030109u));
    // False is the answer "no" from a call that worked, so code that tests for success must not
    // take it to mean "yes".
    EXPECT_TRUE(isSuccess(StorageStatus::False));
    EXPECT_TRUE(isFailure(StorageStatus::Reverted));
    const struct {
        int error;
        StorageStatus expected;
    } cases[] = {
        {0, StorageStatus::Ok},
        {ENOENT, StorageStatus::FileNotFound},
        {ENOTDIR, StorageStatus::PathNotFound},
        {EACCES, StorageStatus::AccessDenied},
        {EMFILE, StorageStatus::TooManyOpenFiles},
        {ENOSPC, StorageStatus::MediumFull},
        {EROFS, StorageStatus::DiskIsWriteProtected},
        {EAGAIN, StorageStatus::LockViolation},
        {ENOMEDIUM, StorageStatus::DeviceNotReady},
        {EIO, StorageStatus::WriteFault},
    };
    // The second argument is a status supplied by the caller, and the EIO row expects that same
    // value. The other rows expect something else, so they show that the error number decides; 0
    // gives Ok in spite of the argument.
    for (const auto& c : cases)
        EXPECT_EQ(storageStatusFromErrno(c.error, StorageStatus::WriteFault), c.expected) << c.error;
}

} // namespace
