// What the editor will do for Find and the spelling check, done plainly
// over the real view's layout until the editor is there: the view's three
// positions as the test sets them, a selection that moves the caret as the
// editor's does (to the span's end forward, to its start backward) and is
// recorded, text replaced at a column in the fragment that holds it, and
// the view's own re-layout of what changed. The Spell Check dialog is the
// program's own (the default of SearchableView), driven by the test.
#pragma once

#include "view/output/SearchableView.h"

#include <string>
#include <vector>

class CHomelexView;
class ViewLayoutState;

namespace viewtest {

class EditorStandIn : public SearchableView {
public:
    explicit EditorStandIn(CHomelexView& view);

    CDocLayout* GetLayout() const override;
    const CDocPosition& GetCaretPosition() const override { return m_caret; }
    const CDocPosition& GetAnchorPosition() const override { return m_anchor; }
    const CDocPosition& GetTrackPosition() const override { return m_track; }
    void SelectColumnSpan(int line, int column, int length, bool backward) override;
    void ClearSelectionHighlight() override { ++highlightsCleared; }
    void ReplaceTextAt(int line, int column, int length, const std::string& text) override;
    void RelayoutChanged() override;

    void setCaret(int line, int column) { place(m_caret, line, column); }
    void setAnchor(int line, int column) { place(m_anchor, line, column); }
    void setTrack(int line, int column) { place(m_track, line, column); }
    void clearPositions();

    struct Selection {
        int line;
        int column;
        int length;
        bool backward;
        bool operator==(const Selection&) const = default;
    };
    std::vector<Selection> selections;
    int highlightsCleared = 0;

private:
    void place(CDocPosition& position, int line, int column) const;

    CHomelexView& m_view;
    ViewLayoutState& m_state;
    CDocPosition m_caret;
    CDocPosition m_anchor;
    CDocPosition m_track;
};

} // namespace viewtest
