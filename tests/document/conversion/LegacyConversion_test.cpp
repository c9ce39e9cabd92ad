// Older data files opened as documents: each shipped older file of the bill
// of sale becomes a new document of today's template with its answers,
// repetitions and safekeeping notes, saved under the new name the user
// chose, and the old file stays byte for byte as it was. A name that is the
// old file itself is refused before anything is written; damaged files,
// discontinued kinds, maps that name what is not there and a failed save
// end as their messages say. The rules under it: which map a version takes,
// what an old answer becomes in a field of each kind, which kinds convert.
#include "DocumentFixture.h"

#include "tools/legacy-writer/LegacyWriterV5.h"
#include "tools/legacy-writer/LegacyWriterV6.h"
#include "tools/sample-templates/BillOfSaleTemplate.h"
#include "tools/sample-templates/OlderBillOfSaleFiles.h"
#include "tools/sample-templates/SampleSet.h"
#include "tools/template-builder/TemplateBuilder.h"

#include "document/ConversionMap.h"
#include "document/LegacyAnswerValue.h"
#include "interview/InterviewEngine.h"
#include "platform/files/PathLookup.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/FileDialog.h"
#include "platform/variant/Date.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace doctest_support;
using platform::Variant;

namespace fs = std::filesystem;

namespace {

// A value as a short text that says its type too, for readable comparisons.
std::string describe(const Variant& value)
{
    // The type goes in front so that equal-looking values of different types differ: a string "1"
    // gives "text 1", an Int16 1 gives "word 1". Doubles go through std::to_string and have six
    // decimals, so 7.25 reads "number 7.250000".
    switch (value.type()) {
    case platform::VarType::String:
        return "text " + value.stringValue();
    case platform::VarType::Int16:
        return "word " + std::to_string(value.int16Value());
    case platform::VarType::Double:
        return "number " + std::to_string(value.doubleValue());
    case platform::VarType::Date:
        return "date " + value.dateValue().toString();
    case platform::VarType::Empty:
        return "empty";
    default:
        return "type " + std::to_string(value.typeWord());
    }
}

// A missing answer gives "none", which differs from "empty", an answer that is there but holds an
// empty variant. Repetitions count from 0.
std::string answerOf(CHomelexDoc& document, std::uint32_t id, std::uint16_t repeat = 0)
{
    std::unique_ptr<CAnswerValue> answer = document.GetAnswerById(id, repeat);
    return answer ? describe(answer->variant()) : "none";
}

// A document whose Save As copy of its old root fails, as when the medium
// fills up.
class FailingCopyDocument : public CHomelexDoc {
protected:
    // Touches neither storage and reports only the status, so the save fails at the copy and what
    // the test sees afterwards is the document's own handling of that failure.
    platform::StorageStatus CopyRoot(const platform::Storage&, platform::Storage&) override
    {
        return platform::StorageStatus::MediumFull;
    }
};

// Each test gets a folder, a message recorder and a save dialog that answers from chosenName. A
// test sets chosenName before it opens an older file, then looks at messages, saveDialogs and the
// shell's counters. These add up within a test, so loops over several files reset them in each
// round.
class LegacyConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.Install();
        // Of the samples only the bill of sale goes into the template folder; tests that need
        // another kind write its template themselves.
        for (const auto& sample : SampleSet::templates()) {
            if (std::string(sample.fileName) == BillOfSale::FileName) {
                ASSERT_TRUE(platform::isSuccess(SampleSet::writeTemplate(sample, csiFolder())));
            }
        }
        // The handler that was set before is kept for TearDown. The new one counts its calls, so a
        // test can also prove that the dialog was not reached, and it expects to be asked for a
        // save, not an open.
        previousDialog = platform::setFileDialogHandler([this](platform::FileDialogOptions& options) {
            ++saveDialogs;
            EXPECT_FALSE(options.open);
            return chosenName;
        });
    }
    // The handler captures this fixture, so it has to be replaced before the members it uses are
    // destroyed.
    void TearDown() override { platform::setFileDialogHandler(std::move(previousDialog)); }

    // The empty document of a program's start, as every later open finds it.
    void startEmpty(CHomelexDoc& doc) { ASSERT_TRUE(doc.OnNewDocument()); }

    // Uses EXPECT, not ASSERT, because a function that returns a value cannot contain a fatal
    // assertion; after a failed write the path is still returned.
    fs::path writeOlderFile(const OlderBillOfSaleFiles::OlderFile& file)
    {
        const fs::path path = folder / file.fileName;
        EXPECT_TRUE(OlderBillOfSaleFiles::write(file, path));
        return path;
    }

    bool open(CHomelexDoc& doc, const fs::path& path) { return doc.OnOpenDocument(platform::windowsText(path)); }

    // Bare file names in a set, so the order in which the directory is listed does not matter.
    std::set<std::string> folderEntries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Looks up each expected field by its id and repetition and compares type and value through
    // describe(). It serves the freshly converted document and the reopened one alike, so a value
    // lost in saving shows up in the second call.
    void expectConvertedSale(CHomelexDoc& doc)
    {
        for (const auto& expected : OlderBillOfSaleFiles::convertedAnswers()) {
            SCOPED_TRACE(testing::Message() << "field " << expected.field << " repeat " << expected.repeat);
            EXPECT_EQ(answerOf(doc, BillOfSale::idOf(expected.field), expected.repeat), describe(expected.value));
        }
        // The empty item was left out: there is no fourth.
        EXPECT_EQ(answerOf(doc, BillOfSale::idOf(BillOfSale::ItemDescription), 3), "none");
        // The group itself must have no fourth repetition either, not only its member.
        EXPECT_EQ(answerOf(doc, BillOfSale::idOf(BillOfSale::Items), 3), "none");
    }

    InterviewEngine engine;
    RecordingShell shell;
    TemporaryFolder folder;
    // Declared before the recorder, whose handler appends to it: members are destroyed in reverse
    // order, so the list outlives the handler.
    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    }};
    // No value stands for a cancelled dialog.
    std::optional<std::string> chosenName;
    int saveDialogs = 0;
    platform::FileDialogHandler previousDialog;
};

TEST_F(LegacyConversion, EachShippedVersionBecomesANewDocumentAndTheOldFileStaysAsItWas)
{
    for (const auto& file : OlderBillOfSaleFiles::files()) {
        SCOPED_TRACE(file.fileName);
        const fs::path old = writeOlderFile(file);
        const std::string before = testsupport::readFileBytes(old);
        // The map stream's name is part of the new file's name, which tells the results in the
        // shared folder apart.
        const fs::path saved = folder / (std::string("converted-") + file.mapStream + ".hlx");
        chosenName = platform::windowsText(saved);
        // The fixture lives through the whole loop, so what the previous file left in the
        // recorders is cleared before the exact counts below.
        messages.clear();
        shell.conversionNotices = 0;
        saveDialogs = 0;
        {
            // The block ends the document's life before the old file is compared and the saved one
            // is opened, so the checks after it see the files as they are once the document is
            // gone.
            CHomelexDoc doc;
            startEmpty(doc);
            ASSERT_TRUE(open(doc, old));
            EXPECT_EQ(messages, std::vector<std::string>{CHomelexDoc::PriorVersionText});
            EXPECT_EQ(saveDialogs, 1);
            EXPECT_EQ(shell.conversionNotices, 1);
            EXPECT_TRUE(doc.IsLoaded());
            EXPECT_TRUE(doc.isModified()) << "the carried answers are not saved yet";
            EXPECT_EQ(doc.GetHeader()->GetSavedMode(), 1) << "the interview resumes";
            EXPECT_EQ(doc.GetTemplateName(), BillOfSale::BaseName);
            expectConvertedSale(doc);

            const auto notes = OlderBillOfSaleFiles::convertedNotes(file.version);
            // The notes are checked in two places, the summary's fields and the safekeeping
            // record, because the conversion fills both.
            CSummaryInfo& summary = *doc.GetSummaryInfo();
            EXPECT_EQ(summary.GetTitle(), notes.title);
            EXPECT_EQ(summary.GetAuthor(), notes.author);
            EXPECT_EQ(summary.GetComments(), notes.comments);
            EXPECT_EQ(summary.GetExtra1(), notes.dateSigned);
            EXPECT_EQ(summary.GetExtra2(), notes.signedLocation);
            EXPECT_EQ(summary.GetExtra3(), notes.reviewPlan);
            EXPECT_EQ(summary.GetExtra4(), notes.myCopies);
            EXPECT_EQ(summary.GetExtra5(), notes.givenTo);
            SafeKeepRecord& safeKeep = *doc.GetSafeKeepRecord();
            EXPECT_EQ(safeKeep.GetSafeKeepString(SafeKeep::Comments), notes.comments);
            EXPECT_EQ(safeKeep.GetSafeKeepString(SafeKeep::DateSigned), notes.dateSigned);
            EXPECT_EQ(safeKeep.GetSafeKeepString(SafeKeep::GivenTo), notes.givenTo);

            // The framework then names the document after the path it
            // opened: it keeps the new file's name, so that Save cannot
            // reach the old file.
            EXPECT_EQ(doc.GetConversionPath(), platform::windowsText(saved));
            // Plays the framework's part after a successful open. The old path is passed in and
            // the new one must still be there afterwards, or doFileSave below would write to the
            // old file.
            doc.setPathName(platform::windowsText(old));
            EXPECT_EQ(doc.pathName(), platform::windowsText(saved));
            EXPECT_EQ(doc.title(), saved.filename().string() + " [Bill of Sale]");
            ASSERT_TRUE(doc.doFileSave());
            EXPECT_FALSE(doc.isModified());
        }
        // Compared inside EXPECT_TRUE so that a failure does not print the binary content of both
        // files.
        EXPECT_TRUE(testsupport::readFileBytes(old) == before) << "the old file is only read";

        // The saved document opens again with the converted answers.
        CHomelexDoc reopened;
        startEmpty(reopened);
        messages.clear();
        ASSERT_TRUE(open(reopened, saved));
        // No notice this time: the saved file is opened as a current document and is not converted
        // again.
        EXPECT_TRUE(messages.empty());
        expectConvertedSale(reopened);
        EXPECT_EQ(reopened.GetSummaryInfo()->GetExtra5(), OlderBillOfSaleFiles::convertedNotes(file.version).givenTo);
    }
}

TEST_F(LegacyConversion, TheOldFilesOwnNameIsRefusedBeforeAnythingIsWritten)
{
    const fs::path old = writeOlderFile(OlderBillOfSaleFiles::files()[1]);
    const std::string before = testsupport::readFileBytes(old);
    // The folder has to exist, since the second name below goes into it and back out through "..".
    fs::create_directories(folder / "sub");
    fs::create_symlink(old, folder / "link.VRD");
    // Every way of naming the same file: itself, through "..", through a
    // link to it.
    const fs::path sameFile[] = {old, folder / "sub" / ".." / old.filename(), folder / "link.VRD"};
    // The second and third names differ from the old path as text, so comparing strings would let
    // them through; only a check of the file they lead to refuses all three.
    for (const fs::path& name : sameFile) {
        SCOPED_TRACE(name);
        chosenName = platform::windowsText(name);
        messages.clear();
        CHomelexDoc doc;
        startEmpty(doc);
        EXPECT_FALSE(open(doc, old));
        EXPECT_EQ(messages, (std::vector<std::string>{CHomelexDoc::PriorVersionText, CHomelexDoc::SameNameText}))
            << "the name's message, and no other";
        EXPECT_TRUE(testsupport::readFileBytes(old) == before) << "the old file is as it was";
        // The whole folder is compared, so a temporary file left behind would show as an extra
        // name. The link and the folder listed here are the test's own.
        EXPECT_EQ(folderEntries(), (std::set<std::string>{old.filename().string(), "link.VRD", "sub"}))
            << "nothing was written, not even beside the old file";
        // After the refusal the document is still the empty, untitled one that startEmpty made,
        // with no path that a later Save could use.
        EXPECT_FALSE(doc.IsLoaded());
        EXPECT_TRUE(doc.pathName().empty());
        EXPECT_EQ(doc.title(), "Untitled");
        EXPECT_EQ(shell.editMode, 0);
    }
    EXPECT_EQ(shell.conversionNotices, 0);

    // Cancelling the save dialog ends the open with no message at all.
    chosenName.reset();
    messages.clear();
    CHomelexDoc doc;
    startEmpty(doc);
    EXPECT_FALSE(open(doc, old));
    // The notice comes before the dialog, so it has been shown by the time the user cancels.
    EXPECT_EQ(messages, std::vector<std::string>{CHomelexDoc::PriorVersionText});
    EXPECT_TRUE(testsupport::readFileBytes(old) == before) << "the old file is as it was";
}

TEST_F(LegacyConversion, AFailedSaveIsReportedAndConvertsNothing)
{
    const fs::path old = writeOlderFile(OlderBillOfSaleFiles::files()[3]);
    // The name is free and differs from the old file, so the open passes the name check and gets
    // as far as the copy that fails.
    const fs::path target = folder / "never.hlx";
    chosenName = platform::windowsText(target);
    FailingCopyDocument doc;
    startEmpty(doc);
    EXPECT_FALSE(open(doc, old));
    // Fatal, because the next lines index both messages.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], CHomelexDoc::PriorVersionText);
    // The wording of the save's report is left open; what matters is that the open does not add or
    // substitute its general message.
    EXPECT_NE(messages[1], " Cannot open this document. ") << "the save's own report, once";
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_EQ(shell.conversionNotices, 0);
}

TEST_F(LegacyConversion, AnOpenAtStartUpMakesTheWholeDocumentAndLeavesTheStartToTheView)
{
    // The command line's file is opened before the first New: the
    // conversion must not stop at the empty document of a program's start.
    const fs::path old = writeOlderFile(OlderBillOfSaleFiles::files()[0]);
    chosenName = platform::windowsText(folder / "from-command-line.hlx");
    CHomelexDoc doc;
    // startEmpty is left out on purpose: this state, with no New before the open, is the one under
    // test.
    ASSERT_TRUE(doc.IsFirstDocument());
    ASSERT_TRUE(open(doc, old));
    expectConvertedSale(doc);
    // Whatever the open itself posted is dropped, so the list below holds just what
    // PostStartMessages sends, in its order.
    shell.posted.clear();
    doc.PostStartMessages(); // the view's first update
    EXPECT_EQ(shell.messages(), (std::vector<unsigned>{0x705, 0x71c}));
}

TEST_F(LegacyConversion, DamagedFilesGiveTheReadersMessageAndNoNewDocument)
{
    // Both good files are the base for the damaged copies. Each copy changes one byte or cuts the
    // end, so a case fails for its own reason and not because the writer made a poor file.
    LegacyWriterV6 goodV6(0x0600, "BLSALE");
    goodV6.addRecord(1, {{14, "Pat Morgan"}});
    const std::string v6 = goodV6.bytes();
    LegacyWriterV5 goodV5(1, "BLSALE");
    goodV5.addRecord(1, {{14, "Pat Morgan"}});
    const std::string v5 = goodV5.bytes();

    std::string badChecksum = v6;
    badChecksum[254] = static_cast<char>(badChecksum[254] + 1);
    std::string wrongVersion6 = v6; // 6.1 passes the probe but no open
    // The file is written as 0x0600; a 1 in this byte makes it 6.1.
    wrongVersion6[80] = 1;
    std::string v5BadTitle = v5;
    v5BadTitle[7] = 'c';
    std::string version8 = v5;
    version8[5] = 8;
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // Two stages can refuse a file. One that is recognised as an older file but cannot be read
    // gives the InitOpen message; one that is not recognised at all, such as an unknown version,
    // the first 100 bytes or an empty file, gives the other.
    const Case cases[] = {
        {"v6 checksum", badChecksum, " InitOpen has failed !!! "},
        {"v6 version 6.1", wrongVersion6, " InitOpen has failed !!! "},
        {"v6 record cut short", v6.substr(0, v6.size() - 3), " InitOpen has failed !!! "},
        {"v5 title", v5BadTitle, " InitOpen has failed !!! "},
        {"v5 directory cut short", v5.substr(0, 443 + 100), " InitOpen has failed !!! "},
        {"v5 version 8", version8, "Not a Compatible Data File!\n"},
        {"short", v6.substr(0, 100), "Not a Compatible Data File!\n"},
        {"empty", std::string(), "Not a Compatible Data File!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.write(std::string(c.name) + ".vrd", c.bytes);
        messages.clear();
        saveDialogs = 0;
        CHomelexDoc doc;
        startEmpty(doc);
        EXPECT_FALSE(open(doc, path));
        // The list must hold this one message, so the notice about the prior version was not
        // shown: the file is read before the user is told of a conversion or asked for a name.
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(saveDialogs, 0);
        EXPECT_EQ(doc.GetDocInfo(), nullptr) << "no new document was made";
        EXPECT_TRUE(testsupport::readFileBytes(path) == c.bytes) << "the file is as it was";
    }
}

TEST_F(LegacyConversion, DiscontinuedKindsAreRefusedBeforeTheNoticeAboutThePriorVersion)
{
    struct Case {
        const char* code;
        const char* message; // null: no message of its own
    };
    // The codes also pin how they are matched. "notwai" in small letters is still refused, so case
    // does not count. HCP_DE is refused while HCP_AK converts below, so the ending counts. LQUEST
    // is refused while QUEST converts, so a listed code is not searched for inside another.
    const Case cases[] = {
        {"BOMAIL", CHomelexDoc::BoMailText},
        {"notwai", CHomelexDoc::NoticeWaiverText},
        {"LIW_VA", CHomelexDoc::CombinedDirectiveText},
        {"HCP_DE", CHomelexDoc::CombinedDirectiveText},
        {"BYLAWS", CHomelexDoc::OtherProductText},
        {"BQU", CHomelexDoc::OtherProductText}, // the beginning of a listed code
        {"LQUEST", CHomelexDoc::OtherProductText},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        messages.clear();
        // The check shows the message itself, so the caller gets only yes or no. The empty code is
        // refused without a word.
        EXPECT_FALSE(CHomelexDoc::IsConvertibleKind(c.code));
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
    for (const char* code : {"BLSALE", "HCP_AK", "QUEST"}) {
        messages.clear();
        EXPECT_TRUE(CHomelexDoc::IsConvertibleKind(code)) << code;
        EXPECT_TRUE(messages.empty());
    }

    // Opened, such a file shows its message and the open's, never the
    // notice about the prior version.
    LegacyWriterV6 writer(0x0700, "BOMAIL");
    // The file is well formed and its record is ordinary, so the code alone causes the refusal.
    writer.addRecord(1, {{14, "x"}});
    const fs::path path = folder / "mail.vrd";
    ASSERT_TRUE(writer.write(path));
    messages.clear();
    CHomelexDoc doc;
    startEmpty(doc);
    EXPECT_FALSE(open(doc, path));
    // The kind's message comes first, then the general one of the failed open. The missing notice
    // and the untouched dialog show that the kind is checked before both.
    EXPECT_EQ(messages, (std::vector<std::string>{CHomelexDoc::BoMailText, " Cannot open this document. "}));
    EXPECT_EQ(saveDialogs, 0);
}

// The document tests' own template, under the name of an older kind, with
// the conversion maps given.
fs::path
writeFixtureTemplate(const std::string& code,
                     const std::vector<std::pair<std::string, std::vector<TemplateBuilder::ConversionMapEntry>>>& maps,
                     int extraCount = 0)
{
    // The code is the name under which the conversion looks for the template, so it must equal the
    // code given to the legacy writer.
    const fs::path path = writeSampleTemplate(code, "Fixture");
    std::shared_ptr<platform::Storage> storage;
    // Opened exclusively, so the local pointer must be gone before others open the template; it is
    // released on return.
    EXPECT_TRUE(platform::isSuccess(platform::CompoundFile::open(
        path, platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive, storage)));
    // The count is written apart from the entries: nine entries with an extraCount of 2 give a
    // stream that declares eleven and holds nine.
    for (const auto& [stream, entries] : maps)
        EXPECT_TRUE(platform::isSuccess(TemplateBuilder::writeConversionMap(
            *storage, stream, entries, static_cast<std::uint16_t>(entries.size() + extraCount))));
    EXPECT_TRUE(platform::isSuccess(storage->commit()));
    return path;
}

TEST_F(LegacyConversion, MapEntriesForWhatIsNotThereAreLeftOutAndTheRestConverts)
{
    using namespace SampleField;
    // Entries for a field the template lacks (999) and a record the file
    // lacks (9); the count claims two entries more than the stream holds.
    writeFixtureTemplate("GENPOA",
                         {{"C6A",
                           {{1, 1, Name},
                            {1, 2, 999},
                            {9, 1, Note},
                            {3, 1, Note},
                            {1, 3, Amount},
                            {1, 4, Checked},
                            {2, 1, ChildName},
                            {2, 2, ChildName},
                            {2, 3, ChildName}}}},
                         2);
    // A map entry names old record, old answer and new field, the first two counted from 1. Entry
    // {1, 3, Amount} therefore takes the third answer here, "1,234,567". The second answer is
    // mapped to field 999 and is dropped without shifting those after it.
    LegacyWriterV6 writer(0x0600, "GENPOA");
    writer.addRecord(1, {{14, "Ann Lee"}, {14, "for no field"}, {2, "1,234,567"}, {5, "X"}});
    // Three entries map these answers to the same field, and each text that is stored takes the
    // next repetition. The empty one takes none, so "Ben" is the third answer but lands in
    // repetition 1.
    writer.addRecord(2, {{14, "Amy"}, {14, ""}, {14, "Ben"}});
    // A text longer than the answer buffers of the older program: it comes
    // over whole, and no further.
    const std::string longText = std::string(3000, 'w') + "end";
    writer.addRecord(3, {{14, longText}});
    writer.setNote("A note of its own.");
    const fs::path old = folder / "poa.vrd";
    ASSERT_TRUE(writer.write(old));
    const std::string before = testsupport::readFileBytes(old);
    chosenName = platform::windowsText(folder / "poa.hlx");

    CHomelexDoc doc;
    startEmpty(doc);
    ASSERT_TRUE(open(doc, old));
    EXPECT_EQ(messages, std::vector<std::string>{CHomelexDoc::PriorVersionText})
        << "which tells that the original is not altered";
    EXPECT_EQ(shell.conversionNotices, 1);
    EXPECT_EQ(answerOf(doc, Name), "text Ann Lee");
    EXPECT_EQ(answerOf(doc, Amount), "number 1234567.000000") << "every thousands separator goes";
    EXPECT_EQ(answerOf(doc, Checked), "word 1");
    // The entry for the absent record 9 stands before the real one for Note, so this also shows
    // that a useless entry does not end the conversion.
    EXPECT_EQ(answerOf(doc, Note), "text " + longText) << "the record the file lacks adds nothing";
    // Text, empty text, text: repetitions 0 and 1. The group shows each
    // repetition although its own start value is 0, and the members start
    // with their start values.
    EXPECT_EQ(answerOf(doc, ChildName, 0), "text Amy");
    EXPECT_EQ(answerOf(doc, ChildName, 1), "text Ben");
    EXPECT_EQ(answerOf(doc, ChildName, 2), "none");
    EXPECT_EQ(answerOf(doc, Children, 0), "word 1");
    EXPECT_EQ(answerOf(doc, Children, 1), "word 1");
    // No map entry names this field, so the value can only be the template's start value, set when
    // the repetition was made.
    EXPECT_EQ(answerOf(doc, ChildShare, 1), "number 3.000000");
    // No safekeeping record: the note is the comments on its own.
    EXPECT_EQ(doc.GetSummaryInfo()->GetComments(), "A note of its own.");
    EXPECT_TRUE(testsupport::readFileBytes(old) == before) << "the old file is as it was";
}

TEST_F(LegacyConversion, AFileTakesTheFirstMapOfItsVersionThatTheTemplateHolds)
{
    using namespace SampleField;
    struct Case {
        std::uint16_t version;
        std::vector<std::string> streams;
        const char* used;
    };
    // The search starts at the file's own version and moves to later maps, never to earlier ones.
    // Version 6.0 with only C7A takes C7A, but with only C5A it finds nothing. 6.2 passes over C6A
    // and takes C6B although C7A is there too. 7.1 has no later map here, and C7A does not serve
    // it.
    const Case cases[] = {
        {0x0600, {"C7A"}, "C7A"},
        {0x0700, {"C6A", "C6B", "C7A"}, "C7A"},
        {0x0602, {"C6A", "C6B", "C7A"}, "C6B"},
        {0x0500, {"C6A", "C7A"}, "C6A"},
        {0x0600, {"C5A"}, nullptr},
        {0x0701, {"C7A"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.version << " " << testing::PrintToString(c.streams));
        std::vector<std::pair<std::string, std::vector<TemplateBuilder::ConversionMapEntry>>> maps;
        // The old record number is the digit in the stream's name, 7 for C7A, so the entry read
        // back proves which stream it came from and not just which name was reported.
        for (const std::string& stream : c.streams)
            maps.push_back({stream, {{static_cast<std::uint16_t>(stream[1] - '0'), 1, Name}}});
        const fs::path path = writeFixtureTemplate("PICKED", maps);
        std::shared_ptr<platform::Storage> storage;
        ASSERT_TRUE(platform::isSuccess(platform::CompoundFile::open(
            path, platform::StorageMode::Read | platform::StorageMode::ShareDenyWrite, storage)));
        ConversionMap map;
        // Read returns false when no map fits, which the cases mark with a null name.
        ASSERT_EQ(map.Read(*storage, c.version), c.used != nullptr);
        if (c.used) {
            EXPECT_EQ(map.GetStreamName(), c.used);
            ASSERT_EQ(map.GetEntries().size(), 1u);
            EXPECT_EQ(map.GetEntries()[0].oldRecord, c.used[1] - '0');
        }
    }
}

TEST(LegacyConversionRules, AnOldAnswerBecomesTheValueItsFieldsKindTakes)
{
    struct Case {
        std::uint16_t kind;
        std::uint16_t type;
        const char* text;
        const char* value; // as describe() writes it; null: nothing stored
    };
    // The pair of field kind and old answer type decides first: kind 0 takes type 14 but not 13,
    // kind 1 takes type 3 but not 14. Then the text counts. A bad date stores nothing, while a
    // number that cannot be read, "$12", stores 0. For kind 9 each type has its own mark: "X" for
    // type 5, the byte 4 for type 6; another text stores 0, so "x" is not a mark.
    const Case cases[] = {
        {0, 14, "Pat", "text Pat"},
        {0, 13, "Pat", nullptr},
        {1, 3, "03/15/1996", "date 3/15/1996"},
        {1, 3, "not a date", nullptr},
        {1, 14, "03/15/1996", nullptr},
        {2, 2, "1,234,567", "number 1234567.000000"},
        {2, 9, "1,125,500.50", "number 1125500.500000"},
        {3, 9, "7.25", "number 7.250000"},
        {2, 2, "$12", "number 0.000000"},
        {4, 13, "four", "text four"},
        {5, 7, "(302) 555-0142", "text (302) 555-0142"},
        {6, 8, "DELAWARE", "text DELAWARE"},
        {6, 1, "a long answer", "text a long answer"},
        {7, 4, "123-45-6789", "text 123-45-6789"},
        {12, 4, "19901", "text 19901"},
        {8, 1, "long", "text long"},
        {9, 5, "X", "word 1"},
        {9, 5, "x", "word 0"},
        {9, 6, "X", "word 0"},
        {9, 6, "\x04", "word 1"},
        {10, 6, "\x04", "word 1"},
        {10, 5, "X", nullptr},
        {11, 14, "x", nullptr},
        {13, 5, "X", nullptr},
        {14, 14, "x", nullptr},
        {0, 16, "", nullptr},
        {0, 165, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.type << " " << c.text);
        std::unique_ptr<CAnswerValue> value = ConvertLegacyAnswer(c.kind, c.type, c.text);
        // A null result is compared as "nothing", so a value stored by mistake shows up with its
        // type and content.
        EXPECT_EQ(value ? describe(value->variant()) : std::string("nothing"), c.value ? c.value : "nothing");
    }
}

TEST(LegacyConversionRules, AMapStreamHoldsOnlyTheEntriesItHas)
{
    ConversionMap map;
    // The length is given because the bytes contain zeros, at which a plain literal would end. The
    // 12 bytes are a count of 2, one entry of 8 and 2 left over. The count says 3, yet one entry
    // is read: the bytes present decide, not the count.
    map.Parse(std::string("\x03\x00"
                          "\x01\x00\x02\x00\x10\x00\x00\x00"
                          "\x05\x00",
                          12));
    EXPECT_EQ(map.GetDeclaredCount(), 3);
    ASSERT_EQ(map.GetEntries().size(), 1u) << "a part of an entry is no entry";
    EXPECT_EQ(map.GetEntries()[0].oldRecord, 1);
    EXPECT_EQ(map.GetEntries()[0].oldAnswer, 2);
    // Four bytes, lowest first: 10 00 00 00 in hexadecimal is 16.
    EXPECT_EQ(map.GetEntries()[0].fieldId, 16u);
    // One byte is too short even for the count. The map is used a second time on purpose: the
    // entry from the first Parse must be gone.
    map.Parse(std::string("\x01", 1));
    EXPECT_TRUE(map.GetEntries().empty());
}

} // namespace
