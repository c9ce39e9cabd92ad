// The shared base of the amount and date edits (see C3DBtnEdit.h).

#include "interview/panel/C3DBtnEdit.h"

C3DBtnEdit::~C3DBtnEdit()
{
    destroy();
}
