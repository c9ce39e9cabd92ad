// The blank interview worksheet: every question of the document's
// interview as text lines with empty answer spaces, for a user to fill in
// away from the computer. The questions are read screen by screen (every
// screen, whatever the answers), turned into lines of a fixed-pitch font,
// cut into pages at the blank lines between questions, and printed with
// drawn circles and squares in place of choice buttons and a centred
// footer on each page.
//
// Line conventions of the list: a line of one blank is a separator (every
// question and every block of the introduction ends with one, and pages
// break only there); a line of the single character 11 is a page break;
// the character 9 is a circle (one choice of a select-one question), 10 a
// square (one choice of a mark-all-that-apply question).
//
// This is not the printer dialog or the print job (PrintBlankInterview.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CHomelexDoc;
class CcsiField;
class WorksheetScreens;

namespace platform {
class Printer;
struct TextMetrics;
} // namespace platform

class CWorksheet {
public:
    static constexpr char Separator = ' ';
    static constexpr char PageBreak = 11;
    static constexpr char CircleMarker = 9;
    static constexpr char SquareMarker = 10;

    // The questions of `screens`, their fields in `document`; the title is
    // the document's template title.
    CWorksheet(CHomelexDoc& document, WorksheetScreens& screens);
    ~CWorksheet();
    CWorksheet(const CWorksheet&) = delete;
    CWorksheet& operator=(const CWorksheet&) = delete;

    // Characters per line for wrapping and centring; 40 until set.
    void SetLineWidth(std::int16_t width) { m_lineWidth = width; }
    std::int16_t GetLineWidth() const { return m_lineWidth; }
    const std::string& GetTitle() const { return m_title; }
    const std::vector<std::string>& GetLines() const { return m_lines; }

    // The list anew: the introduction, then every screen's question.
    void BuildLines();
    void AddIntro();
    // The heading, the answer lines and a separator of the question read
    // last (heading, layout text and field list).
    void AddQuestion();
    void AddHeading();
    void AddAnswerLines();
    // One answer segment: fields become underscores, circles or squares.
    std::string FormatSegment(const std::string& segment);
    static std::string FormatChoice(const std::string& text);
    // Appends the text as lines of at most the line width, broken at
    // blanks; continuations get six blanks before them when indented.
    void WrapText(bool indent, const std::string& text);

    // Turns separators into page breaks so that no page holds more than
    // linesPerPage lines and no question is split; the number of pages.
    int Paginate(int linesPerPage);
    // Paginates and prints every page on the started document of the
    // printer, in the body font whose metrics are given; false when a page
    // could not be printed or the job was cancelled.
    bool PrintPages(const platform::TextMetrics& bodyMetrics, platform::Printer& printer);

private:
    // The field at a number of the question's field list; null when the
    // number names no field.
    const CcsiField* FieldAt(std::size_t position) const;
    void PrintLine(platform::Printer& printer, const std::string& line, int x, int y, int characterWidth);

    CHomelexDoc& m_document;
    WorksheetScreens& m_screens;
    std::string m_heading;
    std::string m_layoutText;
    std::vector<std::string> m_lines;
    std::int16_t m_lineWidth = 40;
    // The question's field numbers while it is added; empty otherwise.
    std::vector<std::uint16_t> m_fields;
    std::int16_t m_slot = -1;
    std::string m_title;
};

// The number of times the character occurs in the text.
std::uint16_t CountChar(const std::string& text, char character);
