// The open and save file dialogs. The filter is written as the program's
// resources write it: "Name|*.a;*.b|All Files|*.*||". Tests install a
// handler that stands in for the dialog and answers with a path (or
// nothing for Cancel).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Window;

struct FileDialogOptions {
    bool open = true; // false: save
    std::string title; // empty: "Open" or "Save As"
    std::string filter;
    int filterIndex = 1;
    std::string defaultExtension; // without the dot
    std::string fileName; // initial name, Windows-1252
    std::string initialFolder;
    bool fileMustExist = false;
    bool overwritePrompt = true;
    bool hideReadOnly = true;
    int templateId = 0; // the program's own template, when it has one
};

// The chosen path (Windows-1252), nullopt when cancelled.
std::optional<std::string> runFileDialog(Window* owner, FileDialogOptions& options);

using FileDialogHandler = std::function<std::optional<std::string>(FileDialogOptions&)>;
// Returns the previous handler; an empty one restores the real dialog.
FileDialogHandler setFileDialogHandler(FileDialogHandler handler);

} // namespace platform
