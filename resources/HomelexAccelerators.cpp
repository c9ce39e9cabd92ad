// The main program's accelerator tables: 175 (the frame's), 4 (in place),
// 5 (embedded, own window) and 6 (an object active in place).

#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/MenuTemplate.h"

namespace resources {

using platform::AcceleratorTable;
namespace Key = platform::VirtualKey;
namespace Mod = platform::KeyModifier;

// Fills the accelerator tables by handing AcceleratorTable one list of rows per window situation,
// each under a MenuId. A row gives a key, its modifier and the command it sends. The same key may
// mean different things from table to table: Ctrl+S saves in two of them and updates in the
// embedded one, so a change to a shortcut has to be weighed table by table.
void registerHomelexAccelerators()
{
    // Short local names keep the rows readable. None is written out for keys pressed alone, since
    // every row states its modifier.
    constexpr unsigned Ctrl = Mod::Control;
    constexpr unsigned Shift = Mod::Shift;
    constexpr unsigned Alt = Mod::Alt;
    constexpr unsigned None = Mod::None;
    // The modifier is part of the match, so one key can have several rows: F1 alone is Help, with
    // Ctrl it is DocumentInformation and with Shift ContextHelp. Letters are written as capitals
    // because a Windows virtual-key code for a letter is the ASCII code of its capital: 'P' is
    // 0x50, whereas 'p' is 0x70, the code of F1. Cut, Copy and Paste each have a second row for
    // the older Delete and Insert keys; keep both rows in step when a command changes.
    AcceleratorTable::registerTable(MenuId::Editor,
                                    {{'A', Ctrl, Command::SelectAll},
                                     {'B', Ctrl, Command::Bold},
                                     {'C', Ctrl, Command::Copy},
                                     {'C', Alt, Command::SpellCheck},
                                     {'F', Ctrl, Command::Find},
                                     {'I', Ctrl, Command::Italic},
                                     {'M', Ctrl, Command::SummaryInfo},
                                     {'N', Ctrl, Command::FileNew},
                                     {'O', Ctrl, Command::FileOpen},
                                     {'P', Ctrl, Command::Print},
                                     {'S', Ctrl, Command::FileSave},
                                     {'U', Ctrl, Command::Underline},
                                     {'X', Ctrl, Command::Cut},
                                     {'V', Ctrl, Command::Paste},
                                     {Key::Delete, Shift, Command::Cut},
                                     {Key::Escape, None, Command::ViewEscape},
                                     {Key::F1, None, Command::Help},
                                     {Key::F1, Ctrl, Command::DocumentInformation},
                                     {Key::F1, Shift, Command::ContextHelp},
                                     {Key::F2, None, Command::AddressManager},
                                     {Key::F3, None, Command::FindNext},
                                     {Key::F4, Ctrl, Command::Close},
                                     {Key::F6, None, Command::NextPane},
                                     {Key::F6, Shift, Command::PreviousPane},
                                     {Key::Insert, Ctrl, Command::Copy},
                                     {Key::Insert, Shift, Command::Paste}});
    // Holds only clipboard, undo and help keys. File, print, pane and Escape keys have no row
    // here, so this table does not claim them.
    AcceleratorTable::registerTable(MenuId::InPlaceContainer,
                                    {{'C', Ctrl, Command::Copy},
                                     {'V', Ctrl, Command::Paste},
                                     {Key::Back, Alt, Command::Undo},
                                     {Key::Delete, Shift, Command::Cut},
                                     {Key::F1, None, Command::Help},
                                     {Key::F1, Shift, Command::ContextHelp},
                                     {Key::Insert, Ctrl, Command::Copy},
                                     {Key::Insert, Shift, Command::Paste},
                                     {'X', Ctrl, Command::Cut}});
    // Repeats the nine rows of the InPlaceContainer table and adds five: Print, Update, Escape and
    // the two F6 pane keys. Ctrl+S sends Update rather than FileSave. A change to a shared editing
    // key belongs in both tables.
    AcceleratorTable::registerTable(MenuId::EmbeddedInterview,
                                    {{'C', Ctrl, Command::Copy},
                                     {'P', Ctrl, Command::Print},
                                     {'S', Ctrl, Command::Update},
                                     {'V', Ctrl, Command::Paste},
                                     {Key::Back, Alt, Command::Undo},
                                     {Key::Delete, Shift, Command::Cut},
                                     {Key::Escape, None, Command::ViewEscape},
                                     {Key::F1, None, Command::Help},
                                     {Key::F1, Shift, Command::ContextHelp},
                                     {Key::F6, None, Command::NextPane},
                                     {Key::F6, Shift, Command::PreviousPane},
                                     {Key::Insert, Ctrl, Command::Copy},
                                     {Key::Insert, Shift, Command::Paste},
                                     {'X', Ctrl, Command::Cut}});
    // A subset of the Editor table with the same commands. It leaves out the clipboard and undo
    // keys, so Ctrl+C or Shift+Insert is not turned into a command of the program by this table.
    AcceleratorTable::registerTable(MenuId::InPlaceObject,
                                    {{'N', Ctrl, Command::FileNew},
                                     {'O', Ctrl, Command::FileOpen},
                                     {'P', Ctrl, Command::Print},
                                     {'S', Ctrl, Command::FileSave},
                                     {Key::Escape, None, Command::ViewEscape},
                                     {Key::F1, None, Command::Help},
                                     {Key::F1, Shift, Command::ContextHelp},
                                     {Key::F6, None, Command::NextPane},
                                     {Key::F6, Shift, Command::PreviousPane}});
}

} // namespace resources
