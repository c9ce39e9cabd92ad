// The caret: a small black child widget that blinks every 530 ms.

#include "platform/ui/Caret.h"
#include "platform/ui/WindowBridge.h"

#include "platform/ui/Window.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

// The single caret of the program, shared by all the static methods. The bar is a child of the
// owner's widget and may be deleted with it; the QPointers then turn null, and owner is used only
// while bar is set.
struct Caret::Parts {
    Window* owner = nullptr;
    QPointer<QWidget> bar;
    QPointer<QTimer> blink;
    Size size;
    Point position;
    int hideCount = 1; // made hidden
};

namespace {

Caret::Parts& parts()
{
    static Caret::Parts state;
    return state;
}

// Brings the bar in line with the state after each change. Restarting the timer begins a full
// blink interval with the bar visible, so a caret that keeps moving stays solid.
void refresh()
{
    Caret::Parts& p = parts();
    if (!p.bar)
        return;
    // At least one pixel each way, so a caret of width 0 can still be seen.
    p.bar->setGeometry(p.position.x, p.position.y, std::max(1, p.size.width), std::max(1, p.size.height));
    p.bar->setVisible(p.hideCount == 0);
    if (p.blink) {
        if (p.hideCount == 0)
            p.blink->start();
        else
            p.blink->stop();
    }
}

} // namespace

void Caret::create(Window& owner, Size size)
{
    // Comes before the host check, so a failed create leaves no caret at all.
    destroy();
    QWidget* host = widgetOf(owner);
    if (!host)
        return;
    // A scroll area draws its content in the viewport, so the caret must be a child of that to sit
    // over it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(host))
        host = area->viewport();
    Parts& p = parts();
    p.owner = &owner;
    p.size = size;
    p.position = Point{0, 0};
    p.hideCount = 1;
    p.bar = new QWidget(host);
    // Mouse clicks on the bar go to the text beneath it.
    p.bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    p.bar->setAutoFillBackground(true);
    QPalette palette = p.bar->palette();
    palette.setColor(QPalette::Window, Qt::black);
    p.bar->setPalette(palette);
    p.blink = new QTimer(p.bar);
    p.blink->setInterval(530);
    QObject::connect(p.blink, &QTimer::timeout, p.bar, [] {
        // Toggles only the bar's visibility; hideCount is untouched, so isVisible() ignores the
        // blink phase.
        if (parts().bar && parts().hideCount == 0)
            parts().bar->setVisible(!parts().bar->isVisible());
    });
    refresh();
}

void Caret::destroy()
{
    Parts& p = parts();
    // Deletes the timer too, as it is the bar's child.
    delete p.bar;
    p.bar = nullptr;
    p.blink = nullptr;
    p.owner = nullptr;
    p.hideCount = 1;
}

void Caret::show()
{
    Parts& p = parts();
    // Stops at 0, so extra shows are not saved up: after show, show, hide the caret is hidden.
    if (p.hideCount > 0)
        --p.hideCount;
    refresh();
}

void Caret::hide()
{
    ++parts().hideCount;
    refresh();
}

void Caret::setPosition(Point clientPoint)
{
    parts().position = clientPoint;
    refresh();
}

Point Caret::position()
{
    return parts().position;
}

bool Caret::isVisible()
{
    return parts().bar && parts().hideCount == 0;
}

Window* Caret::owner()
{
    return parts().bar ? parts().owner : nullptr;
}

} // namespace platform
