// Views: a painting child of the frame, attached to its document.

#include "platform/ui/View.h"
#include "platform/ui/WindowBridge.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWindow.h"

#include <QWidget>

namespace platform {

View::View() = default;

// The view is taken out of its document and frame while its window still exists. The destroy()
// here runs onDestroy as View has it, since overrides of classes derived from View are already
// gone; the one in ~Window then finds no widget and returns.
View::~View()
{
    if (m_document)
        m_document->removeView(this);
    if (m_frame && m_frame->activeView() == this)
        m_frame->setView(nullptr);
    destroy();
}

bool View::create(FrameWindow* frame, Document* document)
{
    if (!frame || !frame->exists())
        return false;
    m_frame = frame;
    if (!createViewWindow(frame))
        return false;
    widgetOf(*this)->setAutoFillBackground(true);
    QPalette palette = widgetOf(*this)->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widgetOf(*this)->setPalette(palette);
    widgetOf(*this)->setFocusPolicy(Qt::StrongFocus);
    if (document)
        document->addView(this);
    frame->setView(this);
    // Comes last, so that an override finds the window made and the frame already given the view.
    // Without a document it is not called.
    if (document)
        onAttachedToDocument();
    return true;
}

bool View::createViewWindow(FrameWindow* frame)
{
    return createPlainWindow(frame);
}

bool View::routeCommand(int id)
{
    if (handleCommand(id))
        return true;
    return m_document && m_document->handleCommand(id);
}

bool View::routeUpdate(CommandState& state)
{
    if (updateCommand(state))
        return true;
    return m_document && m_document->updateCommand(state);
}

} // namespace platform
