// The program's Open dialog (template 1536 "Open"): the file-open dialog
// with a "File Description" group that tells, while the user browses, what
// the selected file is: a saved document (by its title), an older data file
// of version 5, 6 or 7, a file in use, or a file that is no data file of
// the program; and OK refuses the last two.
#pragma once

#include "platform/ui/FileOpenDialog.h"

#include <ctime>
#include <string>

class CDocOpenDialog : public platform::FileOpenDialog {
public:
    static constexpr int TemplateId = 1536;
    static constexpr int DescriptionGroup = 1061;
    static constexpr int DescriptionText = 1062;
    static constexpr int DateText = 1063;
    static constexpr unsigned HelpContext = 0x20000 + TemplateId;
    // The list notification of a plain selection change.
    static constexpr int SelectionChange = 1;

    enum FileKind {
        NotADataFile = 2,
        OlderVersion5 = 3,
        OlderVersion6 = 4,
        SavedDocument = 5,
        OlderVersion7 = 6,
        InUse = 7,
    };

    // The open dialog over template 1536; `options` as the caller's flags
    // (file must exist, hide read-only), filter and file name.
    CDocOpenDialog(platform::FileDialogOptions options, platform::Window* parent = nullptr);

    static platform::DialogTemplate makeTemplate();

    // The file's kind; for a saved document its title goes into `title`.
    static int CheckFileKind(const std::string& path, std::string& title);
    // The description text of a kind (for a saved document, its title).
    static std::string DescriptionOf(int kind, const std::string& title);
    // A modification time in the C library's text form, without its line
    // end ("Tue Dec 29 08:54:36 2026").
    static std::string FileDateText(std::time_t modified);

    bool onInitDialog() override;
    void onCommandMessage(int id) override;
    void onOK() override;
    // Updates the description texts for a list's new selection.
    void OnLBSelChangedNotify(int listId, int index, int code);

protected:
    void onListSelectionChanged(int listId, int index) override;

private:
    void describe(const std::string& path);
};
