// Writes the main screen's video clips into the "AVI" folder of a program
// folder, and the expert help into its "HLP" folder:
// homelex-clips PROGRAM_FOLDER.

#include "tools/screen-clips/ScreenClips.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: homelex-clips PROGRAM_FOLDER\n");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    const std::filesystem::path program(argv[1]);
    std::string error;
    if (!ScreenClips::writeAll(program / "AVI", program / "HLP", &error)) {
        std::fprintf(stderr, "homelex-clips: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
