/*
 * Maps Windows paths and patterns onto a file system that tells capitals apart. Separators and
 * Windows-1252 bytes are converted, each component is looked up ignoring case, and wildcards are
 * matched by the Windows rules. The lookup tests share a folder with mixed capitals, a space and
 * an accent, and expect the spelling on the disk in the result. resolvePath gives a value for what
 * exists, while resolveForWriting also takes a path whose end is not there yet.
 */
#include "platform/files/PathLookup.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;

TEST(PathLookup, NativePathAcceptsBothSeparatorsAndKeepsWindows1252Names)
{
    EXPECT_EQ(nativePath("CSI\\WILL.CSI"), fs::path("CSI/WILL.CSI"));
    EXPECT_EQ(nativePath("CSI/sub\\x"), fs::path("CSI/sub/x"));
    // The drive letter is not mapped to anything; it stays as an ordinary first component.
    EXPECT_EQ(nativePath("C:\\DATA"), fs::path("C:/DATA"));
    // Byte FC is u with two dots in Windows-1252 and becomes C3 BC in UTF-8. windowsText turns the
    // bytes back but leaves the slashes as they are.
    EXPECT_EQ(nativePath("M\xFCller.hlx").string(), "M\xC3\xBCller.hlx");
    EXPECT_EQ(windowsText(fs::path("/x/M\xC3\xBCller.hlx")), "/x/M\xFCller.hlx");
}

class PathLookupFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("CSI/Will.csi", "w");
        folder.write("CSI/Sub Folder/NOTE.CSI", "n");
        folder.write("M\xC3\xBCller/File.txt", "m");
    }
    TemporaryFolder folder;
};

TEST_F(PathLookupFolder, FindsNamesIgnoringCaseComponentByComponent)
{
    struct Case {
        const char* windowsPath;
        const char* expected; // relative to the folder, nullptr when not found
    };
    // Components "." and ".." stay in the result instead of being folded away, and a separator at
    // the end is dropped. A file in the middle of a path, as in Will.csi\more, counts as not
    // found.
    const Case cases[] = {
        {"CSI\\Will.csi", "CSI/Will.csi"},
        {"csi\\WILL.CSI", "CSI/Will.csi"},
        {"csi/sub folder\\note.csi", "CSI/Sub Folder/NOTE.CSI"},
        {"CSI\\", "CSI"},
        {"csi\\.\\will.csi", "CSI/./Will.csi"},
        {"csi\\sub folder\\..\\will.csi", "CSI/Sub Folder/../Will.csi"},
        {"M\xDCLLER\\file.TXT", "M\xC3\xBCller/File.txt"}, // accented capital folds as Windows-1252 does
        {"CSI\\WILL.CS", nullptr},
        {"NOPE\\WILL.CSI", nullptr},
        {"CSI\\Will.csi\\more", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowsPath);
        const auto found = resolvePath(c.windowsPath, folder.path());
        if (c.expected) {
            ASSERT_TRUE(found.has_value());
            // Paths compare component by component as written, so "CSI/./Will.csi" would not equal
            // "CSI/Will.csi" although both lead to the same file.
            EXPECT_EQ(*found, folder.path() / c.expected);
            EXPECT_TRUE(fileExists(c.windowsPath, folder.path()));
        } else {
            EXPECT_FALSE(found.has_value());
            EXPECT_FALSE(fileExists(c.windowsPath, folder.path()));
        }
    }
}

TEST_F(PathLookupFolder, AmongNamesDifferingOnlyInCaseTheExactOneWinsThenNameOrder)
{
    // Needs a file system that keeps Will.csi and will.CSI apart; on another one this write would
    // replace the first file.
    folder.write("CSI/will.CSI", "second");
    EXPECT_EQ(*resolvePath("CSI/will.CSI", folder.path()), folder / "CSI/will.CSI");
    EXPECT_EQ(*resolvePath("CSI/Will.csi", folder.path()), folder / "CSI/Will.csi");
    // "Will.csi" sorts before "will.CSI" by bytes.
    EXPECT_EQ(*resolvePath("CSI/WILL.CSI", folder.path()), folder / "CSI/Will.csi");
}

TEST_F(PathLookupFolder, AbsolutePathsAndNativePathsResolveToo)
{
    const std::string absolute = windowsText(folder.path()) + "\\csi\\will.CSI";
    EXPECT_EQ(*resolvePath(absolute), folder / "CSI/Will.csi");
    EXPECT_EQ(*resolvePath(folder / "csi" / "SUB FOLDER"), folder / "CSI/Sub Folder");
}

TEST_F(PathLookupFolder, ResolveForWritingKeepsTheMissingTailAsGiven)
{
    EXPECT_EQ(resolveForWriting(folder / "csi" / "New.CSI"), folder / "CSI/New.CSI");
    // An existing file is found under its own spelling, so writing replaces it and does not make a
    // second file that differs in capitals.
    EXPECT_EQ(resolveForWriting(folder / "csi" / "will.CSI"), folder / "CSI/Will.csi");
    // Once NEW is missing, the rest is taken as given: "csi" is not matched with the CSI folder
    // one level up.
    EXPECT_EQ(resolveForWriting(folder / "NEW" / "csi"), folder / "NEW/csi");
}

TEST(Wildcard, MatchesAsWindowsDoesIgnoringCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // "*.*" fits names without a dot as well, and "*." fits just those. "?" takes exactly one
    // character, so WILL?.CSI fits WILL1.CSI but neither WILL.CSI nor WILL12.CSI. The last row
    // would keep a matcher that tries every split among its stars busy for very long.
    const Case cases[] = {
        {"WILL.CSI", "*.CSI", true},
        {"will.csi", "*.CSI", true},
        {"WILL.CSIX", "*.CSI", false},
        {"WILL1.CSI", "WILL?.CSI", true},
        {"WILL.CSI", "WILL?.CSI", false},
        {"WILL12.CSI", "WILL?.CSI", false},
        {"README", "*.*", true},
        {"a.b.c", "*.*", true},
        {"README", "README.*", true},
        {"README", "*.", true},
        {"READ.ME", "*.", false},
        {"x", "*", true},
        {"", "*", true},
        {"abc", "a*b*c", true},
        {"abxc", "a*b*c", true},
        {"abx", "a*b*c", false},
        {"\xE9t\xE9.hlx", "\xC9T\xC9.HLX", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.matches);
    }
}
