// The format commands and strike-out deletion (see FormatCommands.h).
#include "view/editor/FormatCommands.h"

#include "view/editor/EditorHost.h"
#include "view/editor/FragmentEditor.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiCharStyle.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"

#include "platform/ui/FontDialog.h"

#include <cmath>
#include <vector>

namespace {

// The piece of a selection walk: its fragment and the repetition its line
// shows.
struct Piece {
    CcsiFragment* fragment;
    std::uint16_t repetition;
};

// The walk is gathered into a list first, so that callers which change styles do so after the
// layout's own walk has ended. An invalid end gives an empty list, which the callers read as
// nothing to test or format.
std::vector<Piece> piecesBetween(CDocLayout& layout, LineColumn from, LineColumn to)
{
    std::vector<Piece> pieces;
    CcsiFragment* fragment = nullptr;
    int first = 0;
    int end = 0;
    if (!from.IsValid() || !to.IsValid())
        return pieces;
    // The layout itself keeps the place of the walk, and GetWalkRepetition speaks of the piece
    // just stepped to. The repetition therefore has to be read before the next step.
    for (bool more = layout.BeginRangeWalk(from.line, from.column, to.line, to.column, fragment, first, end); more;
         more = layout.NextRangePiece(fragment, first, end)) {
        // Steps without a fragment or with an empty range carry nothing to format: first 4 and end
        // 4 adds no piece.
        if (fragment && end > first)
            pieces.push_back(Piece{fragment, layout.GetWalkRepetition()});
    }
    return pieces;
}

// The paragraph that column 0 of the line shows, with the line's
// repetition.
bool paragraphOfLine(const CDocLayout& layout, int line, CcsiParagraph*& paragraph, std::uint16_t& repetition)
{
    CcsiFragment* fragment = nullptr;
    int offset = 0;
    // When column 0 finds no fragment, the line's first piece stands in. A line without pieces
    // leaves the fragment null, and the caller then skips the line.
    if (!layout.FindFragmentAt(line, 0, fragment, offset)) {
        const CParaMetrics* metrics = layout.GetLine(line);
        fragment = metrics && metrics->GetPieceCount() > 0 ? metrics->m_fragments.front() : nullptr;
    }
    paragraph = fragment ? dynamic_cast<CcsiParagraph*>(fragment->GetParent()) : nullptr;
    repetition = layout.GetRepeatIndex(line);
    return paragraph != nullptr;
}

// Narrows the dialog's numbers to the model's 16-bit fields. The height is copied in the dialog's
// unit, so OnFont overwrites it with tenths of a point afterwards.
CLogFont logFontOf(const platform::FontDescription& font)
{
    CLogFont logFont;
    logFont.height = static_cast<std::int16_t>(font.height);
    logFont.width = static_cast<std::int16_t>(font.width);
    logFont.escapement = static_cast<std::int16_t>(font.escapement);
    logFont.orientation = static_cast<std::int16_t>(font.orientation);
    logFont.weight = static_cast<std::int16_t>(font.weight);
    logFont.italic = font.italic ? 1 : 0;
    logFont.underline = font.underline ? 1 : 0;
    logFont.strikeOut = font.strikeOut ? 1 : 0;
    logFont.charSet = font.charSet;
    logFont.pitchAndFamily = font.pitchAndFamily;
    logFont.SetFaceName(font.faceName);
    return logFont;
}

// The way back from the model to the dialog. The height comes over as it stands, in tenths of a
// point, and OnFont converts it before the dialog sees it.
platform::FontDescription descriptionOf(const CLogFont& logFont)
{
    platform::FontDescription font;
    font.height = logFont.height;
    font.width = logFont.width;
    font.weight = logFont.weight;
    font.italic = logFont.italic != 0;
    font.underline = logFont.underline != 0;
    font.strikeOut = logFont.strikeOut != 0;
    font.charSet = logFont.charSet;
    font.pitchAndFamily = logFont.pitchAndFamily;
    font.faceName = logFont.faceName;
    return font;
}

} // namespace

// Both references are kept, so the host and the fragment editor have to outlive this object.
FormatCommands::FormatCommands(EditorHost& host, FragmentEditor& fragments) : m_host(host), m_fragments(fragments) {}

// Compares the positions without asking the layout. The end of one fragment and the start of the
// next count as different even when no text lies between them; the empty piece list stops that
// case later.
bool FormatCommands::HasSelection(const CDocPosition& anchor, const CDocPosition& end)
{
    return anchor.m_bValid && end.m_bValid && anchor.m_pFragment && end.m_pFragment
        && !(anchor.m_pFragment == end.m_pFragment && anchor.m_nRepetition == end.m_nRepetition
             && anchor.m_nOffset == end.m_nOffset);
}

// A style belongs to a whole fragment, so a partly selected fragment is tested by its one style
// and needs no split. The first piece without the attribute ends the test: a bold piece followed
// by a plain one answers false.
bool FormatCommands::TestCharFormat(const CDocPosition& anchor, const CDocPosition& end, int code,
                                    const CLogFont* font) const
{
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout || !HasSelection(anchor, end))
        return false;
    CDocPosition start = anchor;
    CDocPosition stop = end;
    // The walk runs forward, and the user may have selected backward. Only the local copies are
    // swapped.
    m_fragments.OrderSelection(start, stop);
    const std::vector<Piece> pieces = piecesBetween(*layout, layout->LineColumnOf(start), layout->LineColumnOf(stop));
    // Without this test the loop would run zero times and the function would answer true for a
    // selection that has no pieces.
    if (pieces.empty())
        return false;
    for (const Piece& piece : pieces) {
        if (!layout->TestCharFormat(piece.fragment, piece.repetition, code, font))
            return false;
    }
    return true;
}

// Orders the ends, turns a cut entry into plain text, splits at both ends, lays out, and then
// styles the pieces that the new layout shows between the ends. The positions passed in may name
// fragments that no longer hold the selected text afterwards, so the caller has to go on with
// those in the outcome.
FormatCommands::Outcome FormatCommands::ApplyCharFormat(const CDocPosition& anchor, const CDocPosition& end, int code,
                                                        const CLogFont* font)
{
    Outcome outcome;
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout || !HasSelection(anchor, end))
        return outcome;
    CDocPosition start = anchor;
    CDocPosition stop = end;
    m_fragments.OrderSelection(start, stop);

    // An entry that the selection splits shows its text as plain text
    // first (see FragmentEditor::FreezeEntryText); the split then cuts
    // that text.
    for (const CDocPosition* cut : {&stop, &start}) {
        // The old fragment and repetition are copied first because the loop below may overwrite
        // the position that cut points to. When both ends lie in one entry, the pass for stop
        // moves both to the frozen text, and the pass for start then finds no entry to freeze.
        const CcsiFragment* entry = cut->m_pFragment;
        const std::uint16_t repetition = cut->m_nRepetition;
        CcsiFragment* frozen = m_fragments.FreezeEntryText(*cut);
        if (!frozen)
            continue;
        for (CDocPosition* moved : {&start, &stop}) {
            // The offsets stay as they are, since the frozen fragment holds the same text as the
            // entry showed.
            if (moved->m_pFragment == entry && moved->m_nRepetition == repetition)
                moved->m_pFragment = frozen;
        }
    }
    // The selected text made whole fragments: split at the end, then at
    // the start, each with the new half after it.
    const FragmentEditor::Split atEnd = m_fragments.SplitFragmentAt(stop, FragmentEditor::NewAfter);
    // Both positions are mapped after each split, since either may name the fragment just cut.
    // Selecting 2 to 5 of "abcdefgh" first gives "abcde" and "fgh", then "ab" and "cde". The start
    // ends at offset 0 of "cde"; the stop ends at offset 0 of "fgh", or at offset 3 of "cde" when
    // it is marked as a line end.
    start = FragmentEditor::PositionAfterSplit(start, atEnd);
    stop = FragmentEditor::PositionAfterSplit(stop, atEnd);
    const FragmentEditor::Split atStart = m_fragments.SplitFragmentAt(start, FragmentEditor::NewAfter);
    start = FragmentEditor::PositionAfterSplit(start, atStart);
    stop = FragmentEditor::PositionAfterSplit(stop, atStart);
    // The halves just made are in no line yet. LineColumnOf and the walk below need them laid out.
    if (atEnd.IsDone() || atStart.IsDone())
        m_host.RelayoutChanged();
    // The layout is asked for again after a relayout instead of relying on the earlier pointer.
    layout = m_host.GetScreenLayout();
    if (!layout)
        return outcome;

    // Line and column are taken before the styles change. Once text is struck out its fragments
    // leave the lines, and this pair is what still names the spot.
    const LineColumn from = layout->LineColumnOf(start);
    const LineColumn to = layout->LineColumnOf(stop);
    const std::vector<Piece> pieces = piecesBetween(*layout, from, to);
    for (const Piece& piece : pieces) {
        layout->ApplyCharFormat(piece.fragment, piece.repetition, code, font);
        m_fragments.SetParagraphDirty(piece.fragment, piece.repetition);
    }
    if (pieces.empty())
        return outcome;
    m_host.RelayoutChanged();
    layout = m_host.GetScreenLayout();
    outcome.done = true;
    if (code == CDocLayout::StrikeOutOn) {
        // The struck text is gone from the lines: the caret stands where
        // it was, and nothing is selected.
        outcome.caret = layout ? layout->PositionAt(from) : CDocPosition{};
        if (!outcome.caret.m_bValid)
            outcome.caret = m_fragments.PositionAtLine(from.line - 1, 0x7FFF);
        // Equal ends mean no selection to HasSelection, so a following command does not act on the
        // struck text.
        outcome.start = outcome.caret;
        outcome.end = outcome.caret;
        return outcome;
    }
    outcome.start = start;
    outcome.end = stop;
    outcome.caret = start;
    return outcome;
}

// Asks line by line, so a paragraph of several lines is tested several times with the same answer.
// Lines without a paragraph are passed over, and if no line has one the answer is false.
bool FormatCommands::TestParaFormat(const CDocPosition& anchor, const CDocPosition& end, int code) const
{
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout || !HasSelection(anchor, end))
        return false;
    CDocPosition start = anchor;
    CDocPosition stop = end;
    m_fragments.OrderSelection(start, stop);
    const LineColumn from = layout->LineColumnOf(start);
    const LineColumn to = layout->LineColumnOf(stop);
    if (!from.IsValid() || !to.IsValid())
        return false;
    bool any = false;
    for (int line = from.line; line <= to.line; ++line) {
        CcsiParagraph* paragraph = nullptr;
        std::uint16_t repetition = 0;
        if (!paragraphOfLine(*layout, line, paragraph, repetition))
            continue;
        if (!layout->TestParaFormat(paragraph, repetition, code))
            return false;
        any = true;
    }
    return any;
}

bool FormatCommands::ApplyParaFormat(const CDocPosition& anchor, const CDocPosition& end, int code)
{
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout || !HasSelection(anchor, end))
        return false;
    CDocPosition start = anchor;
    CDocPosition stop = end;
    m_fragments.OrderSelection(start, stop);
    const LineColumn from = layout->LineColumnOf(start);
    const LineColumn to = layout->LineColumnOf(stop);
    if (!from.IsValid() || !to.IsValid())
        return false;
    // The paragraph and its repetition together identify what was last changed. The same paragraph
    // shown in repetitions 1 and 2 has two styles to change, so comparing the paragraph alone
    // would miss the second.
    const CcsiParagraph* last = nullptr;
    std::uint16_t lastRepetition = 0;
    bool any = false;
    for (int line = from.line; line <= to.line; ++line) {
        CcsiParagraph* paragraph = nullptr;
        std::uint16_t repetition = 0;
        if (!paragraphOfLine(*layout, line, paragraph, repetition))
            continue;
        // A paragraph's further lines name it again: once is enough.
        if (paragraph == last && repetition == lastRepetition)
            continue;
        layout->ApplyParaFormat(code, repetition, paragraph);
        m_fragments.SetParagraphDirty(paragraph, repetition);
        last = paragraph;
        lastRepetition = repetition;
        any = true;
    }
    // The layout is redone after the loop, because the line numbers being counted through belong
    // to the old layout.
    if (any)
        m_host.RelayoutChanged();
    return any;
}

// Deletion is a character format like the others, so it takes the same path of splits and pieces.
// The view state and the modified flag are left to the caller, as OnClear shows.
FormatCommands::Outcome FormatCommands::StrikeSelection(const CDocPosition& anchor, const CDocPosition& end)
{
    if (!HasSelection(anchor, end))
        return Outcome{};
    return ApplyCharFormat(anchor, end, CDocLayout::StrikeOutOn);
}

// A mixed selection counts as not having the attribute: with one bold and one plain piece the
// first call makes both bold, and the second takes bold off both.
FormatCommands::Outcome FormatCommands::Toggle(int onCode, int offCode, const CDocPosition& anchor,
                                               const CDocPosition& end)
{
    if (m_host.GetViewState() != ViewLayoutState::StateEditor || !HasSelection(anchor, end))
        return Outcome{};
    m_host.SetModified();
    return ApplyCharFormat(anchor, end, TestCharFormat(anchor, end, onCode) ? offCode : onCode);
}

FormatCommands::Outcome FormatCommands::OnBold(const CDocPosition& anchor, const CDocPosition& end)
{
    return Toggle(CDocLayout::Bold, CDocLayout::NotBold, anchor, end);
}

FormatCommands::Outcome FormatCommands::OnItalic(const CDocPosition& anchor, const CDocPosition& end)
{
    return Toggle(CDocLayout::ItalicOn, CDocLayout::ItalicOff, anchor, end);
}

FormatCommands::Outcome FormatCommands::OnUnderline(const CDocPosition& anchor, const CDocPosition& end)
{
    return Toggle(CDocLayout::UnderlineOn, CDocLayout::UnderlineOff, anchor, end);
}

FormatCommands::Outcome FormatCommands::OnAlign(int code, const CDocPosition& anchor, const CDocPosition& end,
                                                const CDocPosition& caret)
{
    Outcome outcome;
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout || m_host.GetViewState() != ViewLayoutState::StateEditor || !HasSelection(anchor, end))
        return outcome;
    // Taken before the relayout, while the caret's line and column can still be read from the
    // lines it was placed in.
    const LineColumn at = layout->LineColumnOf(caret);
    m_host.SetModified();
    outcome.done = ApplyParaFormat(anchor, end, code);
    // Alignment splits no fragment, so the ends still name the same text and go back unchanged, in
    // the order they came.
    outcome.start = anchor;
    outcome.end = end;
    outcome.caret = at.IsValid() ? m_fragments.PositionAtLine(at.line, at.column) : caret;
    return outcome;
}

FormatCommands::Outcome FormatCommands::OnClear(const CDocPosition& anchor, const CDocPosition& end)
{
    if (m_host.GetViewState() != ViewLayoutState::StateEditor || !HasSelection(anchor, end))
        return Outcome{};
    m_host.SetModified();
    return StrikeSelection(anchor, end);
}

FormatCommands::Outcome FormatCommands::OnFont(platform::Window* owner, const CDocPosition& anchor,
                                               const CDocPosition& end)
{
    if (m_host.GetViewState() != ViewLayoutState::StateEditor || !HasSelection(anchor, end))
        return Outcome{};
    m_host.SetModified();
    // Ordered here already, so that FontAt reads the font at the selection's beginning whichever
    // way it was drawn.
    CDocPosition start = anchor;
    CDocPosition stop = end;
    m_fragments.OrderSelection(start, stop);
    // The dialog works in points at 72 pixels per inch; the style's height
    // is in tenths of a point.
    constexpr int PointsPerInch = 72;
    platform::FontDescription initial;
    const std::optional<CLogFont> own = FontAt(start);
    // With mixed fonts the dialog starts from the description's defaults instead of showing one
    // piece's font as if it held for all.
    if (own && TestCharFormat(start, stop, CDocLayout::WholeFont, &*own)) {
        initial = descriptionOf(*own);
        // A negative height asks for the character height in the platform's font convention. At 72
        // pixels per inch a pixel is a point, so 120 tenths become -12.
        initial.height = -static_cast<int>(std::trunc(own->height / 10.0));
    }
    const std::optional<platform::FontDescription> chosen = platform::runFontDialog(owner, initial, PointsPerInch);
    // Cancel returns before any fragment is split or restyled.
    if (!chosen)
        return Outcome{};
    CLogFont font = logFontOf(*chosen);
    // Back to tenths, whichever sign the dialog gave: -12 becomes 120.
    font.height = static_cast<std::int16_t>(std::abs(chosen->height) * 10);
    return ApplyCharFormat(start, stop, CDocLayout::WholeFont, &font);
}

// Answers a copy of the font, or nothing when there is no layout, no valid position or no style.
std::optional<CLogFont> FormatCommands::FontAt(const CDocPosition& position) const
{
    CDocLayout* layout = m_host.GetScreenLayout();
    const CcsiCharStyle* style =
        layout && position.m_bValid ? layout->CharStyleFor(position.m_pFragment, position.m_nRepetition) : nullptr;
    if (!style)
        return std::nullopt;
    return style->GetFont();
}

bool FormatCommands::IsTicked(int code, const CDocPosition& anchor, const CDocPosition& end,
                              const CDocPosition& caret) const
{
    const bool paragraphCode =
        code == CDocLayout::AlignLeft || code == CDocLayout::AlignCentre || code == CDocLayout::AlignRight;
    if (HasSelection(anchor, end))
        return paragraphCode ? TestParaFormat(anchor, end, code) : TestCharFormat(anchor, end, code);
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout || !caret.m_bValid || !caret.m_pFragment)
        return false;
    if (paragraphCode) {
        const auto* paragraph = dynamic_cast<const CcsiParagraph*>(caret.m_pFragment->GetParent());
        const CcsiParaStyle* style = layout->ParaStyleFor(paragraph, caret.m_nRepetition);
        // The alignment codes follow one another from AlignLeft, so the difference is the style's
        // alignment value: code 8 less 7 asks for alignment 1.
        return style && style->GetAlignment() == code - CDocLayout::AlignLeft;
    }
    const std::optional<CLogFont> font = FontAt(caret);
    if (!font)
        return false;
    switch (code) {
    case CDocLayout::Bold:
        // Any weight above normal ticks Bold, not one particular weight.
        return font->weight > CcsiCharStyle::normalWeight;
    case CDocLayout::ItalicOn:
        return font->italic != 0;
    case CDocLayout::UnderlineOn:
        return font->underline != 0;
    default:
        return false;
    }
}
