// The export's RTF (see RtfWriter.h).
#include "view/output/RtfWriter.h"

#include "view/output/CExportTables.h"
#include "view/output/ExportTextFile.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiCharStyle.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"

#include <cstdlib>

namespace {

// Turns the laid-out document into RTF. Header, body and trailer must be written in this order:
// the header leaves the document's group and a first paragraph open, the body ends the open
// paragraph whenever a new one begins, and the trailer's brace closes the group. The body goes
// through the layout line by line, gets the styles from the view and joins paragraph words, run
// words and escaped text into one string for each line. The first failed write stops the body.
const char* const RtfHeader[] = {
    "{\\rtf1\\ansi\\deff4\\deflang1033{\\fonttbl{\\f4\\froman\\fcharset0\\fprq2 Times New Roman;}}",
    "{\\stylesheet{\\f0\\fs20\\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph Font;}",
    "{\\s16\\tqc\\tx4320\\tqr\\tx8640 \\f4\\fs20 \\sbasedon0\\snext16 footer;}}",
    "\\margl1440\\margr1440\\margb1440\\margt1440 \\widowctrl\\ftnbj\\aenddoc \\sectd \\sbknone\\endnhere",
    " \\pard\\plain  \\ql \\f0\\fs20 ",
};

// Null as well when the fragment's parent is something other than a paragraph.
const CcsiParagraph* paragraphOf(const CcsiFragment* fragment)
{
    return fragment ? dynamic_cast<const CcsiParagraph*>(fragment->GetParent()) : nullptr;
}

} // namespace

bool WriteRtfHeader(ExportTextFile& file)
{
    std::string header;
    for (const char* part : RtfHeader)
        header += part;
    header += '\n';
    return file.write(header);
}

bool WriteRtfTrailer(ExportTextFile& file)
{
    return file.write("}\n");
}

std::string FormatRtfParagraph(const CcsiParaStyle& style)
{
    std::string words;
    switch (style.GetAlignment()) {
    case CcsiParaStyle::Right:
        words = "\\qr";
        break;
    case CcsiParaStyle::Centred:
        words = "\\qc";
        break;
    default:
        words = "\\ql";
        break;
    }
    const CParaFormat& format = style.GetFormat();
    const std::string left = "\\li" + std::to_string(format.leftIndent.GetTwips());
    const std::string right = "\\ri" + std::to_string(format.rightIndent.GetTwips());
    const std::string first = "\\fi" + std::to_string(format.firstLineIndent.GetTwips());
    // The value decides whether and where the first-line indent stands among the indents. With
    // left 720, first line -360 and right 0, a 2 gives "\fi-360\li720\ri0", while a 0 leaves \fi
    // out; a value outside 0 to 2 writes no indent.
    switch (format.firstLineWord) {
    case 0:
        words += left + right;
        break;
    case 1:
        words += left + first + right;
        break;
    case 2:
        words += first + left + right;
        break;
    default:
        break;
    }
    const CTabList& tabs = style.GetTabList();
    for (int i = 0; i < tabs.GetTabCount(); ++i) {
        if (const CTab* tab = tabs.GetAt(i))
            words += "\\tx" + std::to_string(tab->GetPosition().GetTwips());
    }
    return words;
}

std::string FormatRtfRun(const CcsiCharStyle& style)
{
    const CLogFont& font = style.GetFont();
    // Heights are in 720ths of an inch: tenths of a point, truncated to
    // whole points; \fs counts half points. A negative height (a font
    // sized by its cell) is as tall.
    const int points = std::abs(static_cast<int>(font.height)) / 10;
    // A height of 125 gives 12 points and \fs24, the same as 120. \plain resets the character
    // format, so only attributes that are on need a word after it.
    std::string words = "\\plain\\fs" + std::to_string(2 * points);
    if (font.weight > CcsiCharStyle::normalWeight)
        words += "\\b";
    if (font.italic)
        words += "\\i";
    if (font.underline)
        words += "\\ulw";
    if (font.strikeOut)
        words += "\\strike";
    // This blank ends the last control word and is not shown; without it, text that begins with a
    // letter or digit would be read as part of that word.
    words += ' ';
    return words;
}

std::string EscapeRtfText(const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    // Taken as unsigned, so bytes from 0x80 up stay positive for the range test and for the index
    // into the hex digits.
    for (unsigned char c : text) {
        if (c == '\\' || c == '{' || c == '}') {
            escaped += '\\';
            escaped += static_cast<char>(c);
        } else if (c == '\t') {
            escaped += "\\tab ";
        } else if (c < 0x20 || c >= 0x80) {
            // The byte 0xE9 becomes \'e9: its high half, 14, picks "e" and its low half picks "9".
            escaped += "\\'";
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

bool WriteRtfBody(ExportTextFile& file, CDocLayout& layout, ViewLayoutState& view)
{
    CExportTables tables;
    // No paragraph has been written yet, so a first line in entry 0 still opens one.
    int previousEntry = -1;
    // The last piece written, for the blanks a line break took away.
    const CcsiFragment* previousFragment = nullptr;
    std::uint16_t previousRepetition = 0;
    int previousLast = -1;
    bool endsInBlank = false;
    std::string line;
    for (int n = 0; n < layout.GetLineCount(); ++n) {
        tables.clear();
        // The four lists run in parallel: one index names the same piece in each.
        layout.CollectLineFragments(n, tables.fragments, tables.repetitions, tables.firsts, tables.lasts);
        line.clear();
        // A paragraph of the layout is one RTF paragraph: a repetition's
        // paragraph is an entry of its own, so the repetitions stay apart
        // while the lines of each join as the word processor breaks them.
        const int entry = layout.GetLineParagraph(n);
        const bool continued = entry == previousEntry;
        // A line without fragments writes just a line feed and leaves the previous entry alone, so
        // the paragraph is opened by its first line that has fragments.
        if (!tables.fragments.empty() && !continued) {
            // The first one too ends the paragraph the header opened, which
            // holds the header's last blank.
            line = "\\par\\pard";
            const CcsiParagraph* paragraph = paragraphOf(tables.fragments.front());
            if (const CcsiParaStyle* style = view.ParaStyleFor(paragraph, tables.repetitions.front()))
                line += FormatRtfParagraph(*style);
            previousEntry = entry;
        }
        for (std::size_t j = 0; j < tables.fragments.size(); ++j) {
            CcsiFragment* fragment = tables.fragments[j];
            const std::uint16_t repetition = tables.repetitions[j];
            if (const CcsiCharStyle* style = view.CharStyleFor(fragment, repetition))
                line += FormatRtfRun(*style);

            if (fragment->GetType() == CcsiFragment::Tab) {
                const std::uint16_t count = view.TabCountFor(static_cast<CcsiTabFragment*>(fragment), repetition);
                for (std::uint16_t t = 0; t < count; ++t)
                    line += "\\tab";
                // One blank ends the whole row of tab words: two tabs give "\tab\tab ". With a
                // count of 0 there is no word to end, and a blank would show as text.
                if (count != 0)
                    line += ' ';
                // A written tab counts as a blank, so a line joined after it gets no extra one.
                endsInBlank = count != 0;
            } else if (const std::string* text = layout.GetFragmentText(fragment, repetition)) {
                const int first = tables.firsts[j];
                // A line that a break started lost the blanks before its
                // first word; joined to the line above, the words would run
                // together.
                if (j == 0 && continued && !endsInBlank) {
                    const bool sameFragment = fragment == previousFragment && repetition == previousRepetition;
                    // In "one two" broken after "one", the previous piece ended at 2, so the gap
                    // starts at 3 and the new line at 4. Only a blank lies between, and one blank
                    // is added, however many were lost. In another fragment or repetition the gap
                    // starts at 0, which covers blanks at its front.
                    const int gapStart = sameFragment ? previousLast + 1 : 0;
                    if (gapStart >= 0 && first > gapStart && static_cast<std::size_t>(first) <= text->size()
                        && text->find_first_not_of(' ', static_cast<std::size_t>(gapStart))
                            >= static_cast<std::size_t>(first))
                        line += ' ';
                }
                const std::string piece = CDocLayout::SliceLineText(*text, first, tables.lasts[j]);
                line += EscapeRtfText(piece);
                // An empty piece writes nothing, so what stood before it still decides whether the
                // output ends in a blank.
                if (!piece.empty())
                    endsInBlank = piece.back() == ' ';
            }
            // Kept for tabs and fragments without text too, so the next line is compared with the
            // piece that really came last.
            previousFragment = fragment;
            previousRepetition = repetition;
            previousLast = tables.lasts[j];
        }
        // RTF readers skip this line feed. It neither ends the paragraph nor parts words, which is
        // why joined lines need the blank added above.
        line += '\n';
        if (!file.write(line))
            return false;
    }
    return true;
}
