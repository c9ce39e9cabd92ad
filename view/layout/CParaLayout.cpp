// Paragraph layout: metrics, the fragment walk, line breaking, tabs,
// embedded objects, finishing lines and drawing (see CParaLayout.h). The
// answer text of entries is in CParaLayoutEntry.cpp.
#include "view/layout/CParaLayout.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/EmbeddedObjectPainter.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/ViewLayoutState.h"
#include "view/layout/ViewUnits.h"

#include "model/CTab.h"
#include "model/CTabList.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"

#include "platform/paint/DeviceContext.h"

#include <algorithm>
#include <optional>
#include <string_view>

using platform::DeviceContext;

const platform::PersistentClass CParaLayout::persistentClass = {"CParaLayout", 0, nullptr};

CParaMetrics& CParaLayout::Pass::line()
{
    return *context.currentLine;
}

namespace {

// The font selected for one step, and the one before it selected back.
class SelectedFont {
public:
    SelectedFont(DeviceContext& dc, const platform::FontDescription& font) : m_dc(dc), m_previous(dc.selectFont(font))
    {}
    ~SelectedFont() { m_dc.selectFont(m_previous); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    DeviceContext& m_dc;
    platform::FontDescription m_previous;
};

bool isKeptPunctuation(char c)
{
    return c == '.' || c == ',' || c == ';' || c == ':' || c == '!';
}

std::size_t skipBlanks(const std::string& text, std::size_t position)
{
    while (position < text.size() && text[position] == ' ')
        ++position;
    return position;
}

// The factor of a line-height word the layout knows: single, one and a
// half, double. Any other word has none of its own.
std::optional<float> spacingFactorOf(std::uint16_t lineHeightWord)
{
    switch (lineHeightWord) {
    case 0:
        return 1.0f;
    case 1:
        return 1.5f;
    case 2:
        return 2.0f;
    default:
        return std::nullopt;
    }
}

// A paragraph holds fragments only (CcsiParagraph::AcceptsChild).
CcsiFragment* asFragment(CTleaf* leaf)
{
    return static_cast<CcsiFragment*>(leaf);
}

} // namespace

CParaLayout::CParaLayout(CDocLayout& root, CcsiParagraph* paragraph) : m_root(root), m_paragraph(paragraph) {}

CParaLayout::~CParaLayout() = default;

void CParaLayout::Clear()
{
    DeleteAll();
    m_height = 0;
}

CParaMetrics* CParaLayout::GetFirstLine() const
{
    return static_cast<CParaMetrics*>(GetHead());
}

CParaMetrics* CParaLayout::GetNextLine(const CParaMetrics* line) const
{
    return static_cast<CParaMetrics*>(GetNext(line));
}

CParaMetrics* CParaLayout::GetLastLine() const
{
    return static_cast<CParaMetrics*>(GetTail());
}

bool CParaLayout::IsLayoutClean(const CParaLayout& layout)
{
    for (CParaMetrics* line = layout.GetFirstLine(); line; line = layout.GetNextLine(line)) {
        if (line->m_totalWidth != 0)
            return false;
    }
    return true;
}

CcsiControlField* CParaLayout::FindAnsweredItem(const ViewLayoutState& view, CcsiField* field, std::uint16_t repetition)
{
    for (CTleaf* node = field; node; node = node->GetParent()) {
        auto* control = dynamic_cast<CcsiControlField*>(node);
        if (!control) {
            // The climb ends at the field tree's root.
            if (!dynamic_cast<CcsiField*>(node))
                break;
            continue;
        }
        // A field without a range end cannot end what it would hide.
        if (!control->GetRangeEnd())
            continue;
        std::int16_t word = 0;
        if (view.GetAnswerWord(control->GetId(), repetition, word) && word == 0)
            return control;
    }
    return nullptr;
}

float CParaLayout::SpacingFactor(std::uint16_t repetition, const CcsiParaStyle& style) const
{
    if (std::optional<float> own = spacingFactorOf(style.GetSpacing().lineHeight))
        return *own;
    // A word the layout does not know keeps the spacing of the paragraph
    // before it in the body (single for the first), whichever paragraph
    // happened to be laid out last.
    const CTnode* section = m_paragraph ? m_paragraph->GetParent() : nullptr;
    const CTnode* body = section ? section->GetParent() : nullptr;
    for (const CTleaf* s = section; s; s = body ? body->GetPrev(s) : nullptr) {
        const auto* node = static_cast<const CTnode*>(s);
        const CTleaf* p = s == section ? node->GetPrev(m_paragraph) : node->GetTail();
        for (; p; p = node->GetPrev(p)) {
            const auto* paragraph = dynamic_cast<const CcsiParagraph*>(p);
            const CcsiParaStyle* before =
                paragraph ? m_root.ParaStyleFor(paragraph, s == section ? repetition : std::uint16_t(0)) : nullptr;
            if (!before)
                continue;
            if (std::optional<float> known = spacingFactorOf(before->GetSpacing().lineHeight))
                return *known;
        }
        if (!body)
            break;
    }
    return 1.0f;
}

// --- Layout -----------------------------------------------------------------

void CParaLayout::Layout(DeviceContext& dc, std::uint16_t repetition)
{
    ViewLayoutState& view = m_root.GetView();
    Pass pass{m_root, view, dc, repetition, m_root.Context()};
    CLayoutContext& c = pass.context;
    HiddenRange& hidden = m_root.Hidden();
    const PageMetrics& metrics = m_root.Metrics();

    const CcsiParaStyle* style = m_root.ParaStyleFor(m_paragraph, repetition);
    if (!style)
        return;
    c.alignment = style->GetAlignment();
    c.spacingFactor = SpacingFactor(repetition, *style);
    c.unitsPerInch = std::max(1, metrics.unitsPerInchX);
    c.format = style->GetFormat();
    c.leftIndent = MeasurementToViewUnits(c.format.leftIndent, c.unitsPerInch);
    c.rightIndent = MeasurementToViewUnits(c.format.rightIndent, c.unitsPerInch);
    c.firstLineIndent = MeasurementToViewUnits(c.format.firstLineIndent, c.unitsPerInch);

    // Indents at or past the text width would leave a line of no width (or
    // of a width that wraps around): they keep a quarter inch free.
    c.minimumWidth = std::max(1, c.unitsPerInch / 4);
    const int textWidth = std::max(metrics.textWidth, c.minimumWidth);
    c.leftIndent = std::min(c.leftIndent, textWidth - c.minimumWidth);
    switch (c.alignment) {
    case CcsiParaStyle::Centred:
        c.availableWidth = textWidth - c.leftIndent;
        break;
    case CcsiParaStyle::Right:
        c.availableWidth = textWidth;
        break;
    default:
        c.availableWidth = textWidth - c.leftIndent - c.rightIndent;
        break;
    }
    c.availableWidth = std::clamp(c.availableWidth, c.minimumWidth, ViewUnitLimit);
    c.centredOrRight = c.alignment == CcsiParaStyle::Centred || c.alignment == CcsiParaStyle::Right;
    if (c.format.firstLineWord == 1) {
        // What the first line gives up is what the later lines get back.
        c.firstLineIndent = std::min(c.firstLineIndent, c.availableWidth - c.minimumWidth);
        c.availableWidth -= c.firstLineIndent;
    }

    c.tabList = &style->GetTabList();
    c.tabStops.clear();
    c.explicitTabs = !c.tabList->IsEmpty();
    if (c.explicitTabs) {
        for (int at = c.tabList->GetHeadPosition(); at >= 0;) {
            const CTab* tab = c.tabList->GetNextTab(at);
            if (tab)
                c.tabStops.push_back(MeasurementToViewUnits(tab->GetPosition(), c.unitsPerInch));
        }
        c.explicitTabs = !c.tabStops.empty();
    }
    if (!c.explicitTabs) {
        const CcsiDocInfo* root = view.GetDocInfo();
        c.defaultTabInterval = root ? MeasurementToViewUnits(root->GetDefaultTabInterval(), c.unitsPerInch) : 0;
        if (c.defaultTabInterval <= 0)
            c.defaultTabInterval = std::max(1, InchesToViewUnits(0.5, c.unitsPerInch));
        c.defaultTabCount = c.availableWidth / c.defaultTabInterval + 1;
    }

    c.firstLine = true;
    c.linePieceWidths.clear();
    c.linePieceMovable.clear();
    c.pieceMovable = false;
    c.tabsOnLine = 0;
    c.linePosition = 0;
    StartLine(pass);

    // The fragment walk.
    if (view.GetViewState() == ViewLayoutState::StateEditor || view.GetViewState() == ViewLayoutState::StateDisplay)
        hidden.pending = false;
    CcsiFragment* pendingRunLast = nullptr;
    for (CTleaf* leaf = m_paragraph->GetHead(); leaf; leaf = m_paragraph->GetNext(leaf)) {
        CcsiFragment* fragment = asFragment(leaf);
        if (!fragment)
            continue;
        // Hidden ranges: the first control field up the fragment's field
        // chain that is answered 0 hides from here to its range's end.
        if (!pendingRunLast && !hidden.pending && view.GetViewState() <= ViewLayoutState::StateRestorePending) {
            CcsiControlField* found = FindAnsweredItem(view, fragment->GetControllingField(), repetition);
            if (found) {
                hidden.start = fragment;
                hidden.end = found->GetRangeEnd();
                hidden.control = found;
                hidden.pending = true;
            } else {
                hidden.start = nullptr;
                hidden.end = nullptr;
                hidden.control = nullptr;
                hidden.hiding = false;
                hidden.pending = false;
            }
        }
        if (fragment == hidden.start)
            hidden.hiding = true;

        const CcsiCharStyle* charStyle = view.CharStyleFor(fragment, repetition);
        bool skipped = hidden.hiding || (charStyle && charStyle->GetFont().strikeOut != 0);
        if (!skipped && fragment->GetType() == CcsiFragment::Tab)
            skipped = view.TabCountFor(static_cast<CcsiTabFragment*>(fragment), repetition) == 0;

        if (!skipped && charStyle && charStyle->GetHideWhenEmpty() != 0 && !pendingRunLast) {
            // The run of neighbouring fragments that hide when empty.
            CTleaf* first = fragment;
            for (CTleaf* before = m_paragraph->GetPrev(first); before; before = m_paragraph->GetPrev(before)) {
                const CcsiFragment* previous = asFragment(before);
                const CcsiCharStyle* previousStyle = previous ? view.CharStyleFor(previous, repetition) : nullptr;
                if (!previousStyle || previousStyle->GetHideWhenEmpty() == 0)
                    break;
                first = before;
            }
            CcsiFragment* last = fragment;
            bool answered = false;
            for (CTleaf* member = first; member; member = m_paragraph->GetNext(member)) {
                CcsiFragment* runFragment = asFragment(member);
                const CcsiCharStyle* memberStyle = runFragment ? view.CharStyleFor(runFragment, repetition) : nullptr;
                if (!memberStyle || memberStyle->GetHideWhenEmpty() == 0)
                    break;
                last = runFragment;
                if (runFragment->GetType() == CcsiFragment::Entry) {
                    const CcsiEntryField* field = static_cast<CcsiEntryFragment*>(runFragment)->GetField();
                    if (field && view.HasAnswer(field->GetId(), repetition))
                        answered = true;
                }
            }
            if (!answered) {
                hidden.hiding = true;
                pendingRunLast = last;
                skipped = true;
            }
        }

        if (!skipped) {
            switch (fragment->GetType()) {
            case CcsiFragment::Text:
                pass.line().m_fragments.push_back(fragment);
                LayoutText(pass, static_cast<CcsiTextFragment&>(*fragment));
                break;
            case CcsiFragment::Tab:
                pass.line().m_fragments.push_back(fragment);
                LayoutTab(pass, static_cast<CcsiTabFragment&>(*fragment));
                break;
            case CcsiFragment::Ole:
                pass.line().m_fragments.push_back(fragment);
                LayoutOleItem(pass, static_cast<CcsiOleFragment&>(*fragment));
                break;
            case CcsiFragment::Entry:
                pass.line().m_fragments.push_back(fragment);
                LayoutEntry(pass, static_cast<CcsiEntryFragment&>(*fragment));
                break;
            default:
                // A fragment that places nothing is left off the line, so
                // that every fragment there has its piece.
                break;
            }
        }

        if (fragment == pendingRunLast) {
            hidden.hiding = false;
            pendingRunLast = nullptr;
        }
        if (fragment == hidden.end) {
            hidden.hiding = false;
            hidden.pending = false;
        }
    }
    FinishLine(pass);
    c.currentLine.reset();
}

void CParaLayout::StartLine(Pass& pass)
{
    auto line = std::make_unique<CParaMetrics>();
    // Room for the pieces of a usual line, so that filling it does not
    // grow the lists again and again.
    line->m_fragments.reserve(4);
    line->m_pieceRanges.reserve(4);
    line->m_pieceWidths.reserve(4);
    pass.context.currentLine = std::move(line);
}

void CParaLayout::RecordPiece(Pass& pass)
{
    CLayoutContext& c = pass.context;
    CParaMetrics& line = pass.line();
    c.linePieceWidths.push_back(c.pieceWidth);
    c.linePieceMovable.push_back(c.pieceMovable);
    c.pieceMovable = false;
    line.m_pieceWidths.push_back(c.pieceWidth);
    line.m_pieceRanges.push_back(LayoutRange{c.pieceFirst, c.pieceLast});
    line.m_totalWidth += c.pieceWidth;
}

void CParaLayout::LayoutText(Pass& pass, CcsiTextFragment& fragment)
{
    if (pass.repetition == 0) {
        BreakText(pass, fragment, fragment.GetText(), nullptr);
        return;
    }
    CCyclicEditor* editor = pass.view.GetCyclicEditor();
    std::string* text = editor ? editor->GetFragmentText(&fragment, pass.repetition) : nullptr;
    if (!text && editor && pass.layout.RecordsEditorValues()) {
        // The repetition's text starts as the template's.
        editor->SetFragmentText(&fragment, fragment.GetText(), pass.repetition);
        text = editor->GetFragmentText(&fragment, pass.repetition);
    }
    BreakText(pass, fragment, text ? *text : fragment.GetText(), nullptr);
}

void CParaLayout::BreakText(Pass& pass, CcsiFragment& fragment, const std::string& text, std::string* keptText)
{
    CLayoutContext& c = pass.context;
    DeviceContext& dc = pass.dc;
    SelectedFont font(dc, pass.layout.FontFor(&fragment, pass.repetition));
    const platform::TextMetrics metrics = dc.textMetrics();
    const int charactersPerLine = c.availableWidth / std::max(1, metrics.averageCharWidth);
    const int fontLineHeight = metrics.height + metrics.externalLeading;
    const bool isEntry = fragment.GetType() == CcsiFragment::Entry;
    const CcsiCharStyle* style = pass.view.CharStyleFor(&fragment, pass.repetition);
    const bool noBreak = style && style->GetWordA() == 1;

    // Its characters may go to the next line with their word, unless it
    // is an unanswered entry's underscores, which are cut to fit.
    const bool movable = !isEntry || c.entryWrap;
    c.pieceFirst = 0;
    if (text.empty()) {
        c.pieceWidth = 0;
        c.pieceFirst = 0;
        c.pieceLast = 0;
        c.pieceMovable = movable;
        pass.line().m_height = std::max(pass.line().m_height, fontLineHeight);
        RecordPiece(pass);
        return;
    }

    // Puts the fragment on a new line: off the end of this one, the line
    // finished, the rest starting without its leading blanks.
    std::size_t position = 0;
    auto moveToNextLine = [&]() {
        auto& fragments = pass.line().m_fragments;
        if (!fragments.empty() && fragments.back() == &fragment)
            fragments.pop_back();
        // No line breaks where there is no blank: text that goes on without
        // one from the line's end takes the end of its word along.
        const bool carried = text[position] != ' ' && CarryTrailingWord(pass);
        if (!carried)
            FinishLine(pass);
        c.pieceWidth = 0;
        c.pieceFirst = 0;
        c.pieceLast = 0;
        if (!carried)
            StartLine(pass);
        position = skipBlanks(text, position);
        pass.line().m_fragments.push_back(&fragment);
    };
    // Records the first n characters of the rest as a piece of the given
    // width on this line.
    auto recordPrefix = [&](std::size_t n, int width) {
        c.pieceFirst = static_cast<int>(position);
        c.pieceLast = static_cast<int>(position + n - 1);
        c.pieceWidth = width;
        c.pieceMovable = movable;
        RecordPiece(pass);
    };
    // After a piece that ended this line: the rest goes on a new line.
    // False when nothing is left (the fragment is not put on the new line).
    auto continueOnNextLine = [&](std::size_t placed) {
        FinishLine(pass);
        StartLine(pass);
        position = skipBlanks(text, position + placed);
        if (position >= text.size())
            return false;
        pass.line().m_fragments.push_back(&fragment);
        return true;
    };

    while (position < text.size()) {
        const std::string_view rest = std::string_view(text).substr(position);
        const int length = static_cast<int>(rest.size());
        const platform::Size extent = dc.textExtent(rest);
        c.pieceWidth = extent.width;
        pass.line().m_height = std::max(pass.line().m_height, extent.height);
        const int spaceLeft = c.availableWidth - c.linePosition;
        const bool lineEmpty = c.linePosition <= 0;

        if (extent.width <= spaceLeft) {
            c.pieceFirst = static_cast<int>(position);
            c.pieceLast = static_cast<int>(position) + length - 1;
            c.pieceMovable = movable;
            RecordPiece(pass);
            c.linePosition += extent.width;
            if (isEntry && c.entryWrap)
                c.entryWrap = false;
            return;
        }

        const float ratio = static_cast<float>(spaceLeft) / static_cast<float>(c.availableWidth);
        // Moving the fragment to a new line helps only when this line holds
        // something: from an empty line it is broken instead (a no-break
        // fragment wider than a line would otherwise move for ever).
        if ((ratio <= 0.1f || noBreak) && !lineEmpty) {
            std::size_t kept = 0;
            while (kept < rest.size() && isKeptPunctuation(rest[kept]))
                ++kept;
            if (kept > 0) {
                // Punctuation stays behind the word it follows.
                recordPrefix(kept, dc.textExtent(rest.substr(0, kept)).width);
                if (!continueOnNextLine(kept))
                    return;
            } else {
                moveToNextLine();
            }
            continue;
        }

        // The characters that fit if the rest were of even width: the space
        // left over the rest's width, times its length (in whole numbers, so
        // that a fixed-pitch line is estimated exactly).
        int estimate = 0;
        if (spaceLeft > 0 && extent.width > 0)
            estimate = static_cast<int>(
                std::min<long long>(length, static_cast<long long>(spaceLeft) * length / extent.width));
        // No search below looks further than this into the rest.
        const int searched = std::max({1, estimate, std::min(length, charactersPerLine)});
        std::vector<int>& prefixes = c.prefixes;
        dc.prefixExtents(rest.substr(0, static_cast<std::size_t>(searched)), prefixes);

        if (isEntry && !c.entryWrap) {
            // An unanswered entry's underscores are cut to the space left,
            // never wrapped.
            int n = estimate;
            while (n >= 1 && prefixes[static_cast<std::size_t>(n - 1)] > spaceLeft)
                --n;
            if (n == 0 && !lineEmpty) {
                moveToNextLine();
                continue;
            }
            n = std::max(n, 1);
            recordPrefix(static_cast<std::size_t>(n), prefixes[static_cast<std::size_t>(n - 1)]);
            c.linePosition += prefixes[static_cast<std::size_t>(n - 1)];
            if (keptText) {
                std::string placed(rest.substr(0, static_cast<std::size_t>(n)));
                *keptText = std::move(placed);
            }
            return;
        }

        // Break after a blank within the estimate; the blank stays above.
        int breakAt = 0;
        for (int n = estimate; n >= 1; --n) {
            if (rest[static_cast<std::size_t>(n - 1)] == ' '
                && prefixes[static_cast<std::size_t>(n - 1)] <= spaceLeft) {
                breakAt = n;
                break;
            }
        }
        if (breakAt > 0) {
            recordPrefix(static_cast<std::size_t>(breakAt), prefixes[static_cast<std::size_t>(breakAt - 1)]);
            if (!continueOnNextLine(static_cast<std::size_t>(breakAt)))
                return;
            continue;
        }

        if (extent.width <= c.availableWidth && !lineEmpty) {
            // The whole rest fits on a line of its own.
            moveToNextLine();
            continue;
        }

        // The rest's first word fits on a line of its own: it goes there
        // rather than being broken where it has no blank.
        if (!lineEmpty) {
            const std::size_t blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            if (blank != std::string_view::npos && dc.textExtent(word).width <= c.availableWidth) {
                moveToNextLine();
                continue;
            }
        }

        // A word longer than a line: broken between characters.
        int n = std::min(length, charactersPerLine);
        while (n >= 1 && prefixes[static_cast<std::size_t>(n - 1)] > spaceLeft)
            --n;
        if (n == 0) {
            if (!lineEmpty) {
                moveToNextLine();
                continue;
            }
            // Not one character fits on an empty line: one is placed all
            // the same, so that the text moves on.
            n = 1;
        }
        recordPrefix(static_cast<std::size_t>(n), prefixes[static_cast<std::size_t>(n - 1)]);
        if (!continueOnNextLine(static_cast<std::size_t>(n)))
            return;
    }
}

bool CParaLayout::CarryTrailingWord(Pass& pass)
{
    CLayoutContext& c = pass.context;
    CParaMetrics& line = pass.line();
    const int pieces = line.GetPieceCount();
    if (pieces == 0 || static_cast<int>(line.m_fragments.size()) != pieces
        || static_cast<int>(c.linePieceMovable.size()) != pieces)
        return false;
    auto textOf = [&](int i) -> const std::string* {
        return pass.layout.GetFragmentText(line.m_fragments[static_cast<std::size_t>(i)], pass.repetition);
    };
    auto charactersOf = [&](int i, const std::string* text) {
        const LayoutRange range = line.m_pieceRanges[static_cast<std::size_t>(i)];
        return text && range.start >= 0 && range.end >= range.start
            && static_cast<std::size_t>(range.end) < text->size();
    };
    // Where the word that ends the line begins: after the last blank, tab
    // or object before it. The line must keep something of its own.
    int piece = pieces - 1;
    int from = -1;
    bool endsInText = false;
    for (; piece >= 0; --piece) {
        if (!c.linePieceMovable[static_cast<std::size_t>(piece)])
            break;
        const std::string* text = textOf(piece);
        if (!charactersOf(piece, text))
            continue;
        const LayoutRange range = line.m_pieceRanges[static_cast<std::size_t>(piece)];
        if (!endsInText) {
            // A line that ends with a blank breaks there already.
            if ((*text)[static_cast<std::size_t>(range.end)] == ' ')
                return false;
            endsInText = true;
        }
        const std::size_t blank = text->find_last_of(' ', static_cast<std::size_t>(range.end));
        if (blank != std::string::npos && static_cast<int>(blank) >= range.start) {
            from = static_cast<int>(blank) + 1;
            break;
        }
    }
    if (!endsInText || piece < 0)
        return false;
    // The pieces that move: the rest of the piece broken at its blank, and
    // every whole piece after it.
    struct Moved {
        CcsiFragment* fragment;
        int first;
        int last;
    };
    std::vector<Moved> moved;
    int keep = piece + 1;
    if (from >= 0) {
        const LayoutRange range = line.m_pieceRanges[static_cast<std::size_t>(piece)];
        if (from <= range.end)
            moved.push_back(Moved{line.m_fragments[static_cast<std::size_t>(piece)], from, range.end});
    }
    for (int i = piece + 1; i < pieces; ++i) {
        const LayoutRange range = line.m_pieceRanges[static_cast<std::size_t>(i)];
        moved.push_back(Moved{line.m_fragments[static_cast<std::size_t>(i)], range.start, range.end});
    }
    if (moved.empty())
        return false;

    // The line keeps what lies before the word, the blank at its end.
    DeviceContext& dc = pass.dc;
    auto measure = [&](CcsiFragment* fragment, int first, int last) {
        const std::string* text = pass.layout.GetFragmentText(fragment, pass.repetition);
        if (!text || first < 0 || last < first || static_cast<std::size_t>(last) >= text->size())
            return platform::Size{0, 0};
        SelectedFont font(dc, pass.layout.FontFor(fragment, pass.repetition));
        return dc.textExtent(std::string_view(*text).substr(static_cast<std::size_t>(first),
                                                            static_cast<std::size_t>(last - first + 1)));
    };
    line.m_fragments.resize(static_cast<std::size_t>(keep));
    line.m_pieceRanges.resize(static_cast<std::size_t>(keep));
    line.m_pieceWidths.resize(static_cast<std::size_t>(keep));
    c.linePieceWidths.resize(static_cast<std::size_t>(keep));
    c.linePieceMovable.resize(static_cast<std::size_t>(keep));
    if (from >= 0) {
        LayoutRange& range = line.m_pieceRanges[static_cast<std::size_t>(piece)];
        range.end = from - 1;
        const int width = measure(line.m_fragments[static_cast<std::size_t>(piece)], range.start, range.end).width;
        line.m_pieceWidths[static_cast<std::size_t>(piece)] = width;
        c.linePieceWidths[static_cast<std::size_t>(piece)] = width;
    }
    line.m_totalWidth = 0;
    for (int width : line.m_pieceWidths)
        line.m_totalWidth += width;
    FinishLine(pass);

    // The word starts the next line.
    StartLine(pass);
    for (const Moved& m : moved) {
        const platform::Size extent = measure(m.fragment, m.first, m.last);
        pass.line().m_fragments.push_back(m.fragment);
        pass.line().m_height = std::max(pass.line().m_height, extent.height);
        c.pieceFirst = m.first;
        c.pieceLast = m.last;
        c.pieceWidth = extent.width;
        c.pieceMovable = true;
        RecordPiece(pass);
        c.linePosition += extent.width;
    }
    return true;
}

void CParaLayout::LayoutTab(Pass& pass, CcsiTabFragment& fragment)
{
    CLayoutContext& c = pass.context;
    const int count = pass.view.TabCountFor(&fragment, pass.repetition);
    int fontLineHeight = 0;
    {
        SelectedFont font(pass.dc, pass.layout.FontFor(&fragment, pass.repetition));
        const platform::TextMetrics metrics = pass.dc.textMetrics();
        fontLineHeight = metrics.height + metrics.externalLeading;
    }
    auto startTabLine = [&]() {
        FinishLine(pass);
        StartLine(pass);
        pass.line().m_height = fontLineHeight;
        pass.line().m_fragments.push_back(&fragment);
    };
    auto recordTo = [&](int target) {
        c.pieceWidth = std::max(0, target - c.linePosition);
        c.pieceFirst = 0;
        c.pieceLast = 0;
        RecordPiece(pass);
    };

    if (c.explicitTabs) {
        const int stops = static_cast<int>(c.tabStops.size());
        int wraps = count / stops;
        int remainder = count % stops;
        while (wraps != 0) {
            if (wraps == 1 && remainder == 0) {
                // A count of exactly the number of stops moves one stop on.
                remainder = 1;
                break;
            }
            recordTo(c.availableWidth);
            startTabLine();
            --wraps;
        }
        int index = remainder + c.tabsOnLine - 1;
        if (index >= stops)
            index -= stops;
        if (index >= stops)
            index = stops - 1;
        index = std::max(index, 0);
        // A stop left of the left indent brings the line back to its start,
        // not before it.
        const int target = std::max(0, c.tabStops[static_cast<std::size_t>(index)] - c.leftIndent);
        ++c.tabsOnLine;
        recordTo(target);
        c.linePosition = target;
        pass.line().m_height = std::max(pass.line().m_height, fontLineHeight);
        return;
    }

    const int interval = std::max(1, c.defaultTabInterval);
    const int passed = c.linePosition > 0 ? (c.linePosition - 1) / interval : 0;
    long long target = (static_cast<long long>(count) + passed) * interval;
    int lines = 0;
    while (target > c.availableWidth) {
        ++lines;
        target -= interval;
    }
    while (lines != 0) {
        recordTo(static_cast<int>(target));
        startTabLine();
        if (lines > c.defaultTabCount) {
            lines -= c.defaultTabCount;
        } else {
            target = static_cast<long long>(lines) * interval - c.leftIndent;
            lines = 0;
        }
    }
    const int reached = std::max(0, static_cast<int>(target));
    recordTo(reached);
    c.linePosition = reached;
    // Only a stop of the paragraph's own raises the line: a line of default
    // tabs alone keeps no height and is left out.
}

void CParaLayout::LayoutOleItem(Pass& pass, CcsiOleFragment& fragment)
{
    CLayoutContext& c = pass.context;
    const PageMetrics& metrics = pass.layout.Metrics();
    CcsiOleFragment::Rectangle rect = fragment.GetRect();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    c.pieceFirst = 0;
    c.pieceLast = 0;
    if (width <= 0 || height <= 0) {
        c.pieceWidth = 0;
        RecordPiece(pass);
        return;
    }
    if (width <= c.availableWidth - c.linePosition) {
        c.pieceWidth = width;
        RecordPiece(pass);
        c.linePosition += width;
        pass.line().m_height = std::max(pass.line().m_height, height);
        return;
    }
    auto& fragments = pass.line().m_fragments;
    if (!fragments.empty() && fragments.back() == &fragment)
        fragments.pop_back();
    FinishLine(pass);
    StartLine(pass);
    pass.line().m_fragments.push_back(&fragment);
    c.pieceWidth = width;
    if (width > c.availableWidth) {
        // Squeezed to the text width: the line is full.
        rect.left = static_cast<std::int16_t>(std::clamp(metrics.leftMargin, -32768, 32767));
        rect.right = static_cast<std::int16_t>(std::clamp(metrics.rightEdge, -32768, 32767));
        fragment.SetRect(rect);
        c.pieceWidth = rect.right - rect.left;
        c.linePosition = metrics.rightEdge;
    } else {
        c.linePosition += width;
    }
    RecordPiece(pass);
    pass.line().m_height = std::max(pass.line().m_height, height);
}

void CParaLayout::FinishLine(Pass& pass)
{
    CLayoutContext& c = pass.context;
    std::unique_ptr<CParaMetrics> line = std::move(c.currentLine);
    if (!line)
        return;
    if (c.alignment == CcsiParaStyle::Centred && line->m_totalWidth < c.availableWidth)
        line->m_startOffset += static_cast<int>((c.availableWidth - line->m_totalWidth) / 2.0);
    else if (c.alignment == CcsiParaStyle::Right && line->m_totalWidth < c.availableWidth)
        line->m_startOffset += c.availableWidth - line->m_totalWidth;

    bool addLeftIndent = true;
    if (!c.centredOrRight) {
        if (c.format.firstLineWord == 1) {
            if (c.firstLine) {
                line->m_startOffset = c.firstLineIndent;
                c.availableWidth += c.firstLineIndent;
                c.firstLine = false;
            }
        } else if (c.format.firstLineWord == 2) {
            if (c.firstLine) {
                c.firstLine = false;
            } else {
                const int textWidth = std::max(pass.layout.Metrics().textWidth, c.minimumWidth);
                c.hangingPosition = std::min(c.hangingPosition, textWidth - c.minimumWidth);
                line->m_startOffset = c.hangingPosition;
                c.availableWidth = textWidth - c.hangingPosition;
                addLeftIndent = false;
            }
        }
    }
    if (addLeftIndent)
        line->m_startOffset += c.leftIndent;

    if (line->m_height != 0) {
        line->m_height = static_cast<int>(static_cast<float>(line->m_height) * c.spacingFactor);
        m_height += line->m_height;
        CParaMetrics* kept = line.release();
        AddTail(kept);
        kept->Measure(pass.layout, pass.dc, pass.repetition);
    }
    // Emptied for every line, kept or not, so the next line's pieces start
    // at index 0.
    c.linePieceWidths.clear();
    c.linePieceMovable.clear();
    c.tabsOnLine = 0;
    c.linePosition = 0;
}

// --- Drawing ----------------------------------------------------------------

void CParaLayout::Draw(DeviceContext& dc, std::uint16_t repetition)
{
    DrawingState& drawing = m_root.Drawing();
    const CcsiParaStyle* style = m_root.ParaStyleFor(m_paragraph, repetition);
    if (dc.isPrinting() && drawing.printLetterhead && style && style->GetLetterhead() != 0) {
        drawing.position.y += m_height;
        return;
    }

    CParaMetrics* first = GetFirstLine();
    const CParaMetrics* stop = nullptr;
    if (dc.isPrinting() && drawing.printRange.pending) {
        PrintedParagraphRange& range = drawing.printRange;
        range.pending = false;
        for (CParaMetrics* line = GetFirstLine(); line; line = GetNextLine(line)) {
            if (line == range.startLine)
                first = line;
        }
        if (!range.restFits)
            stop = range.stopLine;
    }

    const int leftMargin = m_root.Metrics().leftMargin;
    dc.setTextAlign(platform::TextAlign::Bottom | platform::TextAlign::Left);
    // On a printer the pieces that follow each other in one font go out as
    // one text: a page is drawn with far fewer texts, each as wide as its
    // pieces (the characters of a font advance alike drawn alone or
    // together).
    const bool joinRuns = dc.isPrinting();
    std::string run;
    int runX = 0;
    const platform::FontDescription* runFont = nullptr;
    auto flush = [&](int bottom) {
        if (run.empty())
            return;
        SelectedFont font(dc, *runFont);
        dc.textOut(runX, bottom, run);
        run.clear();
    };
    for (CParaMetrics* line = first; line && line != stop; line = GetNextLine(line)) {
        const int bottom = drawing.position.y + line->m_height;
        drawing.position.x += line->m_startOffset;
        for (int i = 0; i < line->GetPieceCount(); ++i) {
            CcsiFragment* fragment = line->m_fragments[static_cast<std::size_t>(i)];
            const int width = line->m_pieceWidths[static_cast<std::size_t>(i)];
            switch (fragment->GetType()) {
            case CcsiFragment::Tab:
                flush(bottom);
                drawing.position.x += width;
                continue;
            case CcsiFragment::Ole: {
                flush(bottom);
                auto& object = static_cast<CcsiOleFragment&>(*fragment);
                DrawOleItem(dc, object);
                drawing.position.x += object.GetRect().right - object.GetRect().left;
                continue;
            }
            case CcsiFragment::Text:
            case CcsiFragment::Entry:
                break;
            default:
                continue;
            }
            const std::string* text = m_root.GetFragmentText(fragment, repetition);
            const LayoutRange range = line->m_pieceRanges[static_cast<std::size_t>(i)];
            if (!text || text->empty() || range.start < 0 || static_cast<std::size_t>(range.start) >= text->size())
                continue;
            const std::size_t end =
                std::min(text->size(), static_cast<std::size_t>(std::max(range.end, range.start)) + 1);
            const std::string_view piece = std::string_view(*text).substr(static_cast<std::size_t>(range.start),
                                                                          end - static_cast<std::size_t>(range.start));
            const platform::FontDescription& font = m_root.FontFor(fragment, repetition);
            if (joinRuns) {
                if (!run.empty() && runFont != &font)
                    flush(bottom);
                if (run.empty()) {
                    runX = drawing.position.x;
                    runFont = &font;
                }
                run.append(piece);
            } else {
                SelectedFont selected(dc, font);
                dc.textOut(drawing.position.x, bottom, piece);
            }
            drawing.position.x += width;
        }
        flush(bottom);
        drawing.position.y += line->m_height;
        drawing.position.x = leftMargin;
    }
}

void CParaLayout::DrawOleItem(DeviceContext& dc, CcsiOleFragment& fragment)
{
    EmbeddedObjectPainter* painter = m_root.GetView().GetObjectPainter();
    if (!painter)
        return;
    const CcsiOleFragment::Rectangle& stored = fragment.GetRect();
    painter->DrawObject(dc, fragment, platform::Rect{stored.left, stored.top, stored.right, stored.bottom});
}
