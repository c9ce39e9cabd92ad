// What the document calls of the application shell: the application mode,
// the private messages to the main window, the New Document dialog and the
// notice dialogs. The shell implements it and installs it at start-up; the
// document never includes a shell header. Until one is installed (and in
// tests that install none) a default keeps the mode, drops the messages and
// cancels every dialog.
#pragma once

#include <cstdint>
#include <string>

class DocumentShell {
public:
    virtual ~DocumentShell() = default;

    // Stores the mode (0 none, 1 interview, 2 editor); the shell tells the
    // active view.
    virtual void SetEditMode(std::uint16_t mode) = 0;
    virtual std::uint16_t GetEditMode() const = 0;

    // Posts a private message to the main window; lost when there is none.
    virtual void PostToMainWindow(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) = 0;
    // Repaints the main window at once.
    virtual void UpdateMainWindow() = 0;
    // Posts ShowMainScreen with wParam 1 when the application allows the
    // main screen; otherwise nothing.
    virtual void ShowMainScreenAgain() = 0;

    // The New Document dialog: 1 (OK) with the chosen template's full path
    // in `path`, 2 (Cancel), or -1 when the dialog cannot be made.
    virtual int RunNewDocumentDialog(std::string& path) = 0;
    // The "Print Interview" notice; true when it ended with OK.
    virtual bool RunPrintInterviewNotice() = 0;
    // The notice that an older data file was converted (dialog 198),
    // shown modally; its result is not used.
    virtual void RunConversionNotice() {}

    // The application title (the program's name in message boxes and the
    // summary information).
    virtual std::string ApplicationTitle() const = 0;
};

DocumentShell& documentShell();
// Installs the shell's implementation (not owned); null restores the default.
void setDocumentShell(DocumentShell* shell);
