// The description pane's small document: the text with its "@" codes,
// laid out into runs (pieces of one font and one pair of colours) and
// lines for the pane's width, with the fonts in a cache of its own. Codes:
// @B/@b weight 700/400, @BC{r g b} background, @C/@c centring on/off,
// @F{face}, @H{points} hanging indent, @I{points} first-line indent, @I/@i
// italic on/off, @S{points} size (0 keeps it), @TC{r g b} text colour,
// @U/@u underline on/off. CR, LF or CR LF end a paragraph. It is never
// stored.
#pragma once

#include "shell/screens/CFontList.h"
#include "shell/screens/RichTextState.h"
#include "shell/screens/TextRun.h"

#include <string>
#include <vector>

namespace platform {
class DeviceContext;
}

namespace shell {

class CRichTextDoc {
public:
    CRichTextDoc() = default;
    CRichTextDoc(const CRichTextDoc&) = delete;
    CRichTextDoc& operator=(const CRichTextDoc&) = delete;

    // The text up to its first zero character; tabs count as blanks.
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }

    // Lays the text out for the width (pane pixels); height is the text's
    // height with the top and bottom margins. FALSE when a font cannot be
    // made or memory runs out; the runs then hold what was laid out.
    bool LayoutText(int width, int& height);

    // Drawing: the cursor moves to the line before the first line at or
    // below y; NextRun hands out the runs from there.
    void SeekFirstVisibleLine(int y);
    const TextRun* NextRun();

    const std::vector<TextRun>& GetRuns() const { return m_runs; }
    const std::vector<std::uint16_t>& GetLineStarts() const { return m_lineStarts; }
    const CFontList& GetFonts() const { return m_fonts; }
    std::string RunText(const TextRun& run) const { return m_text.substr(run.start, run.count); }

private:
    bool LayoutLine(std::size_t& cursor, platform::DeviceContext& dc, int top, int& lineHeight, int available,
                    bool first);
    bool ParseCodes(std::size_t& cursor, platform::DeviceContext& dc);
    void ResetState(platform::DeviceContext& dc);
    bool SelectCurrentFont(platform::DeviceContext& dc);
    int PointsToPixelsX(long points) const;
    int PointsToPixelsY(long points) const;
    long ReadBracedNumber(std::size_t& cursor) const;
    platform::Color ReadBracedColour(std::size_t& cursor) const;
    std::string ReadBracedText(std::size_t& cursor) const;

    std::string m_text;
    std::vector<TextRun> m_runs;
    std::vector<std::uint16_t> m_lineStarts;
    CFontList m_fonts;
    std::size_t m_drawCursor = 0;
    RichTextState m_state;
    int m_resolutionX = 96;
    int m_resolutionY = 96;
};

} // namespace shell
