// Reading the date settings from the "intl" section of WIN.INI. Kept apart
// from the settings themselves so that a program that never asks for the
// user's short-date format does not need the profile service.
#include "interview/DateSettings.h"

#include "platform/profile/Profile.h"

#include <string>

void ReadDateSettings()
{
    const auto winIni = platform::Profile::winIniPath();
    std::string shortDate = platform::Profile::getString(winIni, "intl", "sShortDate", "mm/dd/yy").substr(0, 18);
    std::string dateSeparator = platform::Profile::getString(winIni, "intl", "sDate", "/").substr(0, 3);
    bool monthLeads = !shortDate.empty() && (shortDate.front() == 'm' || shortDate.front() == 'M');
    SetDateSettings(monthLeads ? 1 : 0, dateSeparator);
}

void LoadDateSettings()
{
    ReadDateSettings();
}
