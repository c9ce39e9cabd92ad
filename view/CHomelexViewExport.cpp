// The document view's Export and Save As, which share one file dialog:
// the document's own type saves the document, the other three write the
// laid-out document as RTF, a word-processor document or text (see
// view/output/ExportDocument.h). And the state of the commands of the
// view's output and search: Find and the spelling check in the editor,
// Find Next once a search ran there.
#include "view/CHomelexView.h"

#include "view/output/CExportFileDlg.h"
#include "view/output/CExportJob.h"
#include "view/output/ExportDocument.h"

#include "document/CHomelexDoc.h"
#include "resources/ResourceIds.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/FrameWindow.h"

namespace Command = resources::Command;

void CHomelexView::RegisterOutputCommands()
{
    addCommand(Command::Export, [this] { OnExport(); });
    addCommand(Command::FileSaveAs, [this] { OnFileSaveAs(); });
    // Both are enabled by the document while it is loaded.
    auto inEditor = [this](platform::CommandState& state) {
        state.enabled = m_state.GetViewState() == ViewLayoutState::StateEditor && m_state.GetLayout();
    };
    addUpdateHandler(Command::Find, inEditor);
    addUpdateHandler(Command::SpellCheck, inEditor);
    addUpdateHandler(Command::FindNext, [this, inEditor](platform::CommandState& state) {
        inEditor(state);
        state.enabled = state.enabled && HasLastSearch();
    });
}

void CHomelexView::OnExport()
{
    ExportOrSaveAs(false);
}

void CHomelexView::OnFileSaveAs()
{
    ExportOrSaveAs(true);
}

void CHomelexView::BringLayoutUpToDate()
{
    // A paint lays out what is missing or marked; one pixel of it is
    // enough, and nothing shows.
    platform::Bitmap scratch(1, 1);
    if (std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForBitmap(scratch))
        onPaint(*dc);
}

void CHomelexView::ExportOrSaveAs(bool saveAs)
{
    CHomelexDoc* document = GetDocument();
    if (!document)
        return;
    CExportFileDlg dialog(saveAs ? "Save As" : "", document->pathName(), frame());
    if (dialog.run() != platform::DialogResult::OK)
        return;
    const std::string path = dialog.pathName();
    const std::uint16_t type = dialog.GetFileTypeIndex();

    if (type == CExportFileDlg::DocumentType) {
        // Export makes a copy: the document's own file is not saved by it,
        // so its changes still count as unsaved.
        const bool modified = document->isModified();
        if (!document->OnSaveDocument(path))
            return;
        if (saveAs)
            document->setPathName(path);
        else
            document->setModifiedFlag(modified);
        return;
    }

    BringLayoutUpToDate();
    CExportJob job;
    job.StartWordLink(m_state);
    job.m_format = type;
    ExportDocument(job, m_state, path);
}
