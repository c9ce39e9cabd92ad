// The members of CPackedDate: each hands the object to the date library.
#include "interview/CPackedDate.h"

#include "interview/DateLibrary.h"

// Both text forms write the parsed date into the object through the same library call and differ
// only in that FromText drops the outcome.
CPackedDate& CPackedDate::FromText(std::string_view text)
{
    ParseDate(text, this);
    return *this;
}

bool CPackedDate::FromText2(std::string_view text)
{
    return ParseDate(text, this);
}

const char* CPackedDate::Format() const
{
    return FormatDate(*this);
}

void CPackedDate::SetToday()
{
    GetToday(this);
}

void CPackedDate::SetPart(int step)
{
    StepDate(this, step);
}

// Strict, like IsAfter: of two dates with the same day number neither is before the other.
bool CPackedDate::IsBefore(CPackedDate other) const
{
    return DateToDayNumber(*this) < DateToDayNumber(other);
}

bool CPackedDate::IsAfter(CPackedDate other) const
{
    return DateToDayNumber(*this) > DateToDayNumber(other);
}
