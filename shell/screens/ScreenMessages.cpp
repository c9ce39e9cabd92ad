// Which messages a screen script may post (see ScreenMessages.h).

#include "shell/screens/ScreenMessages.h"

namespace shell {

bool IsScriptPostableMessage(unsigned message)
{
    switch (message) {
    case WM_GOTOSCREEN:
    case WM_PREVSCREEN:
    case WM_NEWINCATEGORY:
    case WM_OPENFROMMAINSCREEN:
    case WM_SHOWCATEGORY:
    case WM_CHOOSEDOCUMENT:
    case WM_DOCUMENTHOVER:
    case WM_BACKTOMAINSCREEN:
    case WM_SUGGESTDOCUMENTS:
    case WM_SHOWEXPERTTOPIC:
    case WM_EXPERTHELP:
    case WM_STARTTOUR:
    case WM_SHOWCASEHELP:
    case WM_EXITPROGRAM:
        return true;
    default:
        return false;
    }
}

} // namespace shell
