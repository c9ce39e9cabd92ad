// Pictures of the main frame and of dialogs, grabbed headlessly into PNG
// files under the build folder ("screenshots") for a person to look at.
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
#include "ShellTestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// Grabs the widget into the file; the number of distinct colours it holds.
int grabInto(QWidget* widget, const std::string& name, QSize* size = nullptr)
{
    QImage image = widget->grab().toImage();
    std::filesystem::path file = screenshotFolder() / name;
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG")) << file;
    if (size)
        *size = image.size();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override { shelltest::prepare(); }
    void TearDown() override { Dialog::setModalHook({}); }
    shelltest::ProgramFolder folder;
};

TEST_F(Screenshots, TheMainFrameWithItsMenusAndBars)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    auto& frame = static_cast<CMainFrame&>(*app.mainFrame());
    frame.showWindow(ShowCommand::Normal);
    frame.widget()->resize(800, 560);
    frame.sendMessage(0x705);  // the interview starts: the preview title bar shows
    frame.postMessage(0x71c);
    uitest::processEvents(100);
    frame.GetPreviewTitleBar().UpdateTitle("Simple Will - Standard");
    uitest::processEvents(50);
    QSize size;
    EXPECT_GT(grabInto(frame.widget(), "main-frame.png", &size), 8);
    EXPECT_EQ(size, frame.widget()->size());
    EXPECT_GT(grabInto(frame.GetToolBar().widget(), "tool-bar.png"), 4);
}

TEST_F(Screenshots, ANoticeAndThePreferencesSheet)
{
    CEndInterviewDlg notice;
    int noticeColours = 0;
    Dialog::setModalHook([&](Dialog& d) {
        noticeColours = grabInto(d.widget(), "notice-1537.png");
        d.endDialog(DialogResult::Cancel);
    });
    notice.doModal();
    EXPECT_GT(noticeColours, 2);

    CPrfSheet sheet("Preferences", nullptr, 0);
    int sheetColours = 0;
    Dialog::setModalHook([&](Dialog&) {
        sheetColours = grabInto(sheet.widget(), "preferences.png");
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
    Dialog::setModalHook([&](Dialog& d) {
        buildColours = grabInto(d.widget(), "catalogue-build-196.png");
    });
    EXPECT_EQ(build.doModal(), DialogResult::OK);
    EXPECT_GT(buildColours, 2);

    // The Open dialog on the shipped templates' folder, the will selected.
    FileDialogOptions options;
    options.filter = "Homelex Files|*.hlx;*.vrd|All Files|*.*||";
    options.filterIndex = 2;
    options.fileMustExist = true;
    options.initialFolder = std::string(HOMELEX_TEST_PROGRAM_DIR) + "/CSI";
    CDocOpenDialog open(options);
    int openColours = 0;
    std::string description;
    Dialog::setModalHook([&](Dialog& d) {
        for (int row = 0; row < d.listCount(CDocOpenDialog::FileList); ++row) {
            if (d.listItemText(CDocOpenDialog::FileList, row) == "WILL.CSI")
                d.setListSelection(CDocOpenDialog::FileList, row);
        }
        description = d.controlText(CDocOpenDialog::DescriptionText);
        uitest::processEvents(50);
        openColours = grabInto(d.widget(), "open-1536.png");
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
    EXPECT_GT(tip.windowRect().width(), 40);
    EXPECT_GT(grabInto(tip.widget(), "tool-tip.png"), 2);
}

} // namespace
