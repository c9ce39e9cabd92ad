// Printers over QPrinter: named, default or PDF file, with a device context
// that measures from the start and draws between startPage and endPage.

#include "platform/print/Printer.h"

#include "platform/print/PrinterImplementation.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinterInfo>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace platform {

namespace {

// Dots per inch. Letter paper at 600 gives a page of 5100 x 6600 pixels, and the 0.25 inch margins
// take 150 pixels from each side.
constexpr int PdfResolution = 600;

void setUpPdf(QPrinter& printer, const std::string& path)
{
    // Set explicitly because the output name ends in ".part", so its suffix cannot select PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path + ".part"));
    setUpLetterPage(printer);
}

// Whether a PDF file can be written at the path: its folder exists and may
// be written in, and the name is not a folder's.
PrintFailure checkPdfDestination(const std::string& path)
{
    namespace fs = std::filesystem;
    // With an error code these queries report trouble as false instead of throwing. A target that
    // does not exist yet therefore passes the first test.
    std::error_code error;
    const fs::path target(path);
    if (fs::is_directory(target, error))
        return {PrintFailure::Cause::TargetIsFolder, target.string()};
    fs::path folder = target.parent_path();
    // A bare name such as "out.pdf" has no parent path and lands in the current folder, so that
    // folder is the one tested.
    if (folder.empty())
        folder = fs::current_path(error);
    if (!fs::is_directory(folder, error))
        return {PrintFailure::Cause::FolderMissing, folder.string()};
    // Creating or renaming an entry in a folder needs both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return {PrintFailure::Cause::AccessDenied, folder.string()};
    return {};
}

} // namespace

void setUpLetterPage(QPrinter& printer)
{
    printer.setResolution(PdfResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

// The initialisers read one another, so the members must be declared in the order ownedPrinter,
// printer, context.
Printer::Implementation::Implementation(std::unique_ptr<QPrinter> printerIn, std::string pdfPathIn)
    : ownedPrinter(std::move(printerIn)),
      printer(ownedPrinter.get()),
      pdfPath(std::move(pdfPathIn)),
      context(std::make_unique<PainterDeviceContext>(printer, nullptr, true))
{
    updateGeometry();
}

// Borrows the printer: the lender must keep it alive as long as this object. With pdfPath left
// empty, endDocument renames no file.
Printer::Implementation::Implementation(QPrinter* lentPrinter)
    : printer(lentPrinter), context(std::make_unique<PainterDeviceContext>(printer, nullptr, true))
{
    updateGeometry();
}

// Copies the layout into the context as full page size, printable offset and printable size, all
// in device pixels. It must run again whenever paper, orientation or resolution may have changed,
// or the context goes on measuring the old page.
void Printer::Implementation::updateGeometry()
{
    int resolution = printer->resolution();
    QPageLayout layout = printer->pageLayout();
    QRect full = layout.fullRectPixels(resolution);
    QRect paint = layout.paintRectPixels(resolution);
    context->setPageGeometry(Size{full.width(), full.height()}, Point{paint.left(), paint.top()},
                             Size{paint.width(), paint.height()});
}

Printer::Printer(std::unique_ptr<Implementation> implementation) : m_implementation(std::move(implementation)) {}

// A document still open here is aborted, not finished, so a job dropped halfway leaves no part
// file. The members are still alive while this body runs.
Printer::~Printer()
{
    if (m_implementation && m_implementation->documentStarted)
        abortDocument();
}

std::vector<std::string> Printer::printerNames()
{
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

std::string Printer::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName().toStdString();
}

// Gives nullptr for an empty or unknown name. The empty path passed on below is what marks the
// result as a real printer.
std::unique_ptr<Printer> Printer::open(const std::string& name)
{
    if (name.empty())
        return nullptr;
    QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    return std::make_unique<Printer>(std::make_unique<Implementation>(std::move(printer), std::string()));
}

std::unique_ptr<Printer> Printer::openDefault()
{
    // A variable that is set but empty counts as unset.
    if (const char* pdf = std::getenv("HOMELEX_PRINT_TO_PDF"); pdf && *pdf)
        return openPdfFile(pdf);
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return open(info.printerName().toStdString());
}

// The path is not tested here beyond being non-empty; a missing folder shows up only when
// startDocument fails.
std::unique_ptr<Printer> Printer::openPdfFile(const std::string& path)
{
    if (path.empty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setUpPdf(*printer, path);
    return std::make_unique<Printer>(std::make_unique<Implementation>(std::move(printer), path));
}

std::string Printer::name() const
{
    if (isPdfFile())
        return m_implementation->pdfPath;
    return m_implementation->printer->printerName().toStdString();
}

bool Printer::isPdfFile() const
{
    return !m_implementation->pdfPath.empty();
}

DeviceContext& Printer::deviceContext()
{
    return *m_implementation->context;
}

int Printer::copies() const
{
    return m_implementation->printer->copyCount();
}
int Printer::fromPage() const
{
    return m_implementation->printer->fromPage();
}
int Printer::toPage() const
{
    return m_implementation->printer->toPage();
}

void Printer::setPageRange(int fromPage, int toPage)
{
    // An invalid range, such as 0 to 0 or 5 to 3, is ignored and the earlier one stays.
    if (fromPage >= 1 && toPage >= fromPage)
        m_implementation->printer->setFromTo(fromPage, toPage);
}

bool Printer::startDocument(const std::string& documentName)
{
    Implementation& d = *m_implementation;
    if (d.documentStarted)
        return false;
    d.failure = {};
    if (!d.pdfPath.empty()) {
        // Checked before the painter starts, so that the failure names a precise cause instead of
        // a general CannotWrite.
        d.failure = checkPdfDestination(d.pdfPath);
        if (d.failure.cause != PrintFailure::Cause::None)
            return false;
    }
    d.printer->setDocName(QString::fromStdString(documentName));
    d.updateGeometry();
    if (!d.painter.begin(d.printer)) {
        // For a real printer the failure's path field carries the printer's name.
        d.failure = d.pdfPath.empty() ? PrintFailure{PrintFailure::Cause::PrinterFailed, name()}
                                      : PrintFailure{PrintFailure::Cause::CannotWrite, d.pdfPath};
        if (!d.pdfPath.empty())
            QFile::remove(QString::fromStdString(d.pdfPath + ".part"));
        return false;
    }
    d.documentStarted = true;
    d.pagesStarted = 0;
    d.pageOpen = false;
    d.aborted = false;
    // Attached only once the painter is active; endDocument and abortDocument detach it before
    // ending the painter.
    d.context->setPainter(&d.painter);
    return true;
}

bool Printer::startPage()
{
    Implementation& d = *m_implementation;
    if (!d.documentStarted || d.pageOpen || d.aborted)
        return false;
    // Beginning the painter already opened the first page, so newPage is called from the second
    // on: three pages make two calls.
    if (d.pagesStarted > 0 && !d.printer->newPage()) {
        d.failure = d.pdfPath.empty() ? PrintFailure{PrintFailure::Cause::PrinterFailed, name()}
                                      : PrintFailure{PrintFailure::Cause::CannotWrite, d.pdfPath};
        return false;
    }
    ++d.pagesStarted;
    d.pageOpen = true;
    return true;
}

// Ejects nothing. The next startPage advances the paper, so no blank page follows the last one.
bool Printer::endPage()
{
    Implementation& d = *m_implementation;
    if (!d.documentStarted || !d.pageOpen)
        return false;
    d.pageOpen = false;
    return !d.aborted;
}

bool Printer::endDocument()
{
    Implementation& d = *m_implementation;
    if (!d.documentStarted)
        return false;
    d.context->setPainter(nullptr);
    bool ok = d.painter.end();
    d.documentStarted = false;
    d.pageOpen = false;
    if (!d.pdfPath.empty()) {
        QString part = QString::fromStdString(d.pdfPath + ".part");
        QString final = QString::fromStdString(d.pdfPath);
        if (ok) {
            // A folder that took the name meanwhile is neither replaced nor
            // left beside a stray part file.
            std::error_code error;
            if (std::filesystem::is_directory(d.pdfPath, error)) {
                ok = false;
                d.failure = {PrintFailure::Cause::TargetIsFolder, d.pdfPath};
            } else {
                // QFile::rename does not overwrite, so an earlier file must go first. It is kept
                // until the new one has been written completely.
                QFile::remove(final);
                ok = QFile::rename(part, final);
                if (!ok)
                    d.failure = {PrintFailure::Cause::CannotWrite, d.pdfPath};
            }
        } else {
            d.failure = {PrintFailure::Cause::CannotWrite, d.pdfPath};
        }
        if (!ok)
            QFile::remove(part);
    } else if (!ok) {
        d.failure = {PrintFailure::Cause::PrinterFailed, name()};
    }
    return ok;
}

// Drops the part file only; a finished file already under the final name stays untouched.
void Printer::abortDocument()
{
    Implementation& d = *m_implementation;
    if (!d.documentStarted)
        return;
    d.context->setPainter(nullptr);
    d.printer->abort();
    if (d.painter.isActive())
        d.painter.end();
    d.documentStarted = false;
    d.pageOpen = false;
    // Makes continueAfterPage answer false until the next startDocument clears it.
    d.aborted = true;
    if (!d.pdfPath.empty())
        QFile::remove(QString::fromStdString(d.pdfPath + ".part"));
}

bool Printer::isDocumentStarted() const
{
    return m_implementation->documentStarted;
}

bool Printer::continueAfterPage()
{
    // Lets a pending click on a cancel button run and reach requestAbort before the flags are
    // read. On false the caller still has to end the job itself.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    return !m_implementation->aborted && !m_implementation->abortRequested;
}

// Only sets a flag, so it can be called from an event handler while a page is being drawn.
void Printer::requestAbort()
{
    m_implementation->abortRequested = true;
}

const PrintFailure& Printer::failure() const
{
    return m_implementation->failure;
}

} // namespace platform
