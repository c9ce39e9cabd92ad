// Opens the program's further help files (the showcase and internet help,
// the expert and tour help, a template's help, the signing instructions):
// the file is looked for with the media locator as a help file (the folder
// "HLP" beside the program, else "WINHELP" on the program disc, which the
// locator may ask for) and handed to the help viewer with the caller's
// command and data unchanged. A file found nowhere shows nothing more than
// the locator's own prompt.
//
// The application's own help file (HLX.HLP) does not come through here:
// the framework's help commands open it (CHomelexApp::showHelp).
#pragma once

#include <string>

class CcsiDocInfo;

namespace platform {
class Window;
}

// The help file's name is the string-table entry stringId; a missing entry
// brings up the out-of-memory report.
void ShowHelpById(platform::Window* owner, int stringId, unsigned command, unsigned long data,
                  const std::string& keyword = std::string());
void ShowHelpPath(platform::Window* owner, const std::string& helpFileName, unsigned command, unsigned long data,
                  const std::string& keyword = std::string());
// After File Print, printed or cancelled: with the preference
// "PrintSigning" on, the template's help file at its signing context;
// nothing when the template names no help file.
void ShowSigningHelp(platform::Window* owner, const CcsiDocInfo& docInfo);
