// The description pane of the category browser: a scrolling child window
// that shows a CRichTextDoc laid out for the pane's width (taken once, when
// the pane is made, less a scroll bar's width). A click does not take the
// focus away from the browser. WM_VSCROLL with a line or page code scrolls
// it.
#pragma once

#include "platform/ui/ScrollView.h"
#include "shell/screens/CRichTextDoc.h"

#include <memory>
#include <string>

namespace shell {

class CRichTextView : public platform::ScrollView {
public:
    CRichTextView();
    ~CRichTextView() override;

    // The pane as a bordered child of parent over rect.
    bool Create(platform::Window* parent, const platform::Rect& rect);
    // Makes the document on first use, copies the text, lays it out and
    // repaints the pane; FALSE when the layout fails.
    bool SetText(const std::string& text);
    void Relayout();

    void onDraw(platform::DeviceContext& dc) override;
    void onSize(int type, int width, int height) override;

    CRichTextDoc* GetDocument() const { return m_document.get(); }
    int GetLayoutWidth() const { return m_layoutWidth; }
    int GetTextHeight() const { return m_textHeight; }

    // The width of a vertical scroll bar, taken from the layout width.
    static constexpr int ScrollBarWidth = 16;

private:
    std::unique_ptr<CRichTextDoc> m_document;
    int m_layoutWidth = 0;
    int m_textHeight = 0;
};

} // namespace shell
