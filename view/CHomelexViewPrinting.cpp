// The view's printing steps and File Print: the document laid out again on
// the printer's context at scale 1.0 with the repetition counts kept, cut
// into pages by the page printer, printed page by page, then laid out
// again for the screen; afterwards the template's print methods and the
// signing help (see CHomelexView.h).
#include "view/CHomelexView.h"

#include "view/layout/CCyclicEditor.h"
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
    // Only a print that starts in the editor returns to it.
    m_bPrintFromEditor = m_state.m_nViewState == ViewLayoutState::StateEditor;
    info.minPage = 1;
    platform::Window* owner = frame() ? static_cast<platform::Window*>(frame()) : this;
    if (!PrintJob::DoPreparePrinting(info, owner)) {
        m_bPrintFromEditor = false;
        return false;
    }
    return true;
}

void CHomelexView::OnBeginPrinting(platform::DeviceContext& dc, PrintInfo& info)
{
    platform::WaitCursor wait;
    m_state.m_fFontScale = 1.0f;
    m_bPrinting = true;
    CHomelexDoc* document = GetDocument();
    if (m_state.HasLayout() || (document && document->IsLoaded())) {
        // The printer's layout keeps the repetitions of the screen's (or,
        // when nothing was laid out yet, those the answers hold).
        if (m_state.HasLayout())
            m_state.RecordRepeatCounts();
        else if (document)
            document->RenumberRepeats();
        m_state.m_bRepeatRemoved = true;
        m_state.m_bEditorValues = m_bPrintFromEditor;
        m_state.DropLayout();
        LayoutPasses::BuildLayoutRoot(m_state);
        m_state.m_nViewState = ViewLayoutState::StateIdle;
        OnPrepareDC(dc, &info);
        ComputePageMetrics(dc);
        m_state.CreateStyleFonts(dc);
        if (m_bPrintFromEditor && m_state.GetCyclicEditor())
            m_state.GetCyclicEditor()->CreateFonts(dc, -1);
        m_state.ResetLayoutCaches();
        m_state.m_bRepeatCountsPending = true;
        LayoutPasses::LayoutDocument(m_state, dc);
    }
    OnPrepareDC(dc, &info);
    m_pPagePrinter = std::make_unique<CPagePrinter>(m_state);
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
    if (m_state.HasLayout()) {
        m_state.RecordRepeatCounts();
        m_state.m_bRepeatCountsPending = true;
        m_state.m_bRepeatRemoved = true;
        m_state.DropLayout();
        m_state.m_nViewState = ViewLayoutState::StateIdle;
        m_state.ResetLayoutCaches();
    }
    m_state.m_bLayoutBuilt = false;
    m_bPrinting = false;
    if (m_bPrintFromEditor)
        m_bReturnToEditor = true;
    else
        m_state.m_bEditorValues = false;
    // The next paint lays the document out for the screen again.
    invalidate();
}

std::string CHomelexView::GetPrintTitle() const
{
    CHomelexDoc* document = GetDocument();
    return document ? document->title() : std::string("Homelex");
}
