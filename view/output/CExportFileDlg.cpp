// The file dialog of Export and Save As (see CExportFileDlg.h).
#include "view/output/CExportFileDlg.h"

#include "view/output/CExportJob.h"
#include "view/output/ExportDocument.h"

#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include <cstdlib>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using namespace platform;

namespace {

namespace fs = std::filesystem;

// The filter for the lists: the same names, the patterns without the
// blanks that end them (a pattern with a blank would match no file).
std::string listFilter(const std::string& filter)
{
    // The filter is a list of names and patterns in turn, separated by bars. "Text |*.txt |"
    // becomes "Text |*.txt|": the name keeps its blank, the pattern loses it.
    std::string result;
    std::size_t start = 0;
    int part = 0;
    while (start < filter.size()) {
        std::size_t end = filter.find('|', start);
        if (end == std::string::npos)
            end = filter.size();
        std::string piece = filter.substr(start, end - start);
        // Parts count from 0, so the odd ones are the patterns. An empty part still counts, which
        // keeps names and patterns in step.
        if (part % 2 == 1) {
            while (!piece.empty() && piece.back() == ' ')
                piece.pop_back();
            while (!piece.empty() && piece.front() == ' ')
                piece.erase(piece.begin());
        }
        result += piece;
        // A bar is copied only where the input had one, so a closing bar is neither added nor
        // lost.
        if (end < filter.size())
            result += '|';
        // After a last part without a bar, start lies beyond the end and the loop stops.
        start = end + 1;
        ++part;
    }
    return result;
}

FileDialogOptions exportOptions(const std::string& title, const std::string& documentPath)
{
    FileDialogOptions options;
    options.open = false;
    options.title = title;
    options.filter = listFilter(CExportFileDlg::Filter);
    // Filter entries count from 1 here, while file types count from 0; run converts between them.
    options.filterIndex = 1;
    options.initialFolder = CExportFileDlg::StartFolder(documentPath);
    options.hideReadOnly = true;
    options.overwritePrompt = true;
    options.templateId = CExportFileDlg::TemplateId;
    return options;
}

// An existing file that a save could not write: write-protected, no right
// to write it, or no file at all (a folder of that name).
bool cannotBeWritten(const fs::path& file)
{
    struct stat info {};
    // A path that cannot be examined, most often a file not there yet, does not count as
    // write-protected, so a new name passes.
    if (::stat(file.c_str(), &info) != 0)
        return false;
    // The owner's write bit is tested besides access, because access grants writing to the
    // superuser whatever the mode says.
    return !S_ISREG(info.st_mode) || !(info.st_mode & S_IWUSR) || ::access(file.c_str(), W_OK) != 0;
}

void showHelp(unsigned context)
{
    if (Application* application = Application::instance())
        application->showHelp(context, 0);
}

} // namespace

// Base classes are initialized before members, so exportOptions reads the title before it is moved
// into m_title.
CExportFileDlg::CExportFileDlg(std::string title, const std::string& documentPath, Window* parent)
    : FileOpenDialog(makeTemplate(), exportOptions(title, documentPath), parent), m_title(std::move(title))
{
    setMessageHandler(Message::HelpRequest, [](WParam, LParam context) -> LResult {
        // A request without a context of its own opens the dialog's general help topic.
        showHelp(context != 0 ? static_cast<unsigned>(context) : HelpContext);
        return 1;
    });
}

DialogTemplate CExportFileDlg::makeTemplate()
{
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Export";
    t.bounds = {0, 0, 280, 134};
    t.flags = DialogFlag::SystemMenu;
    const std::uint32_t tab = ControlFlag::TabStop;
    // Rectangles are left, top, right, bottom: OK spans 214 to 272 in a dialog 280 wide. NoPrefix
    // lets a folder name with an ampersand show as it is, and the read-only box is present but
    // hidden, in line with hideReadOnly.
    t.controls = {
        {ControlKind::Label, -1, "File &Name:", {6, 6, 102, 16}, 0},
        {ControlKind::Edit, FileNameEdit, "", {6, 16, 102, 28}, tab | ControlFlag::Border | ControlFlag::AutoHScroll},
        {ControlKind::ListBox, FileList, "", {6, 32, 102, 100}, tab | ControlFlag::Border | ControlFlag::VScroll},
        {ControlKind::Label, -1, "&Directories:", {110, 6, 206, 16}, 0},
        {ControlKind::Label, FolderLabel, "", {110, 16, 206, 26}, ControlFlag::NoPrefix},
        {ControlKind::ListBox, FolderList, "", {110, 32, 206, 100}, tab | ControlFlag::Border | ControlFlag::VScroll},
        {ControlKind::Label, -1, "Export File As:", {6, 104, 102, 114}, 0},
        {ControlKind::ComboBox, TypeCombo, "", {6, 114, 102, 126}, tab},
        {ControlKind::Label, -1, "Dri&ves:", {110, 104, 206, 114}, 0},
        {ControlKind::ComboBox, DriveCombo, "", {110, 114, 206, 126}, tab},
        {ControlKind::DefaultPushButton, DialogResult::OK, "OK", {214, 16, 272, 30}, tab},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {214, 34, 272, 48}, tab},
        {ControlKind::PushButton, HelpButton, "&Help", {214, 52, 272, 66}, tab},
        {ControlKind::CheckBox, ReadOnlyCheck, "&Read Only", {214, 72, 272, 84}, tab | ControlFlag::Hidden},
    };
    return t;
}

std::string CExportFileDlg::StartFolder(const std::string& documentPath)
{
    std::error_code error;
    if (!documentPath.empty()) {
        // A document path without a folder part gives an empty parent and falls through to the
        // home folder; when that is no folder either, the result is empty. The error_code form
        // keeps a failed lookup from throwing.
        const fs::path folder = nativePath(documentPath).parent_path();
        if (!folder.empty() && fs::is_directory(folder, error))
            return windowsText(folder);
    }
    if (const char* home = std::getenv("HOME"); home && *home && fs::is_directory(home, error))
        return windowsText(home);
    return {};
}

std::string CExportFileDlg::FinalPathName(const std::string& path, std::uint16_t fileType)
{
    // A document keeps the path as given; the export types go through the extension rule, so the
    // result can name a different file from the one typed.
    return fileType == DocumentType ? path : ApplyExportExtension(path, fileType);
}

int CExportFileDlg::run()
{
    const int result = FileOpenDialog::run();
    // A stand-in for the dialog (tests) answers with the type it chose.
    if (result == DialogResult::OK && !m_typeChosen && options().filterIndex >= 1)
        m_nFileType = static_cast<std::uint16_t>(options().filterIndex - 1);
    return result;
}

bool CExportFileDlg::onInitDialog()
{
    FileOpenDialog::onInitDialog();
    // An empty title keeps the template's caption; onOK chooses the caption of its messages by the
    // same rule.
    if (!m_title.empty())
        setText(m_title);
    centerOn(parentWindow());
    return false;
}

void CExportFileDlg::onCommandMessage(int id)
{
    // Help is answered here and leaves the dialog open; other commands go on to the base dialog.
    if (id == HelpButton) {
        showHelp(HelpContext);
        return;
    }
    FileOpenDialog::onCommandMessage(id);
}

void CExportFileDlg::onOK()
{
    // With the focus in the folder list, OK concerns the folder and not a file name, so none of
    // the checks below apply.
    if (focusedControl() == FolderList) {
        FileOpenDialog::onOK();
        return;
    }
    // A name selected in the list wins over the text in the edit field. Typed text loses its outer
    // blanks, so a field of blanks alone counts as empty.
    std::string name = selectedFileName();
    if (name.empty()) {
        name = controlText(FileNameEdit);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        while (!name.empty() && name.front() == ' ')
            name.erase(name.begin());
    }
    std::error_code error;
    // A folder or a pattern typed is the common dialog's to follow.
    if (name.empty() || name.find_first_of("*?") != std::string::npos
        || fs::is_directory(nativePath(fullPathOf(name)), error)) {
        // The type is not recorded on this path, because no file has been settled yet.
        FileOpenDialog::onOK();
        return;
    }
    // A negative selection means that no type is chosen. The file checks are then skipped, since
    // the final name depends on the type, and the message further down ends the attempt.
    const int type = listSelection(TypeCombo);
    const std::string caption = m_title.empty() ? dialogTemplate().caption : m_title;
    if (type >= 0) {
        // The checks must look at the name with its export extension: typing "report" may meet an
        // existing file that only the completed name reveals.
        const std::string finalPath = FinalPathName(fullPathOf(name), static_cast<std::uint16_t>(type));
        const fs::path file = nativePath(finalPath);
        // Comes before the question about replacing, so the user is not asked to confirm a file
        // that would then be refused. A folder with the completed name is caught here as well.
        if (cannotBeWritten(file)) {
            showMessageBox(WriteProtectedText, caption, MB_OK | MB_ICONEXCLAMATION);
            focusControl(FileNameEdit);
            return;
        }
        // If the lookup fails, the error_code form returns false and the file is treated as not
        // existing.
        if (fs::exists(file, error)) {
            const std::string shown = windowsText(file.filename());
            if (showMessageBox(shown + " already exists.\nDo you want to replace it?", caption,
                               MB_YESNO | MB_ICONEXCLAMATION)
                != IDYES) {
                // Any answer but Yes returns to the name field with the dialog still open and the
                // type unchanged.
                focusControl(FileNameEdit);
                return;
            }
        }
    }
    if (type < 0) {
        showMessageBox(FormatNotSetText, caption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Stored only after every check has passed, so a refused attempt leaves the earlier type in
    // place. The list position is the type itself, counted from 0.
    m_nFileType = static_cast<std::uint16_t>(type);
    // Set before the base call, which can end the dialog, so that run keeps this type and does not
    // derive one from the filter index.
    m_typeChosen = true;
    FileOpenDialog::onOK();
}
