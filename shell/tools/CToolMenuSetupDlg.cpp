// The Tools menu setup dialog (see CToolMenuSetupDlg.h).

#include "shell/tools/CToolMenuSetupDlg.h"

#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/StringTable.h"
#include "resources/ResourceIds.h"
#include "shell/tools/OutsideProgram.h"
#include "shell/tools/ToolTable.h"
#include "shell/tools/ToolsMenu.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MenuNameInvalid = 57682;
constexpr int HotKeyNotUnique = 57683;
constexpr int OneHotKeyOnly = 57684;
constexpr int PathInvalid = 57685;

// The help context of the command "Tools Menu Setup...".
constexpr unsigned SetupHelpContext = 0x10000 + 32788;

// The push buttons in their order on the dialog, for the focus moves.
constexpr int PushButtons[] = {platform::DialogResult::OK, 201, 202, 203, 204, 205};

bool isExistingProgram(const std::filesystem::path& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && ::access(path.c_str(), X_OK) == 0;
}

bool isExistingFolder(const std::string& text)
{
    if (text.empty())
        return false;
    std::error_code error;
    const std::optional<std::filesystem::path> found = platform::resolvePath(text);
    return found && std::filesystem::is_directory(*found, error);
}

} // namespace

CToolMenuSetupDlg::CToolMenuSetupDlg(ToolTable& table, platform::Window* parent)
    : platform::Dialog(resources::DialogId::ToolMenuSetup, parent), m_table(table)
{}

std::string CToolMenuSetupDlg::JoinCommandLine(const std::string& command, const std::string& parameters)
{
    std::string text;
    if (command.find_first_of(" \t") != std::string::npos || (!command.empty() && command.front() == '"')) {
        text = "\"";
        for (char c : command)
            text += c == '"' ? std::string("\"\"") : std::string(1, c);
        text += '"';
    } else {
        text = command;
    }
    return text + " " + parameters;
}

void CToolMenuSetupDlg::SplitCommandLine(const std::string& text, std::string& command, std::string& parameters)
{
    command.clear();
    parameters.clear();
    std::size_t at = 0;
    if (!text.empty() && text.front() == '"') {
        // A quoted command runs to the quote that is not doubled.
        for (at = 1; at < text.size(); ++at) {
            if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                command += '"';
                ++at;
            } else if (text[at] == '"') {
                ++at;
                break;
            } else {
                command += text[at];
            }
        }
    } else {
        while (at < text.size() && text[at] != ' ')
            command += text[at++];
    }
    while (at < text.size() && text[at] == ' ')
        ++at;
    parameters = text.substr(at);
}

bool CToolMenuSetupDlg::onInitDialog()
{
    platform::Dialog::onInitDialog();
    setTextLimit(NameEdit, 31);
    setTextLimit(CommandEdit, 255);
    setTextLimit(FolderEdit, 255);
    m_currentTool = 0;
    fillList(0);
    UpdateToolControls();
    // Centred on the screen, whatever the owner.
    const platform::Rect frame = windowRect();
    const platform::Size screen = platform::Window::screenSize();
    moveWindow(platform::Rect::fromPositionAndSize(
        (screen.width - frame.width()) / 2, (screen.height - frame.height()) / 2, frame.width(), frame.height()));
    return true;
}

void CToolMenuSetupDlg::fillList(int selection)
{
    m_fillingList = true;
    clearList(ToolList);
    for (int slot = 0; slot < ToolSlotCount && m_table.at(slot); ++slot)
        addListItem(ToolList, m_table.at(slot)->name);
    if (listCount(ToolList) > 0)
        setListSelection(ToolList, std::min(std::max(selection, 0), listCount(ToolList) - 1));
    m_fillingList = false;
}

void CToolMenuSetupDlg::UpdateToolControls()
{
    const int count = listCount(ToolList);
    const int selected = listSelection(ToolList);
    if (count > 0 && selected >= 0) {
        const ToolEntry* tool = m_table.at(selected);
        setControlText(NameEdit, tool ? tool->name : std::string());
        setControlText(CommandEdit, tool ? JoinCommandLine(tool->command, tool->parameters) : std::string());
        setControlText(FolderEdit, tool ? tool->folder : std::string());
        setChecked(PromptCheck, tool && tool->prompt ? 1 : 0);
    } else {
        setControlText(NameEdit, {});
        setControlText(CommandEdit, {});
        setControlText(FolderEdit, {});
        setChecked(PromptCheck, 0);
    }
    const int s = selected;
    const bool downEnabled = s + 1 != count && count > 0;
    const bool upEnabled = s != 0 && count > 0;
    const bool addEnabled = count != ToolSlotCount;
    const bool removeEnabled = count != 0;
    const int focused = focusedControl();
    if (focused == DownButton && !downEnabled)
        moveFocusFrom(DownButton, UpButton, upEnabled, true);
    else if (focused == UpButton && !upEnabled)
        moveFocusFrom(UpButton, DownButton, downEnabled, true);
    else if (focused == AddButton && !addEnabled)
        moveFocusFrom(AddButton, 0, false, true);
    else if (focused == RemoveButton && !removeEnabled)
        moveFocusFrom(RemoveButton, 0, false, true);
    enableControl(DownButton, downEnabled);
    enableControl(UpButton, upEnabled);
    enableControl(AddButton, addEnabled);
    enableControl(RemoveButton, removeEnabled);
    useDefaultStyleForFocus();
    for (int id : {NameEdit, CommandEdit, FolderEdit, PromptCheck})
        enableControl(id, count > 0);
}

void CToolMenuSetupDlg::moveFocusFrom(int button, int partner, bool partnerEnabled, bool forward)
{
    if (partner != 0 && partnerEnabled) {
        focusControl(partner);
        return;
    }
    const int buttons = static_cast<int>(std::size(PushButtons));
    int index = 0;
    while (index < buttons && PushButtons[index] != button)
        ++index;
    for (int step = 1; step < buttons; ++step) {
        const int candidate = PushButtons[(index + (forward ? step : buttons - step)) % buttons];
        if (candidate != button && isControlEnabled(candidate)) {
            focusControl(candidate);
            return;
        }
    }
}

void CToolMenuSetupDlg::useDefaultStyleForFocus()
{
    const int focused = focusedControl();
    if (focused >= AddButton && focused <= HelpButton && focused != defaultButton())
        setDefaultButton(focused);
}

bool CToolMenuSetupDlg::ValidateToolFields(int currentTool, int& controlId, int& messageId)
{
    if (listCount(ToolList) == 0)
        return true;
    // The name, without what leads it.
    std::string name = controlText(NameEdit);
    const std::size_t start = name.find_first_not_of(" \t\r\n");
    name = start == std::string::npos ? std::string() : name.substr(start);
    if (name.empty()) {
        controlId = NameEdit;
        messageId = MenuNameInvalid;
        return false;
    }
    const std::size_t ampersand = name.find('&');
    if (ampersand != std::string::npos) {
        if (name.find('&', ampersand + 1) != std::string::npos) {
            controlId = NameEdit;
            messageId = OneHotKeyOnly;
            return false;
        }
        const std::string pair = platform::toUpper(name.substr(ampersand, 2));
        for (int slot = 0; slot < ToolSlotCount; ++slot) {
            const ToolEntry* other = m_table.at(slot);
            if (slot == currentTool || !other)
                continue;
            if (platform::toUpper(other->name).find(pair) != std::string::npos) {
                controlId = NameEdit;
                messageId = HotKeyNotUnique;
                return false;
            }
        }
    }
    std::string command;
    std::string parameters;
    SplitCommandLine(controlText(CommandEdit), command, parameters);
    if (!isExistingProgram(shell::ResolveProgram(command))) {
        controlId = CommandEdit;
        messageId = PathInvalid;
        return false;
    }
    const std::string folder = controlText(FolderEdit);
    if (!isExistingFolder(folder)) {
        controlId = FolderEdit;
        messageId = PathInvalid;
        return false;
    }
    const ToolEntry* current = m_table.at(currentTool);
    std::string value;
    BuildToolRecordText(name, command, folder, parameters, current ? current->prompt : 0, value);
    auto entry = std::make_unique<ToolEntry>();
    entry->Parse(value);
    m_table.set(currentTool, std::move(entry));
    return true;
}

void CToolMenuSetupDlg::showValidationFailure(int controlId, int messageId)
{
    m_fillingList = true;
    setListSelection(ToolList, m_currentTool);
    m_fillingList = false;
    if (controlId >= 0)
        focusControl(controlId);
    platform::showMessageBox(platform::loadString(messageId),
                             platform::loadString(platform::StringId::ApplicationTitle), platform::MB_OK);
}

bool CToolMenuSetupDlg::commitCurrentTool()
{
    int control = -1;
    int message = 0;
    if (!ValidateToolFields(m_currentTool, control, message)) {
        showValidationFailure(control, message);
        return false;
    }
    const int selection = listSelection(ToolList);
    fillList(m_currentTool);
    m_fillingList = true;
    setListSelection(ToolList, selection);
    m_fillingList = false;
    return true;
}

void CToolMenuSetupDlg::onSelectionChange()
{
    const int selection = listSelection(ToolList);
    if (selection == m_currentTool || selection < 0)
        return;
    if (!commitCurrentTool())
        return;
    m_currentTool = selection;
    UpdateToolControls();
}

bool CToolMenuSetupDlg::ChooseToolProgram(std::string& path)
{
    platform::FileDialogOptions options;
    options.title = "Browse";
    // Programs on this system carry no extension: both filters show every file.
    options.filter = "Programs|*|All Files (*.*)|*||";
    options.filterIndex = 1;
    options.fileMustExist = true;
    options.hideReadOnly = true;
    const std::optional<std::string> chosen = platform::runFileDialog(this, options);
    if (!chosen)
        return false;
    path = *chosen;
    return true;
}

bool CToolMenuSetupDlg::AddToolFromPath(int position, const std::string& path)
{
    if (position < 0 || position >= ToolSlotCount || m_table.at(ToolSlotCount - 1))
        return false;
    std::string folder;
    std::string fileName;
    shell::SplitToolPath(path, folder, fileName);
    std::string value;
    BuildToolRecordText(fileName.substr(0, fileName.find('.')), path, folder, {}, 0, value);
    auto entry = std::make_unique<ToolEntry>();
    entry->Parse(value);
    for (int slot = ToolSlotCount - 1; slot > position; --slot)
        m_table.set(slot, m_table.take(slot - 1));
    m_table.set(position, std::move(entry));
    return true;
}

void CToolMenuSetupDlg::onAdd()
{
    if (listCount(ToolList) > 0 && !commitCurrentTool())
        return;
    std::string path;
    if (ChooseToolProgram(path)) {
        const int selection = listSelection(ToolList);
        const int position = selection < 0 ? 0 : selection;
        if (AddToolFromPath(position, path)) {
            fillList(position);
            m_currentTool = position;
        }
    }
    UpdateToolControls();
}

void CToolMenuSetupDlg::RemoveToolAt(int index)
{
    if (index < 0 || index >= ToolSlotCount)
        return;
    m_table.take(index);
    for (int slot = index; slot + 1 < ToolSlotCount; ++slot)
        m_table.set(slot, m_table.take(slot + 1));
}

void CToolMenuSetupDlg::onRemove()
{
    const int selected = listSelection(ToolList);
    const ToolEntry* tool = m_table.at(selected);
    if (!tool)
        return;
    if (platform::showMessageBox("Remove " + tool->name + " from tools menu?", "Remove Tool", platform::MB_YESNO)
        != platform::IDYES)
        return;
    const int countBefore = listCount(ToolList);
    RemoveToolAt(selected);
    int selection = selected;
    if (countBefore > 1 && selected == countBefore - 1)
        selection = selected - 1;
    m_currentTool = countBefore > 1 ? selection : 0;
    fillList(selection);
    UpdateToolControls();
}

bool CToolMenuSetupDlg::SwapTools(int index, bool up)
{
    const int other = up ? index - 1 : index + 1;
    if (index < 0 || index >= ToolSlotCount || other < 0 || other >= ToolSlotCount)
        return false;
    std::unique_ptr<ToolEntry> moved = m_table.take(index);
    m_table.set(index, m_table.take(other));
    m_table.set(other, std::move(moved));
    return true;
}

void CToolMenuSetupDlg::onMove(bool up)
{
    const int selected = listSelection(ToolList);
    const int count = listCount(ToolList);
    if (selected < 0 || (up && selected == 0) || (!up && selected + 1 >= count) || !SwapTools(selected, up))
        return;
    const int moved = up ? selected - 1 : selected + 1;
    const bool hadFocus = focusedControl() == (up ? UpButton : DownButton);
    fillList(moved);
    m_currentTool = moved;
    const bool downEnabled = moved + 1 != count;
    const bool upEnabled = moved != 0;
    if (up) {
        enableControl(DownButton, downEnabled);
        if (hadFocus && !upEnabled)
            moveFocusFrom(UpButton, DownButton, downEnabled, false);
        enableControl(UpButton, upEnabled);
    } else {
        enableControl(UpButton, upEnabled);
        if (hadFocus && !downEnabled)
            moveFocusFrom(DownButton, UpButton, upEnabled, true);
        enableControl(DownButton, downEnabled);
    }
    useDefaultStyleForFocus();
}

void CToolMenuSetupDlg::onCommandMessage(int id)
{
    switch (id) {
    case platform::DialogResult::OK: {
        int control = -1;
        int message = 0;
        if (ValidateToolFields(m_currentTool, control, message))
            endDialog(platform::DialogResult::OK);
        else
            showValidationFailure(control, message);
        return;
    }
    case platform::DialogResult::Cancel:
        endDialog(0);
        return;
    case ToolList:
        if (!m_fillingList)
            onSelectionChange();
        return;
    case AddButton:
        onAdd();
        return;
    case RemoveButton:
        onRemove();
        return;
    case UpButton:
        onMove(true);
        return;
    case DownButton:
        onMove(false);
        return;
    case PromptCheck:
        if (ToolEntry* tool = m_table.at(listSelection(ToolList)))
            tool->prompt = checkState(PromptCheck) ? 1 : 0;
        return;
    case HelpButton:
        if (platform::Application* application = platform::Application::instance())
            application->showHelp(SetupHelpContext, 0);
        return;
    default:
        platform::Dialog::onCommandMessage(id);
    }
}
