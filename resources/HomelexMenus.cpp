// The main program's menus: the editor menu (175, the document template's),
// the main menu of the main screen and the interview (2), the menus of a
// run for OLE without user control (176 editor, 5 interview) and those the
// in-place activation would use (4, 6).

#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/MenuTemplate.h"

namespace resources {

using platform::Menu;
using platform::MenuItem;

namespace {

// Builds six menus as trees of MenuItem values and registers each one under its MenuId. The small
// helpers wrap the MenuItem factories, the functions after them return one drop-down or its items,
// and registerHomelexMenus joins these into bars. Where several bars share a drop-down, it comes
// from one function, so a change there shows in each of those bars. In the texts an ampersand
// marks the access key and a tab sets off the shortcut, which is display only: the keys themselves
// belong to the accelerator tables. An item is tied to its action by the command id alone.
MenuItem item(int id, const char* text, bool grayed = false)
{
    return MenuItem::command(id, text, grayed);
}

MenuItem separator()
{
    return MenuItem::separatorItem();
}

// Takes the children by value and moves them on, so the braced list at a call becomes the
// drop-down's items without another copy of the vector.
MenuItem popup(const char* text, std::vector<MenuItem> children)
{
    return MenuItem::popupItem(text, std::move(children));
}

// Returns the bare items, not a finished drop-down; both callers wrap them in a "&File" popup.
// Only the Exit text differs: the main menu adds the Alt+F4 shortcut, the editor menu does not.
std::vector<MenuItem> editorFile(const char* exitText)
{
    // The access keys are all different (N, O, C, S, A, E, F, I, W, P, R, V, X), so a new item
    // needs a letter that is still free. The recent-file item starts grayed and uses the first of
    // four consecutive ids, for which the string table holds prompts.
    return {item(Command::FileNew, "&New\tCtrl+N"),
            item(Command::FileOpen, "&Open...\tCtrl+O"),
            item(Command::Close, "&Close\tCtrl+F4"),
            separator(),
            item(Command::FileSave, "&Save\tCtrl+S"),
            item(Command::FileSaveAs, "Save &As..."),
            item(Command::Export, "&Export..."),
            separator(),
            item(Command::FileFind, "&File Find..."),
            item(Command::SummaryInfo, "Summary &Info..."),
            item(Command::Password, "Pass&word..."),
            separator(),
            item(Command::Print, "&Print...\tCtrl+P"),
            item(Command::PrintPreview, "P&rint Preview"),
            item(Command::PrintInterview, "Print Inter&view..."),
            separator(),
            item(Command::RecentFile, "Recent File", true),
            separator(),
            item(Command::Exit, exitText)};
}

// The clipboard commands alone, for the main menu and the two embedded ones; the search and
// spelling items belong to editorEdit.
MenuItem shortEdit()
{
    return popup("&Edit",
                 {item(Command::Cut, "Cu&t\tCtrl+X"), item(Command::Copy, "&Copy\tCtrl+C"),
                  item(Command::Paste, "&Paste\tCtrl+V")});
}

MenuItem editorEdit()
{
    return popup("&Edit",
                 {item(Command::Cut, "Cu&t\tCtrl+X"), item(Command::Copy, "&Copy\tCtrl+C"),
                  item(Command::Paste, "&Paste\tCtrl+V"), item(Command::Clear, "Cle&ar\tDel"),
                  item(Command::SelectAll, "Select A&ll\tCtrl+A"), separator(), item(Command::Find, "&Find...\tCtrl+F"),
                  item(Command::FindNext, "Find &Next\tF3"), item(Command::SpellCheck, "&Spell Check...\tAlt+C")});
}

// The fourth item is the one that varies: it leads to the other view, the interview from the
// editor and the editor from elsewhere. Its access key must avoid T, S, M, A and P, which the
// fixed items use; "Inter&view" takes V and "&Editor" takes E.
MenuItem viewMenu(int modeCommand, const char* modeText)
{
    return popup("&View",
                 {item(Command::ToolbarPreferences, "&Toolbar..."), item(Command::ViewStatusBar, "&Status Bar"),
                  item(Command::MainScreen, "&Main Screen"), item(modeCommand, modeText),
                  item(Command::AddressManager, "&Address Manager\tF2"), separator(),
                  item(Command::Preferences, "&Preferences...")});
}

MenuItem editorView()
{
    return viewMenu(Command::Interview, "Inter&view");
}

MenuItem mainView()
{
    return viewMenu(Command::Editor, "&Editor");
}

// Used by the two editor bars. The access key is O because F already opens File on the same bars.
MenuItem formatMenu()
{
    return popup("F&ormat",
                 {item(Command::Font, "&Font..."), separator(), item(Command::Bold, "&Bold\tCtrl+B"),
                  item(Command::Italic, "&Italic\tCtrl+I"), item(Command::Underline, "&Underline\tCtrl+U"), separator(),
                  item(Command::AlignLeft, "Align &Left"), item(Command::AlignCenter, "&Center"),
                  item(Command::AlignRight, "Align &Right"), separator(), item(Command::Restore, "Re&store")});
}

// Part of the editor and main bars but not of the embedded ones, so the user's own tools are not
// offered during an embedded run.
MenuItem toolsMenu()
{
    // The configured tools (301-308) are inserted above the set-up item.
    return popup("&Tools", {item(Command::ToolsMenuSetup, "Tools &Menu Setup...")});
}

// The access key is N because O belongs to Format on the editor bars.
MenuItem onlineMenu()
{
    return popup("O&nline",
                 {item(Command::LegalPage, "&Visit Corvale Legal Page"), item(Command::HomePage, "&Corvale Home Page"),
                  item(Command::LegislativeUpdates, "&Legislative Updates"), separator(),
                  item(Command::CustomerSupport, "Customer &Support"), separator(),
                  item(Command::Upgrade, "&Juristack Upgrade"), item(Command::LegalHandbook, "Legal &Handbook")});
}

MenuItem helpMenu()
{
    return popup("&Help",
                 {item(Command::HelpIndex, "&Contents..."), separator(),
                  item(Command::DocumentInformation, "Document &Information\tCtrl+F1"),
                  item(Command::AskTheExpert, "Ask the &Expert"), item(Command::LegalDictionary, "&Legal Dictionary"),
                  item(Command::Showcase, "&Corvale Showcase"), item(Command::OnRamp, "On &Ramp to the Internet"),
                  separator(), item(Command::TechnicalSupport, "Technical &Support"), separator(),
                  item(Command::OfficeCompatible, "&Office Compatible"), separator(),
                  item(Command::About, "&About Homelex...")});
}

// The File drop-down of an embedded run, where the container keeps the document. By OLE custom,
// Update sends the object back to the container and Save Copy As writes a separate file, so New,
// Open, Close and the recent files have no place here.
MenuItem embeddedFile()
{
    return popup("&File",
                 {item(Command::Update, "&Update"), item(Command::SaveCopyAs, "Save Copy &As..."),
                  item(Command::Export, "&Export..."), separator(), item(Command::SummaryInfo, "Summary &Info..."),
                  item(Command::Password, "Pass&word..."), separator(), item(Command::Print, "&Print...\tCtrl+P"),
                  item(Command::PrintPreview, "P&rint Preview"), item(Command::PrintInterview, "Print Inter&view"),
                  separator(), item(Command::Exit, "E&xit")});
}

} // namespace

void registerHomelexMenus()
{
    // The same MenuId also keys the document string in the string table; menus and strings are
    // separate registries, so one number can serve both.
    Menu::registerMenu(MenuId::Editor,
                       {popup("&File", editorFile("E&xit")), editorEdit(), editorView(), formatMenu(), toolsMenu(),
                        onlineMenu(), helpMenu()});
    Menu::registerMenu(
        MenuId::Main,
        {popup("&File", editorFile("E&xit\tAlt+F4")), shortEdit(), mainView(), toolsMenu(), onlineMenu(), helpMenu()});
    Menu::registerMenu(MenuId::EmbeddedEditor,
                       {embeddedFile(), shortEdit(), editorView(), formatMenu(), onlineMenu(), helpMenu()});
    Menu::registerMenu(MenuId::EmbeddedInterview, {embeddedFile(), shortEdit(), mainView(), onlineMenu(), helpMenu()});
    // The separators stand on the bar itself, not in a drop-down. In OLE menu merging they divide
    // the bar into groups, between which the active object's menus are placed, so their number and
    // position matter.
    Menu::registerMenu(
        MenuId::InPlaceContainer,
        {popup("&Edit",
               {item(Command::Cut, "Cu&t\tCtrl+X"), item(Command::Copy, "&Copy\tCtrl+C"),
                item(Command::Paste, "&Paste\tCtrl+V"), item(Command::PasteLink, "Paste L&ink"), separator(),
                item(Command::InsertObject, "Insert &New Object..."), item(Command::EditLinks, "Lin&ks..."),
                item(Command::OleVerbFirst, "<<OLE VERBS GO HERE>>")}),
         separator(), separator(),
         popup("&Help",
               {item(Command::HelpIndex, "&Index"), item(Command::HelpUsing, "&Using Help"), separator(),
                item(Command::About, "&About Homelex...")})});
    // The object's side of the merge: its File menu, then two bar-level separators with nothing
    // after them. This is the one menu that offers Print Setup.
    Menu::registerMenu(
        MenuId::InPlaceObject,
        {popup("&File",
               {item(Command::FileNew, "&New\tCtrl+N"), item(Command::FileOpen, "&Open...\tCtrl+O"),
                item(Command::FileSave, "&Save\tCtrl+S"), item(Command::FileSaveAs, "Save &As..."), separator(),
                item(Command::Print, "&Print...\tCtrl+P"), item(Command::PrintSetup, "P&rint Setup..."), separator(),
                item(Command::RecentFile, "Recent File", true), separator(), item(Command::Exit, "E&xit")}),
         separator(), separator()});
}

} // namespace resources
