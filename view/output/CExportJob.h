// The state of one export to RTF, a word-processor document or text: the
// format, the view whose layout is written, and the link with the word
// processor, which the job owns and drops (with its temporary folder) when
// it goes at the end of the command.
#pragma once

#include "view/output/CWordLinkDlg.h"

#include <cstdint>
#include <memory>

class ViewLayoutState;

class CExportJob {
public:
    enum Format : std::uint16_t { Rtf = 1, WordDocument = 2, Text = 3 };

    // Stores the view and makes and starts the word-processor link; false
    // when the link cannot be made.
    bool StartWordLink(ViewLayoutState& view);

    std::uint16_t m_format = Rtf;
    std::unique_ptr<CWordLinkDlg> m_pWordLink;
    ViewLayoutState* m_pView = nullptr;
};
