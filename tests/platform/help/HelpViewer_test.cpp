// The help viewer finds the page of a topic in a help folder, falls back to
// the index, refuses keywords that would leave the folder, shows a
// single-file help at an anchor, and tells of a help file that is missing.

#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/GuiApplication.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowBridge.h"

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Each test gets two forms of help: HLX.HLP is a folder with one page for each topic, WILL.HLP a
// single file with an anchor. The file secret.html lies beside HLX.HLP, so the keyword "../secret"
// points at a page that really exists, and falling back to the index cannot come merely from
// finding nothing there.
class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process share the path, so TearDown has to empty it for the next.
        base = fs::temp_directory_path() / ("homelex-help-" + std::to_string(::getpid()));
        fs::create_directories(base / "HLX.HLP");
        write(base / "HLX.HLP" / "index.html", "<h1>Contents</h1>");
        write(base / "HLX.HLP" / "65557.html", "<h1>Technical Support</h1>");
        write(base / "HLX.HLP" / "Signing.html", "<h1>Signing</h1>");
        write(base / "secret.html", "outside");
        write(base / "WILL.HLP", "<a name=\"12\">Twelve</a>");
    }
    void TearDown() override { fs::remove_all(base); }
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the page
    // is complete on disk before a viewer reads it.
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
        const char* page; // nullptr: no page
        const char* anchor;
    };
    // A context number picks the page of that name: 65557 gives 65557.html, while 4 has no page
    // and gives the index. The keyword "signing" finds Signing.html although the case differs.
    // WILL.HLP is a file, so the page is the file itself and context 12 becomes the anchor "12".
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
            // The recorder has to exist before this call, so that the box raised inside showHelp
            // reaches it.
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
    // showHelp returns only a bool, so the viewer is looked up among the application's top-level
    // widgets. The visibility test keeps a hidden browser from being taken for it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible())
            browser = b;
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Technical Support")));
    EXPECT_TRUE(showHelp(nullptr, HelpRequest{base / "HLX.HLP", HelpCommand::Quit, 0, ""}));
    QApplication::processEvents();
}

// A help window opens centred on the window it was asked from and wholly
// on the screen, never at the screen's corner over the frame's menu bar;
// one that is already up stays where it is.
TEST_F(HelpViewer, TheViewerOpensCentredOnItsOwnerAndWhollyOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QRect owner;
    };
    // The second owner leaves its centre about 160 pixels from the right edge and 110 from the
    // bottom. A viewer wider than some 320 or taller than some 220 pixels cannot be centred there
    // without leaving the screen.
    const Case cases[] = {
        {"in the middle", QRect(screen.left() + 100, screen.top() + 80, 600, 450)},
        {"at the bottom right", QRect(screen.right() - 300, screen.bottom() - 200, 280, 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window owner;
        ASSERT_TRUE(owner.createPlainWindow(nullptr, true));
        QWidget* ownerWidget = widgetOf(owner);
        ownerWidget->setGeometry(c.owner);
        ownerWidget->show();
        ASSERT_TRUE(showHelp(&owner, HelpRequest{base / "HLX.HLP", HelpCommand::Index, 0, ""}));
        QTextBrowser* browser = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible())
                browser = b;
        ASSERT_NE(browser, nullptr);
        const QRect placed = browser->frameGeometry();
        EXPECT_TRUE(screen.contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        // Centring is demanded only where a frame of this size fits around the owner's centre:
        // half the size added and subtracted must both land on the screen. Otherwise only the
        // check above applies.
        if (screen.contains(c.owner.center() + QPoint(placed.width() / 2, placed.height() / 2))
            && screen.contains(c.owner.center() - QPoint(placed.width() / 2, placed.height() / 2))) {
            // Centres are whole pixels, so two are allowed for rounding across both axes.
            EXPECT_LE((placed.center() - ownerWidget->frameGeometry().center()).manhattanLength(), 2);
        }
        // Asked again while it is up: it stays.
        browser->move(placed.topLeft() + QPoint(5, 5));
        // The position is read back, not computed, so the comparison uses where the window really
        // went. Centring it again would undo the five-pixel shift and be noticed.
        const QPoint moved = browser->pos();
        ASSERT_TRUE(showHelp(&owner, HelpRequest{base / "HLX.HLP", HelpCommand::Context, 65557, ""}));
        EXPECT_EQ(browser->pos(), moved);
        // The viewer must be closed before the next row, because one still up would keep this
        // row's place.
        EXPECT_TRUE(showHelp(nullptr, HelpRequest{base / "HLX.HLP", HelpCommand::Quit, 0, ""}));
        QApplication::processEvents();
    }
}

} // namespace
