// The shared text edits, folders and the 16-colour test, on the cases that
// their callers rely on.
#include "model/ProgramFolders.h"
#include "model/ShellServices.h"
#include "model/SixteenColorArt.h"
#include "model/StringHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(StringHelpers, TrimmingAndStripping)
{
    // TrimLeft edits the text in place and returns how many characters it took off: 2 for "  ab ",
    // whose trailing blank stays. An empty text gives 0, and a text of three blanks gives 3 and
    // ends up empty.
    std::string text = "  ab ";
    EXPECT_EQ(TrimLeft(text), 2);
    EXPECT_EQ(text, "ab ");
    std::string empty;
    EXPECT_EQ(TrimLeft(empty), 0);
    std::string blanks = "   ";
    EXPECT_EQ(TrimLeft(blanks), 3);
    EXPECT_EQ(blanks, "");

    struct Case {
        std::string text;
        char character;
        std::string trailing;
        std::string leading;
    };
    // Only the run at the named end goes: "xxaxx" becomes "xxa" or "axx", and the blank inside "a
    // b" is kept by both functions.
    const std::vector<Case> cases = {
        {"ab  ", ' ', "ab", "ab  "},  {"   ", ' ', "", ""},       {"", ' ', "", ""},
        {"xxaxx", 'x', "xxa", "axx"}, {"a b", ' ', "a b", "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both functions edit their argument, so each one gets its own copy of the case's text.
        std::string trailing = c.text;
        StripTrailing(trailing, c.character);
        EXPECT_EQ(trailing, c.trailing);
        std::string leading = c.text;
        StripLeading(leading, c.character);
        EXPECT_EQ(leading, c.leading);
    }
    // Tabs and line ends count as white here too, but only in front: the blank and newline after
    // the x remain.
    std::string white = " \t\r\n x \n";
    StripLeadingWhite(white);
    EXPECT_EQ(white, "x \n");
    std::string both = "  a b  ";
    TrimBoth(both);
    EXPECT_EQ(both, "a b");
}

TEST(StringHelpers, RemovingCharactersAndParts)
{
    // "a,,b" needs the character that moves up after a removal to be looked at as well, or the
    // second comma would survive.
    const std::vector<std::pair<std::string, std::string>> chars = {
        {"1,234,567", "1234567"}, {",,,", ""}, {"", ""}, {"a,,b", "ab"}, {"abc", "abc"}};
    for (const auto& [text, result] : chars) {
        std::string edited = text;
        RemoveChar(edited, ',');
        EXPECT_EQ(edited, result) << text;
    }
    struct Case {
        std::string text;
        std::string part;
        std::string result;
    };
    // Parts that form only when the text closes up are removed too: "aabb" without "ab" becomes
    // "ab" and then "". An empty part leaves the text as it was.
    const std::vector<Case> parts = {
        {"abcbc", "bc", "a"}, {"bbcc", "bc", ""}, {"abc", "", "abc"},     {"abc", "x", "abc"},
        {"aaab", "ab", "aa"}, {"aabb", "ab", ""}, {"xaabby", "ab", "xy"}, {" [Will] ", " [Will]", " "},
    };
    for (const Case& c : parts)
        EXPECT_EQ(RemoveSubstring(c.text, c.part), c.result) << c.text << " without " << c.part;
}

TEST(StringHelpers, RangesDigitsAndTheUncalledHelpers)
{
    // One 32-bit value carries both bounds, the upper in the high word and the lower in the low
    // word. Both belong to the range, so this one accepts 5 to 10.
    const std::uint32_t range = (10u << 16) | 5u;
    EXPECT_TRUE(IsInRange(5, range));
    EXPECT_TRUE(IsInRange(10, range));
    EXPECT_FALSE(IsInRange(4, range));
    EXPECT_FALSE(IsInRange(11, range));
    EXPECT_TRUE(IsInRange(0xFFFF, 0xFFFF8000u)); // unsigned

    EXPECT_TRUE(IsAllDigits("0123"));
    EXPECT_FALSE(IsAllDigits(""));
    EXPECT_FALSE(IsAllDigits("12a"));
    // A byte above 0x7F is negative where char is signed, so it must be refused without being
    // handed to isdigit as it stands.
    EXPECT_FALSE(IsAllDigits("1\xB2"));

    std::string padded = "ab";
    // The number is the total width, not the count of fill characters: width 5 adds three dots to
    // "ab", and width 7 then adds two zeros.
    PadRight(padded, 5, '.');
    EXPECT_EQ(padded, "ab...");
    PadLeft(padded, 7, '0');
    EXPECT_EQ(padded, "00ab...");
    std::string inserted = "ab";
    // A position past the end is first filled up: two underscores bring "ab" to length 4, and X
    // lands at index 4. A position inside the text needs no filling and moves the rest right.
    InsertCharAt(inserted, 'X', 4, '_');
    EXPECT_EQ(inserted, "ab__X");
    InsertCharAt(inserted, 'Y', 1, '_');
    EXPECT_EQ(inserted, "aYb__X");

    std::string replaced = "a-b-c";
    // Inserted text is not searched again; otherwise replacing "-" by "--" would never end. The
    // result tells whether anything was replaced.
    EXPECT_TRUE(ReplaceAll(replaced, "-", "--"));
    EXPECT_EQ(replaced, "a--b--c");
    EXPECT_FALSE(ReplaceAll(replaced, "z", "y"));

    EXPECT_EQ(FormatDollars(0), "$0");
    EXPECT_EQ(FormatDollars(999), "$999");
    EXPECT_EQ(FormatDollars(1000), "$1,000");
    EXPECT_EQ(FormatDollars(1234567), "$1,234,567");
    EXPECT_EQ(FormatDollars(-1234567), "$-1,234,567");
    // The lowest 32-bit number has no positive counterpart in an int, so its digits cannot be had
    // by plain negation.
    EXPECT_EQ(FormatDollars(-2147483647 - 1), "$-2,147,483,648");
}

TEST(ProgramFolders, KindFoldersStandBesideTheProgram)
{
    const std::string& program = GetProgramFolder();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.back(), '/');
    // The forced folder is compared as a prefix, since the program folder ends in a slash that the
    // variable may lack.
    if (const char* forced = std::getenv("HOMELEX_PROGRAM_DIR")) {
        EXPECT_EQ(program.substr(0, std::string(forced).size()), forced);
    }
    EXPECT_EQ(GetCsiFolder(), program + "CSI/");
    EXPECT_EQ(GetBmpFolder(), program + "BMP/");
    EXPECT_EQ(GetAviFolder(), program + "AVI/");
    EXPECT_EQ(GetWavFolder(), program + "WAV/");
    EXPECT_EQ(GetHelpFolder(), program + "HLP/");
    EXPECT_EQ(&GetProgramFolder(), &program); // taken once
}

// Tests change the public fields between calls; the query counter shows whether the colour depth
// was asked for again.
class FakeShell : public ShellServices {
public:
    int depth = 256;
    bool display16 = false;
    int depthQueries = 0;
    int GetColorDepth() override
    {
        ++depthQueries;
        return depth;
    }
    bool GetPrefDisplay16() override { return display16; }
    bool GetPrefAutoCorrect() override { return true; }
    bool FindMediaFile(std::string& path, const std::string&, int) override
    {
        path.clear();
        return false;
    }
};

// Declare this after the shell it installs: it is then destroyed first, and the global pointer is
// reset before the shell goes, even when an assertion leaves the test early.
class InstalledShell {
public:
    explicit InstalledShell(FakeShell& shell) { setShellServices(&shell); }
    ~InstalledShell() { setShellServices(nullptr); }
};

TEST(SixteenColorArt, DecidedByTheDisplayAndOnADeeperOneByThePreference)
{
    FakeShell shell;
    InstalledShell installed(shell);
    EXPECT_FALSE(UseSixteenColorArt());
    shell.display16 = true;
    EXPECT_TRUE(UseSixteenColorArt()); // the preference is read on every call
    shell.depth = 16;
    shell.display16 = false;
    EXPECT_FALSE(UseSixteenColorArt()); // the depth was taken once
    EXPECT_EQ(shell.depthQueries, 1);

    // Installing another shell makes the depth be asked for anew. Depth 16 decides alone here, as
    // the preference is still false.
    FakeShell sixteen;
    sixteen.depth = 16;
    InstalledShell other(sixteen);
    EXPECT_TRUE(UseSixteenColorArt());
}

TEST(ShellServicesDefault, AnswersAsAPlainDisplayWithDefaultPreferences)
{
    // A null pointer selects the built-in default, so shellServices() still has an object to refer
    // to.
    setShellServices(nullptr);
    ShellServices& services = shellServices();
    EXPECT_EQ(services.GetColorDepth(), 256);
    EXPECT_FALSE(services.GetPrefDisplay16());
    EXPECT_TRUE(services.GetPrefAutoCorrect());
    std::string path = "x";
    EXPECT_FALSE(services.FindMediaFile(path, "WILL.CSI", 5));
    EXPECT_FALSE(UseSixteenColorArt());
}

} // namespace
