// A document's OLE items: the "Contents" stream and the "Embedding n"
// storages come through open, save and Save As byte for byte; and the
// extent the document gives as an embedded item.
#include "../support/DocumentFixture.h"
#include "../support/OleInspection.h"

#include "document/CHomelexSrvrItem.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace doctest_support;

namespace {

constexpr std::uint32_t StreamMode = StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive;

void putStream(Storage& storage, const std::string& name, const std::string& bytes)
{
    std::shared_ptr<Stream> stream;
    ASSERT_EQ(storage.createStream(name, StreamMode, stream), StorageStatus::Ok);
    stream->write(bytes.data(), bytes.size());
}

// The elements that belong to the items, as olefile reads them.
std::vector<OleEntry> itemEntries(const std::filesystem::path& file)
{
    std::string error;
    std::vector<OleEntry> items;
    for (const OleEntry& entry : olefileEntries(file, error)) {
        if (entry.path == "Contents" || entry.path.rfind("Embedding ", 0) == 0) {
            OleEntry copy = entry;
            copy.directoryIndex = 0;
            items.push_back(copy);
        }
    }
    EXPECT_TRUE(error.empty()) << error;
    return items;
}

bool sameItems(const std::vector<OleEntry>& a, const std::vector<OleEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].path != b[i].path || a[i].isStorage != b[i].isStorage || a[i].data != b[i].data)
            return false;
    }
    return true;
}

TEST(OleItems, ContentsAndEmbeddingsSurviveSaveAndSaveAs)
{
    RecordingShell shell;
    CHomelexDoc doc;
    TemporaryFolder folder;
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate()));
    const auto file = folder / "with-items.hlx";
    ASSERT_TRUE(doc.doSave(file.string()));
    EXPECT_EQ(readFileBytes(file).empty(), false);
    {
        std::string error;
        const auto entries = olefileEntries(file, error);
        const OleEntry* contents = findEntry(entries, "Contents");
        ASSERT_NE(contents, nullptr);
        EXPECT_EQ(contents->data, std::string(2, '\0')) << "a document without items: an empty list";
    }
    doc.OnFileClose();

    // Another writer put an item in: its list entry and its storage.
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(
                      file, StorageMode::ReadWrite | StorageMode::ShareExclusive | StorageMode::Transacted, root),
                  StorageStatus::Ok);
        putStream(*root, "Contents", std::string("\x01\x00\x00\x01\x00\x00\x01\x00\x00\x00 item list", 20));
        std::shared_ptr<Storage> item;
        ASSERT_EQ(root->createStorage("Embedding 1", StreamMode, item), StorageStatus::Ok);
        putStream(*item, "\x01Ole", std::string(20, '\x02'));
        putStream(*item, "CONTENTS", std::string(3000, 'p'));
        item.reset();
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    const auto before = itemEntries(file);
    ASSERT_EQ(before.size(), 4u);

    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    doc.setPathName(file.string(), false);
    ASSERT_TRUE(doc.SetAnswerById(std::make_unique<CAnswerValue>(std::string("changed")), SampleField::Note, 0, true));
    ASSERT_TRUE(doc.doSave(file.string()));
    EXPECT_TRUE(sameItems(itemEntries(file), before)) << "save in place";
    const auto copy = folder / "copy.hlx";
    ASSERT_TRUE(doc.doSave(copy.string()));
    EXPECT_TRUE(sameItems(itemEntries(copy), before)) << "Save As";
}

TEST(OleItems, ExtentOfTheEmbeddedDocument)
{
    RecordingShell shell;
    CHomelexDoc doc;
    auto made = doc.OnGetEmbeddedItem();
    ASSERT_EQ(&made->GetDocument(), &doc);
    CHomelexSrvrItem& item = *made;
    const ItemExtent none = item.OnGetExtent();
    EXPECT_EQ(none.width, 3000);
    EXPECT_EQ(none.height, 3000);
    RecordingView view; // 600 pixels wide
    doc.SetDocumentView(&view);
    const ItemExtent extent = item.OnGetExtent();
    EXPECT_EQ(extent.width, 15875);
    EXPECT_EQ(extent.height, 20320) << "768 pixels whatever the view's height";
    doc.SetDocumentView(nullptr);
}

} // namespace
