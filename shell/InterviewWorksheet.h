// Print Interview in the program: the blank interview worksheet of the
// active document, its screens read by the main frame's interview panel
// (every screen, without running the rules), printed through the print
// dialog with the main window as the owner.
//
// The notice that comes first is the document's command's; this is what
// runs after the user confirmed it.
#pragma once

class CHomelexDoc;
class CMainFrame;

void PrintInterviewWorksheet(CMainFrame& frame, CHomelexDoc& document);
