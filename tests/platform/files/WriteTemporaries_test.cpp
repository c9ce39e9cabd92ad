// The temporaries of a locked writer: a template that mkstemp fills in
// beside the file, and the removal of those a write cut short, which
// leaves every other name, links and folders alone.

#include "platform/files/WriteTemporaries.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(WriteTemporaries, OnlyTheWritersOwnTemporariesAreRemoved)
{
    TemporaryFolder folder;
    std::string made = platform::temporaryTemplate(folder.path(), "registry.dat.");
    const int descriptor = ::mkstemp(made.data());
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    EXPECT_EQ(fs::path(made).parent_path(), folder.path());

    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"registry.dat.a1B2c3", true},   {"registry.dat.lock", false}, {"registry.dat.a1B2c", false},
        {"registry.dat.a1B2c3d", false}, {"other.dat.a1B2c3", false},  {"registry.dat", false},
    };
    for (const Case& c : cases)
        if (!fs::exists(folder.path() / c.name))
            folder.write(c.name, "x");
    fs::create_directory(folder.path() / "registry.dat.folder");
    fs::create_symlink(folder.path() / "registry.dat", folder.path() / "registry.dat.linked");

    platform::removeStaleTemporaries(folder.path(), "registry.dat.");
    EXPECT_FALSE(fs::exists(made)) << "the one mkstemp made";
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder.path() / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder.path() / "registry.dat.folder"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "registry.dat.linked"));
}

} // namespace
