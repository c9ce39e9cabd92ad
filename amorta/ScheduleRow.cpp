// Releasing a schedule's row list.
#include "amorta/ScheduleRow.h"

void FreeScheduleRows(ScheduleRow* first)
{
    while (first) {
        ScheduleRow* next = first->next;
        delete first;
        first = next;
    }
}
