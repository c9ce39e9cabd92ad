// The editor's part of Find and the spelling check, done plainly (see
// EditorStandIn.h).
#include "tests/view/support/EditorStandIn.h"

#include "view/CHomelexView.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <algorithm>

namespace viewtest {

// Works on the layout of a real view, reached through the view's layout state; both are held by
// reference, so the view must outlive this object. Selecting records the request and moves anchor
// and caret. Replacing edits the fragment's text, marks the paragraph and queues its section, and
// RelayoutChanged then has the view lay out what was queued.
EditorStandIn::EditorStandIn(CHomelexView& view) : m_view(view), m_state(view.LayoutState()) {}

CDocLayout* EditorStandIn::GetLayout() const
{
    return m_state.GetLayout();
}

void EditorStandIn::place(CDocPosition& position, int line, int column) const
{
    position = PositionAtLineColumn(line, column);
}

void EditorStandIn::clearPositions()
{
    m_caret = CDocPosition();
    m_anchor = CDocPosition();
    m_track = CDocPosition();
}

void EditorStandIn::SelectColumnSpan(int line, int column, int length, bool backward)
{
    selections.push_back({line, column, length, backward});
    // Column 5 with length 3 gives anchor 8 and caret 5 backward, anchor 5 and caret 8 forward.
    if (backward) {
        place(m_anchor, line, column + length);
        place(m_caret, line, column);
    } else {
        place(m_anchor, line, column);
        place(m_caret, line, column + length);
    }
}

void EditorStandIn::ReplaceTextAt(int line, int column, int length, const std::string& text)
{
    CDocLayout* layout = GetLayout();
    CcsiFragment* fragment = nullptr;
    int character = 0;
    if (!layout || !layout->FindFragmentAt(line, column, fragment, character))
        return;
    const std::uint16_t repetition = layout->GetRepeatIndex(line);
    std::string* shown = layout->GetFragmentText(fragment, repetition);
    // An offset equal to the size is allowed and appends; beyond it replace would throw. A length
    // running past the end is cut to what is left.
    if (!shown || static_cast<std::size_t>(character) > shown->size())
        return;
    shown->replace(static_cast<std::size_t>(character), static_cast<std::size_t>(length), text);
    auto* paragraph = dynamic_cast<CcsiParagraph*>(fragment->GetParent());
    auto* section = paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
    if (!section || !layout->MarkParagraphChanged(paragraph, repetition))
        return;
    layout->SetDirty(true);
    // Queued under the same repetition the text was fetched with.
    m_state.Changes().AppendChangedSection(section, repetition);
}

void EditorStandIn::RelayoutChanged()
{
    m_view.RelayoutChanged();
}

} // namespace viewtest
