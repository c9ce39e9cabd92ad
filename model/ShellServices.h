// What the model and the layers above it need of the application shell:
// the display's colour depth, the user's preferences that are read on every
// use, and the media locator. The shell installs its implementation at
// start-up; until then (and in tests that install none) a default answers
// as a plain 256-colour display with the preferences at their defaults and
// no media found.
#pragma once

#include <string>

class CcsiDocInfo;

namespace platform {
class Window;
}

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // 256 when the display has more than 7 bits of colour, otherwise 16.
    virtual int GetColorDepth() = 0;
    // The preference "Dislplay16" of "Application Preferences" is 1.
    virtual bool GetPrefDisplay16() = 0;
    // The preference "AutoCorrect" is 1 (a missing key counts as 1).
    virtual bool GetPrefAutoCorrect() = 0;
    // Puts the path of the named file in the kind folder (5: "CSI") into
    // `path`; TRUE when it exists there or, after asking for the program
    // disc, on the disc.
    virtual bool FindMediaFile(std::string& path, const std::string& name, int kind) = 0;
    // The preferences that the document view reads at each use, each TRUE
    // only when its stored integer is exactly 1: "AutoScroll" (a missing key
    // counts as 1), "PrintInitial", "PrintLetterHead" and "PrintDraft" (a
    // missing key counts as 0). The defaults answer as missing keys do.
    virtual bool GetPrefAutoScroll() { return true; }
    virtual bool GetPrefPrintInitial() { return false; }
    virtual bool GetPrefPrintLetterHead() { return false; }
    virtual bool GetPrefPrintDraft() { return false; }
    // After File Print, printed or cancelled: with the preference
    // "PrintSigning" on, the template's signing instructions in the help
    // viewer (its help file at its signing context); nothing when the
    // template names no help file. The owner is the caller's window. The
    // default shows nothing.
    virtual void ShowSigningHelp(platform::Window* owner, const CcsiDocInfo& docInfo) {}
};

// The installed services, or the default.
ShellServices& shellServices();
// Installs the shell's services (not owned; null restores the default).
// The colour depth taken by UseSixteenColorArt is taken anew afterwards.
void setShellServices(ShellServices* services);
