// The main program's dialog templates of the document's output and search,
// in dialog units: the word-processor export's notice, the Find Text dialog
// and the Spell Check dialog. (The export's file dialog builds its own
// template, as the Open dialog does.)

#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/Dialog.h"

namespace resources {

using namespace platform;

namespace {

Rect at(int x, int y, int width, int height)
{
    return Rect::fromPositionAndSize(x, y, width, height);
}

DialogControlTemplate control(ControlKind kind, int id, const char* text, Rect bounds, std::uint32_t flags = 0)
{
    DialogControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.text = text;
    c.bounds = bounds;
    c.flags = flags;
    return c;
}

DialogTemplate dialog(int id, const char* caption, int width, int height, std::vector<DialogControlTemplate> controls)
{
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.bounds = at(0, 0, width, height);
    t.flags = DialogFlag::SystemMenu;
    t.controls = std::move(controls);
    return t;
}

constexpr std::uint32_t Tab = ControlFlag::TabStop;

} // namespace

void registerHomelexOutputDialogs()
{
    // The word-processor export without a word processor to hand the
    // document to.
    Dialog::registerTemplate(dialog(
        DialogId::WordProcessorMissing, "Homelex", 260, 84,
        {control(ControlKind::Picture, -1, "225", at(10, 10, 20, 20)),
         control(ControlKind::Label, -1,
                 "LibreOffice Writer must be installed on your system to export this document to the .DOC "
                 "format.\n\nYou must export this document as an .RTF file.  This format can be read by most popular "
                 "word processors",
                 at(40, 10, 210, 56)),
         control(ControlKind::DefaultPushButton, DialogResult::OK, "OK", at(102, 62, 56, 14), Tab)}));

    Dialog::registerTemplate(dialog(
        DialogId::FindText, "Find Text", 250, 84,
        {control(ControlKind::Label, -1, "Search &For:", at(8, 9, 44, 10)),
         control(ControlKind::ComboBox, 1004, "", at(54, 7, 128, 12), Tab | ControlFlag::Editable | ControlFlag::Group),
         control(ControlKind::CheckBox, 1008, "&Match Upper/lower case text", at(8, 26, 150, 10), Tab),
         control(ControlKind::GroupBox, -1, "Direction of Search", at(8, 42, 120, 30)),
         control(ControlKind::RadioButton, 1006, "&Up", at(16, 55, 40, 10), Tab | ControlFlag::Group),
         control(ControlKind::RadioButton, 1007, "&Down", at(66, 55, 48, 10)),
         control(ControlKind::CheckBox, 1010, "Ignore Protected Text", at(136, 55, 100, 10), ControlFlag::Hidden),
         control(ControlKind::DefaultPushButton, 1001, "Search", at(190, 6, 52, 14), Tab | ControlFlag::Group),
         control(ControlKind::PushButton, DialogResult::Cancel, "Cancel", at(190, 24, 52, 14), Tab),
         control(ControlKind::PushButton, 1003, "&Help", at(190, 42, 52, 14), Tab)}));

    // The suggestions' list under the Change To box: the list of the simple
    // combo box 100, shown open as such a box shows it.
    Dialog::registerTemplate(dialog(
        DialogId::SpellCheck, "Spell Check", 254, 112,
        {control(ControlKind::Label, -1, "Not in Dictionary:", at(8, 9, 66, 10)),
         control(ControlKind::Edit, 1067, "", at(76, 7, 110, 12), ControlFlag::Disabled | ControlFlag::Border),
         control(ControlKind::Label, -1, "Change &To:", at(8, 27, 66, 10)),
         control(ControlKind::ComboBox, 100, "", at(76, 25, 110, 12), Tab | ControlFlag::Editable | ControlFlag::Sort),
         control(ControlKind::Label, -1, "Suggestions:", at(8, 43, 66, 10)),
         control(ControlKind::ListBox, 1000, "", at(76, 42, 110, 62),
                 Tab | ControlFlag::Border | ControlFlag::VScroll | ControlFlag::Sort),
         control(ControlKind::DefaultPushButton, 108, "&Change", at(194, 6, 52, 14), Tab),
         control(ControlKind::PushButton, 309, "&Add ", at(194, 24, 52, 14), Tab),
         control(ControlKind::PushButton, 110, "I&gnore All", at(194, 42, 52, 14), Tab),
         control(ControlKind::PushButton, 101, "&Ignore", at(194, 60, 52, 14), Tab)}));
}

} // namespace resources
