// The road of one document with real files: New from a template, answers
// stored, Save and Save As, Open with and without password, Close with the
// save prompt; each saved file read back with olefile.
#include "../support/DocumentFixture.h"
#include "../support/OleInspection.h"

#include "document/CChangePasswordDlg.h"
#include "document/CPasswordDlg.h"
#include "platform/ui/GuiApplication.h"
#include "platform/ui/Messages.h"
#include "document/DocumentInterview.h"
#include "document/DocumentMessages.h"
#include "document/InterviewStateStream.h"
#include "model/CcsiField.h"
#include "model/ShellServices.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/variant/Date.h"
#include "tests/support/KillAtRandomMoments.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using namespace doctest_support;
namespace Msg = DocumentMessage;

namespace {

std::string readStreamOf(const std::filesystem::path& file, const std::string& name)
{
    std::string error;
    const auto entries = olefileEntries(file, error);
    const OleEntry* entry = findEntry(entries, name);
    return entry ? entry->data : std::string("<missing>");
}

std::unique_ptr<CAnswerValue> text(const std::string& value)
{
    return std::make_unique<CAnswerValue>(value);
}

std::string answerText(CHomelexDoc& doc, std::uint32_t id, std::uint16_t repeat = 0)
{
    auto value = doc.GetAnswerById(id, repeat);
    if (!value)
        return "<none>";
    // A value may exist and still have no text form; its own marker keeps that apart from an
    // answer that is not there.
    auto asText = value->variant().toString();
    return asText ? *asText : "<not text>";
}

class DocumentLifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        templatePath = writeSampleTemplate();
        doc.setTitle("Untitled");
        ASSERT_TRUE(doc.OnNewDocument()) << "the empty document of the start";
        // Drops what the start document may have posted, so that tests see only the messages of
        // their own steps.
        shell.posted.clear();
    }

    // A real New only because SetUp has already made the empty document; on a fresh CHomelexDoc
    // the same call would ignore the dialog path.
    bool makeNew()
    {
        shell.newDialogPath = templatePath.string();
        return doc.OnNewDocument();
    }

    RecordingShell shell;
    CHomelexDoc doc;
    TemporaryFolder folder;
    std::filesystem::path templatePath;
};

TEST_F(DocumentLifecycle, FirstNewMakesOnlyTheEmptyDocument)
{
    // Needs its own object: the fixture's document has its first New behind it.
    CHomelexDoc fresh;
    fresh.setTitle("Untitled");
    shell.posted.clear();
    ASSERT_TRUE(fresh.OnNewDocument());
    EXPECT_TRUE(shell.posted.empty());
    EXPECT_EQ(shell.newDialogs, 0);
    EXPECT_EQ(fresh.title(), "Untitled");
    EXPECT_EQ(fresh.GetDocInfo(), nullptr);
    EXPECT_FALSE(fresh.IsLoaded());
}

TEST_F(DocumentLifecycle, NewFromTemplateGivesStartValuesMessagesAndTitle)
{
    ASSERT_TRUE(makeNew());
    EXPECT_EQ(
        shell.messages(),
        (std::vector<unsigned>{Msg::EndInterview, Msg::ShowInterviewMenu, Msg::StartInterview, Msg::ResumeInterview}));
    EXPECT_EQ(doc.title(), "Untitled [Simple Will]");
    EXPECT_TRUE(doc.IsLoaded());
    // Storing the start values does not count as a change, so closing an untouched new document
    // has nothing to ask.
    EXPECT_FALSE(doc.isModified());
    // The summary keeps the template's file name with its extension, while the safekeeping record
    // keeps the bare code, WILL.
    EXPECT_EQ(doc.GetSummaryInfo()->GetTemplate(), "WILL.CSI");
    EXPECT_EQ(doc.GetSummaryInfo()->GetAppName(), "Homelex");
    EXPECT_EQ(doc.GetSafeKeepRecord()->GetSafeKeepString(SafeKeep::Template), "WILL");
    EXPECT_EQ(doc.GetSafeKeepRecord()->GetSafeKeepString(SafeKeep::AppName), "Homelex");

    using namespace SampleField;
    EXPECT_EQ(answerText(doc, Name), "Jane Doe");
    auto signedOn = doc.GetAnswerById(Signed, 0);
    ASSERT_TRUE(signedOn);
    EXPECT_EQ(signedOn->variant().dateValue().days(), Date::today().days()) << "\"today\" in any case";
    auto amount = doc.GetAnswerById(Amount, 0);
    ASSERT_TRUE(amount);
    // 12.5 has an exact binary form, so comparing the doubles for equality is sound here.
    EXPECT_EQ(amount->variant().doubleValue(), 12.5);
    EXPECT_EQ(doc.GetAnswerById(Born, 0), nullptr) << "a written-out date default gives no start value";
    EXPECT_EQ(doc.GetAnswerById(Note, 0), nullptr);
    EXPECT_EQ(doc.GetAnswerById(OptionA, 0)->variant().int16Value(), 1);
    EXPECT_EQ(doc.GetAnswerById(OptionB, 0)->variant().int16Value(), 0);
    EXPECT_EQ(doc.GetAnswerById(Children, 0)->variant().int16Value(), 0);
    EXPECT_EQ(answerText(doc, ChildName), "child") << "member fields start at repeat index 0 too";
}

// The document is loaded first, so that the empty state afterwards shows that even a cancelled New
// has already cleared the old document.
TEST_F(DocumentLifecycle, NewCancelledInTheDialogLeavesTheDocumentEmpty)
{
    ASSERT_TRUE(makeNew());
    shell.newDialogResult = 2;
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetDocInfo(), nullptr);
    EXPECT_FALSE(doc.IsLoaded());
}

TEST_F(DocumentLifecycle, NewFromAMissingTemplateSaysSo)
{
    MessageBoxRecorder boxes;
    // The folder exists and only the file is absent. New reports this with a short text of its
    // own, not with the one that Open uses for a template it cannot find.
    shell.newDialogPath = (csiFolder() / "NOSUCH.CSI").string();
    EXPECT_FALSE(doc.OnNewDocument());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Could not read CSI file.");
}

// A questionnaire gets one message in place of StartInterview and ResumeInterview and never counts
// as loaded, so commands that need a loaded document stay disabled.
TEST_F(DocumentLifecycle, QuestionnairePostsTheWizardInsteadOfTheInterview)
{
    shell.newDialogPath = writeSampleTemplate("QUESTN", "Questionnaire").string();
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(shell.messages(), (std::vector<unsigned>{Msg::EndInterview, Msg::ShowInterviewMenu, Msg::Questionnaire}));
    EXPECT_FALSE(doc.IsLoaded());
    CommandState state;
    state.id = DocumentCommandId::Interview;
    // Editor mode is the one in which the Interview command is enabled for a loaded document, so
    // the mode cannot be the reason why it is disabled here.
    shell.editMode = 2;
    ASSERT_TRUE(doc.updateCommand(state));
    EXPECT_FALSE(state.enabled);
    state.id = DocumentCommandId::DocumentInformation;
    ASSERT_TRUE(doc.updateCommand(state));
    EXPECT_FALSE(state.enabled);
}

TEST_F(DocumentLifecycle, SavedFileHoldsTheDocumentStreamsAndEveryAnswerComesBack)
{
    ASSERT_TRUE(makeNew());
    ASSERT_TRUE(doc.SetAnswerById(text("John Smith"), SampleField::Name, 0, true));
    // Repeats 1 to 3 are written on top of the start values at repeat 0, so the file must bring
    // back several values of one field, each at its own index.
    for (std::uint16_t r = 1; r <= 3; ++r) {
        ASSERT_TRUE(doc.SetAnswerById(std::make_unique<CAnswerValue>(std::int16_t(1)), SampleField::Children, r, true));
        ASSERT_TRUE(doc.SetAnswerById(text("child " + std::to_string(r)), SampleField::ChildName, r, true));
    }
    ASSERT_TRUE(doc.SetAnswerById(std::make_unique<CAnswerValue>(std::int16_t(1)), SampleField::OptionC, 0, true));
    // Every answer of every field at every repeat index in use.
    auto allAnswers = [](CHomelexDoc& d) {
        std::vector<std::pair<std::uint32_t, Variant>> answers;
        // GetItemAt returns null behind the last field, which ends the loop.
        for (int i = 0; CcsiField* field = d.GetItemAt(i); ++i)
            for (std::uint16_t r = 0; r < 5; ++r)
                if (auto value = d.GetAnswerById(field->GetId(), r))
                    answers.emplace_back(field->GetId() * 16 + r, value->variant());
        // Field and repeat are joined into one key, id * 16 + repeat. The repeats run from 0 to 4,
        // below 16, so no two answers share a key: repeat 2 of field 10 gives 162.
        return answers;
    };
    const auto before = allAnswers(doc);
    // Guards the comparison after the reopen: two nearly empty lists would also be equal.
    ASSERT_GT(before.size(), 20u);
    doc.GetHeader()->SetPassword("AB");
    // The mode is written into the file with the save. It decides that the open at the end of this
    // test posts ResumeInterview and not ShowEditor.
    shell.editMode = 1;
    const auto file = folder / "will.hlx";
    ASSERT_TRUE(doc.doSave(file.string()));
    EXPECT_EQ(doc.title(), "will.hlx [Simple Will]");
    EXPECT_FALSE(doc.isModified());
    ASSERT_TRUE(doc.doSave(file.string()));
    EXPECT_EQ(doc.title(), "will.hlx [Simple Will]") << "still one blank after repeated saves";

    std::string error;
    const auto entries = olefileEntries(file, error);
    ASSERT_TRUE(error.empty()) << error;
    // Every stream of the document and nothing else (a compound file keeps
    // its directory sorted by name, not in the order of writing).
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.path);
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"HLX Header Information",
                                         "\x05SummaryInformation",
                                         "HLX SafeKeeping",
                                         "DocInfo Stream",
                                         "Screens Stream",
                                         "Fields Stream",
                                         "FMathStream",
                                         "IvqTemplates Stream",
                                         "ExtMethodsStream",
                                         "PickLists Stream",
                                         "Interview State Stream",
                                         "Contents",
                                         "DATAINDEX",
                                         "KVRZN#0"};
    // Both lists are sorted, so only the set of names counts. An extra stream fails the test just
    // as a missing one does.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_NE(findEntry(entries, "DATAINDEX"), nullptr);

    const std::string header = readStreamOf(file, "HLX Header Information");
    // The length 30 is given because the bytes contain zeros. Four words come first (8 bytes),
    // then strings with a length byte in front: 04 and WILL (5), 0b and the eleven letters of
    // Simple Will (12), 02 and the two bytes kept for the password, which are not the typed
    // letters (3). A last word (2) makes 30.
    const std::string expectedHeader =
        std::string("\x01\x00\x01\x00\x01\x00\x03\x00\x04WILL\x0bSimple Will\x02\x48\x28\x01\x00", 30);
    EXPECT_EQ(header, expectedHeader);
    // Each template stream must go into the document byte for byte. The name list above has shown
    // these streams to be there, so two "<missing>" markers do not pass for a match.
    for (const char* name : {"DocInfo Stream", "Screens Stream", "Fields Stream", "FMathStream", "IvqTemplates Stream",
                             "ExtMethodsStream", "PickLists Stream"})
        EXPECT_EQ(readStreamOf(file, name), readStreamOf(templatePath, name)) << name;

    // Closing empties the model, so the answers checked after the reopen can come only from the
    // file.
    doc.OnFileClose();
    EXPECT_EQ(doc.title(), "Untitled");
    EXPECT_EQ(doc.GetDocInfo(), nullptr);

    // The factory is global; the earlier one is kept and put back right after the open, so that
    // later tests do not get a prompt that types by itself.
    auto previous = setPasswordPromptFactory([] {
        struct Typing : PasswordPrompt {
            bool run(std::string& typed) override
            {
                typed = "AB";
                return true;
            }
        };
        return std::make_unique<Typing>();
    });
    shell.posted.clear();
    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    setPasswordPromptFactory(std::move(previous));
    EXPECT_EQ(answerText(doc, SampleField::Name), "John Smith");
    EXPECT_EQ(answerText(doc, SampleField::ChildName, 2), "child 2");
    // Compares every field and repeat, not just the two above, and so also catches an answer that
    // turned up at an index where none was stored.
    EXPECT_TRUE(allAnswers(doc) == before) << "every answer is back";
    EXPECT_EQ(doc.GetTemplateTitle(), "Simple Will");
    EXPECT_TRUE(doc.IsLoaded());
    EXPECT_EQ(
        shell.messages(),
        (std::vector<unsigned>{Msg::EndInterview, Msg::ShowInterviewMenu, Msg::StartInterview, Msg::ResumeInterview}))
        << "saved in interview mode";
}

// The counterpart of the interview-mode save: the mode stored in the file, not the newest command,
// makes ShowEditor the last message in place of ResumeInterview.
TEST_F(DocumentLifecycle, OpenOfADocumentSavedInEditorModeShowsTheEditor)
{
    RecordingView view;
    doc.SetDocumentView(&view);
    ASSERT_TRUE(makeNew());
    shell.editMode = 2;
    const auto file = folder / "edited.hlx";
    ASSERT_TRUE(doc.doSave(file.string()));
    EXPECT_EQ(view.cyclicWrites, 1);
    // Set by hand so that the check for false below proves that the open threw the old layout
    // away.
    view.layoutBuilt = true;
    shell.posted.clear();
    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    EXPECT_EQ(shell.messages(),
              (std::vector<unsigned>{Msg::EndInterview, Msg::ShowInterviewMenu, Msg::StartInterview, Msg::ShowEditor}));
    EXPECT_EQ(shell.posted.back().second, 1u);
    EXPECT_EQ(view.paints, 1);
    EXPECT_EQ(view.cyclicReads, 1);
    EXPECT_FALSE(view.layoutBuilt);
    // The view is local to this test, while the document belongs to the fixture and lives longer,
    // so it must not keep the pointer.
    doc.SetDocumentView(nullptr);
}

// After the second save the document belongs to b.hlx. The later answer must reach b alone, and
// a.hlx must stay as it was when the document left it.
TEST_F(DocumentLifecycle, SaveAsMovesTheDocumentToTheNewFile)
{
    ASSERT_TRUE(makeNew());
    ASSERT_TRUE(doc.SetAnswerById(text("first"), SampleField::Note, 0, true));
    const auto a = folder / "a.hlx";
    const auto b = folder / "b.hlx";
    ASSERT_TRUE(doc.doSave(a.string()));
    ASSERT_TRUE(doc.doSave(b.string()));
    EXPECT_EQ(doc.pathName(), b.string());
    ASSERT_TRUE(doc.SetAnswerById(text("second"), SampleField::Note, 0, true));
    ASSERT_TRUE(doc.doSave(doc.pathName()));
    doc.OnFileClose();

    ASSERT_TRUE(doc.OnOpenDocument(b.string()));
    EXPECT_EQ(answerText(doc, SampleField::Note), "second");
    doc.OnFileClose();
    ASSERT_TRUE(doc.OnOpenDocument(a.string()));
    EXPECT_EQ(answerText(doc, SampleField::Note), "first");
}

TEST_F(DocumentLifecycle, ASaveAsKilledAtAnyMomentLeavesTheOldOrTheNewFileAndNothingBeside)
{
    // The target holds the old answer; the source the new one.
    ASSERT_TRUE(makeNew());
    const auto target = folder / "target.hlx";
    const auto other = folder / "other.hlx";
    const auto source = folder / "source.hlx";
    ASSERT_TRUE(doc.SetAnswerById(text("old"), SampleField::Note, 0, true));
    ASSERT_TRUE(doc.doSave(target.string()));
    ASSERT_TRUE(doc.SetAnswerById(text("new"), SampleField::Note, 0, true));
    ASSERT_TRUE(doc.doSave(source.string()));
    // Closed before the rounds begin, so that every round opens source.hlx afresh and no round
    // depends on a document left open here.
    doc.OnFileClose();

    auto besideFiles = [&](const std::filesystem::path& file) {
        std::vector<std::string> names;
        // The dot at the end keeps the file itself out: "target.hlx.x" starts with "target.hlx.",
        // but "target.hlx" does not. rfind with position 0 matches only at the start of the name.
        const std::string prefix = file.filename().string() + ".";
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    };
    MessageBoxRecorder boxes;
    testsupport::killAtRandomMoments(
        60, std::chrono::microseconds(100), std::chrono::microseconds(15000),
        [&](int) {
            // Save As back and forth, each time into a file that is not the
            // document's own.
            ASSERT_TRUE(doc.OnOpenDocument(source.string()));
            // Has no way out by design: the kill ends it, at whatever point of a save it happens
            // to strike.
            for (;;) {
                doc.doSave(target.string());
                doc.doSave(other.string());
            }
        },
        [&](int) {
            for (const auto& file : {target, other}) {
                SCOPED_TRACE(file.filename().string());
                // other.hlx is absent until the first save into it has gone through, so an early
                // kill may leave it missing. target.hlx existed before the first round and has no
                // such excuse.
                if (!std::filesystem::exists(file)) {
                    EXPECT_EQ(file, other) << "the target is never gone";
                    continue;
                }
                // Whole: it opens, with the old answer or the new one; and
                // what the cut save left beside it is gone once it is open.
                ASSERT_TRUE(doc.OnOpenDocument(file.string()));
                const std::string answer = answerText(doc, SampleField::Note);
                EXPECT_TRUE(answer == "old" || answer == "new") << answer;
                // Checked only after the open, because a killed save cannot tidy up after itself
                // and the next open of that file does it.
                EXPECT_EQ(besideFiles(file), std::vector<std::string>{});
                doc.OnFileClose();
            }
        });
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(DocumentLifecycle, AnswersReachTheFileOnlyWithSave)
{
    ASSERT_TRUE(makeNew());
    const auto file = folder / "kept.hlx";
    ASSERT_TRUE(doc.doSave(file.string()));
    doc.setPathName(file.string(), false);
    // The whole file is kept as bytes, so that even a write which leaves the answers alone would
    // show.
    const std::string before = readFileBytes(file);

    ASSERT_TRUE(doc.SetAnswerById(text("never saved"), SampleField::Note, 0, true));
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(readFileBytes(file), before) << "a stored answer stays out of the file";
    {
        // The recorder answers the prompt with No. The document still closes, and the stored
        // answer is lost with it.
        MessageBoxRecorder boxes({IDNO});
        doc.OnFileClose();
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, "Save changes to kept.hlx?");
    }
    EXPECT_EQ(readFileBytes(file), before) << "No at the prompt leaves the file byte for byte";
    EXPECT_EQ(doc.GetDocInfo(), nullptr);
    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    EXPECT_EQ(doc.GetAnswerById(SampleField::Note, 0), nullptr);
}

// Cancel has to stop the close before its first step: no EndInterview is posted, and the document
// keeps its answers.
TEST_F(DocumentLifecycle, CancelAtTheSavePromptKeepsTheDocument)
{
    ASSERT_TRUE(makeNew());
    ASSERT_TRUE(doc.SetAnswerById(text("x"), SampleField::Note, 0, true));
    MessageBoxRecorder boxes({IDCANCEL});
    shell.posted.clear();
    doc.OnFileClose();
    EXPECT_TRUE(doc.IsLoaded());
    EXPECT_TRUE(shell.posted.empty());
    EXPECT_EQ(answerText(doc, SampleField::Note), "x");
}

TEST_F(DocumentLifecycle, ClosePostsItsMessagesAndAsksForTheMainScreen)
{
    ASSERT_TRUE(makeNew());
    shell.posted.clear();
    doc.OnFileClose();
    EXPECT_EQ(shell.messages(),
              (std::vector<unsigned>{Msg::EndInterview, Msg::ShowInterviewMenu, Msg::ShowMainScreen}));
    // Close sends 1 along with ShowMainScreen, whereas the Main Screen command sends 0, so the
    // receiver can tell the two apart.
    EXPECT_EQ(shell.posted.back().second, 1u);
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_TRUE(doc.IsFirstDocument() == false) << "the empty document was made again";
}

TEST_F(DocumentLifecycle, ChangingThePasswordMarksTheDocumentModified)
{
    ASSERT_TRUE(makeNew());
    EXPECT_FALSE(doc.isModified());
    ensureGuiApplication();
    // Takes the place of the user: fills in both password fields with the same text and presses
    // OK.
    auto previous = Dialog::setModalHook([](Dialog& d) {
        d.setControlText(CChangePasswordDlg::NewEdit, "SECRET");
        d.setControlText(CChangePasswordDlg::ConfirmEdit, "SECRET");
        d.onCommandMessage(DialogResult::OK);
        // Had OK been refused, the dialog would still be open; ending it here makes the test fail
        // at the password check instead of waiting for input.
        if (d.isVisible())
            d.endDialog(DialogResult::Cancel);
    });
    {
        MessageBoxRecorder boxes;
        doc.OnFilePassword();
    }
    Dialog::setModalHook(std::move(previous));
    EXPECT_TRUE(doc.GetHeader()->CheckPassword("SECRET"));
    EXPECT_TRUE(doc.isModified()) << "else Close would drop the new password without asking";
    // The close must ask exactly once, which shows that the modified flag set by the password
    // really leads to the prompt.
    MessageBoxRecorder boxes({IDNO});
    doc.OnFileClose();
    EXPECT_EQ(boxes.requests().size(), 1u);
}

TEST_F(DocumentLifecycle, TitleRules)
{
    struct Case {
        const char* current;
        bool dropExtension;
        const char* expected;
    };
    const Case cases[] = {
        {"Untitled", true, "Untitled [Will]"},
        {"Untitled [Old]", true, "Untitled [Will]"},
        {"a.b.hlx", true, "a.b [Will]"},
        {"will.hlx", false, "will.hlx [Will]"},
        {"will.hlx [Old]", false, "will.hlx [Will]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHomelexDoc::TitleWithTemplate(c.current, "Will", c.dropExtension), c.expected) << c.current;
}

} // namespace

namespace {

// A document whose Save As copy fails, as when the medium fills up while
// the old root is copied.
class FailingCopyDocument : public CHomelexDoc {
protected:
    // Fails before anything is copied, so whatever exists at or beside the target afterwards was
    // left by the save around it.
    StorageStatus CopyRoot(const Storage&, Storage&) override { return StorageStatus::MediumFull; }
};

TEST(SaveAsCopy, AFailedCopyFailsTheSaveAndKeepsTheDocument)
{
    RecordingShell shell;
    FailingCopyDocument doc;
    TemporaryFolder folder;
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate()));
    ASSERT_TRUE(doc.SetAnswerById(text("kept"), SampleField::Note, 0, true));
    const auto target = folder / "never.hlx";
    MessageBoxRecorder boxes;
    EXPECT_FALSE(doc.doSave(target.string()));
    EXPECT_EQ(boxes.requests().size(), 1u) << "the failure is reported";
    EXPECT_FALSE(std::filesystem::exists(target));
    // Counts every entry of the folder, whatever its name. The sample template is written
    // elsewhere, so nothing at all may be found here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              0)
        << "no half-made file is left beside the target";
    EXPECT_TRUE(doc.isModified());
    // The document moves to the new path only after a save that worked; here it stays unsaved and
    // modified, so another try is possible.
    EXPECT_TRUE(doc.pathName().empty());
    EXPECT_EQ(answerText(doc, SampleField::Note), "kept") << "the answers live on in the old root";
}

TEST(SaveAsCopy, AnExistingTargetIsReplacedOnlyByAWholeFile)
{
    RecordingShell shell;
    FailingCopyDocument doc;
    TemporaryFolder folder;
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate()));
    const auto target = folder / "existing.hlx";
    // The content is no document on purpose: the save may not touch the target before the new file
    // is complete, whatever the target holds.
    writeFileBytes(target, "precious");
    MessageBoxRecorder boxes;
    EXPECT_FALSE(doc.doSave(target.string()));
    EXPECT_EQ(readFileBytes(target), "precious");
}

} // namespace

namespace {

// The media locator of the shell: finds templates on the program disc.
class DiscServices : public ShellServices {
public:
    std::filesystem::path disc;
    int asked = 0;
    int GetColorDepth() override { return 256; }
    bool GetPrefDisplay16() override { return false; }
    bool GetPrefAutoCorrect() override { return true; }
    // Fills in the path in either case and tells by its result whether a file is there. The kind
    // is checked inside the call, so a lookup with another kind fails the test that made it.
    bool FindMediaFile(std::string& path, const std::string& name, int kind) override
    {
        ++asked;
        EXPECT_EQ(kind, 5);
        path = (disc / name).string();
        return std::filesystem::exists(disc / name);
    }
};

TEST(TemplateLookup, ATemplateMissingFromTheCsiFolderIsLookedForOnTheDisc)
{
    RecordingShell shell;
    TemporaryFolder disc;
    CHomelexDoc doc;
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate("DISCONLY", "On Disc")));
    const auto file = disc / "doc.hlx";
    ASSERT_TRUE(doc.doSave(file.string()));
    doc.OnFileClose();
    // Moves the template instead of copying it: were it still in the CSI folder, the locator would
    // not be asked and the count below would be 0.
    std::filesystem::rename(csiFolder() / "DISCONLY.CSI", disc / "DISCONLY.CSI");

    DiscServices services;
    services.disc = disc.path();
    setShellServices(&services);
    EXPECT_TRUE(doc.OnOpenDocument(file.string()));
    EXPECT_EQ(services.asked, 1);
    doc.OnFileClose();
    // Now neither place has the template, so the second open must go through both and end with the
    // message.
    std::filesystem::remove(disc / "DISCONLY.CSI");
    MessageBoxRecorder boxes;
    EXPECT_FALSE(doc.OnOpenDocument(file.string())) << "found nowhere";
    // After the locator gives up the user learns why nothing opened.
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, CHomelexDoc::TemplateNotFoundText(file.string(), "DISCONLY.CSI"));
    // The services object is local and the pointer to it global, so it has to be reset before the
    // test returns.
    setShellServices(nullptr);
}

// Amount has the start value 12.5 at repeat 0 and is handed over. Note has no start value, so the
// call returns false, which is how a caller learns that there is no argument.
TEST(ExternalMethodArgument, TheAnswerAtRepeatZeroOrNothing)
{
    RecordingShell shell;
    CHomelexDoc doc;
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate()));
    Variant argument;
    ASSERT_TRUE(doc.GetExternalMethodArgument(SampleField::Amount, argument));
    EXPECT_EQ(argument.doubleValue(), 12.5);
    EXPECT_FALSE(doc.GetExternalMethodArgument(SampleField::Note, argument));
}

} // namespace

namespace {

// The interview layer's side, seen from the document: when New evaluates.
class RecordingInterview : public DocumentInterview {
public:
    // Must be set before the object is installed, since EvaluateAll uses it without a check.
    RecordingShell* shell = nullptr;
    int evaluations = 0;
    std::size_t messagesBefore = 0;
    bool startValuesThere = false;
    void EvaluateAll(CHomelexDoc& document) override
    {
        ++evaluations;
        // The number of messages posted so far is what places the evaluation in the order of New:
        // 2 means after the first pair and before StartInterview.
        messagesBefore = shell->posted.size();
        startValuesThere = document.GetAnswerById(SampleField::Name, 0) != nullptr;
        // A rule that computes a field during the evaluation.
        document.SetAnswerById(std::make_unique<CAnswerValue>(std::string("computed")), SampleField::Note, 0, false);
    }
    bool CallExternalMethod(CHomelexDoc&, std::uint32_t, const std::string&, std::string*) override { return true; }
    void PrintBlankInterview(CHomelexDoc&) override {}
};

TEST(NewDocumentEvaluation, RunsAfterTheStartValuesAndBeforeTheStartMessages)
{
    RecordingShell shell;
    RecordingInterview interview;
    interview.shell = &shell;
    // Installed before the first New, so that the count of 0 shows that the empty document is not
    // evaluated, and not merely that nobody was listening.
    setDocumentInterview(&interview);
    CHomelexDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(interview.evaluations, 0) << "not for the empty document";
    // messagesBefore counts from here; anything posted earlier would shift the expected 2.
    shell.posted.clear();
    shell.newDialogPath = writeSampleTemplate().string();
    ASSERT_TRUE(doc.OnNewDocument());
    setDocumentInterview(nullptr);
    EXPECT_EQ(interview.evaluations, 1);
    EXPECT_TRUE(interview.startValuesThere);
    EXPECT_EQ(interview.messagesBefore, 2u) << "only EndInterview and ShowInterviewMenu before it";
    // Note has no start value in the sample, so this text can only come from the evaluation. It
    // also shows that New does not clear answers computed on the way.
    EXPECT_EQ(answerText(doc, SampleField::Note), "computed");
    EXPECT_FALSE(doc.isModified()) << "a new document starts unmodified, computed answers and all";
}

} // namespace

namespace {

// The template file has to exist for the open, yet its content is not used: a document keeps the
// template as it was when the document was made, even after the file under the same code has
// changed.
TEST(TemplateLookup, TheTemplateFileIsFoundButTheDocumentsOwnStreamsAreRead)
{
    RecordingShell shell;
    CHomelexDoc doc;
    TemporaryFolder folder;
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate("OWNCOPY", "Original Title")));
    const auto file = folder / "own.hlx";
    ASSERT_TRUE(doc.doSave(file.string()));
    doc.OnFileClose();
    // The template changes after the document was made.
    writeSampleTemplate("OWNCOPY", "Revised Title");
    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    EXPECT_EQ(doc.GetTemplateTitle(), "Original Title");
}

} // namespace

namespace {

// updateCommand returns false for a command it has no rule for. Checking that here keeps an
// unknown id from passing as a command that is merely disabled.
bool enabled(CHomelexDoc& doc, int id)
{
    CommandState state;
    state.id = id;
    EXPECT_TRUE(doc.updateCommand(state)) << "no update rule for " << id;
    return state.enabled;
}

TEST(DocumentCommands, EnablingRulesFollowTheDocumentsState)
{
    using namespace DocumentCommandId;
    RecordingShell shell;
    CHomelexDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // The same list runs twice, once on the empty and once on a loaded document, so each command
    // is seen in both states and a rule that always gives one answer fails.
    const int whenLoaded[] = {Password, SummaryInfo, Close, Export, Save, SaveAs, Print, PrintPreview, PrintInterview};
    for (int id : whenLoaded)
        EXPECT_FALSE(enabled(doc, id)) << id << " on the empty document";
    EXPECT_FALSE(enabled(doc, DocumentInformation));
    EXPECT_FALSE(enabled(doc, Editor));
    EXPECT_FALSE(enabled(doc, FindNext));

    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate()));
    for (int id : whenLoaded)
        EXPECT_TRUE(enabled(doc, id)) << id << " on a loaded document";
    EXPECT_TRUE(enabled(doc, DocumentInformation));
    EXPECT_TRUE(enabled(doc, Editor));
    // The document stays the same between these two checks and only the shell's mode changes, so
    // the Interview command is shown to depend on the mode as well as on a loaded document.
    shell.editMode = 1;
    EXPECT_FALSE(enabled(doc, Interview)) << "only from the editor";
    shell.editMode = 2;
    EXPECT_TRUE(enabled(doc, Interview));
}

TEST(DocumentCommands, MainScreenAndRestore)
{
    RecordingShell shell;
    CHomelexDoc doc;
    // Works on a document that has not even had its first New: the command only posts a message
    // and needs no template or answers.
    ASSERT_TRUE(doc.handleCommand(DocumentCommandId::MainScreen));
    ASSERT_EQ(shell.posted.size(), 1u);
    EXPECT_EQ(shell.posted[0], std::make_pair(DocumentMessage::ShowMainScreen, std::uintptr_t(0)));
    MessageBoxRecorder boxes;
    ASSERT_TRUE(doc.handleCommand(DocumentCommandId::Restore));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Under Construction");
}

} // namespace
