// File Find's Search dialog (see CFileSearchDlg.h).
#include "document/CFileSearchDlg.h"

#include "document/FileFindFolders.h"
#include "platform/files/PathLookup.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataExchange.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string currentFolderText()
{
    std::error_code error;
    // The overload with an error code does not throw when the current folder cannot be found, for
    // instance because it was deleted; the root then stands in for it.
    const fs::path current = fs::current_path(error);
    return error ? std::string("/") : windowsText(current);
}

} // namespace

CFileSearchDlg::CFileSearchDlg(Window* parent)
    : Dialog(makeTemplate(), parent), m_currentFolder(currentFolderText()), m_drives(FileFindFolders::Drives())
{
    // Set in the body because it needs both the folder and the drive list. Members are initialised
    // in the order of their declaration, so an initialiser here could run before one of them is
    // ready.
    m_searchDrive = FileFindFolders::DriveOf(m_currentFolder, m_drives);
}

DialogTemplate CFileSearchDlg::makeTemplate()
{
    const std::uint32_t tab = ControlFlag::TabStop;
    const std::uint32_t edit = tab | ControlFlag::Border | ControlFlag::AutoHScroll;
    // The combo boxes accept typed text as well as list entries, which is why the Take methods
    // check what they find there.
    const std::uint32_t combo = tab | ControlFlag::Editable;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Search";
    t.bounds = {0, 0, 276, 176};
    t.flags = DialogFlag::SystemMenu;
    t.controls = {
        {ControlKind::Label,
         -1,
         "Enter the desired search criteria in the appropriate fields below and press the OK button to begin the "
         "search.",
         {8, 6, 208, 26},
         0},
        {ControlKind::Label, -1, "File &Name:", {8, 32, 60, 41}, 0},
        {ControlKind::ComboBox, FileNameCombo, "", {62, 30, 208, 42}, combo},
        {ControlKind::Label, -1, "&Title:", {8, 48, 60, 57}, 0},
        {ControlKind::Edit, TitleEdit, "", {62, 46, 208, 58}, edit},
        {ControlKind::Label, -1, "&Subject:", {8, 64, 60, 73}, 0},
        {ControlKind::Edit, SubjectEdit, "", {62, 62, 208, 74}, edit},
        {ControlKind::Label, -1, "&Author:", {8, 80, 60, 89}, 0},
        {ControlKind::Edit, AuthorEdit, "", {62, 78, 208, 90}, edit},
        {ControlKind::Label, -1, "&Keywords:", {8, 96, 60, 105}, 0},
        {ControlKind::Edit, KeywordsEdit, "", {62, 94, 208, 106}, edit},
        {ControlKind::Label, -1, "Dri&ve:", {8, 114, 60, 123}, 0},
        {ControlKind::ComboBox, DriveCombo, "", {62, 112, 208, 124}, combo},
        {ControlKind::Label, -1, "&Directory:", {8, 130, 60, 139}, 0},
        {ControlKind::ComboBox, FolderCombo, "", {62, 128, 268, 140}, combo},
        {ControlKind::CheckBox, MatchCaseCheck, "&Match Case", {62, 146, 140, 156}, tab},
        {ControlKind::CheckBox, SubfoldersCheck, "Search S&ubdirectories", {144, 146, 268, 156}, tab},
        {ControlKind::DefaultPushButton, DialogResult::OK, "OK", {216, 8, 268, 22}, tab},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {216, 26, 268, 40}, tab},
        {ControlKind::PushButton, HelpButton, "&Help", {216, 44, 268, 58}, tab},
    };
    return t;
}

bool CFileSearchDlg::onInitDialog()
{
    Dialog::onInitDialog();
    setTextLimit(FileNameCombo, 12);
    FillDriveList();
    FillFolderList();
    for (const char* pattern : Patterns)
        addListItem(FileNameCombo, pattern);
    // The lists have to be filled before this point: SelectEntry looks for the text among the
    // entries and can only write it into the box when there is no match. The folder box is already
    // set by FillFolderList.
    SelectEntry(DriveCombo, m_searchDrive);
    SelectEntry(FileNameCombo, m_pattern);
    return true;
}

void CFileSearchDlg::dataExchange(DataExchange& exchange)
{
    // The name, drive and folder boxes are left out on purpose of this exchange: their texts must
    // be checked first and reach the members through the Take methods.
    exchange.text(AuthorEdit, m_author);
    exchange.text(SubjectEdit, m_subject);
    exchange.text(TitleEdit, m_title);
    exchange.text(KeywordsEdit, m_keywords);
    exchange.check(MatchCaseCheck, m_matchCase);
    exchange.check(SubfoldersCheck, m_subfolders);
}

FileFindCriteria CFileSearchDlg::Criteria() const
{
    // The folder is not part of the criteria; File Find reads m_currentFolder separately and
    // passes it to the walk.
    FileFindCriteria criteria;
    criteria.pattern = m_pattern;
    criteria.author = m_author;
    criteria.subject = m_subject;
    criteria.title = m_title;
    criteria.keywords = m_keywords;
    criteria.matchCase = m_matchCase != 0;
    criteria.subfolders = m_subfolders != 0;
    return criteria;
}

void CFileSearchDlg::SelectEntry(int comboId, const std::string& text)
{
    // The comparison is exact, case included, and the first equal entry wins. A text that is not
    // listed, such as a pattern of the user's own, is written into the box below.
    for (int i = 0; i < listCount(comboId); ++i) {
        if (listItemText(comboId, i) == text) {
            setListSelection(comboId, i);
            return;
        }
    }
    setControlText(comboId, text);
}

void CFileSearchDlg::FillDriveList()
{
    clearList(DriveCombo);
    for (const std::string& drive : m_drives)
        addListItem(DriveCombo, drive);
}

void CFileSearchDlg::FillFolderList()
{
    // The subfolders, then the folder itself, which is chosen.
    clearList(FolderCombo);
    for (const std::string& entry : FileFindFolders::SubfolderEntries(m_currentFolder))
        addListItem(FolderCombo, entry);
    addListItem(FolderCombo, m_currentFolder);
    // The folder itself was added last, so with three subfolders the count is 4 and entry 3 is
    // chosen.
    setListSelection(FolderCombo, listCount(FolderCombo) - 1);
}

bool CFileSearchDlg::ChangeFolder(const std::string& folder)
{
    std::error_code error;
    // A relative folder is taken from the process's current folder, and dots are resolved in the
    // text: "/a/b/../c" becomes "/a/c". The steps up to the change of folder alter no member, so a
    // refusal leaves the dialog's place as it was.
    const fs::path target = fs::absolute(nativePath(folder), error).lexically_normal();
    if (error || !fs::is_directory(target, error))
        return false;
    // This moves the current folder of the whole process, so relative paths used elsewhere in the
    // program follow it too.
    fs::current_path(target, error);
    if (error)
        return false;
    // The system's own spelling of where it now is.
    m_currentFolder = currentFolderText();
    m_searchDrive = FileFindFolders::DriveOf(m_currentFolder, m_drives);
    // OnSearch also calls this after the dialog has closed on Cancel, when there are no boxes to
    // fill; the members are still updated then.
    if (exists()) {
        FillFolderList();
        SelectEntry(DriveCombo, m_searchDrive);
    }
    return true;
}

void CFileSearchDlg::TakeFileName()
{
    const std::string typed = controlText(FileNameCombo);
    // Unchanged text ends the call at once, so taking the same box repeatedly costs nothing.
    if (typed == m_pattern)
        return;
    // A pattern that no file name could have keeps the one before.
    if (FileFindSearch::IsValidFileName(typed))
        m_pattern = toUpper(typed);
    // Runs whether or not the text was accepted: it shows the upper-cased form of a new pattern,
    // or brings the old one back over a refused text.
    SelectEntry(FileNameCombo, m_pattern);
}

void CFileSearchDlg::TakeFolder()
{
    const std::string typed = controlText(FolderCombo);
    if (typed == m_currentFolder)
        return;
    // The text may be a list entry or a path typed by hand. An empty answer means that it is used
    // as a path just as it stands.
    const std::string fromEntry = FileFindFolders::FolderOfEntry(m_currentFolder, typed);
    const std::string target = fromEntry.empty() ? typed : fromEntry;
    // Only a failure needs the box put back here; after a success ChangeFolder has already
    // refilled it.
    if (!FileFindFolders::FolderExists(target) || !ChangeFolder(target))
        SelectEntry(FolderCombo, m_currentFolder);
}

void CFileSearchDlg::TakeDrive()
{
    const std::string typed = controlText(DriveCombo);
    if (typed == m_searchDrive)
        return;
    // The text must equal a listed drive exactly; a path typed into the drive box is refused even
    // if it exists.
    const bool listed = std::find(m_drives.begin(), m_drives.end(), typed) != m_drives.end();
    // A drive that cannot be entered leaves the lists as they were.
    if (!listed || !ChangeFolder(typed))
        SelectEntry(DriveCombo, m_searchDrive);
}

void CFileSearchDlg::TakePending()
{
    TakeFileName();
    // Comes before the folder because a change of drive refills the folder box with the new
    // current folder. TakeFolder then finds the text equal to m_currentFolder and stops; with the
    // drive unchanged, a typed folder is still there to be taken.
    TakeDrive();
    TakeFolder();
}

void CFileSearchDlg::onControlFocus(int id)
{
    // A box that the focus leaves takes what was typed into it.
    if (m_lastFocused != id) {
        if (m_lastFocused == FileNameCombo)
            TakeFileName();
        else if (m_lastFocused == FolderCombo)
            TakeFolder();
        else if (m_lastFocused == DriveCombo)
            TakeDrive();
    }
    // Recorded for other controls as well as the boxes, so that a later move between two of those
    // does not take a box a second time.
    m_lastFocused = id;
}

void CFileSearchDlg::onCommandMessage(int id)
{
    // A box may report a command after the focus change has already taken its text; the Take
    // method then finds nothing new and returns.
    switch (id) {
    case FileNameCombo:
        TakeFileName();
        return;
    case FolderCombo:
        TakeFolder();
        return;
    case DriveCombo:
        TakeDrive();
        return;
    case HelpButton:
        if (Application* application = Application::instance())
            application->showHelp(HelpContext, 0);
        return;
    default:
        Dialog::onCommandMessage(id);
    }
}

void CFileSearchDlg::onOK()
{
    // Enter can press OK while the focus is still in a box, so its text has not been taken yet.
    // This must come before the base's onOK, while the boxes can still be read.
    TakePending();
    Dialog::onOK();
}
