// The status bar: labels for the message pane and the indicators.

#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowBridge.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

namespace platform {

// Builds the status bar as a row of labels, held here in the same order as the ids in m_ids, so
// one zero-based index serves both lists. The bar must be created before setIndicators, which
// fails without a widget and otherwise rebuilds the whole row. Callers pass and receive
// Windows-1252 text, which is converted on its way to and from the labels.
struct StatusBar::Panes {
    std::vector<QWidget*> widgets;
};

StatusBar::StatusBar() : m_panes(std::make_unique<Panes>()) {}

int StatusBar::paneCount() const
{
    return static_cast<int>(m_panes->widgets.size());
}

StatusBar::~StatusBar()
{
    destroy();
}

bool StatusBar::create(FrameWindow* frame, int barId, bool visible)
{
    if (!frame || !frame->exists())
        return false;
    m_barId = barId;
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    attachWidget(*this, bar, frame);
    frame->addControlBar(this, barId, BarAlign::Bottom);
    if (!visible)
        hide();
    return true;
}

bool StatusBar::setIndicators(const std::vector<int>& ids)
{
    auto* bar = qobject_cast<QStatusBar*>(widgetOf(*this));
    if (!bar)
        return false;
    // removeWidget only takes a label out of the bar and hides it, so each one is also deleted.
    // The list is cleared straight after, before any new label is added.
    for (QWidget* pane : m_panes->widgets) {
        bar->removeWidget(pane);
        delete pane;
    }
    m_panes->widgets.clear();
    m_ids = ids;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Both conditions count: an id of 0 further along makes an ordinary indicator. The stretch
        // of 1 lets the message pane take the free width, while permanent widgets keep to the
        // right-hand end.
        if (i == 0 && ids[i] == 0) {
            label->setText(QString::fromStdString(cp1252ToUtf8(loadString(StringId::IdleMessage))));
            bar->addWidget(label, 1);
        } else {
            // An indicator is as wide as its text and shows it while its key
            // is on; keyboard lock states are not known here, so it stays blank.
            std::string text = loadString(ids[i]);
            // Reserves the width now, so a text set later with setPaneText does not shift the row
            // if it is no longer than the string. An id without a string gets the width of "MMMM",
            // plus the same 8 pixels.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(
                                       QString::fromStdString(cp1252ToUtf8(text.empty() ? "MMMM" : text)))
                                   + 8);
            bar->addPermanentWidget(label);
        }
        m_panes->widgets.push_back(label);
    }
    return true;
}

int StatusBar::paneId(int index) const
{
    if (index < 0 || index >= paneCount())
        return -1;
    return m_ids[static_cast<std::size_t>(index)];
}

void StatusBar::setPaneText(int index, const std::string& text)
{
    if (index < 0 || index >= paneCount())
        return;
    // The cast holds because setIndicators puts only QLabel objects in the list.
    static_cast<QLabel*>(m_panes->widgets[static_cast<std::size_t>(index)])
        ->setText(QString::fromStdString(cp1252ToUtf8(text)));
}

std::string StatusBar::paneText(int index) const
{
    if (index < 0 || index >= paneCount())
        return std::string();
    return utf8ToCp1252(static_cast<QLabel*>(m_panes->widgets[static_cast<std::size_t>(index)])->text().toStdString());
}

} // namespace platform
