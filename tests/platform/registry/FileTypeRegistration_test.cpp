// The desktop learns the document type as a file manager would read it:
// the entry passes desktop-file-validate, the desktop's own launcher (gio)
// starts the program at an awkward path with exactly the file it was given,
// xdg-mime names the type of a compound file with the extension and leaves
// other compound files alone, and a second registration writes nothing.

#include "platform/registry/FileTypeRegistration.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace platform;
using testsupport::commandOutput;
using testsupport::shellQuoted;

namespace {

bool installed(const char* program)
{
    int status = 0;
    commandOutput(std::string("command -v ") + program + " >/dev/null 2>&1", &status);
    return status == 0;
}

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

class FileTypeRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"desktop-file-validate", "xdg-mime", "gio", "update-mime-database"})
            if (!installed(tool))
                GTEST_SKIP() << tool << " is not installed";
    }

    FileTypeRegistration registrationFor(const fs::path& program) const
    {
        FileTypeRegistration r;
        r.applicationId = "homelex-test";
        r.applicationName = "Homelex Test";
        r.genericName = "Document Assembly";
        r.comment = "Assemble documents; from templates";
        r.categories = {"Office"};
        r.program = program;
        r.mimeType = "application/x-homelex-test-document";
        r.typeComment = "Test <Document> & more";
        r.extension = ".hlx";
        r.parentType = "application/x-ole-storage";
        r.magic = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        return r;
    }

    // A small real compound file.
    fs::path compoundFile(const std::string& name) const
    {
        const fs::path path = folder / name;
        std::shared_ptr<Storage> root;
        EXPECT_EQ(CompoundFile::create(path, StorageMode::ReadWrite | StorageMode::ShareExclusive | StorageMode::Create,
                                       root),
                  StorageStatus::Ok);
        return path;
    }

    std::string queryType(const fs::path& file) const
    {
        // A desktop whose file manager reads shared-mime-info (as GNOME's,
        // Xfce's and others do); xdg-mime asks gio there.
        return trimmed(commandOutput("XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype " + shellQuoted(file.string())
                                     + " 2>/dev/null"));
    }

    TemporaryFolder folder;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", (folder / "data").string()};
    ScopedEnvironment noOverride{"HOMELEX_DESKTOP_DIR", std::nullopt};
};

TEST_F(FileTypeRegistrationTest, TheEntryValidatesAndStartsTheProgramAtAnAwkwardPathWithExactlyTheFile)
{
    // A program whose folder name holds what the command's parser treats
    // specially. (A percent sign is written doubled, as the entry's rules
    // say; gio looks for the program before it undoes that, so it is left
    // out of the launch and checked on the value below.)
    const fs::path programFolder = folder / "odd \"name\" $HOME `x` back\\slash it's";
    fs::create_directories(programFolder);
    const fs::path program = programFolder / "record arguments";
    // The record is written whole under another name first, so that it is
    // complete once it appears.
    testsupport::writeFileBytes(
        program,
        "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$RECORD.part\"\n"
        "mv \"$RECORD.part\" \"$RECORD\"\n");
    ::chmod(program.c_str(), 0755);

    const FileTypeRegistrationResult result = registerFileType(registrationFor(program));
    ASSERT_TRUE(result.registered) << result.problem;
    const fs::path entry = desktopEntryPath(registrationFor(program));
    EXPECT_EQ(entry, folder / "data" / "applications" / "homelex-test.desktop");

    int status = -1;
    const std::string complaints =
        commandOutput("desktop-file-validate " + shellQuoted(entry.string()) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << complaints;
    EXPECT_EQ(complaints.find("error"), std::string::npos) << complaints;

    const fs::path document = folder / "my will; $(touch pwned) .hlx";
    testsupport::writeFileBytes(document, "x");
    const fs::path record = folder / "record.txt";
    commandOutput("RECORD=" + shellQuoted(record.string()) + " gio launch " + shellQuoted(entry.string()) + " "
                  + shellQuoted(document.string()) + " >/dev/null 2>&1");
    // gio starts the program and does not wait for it: the record comes
    // when it comes, on a loaded machine seconds later.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline)
        ::usleep(20 * 1000);
    EXPECT_EQ(testsupport::readFileBytes(record), "1\n" + document.string() + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_EQ(desktopExecValue("/opt/100% sure/homelex").value_or(""), "\"/opt/100%% sure/homelex\" %f");
}

TEST_F(FileTypeRegistrationTest, ACompoundFileWithTheExtensionIsOfTheTypeAndOtherCompoundFilesAreNot)
{
    const FileTypeRegistrationResult result = registerFileType(registrationFor("/usr/bin/homelex"));
    ASSERT_TRUE(result.registered) << result.problem;
    EXPECT_TRUE(result.cachesUpdated);
    EXPECT_TRUE(fs::exists(folder / "data" / "mime" / "mime.cache"));
    EXPECT_EQ(queryType(compoundFile("letter.hlx")), "application/x-homelex-test-document");
    EXPECT_EQ(queryType(compoundFile("LETTER2.HLX")), "application/x-homelex-test-document");
    EXPECT_NE(queryType(compoundFile("spreadsheet.bin")), "application/x-homelex-test-document");
    // The desktop offers the program for the type.
    const std::string handlers = testsupport::readFileBytes(folder / "data" / "applications" / "mimeinfo.cache");
    EXPECT_NE(handlers.find("application/x-homelex-test-document=homelex-test.desktop;"), std::string::npos)
        << handlers;
}

TEST_F(FileTypeRegistrationTest, ASecondRegistrationWritesNothingAndAChangedProgramRewritesTheEntry)
{
    FileTypeRegistration registration = registrationFor("/opt/one/homelex");
    ASSERT_TRUE(registerFileType(registration).registered);
    const FileTypeRegistrationResult again = registerFileType(registration);
    EXPECT_TRUE(again.registered);
    EXPECT_FALSE(again.filesChanged);
    EXPECT_FALSE(again.cachesUpdated);

    // Something that is no regular file in the entry's place is replaced,
    // never opened and waited on.
    const fs::path entry = desktopEntryPath(registration);
    fs::remove(entry);
    ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
    registration.program = "/opt/two/homelex";
    const FileTypeRegistrationResult moved = registerFileType(registration);
    EXPECT_TRUE(moved.registered) << moved.problem;
    EXPECT_TRUE(moved.filesChanged);
    EXPECT_NE(testsupport::readFileBytes(entry).find("Exec=\"/opt/two/homelex\" %f\n"), std::string::npos);
    // No temporaries are left beside the files.
    for (const fs::path& folderOfFile : {entry.parent_path(), mimePackagePath(registration).parent_path()})
        for (const auto& item : fs::directory_iterator(folderOfFile))
            EXPECT_NE(item.path().filename().string().front(), '.') << item.path();
}

TEST_F(FileTypeRegistrationTest, APathThatCannotBeWrittenIntoAnEntryRegistersNothing)
{
    const struct {
        const char* why;
        std::string path;
    } cases[] = {
        {"relative", "bin/homelex"},
        {"a line break", "/opt/home\nlex"},
        {"a tab", "/opt/home\tlex"},
        {"not UTF-8", "/opt/home\xFFlex"},
        {"an overlong UTF-8 form", "/opt/\xC0\xAFhomelex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(desktopExecValue(c.path).has_value());
        const FileTypeRegistrationResult result = registerFileType(registrationFor(c.path));
        EXPECT_FALSE(result.registered);
        EXPECT_FALSE(result.problem.empty());
        EXPECT_FALSE(fs::exists(folder / "data"));
    }
    // Non-ASCII UTF-8 is a name like any other.
    EXPECT_EQ(desktopExecValue("/opt/H\xC3\xB6melex/homelex").value_or(""), "\"/opt/H\xC3\xB6melex/homelex\" %f");
}

} // namespace
