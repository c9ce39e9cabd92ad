// The program's application object: the profile (INI) file and help file,
// the one document template, the recent-file list, and the commands that
// belong to the program as a whole: File New (57600), File Open (57601),
// the recent files (57616-57619) and Exit (57665). It is the last stop of
// the command route. run() starts it, runs the message loop and ends it.
#pragma once

#include "platform/ui/CommandTarget.h"
#include "platform/ui/RecentFileList.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Document;
class FrameWindow;
class SingleDocumentTemplate;

class Application : public CommandTarget {
public:
    Application();
    ~Application() override;
    // The one application object; nullptr when there is none.
    static Application* instance();

    void setProfilePath(const std::filesystem::path& path) { m_profilePath = path; }
    const std::filesystem::path& profilePath() const { return m_profilePath; }
    void setHelpFilePath(const std::string& path) { m_helpFilePath = path; }
    const std::string& helpFilePath() const { return m_helpFilePath; }

    void setDocumentTemplate(std::unique_ptr<SingleDocumentTemplate> documentTemplate);
    SingleDocumentTemplate* documentTemplate() const { return m_template.get(); }
    FrameWindow* mainFrame() const;

    // The recent-file list: loadStandardProfileSettings reads it from the
    // profile; exitInstance writes it back.
    RecentFileList& recentFiles() { return m_recentFiles; }
    void loadStandardProfileSettings();
    void addToRecentFileList(const std::string& path);

    virtual void onFileNew();
    // The open dialog with the template's filter, then openDocumentFile.
    virtual void onFileOpen();
    Document* openDocumentFile(const std::string& path);
    void onOpenRecentFile(int command);
    void onAppExit();

    // The help seam: commands and dialogs ask for the application's help at
    // a context number (0: its index); the program connects its help viewer
    // here.
    virtual void showHelp(unsigned context, unsigned long data) {}

    // Ends every message loop that runs, the modal ones too, once the
    // messages already posted are handled; run() then ends the program.
    static void postQuit(int exitCode = 0);

    virtual bool initInstance() { return true; }
    virtual int exitInstance();
    // initInstance, the message loop while the main window lives, exitInstance.
    int run();

private:
    std::filesystem::path m_profilePath;
    std::string m_helpFilePath;
    std::unique_ptr<SingleDocumentTemplate> m_template;
    RecentFileList m_recentFiles;
};

} // namespace platform
