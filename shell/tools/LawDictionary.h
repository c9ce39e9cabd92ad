// The Help menu's "Legal Dictionary": the separately sold law dictionary is
// started from the path the user gave once (or that its installation
// registered), or, when none is known, advertised in a dialog whose Browse
// button lets the user locate an installed copy. A path to a help file
// opens in the help viewer.
#pragma once

#include <string>

namespace platform {
class Window;
}

namespace shell {

inline constexpr const char* LawDictionarySection = "Legal Dictionary";
inline constexpr const char* LawDictionaryProgram = "termbook";

void RunLawDictionary(platform::Window* owner);
// The folder of the open command that the older product's document type
// has in the registration database ("vrdDoc.Document\shell\open\command"),
// ending with its separator; empty when there is none.
std::string GetOldDocumentOpenCommand();
// Dialog 108 when web access is available, else 107, modally.
void AskLawDictionaryPath();

} // namespace shell
