// The field token's class record.
#include "model/CcsiFieldToken.h"

HOMELEX_IMPLEMENT_PERSISTENT(CcsiFieldToken, "CcsiFieldToken", 0)
