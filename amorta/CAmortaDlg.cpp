// The notice dialog of the Amorta server.
#include "amorta/CAmortaDlg.h"

using namespace platform;

CAmortaDlg::CAmortaDlg(Window* parent) : Dialog(dialogTemplate(), parent) {}

DialogTemplate CAmortaDlg::dialogTemplate()
{
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Amorta";
    t.bounds = Rect{0, 0, 220, 110};
    t.flags = DialogFlag::Centered | DialogFlag::SystemMenu;
    t.controls = {
        {ControlKind::Label, NoticeTextId, "The automation server has registered itself.", Rect{10, 10, 210, 22},
         ControlFlag::Center},
        {ControlKind::Label, -1, "Amorta computes loan payments, payment dates and amortization schedules for Homelex.",
         Rect{10, 28, 210, 48}, ControlFlag::Center},
        {ControlKind::Label, -1, "Copyright \xA9 the Homelex developers. All rights reserved.", Rect{10, 52, 210, 62},
         ControlFlag::Center},
        {ControlKind::Label, -1, "The figures it computes are estimates and no financial advice.", Rect{10, 64, 210, 74},
         ControlFlag::Center},
        {ControlKind::DefaultPushButton, 1, "OK", Rect{85, 86, 135, 100}, ControlFlag::TabStop | ControlFlag::Group},
    };
    return t;
}
