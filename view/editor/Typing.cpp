// Typing, Backspace and Delete, and the spelling check's replacement (see
// Typing.h).
#include "view/editor/Typing.h"

#include "view/editor/Editor.h"
#include "view/editor/EditorHost.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <algorithm>
#include <vector>

namespace {

bool hasText(const CcsiFragment* fragment)
{
    const std::uint16_t type = fragment ? fragment->GetType() : std::uint16_t(CcsiFragment::Plain);
    return type == CcsiFragment::Text || type == CcsiFragment::Entry;
}

bool isTab(const CcsiFragment* fragment)
{
    return fragment && fragment->GetType() == CcsiFragment::Tab;
}

// The piece of the line that holds the column, and the columns before it.
int pieceOfColumn(const CParaMetrics& line, int column, int& before)
{
    before = 0;
    for (int i = 0; i < line.GetPieceCount(); ++i) {
        const int columns = line.GetPieceColumns(i);
        if (column < before + columns)
            return i;
        before += columns;
    }
    return -1;
}

} // namespace

void Typing::MarkChanged(const CcsiFragment* fragment, std::uint16_t repetition)
{
    CDocLayout* layout = m_editor.Layout();
    const auto* paragraph = fragment ? dynamic_cast<const CcsiParagraph*>(fragment->GetParent()) : nullptr;
    auto* section = paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
    if (!layout || !section)
        return;
    layout->MarkParagraphChanged(paragraph, repetition);
    m_editor.State().Changes().AppendChangedSection(section, repetition);
}

void Typing::RelayoutAndPlace(const CDocPosition& caret)
{
    m_editor.Host().RelayoutChanged();
    m_editor.m_posCaret = caret;
    const LineColumn at = m_editor.LineColumnOf(caret);
    if (at.IsValid())
        m_editor.Caret().PlaceCaretAtLine(at);
}

const CcsiFragment* Typing::EditableTextOf(const CcsiFragment* fragment, std::uint16_t repetition)
{
    if (!fragment || fragment->GetType() != CcsiFragment::Entry || repetition != 0)
        return fragment;
    CDocPosition at;
    at.m_pFragment = fragment;
    at.m_nRepetition = repetition;
    at.m_bValid = true;
    const CcsiFragment* text = m_editor.Fragments().FreezeEntryText(at, true);
    return text ? text : fragment;
}

bool Typing::TypeCharacter(const CcsiFragment* fragment, std::uint16_t repetition, int offset, char character)
{
    CDocLayout* layout = m_editor.Layout();
    if (layout && offset >= 0 && offset <= MaxOffset)
        fragment = EditableTextOf(fragment, repetition);
    std::string* text = layout ? layout->GetFragmentText(fragment, repetition) : nullptr;
    if (!text)
        return false;
    // A place beyond what one piece's text is typed into is refused
    // rather than moved somewhere the user did not type.
    if (offset < 0 || offset > MaxOffset) {
        m_editor.Host().Beep();
        return false;
    }
    const int at = std::min(offset, static_cast<int>(text->size()));
    text->insert(static_cast<std::size_t>(at), 1, character);
    MarkChanged(fragment, repetition);
    CDocPosition caret;
    caret.m_pFragment = fragment;
    caret.m_nRepetition = repetition;
    caret.m_nOffset = at + 1;
    caret.m_bValid = true;
    // After the character, on its line: a piece's end is that line's end
    // when nothing of the piece follows on it.
    caret.m_bLineEnd = at + 1 == static_cast<int>(text->size());
    RelayoutAndPlace(caret);
    return true;
}

void Typing::OnChar(unsigned char character)
{
    Editor& e = m_editor;
    if (!e.m_bAcceptChar || !e.m_posCaret.m_bValid || !e.IsEditing())
        return;
    CDocLayout* layout = e.Layout();
    const LineColumn at = e.CaretLineColumn();
    const CParaMetrics* line = e.CaretLine();
    if (!layout || !line)
        return;
    EditorHost& host = e.Host();
    if (character == '\t' || character == '\n' || character == '\r')
        return; // Tab and Enter act as keys
    host.SetModified();
    e.m_bCaretSaved = false;

    if (character == 8) {
        Backspace();
        return;
    }
    if (character < 0x20 || character > 0x7E)
        return;
    const CDocPosition caret = e.m_posCaret;
    const bool wasEmpty = line->GetColumnCount() == 0;
    if (isTab(caret.m_pFragment)) {
        // Beside a tab: at the end of the text before it when the caret
        // stands between them.
        int before = 0;
        const int piece = pieceOfColumn(*line, at.column, before);
        const CcsiFragment* previous = piece > 0 ? line->m_fragments[static_cast<std::size_t>(piece - 1)] : nullptr;
        if (previous && hasText(previous) && at.column > 0 && !e.Caret().IsCaretAtLineEnd()) {
            const std::string* text = layout->GetFragmentText(previous, caret.m_nRepetition);
            TypeCharacter(previous, caret.m_nRepetition, text ? static_cast<int>(text->size()) : 0,
                          static_cast<char>(character));
        } else {
            e.InsertTextBesideTab(static_cast<char>(character));
        }
        return;
    }
    if (!hasText(caret.m_pFragment))
        return;
    if (!TypeCharacter(caret.m_pFragment, caret.m_nRepetition, caret.m_nOffset, static_cast<char>(character)))
        return;
    if (wasEmpty && !e.Caret().IsParaAlignZero())
        e.Caret().CaretToLineEnd(true);
}

bool Typing::DecrementTabCount(const CcsiFragment* fragment, std::uint16_t repetition)
{
    CDocLayout* layout = m_editor.Layout();
    const auto* tab = dynamic_cast<const CcsiTabFragment*>(fragment);
    if (!layout || !tab)
        return false;
    const std::uint16_t count = layout->TabCountFor(tab, repetition);
    CCyclicEditor* cyclic = m_editor.State().GetCyclicEditor();
    const bool repeating = layout->GetFragmentSectionWord(fragment) != 0;
    std::uint16_t next = count > 1 ? static_cast<std::uint16_t>(count - 1) : 0;
    if (next == 0 && !repeating) {
        // A tab outside every repeating section goes with its last count.
        return m_editor.RemoveTabFragment(fragment);
    }
    // Inside a repeating section a count of 0 hides the tab in this
    // repetition only; the other repetitions keep theirs.
    if (repetition > 0 && cyclic)
        cyclic->SetTabCount(tab, repetition, next);
    else
        const_cast<CcsiTabFragment*>(tab)->SetTabCount(next);
    MarkChanged(fragment, repetition);
    return true;
}

void Typing::Backspace()
{
    Editor& e = m_editor;
    CDocLayout* layout = e.Layout();
    const LineColumn at = e.CaretLineColumn();
    const CParaMetrics* line = e.CaretLine();
    if (!layout || !line)
        return;
    EditorHost& host = e.Host();
    const CDocPosition caret = e.m_posCaret;
    const std::uint16_t repetition = caret.m_nRepetition;

    if (line->GetPieceCount() <= 1 && line->GetColumnCount() == 0) {
        if (at.line == 0) {
            host.Beep();
            return;
        }
        e.RemoveEmptyParagraphAtCaret();
        return;
    }
    if (at.column == 0) {
        if (at.line == 0) {
            host.Beep();
            return;
        }
        const auto* paragraph =
            caret.m_pFragment ? dynamic_cast<const CcsiParagraph*>(caret.m_pFragment->GetParent()) : nullptr;
        const bool paragraphStart = paragraph && paragraph->GetHead() == caret.m_pFragment && caret.m_nOffset == 0;
        if (paragraphStart) {
            e.RemoveIndentAtCaret();
            return;
        }
        // A continuation line: the caret goes to the end of the line above.
        const CParaMetrics* above = layout->GetLine(at.line - 1);
        e.Caret().PlaceCaretAtLine(LineColumn{at.line - 1, above ? above->GetColumnCount() : 0});
        return;
    }
    // The column before the caret.
    int before = 0;
    const int piece = pieceOfColumn(*line, at.column - 1, before);
    if (piece < 0)
        return;
    const CcsiFragment* target = line->m_fragments[static_cast<std::size_t>(piece)];
    if (isTab(target)) {
        if (DecrementTabCount(target, repetition)) {
            // A removed tab may have been the caret's fragment: the editor
            // moved the caret off it.
            CDocPosition after = e.m_posCaret;
            RelayoutAndPlace(after);
        }
        return;
    }
    if (!hasText(target))
        return; // embedded objects are not shown on this system
    const int offset = line->m_pieceRanges[static_cast<std::size_t>(piece)].start + (at.column - 1 - before);
    const std::string* shown = layout->GetFragmentText(target, repetition);
    if (!shown || offset < 0 || offset >= static_cast<int>(shown->size()))
        return;
    target = EditableTextOf(target, repetition);
    std::string* text = layout->GetFragmentText(target, repetition);
    if (!text || offset >= static_cast<int>(text->size()))
        return;
    text->erase(static_cast<std::size_t>(offset), 1);
    MarkChanged(target, repetition);
    CDocPosition place;
    place.m_pFragment = target;
    place.m_nRepetition = repetition;
    place.m_nOffset = offset;
    place.m_bValid = true;
    place.m_bLineEnd = offset == static_cast<int>(text->size()) && at.column >= line->GetColumnCount();
    RelayoutAndPlace(place);
}

void Typing::DeleteForward()
{
    Editor& e = m_editor;
    const CDocLayout* layout = e.Layout();
    const LineColumn at = e.CaretLineColumn();
    if (!layout || !at.IsValid())
        return;
    // At the very end of the document there is nothing after the caret to
    // delete: the Backspace that would follow would take the character
    // before it instead.
    if (at.line + 1 >= layout->GetLineCount() && e.Caret().IsCaretAtLineEnd()) {
        e.Host().Beep();
        return;
    }
    e.Caret().CaretRight(true);
    if (e.CaretLineColumn() == at)
        return;
    e.Host().SetModified();
    Backspace();
}

void Typing::ReplaceTextAt(int lineNumber, int column, int length, const std::string& replacement)
{
    CDocLayout* layout = m_editor.Layout();
    const CParaMetrics* line = layout ? layout->GetLine(lineNumber) : nullptr;
    if (!line || column < 0 || length < 0)
        return;
    const std::uint16_t repetition = layout->GetRepeatIndex(lineNumber);
    // The pieces the span covers, each with the part of its text inside.
    struct Part {
        const CcsiFragment* fragment;
        int first;
        int count;
    };
    std::vector<Part> parts;
    int before = 0;
    const int end = std::min(column + length, line->GetColumnCount());
    for (int i = 0; i < line->GetPieceCount(); ++i) {
        const int columns = line->GetPieceColumns(i);
        const int from = std::max(column, before);
        const int to = std::min(end, before + columns);
        const CcsiFragment* fragment = line->m_fragments[static_cast<std::size_t>(i)];
        if (to > from && hasText(fragment))
            parts.push_back(
                {fragment, line->m_pieceRanges[static_cast<std::size_t>(i)].start + (from - before), to - from});
        before += columns;
    }
    if (parts.empty())
        return;
    // Each piece keeps its share of the word, so that a word partly in
    // bold keeps its bold part where it was; the last takes the rest.
    std::size_t used = 0;
    for (Part& part : parts)
        part.fragment = EditableTextOf(part.fragment, repetition);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Part& part = parts[k];
        std::string* text = layout->GetFragmentText(part.fragment, repetition);
        if (!text || part.first > static_cast<int>(text->size()))
            continue;
        const std::size_t share = k + 1 == parts.size()
            ? replacement.size() - std::min(used, replacement.size())
            : std::min(static_cast<std::size_t>(part.count), replacement.size() - std::min(used, replacement.size()));
        text->replace(static_cast<std::size_t>(part.first),
                      std::min<std::size_t>(static_cast<std::size_t>(part.count),
                                            text->size() - static_cast<std::size_t>(part.first)),
                      replacement.substr(std::min(used, replacement.size()), share));
        used += share;
        MarkChanged(part.fragment, repetition);
    }
}
