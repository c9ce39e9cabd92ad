// What a Printer holds: the toolkit printer, its painter and the device
// context over them, and the state of the job. The toolkit printer is
// owned, or, for the pages of a print preview, lent by the preview for one
// drawing of them. Internal to the layer.
#pragma once

#include "platform/print/Printer.h"
#include "platform/paint/PainterDeviceContextPrivate.h"

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <string>

namespace platform {

// The page the program's PDF files and previews without a printer have: a
// letter page at 600 dots per inch with a quarter-inch unprintable margin,
// like an office printer.
void setUpLetterPage(QPrinter& printer);

struct Printer::Implementation {
    Implementation(std::unique_ptr<QPrinter> printer, std::string pdfPath);
    // A printer that is not owned (the preview's, while it asks for its pages).
    explicit Implementation(QPrinter* lentPrinter);
    void updateGeometry();

    std::unique_ptr<QPrinter> ownedPrinter;
    QPrinter* printer = nullptr;
    std::string pdfPath; // empty for a real printer
    QPainter painter;
    std::unique_ptr<PainterDeviceContext> context;
    bool documentStarted = false;
    bool pageOpen = false;
    bool aborted = false;
    bool abortRequested = false;
    int pagesStarted = 0;
    PrintFailure failure;
};

} // namespace platform
