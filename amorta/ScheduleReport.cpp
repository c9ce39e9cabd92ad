// The print job of the amortization schedule: printer, pagination, pages.
#include "amorta/ScheduleReport.h"

#include "amorta/CAmortSchedule.h"
#include "amorta/CAppObject.h"
#include "amorta/LocalCalendar.h"
#include "amorta/ReportFontSpec.h"
#include "platform/print/Printer.h"
#include "platform/profile/Profile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFormat.h"
#include "platform/paint/DeviceContext.h"

#include <algorithm>
#include <exception>
#include <new>

using namespace platform;

namespace {

// Logical units per inch of the report's isotropic mapping.
constexpr int UnitsPerInch = 360;
// The margin the page frame keeps above and below the body.
constexpr int FrameMargin = 180;
// The initials line runs from right - 450 to right - 270.
constexpr int InitialsLineStart = 450;
// The gap to InitialsLineStart is 180 units, so the line for the initials is half an inch long.
constexpr int InitialsLineEnd = 270;
// Length of the dash rule at an amount width of 8; rule() adds five characters for each extra
// character of that width.
constexpr int RuleLength = 97;

// At 360 units to the inch, a height of 40 is 8 points and the heading's 50 is 10 points.
const ReportFontSpec BodyFont{"Courier", 40, 400, 0, false, false};
const ReportFontSpec HeadingFont{"Courier", 50, 700, 0, false, false};

// The frame fonts: Arial, bold 51 for the draft line and normal 40 for the
// page number and initials, as cell heights; stroke output and clipping
// precision, draft quality, variable pitch, Swiss design.
FontDescription frameFont(int cellHeight, int weight)
{
    FontDescription font;
    font.height = cellHeight;
    font.weight = weight;
    font.charSet = 0;
    font.outPrecision = 3; // stroke
    font.clipPrecision = 2; // stroke
    font.quality = 1; // draft
    font.pitchAndFamily = FontPitch::Variable | FontFamily::Swiss;
    font.faceName = "Arial";
    return font;
}

// The column-heading lines as the report lays them out for amounts of up
// to eight characters, and where each amount column begins in them.
const char* const ColumnHeadings[3] = {
    "                                                                          Remaining    Total  ",
    "    Payment       Payment        Principal      Interest      Total       Principal    Loan   ",
    "    Number         Date           Payment       Payment      Payment      Balance      Balance",
};
// Zero-based offsets that follow from the format in paymentLine: 6 + 3 + 8 + 8 + 7 characters come
// before the first amount, which gives 32, then 32 + 8 + 5 = 45, and so on to 85. A change to the
// blanks in that format has to be repeated here and in the headings.
constexpr int AmountColumnStarts[5] = {32, 45, 60, 74, 85};

// A printer name that is the full path of a PDF file: the schedule goes
// into that file (the client printed its own document to a PDF file beside
// it). Only a full path ending in ".pdf", so that no printer's name ever
// becomes a file in the server's working folder.
bool namesPdfFile(const std::string& name)
{
    if (name.size() < 5 || name.front() != '/')
        return false;
    std::string ending = name.substr(name.size() - 4);
    // Folds ASCII capitals by hand, so ".PDF" matches too and the result does not depend on the
    // locale.
    for (char& c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == ".pdf";
}

// Why a step of the job failed, in the words the client's messages use
// (the main program's error reporter has the same; the server links none
// of the main program).
std::string reasonOf(const PrintFailure& failure)
{
    const std::string path = utf8ToCp1252(failure.path);
    switch (failure.cause) {
    case PrintFailure::Cause::None:
        return {};
    case PrintFailure::Cause::FolderMissing:
        return "The path " + path + " could not be found.";
    case PrintFailure::Cause::AccessDenied:
        return "Access Denied - " + path + ".";
    case PrintFailure::Cause::TargetIsFolder:
        return path + " is a folder, not a file.";
    case PrintFailure::Cause::CannotWrite:
        return path + " could not be written.";
    case PrintFailure::Cause::PrinterFailed:
        return "The printer " + path + " did not take the job.";
    }
    return {};
}

std::string withReason(const char* text, const PrintFailure& failure)
{
    // A cause of None gives an empty reason, and then the text stands alone without a trailing
    // line break.
    const std::string reason = reasonOf(failure);
    return reason.empty() ? std::string(text) : std::string(text) + "\n" + reason;
}

int lineHeightOf(DeviceContext& dc, const FontDescription& font)
{
    // The metrics belong to the selected font, so the font is swapped in for the measurement and
    // the earlier one put back.
    const FontDescription previous = dc.selectFont(font);
    const TextMetrics metrics = dc.textMetrics();
    dc.selectFont(previous);
    return metrics.ascent + metrics.descent + metrics.externalLeading;
}

} // namespace

ScheduleReport::ScheduleReport(CAppObject& object) : m_object(object)
{
    // Both options are read once, at construction, and hold for every job of this object. A
    // missing entry counts as 0, which is off.
    const auto ini = Profile::resolve(IniFileName);
    m_draft = Profile::getInt(ini, SettingsSection, "Draft", 0) != 0;
    m_initials = Profile::getInt(ini, SettingsSection, "Initials", 0) != 0;
}

ScheduleReport::~ScheduleReport()
{
    // Releases what is left when an exception leaves PrintReport, for instance std::bad_alloc from
    // cachedFont during pagination; PrintReport's own exits call EndReport themselves.
    EndReport();
}

void ScheduleReport::PrintReport()
{
    // Cleared first, so that after an early return the page count and failure text describe this
    // job and not the one before.
    m_pageCount = 0;
    m_printedPages = 0;
    m_failure.clear();
    // The PDF file named, else the named printer, else the default one.
    const std::string& name = m_object.printerName();
    if (namesPdfFile(name)) {
        m_printer = Printer::openPdfFile(cp1252ToUtf8(name));
    } else {
        // A named printer that does not open is replaced by the default one without any message;
        // the failure text is set when neither opens.
        m_printer = Printer::open(cp1252ToUtf8(name));
        if (!m_printer)
            m_printer = Printer::openDefault();
    }
    if (!m_printer) {
        m_failure = std::string(StartFailedText) + "\n"
            + (name.empty() ? std::string("No printer is set up.")
                            : "There is no printer named \"" + name + "\", and no default printer.");
        return;
    }
    // Borrowed from m_printer, so it is valid no longer than the printer is; EndReport clears it
    // first.
    m_dc = &m_printer->deviceContext();
    // A provisional range, because the page count is unknown until pagination; it is narrowed to
    // the real count before the document starts.
    m_printer->setPageRange(1, 0xFFFF);

    // Has to come before the line heights are measured and before BeginReport, which cuts the page
    // body out of the m_drawingArea set here.
    PrepareReportDC();
    m_layout = std::make_unique<CReportLayout>();
    m_layout->draftFont = frameFont(51, FontWeight::Bold);
    m_layout->smallFont = frameFont(40, FontWeight::Normal);
    m_layout->draftLineHeight = lineHeightOf(*m_dc, m_layout->draftFont);
    m_layout->smallLineHeight = lineHeightOf(*m_dc, m_layout->smallFont);
    if (m_layout->draftLineHeight <= 0 || m_layout->smallLineHeight <= 0) {
        EndReport();
        return;
    }

    // Pagination is complete before startDocument. A request without a schedule therefore opens no
    // document, and the total in "Page 2 of 5" is known when the first page is drawn.
    if (!BeginReport() || m_layout->pages.empty()) {
        EndReport();
        return;
    }
    const int pages = static_cast<int>(m_layout->pages.size());
    m_printer->setPageRange(1, pages);
    if (!m_printer->startDocument(DocumentName)) {
        m_failure = withReason(StartFailedText, m_printer->failure());
        EndReport();
        return;
    }
    bool failed = false;
    for (int page = 1; page <= pages; ++page) {
        PrepareReportDC();
        if (!m_printer->startPage()) {
            failed = true;
            break;
        }
        PrintReportPage(page);
        // A false answer from continueAfterPage is treated like a failed page: the loop ends and
        // the whole document is aborted.
        if (!m_printer->endPage() || !m_printer->continueAfterPage()) {
            failed = true;
            break;
        }
    }
    if (failed) {
        // The reason has to be fetched while m_printer still exists, since EndReport destroys it.
        m_failure = withReason(NotPrintedText, m_printer->failure());
        m_printer->abortDocument();
    } else if (m_printer->endDocument()) {
        // Set when the whole document has ended successfully, so a job that fails on page 3
        // reports 0 printed pages, not 2.
        m_printedPages = pages;
    } else {
        m_failure = withReason(NotPrintedText, m_printer->failure());
    }
    EndReport();
}

void ScheduleReport::PrepareReportDC()
{
    DeviceContext& dc = *m_dc;
    // One inch is 360 logical units whatever the resolution: on a 600 dpi device, a width of 5100
    // pixels becomes 5100 * 360 / 600 = 3060 units in m_drawingArea.
    dc.setMappingMode(MappingMode::Isotropic);
    dc.setWindowExtent(Size{UnitsPerInch, UnitsPerInch});
    dc.setViewportExtent(Size{dc.deviceCapability(DeviceCapability::LogicalPixelsX),
                              dc.deviceCapability(DeviceCapability::LogicalPixelsY)});
    const Rect device{0, 0, dc.deviceCapability(DeviceCapability::HorizontalResolution),
                      dc.deviceCapability(DeviceCapability::VerticalResolution)};
    m_drawingArea = dc.deviceToLogical(device).normalized();
}

bool ScheduleReport::BeginReport()
{
    const double principal = m_object.principal().toDouble();
    const double payment = m_object.payment().toDouble();
    const double finalAmount = m_object.finalAmount().toDouble();
    // Amounts below one currency unit make no schedule. This return and the ones below leave
    // m_failure empty, so the caller sees a job with nothing to print and not an error.
    if (principal < 1.0 || payment < 1.0)
        return false;

    // The comparisons are exact and in capitals; a word that matches none of them keeps the 52
    // periods.
    const std::string& word = m_object.frequency();
    std::int16_t periodsPerYear = 52; // "WEEKLY", "DAILY" and unknown words
    if (word == "MONTHLY")
        periodsPerYear = 12;
    else if (word == "BIMONTHLY" || word == "BI-MONTHLY")
        periodsPerYear = 6;
    else if (word == "QUARTERLY")
        periodsPerYear = 4;
    else if (word == "SEMI-ANNUALLY" || word == "SEMI-ANNUAL")
        periodsPerYear = 2;
    else if (word == "ANNUALLY" || word == "ANNUAL")
        periodsPerYear = 1;
    else if (word == "BIWEEKLY" || word == "BI-WEEKLY")
        periodsPerYear = 26;

    const auto parts = m_object.firstPaymentDate().parts();
    if (!parts)
        return false;
    // An earlier year is raised to 1970 with month and day kept, as paymentDate does: 15 March
    // 1965 becomes 15 March 1970.
    const LocalDay day{std::max(parts->year, 1970), parts->month, parts->day};
    const auto firstDate = LocalCalendar::compose(day);
    if (!firstDate)
        return false;

    m_request = ScheduleRequest{principal,   payment,    m_object.annualRate(), m_object.numberOfPayments(),
                                finalAmount, *firstDate, periodsPerYear};

    // Must give the same rectangle as PrintPageFrame returns in the second pass, because the page
    // breaks found with it are reused there. With a small line height of 46 and no draft line, the
    // body starts 180 units below the top and ends 180 + 138 = 318 above the bottom.
    Rect body = m_drawingArea;
    body.top += FrameMargin + (m_draft ? 2 * m_layout->draftLineHeight : 0);
    body.bottom -= FrameMargin + 3 * m_layout->smallLineHeight;
    PrintScheduleRows(0, body);
    return !m_layout->pages.empty();
}

void ScheduleReport::PrintScheduleRows(int page, const Rect& body)
{
    // layOutPage leaves the body font selected, so the caller's font is remembered here and
    // restored after either pass.
    const FontDescription previous = m_dc->selectedFont();
    if (page == 0) {
        CAmortSchedule engine;
        int error = 0;
        // When the engine fails, no page record is made, and BeginReport reads the empty list as
        // nothing to print.
        if (!engine.Build(m_rows, m_request.principal, m_request.payment, m_request.annualRate,
                          m_request.numberOfPayments, m_request.finalAmount, m_request.firstPaymentDate,
                          m_request.periodsPerYear, error))
            return;
        // Must precede the layout: the row, rule and heading texts take their width from
        // amountWidth, and both passes have to use the same value.
        measureAmountWidth(m_rows);
        ScheduleRow* next = m_rows;
        while (next) {
            SchedulePage record{m_request.principal, m_request.annualRate, next};
            m_layout->pages.push_back(record);
            ScheduleRow* after = layOutPage(next, record, body, false);
            if (after == next) // a page that takes no row would repeat for ever
                break;
            next = after;
        }
        m_pageCount = static_cast<int>(m_layout->pages.size());
        m_dc->selectFont(previous);
        return;
    }
    if (page < 1 || page > static_cast<int>(m_layout->pages.size()))
        return;
    // Pages count from 1, the vector from 0. The record holds the first row found in pass 1; where
    // the page ends is worked out again by the same layout code.
    const SchedulePage& record = m_layout->pages[static_cast<std::size_t>(page - 1)];
    layOutPage(record.firstRow, record, body, true);
    m_dc->selectFont(previous);
}

ScheduleRow* ScheduleReport::layOutPage(ScheduleRow* first, const SchedulePage& page, const Rect& body, bool draw)
{
    DeviceContext& dc = *m_dc;
    // Runs in both passes, since the y it returns decides how many rows fit.
    const int top = PrintReportHeading(page, body, body.top, draw);
    int lineHeight = 0;
    dc.selectFont(cachedFont(BodyFont, &lineHeight));
    const int bottom = body.bottom;
    int y = top;
    int x = body.left;
    // y advances whether or not the line is drawn; this is what makes the measuring pass and the
    // drawing pass break at the same row.
    auto text = [&](const std::string& line) {
        if (draw)
            dc.textOut(x, y, line);
        y += lineHeight;
    };

    for (ScheduleRow* row = first; row; row = row->next) {
        switch (row->kind) {
        case ScheduleRowKind::Payment: {
            const std::string line = paymentLine(*row);
            // Rules, subtotals and totals reuse the x of the payment line before them, which keeps
            // their amounts in the same columns.
            x = centred(body, dc.textExtent(line).width);
            text(line);
            break;
        }
        case ScheduleRowKind::Subtotal:
            // A subtotal needs three free lines; else it begins the next page.
            if (y + 3 * lineHeight > bottom && y != top)
                return row;
            // At the top of a page the rule under the column headings is already there, so the
            // subtotal's own is left out. The y != top test above also keeps a page from handing
            // back its first row, which would stop pagination from advancing.
            if (y != top)
                text(rule());
            text(subtotalLine(*row));
            break;
        case ScheduleRowKind::Totals:
            if (y + 3 * lineHeight > bottom && y != top)
                return row;
            if (y != top) {
                // Blank line, rule and totals are the three lines tested for above.
                y += lineHeight;
                text(rule());
            }
            text(totalsLine(*row));
            // The totals close their page even if room is left; rows after them would start a new
            // one.
            return row->next;
        }
        // Tested after the row is placed, so the last row may reach below bottom. With top 500,
        // bottom 1000 and line height 45, the twelfth row starts at 995, y becomes 1040 and the
        // next row opens a new page. If no row follows, next is nullptr and no empty page arises.
        if (y > bottom)
            return row->next;
    }
    return nullptr;
}

int ScheduleReport::PrintReportHeading(const SchedulePage& page, const Rect& area, int y, bool draw)
{
    DeviceContext& dc = *m_dc;
    const FontDescription previous = dc.selectFont(cachedFont(HeadingFont));
    auto centredLine = [&](const std::string& line, int advance) {
        const Size extent = dc.textExtent(line);
        if (draw)
            dc.textOut(centred(area, extent.width), y, line);
        y += advance * extent.height;
    };
    centredLine("             ", 1);
    centredLine("Loan Amortization Schedule", 1);
    // The rate is stored as a fraction, so 0.075 prints as 7.5000%. The advance of 3 leaves two
    // blank lines before the column headings.
    centredLine(
        formatString("Annual Percentage Rate = %6.4f%% - Principal = $%8.2f", page.annualRate * 100.0, page.principal),
        3);

    int lineHeight = 0;
    dc.selectFont(cachedFont(BodyFont, &lineHeight));
    // One x, taken from the first heading line, serves all three lines and the rule, so that the
    // columns stay aligned.
    const int x = centred(area, dc.textExtent(columnHeading(0)).width);
    for (int line = 0; line < 3; ++line) {
        if (draw)
            dc.textOut(x, y, columnHeading(line));
        y += lineHeight;
    }
    if (draw)
        dc.textOut(x, y, rule());
    // One line for the rule just drawn and one blank line before the rows.
    y += 2 * lineHeight;
    dc.selectFont(previous);
    return y;
}

void ScheduleReport::PrintReportPage(int page)
{
    // A failure while a page is drawn ends that page; the job goes on.
    try {
        // The frame comes first because it returns the rectangle the rows are laid out in.
        const Rect body = PrintPageFrame(page);
        if (m_layout->pages[static_cast<std::size_t>(page - 1)].firstRow)
            PrintScheduleRows(page, body);
    } catch (const std::exception&) {}
}

Rect ScheduleReport::PrintPageFrame(int page)
{
    DeviceContext& dc = *m_dc;
    Rect area = m_drawingArea;
    const FontDescription previous = dc.selectedFont();
    if (m_draft) {
        dc.selectFont(m_layout->draftFont);
        dc.textOut(centred(area, dc.textExtent(DraftText).width), area.top, DraftText);
        area.top += 2 * m_layout->draftLineHeight;
    }
    area.top += FrameMargin;
    area.bottom -= FrameMargin;

    dc.selectFont(m_layout->smallFont);
    const int small = m_layout->smallLineHeight;
    // The first page carries no number, though it counts in the total.
    if (page >= 2) {
        std::string number = formatString(PageNumberFormat, page, m_pageCount);
        number.resize(std::min<std::size_t>(number.size(), 31)); // a 32-character buffer
        Rect strip{area.left, area.bottom - small, area.right, area.bottom};
        dc.drawText(number, strip,
                    DrawTextFormat::Center | DrawTextFormat::VerticalCenter | DrawTextFormat::SingleLine);
    }
    if (m_initials) {
        dc.setPen(PenStyle::Solid, 0, Color{});
        // Three strokes one unit apart make the line thicker than the thin pen alone would.
        for (int offset = 3; offset >= 1; --offset) {
            dc.moveTo(area.right - InitialsLineStart, area.bottom - offset);
            dc.lineTo(area.right - InitialsLineEnd, area.bottom - offset);
        }
        // The strip ends where the line begins and the text is right-aligned, so the label sits
        // directly before the line.
        Rect strip{area.left, area.bottom - small, area.right - InitialsLineStart, area.bottom};
        dc.drawText(InitialsText, strip,
                    DrawTextFormat::Right | DrawTextFormat::VerticalCenter | DrawTextFormat::SingleLine);
    }
    // Three small lines are taken off even when neither number nor initials are printed, so every
    // page has the same body as the one BeginReport paginated with.
    area.bottom -= 3 * small;
    dc.selectFont(previous);
    return area;
}

void ScheduleReport::EndReport()
{
    // The rows are one list: freed once, from the first page that has rows
    // (or directly when pagination made no page of them).
    FreeScheduleRows(m_rows);
    // Cleared because EndReport runs again in the destructor, which must not free the same rows
    // twice. The page counts and m_failure are left alone, as callers read them after the job.
    m_rows = nullptr;
    m_layout.reset();
    m_dc = nullptr;
    m_printer.reset();
}

const FontDescription& ScheduleReport::cachedFont(const ReportFontSpec& spec, int* lineHeight)
{
    CFontCache& cache = m_object.fontCache();
    const int index = cache.findOrCreate(spec);
    const CCachedFont* font = cache.font(index);
    // Thrown during pagination, this leaves PrintReport; thrown while a page is drawn, it is
    // caught in PrintReportPage and costs the rest of that page.
    if (!font)
        throw std::bad_alloc();
    if (lineHeight)
        *lineHeight = font->lineHeight();
    return font->font();
}

int ScheduleReport::centred(const Rect& area, int textWidth) const
{
    const int width = area.width();
    // Text as wide as the area or wider starts at its left edge: in an area from 0 to 3000, a text
    // of 2000 starts at 500, one of 3200 at 0.
    return area.left + (textWidth < width ? (width - textWidth) / 2 : 0);
}

void ScheduleReport::measureAmountWidth(const ScheduleRow* rows)
{
    std::size_t widest = 8;
    // Counts the printed characters, sign and decimals included: 99999.99 needs 8 and 100000.00
    // needs 9.
    auto consider = [&](double amount) { widest = std::max(widest, formatString("%.2f", amount).size()); };
    for (const ScheduleRow* row = rows; row; row = row->next) {
        consider(row->value1);
        consider(row->value2);
        consider(row->value3);
        consider(row->value4);
        // The sum is printed as the third amount of a payment line and can be wider than either
        // part.
        consider(row->value1 + row->value2);
    }
    m_layout->amountWidth = static_cast<int>(std::min<std::size_t>(widest, 40));
}

std::string ScheduleReport::paymentLine(const ScheduleRow& row) const
{
    const int w = m_layout->amountWidth;
    // A date that cannot be broken down falls back to the default LocalDay and prints as 1/01/70.
    const auto day = LocalCalendar::dayOf(row.date).value_or(LocalDay{});
    // Each %*.2f consumes two arguments, the width w and then the amount, so the pairs must stay
    // together.
    return formatString("      %3d        %2d/%02d/%02d       %*.2f     %*.2f       %*.2f      %*.2f   %*.2f",
                        static_cast<int>(row.number), day.month, day.day, day.year % 100, w, row.value1, w, row.value2,
                        w, row.value1 + row.value2, w, row.value3, w, row.value4);
}

std::string ScheduleReport::subtotalLine(const ScheduleRow& row) const
{
    const int w = m_layout->amountWidth;
    // In a subtotal row, date holds a year counted from 1900, not a calendar time: 105 prints as
    // 2005. The text before the first amount is 32 characters long, as in paymentLine.
    return formatString("Subtotal       %10d       %*.2f     %*.2f       %*.2f", static_cast<int>(row.date + 1900), w,
                        row.value1, w, row.value2, w, row.value3);
}

std::string ScheduleReport::totalsLine(const ScheduleRow& row) const
{
    const int w = m_layout->amountWidth;
    // The literal, with its dashes and final blank, fills the 32 characters before the first
    // amount column.
    return formatString("Report Totals-----------------> %*.2f     %*.2f       %*.2f", w, row.value1, w, row.value2, w,
                        row.value1 + row.value2);
}

std::string ScheduleReport::rule() const
{
    // An amount width of 10 gives 97 + 5 * 2 = 107 dashes.
    return std::string(static_cast<std::size_t>(RuleLength + 5 * (m_layout->amountWidth - 8)), '-');
}

std::string ScheduleReport::columnHeading(int line) const
{
    std::string text = ColumnHeadings[line];
    const int extra = m_layout->amountWidth - 8;
    if (extra <= 0)
        return text;
    // Wider amount columns: each column heading moves right with its column.
    for (int column = 4; column >= 0; --column)
        text.insert(static_cast<std::size_t>(AmountColumnStarts[column]), static_cast<std::size_t>(extra), ' ');
    return text;
}
