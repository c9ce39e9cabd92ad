// The dialog templates of the picture screens, in dialog units: the New
// Document dialog (146, which the main screen's dialog uses too; both are
// resized around their screen window) and the state dialog (191) that a
// document offered in several state forms opens.

#include "resources/HomelexResources.h"

#include "platform/ui/Dialog.h"

namespace resources {

using namespace platform;

namespace {

Rect at(int x, int y, int width, int height)
{
    return Rect::fromPositionAndSize(x, y, width, height);
}

DialogControlTemplate control(ControlKind kind, int id, const char* text, Rect bounds, std::uint32_t flags)
{
    DialogControlTemplate result;
    result.kind = kind;
    result.id = id;
    result.text = text;
    result.bounds = bounds;
    result.flags = flags;
    return result;
}

} // namespace

void registerHomelexScreenDialogs()
{
    DialogTemplate newDocument;
    newDocument.id = 146;
    newDocument.caption = "File New";
    newDocument.bounds = at(0, 0, 185, 92);
    newDocument.flags = DialogFlag::SystemMenu;
    Dialog::registerTemplate(newDocument);

    DialogTemplate states;
    states.id = 191;
    states.caption = "";
    states.bounds = at(0, 0, 205, 189);
    states.flags = DialogFlag::SystemMenu;
    states.controls = {
        control(ControlKind::GroupBox, -1, "", at(7, 4, 191, 100), 0),
        control(ControlKind::Label, -1,
                "Please select your state of residence from the list below for this state-specific document.",
                at(14, 14, 177, 18), 0),
        control(ControlKind::ListBox, 1125, "", at(14, 36, 177, 62),
                ControlFlag::TabStop | ControlFlag::Sort | ControlFlag::VScroll | ControlFlag::Border),
        control(ControlKind::Label, -1,
                "Important:  Your document may not be valid if you select a state other than your state of "
                "residence.  ",
                at(10, 110, 185, 26), 0),
        control(ControlKind::Label, -1,
                "Please consult an attorney if you are uncertain as\nto which state's document to use.",
                at(10, 140, 185, 18), 0),
        control(ControlKind::DefaultPushButton, DialogResult::OK, "OK", at(40, 166, 50, 14), ControlFlag::TabStop),
        control(ControlKind::PushButton, DialogResult::Cancel, "Cancel", at(115, 166, 50, 14), ControlFlag::TabStop),
    };
    Dialog::registerTemplate(states);
}

} // namespace resources
