// The date library's order and separator settings and their reading from
// WIN.INI. Nothing in the program changes them today, so dates are written
// month first with "/" for the whole run; the readers are here for a caller
// that wants the user's short-date format.
#include "interview/DateSettings.h"

#include <string>

namespace {

int monthFirst = 1;
char separator = '/';

} // namespace

int DateMonthFirst()
{
    return monthFirst;
}

char DateSeparator()
{
    return separator;
}

void SetDateSettings(int monthFirstFlag, std::string_view separatorText)
{
    monthFirst = monthFirstFlag ? 1 : 0;
    // An empty separator text would make the separator a terminator and cut
    // every written date after its first part; the separator is kept instead.
    if (!separatorText.empty())
        separator = separatorText.front();
}
