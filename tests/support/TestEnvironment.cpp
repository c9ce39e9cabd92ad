// Gives every test program the environment of the build it belongs to: the
// program folder, the source and build trees, and no display. CTest's
// discovered tests cannot carry a list of variables, so the program sets
// them itself at start-up; a value set from outside is kept.
#include <cstdlib>

namespace {

const bool environmentReady = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("HOMELEX_PROGRAM_DIR", HOMELEX_TEST_PROGRAM_DIR, 0);
    ::setenv("HOMELEX_SOURCE_DIR", HOMELEX_TEST_SOURCE_DIR, 0);
    ::setenv("HOMELEX_BINARY_DIR", HOMELEX_TEST_BINARY_DIR, 0);
    return true;
}();

} // namespace

// Leak detection stays on in sanitized builds. Not reported are only
// leaks of the outside libraries themselves: fontconfig's process-lifetime
// caches, which it never frees and keeps no pointer to that the leak
// checker can see, the codec options that Qt Multimedia's FFmpeg backend
// gives each opened codec and never frees, and the backing store of the
// video window it draws into without a graphics backend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libffmpegmediaplugin.so\n"
           "leak:QVideoWindow\n";
}
