// File Find (dialog 125): the folders that hold saved documents matching
// the Search dialog's criteria, the matching files of the selected folder,
// and Open. The search dialog is a member, so its criteria and place last
// from one search to the next while File Find is open.
#pragma once

#include "document/CFileSearchDlg.h"
#include "platform/ui/Dialog.h"

#include <cstddef>
#include <string>

class CFileFindDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 125;
    static constexpr unsigned HelpContext = 0x20000 + TemplateId;
    enum Control {
        HelpButton = 1001,
        SearchButton = 1012,
        OpenButton = 1015,
        FileList = 1019,
        FolderList = 1020,
        StatusText = 1022,
    };
    static constexpr const char* NoFilesText = "No files in list.";
    static constexpr const char* NoSelectionText = "Please select file from list.";
    static constexpr const char* ChangeDriveText = "Unable to change drive.";

    explicit CFileFindDlg(platform::Window* parent = nullptr);
    static platform::DialogTemplate makeTemplate();

    bool onInitDialog() override;
    void onCommandMessage(int id) override;
    void onListDoubleClick(int id) override;

    void OnSearch();
    // The search with the search dialog's criteria, from its folder.
    void RunSearch();
    void FillFileList();
    void OnOpen();

    // The status line's text after a search that skipped folders.
    static std::string SkippedText(std::size_t skipped);

    CFileSearchDlg& GetSearchDialog() { return m_search; }

private:
    void EnableOpen();

    CFileSearchDlg m_search;
    bool m_searching = false;
};
