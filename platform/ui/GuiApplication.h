// Makes sure a widget application exists: fonts, windows and printing need
// one. Programs create theirs in main; tests and servers that only print call
// this first. LC_NUMERIC is put back to "C" afterwards, since the toolkit sets
// the locale from the environment.
#pragma once

namespace platform {

void ensureGuiApplication();

} // namespace platform
