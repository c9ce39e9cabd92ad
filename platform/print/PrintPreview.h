// The toolkit's print preview: a modal window that shows a document's
// pages as they would print, on the printer that the print dialog starts
// from, with paging (the buttons, Page Up and Page Down, Home and End),
// zoom and the single, facing and all-pages views. The caller draws the
// pages into it exactly as it prints them (a started document, a page at a
// time, ended), so the preview shows what a print gives.
//
// The preview prints nothing itself: its Print button closes it and tells
// the caller, which then runs its own print (its print dialog and what
// follows a print). The page set-up and orientation of the toolkit's
// preview are not offered: a print would not follow them.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Printer;
class Window;

class PrintPreview {
public:
    enum class Outcome { Closed, PrintRequested };

    // Draws every page on the printer; called when the preview first
    // shows, and again whenever it needs the pages anew.
    using DrawPages = std::function<void(Printer& printer)>;

    // owner may be null; the title is Windows-1252 text.
    PrintPreview(Window* owner, std::string title, DrawPages drawPages);
    ~PrintPreview();
    PrintPreview(const PrintPreview&) = delete;
    PrintPreview& operator=(const PrintPreview&) = delete;

    // Shows the preview until the user closes it or presses Print.
    Outcome run();

    // While it runs: the pages it shows, the current one (from 1).
    int pageCount() const;
    int currentPage() const;
    void setCurrentPage(int page);
    void nextPage();
    void previousPage();
    // The pages it shows drawn once more on another printer (a PDF file),
    // so that what the preview holds can be read back.
    void drawPagesOn(Printer& printer);
    // As the Print and Close buttons.
    void requestPrint();
    void close();

    // Called once the preview shows its pages, inside its run: tests drive
    // it from here. Returns the previous hook.
    using ShownHook = std::function<void(PrintPreview&)>;
    static ShownHook setShownHook(ShownHook hook);

    struct Implementation;
    Implementation& implementation() { return *m_implementation; }

private:
    std::unique_ptr<Implementation> m_implementation;
};

} // namespace platform
