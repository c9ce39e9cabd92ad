// The Open dialog with its file descriptions.
#include "document/CDocOpenDialog.h"

#include "document/CHeaderInfo.h"
#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"
#include "document/DocumentShell.h"
#include "model/ErrorReporter.h"
#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/Application.h"

#include <new>

#include <sys/stat.h>

using namespace platform;

namespace {

platform::FileDialogOptions withOwnTemplate(platform::FileDialogOptions options)
{
    // These two settings replace whatever the caller passed, while the filter, file name and other
    // options go through unchanged. The options come by value, so the caller's own set is not
    // altered.
    options.open = true;
    options.templateId = CDocOpenDialog::TemplateId;
    return options;
}

std::string applicationName()
{
    return documentShell().ApplicationTitle();
}

// The file's last write time; false when its status cannot be read.
bool fileStatus(const std::string& path, std::time_t& modified)
{
    struct stat status {};
    if (::stat(nativePath(path).c_str(), &status) != 0)
        return false;
    // Written only on success, so a caller's starting value survives a failed call.
    modified = status.st_mtime;
    return true;
}

} // namespace

CDocOpenDialog::CDocOpenDialog(FileDialogOptions options, Window* parent)
    : FileOpenDialog(makeTemplate(), withOwnTemplate(std::move(options)), parent)
{
    // F1: the context the request carries, or the dialog's own.
    setMessageHandler(Message::HelpRequest, [](WParam, LParam context) -> LResult {
        // A context of 0 means that the request names no topic, and the dialog's own is used:
        // 0x20000 + 1536 is 0x20600. The handler returns 1 even if there is no application object
        // to show help.
        if (Application* application = Application::instance())
            application->showHelp(context != 0 ? static_cast<unsigned>(context) : HelpContext, 0);
        return 1;
    });
}

DialogTemplate CDocOpenDialog::makeTemplate()
{
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Open";
    t.bounds = {0, 0, 280, 190};
    t.flags = DialogFlag::SystemMenu;
    const std::uint32_t tab = ControlFlag::TabStop;
    // NoPrefix on the labels that are filled at run time makes an ampersand in a folder name or
    // document title show as itself, not as the mark of a shortcut letter.
    t.controls = {
        {ControlKind::Label, -1, "File &Name:", {6, 6, 82, 16}, 0},
        {ControlKind::Edit, FileNameEdit, "", {6, 16, 96, 28}, tab | ControlFlag::Border | ControlFlag::AutoHScroll},
        {ControlKind::ListBox, FileList, "", {6, 32, 96, 100}, tab | ControlFlag::Border | ControlFlag::VScroll},
        {ControlKind::Label, -1, "&Directories:", {110, 6, 202, 16}, 0},
        {ControlKind::Label, FolderLabel, "", {110, 16, 202, 26}, ControlFlag::NoPrefix},
        {ControlKind::ListBox, FolderList, "", {110, 32, 202, 100}, tab | ControlFlag::Border | ControlFlag::VScroll},
        {ControlKind::Label, -1, "List Files of &Type:", {6, 104, 96, 114}, 0},
        {ControlKind::ComboBox, TypeCombo, "", {6, 114, 96, 126}, tab},
        {ControlKind::Label, -1, "Dri&ves:", {110, 104, 202, 114}, 0},
        {ControlKind::ComboBox, DriveCombo, "", {110, 114, 202, 126}, tab},
        {ControlKind::DefaultPushButton, DialogResult::OK, "OK", {214, 16, 272, 30}, tab},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {214, 34, 272, 48}, tab},
        {ControlKind::PushButton, HelpButton, "&Help", {214, 52, 272, 66}, tab},
        {ControlKind::CheckBox, ReadOnlyCheck, "&Read Only", {214, 72, 272, 84}, tab},
        {ControlKind::GroupBox, DescriptionGroup, "File Description", {6, 132, 272, 182}, 0},
        {ControlKind::Label, DescriptionText, "", {14, 146, 264, 158}, ControlFlag::NoPrefix},
        {ControlKind::Label, DateText, "", {14, 162, 264, 174}, ControlFlag::NoPrefix},
    };
    return t;
}

// Sorts a file by its container first and its contents second. The title is written only when the
// result is SavedDocument; for the other kinds it keeps what the caller had in it, so callers pass
// in an empty string.
int CDocOpenDialog::CheckFileKind(const std::string& path, std::string& title)
{
    const std::filesystem::path native = nativePath(path);
    // A status other than Ok counts as "not a compound file", including a failure to read it. The
    // older formats are then tried in the order 6, 5, 7, and the first test that accepts the file
    // decides.
    if (CompoundFile::isCompoundFile(native) != StorageStatus::Ok) {
        if (IsLegacyFileV6(native))
            return OlderVersion6;
        if (IsLegacyFileV5(native))
            return OlderVersion5;
        if (IsLegacyFileV7(native))
            return OlderVersion7;
        return NotADataFile;
    }
    std::shared_ptr<Storage> root;
    const StorageStatus status = CompoundFile::open(native, StorageMode::Read | StorageMode::ShareDenyWrite, root);
    // A sharing or lock violation means that the file is held by someone else, so it is reported
    // as InUse. The remaining failures, and a success that yields no root, give NotADataFile.
    if (!isSuccess(status) || !root)
        return status == StorageStatus::ShareViolation || status == StorageStatus::LockViolation ? InUse : NotADataFile;
    CHeaderInfo header;
    const bool readable = header.ReadStream(*root);
    // This function's hold on the storage ends as soon as the header is read, so the check itself
    // does not keep the file open when the caller goes on to open it.
    root.reset();
    if (!readable)
        return NotADataFile;
    title = header.GetDocTitle();
    return SavedDocument;
}

std::string CDocOpenDialog::DescriptionOf(int kind, const std::string& title)
{
    switch (kind) {
    case OlderVersion5:
        return "Legalio 5.x Data File";
    case OlderVersion6:
        return "Homelex 6.0 Data File";
    case SavedDocument:
        return title;
    case OlderVersion7:
        return "Homelex DOS 7.0 Data File";
    case InUse:
        return "File already in use.";
    // Takes NotADataFile and also a number outside the enumeration, so a text is always returned.
    default:
        return "Not a " + applicationName() + " Data File";
    }
}

std::string CDocOpenDialog::FileDateText(std::time_t modified)
{
    // The C library's own form: English names whatever the user's locale.
    char text[32] = {};
    // ctime_r needs room for 26 characters, which the buffer has. A time that it cannot convert
    // gives null, and the result is then an empty text.
    if (::ctime_r(&modified, text) == nullptr)
        return {};
    std::string result = text;
    // ctime_r ends its text with a line feed, which would otherwise become part of the label.
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r'))
        result.pop_back();
    return result;
}

bool CDocOpenDialog::onInitDialog()
{
    FileOpenDialog::onInitDialog();
    centerOn(parentWindow());
    return false;
}

void CDocOpenDialog::onCommandMessage(int id)
{
    if (id == HelpButton) {
        if (Application* application = Application::instance())
            application->showHelp(HelpContext, 0);
        return;
    }
    FileOpenDialog::onCommandMessage(id);
}

void CDocOpenDialog::onListSelectionChanged(int listId, int index)
{
    // The base reports a list and an index but no code, so SelectionChange is supplied here to get
    // past the code test in OnLBSelChangedNotify.
    OnLBSelChangedNotify(listId, index, SelectionChange);
}

void CDocOpenDialog::describe(const std::string& path)
{
    std::string title;
    const int kind = CheckFileKind(path, title);
    setControlText(DescriptionText, DescriptionOf(kind, title));
    std::time_t modified = 0;
    // The kind is tested first, so a file that is no data file shows no date and its status is not
    // read. A file in use still gets its date.
    setControlText(DateText, kind != NotADataFile && fileStatus(path, modified) ? FileDateText(modified) : "");
}

void CDocOpenDialog::OnLBSelChangedNotify(int listId, int index, int code)
{
    try {
        if (listId == FolderList) {
            // A move to another folder may leave no file selected; the texts of the earlier file
            // are then removed so that they do not describe something no longer chosen.
            if (selectedFileName().empty()) {
                setControlText(DescriptionText, "");
                setControlText(DateText, "");
            }
            return;
        }
        if (listId != FileList || code != SelectionChange)
            return;
        const std::string name = selectedFileName();
        if (name.empty())
            return;
        const std::string path = fullPathOf(name);
        std::time_t modified = 0;
        // A file whose status cannot be read leaves the texts as they are. The time itself is not
        // used here, since describe reads it again.
        if (!fileStatus(path, modified))
            return;
        describe(path);
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, {});
    }
}

void CDocOpenDialog::onOK()
{
    try {
        std::string name = selectedFileName();
        // With nothing selected in the list, the typed name counts. If it is empty or names
        // nothing that exists, the base dialog deals with it, and none of the checks below apply.
        if (name.empty()) {
            name = controlText(FileNameEdit);
            std::error_code error;
            if (name.empty() || !std::filesystem::exists(nativePath(fullPathOf(name)), error)) {
                FileOpenDialog::onOK();
                return;
            }
        }
        const std::string path = fullPathOf(name);
        std::time_t modified = 0;
        if (!fileStatus(path, modified))
            return;
        std::error_code error;
        // A folder is handed to the base before the kind check, which would otherwise report it as
        // no data file.
        if (std::filesystem::is_directory(nativePath(path), error)) {
            FileOpenDialog::onOK();
            return;
        }
        std::string title;
        const int kind = CheckFileKind(path, title);
        // Both refusals return without calling the base's onOK, so the dialog stays open, and they
        // clear the selection so that another file can be picked.
        if (kind == InUse) {
            showMessageBox(name + " - File already in use.", {}, MB_OK);
            clearFileSelection();
            return;
        }
        if (kind == NotADataFile) {
            showMessageBox(name + " is not a " + applicationName() + " Data File.\nUnable to open file.", {}, MB_OK);
            clearFileSelection();
            return;
        }
        // A typed name has not gone through a selection change, so its description may not have
        // been shown yet; it is filled in before the base takes over.
        setControlText(DescriptionText, DescriptionOf(kind, title));
        setControlText(DateText, FileDateText(modified));
        FileOpenDialog::onOK();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, {});
    }
}
