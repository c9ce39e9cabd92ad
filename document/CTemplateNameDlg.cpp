// The template-name prompt.
#include "document/CTemplateNameDlg.h"

#include "platform/ui/DataExchange.h"

using namespace platform;

// Builds the prompt's layout in code, passes it to the Dialog base and ties the edit field to
// m_name through dataExchange.
CTemplateNameDlg::CTemplateNameDlg(Window* parent) : Dialog(makeTemplate(), parent) {}

// Runs as an argument of the base constructor, before m_name exists, so it has to stay static and
// free of member access.
DialogTemplate CTemplateNameDlg::makeTemplate()
{
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "New Document";
    t.bounds = {0, 0, 200, 50};
    t.flags = DialogFlag::Centered | DialogFlag::SystemMenu;
    t.controls = {
        {ControlKind::Label, -1, "&Template name:", {8, 8, 140, 18}, 0},
        {ControlKind::Edit,
         NameEdit,
         "",
         {8, 20, 140, 32},
         ControlFlag::TabStop | ControlFlag::Border | ControlFlag::AutoHScroll},
        {ControlKind::DefaultPushButton, DialogResult::OK, "OK", {148, 6, 192, 20}, ControlFlag::TabStop},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {148, 24, 192, 38}, ControlFlag::TabStop},
    };
    return t;
}

void CTemplateNameDlg::dataExchange(DataExchange& exchange)
{
    exchange.text(NameEdit, m_name);
    // Twelve characters are eight, the dot and three, as in "LETTER01.TPL".
    exchange.maxLength(NameEdit, MaxLength, m_name);
}
