// A printer and one print job on it: a device context on the page, a named
// document, pages, and abort. A printer is opened by name, as the default, as
// a PDF file, or from the print dialog (PrintDialog.h).
//
// The device context measures (fonts, metrics, capabilities) from the moment
// the printer is open, before the document starts, so that a caller can lay
// out its pages first. Drawing reaches paper only between startPage and
// endPage of a started document.
//
// For headless runs the environment variable HOMELEX_PRINT_TO_PDF names a PDF
// file that stands in for the default printer. A PDF file is written beside
// its final name and renamed when the document ends, so an aborted or failed
// job leaves no half-written file.
#pragma once

#include "platform/paint/DeviceContext.h"
#include "platform/print/PrintFailure.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Printer {
public:
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    ~Printer(); // aborts a document still open

    static std::vector<std::string> printerNames();
    // The default printer's name; empty when there is none.
    static std::string defaultPrinterName();
    // nullptr when no installed printer has that name (an empty name included).
    static std::unique_ptr<Printer> open(const std::string& name);
    // The PDF file of HOMELEX_PRINT_TO_PDF when that is set, else the
    // default printer; nullptr when there is neither.
    static std::unique_ptr<Printer> openDefault();
    // Prints into a PDF file at path (UTF-8); the file is written by endDocument.
    static std::unique_ptr<Printer> openPdfFile(const std::string& path);

    std::string name() const;
    bool isPdfFile() const;
    DeviceContext& deviceContext();

    // Copies and page range chosen in the print dialog (1 and 0..0 otherwise).
    int copies() const;
    int fromPage() const;
    int toPage() const;
    void setPageRange(int fromPage, int toPage);

    // The job: false from any step means it failed (failure() says why);
    // the caller then aborts. A PDF file's destination is checked before a
    // byte is written: a missing folder, one that cannot be written and a
    // name that is a folder's fail the start and leave nothing behind.
    bool startDocument(const std::string& documentName);
    bool startPage();
    bool endPage();
    bool endDocument();
    void abortDocument();
    bool isDocumentStarted() const;
    // Lets waiting window messages run between pages; false when the user (or
    // a call of requestAbort) cancelled the job.
    bool continueAfterPage();
    void requestAbort();
    const PrintFailure& failure() const;

    struct Implementation;
    explicit Printer(std::unique_ptr<Implementation> implementation);
    Implementation& implementation() { return *m_implementation; }

private:
    std::unique_ptr<Implementation> m_implementation;
};

} // namespace platform
