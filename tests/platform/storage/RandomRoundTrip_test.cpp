// Random trees of storages and streams: written, committed and reopened
// equal; random changes then revert to what was there, or commit to what
// the changes made, checked against a plain model of the same edits.

#include "StorageTestSupport.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace storagetest;

namespace {

namespace Mode = StorageMode;

// Every storage of the model, by its path of names from the root.
void collectStorages(const ModelNode& node, std::vector<std::string>& prefix,
                     std::vector<std::vector<std::string>>& out)
{
    // The storage itself comes before its children, so the root adds an empty path and the list is
    // never empty. A root with A, and B inside A, gives {}, {A} and {A, B}.
    out.push_back(prefix);
    for (const auto& [name, child] : node.children) {
        if (child.isStorage) {
            // One prefix is shared by the whole walk; the pop after the call puts it back for the
            // next sibling.
            prefix.push_back(name);
            collectStorages(child, prefix, out);
            prefix.pop_back();
        }
    }
}

// One random edit, made both to the file (through `root`) and to the model.
void randomEdit(std::mt19937& random, Storage& root, ModelNode& model)
{
    std::vector<std::vector<std::string>> storages;
    std::vector<std::string> prefix;
    collectStorages(model, prefix, storages);
    // Drawn from the model as it stands now, so an edit can land in a storage that an earlier edit
    // made.
    const std::vector<std::string>& path = storages[random() % storages.size()];

    // Keeps every storage on the path open until the edit is done; `storage` is a bare pointer
    // into the last of them.
    std::vector<std::shared_ptr<Storage>> handles;
    Storage* storage = &root;
    ModelNode* node = &model;
    // Goes down the file and the model in step, so that `storage` and `node` stand for the same
    // place.
    for (const std::string& name : path) {
        std::shared_ptr<Storage> sub;
        ASSERT_EQ(storage->openStorage(name, ReadWriteExclusive, sub), StorageStatus::Ok) << name;
        handles.push_back(sub);
        storage = sub.get();
        node = &node->children.at(name);
    }

    std::vector<std::string> streams, all;
    for (const auto& [name, child] : node->children) {
        all.push_back(name);
        if (!child.isStorage)
            streams.push_back(name);
    }
    // 0 makes a stream, 1 a storage, 2 writes, 3 resizes, 4 destroys, 5 and 6 rename. An empty
    // storage gets a new stream whatever was drawn, and 2 or 3 in a storage without streams ends
    // up as a rename.
    const int operation = static_cast<int>(random() % 7);
    if (operation == 0 || all.empty()) {
        const std::string name = randomElementName(random, *node, false);
        ModelNode child;
        child.isStorage = false;
        child.data = randomBytes(random, random() % 20000);
        std::shared_ptr<Stream> stream;
        ASSERT_EQ(storage->createStream(name, CreateReadWrite, stream), StorageStatus::Ok);
        ASSERT_EQ(stream->write(child.data.data(), child.data.size()), StorageStatus::Ok);
        // The name has to be new to this storage, since emplace leaves an existing child as it is.
        node->children.emplace(name, std::move(child));
    } else if (operation == 1) {
        const std::string name = randomElementName(random, *node, false);
        std::shared_ptr<Storage> sub;
        ASSERT_EQ(storage->createStorage(name, CreateReadWrite, sub), StorageStatus::Ok);
        node->children.emplace(name, ModelNode{});
    } else if ((operation == 2 || operation == 3) && !streams.empty()) {
        const std::string& name = streams[random() % streams.size()];
        std::string& data = node->children.at(name).data;
        std::shared_ptr<Stream> stream;
        ASSERT_EQ(storage->openStream(name, ReadWriteExclusive, stream), StorageStatus::Ok);
        if (operation == 2) {
            // Overwrite or append, across the mini-stream cut-off.
            const std::size_t at = random() % (data.size() + 1);
            const std::string bytes = randomBytes(random, random() % 6000);
            ASSERT_EQ(stream->seek(static_cast<std::int64_t>(at), SeekOrigin::Begin), StorageStatus::Ok);
            ASSERT_EQ(stream->write(bytes.data(), bytes.size()), StorageStatus::Ok);
            // With 100 bytes of data, 50 bytes written at 80 make the model grow to 130, and then
            // 80 to 129 are replaced. A write that ends inside the data leaves its length alone.
            if (data.size() < at + bytes.size())
                data.resize(at + bytes.size());
            data.replace(at, bytes.size(), bytes);
        } else {
            // 0 to 8,999 bytes, so streams shrink and grow on both sides of the 4,096 cut-off. The
            // model's resize fills new bytes with zeros, and the file must read back the same.
            const std::size_t size = random() % 9000;
            ASSERT_EQ(stream->setSize(size), StorageStatus::Ok);
            data.resize(size);
        }
    } else if (operation == 4) {
        const std::string& name = all[random() % all.size()];
        ASSERT_EQ(storage->destroyElement(name), StorageStatus::Ok);
        // Destroying a storage takes everything below it; erasing its node does the same in the
        // model.
        node->children.erase(name);
    } else {
        const std::string name = all[random() % all.size()];
        const std::string newName = randomElementName(random, *node, false);
        ASSERT_EQ(storage->renameElement(name, newName), StorageStatus::Ok);
        // The node is taken out, given its new key and put back, so a renamed storage keeps its
        // whole subtree without a copy.
        auto extracted = node->children.extract(name);
        extracted.key() = newName;
        node->children.insert(std::move(extracted));
    }
}

class RandomRoundTrip : public ::testing::TestWithParam<unsigned> {
protected:
    // Must stay above `file`: members are initialised in the order they are declared, and `file`
    // is built from the folder.
    TemporaryFolder folder;
    std::filesystem::path file = folder / "random.cfb";
};

TEST_P(RandomRoundTrip, WrittenCommittedReopenedEqual)
{
    std::mt19937 random(GetParam());
    const ModelNode model = randomTree(random, RandomTreeShape{4, 8, 100 * 1024, false});
    {
        // The block ends the handle's life, so the checks below open a file that nobody holds.
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::create(file, CreateReadWrite | Mode::Transacted, root), StorageStatus::Ok);
        writeModel(*root, model);
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    EXPECT_EQ(readFile(file), model);
    std::string error;
    EXPECT_EQ(olefileTree(file, error), flatten(model, hexName));
    EXPECT_EQ(error, "");

    // Changes, then revert: equal to before, in memory and in the file.
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    ModelNode changed = model;
    for (int i = 0; i < 40; ++i)
        randomEdit(random, *root, changed);
    // Shows that the edits are really there before the revert; otherwise a revert that did nothing
    // could pass.
    ASSERT_EQ(readModel(*root), changed);
    ASSERT_EQ(root->revert(), StorageStatus::Ok);
    EXPECT_EQ(readModel(*root), model);

    // The same kind of changes, committed: the file holds them.
    changed = model;
    // The generator runs on from where it was, so these are 40 other edits, applied to the
    // reverted tree.
    for (int i = 0; i < 40; ++i)
        randomEdit(random, *root, changed);
    ASSERT_EQ(root->commit(), StorageStatus::Ok);
    // Further changes after the commit revert to the committed state.
    ModelNode scratch = changed;
    for (int i = 0; i < 10; ++i)
        randomEdit(random, *root, scratch);
    // Drops the ten edits made to `scratch` and must stop at the commit, not go back to the tree
    // the file was opened with.
    ASSERT_EQ(root->revert(), StorageStatus::Ok);
    EXPECT_EQ(readModel(*root), changed);
    // The root was opened for exclusive use, so it is let go before the file is read again.
    root.reset();
    EXPECT_EQ(readFile(file), changed);
    EXPECT_EQ(olefileTree(file, error), flatten(changed, hexName));
    EXPECT_EQ(error, "");
}

TEST_P(RandomRoundTrip, DirectEditsAreSavedAsTheyGo)
{
    // Seeds 101 to 106, so these trees are not the ones of the test above.
    std::mt19937 random(GetParam() + 100);
    ModelNode model = randomTree(random, RandomTreeShape{3, 5, 20 * 1024, false});
    {
        std::shared_ptr<Storage> root;
        // Without Transacted, and with no commit in this block: the read after it passes only if
        // the model reached the file as the handles went.
        ASSERT_EQ(CompoundFile::create(file, CreateReadWrite, root), StorageStatus::Ok);
        writeModel(*root, model);
    }
    EXPECT_EQ(readFile(file), model);
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive, root), StorageStatus::Ok);
        // The edits go straight into `model`, with no copy of the old state, since a direct file
        // has none to return to.
        for (int i = 0; i < 15; ++i)
            randomEdit(random, *root, model);
        // Edits through sub-storages and streams were saved when their
        // handles went; those made through the root are saved by its commit.
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
        std::string error;
        // Read while the root is still open, so the commit itself must have left a complete file
        // on disk.
        EXPECT_EQ(olefileTree(file, error), flatten(model, hexName));
        EXPECT_EQ(error, "");
        ASSERT_EQ(root->revert(), StorageStatus::Ok); // no undo in a direct file
        EXPECT_EQ(readModel(*root), model);
    }
    EXPECT_EQ(readFile(file), model);
}

// Two parameterized tests with six seeds each: twelve runs.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRoundTrip, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST(RandomRoundTripLarge, StreamOverEightMegabytesAmongSmallOnes)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "large.cfb";
    std::mt19937 random(77);
    ModelNode model = randomTree(random, RandomTreeShape{3, 6, 100 * 1024, false});
    ModelNode& big = model.children["big stream"];
    big.isStorage = false;
    // 8,392,929 bytes take 16,393 sectors of 512 bytes, which need 129 FAT sectors, more than the
    // 109 the header can list.
    big.data = randomBytes(random, 8 * 1024 * 1024 + 4321);
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::create(file, CreateReadWrite | Mode::Transacted, root), StorageStatus::Ok);
        writeModel(*root, model);
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    EXPECT_EQ(readFile(file), model);
    std::string error;
    EXPECT_EQ(olefileTree(file, error), flatten(model, hexName));
    EXPECT_EQ(error, "");

    // Grow the big stream past another FAT sector's reach, then revert.
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::open(file, ReadWriteExclusive | Mode::Transacted, root), StorageStatus::Ok);
    {
        // The stream's handle goes at the end of this block, before the revert.
        std::shared_ptr<Stream> stream;
        ASSERT_EQ(root->openStream("big stream", ReadWriteExclusive, stream), StorageStatus::Ok);
        ASSERT_EQ(stream->seek(0, SeekOrigin::End), StorageStatus::Ok);
        // 3 MB are 6,144 more sectors of 512 bytes, or 48 more FAT sectors, all of which the
        // revert must give up.
        const std::string more = randomBytes(random, 3 * 1024 * 1024);
        ASSERT_EQ(stream->write(more.data(), more.size()), StorageStatus::Ok);
    }
    ASSERT_EQ(root->revert(), StorageStatus::Ok);
    // Compares every stream, so it would also show a small one damaged by the big one's growth.
    EXPECT_EQ(readModel(*root), model);
}

} // namespace
