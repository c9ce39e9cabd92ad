// The main program's resources as data: menus, accelerator tables, the
// string table, dialog templates and pictures. registerHomelexResources
// puts them into the window layer's registries (once; later calls do
// nothing); the program calls it first thing, and so do tests that build
// the program's windows.
#pragma once

namespace resources {

void registerHomelexResources();

// The parts, for the registration above.
void registerHomelexMenus();
void registerHomelexAccelerators();
void registerHomelexStrings();
void registerHomelexDialogs();
void registerHomelexScreenDialogs();
void registerHomelexToolsDialogs();
void registerHomelexAboutDialogs();
void registerHomelexOutputDialogs();

} // namespace resources
