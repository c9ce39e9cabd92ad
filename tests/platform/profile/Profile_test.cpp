/*
 * Checks INI handling at two levels: a document held in memory as text, and path-based calls that
 * read and write files through a cache shared by the whole process. The document tests compare
 * complete texts, since an edit must leave every other byte alone. The file tests work in a
 * temporary folder and look at the disk as well as at the returned values, because a cached answer
 * alone would not prove a write. Later ones bring in threads, forked processes, kills and batches,
 * and the last two steer folder lookup through environment variables.
 */
#include "platform/files/PathLookup.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"

#include "tests/support/KillAtRandomMoments.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

namespace fs = std::filesystem;
using platform::IniDocument;
using platform::Profile;

namespace {

// Mixes the forms a reader has to cope with: CRLF ends, loose spaces, matched and mismatched
// quotes, an empty value, a line without an equals sign and two sections whose names differ only
// in case. The file write test also starts from this text and spells out the result, so a change
// here must be carried over there.
const std::string HandWritten = "; settings kept by hand\r\n"
                                "[Application Preferences]\r\n"
                                "AutoCorrect=1\r\n"
                                "  dislplay16 =  2  \r\n"
                                "Quoted=\"  spaced  \"\r\n"
                                "Single='x'\r\n"
                                "Mismatched=\"x'\r\n"
                                "Empty=\r\n"
                                "Url=http://x/?a=b;c ; not a comment\r\n"
                                "no equals sign\r\n"
                                "\r\n"
                                "[TOOLS]\r\n"
                                "TOOL0=&Calculator|/usr/bin/calc|/usr/bin| |0\r\n"
                                "\r\n"
                                "[tools]\r\n"
                                "TOOL1=hidden by the first section\r\n";

} // namespace

TEST(IniDocument, ReadsSectionsAndKeysIgnoringCaseWithTrimmingAndQuotes)
{
    // Lookups ignore case and outer spaces in the section and key asked for, and an odd line in
    // the text is passed over rather than making the parse fail.
    const IniDocument document(HandWritten);
    struct Case {
        const char* section;
        const char* key;
        // Keeps a missing key (nullopt) apart from a key that is there with nothing after the
        // equals sign (an empty string).
        std::optional<std::string> value;
    };
    // The line "  dislplay16 =  2  " gives key "dislplay16" and value "2". A matching pair of
    // quotes is taken off after trimming, so the spaces inside it survive, while "x' stays whole.
    // The split is at the first equals sign and a later semicolon starts no comment, as the Url
    // case shows.
    const Case cases[] = {
        {"Application Preferences", "AutoCorrect", "1"},
        {"APPLICATION PREFERENCES", "autocorrect", "1"},
        {" Application Preferences ", " AutoCorrect ", "1"},
        {"Application Preferences", "Dislplay16", "2"},
        {"Application Preferences", "Quoted", "  spaced  "},
        {"Application Preferences", "Single", "x"},
        {"Application Preferences", "Mismatched", "\"x'"},
        {"Application Preferences", "Empty", ""},
        {"Application Preferences", "url", "http://x/?a=b;c ; not a comment"},
        {"Application Preferences", "no equals sign", std::nullopt},
        {"Application Preferences", "TOOL0", std::nullopt},
        {"Tools", "tool0", "&Calculator|/usr/bin/calc|/usr/bin| |0"},
        {"TOOLS", "TOOL1", std::nullopt}, // only the first section of a name counts
        {"Missing", "AutoCorrect", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(document.value(c.section, c.key), c.value);
    }
    // Two sections of one name are listed once, in the spelling of the first.
    EXPECT_EQ(document.sectionNames(), (std::vector<std::string>{"Application Preferences", "TOOLS"}));
    // Keys come in file order with their own spelling, and the line without an equals sign is not
    // among them.
    EXPECT_EQ(
        document.keyNames("application preferences"),
        (std::vector<std::string>{"AutoCorrect", "dislplay16", "Quoted", "Single", "Mismatched", "Empty", "Url"}));
    EXPECT_TRUE(document.hasSection("tools"));
    EXPECT_FALSE(document.hasSection("Toolbars"));
    // Parsing must not normalise anything: the text comes back byte for byte as long as nothing is
    // edited.
    EXPECT_EQ(document.text(), HandWritten);
}

TEST(IniDocument, EditsTouchOnlyTheirOwnLine)
{
    struct Case {
        const char* what;
        std::function<bool(IniDocument&)> edit;
        std::string expected;
    };
    // Line ends are mixed on purpose and the last line has none, so that an edit which rewrote the
    // whole text in one style would show up in the comparison.
    const std::string before = "; c\n[A]\nx=1\n\n[B]\r\ny = 2 \r\n;note\r\n\r\n[C]\nz=3";
    // Replacing turns "y = 2 " into "y=20": the key's spelling and the CRLF stay, the spaces
    // around the equals sign go. An added line ends in a plain LF here even between CRLF lines,
    // and a last line without an end gets one first, so that z=3 and k=v do not run together.
    const Case cases[] = {
        {"replace keeps the key's spelling and the line end", [](IniDocument& d) { return d.setValue("b", "Y", "20"); },
         "; c\n[A]\nx=1\n\n[B]\r\ny=20\r\n;note\r\n\r\n[C]\nz=3"},
        {"new key after the section's last line, before its blank lines",
         [](IniDocument& d) { return d.setValue("B", "w", "4"); },
         "; c\n[A]\nx=1\n\n[B]\r\ny = 2 \r\n;note\r\nw=4\n\r\n[C]\nz=3"},
        {"new key in a last section without a final line end", [](IniDocument& d) { return d.setValue("C", "k", "v"); },
         "; c\n[A]\nx=1\n\n[B]\r\ny = 2 \r\n;note\r\n\r\n[C]\nz=3\nk=v\n"},
        {"new section at the end after a blank line",
         [](IniDocument& d) { return d.setValue("Toolbars", "Large", "0"); },
         "; c\n[A]\nx=1\n\n[B]\r\ny = 2 \r\n;note\r\n\r\n[C]\nz=3\n\n[Toolbars]\nLarge=0\n"},
        {"remove key", [](IniDocument& d) { return d.removeKey("a", "X"); },
         "; c\n[A]\n\n[B]\r\ny = 2 \r\n;note\r\n\r\n[C]\nz=3"},
        {"remove section with its comments", [](IniDocument& d) { return d.removeSection("b"); },
         "; c\n[A]\nx=1\n\n[C]\nz=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case, so that every expected text is the result of one edit
        // alone.
        IniDocument document(before);
        EXPECT_TRUE(c.edit(document));
        EXPECT_EQ(document.text(), c.expected);
    }
    // Removing what is not there returns false and changes nothing. The file-level removals
    // differ: on a missing file they report success.
    IniDocument document(before);
    EXPECT_FALSE(document.removeKey("A", "missing"));
    EXPECT_FALSE(document.removeKey("Missing", "x"));
    EXPECT_FALSE(document.removeSection("Missing"));
    EXPECT_EQ(document.text(), before);
}

TEST(IniDocument, RefusesNamesAndValuesThatWouldBreakTheFile)
{
    // Each of these would read back as something else once written. A line break in the value
    // could open a section of its own, "k=v" with value 1 would become key k with value "v=1", a
    // leading [ or ; would turn the key into a header or a comment, and names that are blank after
    // trimming could not be found.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"A", "x", "1\r\n[Injected]\r\nk=v"},
        {"A", "x", "line\nbreak"},
        {"A", "k=v", "1"},
        {"A", "[k", "1"},
        {"A", ";k", "1"},
        {"A]", "x", "1"},
        {"A\n", "x", "1"},
        {"", "x", "1"},
        {"A", "  ", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.value);
        // The key x already exists with 0, so a refused value must also leave the old one in
        // place.
        IniDocument document("[A]\nx=0\n");
        EXPECT_FALSE(document.setValue(c.section, c.key, c.value));
        EXPECT_EQ(document.text(), "[A]\nx=0\n");
    }
}

class ProfileFile : public ::testing::Test {
protected:
    // The cache outlives a single test, so it is emptied first to keep one test's files from
    // answering for another's.
    void SetUp() override { Profile::clearCache(); }
    TemporaryFolder folder;
    // Must come after the folder, as members are initialised in the order of declaration. It is
    // only a path: no file exists until a test writes one.
    fs::path ini = folder / "HOMELEX.INI";
};

TEST_F(ProfileFile, DefaultsForMissingFileSectionAndKey)
{
    // A missing file is no error for a reader: the caller's default comes back, and reading must
    // not create the file.
    EXPECT_EQ(Profile::getString(ini, "Application Preferences", "AutoCorrect", "1"), "1");
    EXPECT_EQ(Profile::getInt(ini, "Application Preferences", "AutoCorrect", 1), 1);
    EXPECT_FALSE(Profile::value(ini, "Application Preferences", "AutoCorrect").has_value());
    EXPECT_FALSE(Profile::hasSection(ini, "TOOLS"));
    EXPECT_TRUE(Profile::sectionNames(ini).empty());
    EXPECT_FALSE(fs::exists(ini));
}

TEST_F(ProfileFile, IntegersAreReadAsTheProfileFunctionsReadThem)
{
    // Only the leading number counts, so 12abc is 12. 0x1F is read as hexadecimal, 31, but 012
    // stays decimal, and a number too large for int stops at 2147483647.
    folder.write("HOMELEX.INI", "[N]\na=12abc\nb=-5\nc=0x1F\nd=abc\ne=\nf= 7 \ng=012\nh=99999999999\ni=+3\n");
    struct Case {
        const char* key;
        int expected;
    };
    // The default 42 is returned for a missing key and for an empty value, but not for "abc",
    // which is present without digits and reads as 0.
    const Case cases[] = {{"a", 12}, {"b", -5}, {"c", 31},         {"d", 0}, {"e", 42},
                          {"f", 7},  {"g", 12}, {"h", 2147483647}, {"i", 3}, {"missing", 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Profile::getInt(ini, "N", c.key, 42), c.expected);
    }
}

TEST_F(ProfileFile, FirstWriteCreatesFolderAndFileAndLaterWritesKeepEveryOtherByte)
{
    // Neither of the two folders exists yet, so the write has to create the whole path.
    const fs::path nested = folder / "new" / "folder" / "AMORTA.INI";
    ASSERT_TRUE(Profile::writeInt(nested, "Document Options", "Draft", 1));
    EXPECT_EQ(TemporaryFolder::read(nested), "[Document Options]\nDraft=1\n");

    folder.write("HOMELEX.INI", HandWritten);
    ASSERT_TRUE(Profile::writeString(ini, "application preferences", "AUTOCORRECT", std::string_view("0")));
    std::string expected = HandWritten;
    // The 13 is the length of "AutoCorrect=1". The key was written as AUTOCORRECT, yet the
    // spelling in the file is expected to stay.
    expected.replace(expected.find("AutoCorrect=1"), 13, "AutoCorrect=0");
    EXPECT_EQ(TemporaryFolder::read(ini), expected);
    EXPECT_EQ(Profile::getInt(ini, "Application Preferences", "AutoCorrect", 1), 0);

    // A nullopt in place of a value removes the key.
    ASSERT_TRUE(Profile::writeString(ini, "Application Preferences", "Dislplay16", std::nullopt));
    EXPECT_FALSE(Profile::value(ini, "Application Preferences", "Dislplay16").has_value());
    // Taking out only the first section would uncover the second one, whose name differs just in
    // case, and the section would seem to be still there.
    ASSERT_TRUE(Profile::removeSection(ini, "TOOLS"));
    EXPECT_FALSE(Profile::hasSection(ini, "tools")); // both sections of that name went
    ASSERT_TRUE(Profile::removeKey(ini, "Application Preferences", "Quoted"));
    // The blank line before [TOOLS] belonged to the section above it, so it remains at the end.
    EXPECT_EQ(TemporaryFolder::read(ini),
              "; settings kept by hand\r\n[Application Preferences]\r\nAutoCorrect=0\r\nSingle='x'\r\n"
              "Mismatched=\"x'\r\nEmpty=\r\nUrl=http://x/?a=b;c ; not a comment\r\nno equals sign\r\n\r\n");
}

TEST_F(ProfileFile, AnEmptySectionExistsForTheKeyNameRead)
{
    folder.write("HOMELEX.INI", "[TOOLS]\n[Other]\nk=v\n");
    // A section with no keys still exists; the empty key list alone could not tell it from a
    // missing one.
    EXPECT_TRUE(Profile::hasSection(ini, "TOOLS"));
    EXPECT_TRUE(Profile::keyNames(ini, "TOOLS").empty());
    EXPECT_EQ(Profile::keyNames(ini, "other"), (std::vector<std::string>{"k"}));
}

TEST_F(ProfileFile, OurWritesAreSeenAtOnceAndOutsideChangesOnTheNextRead)
{
    // The cached copy must follow each write at once, although the two texts have the same size
    // and may be written within one clock tick.
    ASSERT_TRUE(Profile::writeInt(ini, "Toolbars", "Large", 1));
    EXPECT_EQ(Profile::getInt(ini, "Toolbars", "Large", 0), 1);
    ASSERT_TRUE(Profile::writeInt(ini, "Toolbars", "Large", 0));
    EXPECT_EQ(Profile::getInt(ini, "Toolbars", "Large", 1), 0);

    // Another program replaces the file by rename with the same size: the new
    // inode tells, even within one clock tick.
    const fs::path other = folder.write("other.ini", "[Toolbars]\nLarge=7\n");
    fs::rename(other, ini);
    EXPECT_EQ(Profile::getInt(ini, "Toolbars", "Large", 1), 7);

    // An edit in place with another size.
    folder.write("HOMELEX.INI", "[Toolbars]\nLarge=123\n");
    EXPECT_EQ(Profile::getInt(ini, "Toolbars", "Large", 1), 123);

    // Once the file is gone the cached 123 must not be served any more.
    fs::remove(ini);
    EXPECT_EQ(Profile::getInt(ini, "Toolbars", "Large", 5), 5);
}

TEST_F(ProfileFile, AReadOnlyOrUnwritableFileIsLeftAsItWas)
{
    // The folder itself stays writable, so replacing the file by rename would be possible despite
    // its mode. The refusal therefore has to come from looking at the file's own permission.
    folder.write("HOMELEX.INI", "[A]\nx=1\n");
    ::chmod(ini.c_str(), 0444);
    EXPECT_FALSE(Profile::writeInt(ini, "A", "x", 2));
    EXPECT_EQ(Profile::getInt(ini, "A", "x", 0), 1);
    EXPECT_EQ(TemporaryFolder::read(ini), "[A]\nx=1\n");
    ::chmod(ini.c_str(), 0644);

    // A folder where the file should be: nothing can be written there.
    fs::create_directories(folder / "blocked.ini");
    EXPECT_FALSE(Profile::writeInt(folder / "blocked.ini", "A", "x", 2));
    // The file is writable again here, so this refusal is due to the line break in the value.
    EXPECT_FALSE(Profile::writeString(ini, "A", "x", std::string_view("two\nlines")));
    EXPECT_EQ(TemporaryFolder::read(ini), "[A]\nx=1\n");
    // No temporary file is left behind by the failed writes.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path()))
        ++entries;
    // The two are HOMELEX.INI and the folder blocked.ini.
    EXPECT_EQ(entries, 2u);
}

TEST_F(ProfileFile, AWriteThroughALinkKeepsTheLink)
{
    // Renaming a new file onto the link would turn the link into a regular file and leave the
    // target with old contents, so the write has to go to the file the link points to.
    const fs::path target = folder.write("real/settings.ini", "[A]\nx=1\n");
    fs::create_symlink(target, ini);
    ASSERT_TRUE(Profile::writeInt(ini, "A", "x", 2));
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_EQ(TemporaryFolder::read(target), "[A]\nx=2\n");
    EXPECT_EQ(Profile::getInt(ini, "A", "x", 0), 2);
}

TEST_F(ProfileFile, ConcurrentWritersOfOneFileLoseNoKey)
{
    // A write reads the file, changes it and puts it back, so two overlapping writers could drop
    // each other's keys unless they take turns.
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([this, t] {
            // Names run from k0_0 to k3_24, all different, so 4 * 25 = 100 keys must remain. A
            // failed write is not checked here but would show in that count.
            for (int i = 0; i < 25; ++i)
                Profile::writeInt(ini, "S", "k" + std::to_string(t) + "_" + std::to_string(i), i);
        });
    for (std::thread& writer : writers)
        writer.join();
    // Makes the count come from the disk and not from what the threads left in the cache.
    Profile::clearCache();
    EXPECT_EQ(Profile::keyNames(ini, "S").size(), 100u);
}

TEST_F(ProfileFile, ProcessesWritingOneFileAtTheSameTimeLoseNoKey)
{
    constexpr int Children = 4;
    constexpr int KeysEach = 20;
    std::vector<pid_t> children;
    // Forked children share no memory, so a mutex inside the process would not keep them apart;
    // the exclusion has to work between processes.
    for (int c = 0; c < Children; ++c) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            // The write stands before "&& ok" so that it still runs after an earlier failure. With
            // k % 3 all children write into the same three sections.
            for (int k = 0; k < KeysEach; ++k)
                ok = Profile::writeInt(ini, "Section" + std::to_string(k % 3),
                                       "P" + std::to_string(c) + "K" + std::to_string(k), k)
                    && ok;
            // Ends the child on the spot, so that it neither runs the fixture's teardown, which
            // would act on the folder the others still use, nor carries on with the parent's
            // tests. The exit code is how a failed write reaches the parent.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        // All children must have ended before the keys are counted.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::size_t keys = 0;
    for (const std::string& section : Profile::sectionNames(ini))
        keys += Profile::keyNames(ini, section).size();
    EXPECT_EQ(keys, std::size_t(Children * KeysEach));
}

TEST_F(ProfileFile, ABatchWritesEachFileOnceAndKeepsWhatAnotherProgramWroteMeanwhile)
{
    folder.write("HOMELEX.INI", "[Persist Desktop]\nTop=1\n");
    const fs::path winIni = folder / "WIN.INI";
    // A replaced file has a new inode, which shows whether a write has reached the disk. A missing
    // file gives 0.
    const auto inodeOf = [](const fs::path& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    ino_t before = inodeOf(ini);
    {
        // While this object lives, writes are held back and only reads through Profile see them;
        // leaving the block puts them into the files.
        Profile::Batch batch;
        for (int k = 0; k < 12; ++k)
            ASSERT_TRUE(Profile::writeInt(ini, "Persist Desktop", "Key" + std::to_string(k), k));
        ASSERT_TRUE(Profile::writeInt(winIni, "intl", "iDate", 0));
        EXPECT_FALSE(Profile::writeString(ini, "A", "x", std::string_view("two\nlines"))) << "refused at once";
        // Read back at once, while the files are as they were.
        EXPECT_EQ(Profile::getInt(ini, "Persist Desktop", "Key11", -1), 11);
        EXPECT_EQ(inodeOf(ini), before);
        EXPECT_EQ(TemporaryFolder::read(ini), "[Persist Desktop]\nTop=1\n");
        EXPECT_FALSE(fs::exists(winIni));
        // Another program replaces the file meanwhile: its key stays.
        const fs::path other = folder.write("other.ini", "[Persist Desktop]\nTop=1\nOther=5\n");
        fs::rename(other, ini);
        ASSERT_TRUE(Profile::writeInt(ini, "Persist Desktop", "Last", 99));
        // The rename above has already changed the inode, so it is taken again; otherwise the
        // check after the block would pass without any write.
        before = inodeOf(ini);
    }
    EXPECT_NE(inodeOf(ini), before) << "written when the batch ended";
    Profile::clearCache();
    // Other=5 came from the outside file and Last from the batch. Both are there only if the held
    // changes are applied to the file as it is at the end, not to the copy read at the start.
    EXPECT_EQ(Profile::getInt(ini, "Persist Desktop", "Other", -1), 5);
    EXPECT_EQ(Profile::getInt(ini, "Persist Desktop", "Last", -1), 99);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(Profile::getInt(ini, "Persist Desktop", "Key" + std::to_string(k), -1), k);
    EXPECT_EQ(Profile::getInt(winIni, "intl", "iDate", -1), 0);
}

TEST_F(ProfileFile, AWriteKilledAtAnyMomentLeavesAWholeFileAndTheNextWriteCleansUp)
{
    // A file large enough that a write takes a while.
    std::string text = "[Big]\n";
    for (int k = 0; k < 20000; ++k)
        text += "Key" + std::to_string(k) + "=some value of the key\n";
    folder.write("HOMELEX.INI", text);
    testsupport::killAtRandomMoments(
        40, std::chrono::microseconds(200), std::chrono::microseconds(20000),
        [&](int round) {
            // Never returns by itself: the loop keeps writing until the kill comes, which may fall
            // at any step of a write.
            for (int i = 0;; ++i)
                Profile::writeInt(ini, "Round", "Value", round * 1000 + i);
        },
        [&](int round) {
            // Without this the check could be answered from memory instead of from the file that
            // the kill left behind.
            Profile::clearCache();
            // Old or new: every line is there, and the round's key reads whole.
            ASSERT_EQ(Profile::keyNames(ini, "Big").size(), 20000u);
            // Round 3 begins with 3000, and 3000 / 1000 = 3 passes. A value of an earlier round is
            // fine too, since the kill may come before the first write is done, and -1 means that
            // no write has got through yet.
            const int value = Profile::getInt(ini, "Round", "Value", -1);
            EXPECT_TRUE(value == -1 || value / 1000 <= round) << value;
        });
    // One undisturbed write must clear away whatever the killed ones left, so that the INI is the
    // only entry in the folder.
    ASSERT_TRUE(Profile::writeInt(ini, "Round", "Done", 1));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"HOMELEX.INI"});
}

TEST_F(ProfileFile, ARemovalFromAMissingFileCreatesNothing)
{
    // What the caller wants, the key being gone, already holds, so this counts as success and no
    // empty file is made.
    EXPECT_TRUE(Profile::removeKey(ini, "A", "x"));
    EXPECT_TRUE(Profile::removeSection(ini, "A"));
    EXPECT_TRUE(Profile::writeString(ini, "A", "x", std::nullopt));
    EXPECT_FALSE(fs::exists(ini));
    EXPECT_FALSE(Profile::writeString(ini, "A", "x", std::string_view("bad\rvalue")));
    EXPECT_FALSE(fs::exists(ini));
}

TEST(ProfileFolders, WindowsFolderAndNamedFilesFollowTheEnvironment)
{
    TemporaryFolder folder;
    {
        ScopedEnvironment windows("HOMELEX_WINDOWS_DIR", folder.path().string());
        EXPECT_EQ(Profile::windowsFolder(), folder.path());
        EXPECT_EQ(Profile::winIniPath(), folder / "WIN.INI");
        folder.write("Corvale.ini", "[NetScape]\nExePath=/opt/browser\n");
        // An existing file is found whatever the case of the name asked for, and its real spelling
        // is returned. Where none exists, as with AMORTA.INI below, the name is used as given.
        EXPECT_EQ(Profile::resolve("CORVALE.INI"), folder / "Corvale.ini");
        EXPECT_EQ(Profile::getString(Profile::resolve("corvale.ini"), "netscape", "exepath"), "/opt/browser");
        EXPECT_EQ(Profile::resolve("AMORTA.INI"), folder / "AMORTA.INI");
        // A name that brings its own folder in Windows form is turned into a native path and not
        // looked up in the Windows folder.
        const std::string withFolder = platform::windowsText(folder.path()) + "\\sub\\x.ini";
        EXPECT_EQ(Profile::resolve(withFolder), folder / "sub/x.ini");
    }
    {
        // With its own variables unset, the folder falls back to XDG_CONFIG_HOME and then to
        // .config under HOME. Both are cleared explicitly so that the settings of whoever runs the
        // tests do not interfere.
        ScopedEnvironment windows("HOMELEX_WINDOWS_DIR", std::nullopt);
        ScopedEnvironment config("HOMELEX_CONFIG_DIR", std::nullopt);
        ScopedEnvironment xdg("XDG_CONFIG_HOME", (folder / "xdg").string());
        EXPECT_EQ(Profile::windowsFolder(), folder / "xdg/homelex");
        ScopedEnvironment noXdg("XDG_CONFIG_HOME", std::nullopt);
        ScopedEnvironment home("HOME", (folder / "home").string());
        EXPECT_EQ(Profile::windowsFolder(), folder / "home/.config/homelex");
    }
    {
        // The user's settings in the Windows folder, whether or not the program
        // folder can be written; the installation's beside the program.
        ScopedEnvironment program("HOMELEX_PROGRAM_DIR", (folder / "program").string());
        ScopedEnvironment windows("HOMELEX_WINDOWS_DIR", (folder / "user").string());
        folder.write("program/HOMELEX.INI", "");
        // The user's file does not exist yet, but its path is returned all the same and not that
        // of the program's INI.
        EXPECT_EQ(Profile::programProfilePath(), folder / "user/HOMELEX.INI");
        EXPECT_EQ(Profile::installedProgramProfilePath(), folder / "program/HOMELEX.INI");
        folder.write("user/homelex.ini", "");
        EXPECT_EQ(Profile::programProfilePath(), folder / "user/homelex.ini");
    }
}

// The user's settings lie over the INI that an installation (or the build)
// put beside the program: a key the user has not set reads from there, the
// user's own value wins, and writes reach the user's file only.
TEST(ProfileFolders, TheUsersSettingsReadThroughToTheInstallationsIni)
{
    TemporaryFolder folder;
    ScopedEnvironment program("HOMELEX_PROGRAM_DIR", (folder / "program").string());
    ScopedEnvironment windows("HOMELEX_WINDOWS_DIR", (folder / "user").string());
    const std::string installed = "[Customer Information]\nINSTALL=Custom\n[Toolbars]\nLarge=1\nColor=0\n";
    const fs::path installedFile = folder.write("program/HOMELEX.INI", installed);
    folder.write("user/HOMELEX.INI", "[Toolbars]\nLarge=0\n");
    // These tests do not use the fixture, so the cache has to be emptied by hand.
    Profile::clearCache();
    const fs::path user = Profile::programProfilePath();
    EXPECT_EQ(Profile::getString(user, "Customer Information", "INSTALL"), "Custom");
    // The default -1 occurs in neither file, so a 0 proves that a stored value was read: Large
    // from the user's file, Color from the installation's.
    EXPECT_EQ(Profile::getInt(user, "Toolbars", "Large", -1), 0);
    EXPECT_EQ(Profile::getInt(user, "Toolbars", "Color", -1), 0);
    EXPECT_EQ(Profile::getInt(user, "Toolbars", "ToolTips", -1), -1);
    EXPECT_TRUE(Profile::hasSection(user, "customer information"));
    // The user's sections come first, followed by those found only in the installation's file;
    // keys are merged the same way, with Large listed once.
    EXPECT_EQ(Profile::sectionNames(user), (std::vector<std::string>{"Toolbars", "Customer Information"}));
    EXPECT_EQ(Profile::keyNames(user, "Toolbars"), (std::vector<std::string>{"Large", "Color"}));

    EXPECT_TRUE(Profile::writeInt(user, "Persist Desktop", "Status", 1));
    EXPECT_TRUE(Profile::writeInt(user, "Toolbars", "Color", 1));
    EXPECT_EQ(Profile::getInt(user, "Toolbars", "Color", -1), 1);
    EXPECT_EQ(TemporaryFolder::read(installedFile), installed);
    // Only the written keys are added. Color was inherited until now and gets its own line in the
    // user's section, while INSTALL and the installed Large=1 are not copied over.
    EXPECT_EQ(TemporaryFolder::read(user), "[Toolbars]\nLarge=0\nColor=1\n\n[Persist Desktop]\nStatus=1\n");
    // The installation's file read as a file of its own is just itself.
    EXPECT_EQ(Profile::getInt(installedFile, "Toolbars", "Color", -1), 0);
}
