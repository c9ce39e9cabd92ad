// The page printer: cuts the document, laid out on a printer's device
// context, into pages, and prints one page at a time with the draft line
// at its top, its page number at its bottom and the initials line, as the
// print preferences ask.
//
// Pagination walks the paragraphs of the layout index from the top (each
// section's own paragraphs, then those of each of its repetitions) and
// fills a page's content height, the paper's height less the top and
// bottom margins, line by line. Where a paragraph starts, its style has
// its say: page break before starts a new page; keep together moves the
// whole paragraph to a new page when it does not fit where it would start
// (one taller than the content height is broken, after message 32796);
// keep with next moves it when it and the paragraphs that follow it in its
// section, as long as the one before keeps with the next, do not fit (a
// chain taller than the content height is broken like any paragraph);
// restart numbering makes the page the paragraph starts on number 1. A
// page that holds nothing yet is never closed, and a line taller than the
// content height takes a page of its own, so pagination always moves on.
//
// Each page records the line it starts at and the line it stops before
// (a paragraph entry of the index and a line in it); PrintPage draws
// exactly those lines, so every line prints once. The page printer reads
// the printer's layout and its page metrics; it neither lays out nor runs
// the print loop (PrintJob.h).
#pragma once

#include "platform/paint/FontDescription.h"

#include <cstdint>
#include <vector>

class CDocLayout;

namespace platform {
class DeviceContext;
}

// The print preferences that the page printer follows, read when a print
// run begins.
struct PrintPreferences {
    bool initials = false; // "PrintInitial": the initials line on every page
    bool letterhead = false; // "PrintLetterHead": letterhead paragraphs leave their space blank
    bool draft = false; // "PrintDraft": the draft line on every page
};

class CPagePrinter {
public:
    static constexpr const char* DraftText = "*************DRAFT*************";
    static constexpr const char* InitialsText = "Initials___________";
    // Message 32796.
    static constexpr const char* KeepTogetherTooLongText =
        "The paragraph marked as being kept together is too long.  Paragraph will be broken.";

    // A line of the layout index: a paragraph entry and a line of it (from
    // 0). The paragraph count of the index stands for the document's end.
    struct LinePosition {
        int paragraph = 0;
        int line = 0;
        friend bool operator==(const LinePosition&, const LinePosition&) = default;
    };
    // A page prints from its start up to, not including, its end.
    struct Page {
        LinePosition start;
        LinePosition end;
        int number = 1;
    };

    // Over the layout made for the printer's device context.
    explicit CPagePrinter(CDocLayout& layout);
    ~CPagePrinter();
    CPagePrinter(const CPagePrinter&) = delete;
    CPagePrinter& operator=(const CPagePrinter&) = delete;

    // The page's height (the paper's, in the layout's units on the
    // printer) and the height the margins take, from its page metrics.
    void InitPageMetrics(platform::DeviceContext& dc);
    // Makes the printer fonts and the page table.
    void Paginate(platform::DeviceContext& dc, const PrintPreferences& preferences);
    // Page p from 1; nothing for a page the table does not have.
    void PrintPage(platform::DeviceContext& dc, int page);

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    const std::vector<Page>& GetPages() const { return m_pages; }
    int GetPageHeight() const { return m_nPageHeight; }
    int GetMarginHeight() const { return m_nMarginHeight; }

private:
    void MakeFonts(platform::DeviceContext& dc);
    // The height of the entry's paragraph and of those after it in its
    // section and repetition while the one before keeps with the next.
    int KeepWithNextHeight(int entry) const;
    void DrawDraftLine(platform::DeviceContext& dc);
    void DrawPageNumber(platform::DeviceContext& dc, int number);
    void DrawInitialsLine(platform::DeviceContext& dc);
    void DrawCentred(platform::DeviceContext& dc, const platform::FontDescription& font, const char* text, int centre,
                     int y);

    CDocLayout& m_layout;
    int m_nPageHeight = 0;
    int m_nMarginHeight = 0;
    // Page numbers are printed (always, as the program has no setting for it).
    bool m_bNumbering = true;
    PrintPreferences m_preferences;
    platform::FontDescription m_pageNumberFont;
    platform::FontDescription m_draftFont;
    platform::FontDescription m_initialsFont;
    std::vector<Page> m_pages;
};
