// The document view's clipboard commands and the messages that act on the
// selection as a whole (the double click, the right button's menu, the
// auto-scroll timer): each hands over to the editor's clipboard part
// (EditorClipboard), which works on the editor's caret and selection.
#include "view/CHomelexView.h"

#include "view/editor/EditorClipboard.h"
#include "view/editor/EditorInput.h"

#include "resources/ResourceIds.h"

#include "platform/ui/FrameWindow.h"

void CHomelexView::RegisterClipboardCommands()
{
    namespace Command = resources::Command;
    EditorClipboard& clipboard = m_editor.Clipboard();
    addCommand(Command::Cut, [&clipboard] { clipboard.OnEditCut(); });
    addCommand(Command::Copy, [&clipboard] { clipboard.OnEditCopy(); });
    addCommand(Command::Paste, [&clipboard] { clipboard.OnEditPaste(); });
    addCommand(Command::SelectAll, [&clipboard] { clipboard.OnSelectAll(); });
    auto withSelection = [&clipboard](platform::CommandState& state) { state.enabled = clipboard.CanCutOrCopy(); };
    addUpdateHandler(Command::Cut, withSelection);
    addUpdateHandler(Command::Copy, withSelection);
    addUpdateHandler(Command::Paste,
                     [&clipboard](platform::CommandState& state) { state.enabled = clipboard.CanPaste(); });
    addUpdateHandler(Command::SelectAll, [this](platform::CommandState& state) {
        state.enabled = m_state.GetViewState() == ViewLayoutState::StateEditor;
    });
}

void CHomelexView::onLeftButtonDoubleClick(unsigned, platform::Point)
{
    // The press before it placed the caret; there are no embedded objects
    // to hit on this platform.
    m_editor.Clipboard().OnDoubleClick();
}

void CHomelexView::onRightButtonDown(unsigned, platform::Point point)
{
    const std::vector<platform::MenuItem> items = m_editor.Clipboard().OnContextMenu();
    platform::FrameWindow* owner = frame();
    if (!items.empty() && owner)
        owner->trackPopupMenu(items, clientToScreen(point));
}

void CHomelexView::onTimer(int id)
{
    if (id == EditorInput::AutoScrollTimer)
        m_editor.Clipboard().OnAutoScrollTimer();
}
