// The extent of the document as an embedded item.
#include "document/CHomelexSrvrItem.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentView.h"

long CHomelexSrvrItem::pixelsToHimetric(long pixels)
{
    // 2540 HIMETRIC units to the inch, rounded to the nearest unit.
    return (pixels * 2540 + ScreenPixelsPerInch / 2) / ScreenPixelsPerInch;
}

ItemExtent CHomelexSrvrItem::OnGetExtent() const
{
    const DocumentView* view = m_document.GetFirstView();
    if (!view)
        return {3000, 3000};
    return {pixelsToHimetric(view->ClientWidth()), pixelsToHimetric(PageHeightPixels)};
}
