// homelex-samples PROGRAM_FOLDER HELP_SOURCE: writes the sample templates,
// their category files and help files into the program folder's "CSI" and
// "HLP" folders. Run by the build.
#include "tools/sample-templates/SampleSet.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: homelex-samples PROGRAM_FOLDER HELP_SOURCE\n");
        return 2;
    }
    // The pictures' text is drawn without a display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    std::string error;
    if (!SampleSet::writeAll(argv[1], argv[2], &error)) {
        std::fprintf(stderr, "homelex-samples: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
