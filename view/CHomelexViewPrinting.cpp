// The view's printing steps and File Print: the document laid out in a
// layout of its own on the printer's context at scale 1.0, with the
// repetitions of the screen's layout, cut into pages by the page printer
// and printed page by page, while the screen's layout stays as it is;
// afterwards the template's print methods and the signing help (see
// CHomelexView.h).
#include "view/CHomelexView.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/RepeatCounts.h"
#include "view/layout/LayoutPasses.h"

#include "document/CHomelexDoc.h"
#include "model/ShellServices.h"

#include "platform/paint/DeviceContext.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/FrameWindow.h"

#include <filesystem>

namespace {

// The external methods that File Print runs afterwards.
constexpr std::uint32_t PrintMethodId = 1;

// Where the print methods (the promissory note's payment schedule) print:
// where the document went. A document printed to a PDF file has the
// schedule in a PDF file of its own beside it ("note.pdf", then
// "note-schedule.pdf"); one printed on a printer, that printer. With no
// destination (the print dialog cancelled) the server takes its default.
std::string printMethodsDestination(const PrintJob::Destination& destination)
{
    if (destination.pdfFile.empty())
        return platform::utf8ToCp1252(destination.printerName);
    const std::filesystem::path note(destination.pdfFile);
    const std::filesystem::path schedule = note.parent_path() / (note.stem().string() + "-schedule.pdf");
    return platform::utf8ToCp1252(schedule.string());
}

PrintPreferences readPrintPreferences()
{
    ShellServices& services = shellServices();
    PrintPreferences preferences;
    preferences.initials = services.GetPrefPrintInitial();
    preferences.letterhead = services.GetPrefPrintLetterHead();
    preferences.draft = services.GetPrefPrintDraft();
    return preferences;
}

} // namespace

void CHomelexView::OnFilePrint()
{
    platform::Window* owner = frame() ? static_cast<platform::Window*>(frame()) : this;
    PrintJob::Destination destination;
    PrintJob::Run(*this, owner, &destination);
    // Printed or not: the template's print methods (the promissory note's
    // schedule), told where the document went, then its signing
    // instructions.
    CHomelexDoc* document = GetDocument();
    if (!document)
        return;
    document->CallExternalMethod(PrintMethodId, printMethodsDestination(destination), nullptr);
    if (const CcsiDocInfo* root = document->GetDocInfo())
        shellServices().ShowSigningHelp(owner, *root);
}

bool CHomelexView::OnPreparePrinting(PrintInfo& info)
{
    info.minPage = 1;
    platform::Window* owner = frame() ? static_cast<platform::Window*>(frame()) : this;
    return PrintJob::DoPreparePrinting(info, owner);
}

void CHomelexView::OnBeginPrinting(platform::DeviceContext& dc, PrintInfo& info)
{
    platform::WaitCursor wait;
    m_bPrinting = true;
    CHomelexDoc* document = GetDocument();
    // The printer's layout, beside the screen's: what the view shows now
    // (the editor's values in the editor), with the repetitions of the
    // screen's layout, or, when nothing was laid out yet, those the answers
    // hold.
    m_pPrinterLayout = m_state.MakeLayout();
    OnPrepareDC(dc, &info);
    m_pPrinterLayout->SetDevice(dc);
    m_pPrinterLayout->ResetLayoutCaches();
    RepeatCounts counts;
    if (CDocLayout* screen = m_state.GetLayout()) {
        counts.Record(*screen);
    } else if (document && document->IsLoaded()) {
        if (!m_state.Repeats().IsPending())
            document->RenumberRepeats();
        counts = m_state.Repeats();
    }
    if (document && document->IsLoaded())
        LayoutPasses::LayoutDocument(*m_pPrinterLayout, dc, &counts);
    m_pPagePrinter = std::make_unique<CPagePrinter>(*m_pPrinterLayout);
    m_pPagePrinter->InitPageMetrics(dc);
    m_pPagePrinter->Paginate(dc, readPrintPreferences());
    m_nPrintedPages = m_pPagePrinter->GetPageCount();
    info.maxPage = m_nPrintedPages;
}

void CHomelexView::OnPrint(platform::DeviceContext& dc, PrintInfo& info)
{
    if (m_pPagePrinter)
        m_pPagePrinter->PrintPage(dc, info.currentPage);
}

void CHomelexView::OnEndPrinting(platform::DeviceContext&, PrintInfo&)
{
    m_pPagePrinter.reset();
    m_pPrinterLayout.reset();
    m_bPrinting = false;
    // What the print run kept from painting is painted now.
    invalidate();
}

std::string CHomelexView::GetPrintTitle() const
{
    CHomelexDoc* document = GetDocument();
    return document ? document->title() : std::string("Homelex");
}
