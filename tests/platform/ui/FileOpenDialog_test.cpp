// The file-open dialog over a program's template: the file list follows the
// chosen type or a typed pattern, the folder list and a typed folder name
// move through the folders, a listed name becomes a full path, and an
// installed file-dialog handler stands in for the whole dialog.

#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/FileOpenDialog.h"
#include "UiTestSupport.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs FileOpenDialog over a hand-made template and a small folder of files, and checks how what
// is typed or chosen moves it from list to list until it yields a full path. The fixture writes
// the files and builds the options; a modal hook then plays the user by setting a control and
// sending the matching command. OK has several meanings here: with a pattern in the name edit it
// filters the list, with a folder name it changes folder, and with a listed file it ends the
// dialog. The last test installs a file-dialog handler instead, and run answers from that without
// any hook.
DialogTemplate standardLayout()
{
    DialogTemplate t;
    t.id = 9000;
    t.caption = "Open";
    t.bounds = {0, 0, 240, 140};
    t.controls = {
        {ControlKind::Edit, FileOpenDialog::FileNameEdit, "", {6, 6, 96, 18}, ControlFlag::TabStop},
        {ControlKind::ListBox, FileOpenDialog::FileList, "", {6, 22, 96, 90}, ControlFlag::TabStop},
        {ControlKind::Label, FileOpenDialog::FolderLabel, "", {110, 6, 200, 16}, 0},
        {ControlKind::ListBox, FileOpenDialog::FolderList, "", {110, 22, 200, 90}, ControlFlag::TabStop},
        {ControlKind::ComboBox, FileOpenDialog::TypeCombo, "", {6, 96, 96, 108}, ControlFlag::TabStop},
        {ControlKind::ComboBox, FileOpenDialog::DriveCombo, "", {110, 96, 200, 108}, ControlFlag::TabStop},
        {ControlKind::DefaultPushButton, DialogResult::OK, "OK", {204, 6, 236, 20}, ControlFlag::TabStop},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {204, 24, 236, 38}, ControlFlag::TabStop},
        {ControlKind::CheckBox, FileOpenDialog::ReadOnlyCheck, "&Read Only", {204, 44, 236, 56}, 0},
    };
    return t;
}

// Reads the rows from first to last, so comparing the result checks their order as well as their
// texts.
std::vector<std::string> items(Dialog& d, int id)
{
    std::vector<std::string> texts;
    for (int i = 0; i < d.listCount(id); ++i)
        texts.push_back(d.listItemText(id, i));
    return texts;
}

// Gives each test its own folder, whose files differ in the ways that matter to the lists:
// extension, letter case, a leading dot and a subfolder.
class FileOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        folder.write("b.hlx", "b");
        folder.write("A.HLX", "a");
        folder.write("notes.txt", "n");
        folder.write(".hidden.hlx", "h");
        folder.write("Sub/inner.hlx", "i");
    }
    void TearDown() override { Dialog::setModalHook({}); }
    // Built anew on each call, so a test may change its copy; the last test compares against a
    // fresh one.
    FileDialogOptions options() const
    {
        FileDialogOptions o;
        o.filter = "Homelex Files|*.hlx;*.vrd|All Files|*.*||";
        o.fileMustExist = true;
        o.initialFolder = folder.path().string();
        return o;
    }
    TemporaryFolder folder;
};

TEST_F(FileOpen, ListsFollowTheTypeAndTheFolders)
{
    FileOpenDialog dialog(standardLayout(), options(), nullptr);
    Dialog::setModalHook([&](Dialog& d) {
        // A.HLX matches *.hlx, so letter case does not count. .hidden.hlx matches too but is left
        // out for its leading dot, and inner.hlx lies in another folder.
        EXPECT_EQ(items(d, FileOpenDialog::FileList), (std::vector<std::string>{"A.HLX", "b.hlx"}));
        EXPECT_EQ(items(d, FileOpenDialog::FolderList), (std::vector<std::string>{"[..]", "[Sub]"}));
        EXPECT_EQ(d.controlText(FileOpenDialog::FileNameEdit), "*.hlx;*.vrd");
        // The template has the check box, but with these options the dialog hides it.
        EXPECT_FALSE(d.isControlVisible(FileOpenDialog::ReadOnlyCheck));
        // All Files
        d.setListSelection(FileOpenDialog::TypeCombo, 1);
        // Index 1 is the second filter, *.*; the combo box's command follows the selection, as it
        // would when a user picks a type.
        d.onCommandMessage(FileOpenDialog::TypeCombo);
        EXPECT_EQ(items(d, FileOpenDialog::FileList), (std::vector<std::string>{"A.HLX", "b.hlx", "notes.txt"}));
        // A typed pattern, then a typed folder name.
        d.setControlText(FileOpenDialog::FileNameEdit, "*.txt");
        d.onCommandMessage(DialogResult::OK);
        EXPECT_EQ(items(d, FileOpenDialog::FileList), (std::vector<std::string>{"notes.txt"}));
        d.setControlText(FileOpenDialog::FileNameEdit, "Sub");
        d.onCommandMessage(DialogResult::OK);
        EXPECT_EQ(d.controlText(FileOpenDialog::FolderLabel), (folder.path() / "Sub").string());
        // A pattern is typed after the move, so the expected list does not depend on which filter
        // was in force before.
        d.setControlText(FileOpenDialog::FileNameEdit, "*.*");
        d.onCommandMessage(DialogResult::OK);
        EXPECT_EQ(items(d, FileOpenDialog::FileList), (std::vector<std::string>{"inner.hlx"}));
        // The chosen file ends the dialog with its full path.
        d.setListSelection(FileOpenDialog::FileList, 0);
        // Selecting a row copies its name into the edit, and that name is what the following OK
        // acts on.
        EXPECT_EQ(d.controlText(FileOpenDialog::FileNameEdit), "inner.hlx");
        d.onCommandMessage(DialogResult::OK);
    });
    ASSERT_EQ(dialog.run(), DialogResult::OK);
    EXPECT_EQ(std::filesystem::path(dialog.pathName()), folder.path() / "Sub" / "inner.hlx");
    // An absolute path comes back unchanged, although the dialog's folder is now Sub.
    EXPECT_EQ(dialog.fullPathOf("/abs/file.hlx"), "/abs/file.hlx");
}

// Blanks around the patterns of a filter or of a typed list are no part
// of them.
TEST_F(FileOpen, BlanksAroundPatternsAreLeftOut)
{
    FileDialogOptions o = options();
    o.filter = "Homelex Files| *.hlx ; *.vrd |All Files|*.*||";
    FileOpenDialog dialog(standardLayout(), o, nullptr);
    Dialog::setModalHook([&](Dialog& d) {
        EXPECT_EQ(items(d, FileOpenDialog::FileList), (std::vector<std::string>{"A.HLX", "b.hlx"}));
        // The blanks go, and the empty piece after the last semicolon adds nothing. The rows stay
        // in name order: *.txt is typed first, yet notes.txt comes last.
        d.setControlText(FileOpenDialog::FileNameEdit, "*.txt ;  *.hlx;");
        d.onCommandMessage(DialogResult::OK);
        EXPECT_EQ(items(d, FileOpenDialog::FileList), (std::vector<std::string>{"A.HLX", "b.hlx", "notes.txt"}));
        d.endDialog(DialogResult::Cancel);
    });
    EXPECT_EQ(dialog.run(), DialogResult::Cancel);
}

TEST_F(FileOpen, AnInstalledHandlerStandsInForTheDialog)
{
    FileDialogOptions seen;
    // The handler receives the options by reference; they are copied to seen so that they can be
    // compared after run has returned.
    setFileDialogHandler([&](FileDialogOptions& o) -> std::optional<std::string> {
        seen = o;
        return std::string("/x/chosen.hlx");
    });
    FileOpenDialog dialog(standardLayout(), options(), nullptr);
    EXPECT_EQ(dialog.run(), DialogResult::OK);
    // The handler's path is taken as it is: no such file was written by the fixture, although
    // fileMustExist is set.
    EXPECT_EQ(dialog.pathName(), "/x/chosen.hlx");
    EXPECT_EQ(seen.filter, options().filter);
    // No path from the handler counts as Cancel, just as when a user closes the dialog.
    setFileDialogHandler([](FileDialogOptions&) -> std::optional<std::string> { return std::nullopt; });
    FileOpenDialog cancelled(standardLayout(), options(), nullptr);
    EXPECT_EQ(cancelled.run(), DialogResult::Cancel);
    // TearDown resets only the modal hook, so the handler must be removed here or it would answer
    // for dialogs in later tests.
    setFileDialogHandler({});
}

} // namespace
