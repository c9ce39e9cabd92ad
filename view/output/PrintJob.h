// The print loop of a printable view, as File Print runs it: the view
// prepares (its print dialog, which it may cancel), begins (lays out and
// paginates on the printer's device context and says how many pages there
// are), prints each page of the range the user chose, one printer page
// each, and ends (throws its printer layout away). Once the view has begun
// it always ends, whether the job printed, failed or was cancelled between
// pages.
//
// A print preview runs the same steps over the preview's printer, without
// the print dialog, so that it shows the pages as they print.
//
// Not the view's printing steps themselves, nor the pagination
// (CPagePrinter.h): only their order around one print job.
#pragma once

#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"

#include <memory>
#include <string>

namespace platform {
class DeviceContext;
class Window;
} // namespace platform

// What the loop and the view's steps share for one job.
struct PrintInfo {
    // The pages the view has: 1 to the last page, which beginning sets.
    int minPage = 1;
    int maxPage = 0xFFFF;
    // The page being printed, from 1.
    int currentPage = 1;
    // The printer and the page range chosen in the dialog.
    std::unique_ptr<platform::Printer> printer;
    platform::PrintDialogOptions dialog;
    // The pages go to a print preview: no dialog, every page.
    bool preview = false;
};

class PrintableView {
public:
    virtual ~PrintableView() = default;
    // Sets up the job and asks for the printer (DoPreparePrinting); false
    // cancels the job before it begins.
    virtual bool OnPreparePrinting(PrintInfo& info) = 0;
    virtual void OnBeginPrinting(platform::DeviceContext& dc, PrintInfo& info) = 0;
    // Prepares the context for a page (its mapping).
    virtual void OnPrepareDC(platform::DeviceContext& dc, PrintInfo* info) = 0;
    virtual void OnPrint(platform::DeviceContext& dc, PrintInfo& info) = 0;
    virtual void OnEndPrinting(platform::DeviceContext& dc, PrintInfo& info) = 0;
    // The job's name in the printer's queue.
    virtual std::string GetPrintTitle() const = 0;
};

namespace PrintJob {

enum class Outcome { Cancelled, Printed, Failed, Aborted };

// Where a job went: the printer chosen in the dialog, or the PDF file it
// wrote (UTF-8); both empty when the dialog was cancelled.
struct Destination {
    std::string printerName;
    std::string pdfFile;
};

// The print dialog over the info's pages, owned by the window: true and
// the chosen printer in the info, or false when the user cancelled. For a
// preview, true without a dialog.
bool DoPreparePrinting(PrintInfo& info, platform::Window* owner);

// The whole job. A printer that cannot start the document or a page
// reports it to the user, with the reason, and the job is Failed.
Outcome Run(PrintableView& view, platform::Window* owner, Destination* destination = nullptr);

// Every page of the view drawn on the preview's printer, through the same
// steps as a print.
Outcome RunPreview(PrintableView& view, platform::Printer& printer);

inline constexpr const char* PrintFailedText = "The document could not be printed.";
// The message of a failed job: PrintFailedText and, on a line of its own,
// why (a missing folder, no permission, a folder in the file's place ...).
std::string FailureText(const platform::PrintFailure& failure);

} // namespace PrintJob
