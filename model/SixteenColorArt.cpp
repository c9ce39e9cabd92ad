// The 16-colour test.
#include "model/SixteenColorArt.h"

#include "model/ShellServices.h"

namespace {
int colorDepth = 0; // 0 until the first test, then 16 or 256
}

bool UseSixteenColorArt()
{
    if (colorDepth == 0)
        colorDepth = shellServices().GetColorDepth() > 16 ? 256 : 16;
    if (colorDepth == 16)
        return true;
    return shellServices().GetPrefDisplay16();
}

void ForgetColorDepth()
{
    colorDepth = 0;
}
