// File Find (see CFileFindDlg.h).
#include "document/CFileFindDlg.h"

#include "document/CDocOpenDialog.h"
#include "document/DocumentShell.h"
#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/Application.h"

#include <filesystem>
#include <system_error>

using namespace platform;
namespace fs = std::filesystem;

CFileFindDlg::CFileFindDlg(Window* parent) : Dialog(makeTemplate(), parent), m_search(this) {}

DialogTemplate CFileFindDlg::makeTemplate()
{
    const std::uint32_t tab = ControlFlag::TabStop;
    // Both lists are sorted, so an item's index need not match the order in which it was added.
    // That is why the code reads an item's text back rather than using its index on the search
    // result.
    const std::uint32_t list = tab | ControlFlag::Border | ControlFlag::VScroll | ControlFlag::Sort;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "File Find";
    t.bounds = {0, 0, 300, 170};
    t.flags = DialogFlag::SystemMenu;
    t.controls = {
        {ControlKind::Label, -1, "&Directory structure:", {8, 6, 150, 15}, 0},
        {ControlKind::ListBox, FolderList, "", {8, 16, 150, 140}, list},
        {ControlKind::Label, -1, "File &name:", {158, 6, 236, 15}, 0},
        {ControlKind::ListBox, FileList, "", {158, 16, 236, 140}, list},
        {ControlKind::DefaultPushButton, OpenButton, "&Open", {244, 16, 292, 30}, tab},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {244, 34, 292, 48}, tab},
        {ControlKind::PushButton, SearchButton, "&Search...", {244, 52, 292, 66}, tab},
        {ControlKind::PushButton, HelpButton, "&Help", {244, 70, 292, 84}, tab},
        {ControlKind::Label, StatusText, "", {8, 146, 292, 164}, ControlFlag::NoPrefix},
    };
    return t;
}

bool CFileFindDlg::onInitDialog()
{
    Dialog::onInitDialog(); // centred on its owner
    EnableOpen();
    return true;
}

void CFileFindDlg::EnableOpen()
{
    // Asks only for a file in the list, not for a selected one; OnOpen handles a missing selection
    // itself.
    enableControl(OpenButton, listCount(FileList) > 0);
}

std::string CFileFindDlg::SkippedText(std::size_t skipped)
{
    // With nothing skipped the status line is emptied. A count of 1 gives "Skipped 1 folder" and 3
    // gives "Skipped 3 folders", each followed by the reason.
    if (skipped == 0)
        return {};
    return "Skipped " + std::to_string(skipped) + (skipped == 1 ? " folder" : " folders")
        + " that could not be read or that a link led back to.";
}

void CFileFindDlg::OnSearch()
{
    // Copied before the dialog runs because it writes typed values into these members as the focus
    // moves, long before OK or Cancel is pressed.
    const std::string pattern = m_search.m_pattern;
    const std::string folder = m_search.m_currentFolder;
    const std::string drive = m_search.m_searchDrive;
    if (m_search.doModal() == DialogResult::OK) {
        RunSearch();
        EnableOpen();
        return;
    }
    // Cancel: the place and the pattern as they were, the program back
    // where it was.
    m_search.m_pattern = pattern;
    // ChangeFolder restores the process's current folder, m_currentFolder and m_searchDrive
    // together. Only when it fails does the drive have to be put back by hand.
    if (!m_search.ChangeFolder(folder)) {
        showMessageBox(ChangeDriveText, {}, MB_OK);
        m_search.m_searchDrive = drive;
    }
}

void CFileFindDlg::RunSearch()
{
    // The folder list's changes below are the search's own, not the user's
    // choices of a folder.
    m_searching = true;
    // Emptied before the walk, so that results of an earlier search do not stand beside the new
    // status text while it runs.
    clearList(FolderList);
    clearList(FileList);
    FileFindSearch::WalkResult found;
    {
        WaitCursor wait;
        const FileFindSearch search(m_search.Criteria());
        // The walk runs inside this handler, so the message loop gets no turn to repaint;
        // updateNow makes each folder name appear as it is reached.
        found = search.Walk(nativePath(m_search.m_currentFolder), [this](const fs::path& folder) {
            setControlText(StatusText, "Searching directories: " + windowsText(folder));
            updateNow();
        });
    }
    setControlText(StatusText, SkippedText(found.skipped));
    for (const fs::path& folder : found.folders)
        addListItem(FolderList, windowsText(folder));
    // The first item is the first in the list's sorted order, not necessarily the first folder
    // that the walk found.
    if (listCount(FolderList) > 0)
        setListSelection(FolderList, 0);
    // Dropped before the files are filled in by the direct call below, so the search fills the
    // list once and later folder choices by the user count again.
    m_searching = false;
    FillFileList();
}

void CFileFindDlg::FillFileList()
{
    clearList(FileList);
    const int selected = listSelection(FolderList);
    if (selected < 0)
        return;
    WaitCursor wait;
    // The files are matched afresh for the selected folder, with the search dialog's present
    // criteria and not a copy from the last walk. This is why OnSearch must restore the pattern
    // after Cancel: a changed one would alter the file list without a new search.
    const FileFindSearch search(m_search.Criteria());
    // The names as the file system spells them: Open finds the file by it.
    for (const std::string& name : search.MatchingFiles(nativePath(listItemText(FolderList, selected))))
        addListItem(FileList, name);
}

void CFileFindDlg::OnOpen()
{
    const int folder = listSelection(FolderList);
    // Without a selected folder there is no path to build, so nothing happens. An empty file list
    // and a missing file selection get separate messages further down.
    if (folder < 0)
        return;
    if (listCount(FileList) == 0) {
        showMessageBox(NoFilesText, {}, MB_OK);
        return;
    }
    const int file = listSelection(FileList);
    if (file < 0) {
        showMessageBox(NoSelectionText, {}, MB_OK);
        return;
    }
    const std::string name = listItemText(FileList, file);
    // Both parts are turned into native paths for joining, and the result goes back to the Windows
    // form, which CheckFileKind converts again for itself.
    const std::string path = windowsText(nativePath(listItemText(FolderList, folder)) / nativePath(name));
    std::string title;
    switch (CDocOpenDialog::CheckFileKind(path, title)) {
    case CDocOpenDialog::NotADataFile:
        showMessageBox(name + " is not a " + documentShell().ApplicationTitle() + " Data File.\nUnable to open file.",
                       {}, MB_OK);
        return;
    case CDocOpenDialog::InUse:
        // As the Open dialog says it; File Find stays open.
        showMessageBox(name + " - File already in use.", {}, MB_OK);
        return;
    // Saved documents and the three older versions are let through to be opened.
    default:
        break;
    }
    // The path is already a local string, so opening the document needs nothing more from the
    // lists once the dialog has been ended.
    endDialog(DialogResult::OK);
    if (Application* application = Application::instance())
        application->openDocumentFile(path);
}

void CFileFindDlg::onCommandMessage(int id)
{
    switch (id) {
    case SearchButton:
        OnSearch();
        return;
    case OpenButton:
        OnOpen();
        return;
    case FolderList:
        // A new folder chosen: its files (Open keeps its state).
        if (!m_searching)
            FillFileList();
        return;
    // Selecting a file changes nothing else in the dialog, and the message is not passed to the
    // base.
    case FileList:
        return;
    case HelpButton:
        if (Application* application = Application::instance())
            application->showHelp(HelpContext, 0);
        return;
    default:
        Dialog::onCommandMessage(id);
    }
}

void CFileFindDlg::onListDoubleClick(int id)
{
    // A double click on a file does the same as Open, with the same checks; one on a folder is
    // ignored.
    if (id == FileList)
        OnOpen();
}
