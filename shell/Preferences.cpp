// Preference readers over the program's INI file.

#include "shell/Preferences.h"

#include "platform/profile/Profile.h"
#include "shell/ProgramProfile.h"

namespace shell {

namespace {
// Reduces stored integers to yes or no through one shared comparison with 1. Each reader supplies
// its key and the default for an absent entry. A stored 2 therefore reads as false even where the
// default is 1.
bool isOne(const char* key, int defaultValue)
{
    return platform::Profile::getInt(ProgramProfile(), PreferencesSection, key, defaultValue) == 1;
}
} // namespace

bool GetPrefAutoCorrect()
{
    return isOne("AutoCorrect", 1);
}
bool GetPrefAutoScroll()
{
    return isOne("AutoScroll", 1);
}
bool GetPrefDisplay16()
{
    return isOne("Dislplay16", 0);
}
bool GetPrefPrintInitial()
{
    return isOne("PrintInitial", 0);
}
bool GetPrefPrintLetterHead()
{
    return isOne("PrintLetterHead", 0);
}
bool GetPrefPrintDraft()
{
    return isOne("PrintDraft", 0);
}
bool GetPrefPrintSigning()
{
    return isOne("PrintSigning", 1);
}

} // namespace shell
