// A view shows its document in the frame's client area between the bars.
// It paints through onDraw, hears of document changes through onUpdate and
// is told once per new or opened document (onInitialUpdate). Commands that
// reach a view go on to its document when the view does not take them.
#pragma once

#include "platform/ui/Window.h"

namespace platform {

class Document;
class FrameWindow;

class View : public Window {
public:
    View();
    ~View() override;

    // Makes the view's window in the frame and attaches it to the document.
    bool create(FrameWindow* frame, Document* document);
    Document* document() const { return m_document; }
    FrameWindow* frame() const { return m_frame; }

    // Told once, when the view has joined its document: before that
    // document is first made new or opened.
    virtual void onAttachedToDocument() {}
    virtual void onInitialUpdate() { onUpdate(nullptr, 0); }
    virtual void onUpdate(View* sender, long hint) { invalidate(); }
    virtual void onDraw(DeviceContext& dc) {}
    void onPaint(DeviceContext& dc) override { onDraw(dc); }

    bool routeCommand(int id) override;
    bool routeUpdate(CommandState& state) override;

protected:
    // Makes the view's own window in the frame; scrolling views make theirs.
    virtual bool createViewWindow(FrameWindow* frame);

private:
    friend class Document;
    Document* m_document = nullptr;
    FrameWindow* m_frame = nullptr;
};

} // namespace platform
