// One export's state (see CExportJob.h).
#include "view/output/CExportJob.h"

#include <new>

// The nothrow new gives null when memory runs out, which is what makes the false return reachable.
bool CExportJob::StartWordLink(ViewLayoutState& view)
{
    m_pView = &view;
    m_pWordLink.reset(new (std::nothrow) CWordLinkDlg);
    if (!m_pWordLink)
        return false;
    m_pWordLink->Start();
    return true;
}
