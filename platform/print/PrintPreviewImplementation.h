// What a PrintPreview holds while it runs: the printer it previews on and
// the toolkit's preview window. Internal to the layer; tests reach the
// window through it to press its keys and take its picture.
#pragma once

#include "platform/print/PrintPreview.h"
#include "platform/print/Printer.h"

#include <memory>
#include <string>

class QPrintPreviewDialog;
class QPrintPreviewWidget;

namespace platform {

struct PrintPreview::Implementation {
    Window* owner = nullptr;
    std::string title;
    DrawPages drawPages;
    // The printer the print dialog would start from, or a letter page.
    std::unique_ptr<Printer> printer;
    // Only while run() runs.
    QPrintPreviewDialog* dialog = nullptr;
    QPrintPreviewWidget* pages = nullptr;
    Outcome outcome = Outcome::Closed;
    bool shownOnce = false; // the shown hook was called
};

} // namespace platform
