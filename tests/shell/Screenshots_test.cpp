// Pictures of the main frame and of dialogs (the main screen and the
// category browser among them), grabbed headlessly into PNG files under
// the build folder ("screenshots") for a person to look at.
// The test checks that each picture has the window's size and is not blank.

#include "document/CCatalogBuildDlg.h"
#include "document/CDocOpenDialog.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocumentTemplate.h"
#include "shell/CEndInterviewDlg.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "shell/CPrfSheet.h"
#include "shell/CTipWnd.h"
#include "shell/screens/CCategoryDlg.h"
#include "shell/screens/CDocVariantDlg.h"
#include "shell/screens/CMMObj.h"
#include "shell/screens/CMainScreenDlg.h"
#include "shell/screens/ScreenMessages.h"
#include "platform/message/MessageBoxRecorder.h"
#include "ShellTestSupport.h"
#include "platform/ui/WindowBridge.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using namespace platform;

namespace {

// Starts the application or runs a single dialog, paints each window into a PNG and counts sampled
// colours as a sign that something was drawn. Most windows here are modal, so a test first
// installs a modal hook; the hook is called with the dialog while its modal call is running, takes
// the picture and usually ends the dialog. Colour counts leave the hook through captured variables
// and are checked once the call is back. The hook is shared by the whole process, so the fixture
// clears it after each test. The last test runs a full start-up and lets one hook tell the dialogs
// apart.
std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    // getenv gives null for an unset name, so the pointer is tested before its first character is.
    // Unset or empty, the pictures go to "screenshots" under the working directory.
    std::filesystem::path folder = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// Grabs the widget into the file; the number of distinct colours it holds.
int grabInto(QWidget* widget, const std::string& name, QSize* size = nullptr)
{
    QImage image = widget->grab().toImage();
    std::filesystem::path file = screenshotFolder() / name;
    // EXPECT and not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function returning int. A failed save is reported and the colours are still counted.
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG")) << file;
    if (size)
        *size = image.size();
    std::set<QRgb> colours;
    // Every third pixel both ways is enough: an 800 by 560 picture needs 267 * 187 = 49929 samples
    // instead of 448000. The result is a lower bound, since a line one pixel wide can fall between
    // samples, so callers compare with "greater than".
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override { shelltest::prepare(); }
    // The hooks capture locals of the test body by reference, and those are gone by now; a hook
    // left in place would write through dangling references in the next test.
    void TearDown() override { Dialog::setModalHook({}); }
    // As a member it is constructed before SetUp and destroyed after TearDown, so the INI setting
    // is written before the test body starts an application.
    shelltest::ProgramFolder folder;
};

TEST_F(Screenshots, TheMainFrameWithItsMenusAndBars)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    auto& frame = static_cast<CMainFrame&>(*app.mainFrame());
    frame.showWindow(ShowCommand::Normal);
    platform::widgetOf(frame)->resize(800, 560);
    frame.sendMessage(0x705); // the interview starts: the preview title bar shows
    frame.postMessage(0x71c);
    // A sent message is handled before the call returns, a posted one waits for the event loop.
    // Without this the picture would be taken before the posted message had its effect.
    uitest::processEvents(100);
    frame.GetPreviewTitleBar().UpdateTitle("Simple Will - Standard");
    uitest::processEvents(50);
    QSize size;
    EXPECT_GT(grabInto(platform::widgetOf(frame), "main-frame.png", &size), 8);
    // The grabbed image is measured in device pixels and the widget in logical ones, so the two
    // agree at a device pixel ratio of 1.
    EXPECT_EQ(size, platform::widgetOf(frame)->size());
    EXPECT_GT(grabInto(platform::widgetOf(frame.GetToolBar()), "tool-bar.png"), 4);
}

TEST_F(Screenshots, ANoticeAndThePreferencesSheet)
{
    CEndInterviewDlg notice;
    int noticeColours = 0;
    // Must be installed before doModal, which comes back only after the hook has ended the dialog.
    Dialog::setModalHook([&](Dialog& d) {
        noticeColours = grabInto(platform::widgetOf(d), "notice-1537.png");
        d.endDialog(DialogResult::Cancel);
    });
    notice.doModal();
    EXPECT_GT(noticeColours, 2);

    CPrfSheet sheet("Preferences", nullptr, 0);
    int sheetColours = 0;
    // This hook takes the place of the notice's. It works on the captured sheet and closes it
    // through the sheet's own command handler, the way its Cancel button would.
    Dialog::setModalHook([&](Dialog&) {
        sheetColours = grabInto(platform::widgetOf(sheet), "preferences.png");
        sheet.onCommandMessage(DialogResult::Cancel);
    });
    sheet.doModal();
    EXPECT_GT(sheetColours, 2);
}

TEST_F(Screenshots, TheCatalogueBuildAndTheOpenDialogDescribingAFile)
{
    // The build dialog as it shows while the catalogue is searched.
    CCatalogBuildDlg build;
    int buildColours = 0;
    // Takes the picture and does not end the dialog: the build finishes by itself, which is why OK
    // is expected below and not Cancel.
    Dialog::setModalHook([&](Dialog& d) { buildColours = grabInto(platform::widgetOf(d), "catalogue-build-196.png"); });
    EXPECT_EQ(build.doModal(), DialogResult::OK);
    EXPECT_GT(buildColours, 2);

    // The Open dialog on the shipped templates' folder, the will selected.
    FileDialogOptions options;
    options.filter = "Homelex Files|*.hlx;*.vrd|All Files|*.*||";
    // The second filter, All Files, is needed: WILL.CSI matches neither *.hlx nor *.vrd and would
    // be missing from the list under the first.
    options.filterIndex = 2;
    options.fileMustExist = true;
    options.initialFolder = std::string(HOMELEX_TEST_PROGRAM_DIR) + "/CSI";
    CDocOpenDialog open(options);
    int openColours = 0;
    std::string description;
    Dialog::setModalHook([&](Dialog& d) {
        // The row is found by its text, so the test does not depend on the order of the files in
        // the folder.
        for (int row = 0; row < d.listCount(CDocOpenDialog::FileList); ++row) {
            if (d.listItemText(CDocOpenDialog::FileList, row) == "WILL.CSI")
                d.setListSelection(CDocOpenDialog::FileList, row);
        }
        // Read while the dialog is still up and kept in a local, to be compared after run() has
        // returned.
        description = d.controlText(CDocOpenDialog::DescriptionText);
        uitest::processEvents(50);
        openColours = grabInto(platform::widgetOf(d), "open-1536.png");
        d.endDialog(DialogResult::Cancel);
    });
    EXPECT_EQ(open.run(), DialogResult::Cancel);
    EXPECT_EQ(description, "Not a Homelex Data File");
    EXPECT_GT(openColours, 2);
}

TEST_F(Screenshots, ATip)
{
    FontDescription font;
    font.height = 8;
    font.faceName = "MS Sans Serif";
    CTipWnd tip;
    ASSERT_TRUE(tip.Create("Re-open Main screen", Rect{100, 100, 100, 100}, &font));
    tip.show();
    uitest::processEvents(20);
    // Placed 18 pixels left of and 12 below the point, sized to the text.
    EXPECT_EQ(tip.windowRect().topLeft(), (Point{82, 112}));
    // The rectangle passed in was empty, 100 to 100 both ways, so this width can come only from
    // measuring the text.
    EXPECT_GT(tip.windowRect().width(), 40);
    EXPECT_GT(grabInto(platform::widgetOf(tip), "tool-tip.png"), 2);
}

TEST_F(Screenshots, TheMainScreenTheExpertScreenAndTheCategoryBrowser)
{
    // The program folder sees the build's pictures and shipped templates.
    const std::filesystem::path built(HOMELEX_TEST_PROGRAM_DIR);
    // The pictures are linked, the templates copied: what a run writes into "CSI" stays in the
    // scratch folder, while a write into "BMP" would go through the link into the build.
    std::filesystem::create_directory_symlink(built / "BMP", folder.path() / "BMP");
    std::filesystem::create_directories(folder.path() / "CSI");
    for (const auto& entry : std::filesystem::directory_iterator(built / "CSI"))
        std::filesystem::copy_file(entry.path(), folder.path() / "CSI" / entry.path().filename());
    MessageBoxRecorder boxes{std::vector<int>(10, IDCANCEL)}; // no video clips ship
    CMainFrame::SetMainScreenRunner(&CMainFrame::RunMainScreenDialog);
    std::map<std::string, int> colours;
    // Sends a whole click in widget coordinates: move, press, release. Qt's "buttons" value is the
    // state after the event, so it holds the left button for the press and is empty for the
    // release, while "button" names the left one in both.
    auto clickAt = [](Window& window, Point at) {
        QWidget* widget = platform::widgetOf(window);
        for (auto [type, button, held] :
             {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
              std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent event(type, QPointF(at.x, at.y), widget->mapToGlobal(QPointF(at.x, at.y)), button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
        uitest::processEvents(50);
    };
    // The item is looked up in the screen the window has at the moment of the call, so an index
    // means something only while the intended screen is showing.
    auto centreOf = [](shell::CMMWnd& window, int index) {
        const Rect& r = window.GetScreen()->GetAt(index)->GetRect();
        return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    int mainScreens = 0;
    Dialog::setModalHook([&](Dialog& d) {
        uitest::processEvents(50);
        if (auto* screen = dynamic_cast<shell::CMainScreenDlg*>(&d)) {
            shell::CMMWnd& window = *screen->GetScreenWindow();
            // Counts how often the main screen comes up. Only the first showing makes the detour
            // through the expert screen; each one then goes on to the documents.
            if (++mainScreens == 1) {
                colours["main-screen.png"] = grabInto(platform::widgetOf(d), "main-screen.png");
                // Ask the Expert, with its last topic.
                clickAt(window, centreOf(window, 11));
                uitest::processEvents(100);
                colours["main-screen-expert.png"] = grabInto(platform::widgetOf(d), "main-screen-expert.png");
                window.sendMessage(shell::WM_SHOWEXPERTTOPIC, 4, 0);
                uitest::processEvents(50);
                colours["main-screen-expert-topic.png"] =
                    grabInto(platform::widgetOf(d), "main-screen-expert-topic.png");
                // The main screen has to be back before the next click, because item 7 is looked
                // up in the screen then showing.
                window.sendMessage(shell::WM_BACKTOMAINSCREEN);
                uitest::processEvents(50);
            }
            // Documents, then New Document.
            clickAt(window, centreOf(window, 7));
            colours["main-screen-documents.png"] = grabInto(platform::widgetOf(d), "main-screen-documents.png");
            clickAt(window, centreOf(window, 9));
        } else if (auto* browser = dynamic_cast<shell::CCategoryDlg*>(&d)) {
            shell::CCategoryWnd& window = *browser->GetBrowser();
            colours["category-browser.png"] = grabInto(platform::widgetOf(d), "category-browser.png");
            // The wills: the second category.
            clickAt(window, centreOf(window, window.GetFirstItem() + 1));
            uitest::processEvents(600);
            colours["category-browser-documents.png"] =
                grabInto(platform::widgetOf(d), "category-browser-documents.png");
            // The browser lists documents by now, so the same expression picks the second document
            // and no longer a category.
            clickAt(window, centreOf(window, window.GetFirstItem() + 1));
            d.endDialog(DialogResult::Cancel);
        } else if (d.dialogTemplate().id == shell::CDocVariantDlg::TemplateId) {
            colours["state-forms-191.png"] = grabInto(platform::widgetOf(d), "state-forms-191.png");
        }
        // A dialog that a click has already ended keeps its result. One still at 0 is cancelled
        // here, so that its modal call returns and the start-up can go on.
        if (d.result() == 0)
            d.endDialog(DialogResult::Cancel);
    });
    {
        CHomelexApp app;
        ASSERT_TRUE(app.initInstance());
        uitest::processEvents(300);
        app.exitInstance();
    }
    CMainFrame::SetMainScreenRunner({});
    // Looking up a name that was never stored yields 0, so a dialog that did not come up fails
    // here just like a blank picture.
    for (const char* name :
         {"main-screen.png", "main-screen-expert.png", "main-screen-expert-topic.png", "main-screen-documents.png",
          "category-browser.png", "category-browser-documents.png", "state-forms-191.png"})
        EXPECT_GT(colours[name], 8) << name;
}

} // namespace
