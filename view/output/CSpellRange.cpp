// The range of a spelling check (see CSpellRange.h).
#include "view/output/CSpellRange.h"

#include "view/output/SearchableView.h"

// With a valid anchor and caret, the range runs from the anchor to the track position, or to the
// caret if that is not valid, and is then put in order. Without an anchor only the start is set.
CSpellRange::CSpellRange(SearchableView& view) : m_view(view)
{
    const CDocPosition& anchor = view.GetAnchorPosition();
    const CDocPosition& caret = view.GetCaretPosition();
    const CDocPosition& track = view.GetTrackPosition();
    if (anchor.m_bValid && caret.m_bValid) {
        m_start = anchor;
        m_end = track.m_bValid ? track : caret;
        view.OrderSelection(m_start, m_end);
    } else if (!anchor.m_bValid) {
        m_start = caret;
    }
}
