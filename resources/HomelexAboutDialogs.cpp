// The dialog templates that present the program: the splash screen (a
// popup without caption or controls, sized by its picture), the About box
// and the credits.

#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace resources {

using namespace platform;

namespace {

Rect at(int x, int y, int width, int height)
{
    return Rect::fromPositionAndSize(x, y, width, height);
}

DialogControlTemplate control(ControlKind kind, int id, const std::string& text, Rect bounds, std::uint32_t flags)
{
    DialogControlTemplate result;
    result.kind = kind;
    result.id = id;
    result.text = text;
    result.bounds = bounds;
    result.flags = flags;
    return result;
}

DialogControlTemplate text(int id, const std::string& content, Rect bounds, std::uint32_t flags = 0)
{
    return control(ControlKind::Label, id, content, bounds, ControlFlag::NoPrefix | flags);
}

} // namespace

void registerHomelexAboutDialogs()
{
    DialogTemplate splash;
    splash.id = DialogId::Splash;
    splash.caption = "Starting Homelex"; // for window lists only: it shows no caption
    splash.bounds = at(0, 0, 347, 194);
    splash.flags = DialogFlag::Popup | DialogFlag::Topmost;
    Dialog::registerTemplate(splash);

    // The About box: the name and the version (which the dialog fills in
    // from the build) beside the icon, then what the program is, and the
    // buttons.
    DialogTemplate about;
    about.id = DialogId::About;
    about.caption = "About Homelex";
    about.bounds = at(0, 0, 243, 236);
    about.flags = DialogFlag::SystemMenu;
    about.controls = {
        control(ControlKind::Picture, 1200, std::to_string(BitmapId::AboutIcon), at(12, 12, 32, 30), 0),
        text(1201, "Homelex", at(52, 10, 180, 18)),
        text(1202, "Version", at(52, 30, 180, 10)),
        text(1203, "Legal documents for your family, home and business, assembled from your answers.",
             at(52, 44, 180, 20)),
        text(1204, "Copyright \xA9 1995-2025 Corvale Technology. All rights reserved.", at(52, 68, 180, 18)),
        control(ControlKind::HorizontalLine, -1, "", at(12, 94, 219, 2), 0),
        text(1205,
             "Homelex prepares each document from the answers you give in its interview, following the law of "
             "the state you choose. It gives no legal advice: for advice about your own circumstances, please "
             "consult a lawyer.",
             at(12, 104, 219, 44)),
        text(1206,
             "The loan documents take their payments, dates and schedules from Amorta, the loan calculator that "
             "comes with Homelex.",
             at(12, 152, 219, 28)),
        text(1207, "Homelex is a trademark of Corvale Technology.", at(12, 186, 219, 12)),
        control(ControlKind::DefaultPushButton, DialogResult::OK, "OK", at(56, 212, 56, 14), ControlFlag::TabStop),
        control(ControlKind::PushButton, 102, "&Credits", at(130, 212, 56, 14), ControlFlag::TabStop),
    };
    Dialog::registerTemplate(about);

    // The credits: the scrolling text (or the video) beside the logo, OK at
    // the bottom. The dialog sizes itself around what it shows.
    DialogTemplate credits;
    credits.id = DialogId::Credits;
    credits.caption = "Credits";
    credits.bounds = at(0, 0, 185, 111);
    credits.controls = {
        control(ControlKind::DefaultPushButton, DialogResult::OK, "OK", at(68, 90, 50, 14), ControlFlag::TabStop),
    };
    Dialog::registerTemplate(credits);
}

} // namespace resources
