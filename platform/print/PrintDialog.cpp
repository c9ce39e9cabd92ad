// The print and print set-up dialogs over QPrintDialog, and the handler
// through which tests answer them.

#include "platform/print/PrintDialog.h"
#include "platform/ui/WindowBridge.h"
#include "platform/ui/DialogFramePrivate.h"

#include "platform/print/PrinterImplementation.h"
#include "platform/ui/Window.h"

#include <QPrintDialog>
#include <QPrinterInfo>

namespace platform {

namespace {

PrintDialogHandler& handlerSlot()
{
    static PrintDialogHandler handler;
    return handler;
}

std::string& setupPrinterName()
{
    static std::string name;
    return name;
}

} // namespace

void setPrintDialogHandler(PrintDialogHandler handler)
{
    handlerSlot() = std::move(handler);
}

std::unique_ptr<Printer> openApplicationPrinter()
{
    if (!setupPrinterName().empty())
        if (auto printer = Printer::open(setupPrinterName()))
            return printer;
    return Printer::openDefault();
}

std::unique_ptr<Printer> runPrintDialog(Window* owner, PrintDialogOptions& options)
{
    if (handlerSlot())
        return handlerSlot()(options);
    std::unique_ptr<Printer> printer = openApplicationPrinter();
    if (!printer)
        printer = std::make_unique<Printer>(
            std::make_unique<Printer::Implementation>(std::make_unique<QPrinter>(QPrinter::HighResolution), ""));
    QPrinter* qprinter = printer->implementation().printer;
    qprinter->setFromTo(options.fromPage, options.toPage);
    QPrintDialog dialog(qprinter, owner ? widgetOf(*owner) : nullptr);
    useDialogFrame(dialog);
    dialog.setMinMax(options.minPage, options.maxPage);
    // A PDF file is a destination on every machine, also one without printers.
    QAbstractPrintDialog::PrintDialogOptions flags =
        QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile;
    if (options.allowPageRange)
        flags |= QAbstractPrintDialog::PrintPageRange;
    if (options.allowSelection)
        flags |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(flags);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The dialog may have changed the destination. A PDF file keeps being
    // written beside its final name; a file the dialog left unnamed is the
    // one the printer had; a real printer writes no file of ours.
    Printer::Implementation& d = printer->implementation();
    if (qprinter->outputFormat() == QPrinter::PdfFormat) {
        std::string chosen = qprinter->outputFileName().toStdString();
        if (chosen.empty() || chosen == d.pdfPath + ".part") {
            if (d.pdfPath.empty())
                return nullptr; // a file destination without a file
        } else {
            d.pdfPath = chosen;
        }
        qprinter->setOutputFileName(QString::fromStdString(d.pdfPath + ".part"));
    } else {
        d.pdfPath.clear();
    }
    if (qprinter->printRange() == QPrinter::PageRange) {
        options.fromPage = qprinter->fromPage();
        options.toPage = qprinter->toPage();
    }
    printer->implementation().updateGeometry();
    return printer;
}

bool runPrintSetupDialog(Window* owner)
{
    if (handlerSlot()) {
        PrintDialogOptions options;
        std::unique_ptr<Printer> printer = handlerSlot()(options);
        if (!printer)
            return false;
        if (!printer->isPdfFile())
            setupPrinterName() = printer->name();
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, owner ? widgetOf(*owner) : nullptr);
    useDialogFrame(dialog);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.outputFormat() == QPrinter::NativeFormat)
        setupPrinterName() = printer.printerName().toStdString();
    return true;
}

} // namespace platform
