// The Tools menu setup dialog: the configured tools in a list, the
// properties of the selected one in three fields and a check box, and the
// buttons that add a tool by picking its program, remove it and move it up
// or down. Every change goes to the loaded table at once (the fields when
// they are validated); the caller saves the table only after OK (1).
// Escape and the close box end the dialog with 0.
//
// The command line field shows the command, a blank and the parameters; a
// command that holds a blank (or starts with a double quote) is shown in
// double quotes, a double quote inside doubled, so that it reads back as it
// was.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class ToolTable;

class CToolMenuSetupDlg : public platform::Dialog {
public:
    CToolMenuSetupDlg(ToolTable& table, platform::Window* parent = nullptr);

    bool onInitDialog() override;
    void onCommandMessage(int id) override;

    // Checks the fields of the current tool and stores them into its slot.
    // False with the control to go back to (-1 for none) and the string id
    // of the message.
    bool ValidateToolFields(int currentTool, int& controlId, int& messageId);
    void UpdateToolControls();
    // The program file the user picks; false after Cancel.
    bool ChooseToolProgram(std::string& path);
    bool AddToolFromPath(int position, const std::string& path);
    void RemoveToolAt(int index);
    bool SwapTools(int index, bool up);

    int currentTool() const { return m_currentTool; }

    // The command line field's text and its parts.
    static std::string JoinCommandLine(const std::string& command, const std::string& parameters);
    static void SplitCommandLine(const std::string& text, std::string& command, std::string& parameters);

    // Control ids.
    static constexpr int ToolList = 401;
    static constexpr int NameEdit = 301;
    static constexpr int CommandEdit = 302;
    static constexpr int FolderEdit = 303;
    static constexpr int PromptCheck = 124;
    static constexpr int AddButton = 201;
    static constexpr int RemoveButton = 202;
    static constexpr int UpButton = 203;
    static constexpr int DownButton = 204;
    static constexpr int HelpButton = 205;

private:
    void fillList(int selection);
    void showValidationFailure(int controlId, int messageId);
    // Stores the fields of the current tool and renames its list item;
    // false (the failure shown) when they are not valid.
    bool commitCurrentTool();
    void onSelectionChange();
    void onAdd();
    void onRemove();
    void onMove(bool up);
    // Moves the focus away from a button about to be disabled: to its
    // partner when that stays enabled, else to the neighbouring control.
    void moveFocusFrom(int button, int partner, bool partnerEnabled, bool forward);
    void useDefaultStyleForFocus();

    ToolTable& m_table;
    int m_currentTool = 0;
    bool m_fillingList = false;
};
