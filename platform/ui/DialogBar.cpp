// Dialog bars: a dialog template as a child window docked in the frame.

#include "platform/ui/DialogBar.h"
#include "platform/ui/WindowBridge.h"

#include "platform/ui/FrameWindow.h"

#include <QVariant>
#include <QWidget>

namespace platform {

// A namespace-scope const is internal to its source file by default; this declaration gives the
// definition below external linkage.
extern const char* const AcceleratorExceptionsProperty;
const char* const AcceleratorExceptionsProperty = "homelexAcceleratorExceptions";

DialogBar::DialogBar() : Dialog(DialogTemplate{}, nullptr) {}

DialogBar::~DialogBar()
{
    // Virtual calls made during destruction still reach this class's overrides here, which they
    // could not from the base destructor.
    destroy();
}

bool DialogBar::create(FrameWindow* frame, int templateId, BarAlign align, int barId)
{
    if (!frame || !frame->exists())
        return false;
    const DialogTemplate* found = Dialog::findTemplate(templateId);
    if (!found)
        return false;
    // Work on a copy, so the Child flag stays out of the registered template.
    DialogTemplate bar = *found;
    bar.flags |= DialogFlag::Child;
    setTemplate(bar);
    m_frame = frame;
    m_barId = barId;
    if (!createWindow(frame, true))
        return false;
    // A bar is as high as its template and as wide as the frame.
    QWidget* w = widgetOf(*this);
    int height = w->height();
    w->setMinimumSize(0, height);
    w->setMaximumSize(QWIDGETSIZE_MAX, height);
    frame->addControlBar(this, barId, align);
    updateData(false);
    return true;
}

void DialogBar::setAcceleratorExceptions(const std::vector<Key>& keys)
{
    QVariantList list;
    // Packs the modifiers above the low 16 bits: key 0x41 with modifiers 1 becomes 0x10041.
    for (const Key& key : keys)
        list.append(QVariant::fromValue(key.virtualKey | static_cast<int>(key.modifiers << 16)));
    // Without a widget the list is dropped, so call this after create.
    if (QWidget* w = widgetOf(*this))
        w->setProperty(AcceleratorExceptionsProperty, list);
}

void DialogBar::onCommandMessage(int id)
{
    // Dialog's version is bypassed: unhandled ids, 1 and 2 included, go to the frame.
    if (handleCommand(id))
        return;
    if (m_frame)
        m_frame->onCommandMessage(id);
}

} // namespace platform
