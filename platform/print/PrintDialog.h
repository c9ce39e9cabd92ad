// The print dialog and the print set-up dialog: the user chooses a printer,
// the pages and the copies; the result is an open Printer or nothing.
#pragma once

#include "platform/print/Printer.h"

#include <functional>
#include <memory>

namespace platform {

class Window;

struct PrintDialogOptions {
    int minPage = 1;
    int maxPage = 0xFFFF;
    int fromPage = 1;
    int toPage = 0xFFFF;
    bool allowPageRange = false;
    bool allowSelection = false;
};

// nullptr when the user cancels. The owner may be null. Options get the
// range the user chose.
std::unique_ptr<Printer> runPrintDialog(Window* owner, PrintDialogOptions& options);
// The set-up dialog chooses the printer that later print dialogs and
// openApplicationPrinter start from; false when cancelled.
bool runPrintSetupDialog(Window* owner);
// The printer chosen in print set-up, else the default (openDefault).
std::unique_ptr<Printer> openApplicationPrinter();

// Tests answer the dialogs: the handler stands in for the dialog and gives
// the printer to use (nullptr = cancelled). An empty function restores the
// real dialog.
using PrintDialogHandler = std::function<std::unique_ptr<Printer>(PrintDialogOptions&)>;
void setPrintDialogHandler(PrintDialogHandler handler);

} // namespace platform
