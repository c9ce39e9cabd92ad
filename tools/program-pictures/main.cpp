// Writes the pictures that present the program:
//   homelex-program-pictures --pictures FOLDER   the splash, logo and icon
//   homelex-program-pictures --clip FOLDER       the credits clip

#include "tools/program-pictures/ProgramPictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "--pictures") != 0 && std::strcmp(argv[1], "--clip") != 0)) {
        std::fprintf(stderr, "usage: homelex-program-pictures --pictures|--clip FOLDER\n");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    std::string error;
    const std::filesystem::path folder(argv[2]);
    const bool written = std::strcmp(argv[1], "--pictures") == 0 ? ProgramPictures::writePictures(folder, &error)
                                                                 : ProgramPictures::writeCreditsClip(folder, &error);
    if (!written) {
        std::fprintf(stderr, "homelex-program-pictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
