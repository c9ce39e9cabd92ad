// The print loop (see PrintJob.h).
#include "view/output/PrintJob.h"

#include "model/ErrorReporter.h"

#include "platform/paint/DeviceContext.h"

#include <algorithm>

namespace PrintJob {

// Runs one print job over a view: the view prepares the job, begins, draws the pages in range and
// ends. A print and a preview share the page loop and differ in where the printer comes from: the
// dialog puts it into the job's info, while a preview is given its own and leaves that member
// empty. The loop turns the printer's answers into the outcome.
bool DoPreparePrinting(PrintInfo& info, platform::Window* owner)
{
    if (info.preview)
        return true;
    info.dialog.minPage = info.minPage;
    info.dialog.maxPage = info.maxPage;
    info.dialog.fromPage = info.minPage;
    info.dialog.toPage = info.maxPage;
    info.dialog.allowPageRange = true;
    info.printer = platform::runPrintDialog(owner, info.dialog);
    return info.printer != nullptr;
}

std::string FailureText(const platform::PrintFailure& failure)
{
    const std::string why = PrintFailureText(failure);
    return why.empty() ? std::string(PrintFailedText) : std::string(PrintFailedText) + "\n" + why;
}

namespace {

// Begins, prints the info's range page by page and ends; a failure is
// reported with its reason.
Outcome printPages(PrintableView& view, platform::Printer& printer, PrintInfo& info)
{
    platform::DeviceContext& dc = printer.deviceContext();

    // Beginning has to come before the range is worked out, since the view sets its real last page
    // there. Pages 2 to 65535 chosen for a view of 3 pages then print as 2 and 3.
    view.OnBeginPrinting(dc, info);
    // The range chosen in the dialog, within the pages the view has.
    const int first = std::max(info.minPage, info.dialog.fromPage);
    const int last = std::min(info.maxPage, info.dialog.toPage);
    Outcome outcome = Outcome::Printed;
    if (!printer.startDocument(view.GetPrintTitle())) {
        outcome = Outcome::Failed;
    } else {
        for (int page = first; page <= last; ++page) {
            info.currentPage = page;
            if (!printer.startPage()) {
                outcome = Outcome::Failed;
                break;
            }
            view.OnPrepareDC(dc, &info);
            view.OnPrint(dc, info);
            if (!printer.endPage()) {
                outcome = Outcome::Failed;
                break;
            }
            // The printer is asked only between pages, so a job whose last page is done can no
            // longer be aborted here.
            if (page < last && !printer.continueAfterPage()) {
                outcome = Outcome::Aborted;
                break;
            }
        }
        // A document that was started is either ended or aborted; one that could not start gets
        // neither call.
        if (outcome == Outcome::Printed) {
            if (!printer.endDocument())
                outcome = Outcome::Failed;
        } else {
            printer.abortDocument();
        }
    }
    view.OnEndPrinting(dc, info);
    // The failure is shown only after the view has ended, and an aborted job shows nothing.
    if (outcome == Outcome::Failed)
        ShowErrorText(FailureText(printer.failure()));
    return outcome;
}

} // namespace

Outcome Run(PrintableView& view, platform::Window* owner, Destination* destination)
{
    PrintInfo info;
    if (!view.OnPreparePrinting(info) || !info.printer)
        return Outcome::Cancelled;
    platform::Printer& printer = *info.printer;
    // Filled in before the first page, so the destination is known even when the job then fails.
    if (destination) {
        if (printer.isPdfFile())
            destination->pdfFile = printer.name();
        else
            destination->printerName = printer.name();
    }
    return printPages(view, printer, info);
}

Outcome RunPreview(PrintableView& view, platform::Printer& printer)
{
    PrintInfo info;
    info.preview = true;
    if (!view.OnPreparePrinting(info))
        return Outcome::Cancelled;
    return printPages(view, printer, info);
}

} // namespace PrintJob
