// The document's default steps, the save prompt, Save and Save As.

#include "platform/ui/Document.h"

#include "platform/message/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <filesystem>

namespace platform {

// Keeps a document's path, title, modified flag and list of views, and runs the save path. Save
// and Save As both end in doSave, which asks for a name when it gets an empty path, calls the
// virtual onSaveDocument and, on success, adopts the path through setPathName; that in turn sets
// the title and refreshes the frame captions. saveModified enters the same path from the save
// prompt. Views are held as plain pointers with a link back, so addView, removeView and the
// destructor keep both sides in step.
Document::Document()
{
    addCommand(DocumentCommand::FileSave, [this] { doFileSave(); });
    addCommand(DocumentCommand::FileSaveAs, [this] { doSave(std::string()); });
}

// Views are not owned and may outlive the document, so their back pointers are cleared here.
Document::~Document()
{
    for (View* view : m_views)
        view->m_document = nullptr;
}

bool Document::onNewDocument()
{
    deleteContents();
    m_pathName.clear();
    // Comes after deleteContents, whose override may itself mark the document modified.
    setModifiedFlag(false);
    return true;
}

bool Document::onOpenDocument(const std::string& path)
{
    deleteContents();
    setModifiedFlag(false);
    return true;
}

// Writes nothing itself. An override that writes the file must also clear the flag, or
// saveModified will prompt again for saved data.
bool Document::onSaveDocument(const std::string& path)
{
    setModifiedFlag(false);
    return true;
}

void Document::onCloseDocument()
{
    deleteContents();
}

bool Document::saveModified()
{
    if (!isModified())
        return true;
    std::string name = m_pathName.empty() ? m_title : std::filesystem::path(m_pathName).filename().string();
    if (name.empty())
        name = loadString(StringId::Untitled);
    switch (showMessageBox("Save changes to " + name + "?", std::string(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return doFileSave();
    // No lets the caller go on without saving; the modified flag stays set.
    default:
        return true;
    }
}

bool Document::canCloseFrame(FrameWindow*)
{
    return saveModified();
}

bool Document::doFileSave()
{
    std::error_code error;
    auto status = std::filesystem::status(m_pathName, error);
    // Only the owner's write bit counts: mode 0444 leads to Save As, 0644 to a plain save. If the
    // status cannot be read, the file is not taken as read-only and the save is tried.
    bool readOnly = !error && std::filesystem::exists(status)
        && (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
    if (m_pathName.empty() || readOnly)
        return doSave(std::string());
    return doSave(m_pathName);
}

FileDialogOptions Document::saveDialogOptions(bool replace) const
{
    FileDialogOptions options;
    options.open = false;
    options.title = replace ? "Save As" : "Save Copy As";
    std::string extension;
    if (m_template) {
        std::string filterName = m_template->documentString(DocumentString::FilterName);
        extension = m_template->documentString(DocumentString::FilterExtension);
        // With the name "Plans" and the extension ".pln" the filter becomes "Plans|*.pln||" and
        // the default extension "pln".
        if (!filterName.empty() && !extension.empty())
            options.filter = filterName + "|*" + extension + "||";
    }
    if (!extension.empty() && extension.front() == '.')
        options.defaultExtension = extension.substr(1);
    // The title as a file name: up to the first character a file name
    // cannot hold, with the document's extension.
    std::string name = m_pathName.empty() ? untitledFileName() : m_pathName;
    if (m_pathName.empty()) {
        std::size_t bad = name.find_first_of("\\/:*?\"<>|[");
        if (bad != std::string::npos)
            name.resize(bad);
        // "Plan : north" was cut to "Plan " and now becomes "Plan", then "Plan.pln". A title that
        // starts with a forbidden character leaves an empty name, which gets no extension.
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        if (!name.empty())
            name += extension;
    }
    options.fileName = name;
    return options;
}

bool Document::doSave(const std::string& path, bool replace)
{
    std::string target = path;
    if (target.empty()) {
        FileDialogOptions options = saveDialogOptions(replace);
        std::optional<std::string> chosen = runFileDialog(Window::mainWindow(), options);
        if (!chosen)
            return false;
        target = *chosen;
    }
    // The path and title change only after the save succeeded, so a failed Save As leaves the
    // document tied to its old file.
    if (!onSaveDocument(target))
        return false;
    if (replace)
        setPathName(target);
    return true;
}

void Document::setPathName(const std::string& path, bool addToRecentFiles)
{
    m_pathName = path;
    std::string name = std::filesystem::path(path).filename().string();
    // Windows paths may arrive with backslashes.
    std::size_t slash = name.find_last_of('\\');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    setTitle(name);
    if (addToRecentFiles)
        if (Application* application = Application::instance())
            application->addToRecentFileList(path);
}

void Document::setTitle(const std::string& title)
{
    m_title = title;
    for (View* view : m_views)
        if (view->frame())
            view->frame()->updateFrameTitle();
}

void Document::addView(View* view)
{
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_document = this;
}

void Document::removeView(View* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_document = nullptr;
}

void Document::updateAllViews(View* sender, long hint)
{
    // Walks m_views directly, so an onUpdate must not add or remove views of this document. A null
    // sender updates every view.
    for (View* view : m_views)
        if (view != sender)
            view->onUpdate(sender, hint);
}

} // namespace platform
