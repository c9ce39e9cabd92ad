// File Find: which documents match (every criterion whole, with or without
// case), which patterns the file-name box takes, the walk over a tree of
// 1,000 documents with a link that loops back and a folder nobody may read
// (both skipped and counted), and the two dialogs offscreen: a search that
// lists the folders and files, Cancel that puts the place back, and Open's
// messages for an empty list, no selection, a file of another kind and a
// file in use.
#include "bench/support/ThousandDocuments.h"

#include "document/CFileFindDlg.h"
#include "document/CFileSearchDlg.h"
#include "document/FileFindFolders.h"
#include "document/FileFindSearch.h"
#include "platform/files/PathLookup.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/DialogBridge.h"
#include "platform/ui/GuiApplication.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <set>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Checks File Find at three levels: the static rules against tables of cases, the folder walk
// against a generated tree, and the dialogs against small folders of real documents. A search is
// used in two steps, Walk for the folders and then MatchingFiles for the names in one folder, and
// the tree tests join both into paths to compare with what the tree says it holds. The dialog
// tests run modal dialogs through one process-wide hook and rely on the current folder, so their
// fixture sets up and puts back both. The tree is shared between tests, which therefore must leave
// it unchanged.
ThousandDocuments& tree()
{
    // Built on the first call and kept until the process ends, so a run of the rule tests alone
    // does not pay for a thousand files.
    static ThousandDocuments documents("file-find-test");
    return documents;
}

// Repeats the dialog's two steps without a dialog. The set makes the order irrelevant but also
// hides a folder that was walked twice, so the tree test checks for repeated folders on its own.
std::set<fs::path> everyMatch(const FileFindSearch& search, const FileFindSearch::WalkResult& walk)
{
    std::set<fs::path> found;
    for (const fs::path& folder : walk.folders)
        for (const std::string& name : search.MatchingFiles(folder))
            found.insert(folder / nativePath(name));
    return found;
}

TEST(FileFindRules, ACriterionMatchesTheWholeValue)
{
    // An empty criterion accepts any value, while an empty value fails a criterion that has text.
    // "smith" against "Smithson" fails in both modes, so a common beginning is not enough; against
    // "Smith" it passes only when case is ignored.
    struct Case {
        bool matchCase;
        const char* criterion;
        const char* value;
        bool matches;
    };
    const Case cases[] = {
        {false, "", "anything", true},   {true, "", "", true},
        {false, "smith", "Smith", true}, {false, "smith", "Smithson", false},
        {true, "smith", "Smith", false}, {true, "smith", "Smithson", false},
        {true, "Smith", "Smith", true},  {false, "Smith", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFindSearch::FieldMatches(c.matchCase, c.criterion, c.value), c.matches)
            << c.matchCase << " " << c.criterion << " " << c.value;
}

TEST(FileFindRules, TheFileNameBoxTakesShortPatternsWithoutBlanks)
{
    // The last pattern has 12 characters, the longest length accepted here; the one with 13 in the
    // next list is refused for its length alone.
    for (const char* good : {"*.HLX", "*.*", "WILL?.HLX", "123456789012"})
        EXPECT_TRUE(FileFindSearch::IsValidFileName(good)) << good;
    // Besides the empty and the overlong text, each of these fails for one character: a blank, a
    // hash, a percent sign, a semicolon or a path separator.
    for (const char* bad : {"", "my will.hlx", "1234567890123", "a#b", "50%", "a;b", "a/b", "a\\b"})
        EXPECT_FALSE(FileFindSearch::IsValidFileName(bad)) << bad;
}

TEST(FileFindRules, DrivesAreTheMountPointsOfFileSystemsThatHoldFiles)
{
    // Text in the form of Linux's mountinfo: the fifth field is the mount point and the first word
    // after the dash is the file system type. The ext4 and iso9660 lines count as drives; proc,
    // devtmpfs, tmpfs and cgroup2 hold no stored files and must drop out.
    const char* mountInfo = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                            "23 22 0:5 / /proc rw - proc proc rw\n"
                            "24 22 0:6 / /dev rw - devtmpfs udev rw\n"
                            "25 22 8:17 / /home rw - ext4 /dev/sdb1 rw\n"
                            "26 22 0:30 / /run rw - tmpfs tmpfs rw\n"
                            "27 26 11:0 / /run/media/ann/DISC ro - iso9660 /dev/sr0 ro\n"
                            "28 22 0:31 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n";
    const std::vector<std::string> drives = FileFindFolders::DrivesOf(mountInfo);
    // The drives come in the order of the mount lines, which the vector comparison fixes as well.
    EXPECT_EQ(drives, (std::vector<std::string>{"/", "/home", "/run/media/ann/DISC"}));
    // Both "/" and "/home" contain this path, and the longer mount point has to win.
    EXPECT_EQ(FileFindFolders::DriveOf("/home/ann/docs", drives), "/home");
    EXPECT_EQ(FileFindFolders::DriveOf("/homework", drives), "/") << "a drive holds whole folder names only";
    EXPECT_EQ(FileFindFolders::DriveOf("/run/media/ann/DISC/WILLS", drives), "/run/media/ann/DISC");
}

TEST(FileFindTree, MatchesByAuthorAndTitleAreExactlyTheDocumentsThatSaySoAndTheTrapsAreSkipped)
{
    // Held for the whole test: a superuser reads folders whatever their permission bits say, and
    // the locked folder would then not be skipped.
    testsupport::PermissionsApply asAnyUser;
    struct Case {
        const char* author;
        const char* title;
        bool matchCase;
        std::set<fs::path> expected;
    };
    const Case cases[] = {
        {"Ann Smith", "", false, tree().withAuthor("Ann Smith")},
        {"ann smith", "", false, tree().withAuthor("Ann Smith")},
        {"ann smith", "", true, {}},
        {"Smithson", "", true, tree().withAuthor("Smithson")},
        {"", "Bill of Sale", false, tree().withTitle("Bill of Sale")},
        {"Eve Moss", "Lease", false,
         [] {
             // Author and title must both hold, so the expected set is the intersection of the two
             // sets that the tree reports.
             std::set<fs::path> both;
             for (const fs::path& p : tree().withAuthor("Eve Moss"))
                 if (tree().withTitle("Lease").count(p))
                     both.insert(p);
             return both;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.author << " / " << c.title << " case " << c.matchCase);
        FileFindCriteria criteria;
        criteria.author = c.author;
        criteria.title = c.title;
        criteria.matchCase = c.matchCase;
        criteria.subfolders = true;
        // No file name pattern is set, so the default one of the criteria decides which names are
        // looked at.
        const FileFindSearch search(criteria);
        const FileFindSearch::WalkResult walk = search.Walk(tree().root());
        EXPECT_EQ(walk.skipped, 2u) << "the loop back to the top and the locked folder";
        EXPECT_EQ(everyMatch(search, walk), c.expected);
        // Equal sizes of the list and of its set prove that no folder is repeated, which the
        // comparison of matches above cannot show.
        EXPECT_EQ(walk.folders.size(), std::set<fs::path>(walk.folders.begin(), walk.folders.end()).size())
            << "no folder twice";
    }

    // Without subfolders only the folder itself is searched.
    FileFindCriteria flat;
    flat.subfolders = false;
    const FileFindSearch search(flat);
    // Walk returns folders that hold a match, not folders it has visited, so the existing top
    // folder gives an empty list.
    EXPECT_TRUE(search.Walk(tree().root()).folders.empty()) << "the top holds no document itself";
    const auto f00 = search.Walk(tree().root() / "f00");
    // An ASSERT, because the checks below on the files of f00 make no sense if the folder was not
    // found.
    ASSERT_EQ(f00.folders, std::vector<fs::path>{tree().root() / "f00"});
    const std::vector<std::string> files = search.MatchingFiles(tree().root() / "f00");
    EXPECT_EQ(files.size(), std::size_t(ThousandDocuments::DocumentsPerFolder)) << "every document, no ~ file";
    // The first two entries also fix the order: the names are sorted by number although their
    // extensions differ in case.
    EXPECT_EQ(files.front(), "Doc0000.HLX");
    EXPECT_EQ(files[1], "Doc0001.hlx") << "names as the file system spells them";
    // The name fits the pattern here, so the count comes out right only if MatchingFiles looks at
    // the content too.
    EXPECT_TRUE(search.MatchingFiles(tree().root() / "f01").size()
                == std::size_t(ThousandDocuments::DocumentsPerFolder))
        << "a text file named like a document does not match";
}

// Gives each test an empty temporary folder as the current folder of the process, because the
// Search dialog starts from there. Neither the folder nor the modal hook may reach the next test.
class FileFindDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is made.
        ensureGuiApplication();
        std::error_code ignored;
        previousFolder = fs::current_path(ignored);
        fs::current_path(folder.path());
    }
    void TearDown() override
    {
        // A test may leave early through an ASSERT with its own hook still set. That hook refers
        // to locals which are gone by then, so it must be removed here.
        Dialog::setModalHook({});
        std::error_code ignored;
        // TearDown runs before the members are destroyed, so the process has left the temporary
        // folder by the time it is deleted.
        fs::current_path(previousFolder, ignored);
    }

    // Makes a small document with a header and an author. A failed ASSERT ends this helper but not
    // the calling test. The storage is released on return, which ends the exclusive hold so that
    // the dialogs can open the file.
    void writeDocument(const fs::path& path, const std::string& author)
    {
        std::shared_ptr<Storage> storage;
        ASSERT_TRUE(isSuccess(CompoundFile::create(
            path, StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive, storage)));
        CHeaderInfo header;
        header.SetFormatWord2(1);
        header.WriteStream(*storage);
        CSummaryInfo summary;
        summary.SetAuthor(author);
        summary.WriteToStorage(*storage);
        ASSERT_TRUE(isSuccess(storage->commit()));
    }

    // Runs File Find; `steps` work it once it is up, `search` fills the
    // Search dialog (and decides how it ends) when Search... runs it.
    void run(const std::function<void(CFileFindDlg&)>& steps, const std::function<int(CFileSearchDlg&)>& search = {})
    {
        // One hook serves both dialogs: it first gets File Find, whose steps press Search, and
        // that calls the hook again for the Search dialog. The type of the dialog tells the two
        // calls apart.
        Dialog::setModalHook([&](Dialog& dialog) {
            if (auto* searchDialog = dynamic_cast<CFileSearchDlg*>(&dialog)) {
                // OK as its button gives it: the criteria are taken first.
                searchDialog->onCommandMessage(search ? search(*searchDialog) : DialogResult::Cancel);
                return;
            }
            if (auto* fileFind = dynamic_cast<CFileFindDlg*>(&dialog)) {
                steps(*fileFind);
                // Steps usually leave File Find open, and doModal must return for the test to go
                // on. The check avoids ending a dialog that a step has already closed.
                if (fileFind->isModalRunning())
                    fileFind->endDialog(DialogResult::Cancel);
            }
        });
        CFileFindDlg dialog;
        dialog.doModal();
        // The hook holds references to the parameters of this call, so it has to go before they
        // do.
        Dialog::setModalHook({});
    }

    TemporaryFolder folder;
    // Where the process was before SetUp, for TearDown to go back to.
    fs::path previousFolder;
};

TEST_F(FileFindDialogs, ASearchListsTheFoldersWithMatchesAndTheFilesOfTheChosenOne)
{
    // The search for "ann smith" without case should find Ann.hlx and Ann1999.HLX. Bob.hlx fails
    // on the author, and ~Ann.hlx is left out by its name although its author fits.
    fs::create_directories(folder / "Wills" / "Old");
    writeDocument(folder / "Wills" / "Ann.hlx", "Ann Smith");
    writeDocument(folder / "Wills" / "Bob.hlx", "Bob Jones");
    writeDocument(folder / "Wills" / "Old" / "Ann1999.HLX", "ann smith");
    writeDocument(folder / "Wills" / "~Ann.hlx", "Ann Smith");
    MessageBoxRecorder boxes;
    run(
        [&](CFileFindDlg& find) {
            EXPECT_FALSE(find.isControlEnabled(CFileFindDlg::OpenButton)) << "nothing listed yet";
            find.onCommandMessage(CFileFindDlg::SearchButton);
            // An ASSERT, as the lines below read items 0 and 1.
            ASSERT_EQ(find.listCount(CFileFindDlg::FolderList), 2);
            EXPECT_EQ(find.listItemText(CFileFindDlg::FolderList, 0), windowsText(folder / "Wills"));
            EXPECT_EQ(find.listItemText(CFileFindDlg::FolderList, 1), windowsText(folder / "Wills" / "Old"));
            ASSERT_EQ(find.listCount(CFileFindDlg::FileList), 1);
            EXPECT_EQ(find.listItemText(CFileFindDlg::FileList, 0), "Ann.hlx");
            EXPECT_TRUE(find.isControlEnabled(CFileFindDlg::OpenButton));
            // Choosing the second folder must refill the file list: Ann.hlx gives way to
            // Ann1999.HLX.
            find.setListSelection(CFileFindDlg::FolderList, 1);
            ASSERT_EQ(find.listCount(CFileFindDlg::FileList), 1);
            EXPECT_EQ(find.listItemText(CFileFindDlg::FileList, 0), "Ann1999.HLX");
            EXPECT_EQ(find.controlText(CFileFindDlg::StatusText), "");

            // Open without a file chosen asks for one and stays.
            find.setListSelection(CFileFindDlg::FileList, -1);
            find.onCommandMessage(CFileFindDlg::OpenButton);
            EXPECT_TRUE(find.isModalRunning());
        },
        [&](CFileSearchDlg& search) {
            EXPECT_EQ(search.controlText(CFileSearchDlg::FolderCombo), windowsText(fs::current_path()));
            search.setControlText(CFileSearchDlg::AuthorEdit, "ann smith");
            search.setChecked(CFileSearchDlg::SubfoldersCheck, 1);
            return DialogResult::OK;
        });
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, CFileFindDlg::NoSelectionText);
}

TEST_F(FileFindDialogs, EnterInTheFileNameBoxStartsTheSearch)
{
    writeDocument(folder / "Ann.hlx", "Ann Smith");
    run([&](CFileFindDlg& find) {
        // Takes the place of run's hook while File Find is up, so the Search dialog opened below
        // comes here and gets a real key press instead of a command.
        Dialog::setModalHook([&](Dialog& dialog) {
            QWidget* box = controlWidgetOf(dialog, CFileSearchDlg::FileNameCombo);
            ASSERT_NE(box, nullptr);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(box, &press);
            // If Enter did not end the dialog with OK, Cancel closes it, and the test fails on the
            // file count instead of waiting.
            if (dialog.result() != DialogResult::OK)
                dialog.endDialog(DialogResult::Cancel);
        });
        find.onCommandMessage(CFileFindDlg::SearchButton);
        EXPECT_EQ(find.listCount(CFileFindDlg::FileList), 1) << "Enter was the search dialog's OK";
    });
}

TEST_F(FileFindDialogs, TheSearchDialogKeepsItsCriteriaAndCancelPutsThePlaceBack)
{
    fs::create_directories(folder / "Sub");
    run([&](CFileFindDlg& find) {
        // File Find owns this dialog, so its members can still be read after it has closed.
        CFileSearchDlg& search = find.GetSearchDialog();
        // A pattern that no name could have is refused; the last good one
        // comes back. The folder chosen becomes the program's folder.
        Dialog::setModalHook([&](Dialog& dialog) {
            // The cast is unchecked because the Search button below is the one thing that opens a
            // dialog under this hook.
            auto& s = static_cast<CFileSearchDlg&>(dialog);
            for (const char* typed : {"my will", "1234567890123"}) {
                s.setControlText(CFileSearchDlg::FileNameCombo, typed);
                // The box's own id sent as a command makes the dialog take and check the new text;
                // setting the text alone does not do it.
                s.onCommandMessage(CFileSearchDlg::FileNameCombo);
                EXPECT_EQ(s.controlText(CFileSearchDlg::FileNameCombo), "*.HLX") << typed;
            }
            s.setControlText(CFileSearchDlg::FileNameCombo, "will*.hlx");
            s.onCommandMessage(CFileSearchDlg::FileNameCombo);
            // An accepted pattern is kept in capitals.
            EXPECT_EQ(s.m_pattern, "WILL*.HLX");
            // Brackets mark an entry of the box that is a folder below the current one.
            s.setControlText(CFileSearchDlg::FolderCombo, "[Sub]");
            s.onCommandMessage(CFileSearchDlg::FolderCombo);
            EXPECT_EQ(fs::current_path(), folder / "Sub");
            // Ends the dialog directly, not through a Cancel command as run does by default.
            s.endDialog(DialogResult::Cancel);
        });
        find.onCommandMessage(CFileFindDlg::SearchButton);
        EXPECT_EQ(search.m_pattern, "*.HLX") << "Cancel keeps the pattern of before";
        EXPECT_EQ(search.m_currentFolder, windowsText(folder.path()));
        EXPECT_EQ(fs::current_path(), folder.path()) << "and the program's folder";
        EXPECT_EQ(find.listCount(CFileFindDlg::FolderList), 0) << "no search was made";
    });
}

TEST_F(FileFindDialogs, OpenTellsWhyAFileCannotBeOpenedAndStays)
{
    writeDocument(folder / "Kept.hlx", "Ann Smith");
    // Keeps Kept.hlx open exclusively until the test ends.
    std::shared_ptr<Storage> held; // another holder of the document
    ASSERT_TRUE(
        isSuccess(CompoundFile::open(folder / "Kept.hlx", StorageMode::ReadWrite | StorageMode::ShareExclusive, held)));
    MessageBoxRecorder boxes;
    run(
        [&](CFileFindDlg& find) {
            // Nothing found: an empty list.
            find.onCommandMessage(CFileFindDlg::SearchButton);
            // The same search with default criteria finds Ann.hlx in the Enter test; here the one
            // document is held, cannot be read and so is not listed.
            EXPECT_EQ(find.listCount(CFileFindDlg::FolderList), 0);
            // The lists are filled by hand because the search found nothing. With a folder chosen
            // and no files, Open must give the message for an empty list.
            find.addListItem(CFileFindDlg::FolderList, windowsText(folder.path()));
            find.setListSelection(CFileFindDlg::FolderList, 0);
            find.clearList(CFileFindDlg::FileList);
            find.onCommandMessage(CFileFindDlg::OpenButton);

            // A file that is in use, and one that is no document.
            std::ofstream(folder / "Notes.hlx") << "plain text";
            for (const char* name : {"Kept.hlx", "Notes.hlx"}) {
                find.clearList(CFileFindDlg::FileList);
                find.addListItem(CFileFindDlg::FileList, name);
                find.setListSelection(CFileFindDlg::FileList, 0);
                find.onCommandMessage(CFileFindDlg::OpenButton);
                EXPECT_TRUE(find.isModalRunning()) << name;
            }
        },
        [](CFileSearchDlg&) { return DialogResult::OK; });
    // One message per press of Open, in the order pressed; the search that found nothing adds
    // none.
    ASSERT_EQ(boxes.requests().size(), 3u);
    EXPECT_EQ(boxes.requests()[0].text, CFileFindDlg::NoFilesText);
    EXPECT_EQ(boxes.requests()[1].text, "Kept.hlx - File already in use.");
    EXPECT_EQ(boxes.requests()[2].text, "Notes.hlx is not a Homelex Data File.\nUnable to open file.");
}

} // namespace
