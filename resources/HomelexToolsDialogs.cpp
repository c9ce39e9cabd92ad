// The dialog templates of the Tools and Online menus, in dialog units: the
// Tools menu setup dialog, the information dialogs of the Online pages
// (each shows its page's address), the law dictionary's dialogs and the
// notices of the bundle upgrade.

#include "resources/HomelexResources.h"
#include "resources/OnlineAddresses.h"
#include "resources/ResourceIds.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace resources {

using namespace platform;

namespace {

// Builds the dialog templates as plain data and registers each under its DialogId. Small helpers
// make a rectangle, a control or a whole template; pageDialog uses them to lay out the Online
// pages alike, while the other dialogs place their controls by hand. Nothing here reacts to a
// button: the code that runs a dialog recognises controls by id, so an id must change in both
// places. Texts used more than once are constants at file level, built when the program loads, so
// the registration must not be called from another file's static initialiser.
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

// NoPrefix makes an ampersand in the content show as written instead of underlining the next
// letter. The id -1 marks a label that no code needs to find.
DialogControlTemplate text(const std::string& content, Rect bounds, int id = -1)
{
    return control(ControlKind::Label, id, content, bounds, ControlFlag::NoPrefix);
}

// At most one button in a dialog should be the default, the one that Enter presses, so the flag is
// off unless the caller asks for it.
DialogControlTemplate button(int id, const char* caption, Rect bounds, bool isDefault = false)
{
    return control(isDefault ? ControlKind::DefaultPushButton : ControlKind::PushButton, id, caption, bounds,
                   ControlFlag::TabStop);
}

DialogTemplate dialog(int id, const std::string& caption, int width, int height,
                      std::vector<DialogControlTemplate> controls)
{
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.bounds = at(0, 0, width, height);
    t.flags = DialogFlag::SystemMenu;
    t.controls = std::move(controls);
    return t;
}

// An address on a line of its own, centred, where the user can select it.
DialogControlTemplate address(const char* where, int y, int width)
{
    // Leaves a margin of 10 on both sides: a width of 250 gives a field from 10 to 240. Read-only
    // still allows selecting and copying, which a label would not, and AutoHScroll lets a long
    // address run past the edge.
    DialogControlTemplate field =
        control(ControlKind::Edit, 1001, where, at(10, y, width - 20, 12),
                ControlFlag::ReadOnly | ControlFlag::AutoHScroll | ControlFlag::Border | ControlFlag::TabStop);
    return field;
}

// An Online page's dialog: what the page offers, why it is shown here and
// the address; ordering by telephone where the page sells something.
DialogTemplate pageDialog(int id, const std::string& caption, const std::string& offer, const char* where,
                          const std::string& ordering = {})
{
    constexpr int Width = 250;
    // The rows have fixed places: the offer from 8 to 48, the explanation from 52 to 78, the
    // address from 80 to 92. They do not grow with their texts, so a longer text needs new numbers
    // here.
    std::vector<DialogControlTemplate> controls = {
        text(offer, at(10, 8, Width - 20, 40)),
        text("Homelex could not open this page: no web browser could be started from here. With a web browser of "
             "your own you can visit it at this address:",
             at(10, 52, Width - 20, 26)),
        address(where, 80, Width),
    };
    // y is the top of the next free row. Without an ordering text the button sits at 100 and the
    // dialog is 122 high; with one, the text takes 100 to 126, the button moves to 130 and the
    // height becomes 152.
    int y = 100;
    if (!ordering.empty()) {
        controls.push_back(text(ordering, at(10, y, Width - 20, 26)));
        y += 30;
    }
    controls.push_back(button(DialogResult::OK, "OK", at((Width - 50) / 2, y, 50, 14), true));
    return dialog(id, caption, Width, y + 22, std::move(controls));
}

// Must stay above DictionaryText, which is joined from it: constants in one file are initialised
// from top to bottom, and the later one would otherwise read a string not yet constructed.
const std::string Telephone = OnlineAddress::OrderTelephone;

// \x95 is the bullet in the Windows-1252 code page and not valid UTF-8 by itself. A space has to
// follow it, because a hex escape takes in every hex digit after it: "\x95b" would be read as one
// longer number.
const std::string BundleText =
    "Tallyon Juristack brings together Homelex and three more programs:\n\n"
    "    \x95  more business and financial documents and letters;\n"
    "    \x95  The Clearterm Law Dictionary, with more than 6,500 definitions of legal terms;\n"
    "    \x95  Ratescope SE, the financial calculator for loans, savings and investments.";

const std::string DictionaryText =
    "The Clearterm Law Dictionary explains more than 6,500 legal terms in plain English, from \"abandonment\" to "
    "\"zoning\", with the words of the law that Homelex documents use.\n\n"
    "It is sold separately, and as part of Tallyon Juristack. To order it, call "
    + Telephone + ".";

const std::string LocateText =
    "If The Clearterm Law Dictionary is installed on this computer, press Browse and choose its program "
    "\"termbook\", so that Homelex can start it from the Help menu.";

} // namespace

void registerHomelexToolsDialogs()
{
    // The Tools menu setup dialog.
    {
        DialogControlTemplate list = control(ControlKind::ListBox, 401, "", at(8, 50, 140, 104),
                                             ControlFlag::TabStop | ControlFlag::Border | ControlFlag::VScroll);
        // Flags of 0 keep ampersands active, unlike text() above. "&Menu Name:" therefore gets an
        // access key, and the "(&&)" in the instructions shows as a single ampersand.
        auto label = [](int id, const char* caption, Rect bounds) {
            return control(ControlKind::Label, id, caption, bounds, 0);
        };
        // AutoHScroll lets a path or command line be longer than the box.
        auto edit = [](int id, Rect bounds) {
            return control(ControlKind::Edit, id, "", bounds,
                           ControlFlag::TabStop | ControlFlag::AutoHScroll | ControlFlag::Border);
        };
        // Each label stands directly before its field because, by the Windows rule, a label's
        // access key moves the focus to the next control that can take it. The buttons start 72
        // units apart, from 8 to 368, and the last is 54 wide so that it ends at 422, level with
        // the Properties box.
        Dialog::registerTemplate(dialog(
            DialogId::ToolMenuSetup, "Tools Menu Setup", 430, 182,
            {label(101,
                   "Up to eight applications can be started from Homelex.    To assign a new application to the "
                   "Tools menu, press the Add",
                   at(8, 6, 414, 10)),
             label(118,
                   "button.  To include a hotkey in the name for easy keyboard access, enter an ampersand (&&) "
                   "before the desired character.",
                   at(8, 17, 414, 18)),
             label(117, "&Tools Menu Contents:", at(8, 39, 140, 10)), list,
             control(ControlKind::GroupBox, 104, "Properties", at(156, 36, 266, 118), 0),
             label(106, "&Menu Name:", at(164, 50, 120, 10)), edit(301, at(164, 60, 250, 12)),
             label(113, "&Command Line:", at(164, 76, 120, 10)), edit(302, at(164, 86, 250, 12)),
             label(115, "&Working Directory:", at(164, 102, 120, 10)), edit(303, at(164, 112, 250, 12)),
             control(ControlKind::CheckBox, 124, "&Prompt For Command Line Parameters When Opening Tool.",
                     at(164, 132, 254, 12), ControlFlag::TabStop),
             button(DialogResult::OK, "OK", at(8, 162, 60, 14), true), button(201, "&Add...", at(80, 162, 60, 14)),
             button(202, "&Remove", at(152, 162, 60, 14)), button(203, "Move &Up", at(224, 162, 60, 14)),
             button(204, "Move &Down", at(296, 162, 60, 14)), button(205, "&Help", at(368, 162, 54, 14))}));
    }

    // The Online pages' dialogs.
    Dialog::registerTemplate(pageDialog(
        DialogId::HomePage, "Corvale Home Page",
        "The Corvale Home Page for Homelex brings news of the program, answers to the questions users ask most, "
        "free updates of its documents and tips for preparing them.",
        OnlineAddress::HomePage));
    Dialog::registerTemplate(pageDialog(
        DialogId::LegalPage, "Corvale Legal Page",
        "The Corvale Legal Page explains, in plain words, the law behind wills, powers of attorney, leases, loans "
        "and the other documents that Homelex prepares, and where to find a lawyer when you need one.",
        OnlineAddress::LegalPage));
    Dialog::registerTemplate(pageDialog(
        DialogId::LegislativeUpdates, "Legislative Updates",
        "The Legislative Updates page lists the changes in the law, state by state, that touch the documents of "
        "Homelex, with the updated documents to download.",
        OnlineAddress::LegislativeUpdates));
    Dialog::registerTemplate(
        pageDialog(DialogId::OnlineSupport, "Online Support",
                   "Online Support answers questions about installing and using Homelex, with an index of its known "
                   "problems and their solutions, and a form to ask Technical Support.",
                   OnlineAddress::Support));
    // Passes an ordering text, as the handbook's dialog does, and so gets the taller layout of
    // pageDialog.
    Dialog::registerTemplate(pageDialog(DialogId::UpgradeInfo, "Tallyon Juristack", BundleText, OnlineAddress::Upgrade,
                                        "You can also order Tallyon Juristack by telephone: call " + Telephone + "."));
    Dialog::registerTemplate(pageDialog(
        DialogId::LegalHandbook, "The Citizens' Law Handbook Online",
        "The Citizens' Law Handbook Online, written by the Citizens' Law Society, answers everyday legal questions "
        "about family, home, work, money and consumer rights.",
        OnlineAddress::LegalHandbook, "The printed handbook can be ordered by telephone: call " + Telephone + "."));

    // The upgrade notices.
    const std::string price =
        "Owners of Homelex can upgrade to Tallyon Juristack for $29.95. To upgrade, call " + Telephone + ".";
    // The form without a web button. It shares the bundle and price texts with the next dialog, so
    // both quote the same offer.
    Dialog::registerTemplate(dialog(DialogId::AlsoAvailableNoWeb, "Also available...", 250, 126,
                                    {text(BundleText, at(10, 8, 230, 72)), text(price, at(10, 82, 230, 20)),
                                     button(DialogResult::OK, "OK", at(100, 106, 50, 14), true)}));
    // The extra line about upgrading online takes 22 units, which moves the buttons from 106 to
    // 128 and the height from 126 to 148. The close button returns OK, and the web button has the
    // id 3.
    Dialog::registerTemplate(dialog(
        DialogId::AlsoAvailable, "Also available...", 250, 148,
        {text(BundleText, at(10, 8, 230, 72)), text(price, at(10, 82, 230, 20)),
         text("Or upgrade online now: press Netscape to visit the upgrade page in your web browser.",
              at(10, 104, 230, 20)),
         button(DialogResult::OK, "&Close", at(68, 128, 50, 14), true), button(3, "&Netscape", at(132, 128, 50, 14))}));

    // The law dictionary's dialogs. OK has the id 2.
    Dialog::registerTemplate(dialog(DialogId::DictionaryInfo, "The Clearterm Law Dictionary", 250, 140,
                                    {text(DictionaryText, at(10, 8, 230, 66)), text(LocateText, at(10, 78, 230, 30)),
                                     button(DialogResult::Cancel, "OK", at(68, 118, 50, 14), true),
                                     button(1000, "&Browse...", at(132, 118, 50, 14))}));
    // The same 22-unit shift makes room for the line about ordering online. OK carries the Cancel
    // id, so the caller gets the same result from it as from Escape; the ids 3 and 1000 are the
    // ones that ask for something to be done.
    Dialog::registerTemplate(dialog(
        DialogId::DictionaryOrder, "The Clearterm Law Dictionary", 250, 162,
        {text(DictionaryText, at(10, 8, 230, 66)),
         text("Or order it online: press Netscape to visit the order page in your web browser.", at(10, 78, 230, 20)),
         text(LocateText, at(10, 100, 230, 30)), button(DialogResult::Cancel, "OK", at(40, 140, 50, 14), true),
         button(3, "&Netscape", at(100, 140, 50, 14)), button(1000, "&Browse...", at(160, 140, 50, 14))}));
}

} // namespace resources
