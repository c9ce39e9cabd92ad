// Run-time static texts over the toolkit's label.

#include "platform/ui/StaticControl.h"
#include "platform/ui/WindowBridge.h"
#include "platform/ui/ChildControlBridge.h"

#include "platform/ui/ControlSupportPrivate.h"

#include <QLabel>

namespace platform {

// Shows a text through a Qt label while keeping its own copy, so the text can be read back without
// asking the label. Creating fails if the control already exists or the parent has no widget.
StaticControl::~StaticControl()
{
    destroy();
}

bool StaticControl::create(Window* parent, const std::string& text, const Rect& rect, int id, bool visible)
{
    if (exists() || !parent || !widgetOf(*parent))
        return false;
    auto* label = new QLabel(widgetOf(*parent));
    // Keeps Qt from detecting markup, so "<b>" shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ChildControlBridge::adopt(*this, label, parent, rect, id);
    // Comes after adopt, since setText finds the label through widgetOf.
    setText(text);
    label->setVisible(visible);
    return true;
}

void StaticControl::setText(const std::string& text)
{
    m_text = text;
    if (auto* label = qobject_cast<QLabel*>(widgetOf(*this)))
        label->setText(toQtText(text));
}

} // namespace platform
