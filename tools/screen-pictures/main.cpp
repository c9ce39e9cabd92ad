// Writes the picture screens' pictures into the "BMP" folder of a program
// folder: homelex-pictures PROGRAM_FOLDER.

#include "tools/screen-pictures/ScreenPictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: homelex-pictures PROGRAM_FOLDER\n");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    std::string error;
    if (!ScreenPictures::writeAll(std::filesystem::path(argv[1]) / "BMP", &error)) {
        std::fprintf(stderr, "homelex-pictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
