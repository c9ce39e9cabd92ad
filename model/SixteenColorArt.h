// The choice between the 16-colour and the 256-colour pictures of the main
// screen and the catalogue: the display's colour depth is taken once from
// the shell and kept; on a deeper display the user's preference decides.
#pragma once

// TRUE on a 16-colour display, or on a deeper one when the preference
// "Dislplay16" is on.
bool UseSixteenColorArt();
// Drops the kept colour depth (a new shell was installed).
void ForgetColorDepth();
