// What a Printer holds: the toolkit printer, its painter and the device
// context over them, and the state of the job. Internal to the layer.
#pragma once

#include "platform/print/Printer.h"
#include "platform/paint/PainterDeviceContextPrivate.h"

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <string>

namespace platform {

struct Printer::Implementation {
    Implementation(std::unique_ptr<QPrinter> printer, std::string pdfPath);
    void updateGeometry();

    std::unique_ptr<QPrinter> printer;
    std::string pdfPath;  // empty for a real printer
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
