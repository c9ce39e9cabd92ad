// The printed amortization schedule: one print job for the loan that
// PrintSchedule stored in the automation object. It goes to the named
// printer (else the default one) without a print dialog, builds the rows
// with the schedule engine, cuts them into pages in a first pass that draws
// nothing, then prints every page with its heading, the payment rows, year
// subtotals, the report totals and the page frame (draft line, page number,
// initials line) that the "Document Options" of AMORTA.INI ask for.
//
// All text is fixed-pitch and laid out by blanks; positions are in units of
// 1/360 inch with y growing downward. A job that cannot print says why
// (failureText), for the client to show: the server started by the bus has
// no place of its own on the user's screen. A request that makes no
// schedule prints nothing and is no failure.
#pragma once

#include "amorta/CReportLayout.h"
#include "amorta/ScheduleRequest.h"

#include "platform/paint/Geometry.h"

#include <memory>
#include <string>

class CAppObject;
struct ReportFontSpec;

namespace platform {
class DeviceContext;
class Printer;
} // namespace platform

class ScheduleReport {
public:
    static constexpr char IniFileName[] = "AMORTA.INI";
    static constexpr char SettingsSection[] = "Document Options";
    static constexpr char DocumentName[] = "Amortization Schedule";
    static constexpr char StartFailedText[] = "Could not start print job.";
    static constexpr char NotPrintedText[] = "The amortization schedule could not be printed.";
    static constexpr char DraftText[] = "* * D R A F T * * ";
    static constexpr char PageNumberFormat[] = "Page %d of %d";
    static constexpr char InitialsText[] = "Initials: ";

    explicit ScheduleReport(CAppObject& object);
    ~ScheduleReport();
    ScheduleReport(const ScheduleReport&) = delete;
    ScheduleReport& operator=(const ScheduleReport&) = delete;

    // The whole job.
    void PrintReport();
    // Why the last job printed nothing, on two lines (StartFailedText or
    // NotPrintedText, then the reason); empty when it printed, or when there
    // was nothing to print.
    const std::string& failureText() const { return m_failure; }

    // The number of pages the last job printed (0 when nothing was printed).
    int printedPages() const { return m_printedPages; }

private:
    // Pass 1: builds the rows and the page records; false when there is
    // nothing to print.
    bool BeginReport();
    // page 0 paginates; page >= 1 draws that page in body.
    void PrintScheduleRows(int page, const platform::Rect& body);
    // Draws (or with draw false only measures) the heading from y; returns
    // the y of the first body line.
    int PrintReportHeading(const SchedulePage& page, const platform::Rect& area, int y, bool draw);
    void PrintReportPage(int page);
    // The draft line, page number and initials line; returns the rectangle
    // left for the body.
    platform::Rect PrintPageFrame(int page);
    void PrepareReportDC();
    void EndReport();

    // The rows of one page from first, drawn when draw is set; returns the
    // row the next page begins with (nullptr at the end of the list).
    ScheduleRow* layOutPage(ScheduleRow* first, const SchedulePage& page, const platform::Rect& body, bool draw);
    // The font of the cache for the description; throws std::bad_alloc
    // when it cannot be made.
    const platform::FontDescription& cachedFont(const ReportFontSpec& spec, int* lineHeight = nullptr);
    int centred(const platform::Rect& area, int textWidth) const;
    void measureAmountWidth(const ScheduleRow* rows);

    std::string paymentLine(const ScheduleRow& row) const;
    std::string subtotalLine(const ScheduleRow& row) const;
    std::string totalsLine(const ScheduleRow& row) const;
    std::string rule() const;
    std::string columnHeading(int line) const;

    CAppObject& m_object;
    bool m_draft = false;
    bool m_initials = false;
    std::unique_ptr<platform::Printer> m_printer;
    platform::DeviceContext* m_dc = nullptr;
    std::unique_ptr<CReportLayout> m_layout;
    ScheduleRequest m_request;
    ScheduleRow* m_rows = nullptr;
    platform::Rect m_drawingArea;
    int m_pageCount = 0; // of the job, known after pagination
    int m_printedPages = 0;
    std::string m_failure;
};
