// The program's file-open dialog over its own template.
#include "platform/ui/FileOpenDialog.h"
#include "platform/ui/DialogBridge.h"
#include "platform/ui/FileDialogFolder.h"

#include "platform/files/FileFinder.h"
#include "platform/files/FileAttributes.h"
#include "platform/files/PathLookup.h"
#include "platform/files/ProgramDisc.h"
#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"

#include <QListWidget>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The patterns of a list such as "*.hlx; *.vrd": the blanks around each
// are no part of it, and an empty one matches nothing.
std::vector<std::string> patternsOf(const std::string& list)
{
    std::vector<std::string> patterns;
    for (const std::string& part : split(list, ';')) {
        const std::size_t first = part.find_first_not_of(" \t");
        if (first != std::string::npos)
            patterns.push_back(part.substr(first, part.find_last_not_of(" \t") - first + 1));
    }
    return patterns;
}

bool isPattern(const std::string& text)
{
    return text.find_first_of("*?") != std::string::npos;
}

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    const int order = compareNoCase(a, b);
    return order != 0 ? order < 0 : a < b;
}

} // namespace

FileOpenDialog::FileOpenDialog(const DialogTemplate& dialogTemplate, FileDialogOptions options, Window* parent)
    : Dialog(dialogTemplate, parent), m_options(std::move(options))
{
    // "Name|*.a;*.b|All Files|*.*||": names and patterns in turn.
    const std::vector<std::string> parts = split(m_options.filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break;
        m_patterns.push_back(parts[i + 1]);
    }
    if (m_options.initialFolder.empty())
        m_options.initialFolder = fileDialogStartFolder();
    m_folder = nativePath(m_options.initialFolder);
}

int FileOpenDialog::run()
{
    FileDialogHandler stand = setFileDialogHandler({});
    if (stand) {
        setFileDialogHandler(stand);
        std::optional<std::string> chosen = stand(m_options);
        if (!chosen)
            return DialogResult::Cancel;
        m_pathName = *chosen;
        rememberFileDialogChoice(m_pathName);
        return DialogResult::OK;
    }
    const int result = doModal();
    if (result == DialogResult::OK)
        rememberFileDialogChoice(m_pathName);
    return result;
}

std::string FileOpenDialog::currentFolder() const
{
    return windowsText(m_folder);
}

std::string FileOpenDialog::fullPathOf(const std::string& name) const
{
    if (!name.empty() && (name[0] == '/' || name[0] == '\\'))
        return name;
    std::string folder = currentFolder();
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\'))
        folder += '/';
    return folder + name;
}

std::string FileOpenDialog::selectedFileName() const
{
    auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, FileList));
    if (!list || list->currentRow() < 0 || !list->currentItem())
        return {};
    return utf8ToCp1252(list->currentItem()->text().toStdString());
}

void FileOpenDialog::clearFileSelection()
{
    if (auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, FileList))) {
        m_filling = true;
        list->setCurrentRow(-1);
        list->clearSelection();
        m_filling = false;
    }
}

bool FileOpenDialog::onInitDialog()
{
    Dialog::onInitDialog();
    if (m_options.hideReadOnly)
        showControl(ReadOnlyCheck, false);
    if (auto* folders = qobject_cast<QListWidget*>(controlWidgetOf(*this, FolderList))) {
        QObject::connect(folders, &QListWidget::itemActivated, folders,
                         [this, folders](QListWidgetItem* item) { enterFolderItem(folders->row(item)); });
    }
    if (auto* files = qobject_cast<QListWidget*>(controlWidgetOf(*this, FileList))) {
        QObject::connect(files, &QListWidget::itemActivated, files, [this](QListWidgetItem*) { onOK(); });
    }
    fillTypes();
    fillDrives();
    fillLists();
    setControlText(FileNameEdit,
                   m_options.fileName.empty() ? (m_patterns.empty() ? "*.*" : m_patterns[0]) : m_options.fileName);
    focusControl(FileNameEdit);
    return false;
}

void FileOpenDialog::fillTypes()
{
    m_filling = true;
    clearList(TypeCombo);
    const std::vector<std::string> parts = split(m_options.filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
        addListItem(TypeCombo, parts[i]);
    if (!m_patterns.empty())
        setListSelection(TypeCombo, std::clamp(m_options.filterIndex, 1, static_cast<int>(m_patterns.size())) - 1);
    m_filling = false;
}

void FileOpenDialog::fillDrives()
{
    // The places a user starts from: the root, the home folder and the
    // program disc when one is mounted.
    m_drives = {std::filesystem::path("/")};
    if (const char* home = std::getenv("HOME"); home && *home)
        m_drives.emplace_back(home);
    if (std::optional<std::filesystem::path> disc = findProgramDisc())
        m_drives.push_back(*disc);
    m_filling = true;
    clearList(DriveCombo);
    for (const std::filesystem::path& drive : m_drives)
        addListItem(DriveCombo, windowsText(drive));
    m_filling = false;
}

std::vector<std::string> FileOpenDialog::currentPatterns() const
{
    if (!m_typedPattern.empty())
        return patternsOf(m_typedPattern);
    const int type = listSelection(TypeCombo);
    if (type < 0 || type >= static_cast<int>(m_patterns.size()))
        return {"*.*"};
    return patternsOf(m_patterns[type]);
}

void FileOpenDialog::fillLists()
{
    m_filling = true;
    clearList(FileList);
    clearList(FolderList);
    m_folderItems.clear();
    std::vector<std::string> files;
    std::vector<std::string> folders;
    FileFinder finder;
    if (finder.findFirst(m_folder, "*.*")) {
        const std::vector<std::string> patterns = currentPatterns();
        do {
            const FileEntry& entry = finder.entry();
            if (entry.attributes & FileAttributeHidden)
                continue;
            if (entry.attributes & FileAttributeDirectory) {
                folders.push_back(entry.name);
                continue;
            }
            for (const std::string& pattern : patterns) {
                if (matchesWildcard(entry.name, pattern)) {
                    files.push_back(entry.name);
                    break;
                }
            }
        } while (finder.findNext());
    }
    std::sort(files.begin(), files.end(), lessIgnoringCase);
    std::sort(folders.begin(), folders.end(), lessIgnoringCase);
    for (const std::string& name : files)
        addListItem(FileList, name);
    if (m_folder.has_relative_path()) {
        m_folderItems.push_back("..");
        addListItem(FolderList, "[..]");
    }
    for (const std::string& name : folders) {
        m_folderItems.push_back(name);
        addListItem(FolderList, "[" + name + "]");
    }
    setControlText(FolderLabel, currentFolder());
    // The drive shown is the place the current folder lies in.
    int drive = -1;
    std::size_t longest = 0;
    const std::string folderText = m_folder.string();
    for (std::size_t i = 0; i < m_drives.size(); ++i) {
        const std::string place = m_drives[i].string();
        const bool inside = folderText.compare(0, place.size(), place) == 0
            && (folderText.size() == place.size() || place.back() == '/' || folderText[place.size()] == '/');
        if (inside && place.size() >= longest) {
            longest = place.size();
            drive = static_cast<int>(i);
        }
    }
    if (drive >= 0)
        setListSelection(DriveCombo, drive);
    clearFileSelection();
    m_filling = false;
}

void FileOpenDialog::changeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::path target = std::filesystem::weakly_canonical(folder, error);
    if (error || !std::filesystem::is_directory(target, error))
        return;
    m_folder = target;
    fillLists();
}

void FileOpenDialog::enterFolderItem(int index)
{
    if (index < 0 || index >= static_cast<int>(m_folderItems.size()))
        return;
    const std::string& item = m_folderItems[index];
    changeFolder(item == ".." ? m_folder.parent_path() : m_folder / nativePath(item));
}

void FileOpenDialog::onCommandMessage(int id)
{
    if (m_filling)
        return;
    switch (id) {
    case FileList: {
        const int index = listSelection(FileList);
        const std::string name = selectedFileName();
        if (!name.empty())
            setControlText(FileNameEdit, name);
        onListSelectionChanged(FileList, name.empty() ? -1 : index);
        return;
    }
    case FolderList:
        onListSelectionChanged(FolderList, listSelection(FolderList));
        return;
    case TypeCombo:
        m_typedPattern.clear();
        fillLists();
        if (m_patterns.size() > static_cast<std::size_t>(std::max(0, listSelection(TypeCombo))))
            setControlText(FileNameEdit, m_patterns[std::max(0, listSelection(TypeCombo))]);
        return;
    case DriveCombo: {
        const int drive = listSelection(DriveCombo);
        if (drive >= 0 && drive < static_cast<int>(m_drives.size()))
            changeFolder(m_drives[drive]);
        return;
    }
    default:
        Dialog::onCommandMessage(id);
    }
}

void FileOpenDialog::onOK()
{
    if (focusedControl() == FolderList) {
        enterFolderItem(listSelection(FolderList));
        return;
    }
    std::string text = controlText(FileNameEdit);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    if (text.empty())
        return;
    if (isPattern(text)) {
        m_typedPattern = text;
        fillLists();
        return;
    }
    std::string path = fullPathOf(text);
    std::error_code error;
    const std::filesystem::path native = nativePath(path);
    if (std::filesystem::is_directory(native, error)) {
        changeFolder(native);
        setControlText(FileNameEdit, currentPatterns().front());
        return;
    }
    if (!std::filesystem::exists(native, error) && !m_options.defaultExtension.empty()
        && text.find('.') == std::string::npos) {
        const std::string withExtension = path + "." + m_options.defaultExtension;
        if (std::filesystem::exists(nativePath(withExtension), error))
            path = withExtension;
    }
    if (m_options.fileMustExist && !std::filesystem::exists(nativePath(path), error)) {
        showMessageBox(text + "\nFile not found.\nPlease verify the correct filename was given.",
                       m_options.title.empty() ? "Open" : m_options.title, MB_OK | MB_ICONEXCLAMATION);
        focusControl(FileNameEdit);
        return;
    }
    m_pathName = path;
    endDialog(DialogResult::OK);
}

} // namespace platform
