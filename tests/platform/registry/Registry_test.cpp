/*
 * Drives a Registry through its public calls on a database in a temporary folder, and checks both
 * what it answers and what it leaves on disk. Several tests write through one Registry and look
 * through a second one on the same path, so that the answer has come by way of the file. Others
 * put a foreign file, damaged lines, a FIFO or a plain file in the way and expect a refusal with a
 * reason, or whatever is still readable. Child processes write side by side or are killed while
 * writing, and the last test switches environment variables to see which database the user gets.
 */
#include "platform/registry/Registry.h"

#include "tests/support/BoundedChild.h"
#include "tests/support/KillAtRandomMoments.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::Registry;

class RegistryFile : public ::testing::Test {
protected:
    // Stands before file, whose initializer uses it: members are initialized in the order they are
    // declared.
    TemporaryFolder folder;
    fs::path file = folder / "config" / "registry.dat";
};

TEST_F(RegistryFile, KeysAndValuesAreFoundIgnoringCaseAndKeepTheirFirstSpelling)
{
    // No database exists yet. That counts as an empty one, and asking about a key does not create
    // the file.
    Registry registry(file);
    EXPECT_FALSE(registry.keyExists("AMORTA.APPOBJ"));
    EXPECT_FALSE(fs::exists(file));
    // Setting a value makes the keys on its path as well: AMORTA.APPOBJ comes into being here
    // without a default value of its own, which the lookups below rely on.
    ASSERT_TRUE(registry.setDefaultValue("AMORTA.APPOBJ\\CLSID", "{1234}"));
    ASSERT_TRUE(registry.setValue("CLSID\\{1234}", "Name", "first"));
    ASSERT_TRUE(registry.setValue("clsid\\{1234}", "NAME", "second"));
    // The leading, doubled and trailing backslashes count for nothing: this is the key
    // CLSID\{1234}\LocalServer32 that is read back below.
    ASSERT_TRUE(registry.setDefaultValue("\\CLSID\\\\{1234}\\LocalServer32\\", "/usr/bin/amorta"));

    EXPECT_EQ(registry.value("amorta.appobj\\clsid"), "{1234}");
    EXPECT_TRUE(registry.keyExists("Amorta.AppObj"));
    EXPECT_FALSE(registry.value("amorta.appobj").has_value()); // a key without a default value
    EXPECT_EQ(registry.value("CLSID\\{1234}", "name"), "second");
    EXPECT_EQ(registry.value("CLSID\\{1234}\\LocalServer32"), "/usr/bin/amorta");
    // "Name" and "NAME" are one value: the second write changed the data and left the spelling of
    // the first.
    EXPECT_EQ(registry.valueNames("CLSID\\{1234}"), (std::vector<std::string>{"Name"}));
    EXPECT_EQ(registry.subkeys(""), (std::vector<std::string>{"AMORTA.APPOBJ", "CLSID"}));
    EXPECT_EQ(registry.subkeys("clsid\\{1234}"), (std::vector<std::string>{"LocalServer32"}));
    EXPECT_TRUE(registry.subkeys("missing").empty());
    // Looking up a missing key or value is an ordinary answer, not an error.
    EXPECT_TRUE(registry.lastError().empty());
}

TEST_F(RegistryFile, AwkwardNamesAndValuesSurviveTheFile)
{
    struct Case {
        std::string key;
        std::string name;
        std::string value;
    };
    // Each row aims at something the file's syntax could trip over: separators, brackets,
    // backslashes, line breaks, text that looks like an escape. The control value is given a
    // length of 8 because it holds a NUL: seven bytes are spelled out, and the eighth is the
    // literal's own closing NUL.
    const std::vector<Case> cases = {
        {"A", "", "plain"},
        {"A", "@", "a value named like the default"},
        {"A", "with=equals", "x=y"},
        {"A", "back\\slash", "C:\\PROGRAM\\HOMELEX.EXE"},
        {"A", "line", "one\ntwo\r\nthree"},
        {"A", "control", std::string("\x01\x1F\x7F\0end", 8)},
        {"A", "escape-like", "\\x41\\n\\="},
        {"A", "latin", "M\xFCller \x80"},
        {"A", "", "replaced default"},
        {"B]with]brackets", "k", "v"},
        {"C [x]", "[not a key]", "[x]"},
        {"D", "empty", ""},
    };
    {
        Registry registry(file);
        for (const Case& c : cases)
            ASSERT_TRUE(registry.setValue(c.key, c.name, c.value)) << c.name;
    }
    // A second object has nothing in memory from the writes, so its answers come from the file.
    Registry reread(file);
    std::map<std::pair<std::string, std::string>, std::string> expected;
    // Filled in the order of writing, so the second default value of A replaces "plain", as it
    // must in the registry.
    for (const Case& c : cases)
        expected[{c.key, c.name}] = c.value;
    for (const auto& [where, value] : expected) {
        SCOPED_TRACE(where.first + "/" + where.second);
        EXPECT_EQ(reread.value(where.first, where.second), value);
    }
    // Nine rows go to A, but two of them set its default value, which leaves eight names. The
    // default has the empty name and is listed first.
    EXPECT_EQ(reread.valueNames("A").size(), 8u);
    EXPECT_EQ(reread.valueNames("A").front(), "");
    EXPECT_TRUE(reread.keyExists("C [x]"));
    // The value name "[not a key]" begins like a key's line in the file and must not be read back
    // as one.
    EXPECT_FALSE(reread.keyExists("not a key]"));
}

TEST_F(RegistryFile, KeyPathsWithControlBytesOrTooDeepAreRefused)
{
    Registry registry(file);
    // A line break is refused in a key path, though a value may hold one.
    EXPECT_FALSE(registry.setValue("A\nB", "", "x"));
    EXPECT_FALSE(registry.lastError().empty());
    std::string deep;
    for (int i = 0; i < 65; ++i)
        deep += "k\\";
    EXPECT_FALSE(registry.createKey(deep));
    // The empty path means the root, which cannot be removed.
    EXPECT_FALSE(registry.removeKey(""));
    // None of the refused calls has got as far as creating the file.
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(registry.setValue("ok", "", "x"));
    // A call that succeeds clears the error left by the refused ones.
    EXPECT_TRUE(registry.lastError().empty());
}

TEST_F(RegistryFile, RemovingKeysAndValues)
{
    Registry registry(file);
    ASSERT_TRUE(registry.setValue("CLSID\\{1}\\ProgID", "", "X"));
    ASSERT_TRUE(registry.setValue("CLSID\\{1}", "v", "1"));
    ASSERT_TRUE(registry.setValue("CLSID\\{2}", "", "Y"));
    ASSERT_TRUE(registry.createKey("Empty\\Key"));
    EXPECT_TRUE(registry.keyExists("empty\\key"));

    EXPECT_TRUE(registry.removeValue("clsid\\{1}", "V"));
    EXPECT_FALSE(registry.value("CLSID\\{1}", "v").has_value());
    // Removing what is not there succeeds, since the wanted state already holds. The same goes for
    // the second removeKey of {1} below.
    EXPECT_TRUE(registry.removeValue("CLSID\\{1}", "never there"));
    // Takes the whole subtree, ProgID included, and leaves the sibling {2} alone.
    EXPECT_TRUE(registry.removeKey("clsid\\{1}"));
    EXPECT_FALSE(registry.keyExists("CLSID\\{1}\\ProgID"));
    EXPECT_EQ(registry.value("CLSID\\{2}"), "Y");
    EXPECT_TRUE(registry.removeKey("CLSID\\{1}"));
    EXPECT_TRUE(registry.keyExists("Empty\\Key"));

    Registry reread(file);
    EXPECT_EQ(reread.subkeys("CLSID"), (std::vector<std::string>{"{2}"}));
    // A key with neither values nor subkeys must have a place of its own in the file, or it would
    // be lost here.
    EXPECT_TRUE(reread.keyExists("Empty\\Key"));
}

TEST_F(RegistryFile, AChangeByAnotherProgramIsSeenAtTheNextCall)
{
    // Both objects are made before anything is written, so whatever one sees of the other's keys
    // it has read after its construction.
    Registry mine(file);
    Registry theirs(file);
    ASSERT_TRUE(mine.setValue("A", "", "1"));
    EXPECT_EQ(theirs.value("A"), "1");
    ASSERT_TRUE(theirs.setValue("B", "", "2"));
    EXPECT_EQ(mine.value("B"), "2");
    // A write starts from the file as it is, so neither loses the other's key.
    ASSERT_TRUE(mine.setValue("C", "", "3"));
    EXPECT_EQ(theirs.subkeys(""), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(RegistryFile, ProcessesRegisteringAtTheSameTimeLoseNothing)
{
    constexpr int Children = 4;
    constexpr int KeysEach = 20;
    std::vector<pid_t> children;
    for (int c = 0; c < Children; ++c) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Made after the fork, so the children share nothing but the file and what lies beside
            // it.
            Registry registry(file);
            bool ok = true;
            // setValue stands to the left of && so that it runs even after a failure; the other
            // way round, the first failure would skip all later writes.
            for (int k = 0; k < KeysEach; ++k)
                ok = registry.setValue("P" + std::to_string(c) + "\\K" + std::to_string(k), "", "v") && ok;
            // _exit runs no destructors, so the child does not tear down its copy of the fixture's
            // folder while the others still use it, nor does it go on with the tests.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        // Every child has to be finished before the keys are counted.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // A write based on an outdated copy of the file would drop keys of another process, and one of
    // the four counts would fall below 20.
    Registry registry(file);
    for (int c = 0; c < Children; ++c)
        EXPECT_EQ(registry.subkeys("P" + std::to_string(c)).size(), std::size_t(KeysEach)) << c;
}

TEST_F(RegistryFile, AForeignFileIsNeitherReadNorOverwritten)
{
    const std::string foreign = "[HKEY_CLASSES_ROOT\\x]\n@=\"y\"\n";
    folder.write("config/registry.dat", foreign);
    Registry registry(file);
    // The file has a key x in its own notation, but without the expected first line nothing in it
    // is taken over.
    EXPECT_FALSE(registry.keyExists("x"));
    EXPECT_FALSE(registry.setValue("x", "", "z"));
    EXPECT_NE(registry.lastError().find("not a registration database"), std::string::npos);
    EXPECT_EQ(TemporaryFolder::read(file), foreign);
}

TEST_F(RegistryFile, DamagedLinesAreSkipped)
{
    // The orphan line has no key yet, novalue has no equals sign, and the key with a control byte
    // is refused together with the line under it. An incomplete escape and a trailing backslash
    // stay as written. Lines may end in CR LF or LF, and the last one needs no ending.
    folder.write("config/registry.dat",
                 "HOMELEX REGISTRY 1\r\n"
                 "orphan=before any key\n"
                 "[Good]\r\n"
                 "@=default\r\n"
                 "novalue\n"
                 "bad=\\x4\n"
                 "trail=ends in backslash\\\n"
                 "[Bad\x01Key]\n"
                 "lost=1\n"
                 "[Good\\Child]\n"
                 "k=v");
    Registry registry(file);
    EXPECT_EQ(registry.value("Good"), "default");
    EXPECT_EQ(registry.value("Good", "bad"), "\\x4");
    EXPECT_EQ(registry.value("Good", "trail"), "ends in backslash\\");
    EXPECT_FALSE(registry.value("Good", "novalue").has_value());
    // A refused key line still ends the key before it; otherwise lost would turn up under Good.
    EXPECT_FALSE(registry.value("Good", "lost").has_value());
    EXPECT_EQ(registry.value("Good\\Child", "k"), "v");
    EXPECT_EQ(registry.subkeys(""), (std::vector<std::string>{"Good"}));
}

TEST_F(RegistryFile, AFailedWriteLeavesFileAndTreeAsTheyWere)
{
    Registry registry(file);
    ASSERT_TRUE(registry.setValue("A", "", "1"));
    const std::string before = TemporaryFolder::read(file);
    // The folder loses its write permission; root ignores permissions, so
    // a file takes the place where the temporary file would be made instead.
    Registry blocked(folder / "notafolder" / "registry.dat");
    // Written after blocked was constructed. With a plain file of that name, no folder can be made
    // for the database.
    folder.write("notafolder", "file");
    EXPECT_FALSE(blocked.setValue("A", "", "2"));
    EXPECT_FALSE(blocked.lastError().empty());
    // The value that could not be written must not linger in memory either.
    EXPECT_FALSE(blocked.keyExists("A"));
    EXPECT_EQ(TemporaryFolder::read(file), before);
    EXPECT_EQ(registry.value("A"), "1");
}

TEST_F(RegistryFile, AFifoInPlaceOfTheFileIsRefusedWithItsReasonAndNeverWaitedOn)
{
    fs::create_directories(file.parent_path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    // In a child with a time limit: an open that waits for a writer hangs.
    const auto outcome = testsupport::runBounded(std::chrono::seconds(10), [&] {
        Registry registry(file);
        const bool read = registry.value("A").has_value();
        // Copied now, because the write below sets the error anew.
        const std::string readError = registry.lastError();
        const bool written = registry.setValue("A", "", "1");
        return std::string(read ? "read" : "not read") + "|" + readError + "|" + (written ? "written" : "not written")
            + "|" + registry.lastError();
    });
    ASSERT_TRUE(outcome.has_value()) << "the registry waited on the FIFO";
    const std::string reason = "Cannot read " + file.string() + ": it is a FIFO (a named pipe), not a file";
    EXPECT_EQ(*outcome, "not read|" + reason + "|not written|" + reason);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Replacing the FIFO by a regular file would also avoid the wait, so its type is checked too.
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "nothing was written over it";
}

TEST_F(RegistryFile, AWriteKilledAtAnyMomentLeavesAWholeFileAndTheNextWriteCleansUp)
{
    {
        Registry registry(file);
        // Three thousand keys make every rewrite longer, so that a kill is likelier to fall into
        // the middle of one.
        for (int k = 0; k < 3000; ++k)
            ASSERT_TRUE(registry.createKey("CLSID\\{" + std::to_string(k) + "}\\LocalServer32"));
    }
    testsupport::killAtRandomMoments(
        40, std::chrono::microseconds(200), std::chrono::microseconds(20000),
        [&](int round) {
            Registry registry(file);
            // Has no end of its own: only the kill stops it. The values differ from write to
            // write, for example 3005 for round 3 and i 5.
            for (int i = 0;; ++i)
                registry.setValue("Round", "value", std::to_string(round * 1000 + i));
        },
        [&](int) {
            // Old or new: every key is there.
            Registry registry(file);
            ASSERT_EQ(registry.subkeys("CLSID").size(), 3000u);
        });
    Registry registry(file);
    // One undisturbed write has to clear away whatever the killed writers left behind.
    ASSERT_TRUE(registry.setValue("Round", "done", "1"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        left.push_back(entry.path().filename().string());
    // A directory is listed in no particular order.
    std::sort(left.begin(), left.end());
    // The lock file is meant to stay; any further name would be a leftover of a killed write.
    EXPECT_EQ(left, (std::vector<std::string>{"registry.dat", "registry.dat.lock"}));
}

TEST(RegistryFolders, TheUsersDatabaseFollowsTheEnvironment)
{
    TemporaryFolder one, two;
    {
        ScopedEnvironment config("HOMELEX_CONFIG_DIR", one.path().string());
        EXPECT_EQ(Registry::configFolder(), one.path());
        EXPECT_EQ(Registry::defaultPath(), one / "registry.dat");
        ASSERT_TRUE(Registry::user().setValue("K", "", "one"));
        // While the environment stays the same, each call gives the same object.
        EXPECT_EQ(&Registry::user(), &Registry::user());
    }
    {
        ScopedEnvironment config("HOMELEX_CONFIG_DIR", two.path().string());
        // user() must look at the environment again: holding on to its first database would give
        // the path in folder one, and K would be found.
        EXPECT_EQ(Registry::user().path(), two / "registry.dat");
        EXPECT_FALSE(Registry::user().keyExists("K"));
    }
    {
        // Without the first variable, the folder homelex below XDG_CONFIG_HOME is used.
        ScopedEnvironment config("HOMELEX_CONFIG_DIR", std::nullopt);
        ScopedEnvironment xdg("XDG_CONFIG_HOME", one.path().string());
        EXPECT_EQ(Registry::configFolder(), one / "homelex");
    }
}
