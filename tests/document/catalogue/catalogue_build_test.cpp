// The template catalogue's build: what the folders and the cache make of
// it, run after run (the edge cases as one table), the program disc and the
// question for it, the template paths and descriptions, and a second build
// that opens no template it already knows.

#include "CatalogueStage.h"

#include "document/CatalogLocations.h"
#include "document/CatalogTemplateHead.h"
#include "model/ErrorReporter.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"
#include "tests/support/BoundedChild.h"

#include <gtest/gtest.h>

#include <functional>
#include <fstream>

#include <sys/stat.h>

using namespace cataloguetest;
using platform::MessageBoxRecorder;

namespace {

// One row of the table. A row without a second step gets one start before its listing is compared;
// an empty function, unlike a null one, still causes a second start.
struct RunCase {
    const char* behaviour;
    std::function<void(CatalogueStage&)> firstRun; // the files of the first start
    std::function<void(CatalogueStage&)> secondRun; // what changed before the second; none: one start
    const char* listing; // the catalogue after the last start
};

// Writes a compound file whose "CONFIG" stream holds exactly the given bytes, so a row can end the
// stream anywhere or put in a text that is longer than its field.
void writeCacheStream(const std::filesystem::path& cache, const std::string& bytes)
{
    std::shared_ptr<platform::Storage> root;
    ASSERT_TRUE(platform::isSuccess(platform::CompoundFile::create(
        cache, platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive,
        root)));
    std::shared_ptr<platform::Stream> stream;
    ASSERT_TRUE(platform::isSuccess(root->createStream("CONFIG",
                                                       platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                                           | platform::StorageMode::ShareExclusive,
                                                       stream)));
    stream->write(bytes.data(), bytes.size());
    stream.reset();
    root->commit();
}

// Low byte first: le16(3) gives the bytes 03 00. Built by shifting, so the result doesn't depend
// on the byte order of the machine.
std::string le16(unsigned v)
{
    return std::string{char(v & 0xFF), char(v >> 8)};
}
// Low half first, so le32(7) gives 07 00 00 00.
std::string le32(unsigned v)
{
    return le16(v & 0xFFFF) + le16(v >> 16);
}
std::string z(const std::string& text)
{
    // The zero byte is added as a string of length one, because appending the literal "\0" would
    // add nothing: a C string ends at its first zero.
    return text + std::string(1, '\0');
}

const RunCase runCases[] = {
    {"a first start lists each template under the category of its code",
     [](CatalogueStage& s) {
         // The code "loan" of the first template has to match the category's "LOAN", so codes are
         // compared without regard to case.
         s.addCategory("LOANS.CAT", "LOAN", 10);
         s.addCategory("WILLS.CAT", "WILL", 20);
         s.addTemplate("NOTE.CSI", "Promissory Note", "", "loan");
         s.addTemplate("WILL.CSI", "Simple Will", "", "WILL");
     },
     nullptr,
     "LOAN 10 [LOANS.CAT]\n  Promissory Note [NOTE.CSI]\n"
     "WILL 20 [WILLS.CAT]\n  Simple Will [WILL.CSI]\n"
     "index: NOTE.CSI@1 WILL.CSI@1\n"},
    {"categories with equal order keys are all kept",
     [](CatalogueStage& s) {
         // Both have the key 5, and the listing puts BBB before AAA. A container that allows one
         // entry per key would lose one of them.
         s.addCategory("A.CAT", "AAA", 5);
         s.addCategory("B.CAT", "BBB", 5);
         s.addTemplate("A.CSI", "Alpha", "", "AAA");
         s.addTemplate("B.CSI", "Beta", "", "BBB");
     },
     nullptr, "BBB 5 [B.CAT]\n  Beta [B.CSI]\nAAA 5 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1 B.CSI@1\n"},
    {"equal titles make one document whose variants are sorted by name",
     [](CatalogueStage& s) {
         // The spaces round "  Last Will " and " Simple" are trimmed before comparing, or there
         // would be two documents. The Standard template is added first, yet Simple is listed
         // first, and the index is sorted by file name as well.
         s.addCategory("WILLS.CAT", "WILL", 1);
         s.addTemplate("WILLSTD.CSI", "Last Will", "Standard", "WILL");
         s.addTemplate("WILLSIM.CSI", "  Last Will ", " Simple", "WILL");
     },
     nullptr,
     "WILL 1 [WILLS.CAT]\n  Last Will []\n    Simple [WILLSIM.CSI]\n    Standard [WILLSTD.CSI]\n"
     "index: WILLSIM.CSI@1 WILLSTD.CSI@1\n"},
    {"a second template of a title without a variant name becomes a variant with an empty name",
     [](CatalogueStage& s) {
         // The document keeps no template of its own once it has variants, so the unnamed template
         // moves down among them, where its empty name sorts before "Texas".
         s.addCategory("WILLS.CAT", "WILL", 1);
         s.addTemplate("W1.CSI", "Last Will", "Texas", "WILL");
         s.addTemplate("W2.CSI", "Last Will", "", "WILL");
     },
     nullptr, "WILL 1 [WILLS.CAT]\n  Last Will []\n     [W2.CSI]\n    Texas [W1.CSI]\nindex: W1.CSI@1 W2.CSI@1\n"},
    {"a template coded ALL in any case lands in every category",
     [](CatalogueStage& s) {
         // Listed under both categories but indexed once: the index holds one entry for the file
         // name, however many categories show it.
         s.addCategory("A.CAT", "AAA", 1);
         s.addCategory("B.CAT", "BBB", 2);
         s.addTemplate("EVERY.CSI", "Everywhere", "", "aLl");
     },
     nullptr, "AAA 1 [A.CAT]\n  Everywhere [EVERY.CSI]\nBBB 2 [B.CAT]\n  Everywhere [EVERY.CSI]\nindex: EVERY.CSI@1\n"},
    {"a template whose code matches no category is neither listed nor indexed, and a category without "
     "documents is dropped",
     [](CatalogueStage& s) {
         s.addCategory("A.CAT", "AAA", 1);
         s.addCategory("EMPTY.CAT", "NONE", 2);
         s.addTemplate("A.CSI", "Alpha", "", "AAA");
         s.addTemplate("LOST.CSI", "Lost", "", "ZZZ");
     },
     nullptr, "AAA 1 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1\n"},
    {"a template deleted since the last start takes its variant, its document, its index entry and an emptied "
     "category with it",
     [](CatalogueStage& s) {
         // Two kinds of loss in one row: "Deed" loses one of two variants and stays, still with a
         // variant list of one, while "Beta" loses its only template and takes category BBB with
         // it.
         s.addCategory("A.CAT", "AAA", 1);
         s.addCategory("B.CAT", "BBB", 2);
         s.addTemplate("V1.CSI", "Deed", "One", "AAA");
         s.addTemplate("V2.CSI", "Deed", "Two", "AAA");
         s.addTemplate("B.CSI", "Beta", "", "BBB");
     },
     [](CatalogueStage& s) {
         std::filesystem::remove(s.csi() / "V1.CSI");
         std::filesystem::remove(s.csi() / "B.CSI");
     },
     "AAA 1 [A.CAT]\n  Deed []\n    Two [V2.CSI]\nindex: V2.CSI@1\n"},
    {"a category file deleted since the last start takes the category and its templates' index entries",
     [](CatalogueStage& s) {
         // B.CSI itself stays in the folder. It leaves the index because no category takes its
         // code any more.
         s.addCategory("A.CAT", "AAA", 1);
         s.addCategory("B.CAT", "BBB", 2);
         s.addTemplate("A.CSI", "Alpha", "", "AAA");
         s.addTemplate("B.CSI", "Beta", "", "BBB");
     },
     [](CatalogueStage& s) { std::filesystem::remove(s.csi() / "B.CAT"); },
     "AAA 1 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1\n"},
    {"a template added since the last start joins a category that came from the cache",
     [](CatalogueStage& s) {
         // "Alpha" comes from the cache with A.CSI as its own template and keeps it when A2.CSI
         // joins as a variant. Here a document has both a template and a variant.
         s.addCategory("A.CAT", "AAA", 1);
         s.addTemplate("A.CSI", "Alpha", "", "AAA");
     },
     [](CatalogueStage& s) { s.addTemplate("A2.CSI", "Alpha", "Second", "AAA"); },
     "AAA 1 [A.CAT]\n  Alpha [A.CSI]\n    Second [A2.CSI]\nindex: A.CSI@1 A2.CSI@1\n"},
    {"a cache that is no compound file is rebuilt from the folders",
     [](CatalogueStage& s) {
         // Written before the first start, so the build meets an unreadable cache at once. The row
         // also demands that no message appears.
         s.addCategory("A.CAT", "AAA", 1);
         s.addTemplate("A.CSI", "Alpha", "", "AAA");
         std::ofstream(s.cache(), std::ios::binary) << "not a compound file";
     },
     nullptr, "AAA 1 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1\n"},
    {"a CONFIG stream cut short is rebuilt from the folders",
     [](CatalogueStage& s) {
         // The stream starts with 3 but ends right after the file name and order key of one
         // category, so reading runs out of bytes and nothing of it may be kept.
         s.addCategory("A.CAT", "AAA", 1);
         s.addTemplate("A.CSI", "Alpha", "", "AAA");
         writeCacheStream(s.cache(), le16(3) + z("A.CAT") + le32(1));
     },
     nullptr, "AAA 1 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1\n"},
    {"a cache text longer than its field is cut to the field and reading goes on after its zero byte",
     [](CatalogueStage& s) {
         // The category file has order key 1 and the cache has 7. The 7 in the listing shows that
         // the known category was taken from the cache. A.CSI being read correctly after the cut
         // title shows that the rest of the long text was skipped up to its zero byte.
         s.addCategory("A.CAT", "AAA", 1);
         s.addTemplate("A.CSI", "Alpha", "", "AAA");
         writeCacheStream(s.cache(),
                          le16(1) + z("A.CAT") + le32(7) + z("name") + z("description") + z("AAA") + "X" + le16(1)
                              + le16(1) + z(std::string(100, 't')) + z("A.CSI") + le16(0) + le16(1) + z("A.CSI"));
     },
     nullptr, "AAA 7 [A.CAT]\n  ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt [A.CSI]\nindex: A.CSI@1\n"},
    {"a template file name longer than eight and three characters is kept whole",
     [](CatalogueStage& s) {
         // The name has 25 characters before the dot. The empty second step forces another start,
         // in which the name has to come back whole from the cache.
         s.addCategory("A.CAT", "AAA", 1);
         s.addTemplate("A-Promissory-Note-For-Two.CSI", "Long Name", "", "AAA");
     },
     [](CatalogueStage&) {},
     "AAA 1 [A.CAT]\n  Long Name [A-Promissory-Note-For-Two.CSI]\nindex: A-Promissory-Note-For-Two.CSI@1\n"},
    {"titles and variant names are cut to 59 characters",
     [](CatalogueStage& s) {
         // Both texts have 70 characters, so 11 are lost from each. The variant name makes the
         // document show "[]".
         s.addCategory("A.CAT", "AAA", 1);
         s.addTemplate("A.CSI", std::string(70, 'T'), std::string(70, 'V'), "AAA");
     },
     nullptr,
     "AAA 1 [A.CAT]\n  TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT []\n"
     "    VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV [A.CSI]\nindex: A.CSI@1\n"},
};

class CatalogueRuns : public ::testing::TestWithParam<RunCase> {};

// Runs one row on a stage of its own: first files, start, optional change, second start, and then
// the comparison. Messages are recorded, and any message fails the row, so the damaged caches in
// the table must be replaced silently.
TEST_P(CatalogueRuns, ListTheInstalledTemplates)
{
    const RunCase& c = GetParam();
    SCOPED_TRACE(c.behaviour);
    CatalogueStage stage;
    MessageBoxRecorder boxes;
    c.firstRun(stage);
    ASSERT_TRUE(stage.build());
    // An empty std::function tests as false, which is how the rows with nullptr skip the second
    // start.
    if (c.secondRun) {
        c.secondRun(stage);
        ASSERT_TRUE(stage.build());
    }
    EXPECT_EQ(stage.listing(), c.listing);
    for (const auto& request : boxes.requests())
        ADD_FAILURE() << "message: " << request.text;
    // Whatever the start found, the cache now holds it: a start from the
    // cache alone lists the same.
    ASSERT_TRUE(stage.build());
    EXPECT_EQ(stage.listing(), c.listing);
}

// Makes one test of each row, so a failing row doesn't hide the ones after it.
INSTANTIATE_TEST_SUITE_P(Table, CatalogueRuns, ::testing::ValuesIn(runCases));

TEST(CatalogueBuild, ASecondStartReadsNoTemplateItKnows)
{
    CatalogueStage stage;
    MessageBoxRecorder boxes;
    stage.addCategory("A.CAT", "AAA", 1);
    stage.addTemplate("A.CSI", "Alpha", "One", "AAA");
    stage.addTemplate("B.CSI", "Alpha", "Two", "AAA");
    ASSERT_TRUE(stage.build());
    // A copy of the text, since the next build destroys the catalogue it was read from.
    const std::string first = stage.listing();
    // Templates that no longer open would be reported if the build opened
    // them again.
    for (const char* name : {"A.CSI", "B.CSI"})
        std::ofstream(stage.csi() / name, std::ios::binary | std::ios::trunc) << "no compound file";
    // The file names are still there, so the cached entries remain good although the contents are
    // now useless. The same kind of content under a name not in the cache is reported, as the next
    // test shows.
    ASSERT_TRUE(stage.build());
    EXPECT_EQ(stage.listing(), first);
    EXPECT_TRUE(boxes.requests().empty());
}

TEST(CatalogueBuild, ATemplateThatDoesNotOpenIsReportedWithItsPathAndSkipped)
{
    CatalogueStage stage;
    MessageBoxRecorder boxes;
    stage.addCategory("A.CAT", "AAA", 1);
    stage.addTemplate("A.CSI", "Alpha", "", "AAA");
    std::ofstream(stage.csi() / "JUNK.CSI", std::ios::binary) << "random bytes";
    ASSERT_TRUE(stage.build());
    EXPECT_EQ(stage.listing(), "AAA 1 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1\n");
    // An ASSERT, because the next check reads element 0 and must not run on an empty list.
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_NE(boxes.requests()[0].text.find("JUNK.CSI"), std::string::npos) << boxes.requests()[0].text;
}

// What cannot be used is told as what it is, with its path, and the build
// goes on without it: a cache that is a folder, a FIFO or a link that loops
// (built without a cache), a category file that is a FIFO, cut short, or
// whose information stream is damaged (the category is left out). Each
// build runs in a child with a time limit: a FIFO must never be waited on.
TEST(CatalogueBuild, WhatCannotBeUsedIsToldAsWhatItIsWithItsPath)
{
    using Make = std::function<void(CatalogueStage&)>;
    // Writes a valid category file, reads its bytes, lets the case change them and writes them
    // back. The "cut short" case keeps 700 bytes, which leaves the 512-byte compound file header
    // intact and ends in the data after it.
    auto categoryBytes = [](CatalogueStage& stage, const std::function<void(std::string&)>& change) {
        CatalogueStage::addCategoryIn(stage.csi(), "B.CAT", "BBB", 2);
        std::string bytes = TemporaryFolder::read(stage.csi() / "B.CAT");
        change(bytes);
        std::ofstream(stage.csi() / "B.CAT", std::ios::binary | std::ios::trunc) << bytes;
    };
    // Follows the reason in the messages about the cache only; a category file that can't be used
    // gets its message without this text.
    const std::string cacheSkipped =
        "\nThe installed documents are looked up without it, and the list is not kept for the next start.";
    // The expected message is a function because it contains the full path, which is known only
    // once the stage has made its temporary folder.
    struct Case {
        const char* name;
        Make make;
        std::function<std::string(CatalogueStage&)> message;
    };
    const std::vector<Case> cases = {
        {"cache that is a folder", [](CatalogueStage& s) { std::filesystem::create_directory(s.cache()); },
         [&](CatalogueStage& s) {
             return s.cache().string() + " cannot be read: it is a folder, not a file." + cacheSkipped;
         }},
        {"cache that is a FIFO", [](CatalogueStage& s) { ASSERT_EQ(::mkfifo(s.cache().c_str(), 0644), 0); },
         [&](CatalogueStage& s) {
             return s.cache().string() + " cannot be read: it is a FIFO (a named pipe), not a file." + cacheSkipped;
         }},
        {"cache that is a looping link",
         [](CatalogueStage& s) { std::filesystem::create_symlink(s.cache(), s.cache()); },
         [&](CatalogueStage& s) {
             // The link was made to point at itself, so following it never reaches a file.
             return s.cache().string() + " cannot be read: its symbolic links form a loop." + cacheSkipped;
         }},
        {"category file that is a FIFO",
         [](CatalogueStage& s) { ASSERT_EQ(::mkfifo((s.csi() / "B.CAT").c_str(), 0644), 0); },
         [](CatalogueStage& s) {
             return (s.csi() / "B.CAT").string() + " cannot be read: it is a FIFO (a named pipe), not a file.";
         }},
        {"category file cut short", [&](CatalogueStage& s) { categoryBytes(s, [](std::string& b) { b.resize(700); }); },
         [](CatalogueStage& s) { return "Corrupted file encountered\n * " + (s.csi() / "B.CAT").string() + " *"; }},
        {"category information damaged",
         [](CatalogueStage& s) {
             // Starts from a file that is valid as a whole and replaces one stream by a single
             // byte. The compound file still opens, so the damage is noticed only when the stream
             // is read, and the message names the stream.
             CatalogueStage::addCategoryIn(s.csi(), "B.CAT", "BBB", 2);
             std::shared_ptr<platform::Storage> root;
             ASSERT_TRUE(platform::isSuccess(platform::CompoundFile::open(
                 s.csi() / "B.CAT", platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive, root)));
             std::shared_ptr<platform::Stream> stream;
             ASSERT_TRUE(
                 platform::isSuccess(root->createStream("Not A Tumor",
                                                        platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                                            | platform::StorageMode::ShareExclusive,
                                                        stream)));
             stream->write("\x05", 1);
             // The stream is let go before the storage is committed, as in writeCacheStream.
             stream.reset();
             ASSERT_TRUE(platform::isSuccess(root->commit()));
         },
         [](CatalogueStage& s) {
             return "Corrupted file encountered\n * " + (s.csi() / "B.CAT").string()
                 + " *\nThe \"Not A Tumor\" stream ends before its data does.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueStage stage;
        // A usable category and template stand beside the bad file, so the comparison also proves
        // that the build carried on.
        stage.addCategory("A.CAT", "AAA", 1);
        stage.addTemplate("A.CSI", "Alpha", "", "AAA");
        c.make(stage);
        // What the child builds and records is lost to this process when the child ends, so the
        // recorder is created inside it and the listing and messages come back as one text.
        const std::optional<std::string> outcome = testsupport::runBounded(std::chrono::seconds(20), [&] {
            MessageBoxRecorder boxes;
            const bool built = stage.build();
            std::string text = built ? stage.listing() : "failed\n";
            for (const auto& request : boxes.requests())
                text += "box: " + request.text + "\n";
            return text;
        });
        // No value means that the child didn't finish within the 20 seconds, for instance because
        // it was waiting for a writer on the FIFO.
        ASSERT_TRUE(outcome.has_value()) << "the build waited";
        // Comparing the whole text also limits the messages: a second box would add a line and
        // fail the case.
        EXPECT_EQ(*outcome, "AAA 1 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1\nbox: " + c.message(stage) + "\n");
    }
}

TEST(CatalogueBuild, TheProgramDiscIsTheSecondLocationAndTheProgramFolderWins)
{
    CatalogueStage stage;
    MessageBoxRecorder boxes;
    stage.insertDisc();
    CatalogueStage::addCategoryIn(stage.discCsi(), "DISC.CAT", "DSC", 2);
    stage.addCategory("HOME.CAT", "HOM", 1);
    stage.addTemplate("BOTH.CSI", "Both", "", "HOM");
    // Same file name and title as in the program folder. The index must hold it once, with
    // location 1, and the document must not gain a variant from the copy.
    CatalogueStage::addTemplateIn(stage.discCsi(), "BOTH.CSI", "Both", "", "HOM");
    CatalogueStage::addTemplateIn(stage.discCsi(), "DISC.CSI", "Disc Only", "", "DSC");
    ASSERT_TRUE(stage.build());
    EXPECT_EQ(stage.listing(),
              "HOM 1 [HOME.CAT]\n  Both [BOTH.CSI]\nDSC 2 [DISC.CAT]\n  Disc Only [DISC.CSI]\n"
              "index: BOTH.CSI@1 DISC.CSI@2\n");
    // References into the catalogue, good only until the next build. HOME.CAT has the lower order
    // key and so stands at position 0.
    const CCatalogDocArray& home = *stage.catalogue().GetCategories()->ElementPtr(0)->GetDocuments();
    const CCatalogDocArray& disc = *stage.catalogue().GetCategories()->ElementPtr(1)->GetDocuments();
    std::string path;
    ASSERT_TRUE(home.ElementPtr(0)->GetTemplatePath(path));
    // The location is turned back into a folder here: 1 leads to the program's "CSI" folder and 2,
    // below, to the one on the disc.
    EXPECT_EQ(std::filesystem::path(path), stage.csi() / "BOTH.CSI");
    ASSERT_TRUE(disc.ElementPtr(0)->GetTemplatePath(path));
    EXPECT_EQ(std::filesystem::path(path), stage.discCsi() / "DISC.CSI");
    EXPECT_TRUE(boxes.requests().empty());
}

TEST(CatalogueBuild, WithoutTheDiscTheQuestionRepeatsUntilCancelUnlessTheInstallationIsCustom)
{
    struct Case {
        const char* install;
        std::vector<int> answers;
        std::size_t questions;
    };
    // Without an INSTALL entry, Retry, Retry and Cancel give three questions. Only the exact value
    // "Custom" suppresses the question; "custom" is asked once and cancels.
    const Case cases[] = {
        {nullptr, {platform::IDRETRY, platform::IDRETRY, platform::IDCANCEL}, 3},
        {"custom", {platform::IDCANCEL}, 1}, // the value is compared case-sensitively
        {"Custom", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.install ? c.install : "no INSTALL");
        CatalogueStage stage(c.install);
        stage.addCategory("A.CAT", "AAA", 1);
        stage.addTemplate("A.CSI", "Alpha", "", "AAA");
        MessageBoxRecorder boxes(c.answers);
        // Cancel doesn't fail the build; it goes on with the program folder alone.
        ASSERT_TRUE(stage.build());
        ASSERT_EQ(boxes.requests().size(), c.questions);
        for (const auto& request : boxes.requests())
            EXPECT_EQ(request.text, InsertDiscText({}));
        EXPECT_TRUE(CatalogFolder(CatalogLocation::ProgramDisc).empty());
        EXPECT_EQ(stage.listing(), "AAA 1 [A.CAT]\n  Alpha [A.CSI]\nindex: A.CSI@1\n");
    }
}

// Needs a stage without an INSTALL entry, because "Custom" would keep the question from being
// asked. The handler puts the disc in while the question is open and then answers Retry, so the
// build has to look for the disc afresh and not rely on what it found before asking.
TEST(CatalogueBuild, ADiscInsertedAfterTheQuestionIsFoundOnRetry)
{
    CatalogueStage stage(nullptr);
    const platform::MessageBoxHandler previous =
        platform::setMessageBoxHandler([&](const platform::MessageBoxRequest&) {
            stage.insertDisc();
            CatalogueStage::addCategoryIn(stage.discCsi(), "DISC.CAT", "DSC", 2);
            CatalogueStage::addTemplateIn(stage.discCsi(), "DISC.CSI", "Disc Only", "", "DSC");
            return platform::IDRETRY;
        });
    const bool built = stage.build();
    // Put back before the first ASSERT, which would leave the test at once. The handler refers to
    // the local stage and must not stay installed after it is gone.
    platform::setMessageBoxHandler(previous);
    ASSERT_TRUE(built);
    // The program folder has no category here, so the whole catalogue comes from location 2.
    EXPECT_EQ(stage.listing(), "DSC 2 [DISC.CAT]\n  Disc Only [DISC.CSI]\nindex: DISC.CSI@2\n");
}

TEST(CatalogueBuild, DescriptionsComeFromTheTemplateOrItsFirstVariant)
{
    CatalogueStage stage;
    MessageBoxRecorder boxes;
    stage.addCategory("A.CAT", "AAA", 1);
    stage.addTemplate("ONE.CSI", "One", "", "AAA", "@BOne@b for one.");
    stage.addTemplate("TX.CSI", "Two", "Texas", "AAA", "Texas text");
    // Added after Texas but sorted before it, so "Alabama text" below shows that the first variant
    // in the sorted list counts, not the first one added.
    stage.addTemplate("AL.CSI", "Two", "Alabama", "AAA", "Alabama text");
    ASSERT_TRUE(stage.build());
    const CCatalogDocArray& documents = *stage.catalogue().GetCategories()->ElementPtr(0)->GetDocuments();
    std::string description;
    ASSERT_TRUE(documents.ElementPtr(0)->ReadDescription(description));
    // The "@B" and "@b" marks come back unchanged: reading doesn't interpret them.
    EXPECT_EQ(description, "@BOne@b for one.");
    ASSERT_TRUE(documents.ElementPtr(1)->ReadDescription(description));
    EXPECT_EQ(description, "Alabama text");
    // A document without template or variant has an empty description.
    CCatalogDoc empty;
    empty.Clear();
    // Filled beforehand so that the empty result must have been written by the call and isn't just
    // left over.
    description = "x";
    EXPECT_TRUE(empty.ReadDescription(description));
    EXPECT_EQ(description, "");
    // A template gone since the build: no description, no message.
    std::filesystem::remove(stage.csi() / "ONE.CSI");
    // The failure shows that a description is read from the template when asked for and isn't kept
    // from the build, so callers must expect false even for a listed document.
    EXPECT_FALSE(documents.ElementPtr(0)->ReadDescription(description));
    EXPECT_TRUE(boxes.requests().empty());
}

} // namespace
