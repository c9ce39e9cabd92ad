// The date settings read from the "intl" section of WIN.INI.
#include "interview/DateSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

TEST(DateLibrary, ReadsSettingsFromWinIni)
{
    auto folder = std::filesystem::temp_directory_path() / ("homelex-dates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("HOMELEX_WINDOWS_DIR", folder.c_str(), 1);
    {
        std::ofstream ini(folder / "WIN.INI");
        ini << "[intl]\nsShortDate=dd-MM-yyyy\nsDate=-\n";
    }
    ReadDateSettings();
    EXPECT_EQ(DateMonthFirst(), 0);
    EXPECT_EQ(DateSeparator(), '-');
    std::filesystem::remove(folder / "WIN.INI");
    LoadDateSettings(); // the defaults of a missing file: month first with "/"
    EXPECT_EQ(DateMonthFirst(), 1);
    EXPECT_EQ(DateSeparator(), '/');
    std::filesystem::remove_all(folder);
}
