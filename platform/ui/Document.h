// The document of the single-document framework: the data the user works
// on, its file's path, its title and its modified flag. The framework calls
// the virtual steps (new, open, save, close, deleting the contents) and
// shows the save prompt; a program's document class overrides the steps it
// needs. Documents handle commands on the route view -> document -> frame
// -> application: Save (57603) and Save As (57604) are the document's own
// by default.
//
// Paths and titles are Windows-1252 text, as the rest of the program keeps
// them; the framework converts them at the file system's edge.
#pragma once

#include "platform/ui/CommandTarget.h"
#include "platform/ui/FileDialog.h"

#include <string>
#include <vector>

namespace platform {

class FrameWindow;
class SingleDocumentTemplate;
class View;

namespace DocumentCommand {
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FirstRecentFile = 57616; // ..57619
inline constexpr int AppExit = 57665;
} // namespace DocumentCommand

class Document : public CommandTarget {
public:
    Document();
    ~Document() override;

    // The framework's steps. The defaults: new and open delete the contents,
    // clear the modified flag (new also forgets the path) and succeed; save
    // clears the modified flag and succeeds; close deletes the contents.
    virtual bool onNewDocument();
    virtual bool onOpenDocument(const std::string& path);
    virtual bool onSaveDocument(const std::string& path);
    virtual void onCloseDocument();
    virtual void deleteContents() {}

    // The save prompt "Save changes to <title>?" (Yes, No, Cancel) when the
    // document is modified; Yes saves (through Save As when the document
    // has no path). False when the user cancelled or the save failed.
    virtual bool saveModified();
    // Asked before the frame closes; the default is saveModified.
    virtual bool canCloseFrame(FrameWindow* frame);

    // Save (57603): to the path, or Save As when there is none.
    bool doFileSave();
    // Save As when path is empty: asks for a file name. replace: the new
    // file becomes the document's path.
    bool doSave(const std::string& path, bool replace = true);
    // The save dialog's options that doSave asks with: the template's
    // filter and extension, and the title (or file name) as the name.
    FileDialogOptions saveDialogOptions(bool replace = true) const;
    // The name Save As offers a document that has no file yet, before the
    // extension is added; the default is the title.
    virtual std::string untitledFileName() const { return m_title; }

    bool isModified() const { return m_modified; }
    void setModifiedFlag(bool modified = true) { m_modified = modified; }

    const std::string& pathName() const { return m_pathName; }
    // The title becomes the file name; the path joins the recent-file list.
    virtual void setPathName(const std::string& path, bool addToRecentFiles = true);
    void clearPathName() { m_pathName.clear(); }
    const std::string& title() const { return m_title; }
    // Updates the frame's caption too.
    virtual void setTitle(const std::string& title);

    View* firstView() const { return m_views.empty() ? nullptr : m_views.front(); }
    const std::vector<View*>& views() const { return m_views; }
    void addView(View* view);
    void removeView(View* view);
    // Tells every view but the sender that the document changed.
    void updateAllViews(View* sender, long hint = 0);

    SingleDocumentTemplate* documentTemplate() const { return m_template; }
    void setDocumentTemplate(SingleDocumentTemplate* documentTemplate) { m_template = documentTemplate; }

private:
    bool m_modified = false;
    std::string m_pathName;
    std::string m_title;
    std::vector<View*> m_views;
    SingleDocumentTemplate* m_template = nullptr;
};

} // namespace platform
