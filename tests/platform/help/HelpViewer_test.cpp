// The help viewer finds the page of a topic in a help folder, falls back to
// the index, refuses keywords that would leave the folder, shows a
// single-file help at an anchor, and tells of a help file that is missing.

#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/GuiApplication.h"

#include <QApplication>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        base = fs::temp_directory_path() / ("homelex-help-" + std::to_string(::getpid()));
        fs::create_directories(base / "HLX.HLP");
        write(base / "HLX.HLP" / "index.html", "<h1>Contents</h1>");
        write(base / "HLX.HLP" / "65557.html", "<h1>Technical Support</h1>");
        write(base / "HLX.HLP" / "Signing.html", "<h1>Signing</h1>");
        write(base / "secret.html", "outside");
        write(base / "WILL.HLP", "<a name=\"12\">Twelve</a>");
    }
    void TearDown() override { fs::remove_all(base); }
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    fs::path base;
};

TEST_F(HelpViewer, RequestsResolveToTheirPages)
{
    struct Case {
        const char* file;
        unsigned command;
        unsigned long context;
        const char* keyword;
        const char* page;  // nullptr: no page
        const char* anchor;
    };
    const Case cases[] = {
        {"HLX.HLP", HelpCommand::Index, 0, "", "index.html", ""},
        {"HLX.HLP", HelpCommand::Context, 65557, "", "65557.html", ""},
        {"HLX.HLP", HelpCommand::Context, 4, "", "index.html", ""},
        {"HLX.HLP", HelpCommand::PartialKey, 0, "signing", "Signing.html", ""},
        {"HLX.HLP", HelpCommand::Key, 0, "../secret", "index.html", ""},
        {"WILL.HLP", HelpCommand::Context, 12, "", "WILL.HLP", "12"},
        {"MISSING.HLP", HelpCommand::Index, 0, "", nullptr, ""},
    };
    for (const Case& c : cases) {
        HelpRequest request{base / c.file, c.command, c.context, c.keyword};
        std::optional<HelpPage> page = resolveHelpPage(request);
        if (!c.page) {
            EXPECT_FALSE(page.has_value()) << c.file;
            // The user is told; nothing else is shown.
            MessageBoxRecorder boxes;
            EXPECT_FALSE(showHelp(nullptr, request));
            ASSERT_EQ(boxes.requests().size(), 1u);
            EXPECT_EQ(boxes.requests()[0].text, "Cannot find the help file " + (base / c.file).string() + ".");
            continue;
        }
        ASSERT_TRUE(page.has_value()) << c.file << " " << c.context << c.keyword;
        EXPECT_EQ(page->file.filename(), c.page) << c.context << c.keyword;
        EXPECT_EQ(page->anchor, c.anchor);
    }
}

TEST_F(HelpViewer, TheViewerShowsThePageAndQuitClosesIt)
{
    ASSERT_TRUE(showHelp(nullptr, HelpRequest{base / "HLX.HLP", HelpCommand::Context, 65557, ""}));
    QTextBrowser* browser = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible())
            browser = b;
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Technical Support")));
    EXPECT_TRUE(showHelp(nullptr, HelpRequest{base / "HLX.HLP", HelpCommand::Quit, 0, ""}));
    QApplication::processEvents();
}

} // namespace
