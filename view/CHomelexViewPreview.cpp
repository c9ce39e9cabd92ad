// The view's print preview: the toolkit's preview window over the printer
// that File Print starts from, whose pages the view draws through its own
// printing steps (a layout of their own on the preview's printer, the page
// printer with the draft, initials and page-number lines the preferences
// ask for), so that they show as they print; the screen's layout is not
// touched. Print in the preview closes it and runs File Print, with its
// print dialog and the print methods and signing help after it.
#include "view/CHomelexView.h"

#include "document/CHomelexDoc.h"

#include "platform/print/PrintPreview.h"
#include "platform/print/Printer.h"
#include "platform/ui/FrameWindow.h"

void CHomelexView::OnFilePrintPreview()
{
    CHomelexDoc* document = GetDocument();
    if (!document || !document->IsLoaded())
        return;
    platform::Window* owner = frame() ? static_cast<platform::Window*>(frame()) : this;
    platform::PrintPreview preview(owner, "Print Preview - " + GetPrintTitle(),
                                   [this](platform::Printer& printer) { PrintJob::RunPreview(*this, printer); });
    if (preview.run() == platform::PrintPreview::Outcome::PrintRequested)
        OnFilePrint();
}
