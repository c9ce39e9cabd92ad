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

}  // namespace

// Leak reports would fail tests over Qt's and fontconfig's process-lifetime
// caches; the sanitizers' other checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
