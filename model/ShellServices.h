// What the model and the layers above it need of the application shell:
// the display's colour depth, the user's preferences that are read on every
// use, and the media locator. The shell installs its implementation at
// start-up; until then (and in tests that install none) a default answers
// as a plain 256-colour display with the preferences at their defaults and
// no media found.
#pragma once

#include <string>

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
};

// The installed services, or the default.
ShellServices& shellServices();
// Installs the shell's services (not owned; null restores the default).
// The colour depth taken by UseSixteenColorArt is taken anew afterwards.
void setShellServices(ShellServices* services);
