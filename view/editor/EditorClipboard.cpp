// Copy, Cut, Paste and the drag-move over the system clipboard, and the
// selection-wide operations of the editor (see EditorClipboard.h).
#include "view/editor/EditorClipboard.h"

#include "view/editor/Editor.h"
#include "view/editor/EditorHost.h"
#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CTstorage.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include "model/ErrorReporter.h"

#include "resources/ResourceIds.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <exception>
#include <random>

// A paragraph style as a copy found it, under the identity written for it.
// The content is kept, not the pooled item: Restore rebuilds the pool, and
// the item the copy saw may be gone by the paste.
struct EditorClipboard::CopiedParaStyle {
    std::uint32_t identity = 0;
    std::unique_ptr<CStorageItem> content;
};

namespace {

// The identities of one run of the program start at a random base, so
// that a block from another running copy names none of ours.
std::uint32_t IdentityBase()
{
    static const std::uint32_t base = [] {
        std::random_device device;
        return (static_cast<std::uint32_t>(device()) & 0x7FFF0000u) | 0x00010000u;
    }();
    return base;
}

// The line's text as it goes out as plain text: the layout's line text,
// column for column, with a tab as a tab (the layout shows it as one
// blank column).
std::string PlainLineText(const CDocLayout& layout, int line)
{
    std::string text = layout.GetLineText(line);
    for (std::size_t column = 0; column < text.size(); ++column) {
        if (text[column] != ' ')
            continue;
        CcsiFragment* fragment = nullptr;
        int character = 0;
        if (layout.FindFragmentAt(line, static_cast<int>(column), fragment, character) && fragment
            && fragment->GetType() == CcsiFragment::Tab)
            text[column] = '\t';
    }
    return text;
}

std::string Columns(const std::string& text, int from, int to)
{
    const int size = static_cast<int>(text.size());
    from = std::clamp(from, 0, size);
    to = std::clamp(to, from, size);
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

bool IsBefore(const LineColumn& a, const LineColumn& b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// Cuts plain text at its line breaks, whichever convention they follow.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else if (c != '\0') {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

unsigned EditorClipboard::ContentFormat()
{
    static const unsigned format = platform::Clipboard::registerFormat(ClipboardContent::FormatName);
    return format;
}

EditorClipboard::EditorClipboard(Editor& editor)
    : m_editor(editor),
      m_host(editor.Host()),
      m_fragments(m_host),
      m_paragraphs(m_host, m_fragments),
      m_formats(m_host, m_fragments)
{}

EditorClipboard::~EditorClipboard() = default;

bool EditorClipboard::GetSelection(CDocPosition& start, CDocPosition& end) const
{
    if (!m_editor.IsEditing() || !m_editor.HasSelection())
        return false;
    start = m_editor.m_posAnchor;
    end = m_editor.SelectionEnd();
    if (!FormatCommands::HasSelection(start, end))
        return false;
    m_fragments.OrderSelection(start, end);
    return true;
}

// --- The commands -------------------------------------------------------------

bool EditorClipboard::CanCutOrCopy() const
{
    CDocPosition start;
    CDocPosition end;
    return GetSelection(start, end);
}

void EditorClipboard::OnEditCopy()
{
    CDocPosition start;
    CDocPosition end;
    if (GetSelection(start, end))
        Copy(start, end);
}

void EditorClipboard::OnEditCut()
{
    CDocPosition start;
    CDocPosition end;
    FormatCommands::Outcome struck;
    if (!GetSelection(start, end) || !Cut(start, end, &struck))
        return;
    // The struck text is not laid out: the caret goes where it was (the
    // caret's own position names struck text now).
    m_editor.TakeFormatOutcome(struck);
}

void EditorClipboard::OnEditPaste()
{
    if (!m_editor.IsEditing())
        return;
    const platform::Point remembered = m_editor.CaretPoint();
    const CDocPosition at = m_editor.m_posCaret.m_bValid ? m_editor.m_posCaret : m_editor.m_posAnchor;
    CDocPosition start;
    CDocPosition end;
    GetSelection(start, end);
    const PasteResult result = PasteData(at, start, end);
    if (result == PasteResult::NothingToPaste)
        return;
    if (result == PasteResult::Failed) {
        ShowErrorText(PasteFailedText);
        return;
    }
    m_editor.ClearSelectionHighlight();
    m_editor.m_posAnchor.m_bValid = false;
    m_editor.m_posTrack.m_bValid = false;
    m_editor.Caret().PlaceCaretAt(CaretNavigator::OffsetCaretPoint(remembered));
}

void EditorClipboard::OnSelectAll()
{
    const CDocLayout* layout = m_editor.Layout();
    LineColumn start;
    LineColumn end;
    if (m_editor.IsEditing() && layout && DocumentRange(*layout, start, end))
        m_editor.SelectRange(start, end);
}

bool EditorClipboard::OnDoubleClick()
{
    m_editor.m_bWordSelected = true;
    const CDocLayout* layout = m_editor.Layout();
    LineColumn start;
    LineColumn end;
    if (!m_editor.IsEditing() || !layout || !WordAt(*layout, m_editor.CaretLineColumn(), start, end))
        return false;
    m_editor.ClearSelectionHighlight();
    m_editor.SelectRange(start, end);
    m_host.SetCursorShape(platform::CursorShape::Arrow);
    return true;
}

std::vector<platform::MenuItem> EditorClipboard::OnContextMenu()
{
    using platform::MenuItem;
    namespace Command = resources::Command;
    if (!m_editor.IsEditing())
        return {};
    const bool selection = CanCutOrCopy();
    if (!m_editor.HasSelection())
        m_editor.m_posAnchor.m_bValid = false;
    return {
        MenuItem::command(Command::Cut, "Cut", !selection), MenuItem::command(Command::Copy, "Copy", !selection),
        MenuItem::command(Command::Paste, "Paste"),         MenuItem::separatorItem(),
        MenuItem::command(Command::Find, "Find..."),        MenuItem::command(Command::SpellCheck, "Spell Check"),
    };
}

void EditorClipboard::OnAutoScrollTimer()
{
    CDocLayout* layout = m_editor.Layout();
    if (!layout || !m_editor.IsEditing())
        return;
    const CDocPosition& endPosition = m_editor.SelectionEnd();
    const LineColumn at = m_editor.LineColumnOf(endPosition);
    int line = 0;
    int scrollBy = 0;
    if (!at.IsValid() || !AutoScrollStep(*layout, at.line, m_editor.m_bAutoScrollDown, line, scrollBy))
        return;
    const platform::Rect visible = m_host.GetVisibleRect();
    m_host.ScrollTo(
        platform::Point{m_editor.m_bAutoScrollDown ? 0 : visible.left, std::max(0, visible.top + scrollBy)});
    const int columns = static_cast<int>(layout->GetLineText(line).size());
    CDocPosition moved = layout->PositionAt(LineColumn{line, std::min(at.column, columns)});
    if (!moved.m_bValid)
        return;
    if (m_editor.m_posTrack.m_bValid)
        m_editor.m_posTrack = moved;
    else
        m_editor.m_posCaret = moved;
    if (!m_editor.m_bDragMove) {
        if (m_editor.m_bAutoScrollDown)
            m_editor.DrawSelectionFrame(moved);
        else
            m_editor.DrawSelectionFrame2(moved);
    }
}

// --- Copy ---------------------------------------------------------------------

EditorClipboard::Copied EditorClipboard::CopySelection(const CDocPosition& startPosition,
                                                       const CDocPosition& endPosition)
{
    Copied copied;
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout)
        return copied;
    LineColumn start = layout->LineColumnOf(startPosition);
    LineColumn end = layout->LineColumnOf(endPosition);
    if (!start.IsValid() || !end.IsValid())
        return copied;
    if (IsBefore(end, start))
        std::swap(start, end);

    // The plain text: the line texts between the two places, joined with
    // the line breaks of Windows text.
    if (start.line == end.line) {
        copied.plainText = Columns(PlainLineText(*layout, start.line), start.column, end.column);
    } else {
        const std::string first = PlainLineText(*layout, start.line);
        copied.plainText = Columns(first, start.column, static_cast<int>(first.size())) + "\r\n";
        for (int line = start.line + 1; line < end.line; ++line)
            copied.plainText += PlainLineText(*layout, line) + "\r\n";
        copied.plainText += Columns(PlainLineText(*layout, end.line), 0, end.column);
    }

    // The pieces: one per fragment the walk meets, its characters from the
    // first taken to the last, in the repetition it shows in.
    m_copiedParaStyles.clear();
    CcsiFragment* fragment = nullptr;
    int first = 0;
    int past = 0;
    const CcsiFragment* previous = nullptr;
    std::uint16_t previousRepetition = 0;
    int previousFirst = 0;
    int previousPast = 0;
    bool more = layout->BeginRangeWalk(start.line, start.column, end.line, end.column, fragment, first, past);
    while (more) {
        const std::uint16_t repetition = layout->GetWalkRepetition();
        const bool continues = fragment == previous && repetition == previousRepetition;
        const bool hasText = fragment->GetType() == CcsiFragment::Text || fragment->GetType() == CcsiFragment::Entry;
        if (continues && hasText && !copied.pieces.empty()) {
            // The fragment goes on from the line above: one piece still.
            previousPast = std::max(previousPast, past);
            const std::string* text = layout->GetFragmentText(fragment, repetition);
            if (text)
                copied.pieces.back().text = Columns(*text, previousFirst, previousPast);
        } else if (!continues) {
            auto* paragraph = dynamic_cast<CcsiParagraph*>(fragment->GetParent());
            if (!copied.pieces.empty() && paragraph && paragraph->GetHead() == fragment && first == 0) {
                ClipboardPiece start;
                start.kind = ClipboardPiece::ParagraphStart;
                auto copiedStyle = std::make_unique<CopiedParaStyle>();
                copiedStyle->identity = IdentityBase() + static_cast<std::uint32_t>(m_copiedParaStyles.size());
                if (const CcsiParaStyle* style = layout->ParaStyleFor(paragraph, repetition))
                    copiedStyle->content.reset(style->Clone());
                start.paraStyleId = copiedStyle->identity;
                m_copiedParaStyles.push_back(std::move(copiedStyle));
                copied.pieces.push_back(std::move(start));
            }
            ClipboardPiece piece;
            bool adds = true;
            switch (fragment->GetType()) {
            case CcsiFragment::Text:
            case CcsiFragment::Entry: {
                piece.kind = ClipboardPiece::Text;
                const std::string* text = layout->GetFragmentText(fragment, repetition);
                piece.text = text ? Columns(*text, first, past) : std::string();
                break;
            }
            case CcsiFragment::Tab:
                piece.kind = ClipboardPiece::Tab;
                piece.tabCount = layout->TabCountFor(static_cast<const CcsiTabFragment*>(fragment), repetition);
                break;
            default:
                adds = false;
                break;
            }
            if (adds) {
                if (const CcsiCharStyle* style = layout->CharStyleFor(fragment, repetition))
                    piece.SetStyle(*style);
                copied.pieces.push_back(std::move(piece));
            }
            previousFirst = first;
            previousPast = past;
        }
        previous = fragment;
        previousRepetition = repetition;
        more = layout->NextRangePiece(fragment, first, past);
    }
    return copied;
}

bool EditorClipboard::Copy(const CDocPosition& start, const CDocPosition& end)
{
    if (m_host.GetViewState() != ViewLayoutState::StateEditor || !start.m_bValid || !end.m_bValid || start == end)
        return false;
    Copied copied = CopySelection(start, end);
    if (copied.pieces.empty() && copied.plainText.empty())
        return false;
    platform::Clipboard::setData({
        platform::Clipboard::Item{0, std::vector<std::uint8_t>(copied.plainText.begin(), copied.plainText.end())},
        platform::Clipboard::Item{ContentFormat(), ClipboardContent::Write(copied.pieces)},
    });
    return true;
}

bool EditorClipboard::Cut(const CDocPosition& start, const CDocPosition& end, FormatCommands::Outcome* struck)
{
    if (!Copy(start, end))
        return false;
    const FormatCommands::Outcome outcome = m_formats.StrikeSelection(start, end);
    if (struck)
        *struck = outcome;
    m_host.SetModified();
    return true;
}

// --- Paste --------------------------------------------------------------------

bool EditorClipboard::CanPaste() const
{
    return m_host.GetViewState() == ViewLayoutState::StateEditor
        && (platform::Clipboard::hasFormat(ContentFormat()) || platform::Clipboard::hasFormat(0));
}

EditorClipboard::PasteResult EditorClipboard::PasteData(const CDocPosition& at, const CDocPosition& selectionStart,
                                                        const CDocPosition& selectionEnd)
{
    CDocLayout* layout = m_host.GetScreenLayout();
    if (m_host.GetViewState() != ViewLayoutState::StateEditor || !layout)
        return PasteResult::Failed;

    // What is pasted is read and checked whole first: data that cannot be
    // used changes nothing, not even the selection.
    std::vector<ClipboardPiece> pieces;
    bool fromText = false;
    if (platform::Clipboard::hasFormat(ContentFormat())) {
        std::optional<std::vector<std::uint8_t>> bytes = platform::Clipboard::data(ContentFormat());
        if (!bytes || !ClipboardContent::Read(*bytes, pieces))
            return PasteResult::Failed;
    } else if (platform::Clipboard::hasFormat(0)) {
        fromText = true;
        const std::optional<std::string> text = platform::Clipboard::text();
        if (!text)
            return PasteResult::Failed;
        const std::vector<std::string> lines = SplitLines(*text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                ClipboardPiece lineBreak;
                lineBreak.kind = ClipboardPiece::ParagraphStart;
                pieces.push_back(std::move(lineBreak));
            }
            // A tab becomes a tab fragment, as a copy writes one.
            std::size_t from = 0;
            while (from <= lines[i].size()) {
                const std::size_t tab = std::min(lines[i].find('\t', from), lines[i].size());
                if (tab > from) {
                    ClipboardPiece piece;
                    piece.kind = ClipboardPiece::Text;
                    piece.text = lines[i].substr(from, tab - from);
                    pieces.push_back(std::move(piece));
                }
                if (tab < lines[i].size()) {
                    ClipboardPiece piece;
                    piece.kind = ClipboardPiece::Tab;
                    pieces.push_back(std::move(piece));
                }
                from = tab + 1;
            }
        }
    }
    if (pieces.empty())
        return PasteResult::NothingToPaste;
    if (!at.m_bValid || !at.m_pFragment)
        return PasteResult::Failed;

    // The body changes in several steps and is laid out once at the end;
    // nothing is painted between them.
    platform::WaitCursor wait;
    try {
        return InsertPieces(at, selectionStart, selectionEnd, pieces, fromText);
    } catch (const std::exception&) {
        // What was linked in before the failure stays, and is shown.
        m_host.RelayoutFrom(at.m_nRepetition);
        return PasteResult::Failed;
    }
}

EditorClipboard::PasteResult EditorClipboard::InsertPieces(const CDocPosition& at, const CDocPosition& selectionStart,
                                                           const CDocPosition& selectionEnd,
                                                           std::vector<ClipboardPiece>& pieces, bool fromText)
{
    const bool hasSelection = FormatCommands::HasSelection(selectionStart, selectionEnd);
    // A drop after a cut was taken before the cut's strike-out split its
    // fragment.
    CDocPosition position = DropAfterCut(at);
    if (hasSelection) {
        const FormatCommands::Outcome struck = m_formats.StrikeSelection(selectionStart, selectionEnd);
        // The strike splits fragments at the selection's ends; a paste at
        // the selection goes where the struck text was.
        if (struck.done && struck.caret.m_bValid && (at == selectionStart || at == selectionEnd))
            position = struck.caret;
    }

    // Taken after the strike-out, which lays out again.
    CDocLayout* layout = m_host.GetScreenLayout();
    const std::uint16_t repetition = position.m_nRepetition;
    auto* fragmentAt = const_cast<CcsiFragment*>(position.m_pFragment);
    auto* paragraph = fragmentAt ? dynamic_cast<CcsiParagraph*>(fragmentAt->GetParent()) : nullptr;
    if (!layout || !paragraph)
        return PasteResult::Failed;
    // Plain text takes the style of the fragment it goes into.
    ClipboardPiece textStyle;
    if (const CcsiCharStyle* style = layout->CharStyleFor(fragmentAt, repetition))
        textStyle.SetStyle(*style);

    // The first piece goes before the position's fragment when the
    // position is at its start, else after the left part of its split.
    CcsiFragment* after = nullptr;
    CcsiFragment* before = nullptr;
    if (m_fragments.IsAtFragmentStart(position) || position.m_nOffset <= 0) {
        before = fragmentAt;
    } else {
        const FragmentEditor::Split split = m_fragments.SplitFragmentAt(position, FragmentEditor::NewAfter);
        after = split.IsDone() ? split.left : fragmentAt;
    }
    std::vector<const CcsiParagraph*> changed{paragraph};
    for (ClipboardPiece& piece : pieces) {
        if (piece.kind == ClipboardPiece::ParagraphStart) {
            // Before the paragraph's first fragment an empty one stays
            // behind, and the paragraph's text all moves down.
            if (!after) {
                ClipboardPiece empty = textStyle;
                empty.kind = ClipboardPiece::Text;
                empty.text.clear();
                after = InsertPiece(empty, nullptr, before, paragraph, repetition);
                before = nullptr;
                if (!after)
                    break;
            }
            ParagraphSplitter::SplitPlace place;
            place.fragment = after;
            place.paragraph = paragraph;
            place.section = dynamic_cast<CcsiSection*>(paragraph->GetParent());
            place.column = 1;
            place.repetition = repetition;
            const CcsiParaStyle* style = fromText ? nullptr : PastedParaStyle(piece.paraStyleId);
            CcsiParagraph* next = m_paragraphs.SplitParagraph(place, style);
            if (!next || !next->GetHead())
                break;
            paragraph = next;
            after = static_cast<CcsiFragment*>(next->GetHead());
            changed.push_back(paragraph);
            continue;
        }
        if (fromText) {
            piece.styleWordA = textStyle.styleWordA;
            piece.styleHideWhenEmpty = textStyle.styleHideWhenEmpty;
            piece.font = textStyle.font;
        }
        CcsiFragment* inserted = InsertPiece(piece, after, after ? nullptr : before, paragraph, repetition);
        if (!inserted)
            break;
        after = inserted;
        before = nullptr;
    }

    for (const CcsiParagraph* paragraphChanged : changed)
        m_fragments.SetParagraphDirty(paragraphChanged, repetition);
    m_host.RelayoutFrom(repetition);
    m_host.SetModified();
    return PasteResult::Pasted;
}

CcsiFragment* EditorClipboard::InsertPiece(const ClipboardPiece& piece, CcsiFragment* after, CcsiFragment* before,
                                           CcsiParagraph* paragraph, std::uint16_t repetition)
{
    const bool tab = piece.kind == ClipboardPiece::Tab;
    CcsiFragment* reference = after ? after : before;
    const int placement = after ? FragmentEditor::After : before ? FragmentEditor::Before : FragmentEditor::Last;
    CcsiFragment* fragment =
        m_fragments.InsertFragment(paragraph, reference, tab ? std::string() : piece.text, repetition, placement,
                                   tab ? FragmentEditor::TabKind : FragmentEditor::TextKind);
    if (!fragment)
        return nullptr;
    ViewLayoutState& state = m_host.GetLayoutState();
    CcsiCharStyle style;
    piece.CopyStyleTo(style);
    // Hide-when-empty ties a run of fragments to the answer of the entry
    // in it; pasted text has no entry, so with it the run would never show.
    style.SetHideWhenEmpty(0);
    if (repetition > 0 && state.GetCyclicEditor()) {
        state.GetCyclicEditor()->SetFragmentStyle(style, repetition, fragment);
        if (tab)
            state.GetCyclicEditor()->SetTabCount(static_cast<CcsiTabFragment*>(fragment), repetition, piece.tabCount);
    } else {
        CcsiDocInfo* info = state.GetDocInfo();
        if (CTstorage* pool = info ? info->GetCharStylePool() : nullptr) {
            // The fragment was made with its neighbour's style, which it
            // no longer holds.
            CcsiCharStyle* made = fragment->GetCharStyle();
            fragment->SetCharStyle(static_cast<CcsiCharStyle*>(CTstorage::FindOrAdd(pool, style)));
            if (made)
                CTstorage::Release(made);
        }
        if (tab)
            static_cast<CcsiTabFragment*>(fragment)->SetTabCount(piece.tabCount);
    }
    return fragment;
}

const CcsiParaStyle* EditorClipboard::PastedParaStyle(std::uint32_t identity) const
{
    CDocLayout* layout = m_host.GetScreenLayout();
    CcsiDocInfo* info = layout ? layout->GetView().GetDocInfo() : nullptr;
    CTstorage* pool = info ? info->GetParaStylePool() : nullptr;
    if (!pool)
        return nullptr;
    for (const auto& copied : m_copiedParaStyles) {
        if (copied->identity != identity || !copied->content)
            continue;
        // Only a style its own document's pool still holds: another
        // copy's identity, or a pool rebuilt since, names none.
        for (CTleaf* item = pool->GetHead(); item; item = pool->GetNext(item)) {
            auto* style = dynamic_cast<CcsiParaStyle*>(item);
            if (style && style->IsEqual(*copied->content))
                return style;
        }
    }
    return nullptr;
}

EditorClipboard::PasteResult EditorClipboard::MoveSelection(const CDocPosition& start, const CDocPosition& end,
                                                            const CDocPosition& drop)
{
    // The drop was taken as a position before the cut changed the layout;
    // the paste moves it onto the half of the strike-out's split that now
    // holds its character.
    if (!drop.m_bValid || !Cut(start, end))
        return PasteResult::Failed;
    CDocPosition none;
    return PasteData(drop, none, none);
}

CDocPosition EditorClipboard::DropAfterCut(CDocPosition drop) const
{
    // The strike-out keeps the left part of a split fragment in the
    // fragment and puts the rest in new ones after it: an offset past the
    // fragment's text now lies in those.
    auto* fragment = const_cast<CcsiFragment*>(drop.m_pFragment);
    CTnode* paragraph = fragment ? fragment->GetParent() : nullptr;
    while (fragment && paragraph && fragment->GetType() == CcsiFragment::Text) {
        const std::string* text = m_fragments.GetFragmentText(fragment, drop.m_nRepetition);
        const int length = text ? static_cast<int>(text->size()) : 0;
        if (drop.m_nOffset <= length)
            break;
        auto* next = dynamic_cast<CcsiFragment*>(paragraph->GetNext(fragment));
        if (!next || next->GetType() != CcsiFragment::Text)
            break;
        drop.m_nOffset -= length;
        fragment = next;
        drop.m_pFragment = next;
    }
    return drop;
}

// --- The selection as a whole ---------------------------------------------------

bool EditorClipboard::DocumentRange(const CDocLayout& layout, LineColumn& start, LineColumn& end)
{
    const int count = layout.GetLineCount();
    if (count <= 0)
        return false;
    start = LineColumn{0, 0};
    end = LineColumn{count - 1, static_cast<int>(layout.GetLineText(count - 1).size())};
    return true;
}

bool EditorClipboard::WordAt(const CDocLayout& layout, LineColumn at, LineColumn& start, LineColumn& end)
{
    if (!at.IsValid() || at.line >= layout.GetLineCount())
        return false;
    const std::string text = PlainLineText(layout, at.line);
    const int size = static_cast<int>(text.size());
    auto isSeparator = [&](int column) {
        return text[static_cast<std::size_t>(column)] == ' ' || text[static_cast<std::size_t>(column)] == '\t';
    };
    if (at.column < 0 || at.column >= size || isSeparator(at.column))
        return false;
    int first = at.column;
    while (first > 0 && !isSeparator(first - 1))
        --first;
    // The word and the blanks after it, up to the next word's start; a
    // tab ends it, since a tab is no part of a word.
    int past = at.column;
    while (past < size && !isSeparator(past))
        ++past;
    while (past < size && text[static_cast<std::size_t>(past)] == ' ')
        ++past;
    start = LineColumn{at.line, first};
    end = LineColumn{at.line, past};
    return true;
}

bool EditorClipboard::AutoScrollStep(const CDocLayout& layout, int line, bool down, int& newLine, int& scrollBy)
{
    const int count = layout.GetLineCount();
    if (line < 0 || line >= count)
        return false;
    if (down) {
        if (line + 1 >= count)
            return false;
        newLine = line + 1;
    } else {
        if (line == 0)
            return false;
        newLine = line - 1;
    }
    // The line's whole height both ways (its range is inclusive), so that
    // scrolling down and back up returns to the same place.
    const LayoutRange range = layout.GetLineRange(newLine);
    const int height = range.end - range.start + 1;
    scrollBy = down ? height : -height;
    return true;
}
