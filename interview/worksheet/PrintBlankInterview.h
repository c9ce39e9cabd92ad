// Printing the blank interview worksheet: the print dialog chooses the
// printer (any printer of the system, or a PDF file), the worksheet's
// lines are made for the printer's page width in the body font, and the
// pages are printed as one job named "Print Blank Interview".
//
// A cancelled dialog (or no printer at all) is told to the user with
// "Printing has been canceled; or no printer selected."; a job that the
// printer refuses or cannot finish is told too, never passed over.
#pragma once

class CWorksheet;

namespace platform {
class Window;
}

// owner: the main window (null when there is none).
void PrintBlankInterview(CWorksheet& worksheet, platform::Window* owner);
