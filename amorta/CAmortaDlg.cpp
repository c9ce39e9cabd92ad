// The notice dialog of the Amorta server.
#include "amorta/CAmortaDlg.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/WindowBridge.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

using namespace platform;

// Describes the server's notice as a dialog template built in code and presents it as a modal
// window or as plain text on standard error. Both ways take their wording from dialogTemplate, so
// a text changed there changes in both. The icon is drawn at run time and set once the dialog's
// window exists.
CAmortaDlg::CAmortaDlg(Window* parent) : Dialog(dialogTemplate(), parent) {}

const QIcon& CAmortaDlg::icon()
{
    // Drawn on the first call and kept for the life of the process. It holds pixmaps, so Qt's GUI
    // application object has to exist by then.
    static const QIcon made = [] {
        QIcon icon;
        for (int size : {16, 32}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(96, 72, 0), size / 16.0));
            painter.setBrush(QColor(230, 184, 40));
            // Measures are fractions of the size, so both pictures look alike: at 32 pixels the
            // coin starts at 3.2 and is 25.6 wide.
            painter.drawEllipse(QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8));
            painter.drawLine(QPointF(size * 0.3, size * 0.5), QPointF(size * 0.7, size * 0.5));
            // Painting has to end before the pixmap is handed to the icon.
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }();
    return made;
}

void CAmortaDlg::present(Presentation where)
{
    if (where == Presentation::OnStandardError) {
        std::fputs(noticeText().c_str(), stderr);
        std::fflush(stderr);
        return;
    }
    CAmortaDlg notice;
    notice.doModal();
}

std::string CAmortaDlg::noticeText()
{
    std::string text;
    for (const auto& control : dialogTemplate().controls) {
        if (control.kind == ControlKind::Label)
            text += cp1252ToUtf8(control.text) + "\n";
    }
    return text;
}

bool CAmortaDlg::onInitDialog()
{
    const bool result = Dialog::onInitDialog();
    // Without a widget there is nothing to carry the icon, and the dialog goes on without it.
    if (QWidget* window = platform::widgetOf(*this))
        window->setWindowIcon(icon()); // one icon serves as large and small
    return result;
}

DialogTemplate CAmortaDlg::dialogTemplate()
{
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Amorta";
    // Rectangles give left, top, right and bottom: the button from 85 to 135 has its middle at
    // 110, half of the width of 220.
    t.bounds = Rect{0, 0, 220, 110};
    t.flags = DialogFlag::Centered | DialogFlag::SystemMenu;
    // Each text has the lines it wraps to in the dialog font: the two notices
    // that wrap get two.
    t.controls = {
        {ControlKind::Label, NoticeTextId, "The automation server has registered itself.", Rect{10, 8, 210, 18},
         ControlFlag::Center},
        {ControlKind::Label, -1, "Amorta computes loan payments, payment dates and amortization schedules for Homelex.",
         Rect{10, 24, 210, 42}, ControlFlag::Center},
        {ControlKind::Label, -1, "Copyright \xA9 the Homelex developers. All rights reserved.", Rect{10, 46, 210, 56},
         ControlFlag::Center},
        {ControlKind::Label, -1, "The figures it computes are estimates and no financial advice.",
         Rect{10, 60, 210, 78}, ControlFlag::Center},
        {ControlKind::DefaultPushButton, 1, "OK", Rect{85, 88, 135, 102}, ControlFlag::TabStop | ControlFlag::Group},
    };
    return t;
}
