// The Open dialog on real files: what its "File Description" group says of
// each kind of file when it is selected (a saved document, a template,
// older data files of versions 5, 6 and 7, the refused 7.1 file, random
// bytes, a document held open by another process), the file's date as the
// C library writes it (Python's time.ctime of the file is the oracle), and
// which files OK accepts and with which messages it refuses the others.

#include "document/CDocOpenDialog.h"
#include "document/CHeaderInfo.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/GuiApplication.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Lets a modal hook play the user in CDocOpenDialog, over a temporary folder that the fixture
// fills anew for each test. selectAndPressOk installs the hook, runs the dialog and returns what
// was shown and how it ended, while a MessageBoxRecorder in the test collects the messages.
// SecondInstance keeps one of the files open from a forked process, and pythonCtime supplies the
// expected dates. The hook is shared by all dialogs, so the fixture clears it after each test.
constexpr std::uint32_t Exclusive = StorageMode::ReadWrite | StorageMode::ShareExclusive;

// Returns void because the ASSERT macros need it. A failed assertion leaves only this function,
// not the caller.
void writeDocument(const std::filesystem::path& path, const std::string& title)
{
    std::shared_ptr<Storage> root;
    ASSERT_TRUE(isSuccess(CompoundFile::create(path, Exclusive | StorageMode::Create, root)));
    // The header is the only stream written. Its title is what the dialog is expected to show as
    // the file's description.
    CHeaderInfo header;
    header.SetDocTitle(title);
    ASSERT_TRUE(header.WriteStream(*root));
    ASSERT_TRUE(isSuccess(root->commit()));
}

// Another process that holds the file open, exclusively, until it is ended.
class SecondInstance {
public:
    // Returns only when the child has reported or is gone, so holding() is settled as soon as the
    // object exists.
    explicit SecondInstance(const std::filesystem::path& path)
    {
        int ready[2];
        // Without a pipe no child is started: m_child stays -1 and holding() is false.
        if (::pipe(ready) != 0)
            return;
        m_child = ::fork();
        // The child never returns into the test program. It keeps root in scope while it pauses,
        // which keeps the file open, and _exit would skip the parent's exit handlers and static
        // destructors.
        if (m_child == 0) {
            ::close(ready[0]);
            std::shared_ptr<Storage> root;
            const char answer = isSuccess(CompoundFile::open(path, Exclusive, root)) ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 0;
        // The parent has closed its write end first, so if fork failed or the child died early,
        // read returns 0 instead of blocking, and holding() stays false.
        m_holding = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~SecondInstance()
    {
        // The test for a positive id matters: kill with -1 would signal every process the user may
        // signal. Waiting afterwards reaps the child and makes sure its hold on the file has
        // ended.
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    bool holding() const { return m_holding; }

private:
    pid_t m_child = -1;
    bool m_holding = false;
};

std::string pythonCtime(const std::filesystem::path& path)
{
    std::string text = testsupport::commandOutput(
        "/usr/bin/python3 -c 'import os,sys,time; print(time.ctime(os.path.getmtime(sys.argv[1])))' "
        + testsupport::shellQuoted(path.string()));
    // print adds a newline that the dialog's text does not have.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

class OpenDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
    void SetUp() override
    {
        // The older data files, from the same generator as the readers' tests.
        const std::string script =
            std::string(HOMELEX_TEST_SOURCE_DIR) + "/tests/document/legacy/make_legacy_fixtures.py";
        // Starts as a failure, so only a status of 0 reported by the command lets the setup go on.
        int status = -1;
        testsupport::commandOutput("/usr/bin/python3 " + testsupport::shellQuoted(script) + " "
                                       + testsupport::shellQuoted((folder / "legacy").string()),
                                   &status);
        ASSERT_EQ(status, 0);
        // The files go directly into the folder the dialog lists. These four are also the only
        // .dat files there, which the pattern test counts.
        for (const char* name : {"v5_basic.dat", "v6_0.dat", "v7_0.dat", "v7_1_genpoa.dat"})
            std::filesystem::copy_file(folder / "legacy" / name, folder / name);
        std::filesystem::remove_all(folder / "legacy");
        writeDocument(folder / "will.hlx", "Simple Will");
        writeDocument(folder / "held.hlx", "Held Will");
        std::filesystem::copy_file(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "CSI" / "PROMNOTE.CSI",
                                   folder / "PROMNOTE.CSI");
        folder.write("random.bin", std::string("\x13\x57\x9b\xdf\x02\x46\x8a\xce", 8) + std::string(500, '\x5a'));
    }
    // Hooks capture locals of the test by reference, so none may stay installed after it.
    void TearDown() override { Dialog::setModalHook({}); }

    FileDialogOptions options() const
    {
        FileDialogOptions o;
        o.filter = "Homelex Files|*.hlx;*.vrd|All Files|*.*||";
        // Selects "All Files". Under the first filter the .CSI, .dat and .bin files would not be
        // listed, and selectAndPressOk would find no row to select.
        o.filterIndex = 2;
        o.fileMustExist = true;
        o.hideReadOnly = true;
        o.initialFolder = folder.path().string();
        return o;
    }

    TemporaryFolder folder;
};

// The two texts are taken before OK is pressed, the result and path after the dialog has ended.
struct Selection {
    std::string description;
    std::string date;
    int result = 0;
    std::string pathName;
};

// Selects the file in the dialog's list as a click does, reads the
// description group, then presses OK.
Selection selectAndPressOk(CDocOpenDialog& dialog, const std::string& name)
{
    Selection seen;
    // Runs inside dialog.run() below, so it must be installed first. It refers to locals of this
    // call; the next call replaces it.
    Dialog::setModalHook([&](Dialog& d) {
        for (int row = 0; row < d.listCount(CDocOpenDialog::FileList); ++row) {
            if (d.listItemText(CDocOpenDialog::FileList, row) == name)
                d.setListSelection(CDocOpenDialog::FileList, row);
        }
        seen.description = d.controlText(CDocOpenDialog::DescriptionText);
        seen.date = d.controlText(CDocOpenDialog::DateText);
        d.onCommandMessage(DialogResult::OK);
        // A refused OK leaves the dialog open, and run() would not return. Ending it here makes a
        // refusal appear as Cancel in the result.
        if (d.result() != DialogResult::OK)
            d.endDialog(DialogResult::Cancel); // stayed open: the test ends it
    });
    seen.result = dialog.run();
    seen.pathName = dialog.pathName();
    return seen;
}

TEST_F(OpenDialog, DescribesEachKindOfFileAndOkRefusesWhatCannotBeOpened)
{
    // Must outlive the loop: the held.hlx row expects "File already in use." only while the child
    // has the file open.
    SecondInstance second(folder / "held.hlx");
    ASSERT_TRUE(second.holding());
    struct Case {
        const char* file;
        int kind;
        const char* description;
        bool dated;
        std::vector<std::string> messages; // what selecting and OK show
        bool accepted;
    };
    // A date does not imply acceptance: held.hlx shows one and is still refused. For the 7.1 file
    // the same message is expected twice before the refusal, since selecting and OK are counted
    // together.
    const Case cases[] = {
        {"will.hlx", CDocOpenDialog::SavedDocument, "Simple Will", true, {}, true},
        {"PROMNOTE.CSI",
         CDocOpenDialog::NotADataFile,
         "Not a Homelex Data File",
         false,
         {"PROMNOTE.CSI is not a Homelex Data File.\nUnable to open file."},
         false},
        {"v5_basic.dat", CDocOpenDialog::OlderVersion5, "Legalio 5.x Data File", true, {}, true},
        {"v6_0.dat", CDocOpenDialog::OlderVersion6, "Homelex 6.0 Data File", true, {}, true},
        {"v7_0.dat", CDocOpenDialog::OlderVersion7, "Homelex DOS 7.0 Data File", true, {}, true},
        {"v7_1_genpoa.dat",
         CDocOpenDialog::NotADataFile,
         "Not a Homelex Data File",
         false,
         {"Due to updates to the document, this data file cannot be opened.",
          "Due to updates to the document, this data file cannot be opened.",
          "v7_1_genpoa.dat is not a Homelex Data File.\nUnable to open file."},
         false},
        {"random.bin",
         CDocOpenDialog::NotADataFile,
         "Not a Homelex Data File",
         false,
         {"random.bin is not a Homelex Data File.\nUnable to open file."},
         false},
        {"held.hlx", CDocOpenDialog::InUse, "File already in use.", true, {"held.hlx - File already in use."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (folder / c.file).string();
        std::string title;
        MessageBoxRecorder boxes;
        EXPECT_EQ(CDocOpenDialog::CheckFileKind(path, title), c.kind);
        // CheckFileKind may show a message of its own; dropping it leaves only those of the
        // dialog.
        boxes.clear();

        CDocOpenDialog dialog(options());
        const Selection seen = selectAndPressOk(dialog, c.file);
        EXPECT_EQ(seen.description, c.description);
        EXPECT_EQ(seen.date, c.dated ? pythonCtime(folder / c.file) : "");
        // If the Python command printed nothing, two empty texts would compare equal above. This
        // check rules that out.
        if (c.dated) {
            EXPECT_FALSE(seen.date.empty());
        }
        std::vector<std::string> messages;
        for (const auto& request : boxes.requests())
            messages.push_back(request.text);
        EXPECT_EQ(messages, c.messages);
        if (c.accepted) {
            EXPECT_EQ(seen.result, DialogResult::OK);
            EXPECT_EQ(std::filesystem::path(seen.pathName), folder / c.file);
        } else {
            EXPECT_EQ(seen.result, DialogResult::Cancel);
        }
    }
}

TEST_F(OpenDialog, ATypedNameThatDoesNotExistIsLeftToTheCommonDialog)
{
    MessageBoxRecorder boxes;
    CDocOpenDialog dialog(options());
    Dialog::setModalHook([&](Dialog& d) {
        d.setControlText(CDocOpenDialog::FileNameEdit, "nothing.hlx");
        d.onCommandMessage(DialogResult::OK);
        EXPECT_NE(d.result(), DialogResult::OK);
        // A pattern lists the matching files; a folder's name enters it.
        d.setControlText(CDocOpenDialog::FileNameEdit, "*.dat");
        d.onCommandMessage(DialogResult::OK);
        // v5_basic, v6_0, v7_0 and v7_1_genpoa. The pattern is tried in the same dialog that has
        // just refused the missing name.
        EXPECT_EQ(d.listCount(CDocOpenDialog::FileList), 4);
        d.endDialog(DialogResult::Cancel);
    });
    EXPECT_EQ(dialog.run(), DialogResult::Cancel);
    // OK was pressed twice but only the missing name gives a message; the pattern gives none.
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "nothing.hlx\nFile not found.\nPlease verify the correct filename was given.");
}

TEST_F(OpenDialog, TheDateIsTheCLibrarysTextOfTheModificationTime)
{
    // A fixed moment: 1 July 2024, 09:05:03 UTC, in the test's own zone.
    const std::time_t moment = 1719824703;
    std::filesystem::path file = folder / "will.hlx";
    const std::string touch = "touch -d @" + std::to_string(moment) + " " + testsupport::shellQuoted(file.string());
    testsupport::commandOutput(touch);
    // Both sides use the local zone, so no fixed text is compared. In UTC it would be "Mon Jul  1
    // 09:05:03 2024": the day is padded with a space, the hour with a zero, and this moment
    // exercises both.
    EXPECT_EQ(CDocOpenDialog::FileDateText(moment), pythonCtime(file));
}

} // namespace
