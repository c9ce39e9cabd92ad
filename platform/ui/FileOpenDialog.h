// The program's own file-open dialog: the classic layout of a file-name
// edit, the list of the folder's files that match the chosen type, the list
// of folders, the type and drive combo boxes, OK, Cancel, Help and
// "Read Only", built from a dialog template of the program that holds
// these controls by their standard ids and may add its own. A program
// class derives from it to watch the selection and to check the chosen file
// before the dialog may end.
//
// While a file-dialog handler is installed (FileDialog.h), run() asks it
// instead, as runFileDialog does.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class FileOpenDialog : public Dialog {
public:
    static constexpr int FileNameEdit = 1152;
    static constexpr int FileList = 1120;
    static constexpr int FolderList = 1121;
    static constexpr int TypeCombo = 1136;
    static constexpr int DriveCombo = 1137;
    static constexpr int HelpButton = 1038;
    static constexpr int ReadOnlyCheck = 1040;
    static constexpr int FolderLabel = 1088; // the current folder's path

    FileOpenDialog(const DialogTemplate& dialogTemplate, FileDialogOptions options, Window* parent);

    // Runs the dialog (or the installed handler): IDOK with pathName() set,
    // or IDCANCEL.
    int run();
    const std::string& pathName() const { return m_pathName; }

    // The folder whose files are listed (Windows-1252, '/' separators).
    std::string currentFolder() const;
    // The full path of a listed or typed name: the name itself when it is
    // absolute, else the current folder, a separator and the name.
    std::string fullPathOf(const std::string& name) const;
    // The file list's selected name; empty when nothing is selected.
    std::string selectedFileName() const;
    void clearFileSelection();
    void changeFolder(const std::filesystem::path& folder);

    bool onInitDialog() override;
    void onCommandMessage(int id) override;
    // The common dialog's own OK: a folder typed is entered, a pattern
    // becomes the filter, a missing file is reported when it must exist;
    // otherwise the dialog ends with the file's full path.
    void onOK() override;

protected:
    // A list's selection changed (FileList or FolderList) to `index` (-1:
    // none).
    virtual void onListSelectionChanged(int listId, int index) {}

    const FileDialogOptions& options() const { return m_options; }

private:
    void fillTypes();
    void fillDrives();
    void fillLists();
    std::vector<std::string> currentPatterns() const;
    void enterFolderItem(int index);

    FileDialogOptions m_options;
    std::filesystem::path m_folder;
    std::vector<std::string> m_patterns; // one entry per filter, "*.a;*.b"
    std::vector<std::filesystem::path> m_drives;
    std::vector<std::string> m_folderItems; // as listed, ".." first
    std::string m_typedPattern; // a pattern typed into the edit
    std::string m_pathName;
    bool m_filling = false;
};

} // namespace platform
