// The description text's codes and layout (see CRichTextDoc.h).

#include "shell/screens/CRichTextDoc.h"

#include "model/ErrorReporter.h"
#include "platform/paint/DeviceContext.h"

#include <new>

namespace shell {

namespace {

// Turns text with "@" codes into positioned runs, each holding one font and one pair of colours.
// LayoutText reads the screen resolution and calls LayoutLine until the text is used up;
// LayoutLine measures words and hands each "@" to ParseCodes, which changes m_state for the text
// that follows. That state carries over from line to line and is reset only for the first line.
// Afterwards SeekFirstVisibleLine and NextRun walk the finished runs through m_drawCursor, so a
// layout has to come before drawing.
constexpr int MarginPoints = 10;
constexpr int StartSizePoints = 14;

// "@" is included so that a code in the middle of a word ends the run before it.
bool endsWord(char c)
{
    return c == '@' || c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// Wraps any number into 0 to 255, negative ones too: 300 gives 44 and -1 gives 255. The second
// remainder is needed because % keeps the sign in C++.
int colourByte(long value)
{
    return static_cast<int>(((value % 256) + 256) % 256);
}

} // namespace

void CRichTextDoc::SetText(const std::string& text)
{
    // Text after an embedded NUL is ignored; without one, find gives npos and substr keeps
    // everything.
    m_text = text.substr(0, text.find('\0'));
    // A tab ends a word and is laid out as the blank it stands for.
    for (char& c : m_text)
        if (c == '\t')
            c = ' ';
}

int CRichTextDoc::PointsToPixelsX(long points) const
{
    // Fractions are cut off, not rounded: at 96 pixels per inch, 10 points are 13.33 pixels and
    // become 13.
    return static_cast<int>(static_cast<long>(m_resolutionX / 72.0 * static_cast<double>(points)));
}

int CRichTextDoc::PointsToPixelsY(long points) const
{
    return static_cast<int>(static_cast<long>(m_resolutionY / 72.0 * static_cast<double>(points)));
}

void CRichTextDoc::ResetState(platform::DeviceContext&)
{
    m_state = RichTextState{};
    // Converted with the current resolution, so LayoutText must set that before the first line is
    // laid out.
    m_state.leftMargin = PointsToPixelsX(MarginPoints);
    m_state.font.face = "COURIER";
    m_state.font.height = static_cast<std::int16_t>(PointsToPixelsY(StartSizePoints));
    m_state.font.weight = 400;
    m_state.font.variant = 1;
}

bool CRichTextDoc::SelectCurrentFont(platform::DeviceContext& dc)
{
    const platform::FontDescription* font = m_fonts.GetFont(m_state.currentFont);
    if (!font)
        return false;
    dc.selectFont(*font);
    return true;
}

long CRichTextDoc::ReadBracedNumber(std::size_t& cursor) const
{
    // cursor stands on "{"; the number runs to the next "}" or the end.
    std::size_t close = m_text.find('}', cursor);
    // Without a closing brace the value takes the rest of the text, and the cursor moves to the
    // end.
    std::string value = m_text.substr(cursor + 1, close == std::string::npos ? std::string::npos : close - cursor - 1);
    cursor = close == std::string::npos ? m_text.size() : close + 1;
    std::size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    long number = 0;
    // Stops growing at nine digits, which keeps the number within a 32-bit long: "12345678901"
    // gives 123456789. Any other character ends the number, so "{-12x}" gives -12 and "{}" gives
    // 0.
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = number < 100000000 ? number * 10 + (value[i] - '0') : number;
    return negative ? -number : number;
}

std::string CRichTextDoc::ReadBracedText(std::size_t& cursor) const
{
    std::size_t close = m_text.find('}', cursor);
    std::string value = m_text.substr(cursor + 1, close == std::string::npos ? std::string::npos : close - cursor - 1);
    cursor = close == std::string::npos ? m_text.size() : close + 1;
    return value;
}

platform::Color CRichTextDoc::ReadBracedColour(std::size_t& cursor) const
{
    // Three numbers separated by white space; a missing one counts as 0.
    std::string value = ReadBracedText(cursor);
    long parts[3] = {0, 0, 0};
    std::size_t i = 0;
    // Only white space is skipped between the numbers. "{255 0 -1}" gives 255, 0, 255 after
    // wrapping, while "{255,128,0}" stops at the first comma and gives 255, 0, 0.
    for (long& part : parts) {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t' || value[i] == '\r' || value[i] == '\n'))
            ++i;
        bool negative = false;
        if (i < value.size() && (value[i] == '-' || value[i] == '+'))
            negative = value[i++] == '-';
        long number = 0;
        for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
            number = number < 100000000 ? number * 10 + (value[i] - '0') : number;
        part = negative ? -number : number;
    }
    return platform::Color{static_cast<std::uint8_t>(colourByte(parts[0])),
                           static_cast<std::uint8_t>(colourByte(parts[1])),
                           static_cast<std::uint8_t>(colourByte(parts[2]))};
}

// Takes a whole series of adjacent codes in one call and looks the font up once at the end, so
// "@B@S{20}" asks for one font, not two. The result is false only when the font list can't supply
// the font.
bool CRichTextDoc::ParseCodes(std::size_t& cursor, platform::DeviceContext& dc)
{
    const std::size_t end = m_text.size();
    // Reads past the end as NUL, so the look-ahead below needs no bounds checks of its own.
    auto at = [&](std::size_t i) { return i < end ? m_text[i] : '\0'; };
    while (at(cursor) == '@') {
        ++cursor;
        const char letter = at(cursor);
        bool stop = false;
        switch (letter) {
        case 'C':
            m_state.centring = true;
            ++cursor;
            break;
        case 'c':
            m_state.centring = false;
            ++cursor;
            break;
        case 'U':
            m_state.font.underline = 1;
            ++cursor;
            break;
        case 'u':
            m_state.font.underline = 0;
            ++cursor;
            break;
        case 'I':
        case 'i':
            // The brace tells the two meanings apart: "@I{20}" sets the first-line indent, a bare
            // "@I" turns italics on.
            if (at(cursor + 1) == '{') {
                ++cursor;
                m_state.firstLineIndent = PointsToPixelsX(ReadBracedNumber(cursor));
            } else {
                m_state.font.italic = letter == 'I' ? 1 : 0;
                ++cursor;
            }
            break;
        case 'B':
        case 'b':
            // Needs both the C and the brace: "@BC{255 0 0}" sets the background, but "@BCat"
            // turns bold on and leaves "Cat" as text.
            if ((at(cursor + 1) == 'C' || at(cursor + 1) == 'c') && at(cursor + 2) == '{') {
                cursor += 2;
                m_state.backgroundColour = ReadBracedColour(cursor);
            } else {
                m_state.font.weight = letter == 'B' ? 700 : 400;
                ++cursor;
            }
            break;
        case 'H':
        case 'h':
            if (at(cursor + 1) == '{') {
                ++cursor;
                m_state.hangingIndent = PointsToPixelsX(ReadBracedNumber(cursor));
            } else {
                // "@Hello" is therefore laid out as "Hello".
                stop = true; // the letter stays as text
            }
            break;
        case 'F':
        case 'f':
            ++cursor;
            if (at(cursor) == '{')
                m_state.font.face = ReadBracedText(cursor).substr(0, FontFaceLength);
            break;
        case 'S':
        case 's':
            ++cursor;
            if (at(cursor) == '{') {
                const long size = ReadBracedNumber(cursor);
                // Zero, which an empty or non-numeric value also gives, keeps the current height.
                if (size != 0)
                    m_state.font.height = static_cast<std::int16_t>(PointsToPixelsY(size));
            }
            break;
        case 'T':
        case 't':
            ++cursor;
            if ((at(cursor) == 'C' || at(cursor) == 'c') && at(cursor + 1) == '{') {
                ++cursor;
                m_state.textColour = ReadBracedColour(cursor);
            }
            break;
        default:
            stop = true; // the "@" is dropped, the letter is text
            break;
        }
        if (stop)
            break;
    }
    const int index = m_fonts.FindOrAdd(m_state.font);
    if (index < 0)
        return false;
    // Widths are measured with the font selected in dc, so a change has to be selected before the
    // next word is measured.
    if (index != m_state.currentFont) {
        m_state.currentFont = index;
        SelectCurrentFont(dc);
    }
    return true;
}

bool CRichTextDoc::LayoutText(int width, int& height)
{
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForDisplay();
    // Old runs are dropped before anything can fail, so a failed layout never leaves the previous
    // text's runs behind.
    m_runs.clear();
    m_lineStarts.clear();
    m_drawCursor = 0;
    if (!dc) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
    m_resolutionX = dc->deviceCapability(platform::DeviceCapability::LogicalPixelsX);
    m_resolutionY = dc->deviceCapability(platform::DeviceCapability::LogicalPixelsY);
    if (m_resolutionX <= 0)
        m_resolutionX = 96;
    if (m_resolutionY <= 0)
        m_resolutionY = 96;
    dc->saveState();
    const int margin = PointsToPixelsX(MarginPoints);
    // This is the right edge for x, not a line length, since x already includes the left margin. A
    // width of 300 with a margin of 13 gives 287.
    const int available = width - margin;
    int y = margin;
    std::size_t cursor = 0;
    bool ok = true;
    bool first = true;
    while (cursor < m_text.size() && ok) {
        int lineHeight = 0;
        ok = LayoutLine(cursor, *dc, y, lineHeight, available, first);
        first = false;
        y += lineHeight;
    }
    dc->restoreState();
    // A margin is added above and below: three lines of 18 pixels with a margin of 13 give 13 + 54
    // + 13 = 80.
    height = y + margin;
    return ok;
}

bool CRichTextDoc::LayoutLine(std::size_t& cursor, platform::DeviceContext& dc, int top, int& lineHeight, int available,
                              bool first)
{
    const std::size_t end = m_text.size();
    if (first) {
        ResetState(dc);
        m_state.currentFont = m_fonts.FindOrAdd(m_state.font);
        if (m_state.currentFont < 0) {
            ReportError(ErrorKind::OutOfMemory, 0, "");
            return false;
        }
        SelectCurrentFont(dc);
    }
    lineHeight = 0;
    // Fixed before this line's codes are read, so an indent code within the line shows only on a
    // later one. A line after a break uses the first-line indent, a wrapped line the hanging
    // indent.
    const int startX = m_state.leftMargin + (m_state.newParagraph ? m_state.firstLineIndent : m_state.hangingIndent);
    int x = startX;
    const std::size_t lineFirstRun = m_runs.size();
    bool full = false;
    try {
        while (cursor < end && !full) {
            const char c = m_text[cursor];
            if (c == '@') {
                // Each call consumes at least the "@"; a letter that is no
                // code is then laid out as text.
                if (!ParseCodes(cursor, dc))
                    return false;
                // Text after the codes begins a new run, with the font and colours now in m_state.
                continue;
            }
            if (c == '\r' || c == '\n') {
                // Gives an empty line the height of a blank in the current font; otherwise it
                // would take no space.
                lineHeight = std::max(lineHeight, dc.textExtent(" ").height);
                m_state.newParagraph = true;
                ++cursor;
                // A CR LF pair counts as one break; CR or LF alone counts as one too.
                if (c == '\r' && cursor < end && m_text[cursor] == '\n')
                    ++cursor;
                break;
            }
            std::size_t runStart = cursor;
            int runWidth = 0;
            std::size_t runChars = 0;
            std::size_t scan = cursor;
            // Each pass takes the blanks before a word together with the word: "ab cd" is measured
            // as "ab" and " cd". The pass ends at a code, a line break, the end of the text or a
            // full line.
            for (;;) {
                std::size_t wordStart = scan;
                std::size_t letters = scan;
                while (letters < end && m_text[letters] == ' ')
                    ++letters;
                std::size_t wordEnd = letters;
                while (wordEnd < end && !endsWord(m_text[wordEnd]))
                    ++wordEnd;
                if (wordEnd == wordStart)
                    break;
                if (x == startX && runChars == 0) {
                    // Blanks at the start of a line are not laid out.
                    runStart = letters;
                    wordStart = letters;
                    if (wordEnd == wordStart) {
                        scan = wordEnd;
                        break;
                    }
                }
                const std::string word = m_text.substr(wordStart, wordEnd - wordStart);
                const platform::Size extent = dc.textExtent(word);
                // The first word of a line is placed even when it is too wide, or the layout would
                // never get past it. With the edge at 287 and x at 250, a word of 36 pixels fits
                // and one of 37 moves to the next line.
                if (x != startX && x + extent.width >= available) {
                    full = true;
                    break;
                }
                x += extent.width;
                runWidth += extent.width;
                runChars += wordEnd - wordStart;
                lineHeight = std::max(lineHeight, extent.height);
                scan = wordEnd;
            }
            if (runChars > 0) {
                TextRun run;
                run.font = static_cast<std::int16_t>(m_state.currentFont);
                run.start = runStart;
                run.count = static_cast<std::uint16_t>(std::min<std::size_t>(runChars, 0xFFFF));
                // x has already moved past the run, so its width is taken off again.
                run.x = static_cast<std::int16_t>(x - runWidth);
                run.textColour = m_state.textColour;
                run.backgroundColour = m_state.backgroundColour;
                // Only the first run of a line is recorded, so empty lines have no entry in
                // m_lineStarts.
                if (m_runs.size() == lineFirstRun)
                    m_lineStarts.push_back(static_cast<std::uint16_t>(m_runs.size()));
                m_runs.push_back(run);
                cursor = runStart + runChars;
                m_state.newParagraph = false;
            } else {
                // Only dropped blanks, or a word waiting for the next line.
                cursor = runStart;
            }
        }
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
    if (m_runs.size() > lineFirstRun) {
        // Half of the free space: an edge of 287, x at 187 and a margin of 13 leave 87, so the
        // line moves 43 pixels. The centring state at the end of the line decides for the whole
        // line.
        const int offset = m_state.centring ? (available - x - m_state.leftMargin) / 2 : 0;
        for (std::size_t i = lineFirstRun; i < m_runs.size(); ++i) {
            // Set only now because a later run may have raised the line height. All runs of a line
            // share this y, the line's lower edge.
            m_runs[i].y = static_cast<std::int16_t>(top + lineHeight);
            m_runs[i].x = static_cast<std::int16_t>(m_runs[i].x + offset);
        }
    }
    return true;
}

// Goes one line back from the first line whose lower edge is at or below y. With edges at 31, 49
// and 67, y = 40 finds the second line and starts at the first. If no line qualifies, the cursor
// stays where it was.
void CRichTextDoc::SeekFirstVisibleLine(int y)
{
    for (std::size_t line = 0; line < m_lineStarts.size(); ++line) {
        const std::size_t run = m_lineStarts[line];
        if (run < m_runs.size() && m_runs[run].y >= y) {
            m_drawCursor = line > 0 ? m_lineStarts[line - 1] : run;
            return;
        }
    }
}

const TextRun* CRichTextDoc::NextRun()
{
    if (m_drawCursor >= m_runs.size())
        return nullptr;
    // The pointer leads into m_runs and is valid only until the next LayoutText.
    return &m_runs[m_drawCursor++];
}

} // namespace shell
