// The Search dialog of File Find (dialog 126): the criteria (file-name
// pattern, title, subject, author, keywords, Match Case, Search
// Subdirectories) and where to search, a drive (a mount point of this
// system) and a folder below it. Choosing a drive or a folder makes it the
// program's current folder at once, as the Open dialog then finds it.
// The criteria and the place live on in the object from one search to the
// next while File Find is open.
#pragma once

#include "document/FileFindSearch.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CFileSearchDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 126;
    static constexpr unsigned HelpContext = 0x20000 + TemplateId;
    enum Control {
        HelpButton = 1001,
        TitleEdit = 1002,
        FileNameCombo = 1003,
        DriveCombo = 1004,
        FolderCombo = 1005,
        AuthorEdit = 1006,
        KeywordsEdit = 1007,
        SubjectEdit = 1008,
        MatchCaseCheck = 1009,
        SubfoldersCheck = 1027,
    };
    static constexpr const char* const Patterns[] = {"*.*", "*.HLX", "*.VRD"};

    explicit CFileSearchDlg(platform::Window* parent = nullptr);
    static platform::DialogTemplate makeTemplate();

    bool onInitDialog() override;
    void dataExchange(platform::DataExchange& exchange) override;
    void onCommandMessage(int id) override;
    void onControlFocus(int id) override;
    void onOK() override;

    // The criteria as the search takes them.
    FileFindCriteria Criteria() const;

    // Makes the folder the current one (and its drive the search drive);
    // false, with nothing changed, when the system cannot go there.
    bool ChangeFolder(const std::string& folder);

    // The criteria and the place (Windows-1252 paths, as the file system
    // spells them).
    std::string m_currentFolder;
    std::string m_searchDrive;
    std::string m_pattern = "*.HLX";
    std::string m_author;
    std::string m_subject;
    std::string m_title;
    std::string m_keywords;
    int m_matchCase = 0;
    int m_subfolders = 0;

private:
    void FillFolderList();
    void FillDriveList();
    void SelectEntry(int comboId, const std::string& text);
    // What the user typed or chose in a box, taken as the box leaves it.
    void TakeFileName();
    void TakeFolder();
    void TakeDrive();
    void TakePending();

    std::vector<std::string> m_drives;
    int m_lastFocused = -1;
};
