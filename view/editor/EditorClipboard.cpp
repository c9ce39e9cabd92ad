// Copy, Cut, Paste and the drag-move over the system clipboard, and the
// selection-wide operations of the editor (see EditorClipboard.h).
#include "view/editor/EditorClipboard.h"

#include "view/editor/EditorHost.h"

#include "platform/ui/Clipboard.h"

struct EditorClipboard::CopiedParaStyle {
};

unsigned EditorClipboard::ContentFormat()
{
    static const unsigned format = platform::Clipboard::registerFormat(ClipboardContent::FormatName);
    return format;
}

EditorClipboard::EditorClipboard(EditorHost& host, ClipboardEditing& editing) : m_host(host), m_editing(editing) {}

EditorClipboard::~EditorClipboard() = default;
