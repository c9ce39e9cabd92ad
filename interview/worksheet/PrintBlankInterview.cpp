// The worksheet's print job (see PrintBlankInterview.h).

#include "interview/worksheet/PrintBlankInterview.h"

#include "interview/worksheet/CWorksheet.h"
#include "interview/worksheet/WorksheetFonts.h"

#include "model/ErrorReporter.h"
#include "platform/paint/DeviceContext.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"

namespace {
constexpr const char* CancelledText = "Printing has been canceled; or no printer selected.";
constexpr const char* FailedText = "The blank interview could not be printed.";
} // namespace

void PrintBlankInterview(CWorksheet& worksheet, platform::Window* owner)
{
    // The whole worksheet always prints: no page range, no selection.
    platform::PrintDialogOptions options;
    std::unique_ptr<platform::Printer> printer = platform::runPrintDialog(owner, options);
    if (!printer) {
        ShowErrorText(CancelledText);
        return;
    }
    platform::DeviceContext& dc = printer->deviceContext();
    dc.setMappingMode(platform::MappingMode::Text);
    const unsigned previousAlignment = dc.textAlign();
    dc.setTextAlign(platform::TextAlign::Left | platform::TextAlign::Top);
    dc.selectFont(WorksheetFonts::Body(dc));
    const platform::TextMetrics metrics = dc.textMetrics();
    if (metrics.averageCharWidth <= 0 || metrics.height <= 0) {
        ShowErrorText(FailedText);
        return;
    }
    worksheet.SetLineWidth(static_cast<std::int16_t>(
        dc.deviceCapability(platform::DeviceCapability::HorizontalResolution) / metrics.averageCharWidth - 8));
    worksheet.BuildLines();

    // A page the job did not take (or a cancelled job) aborts the
    // document: nothing half-done counts as printed.
    const bool printed = printer->startDocument("Print Blank Interview") && worksheet.PrintPages(metrics, *printer)
        && printer->endDocument();
    if (!printed) {
        // Why, on a line of its own: a missing folder, no permission ...
        const std::string why = PrintFailureText(printer->failure());
        printer->abortDocument();
        ShowErrorText(why.empty() ? std::string(FailedText) : std::string(FailedText) + "\n" + why);
    }
    dc.setTextAlign(previousAlignment);
}
