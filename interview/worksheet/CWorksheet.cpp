// The worksheet's lines, their pages and their printing (see CWorksheet.h).

#include "interview/worksheet/CWorksheet.h"

#include "interview/worksheet/WorksheetFonts.h"
#include "interview/worksheet/WorksheetScreens.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiField.h"
#include "model/StringHelpers.h"
#include "platform/paint/DeviceContext.h"
#include "platform/print/Printer.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace {

// Turns the interview's questions into one flat list of text lines, cuts that list into pages in
// place and draws it on a printer. BuildLines adds the introduction and then walks the screens;
// each question read fills the heading, layout text and field list from which AddHeading and
// AddAnswerLines make lines through WrapText. PrintPages runs Paginate and then draws the list.
// The line width must be set before BuildLines, and the list built before PrintPages, because
// lines are not wrapped again afterwards.
constexpr const char* SeparatorLine = " ";
const std::string PageBreakLine(1, CWorksheet::PageBreak);
// Upper limit of an entry field's answer space: a field of width 40 gets 25 underscores, one of
// width 8 gets 8.
constexpr std::size_t MostUnderscores = 25;
constexpr const char* MismatchText = "****Number of field identifiers do not match number of fields.****";
// Narrower lines could never shorten an indented rest: wrapping would not
// end.
constexpr std::int16_t NarrowestWrap = 7;

bool isWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string trimmedWhite(const std::string& text)
{
    std::size_t first = 0;
    while (first < text.size() && isWhite(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && isWhite(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string withoutLeadingWhite(std::string text)
{
    StripLeadingWhite(text);
    return text;
}

// Strips blanks only, because the markers 9 and 10 are the tab and line feed characters that
// isWhite accepts. A wrapped rest that begins with a circle or square has to keep it.
std::string withoutLeadingBlanks(const std::string& text)
{
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    return text.substr(first);
}

// (width - length) / 2 blanks before the text, none when that is not
// positive.
std::string centred(const std::string& text, int width)
{
    // The length is made signed first, so a text longer than the width gives a negative number and
    // no padding. Width 40 and a text of 31 characters give 9 / 2 = 4 blanks.
    const int blanks = (width - static_cast<int>(text.size())) / 2;
    return blanks > 0 ? std::string(static_cast<std::size_t>(blanks), ' ') + text : text;
}

} // namespace

std::uint16_t CountChar(const std::string& text, char character)
{
    return static_cast<std::uint16_t>(std::count(text.begin(), text.end(), character));
}

// Document and screens are held by reference and must outlive the worksheet; the title is taken
// once, here.
CWorksheet::CWorksheet(CHomelexDoc& document, WorksheetScreens& screens)
    : m_document(document), m_screens(screens), m_title(document.GetTemplateTitle())
{}

CWorksheet::~CWorksheet() = default;

// Two lookups: the position selects an entry of the current question's list, and that entry is the
// position in the document's field list.
const CcsiField* CWorksheet::FieldAt(std::size_t position) const
{
    if (position >= m_fields.size())
        return nullptr;
    return m_document.GetItemAt(m_fields[position]);
}

// Starts from an empty list, which also drops the page breaks of an earlier Paginate. A screen for
// which the reader returns false adds no lines.
void CWorksheet::BuildLines()
{
    m_lines.clear();
    AddIntro();
    // The count is compared unsigned, as the panel gives it.
    for (int n = 0; static_cast<unsigned>(n) < static_cast<unsigned>(m_screens.GetScreenCount()); ++n) {
        std::string name;
        // The reader gets a copy of the loop counter that it may move. If n is 3 and the reader
        // stops at screen 5, the loop goes on with 6.
        int screen = n;
        if (m_screens.GetScreenText(name, m_heading, m_layoutText, screen, m_fields))
            AddQuestion();
        // The reader may have moved on past special screens, never back.
        n = std::max(n, screen);
    }
    m_fields.clear();
    m_heading.clear();
    m_layoutText.clear();
}

void CWorksheet::AddIntro()
{
    // The title has to stay the first line and unwrapped, since PrintPages centres the line at
    // index 0.
    m_lines.push_back(m_title + "  -  Interview Questions");
    m_lines.push_back(SeparatorLine);
    WrapText(false, withoutLeadingWhite("  " + platform::loadString(30201) + "  " + platform::loadString(30202)));
    m_lines.push_back(SeparatorLine);
    // Added as one unwrapped line so that PrintPages can centre it if it starts with an asterisk.
    // That works for indexes below 9, so the paragraph before it may take up to five lines.
    m_lines.push_back(platform::loadString(30203));
    m_lines.push_back(SeparatorLine);
    std::string text;
    for (int id : {30204, 30205, 30206})
        text += "  " + withoutLeadingWhite(platform::loadString(id));
    WrapText(false, withoutLeadingWhite(text));
    m_lines.push_back(SeparatorLine);
    m_lines.push_back(SeparatorLine);
}

void CWorksheet::AddQuestion()
{
    AddHeading();
    AddAnswerLines();
    m_lines.push_back(SeparatorLine);
}

// The first field alone decides the suffix for the whole question. A check list of a single field
// counts as select-one, which matches the circle FormatSegment draws for it.
void CWorksheet::AddHeading()
{
    std::string text = RemoveSubstring(RemoveSubstring(m_heading, "[H]"), "[O]");
    // A question without fields gets no suffix.
    if (const CcsiField* first = FieldAt(0)) {
        const std::uint16_t kind = first->GetKind();
        if (kind == CcsiField::OptionKind || (kind == CcsiField::CheckListKind && m_fields.size() == 1))
            text += "  (Select only one)";
        else if (kind == CcsiField::CheckListKind)
            text += "  (Mark all that apply)";
        if (first->GetExtraWord() != 0)
            text += "  (Unlimited entries allowed)";
    }
    WrapText(false, text);
}

void CWorksheet::AddAnswerLines()
{
    // The slot counts the at-signs of the whole question, not of one segment, so it is reset here
    // and carries on from segment to segment.
    m_slot = -1;
    std::vector<std::string> segments(1);
    for (std::size_t i = 0; i < m_layoutText.size(); ++i) {
        if (m_layoutText[i] == '\\') {
            ++i; // the code letter
            segments.emplace_back();
            continue;
        }
        segments.back() += m_layoutText[i];
    }
    for (const std::string& segment : segments) {
        // An empty segment becomes a line of four blanks. That differs from the one-blank
        // separator, so Paginate does not break a page inside the question there.
        std::string line = "    " + FormatSegment(segment);
        for (const char* code : {"~", "&", "^"})
            line = RemoveSubstring(line, code);
        WrapText(true, line);
    }
}

// Walks the trimmed segment and puts an answer space in place of each at-sign. Trimming comes
// before any marker is inserted, because markers would count as white space.
std::string CWorksheet::FormatSegment(const std::string& segment)
{
    const std::string trimmed = trimmedWhite(segment);
    if (trimmed.empty())
        return std::string();
    // The at-signs are counted over the full layout text, so on a mismatch every segment that is
    // not empty shows the message. Questions with one field or none are not checked.
    if (m_fields.size() > 1 && m_fields.size() != CountChar(m_layoutText, '@'))
        return MismatchText;
    std::string result;
    for (char c : trimmed) {
        if (c != '@') {
            result += c;
            continue;
        }
        ++m_slot;
        // In a list of one field every "@" takes that field. An "@" with
        // no field to take leaves no answer space.
        const CcsiField* field = m_fields.size() == 1 ? FieldAt(0) : FieldAt(static_cast<std::size_t>(m_slot));
        if (!field)
            continue;
        const std::uint16_t kind = field->GetKind();
        if (kind == CcsiField::OptionKind) {
            result += CircleMarker;
        } else if (kind == CcsiField::CheckListKind && m_fields.size() > 1) {
            result += SquareMarker;
        } else if (kind == CcsiField::CheckListKind) {
            // One check box shown as the two choices Yes and No.
            return std::string(1, CircleMarker) + FormatChoice(trimmed);
        } else {
            // A field that is not an entry field has width 0 here and gets no underscores.
            const auto* entry = dynamic_cast<const CcsiEntryField*>(field);
            const std::size_t width = entry ? entry->GetFieldWidth() : 0;
            result.append(std::min(width, MostUnderscores), '_');
        }
    }
    return result;
}

std::string CWorksheet::FormatChoice(const std::string& text)
{
    std::string choice = text;
    RemoveChar(choice, '@');
    return " " + withoutLeadingWhite(choice);
}

// Cuts one line off the front per round until the rest fits. With width 10, "aaaa bbbb cccc" has a
// letter at index 10, so the cut falls on the blank at 9 and gives "aaaa bbbb" and "cccc".
void CWorksheet::WrapText(bool indent, const std::string& text)
{
    const std::size_t width = static_cast<std::size_t>(std::max(m_lineWidth, NarrowestWrap));
    std::string rest = text;
    for (;;) {
        if (rest.size() <= width) {
            m_lines.push_back(rest);
            return;
        }
        std::string next;
        // The text up to the width ends exactly at a word's end; the blank behind it is dropped.
        if (rest[width] == ' ') {
            m_lines.push_back(rest.substr(0, width));
            next = rest.substr(width + 1);
        } else {
            // The last blank before the width that has a word before it.
            std::size_t firstWord = 0;
            // The indent must not count as a place to break: cutting there would add a line of
            // blanks and then rebuild the same indented rest without end.
            while (firstWord < width && rest[firstWord] == ' ')
                ++firstWord;
            std::size_t blank = std::string::npos;
            for (std::size_t k = width; k-- > firstWord + 1;) {
                if (rest[k] == ' ') {
                    blank = k;
                    break;
                }
            }
            if (blank == std::string::npos) {
                // A word longer than the line stands whole on its own.
                m_lines.push_back(rest);
                return;
            }
            m_lines.push_back(rest.substr(0, blank));
            next = withoutLeadingBlanks(rest.substr(blank));
        }
        rest = (indent ? "      " : "") + next;
    }
}

// Changes the list in place, so other page sizes need BuildLines first: separators already turned
// into breaks are no longer found.
int CWorksheet::Paginate(int linesPerPage)
{
    const std::size_t capacity = static_cast<std::size_t>(std::max(linesPerPage, 1));
    int pages = 1;
    std::size_t start = 0;
    // k is the last line that fits on the page. With 5 lines per page and separators at 3 and 9, k
    // = 4 finds none at 4 or 5 and steps back to the one at 3; the next page starts at 4, k = 8
    // finds the separator at 9, and the third page starts at 10.
    std::size_t k = start + capacity - 1;
    while (k < m_lines.size()) {
        if (m_lines[k] == SeparatorLine) {
            m_lines[k] = PageBreakLine;
            start = k + 1;
        } else if (k + 1 < m_lines.size() && m_lines[k + 1] == SeparatorLine) {
            m_lines[k + 1] = PageBreakLine;
            start = k + 2;
        } else {
            // Walks back to the first line of the question that would be split, so that it moves
            // to the next page as a whole.
            std::size_t t = k;
            while (t > start && m_lines[t - 1] != SeparatorLine)
                --t;
            if (t > start) {
                m_lines[t - 1] = PageBreakLine;
                start = t;
            } else {
                // A question longer than a page: it breaks at the page's
                // capacity, and nothing before the page is looked at.
                m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(k + 1), PageBreakLine);
                start = k + 2;
            }
        }
        ++pages;
        k = start + capacity - 1;
    }
    return pages;
}

// Draws the text pieces between markers separately and advances x by character count, which needs
// a fixed-pitch font. At width 10, a marker after four blanks is drawn 40 units right of the
// start.
void CWorksheet::PrintLine(platform::Printer& printer, const std::string& line, int x, int y, int characterWidth)
{
    platform::DeviceContext& dc = printer.deviceContext();
    const std::size_t firstMarker = line.find_first_of("\x09\x0A");
    if (firstMarker == std::string::npos) {
        dc.textOut(x, y, line);
        return;
    }
    // Every marker is drawn as its own shape, in the current pen and brush.
    std::string rest = line;
    for (std::size_t marker = firstMarker; marker != std::string::npos; marker = rest.find_first_of("\x09\x0A")) {
        const std::string before = rest.substr(0, marker);
        if (!before.empty())
            dc.textOut(x, y, before);
        x += static_cast<int>(before.size()) * characterWidth;
        const platform::Rect box{x, y, x + characterWidth, y + characterWidth};
        if (rest[marker] == CircleMarker)
            dc.ellipse(box);
        else
            dc.rectangle(box);
        x += characterWidth;
        rest = rest.substr(marker + 1);
    }
    // Exactly one blank follows the last marker, however many the line holds there.
    dc.textOut(x, y, " " + withoutLeadingBlanks(rest));
}

// Needs a document already started on the printer. The font metrics are divisors below, so zero or
// negative sizes end it before any page starts.
bool CWorksheet::PrintPages(const platform::TextMetrics& bodyMetrics, platform::Printer& printer)
{
    platform::DeviceContext& dc = printer.deviceContext();
    const int lineHeight = bodyMetrics.height + bodyMetrics.externalLeading;
    const int characterWidth = bodyMetrics.averageCharWidth;
    if (lineHeight <= 0 || characterWidth <= 0)
        return false;
    const int left = 4 * characterWidth;
    // With 66 rows a page takes 60 lines on rows 3 to 62, the row limit is 63 and the footer
    // stands on row 65, the last one.
    const int rows = dc.deviceCapability(platform::DeviceCapability::VerticalResolution) / lineHeight;
    // Lines per page; the rows of a page are the two blank rows, those
    // lines and the row limit behind them.
    const int linesPerPage = std::max(rows - 6, 1);
    const int rowLimit = linesPerPage + 3;
    const int pages = Paginate(linesPerPage);

    platform::WaitCursor wait;
    std::size_t i = 0;
    for (int page = 1; page <= pages && i < m_lines.size(); ++page) {
        if (!printer.startPage())
            return false;
        dc.setMappingMode(platform::MappingMode::Text);
        dc.setTextAlign(platform::TextAlign::Left | platform::TextAlign::Top);
        // Selected again for each page, because the previous page ended with the footer font.
        dc.selectFont(WorksheetFonts::Body(dc));
        dc.textOut(left, lineHeight, " ");
        dc.textOut(left, 2 * lineHeight, " ");
        int row = 3;
        // A page filled to its last row leaves its break unread, and it is skipped here; a page
        // that ends early has already consumed its break in the loop below.
        if (m_lines[i] == PageBreakLine)
            ++i;
        while (row < rowLimit && i < m_lines.size()) {
            const std::size_t index = i++;
            std::string line = m_lines[index];
            if (line == PageBreakLine)
                break;
            // The test uses the index in the list, not the row, so only lines near the start of
            // the worksheet are centred.
            if (index == 0 || (index < 9 && !line.empty() && line.front() == '*'))
                line = centred(line, m_lineWidth);
            PrintLine(printer, line, left, row * lineHeight, characterWidth);
            ++row;
        }
        dc.selectFont(WorksheetFonts::Footer(dc));
        const platform::TextMetrics footerMetrics = dc.textMetrics();
        const int footerWidth = footerMetrics.averageCharWidth > 0
            ? dc.deviceCapability(platform::DeviceCapability::HorizontalResolution) / footerMetrics.averageCharWidth - 8
            : 0;
        dc.textOut(left, (rowLimit + 2) * lineHeight,
                   centred(m_title + "  -  Page " + std::to_string(page), footerWidth));
        if (!printer.endPage() || !printer.continueAfterPage())
            return false;
    }
    return true;
}
