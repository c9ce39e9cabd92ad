// Opens the program's further help files (the showcase and internet help,
// the expert and tour help, a template's help, the signing instructions):
// the file is looked for in "HLP" beside the program (the media locator,
// kind 3) and handed to the help viewer with the caller's command and data.
#pragma once

#include <string>

namespace platform {
class Window;
}

// The help file's name is the string-table entry stringId.
void ShowHelpById(platform::Window* owner, int stringId, unsigned command, unsigned long data,
                  const std::string& keyword = std::string());
void ShowHelpPath(platform::Window* owner, const std::string& helpFileName, unsigned command, unsigned long data,
                  const std::string& keyword = std::string());
