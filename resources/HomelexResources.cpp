// Registration of every resource of the main program.

#include "resources/HomelexResources.h"

#include <QtCore/qglobal.h>

// Fills the window layer's registries once per process, guarded by a static flag. The picture
// set-up is a global function because Q_INIT_RESOURCE declares an external function and so must
// not be used inside a namespace.
static void initialiseBitmaps()
{
    Q_INIT_RESOURCE(homelex_bitmaps);
    Q_INIT_RESOURCE(homelex_scripts);
    Q_INIT_RESOURCE(program_pictures);
}

namespace resources {

void registerHomelexResources()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    initialiseBitmaps();
    registerHomelexStrings();
    registerHomelexMenus();
    registerHomelexAccelerators();
    registerHomelexDialogs();
    registerHomelexScreenDialogs();
    registerHomelexToolsDialogs();
    registerHomelexAboutDialogs();
    registerHomelexOutputDialogs();
}

} // namespace resources
