// What the spelling check checks: the selection (anchor to caret, or to
// the mouse track when the selection was made with the mouse), in document
// order; with no selection, from the caret to the document's end; with an
// anchor but no caret, the whole document. And whether the check was told
// to stop.
#pragma once

#include "view/layout/CDocPosition.h"

class SearchableView;

class CSpellRange {
public:
    explicit CSpellRange(SearchableView& view);

    SearchableView& m_view;
    // Not set (m_bValid false): from the document's start.
    CDocPosition m_start;
    // Not set: to the document's end.
    CDocPosition m_end;
    // The user closed the dialog, or the checker said stop: the rest of the
    // line is verified without the dialog, and the check ends.
    bool m_bStop = false;
};
