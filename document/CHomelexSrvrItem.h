// The item through which another program would show this document
// embedded in its own: the document's extent and its drawing. On this
// platform no program embeds a Homelex document (there is no in-place
// activation between programs), so only the extent is computed; a
// document's own OLE items survive open and save as the document keeps
// their "Contents" stream and "Embedding n" storages unchanged.
#pragma once

class CHomelexDoc;

struct ItemExtent {
    long width = 0; // HIMETRIC units (0.01 mm)
    long height = 0;
};

class CHomelexSrvrItem {
public:
    // Pixels of the screen per logical inch, as the text mapping mode of a
    // screen device context counts them.
    static constexpr int ScreenPixelsPerInch = 96;
    static constexpr int PageHeightPixels = 768;

    explicit CHomelexSrvrItem(CHomelexDoc& document) : m_document(document) {}

    CHomelexDoc& GetDocument() const { return m_document; }
    // The content extent: the first view's client width by 768 pixels in
    // HIMETRIC, whatever the view's height; 3000 by 3000 without a view.
    ItemExtent OnGetExtent() const;

    static long pixelsToHimetric(long pixels);

private:
    CHomelexDoc& m_document;
};
