// The main screen, headless, over the built-in scripts and the pictures of
// the build: the document actions that screen 1 gets by object index in
// each colour art (and a script file beside the program in place of the
// built-in one), New, Open and the questionnaire ending it with OK and
// reaching the main frame, the expert screen with its categories, topics,
// its introduction video played once and the way its close box works, the
// introduction screen, the clips that play where they are, the tour's three
// ways and its failure, the exit question, the help buttons, the shadowed
// title of the 16-colour art, and where the dialog is placed between the
// frame's bars.

#include "ScreenStage.h"
#include "tests/support/FileBytes.h"

#include "document/CHomelexDoc.h"
#include "model/ShellServices.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/profile/Profile.h"
#include "resources/ResourceIds.h"
#include "shell/screens/CCategoryWnd.h"
#include "shell/screens/CMMDIBitmap.h"
#include "shell/screens/CMMFramedBmpBtn.h"
#include "shell/screens/CMainScreenDlg.h"
#include "shell/screens/CMainScreenWnd.h"
#include "shell/screens/ExpertTopics.h"
#include "shell/screens/MainScreenRequests.h"
#include "shell/screens/MediaLocator.h"
#include "shell/screens/ScreenDialogPlacement.h"
#include "shell/screens/ScreenMessages.h"
#include "platform/ui/WindowBridge.h"

#include <fstream>
#include <sys/stat.h>

using namespace shell;
using platform::Point;
using platform::Rect;

// The clips play through Qt Multimedia's FFmpeg backend, whose libraries are
// built without frame pointers: the leak checker's fast unwinder stops one
// frame inside them, and the suppressions of the backend's own leaks (in
// the tests' environment) could not see whose allocation it was. This
// program unwinds fully instead.
extern "C" const char* __lsan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

// The preference "Display in 16 colors only", on or off.
class ColourArt : public ShellServices {
public:
    explicit ColourArt(bool sixteen) : m_sixteen(sixteen) { setShellServices(this); }
    ~ColourArt() override { setShellServices(nullptr); }
    int GetColorDepth() override { return 256; }
    bool GetPrefDisplay16() override { return m_sixteen; }
    bool GetPrefAutoCorrect() override { return true; }
    bool FindMediaFile(std::string&, const std::string&, int) override { return false; }

private:
    bool m_sixteen;
};

std::string insertDisc(const std::string& file)
{
    return "Could not find file *" + file + "*. Please insert the program CD into the CD-ROM drive";
}

class MainScreenTest : public ::testing::Test {
protected:
    MainScreenTest()
    {
        // No program disc: what is missing is asked for, and Cancel gives up.
        const std::filesystem::path noDisc = m_stage.program() / "nodisc";
        std::filesystem::create_directories(noDisc);
        ::setenv("HOMELEX_PROGRAM_DISC", noDisc.c_str(), 1);
    }
    ~MainScreenTest() override
    {
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        SetMainScreenStart(0);
        CHomelexDoc::SetPendingFileName("");
    }

    int run(const std::function<void(CMainScreenDlg&, CMainScreenWnd&)>& steps)
    {
        CMainScreenDlg dialog(&m_frame);
        return screentest::runModal(dialog, [&](platform::Dialog&) {
            ASSERT_NE(dialog.GetScreenWindow(), nullptr);
            uitest::processEvents(20);
            steps(dialog, *dialog.GetScreenWindow());
        });
    }

    static void click(CMainScreenWnd& window, int index)
    {
        const Rect& r = window.GetScreen()->GetAt(index)->GetRect();
        const Point at{r.left + 3, r.top + 3};
        screentest::moveTo(platform::widgetOf(window), at);
        screentest::press(platform::widgetOf(window), at);
        screentest::release(platform::widgetOf(window), at);
        uitest::processEvents(30);
    }

    static std::vector<std::string> clicks(const CMMObj& object)
    {
        std::vector<std::string> described;
        for (int i = 0; i < object.GetClickActions().GetCount(); ++i)
            described.push_back(screentest::describe(object.GetClickActions().GetAt(i)));
        return described;
    }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& request : m_boxes.requests())
            texts.push_back(request.text);
        return texts;
    }

    screentest::ScreenStage m_stage;
    screentest::FrameStandIn m_frame;
    platform::MessageBoxRecorder m_boxes{std::vector<int>(10, platform::IDCANCEL)};
};

struct ArtCase {
    bool sixteen;
    int hoverPicture; // then the new-document and the open button
};

class MainScreenArtTest : public MainScreenTest, public ::testing::WithParamInterface<ArtCase> {};

TEST_P(MainScreenArtTest, ScreenOneGetsTheNewAndOpenActionsOnTheObjectsTheScriptPromises)
{
    const ArtCase& art = GetParam();
    ColourArt colours(art.sixteen);
    run([&](CMainScreenDlg& dialog, CMainScreenWnd& window) {
        EXPECT_EQ(dialog.text(), "Homelex");
        EXPECT_EQ(dialog.clientRect().size(), (platform::Size{640, 480}));
        CMMScreen& screen = *window.GetScreen();
        const int hover = art.hoverPicture;
        EXPECT_EQ(clicks(*screen.GetAt(hover + 1)), std::vector<std::string>{"post 1795 0 0"});
        EXPECT_EQ(clicks(*screen.GetAt(hover + 2)), std::vector<std::string>{"post 1796 0 0"});
        ASSERT_EQ(screen.GetAt(hover + 1)->GetActivateActions().GetCount(), 1);
        // Its click shows the two buttons and keeps the hover picture hidden.
        click(window, hover - 1);
        EXPECT_TRUE(screen.GetAt(hover + 1)->IsActivated());
        EXPECT_TRUE(screen.GetAt(hover)->IsLockedInvisible());
        EXPECT_EQ(window.GetVideoPosition(), (Point{14, 119}));
        EXPECT_EQ(window.GetTitleFont() >= 0, art.sixteen) << "the title font of the 16-colour art";
    });
    EXPECT_EQ(m_stage.shell.paintedMainScreens, 1) << "the first paint's hook";
}

INSTANTIATE_TEST_SUITE_P(Arts, MainScreenArtTest, ::testing::Values(ArtCase{false, 8}, ArtCase{true, 5}));

TEST_F(MainScreenTest, AScriptFileBesideTheProgramReplacesTheBuiltInOneAndAShortOneGetsWhatItsObjectsAllow)
{
    // Screen 1 with objects up to 9 only: the hover picture (8) and the
    // new-document button (9) get their actions, the open button is missing.
    std::ofstream script(m_stage.program() / "MM256.DAT");
    script << "SCREEN 1 intro.bmp\n";
    for (int i = 1; i <= 9; ++i)
        script << "BUTTON " << 20 * i << " 20 up1.bmp\n";
    script.close();
    run([&](CMainScreenDlg&, CMainScreenWnd& window) {
        CMMScreen& screen = *window.GetScreen();
        ASSERT_EQ(screen.GetCount(), 10);
        EXPECT_EQ(screen.GetAt(1)->GetRect().topLeft(), (Point{20, 20})) << "the file's screen";
        EXPECT_EQ(clicks(*screen.GetAt(9)), std::vector<std::string>{"post 1795 0 0"});
        EXPECT_EQ(screen.GetAt(9)->GetActivateActions().GetCount(), 1);
        EXPECT_TRUE(clicks(*screen.GetAt(8)).empty());
    });
}

TEST_F(MainScreenTest, NewAndOpenEndTheMainScreenAndSendTheirCommandsToTheFrame)
{
    // Sent: File New runs inside the main screen's loop.
    SetStartCategory(3);
    bool loopRunning = false;
    platform::Dialog* screen = nullptr;
    m_frame.onCommand = [&](int) { loopRunning = screen && screen->isModalRunning(); };
    EXPECT_EQ(run([&](CMainScreenDlg& dialog, CMainScreenWnd& window) {
                  screen = &dialog;
                  click(window, 7);
                  click(window, 9);
              }),
              platform::DialogResult::OK);
    EXPECT_EQ(m_frame.commands, std::vector<int>{resources::Command::FileNew});
    EXPECT_TRUE(loopRunning);
    m_frame.onCommand = {};
    EXPECT_EQ(GetStartCategory(), 0) << "no category preselected";

    m_frame.commands.clear();
    EXPECT_EQ(run([&](CMainScreenDlg&, CMainScreenWnd& window) {
                  // By keys: Tab to the create button, Enter, Tab, Tab, Enter.
                  for (int i = 0; i < 4; ++i)
                      uitest::pressKey(platform::widgetOf(window), Qt::Key_Tab);
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_Return);
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_Tab);
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_Tab);
                  EXPECT_EQ(window.GetScreen()->GetFocus(), 10);
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_Return);
                  uitest::processEvents(30);
              }),
              platform::DialogResult::OK);
    EXPECT_EQ(m_frame.commands, std::vector<int>{resources::Command::FileOpen});
}

TEST_F(MainScreenTest, TheQuestionnaireIsPostedAsTheNextNewDocumentOrTheScreenStaysWithoutIt)
{
    // Without QUESTN.CSI the locator asks for the disc; after Cancel the
    // main screen stays.
    EXPECT_EQ(run([&](CMainScreenDlg&, CMainScreenWnd& window) { click(window, 3); }), -2);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{insertDisc("QUESTN.CSI")});
    EXPECT_TRUE(m_frame.commands.empty());

    // Posted, not sent: File New comes when the main screen is gone.
    m_stage.addShippedSamples();
    std::vector<bool> screenShown;
    CMainScreenDlg* shown = nullptr;
    m_frame.onCommand = [&](int) { screenShown.push_back(shown && shown->isVisible()); };
    EXPECT_EQ(run([&](CMainScreenDlg& dialog, CMainScreenWnd& window) {
                  shown = &dialog;
                  click(window, 3);
              }),
              platform::DialogResult::OK);
    uitest::processEvents(30);
    EXPECT_EQ(m_frame.commands, std::vector<int>{resources::Command::FileNew});
    EXPECT_EQ(screenShown, std::vector<bool>{false});
    EXPECT_EQ(CHomelexDoc::GetPendingFileName(), (m_stage.csi() / "QUESTN.CSI").string());
}

TEST_F(MainScreenTest, TheExpertScreenShowsItsLastTopicAndPlaysTheIntroductionOnlyOnTheFirstVisit)
{
    const std::filesystem::path ini = platform::Profile::programProfilePath();
    ShowAskTheExpert();
    uitest::processEvents(30);
    EXPECT_EQ(m_frame.mainScreenRequests, std::vector<int>{0});
    EXPECT_EQ(run([&](CMainScreenDlg& dialog, CMainScreenWnd& window) {
                  EXPECT_EQ(window.GetScreenNumber(), 2) << "opened on the expert screen";
                  EXPECT_TRUE(window.IsOpenedForExpert());
                  CMMScreen& screen = *window.GetScreen();
                  // The background, the main button, the 11 category buttons,
                  // then the shown topic: the picture and its one hot spot.
                  ASSERT_EQ(window.GetFirstTopicObject(), 13);
                  for (std::size_t n = 0; n < 11; ++n) {
                      auto* button = dynamic_cast<CMMFramedBmpBtn*>(screen.GetAt(2 + static_cast<int>(n)));
                      ASSERT_NE(button, nullptr);
                      EXPECT_EQ(button->GetRect(), ExpertCategoryRects()[n].rect);
                      EXPECT_EQ(button->GetImageRect(), ExpertCategoryRects()[n].rect);
                      EXPECT_EQ(clicks(*button), std::vector<std::string>{"post 1813 " + std::to_string(n) + " 0"});
                  }
                  EXPECT_EQ(screen.GetFocus(), 12) << "the last category is selected";
                  ASSERT_EQ(screen.GetCount(), 15);
                  EXPECT_EQ(screen.GetAt(13)->GetRect().topLeft(), ExpertTopicOrigin);
                  EXPECT_FALSE(screen.GetAt(13)->IsTabStop());
                  EXPECT_EQ(clicks(*screen.GetAt(14)), std::vector<std::string>{"avi INTRO001.AVI 30 230"});
                  EXPECT_EQ(screen.GetAt(14)->GetRect(), (Rect{279, 145, 549, 307}));
                  // The introduction was asked for once, after the topic.
                  EXPECT_EQ(boxTexts(), std::vector<std::string>{insertDisc("INTRO001.AVI")});
                  EXPECT_EQ(platform::Profile::getInt(ini, "ATarvenInfo", "Display", 1), 0);

                  // Another topic replaces the shown one; 11 and up do nothing.
                  window.sendMessage(WM_SHOWEXPERTTOPIC, 4, 0);
                  ASSERT_EQ(screen.GetCount(), 13 + 1 + 7);
                  EXPECT_EQ(clicks(*screen.GetAt(20)), std::vector<std::string>{"avi EP008.AVI 30 230"});
                  EXPECT_EQ(window.sendMessage(WM_SHOWEXPERTTOPIC, 11, 0), 0);
                  EXPECT_EQ(screen.GetCount(), 21);
                  // Opened for the expert screen, the close box ends it.
                  platform::widgetOf(dialog)->close();
              }),
              platform::DialogResult::Cancel);

    // A later visit from screen 1: the last topic again, no video; the close
    // box goes back to screen 1, and on screen 1 it ends the main screen.
    m_boxes.clear();
    EXPECT_EQ(run([&](CMainScreenDlg& dialog, CMainScreenWnd& window) {
                  click(window, 11);
                  ASSERT_EQ(window.GetScreenNumber(), 2);
                  EXPECT_FALSE(window.IsOpenedForExpert());
                  EXPECT_EQ(window.GetScreen()->GetCount(), 15);
                  EXPECT_TRUE(m_boxes.requests().empty());
                  platform::widgetOf(dialog)->close();
                  uitest::processEvents(30);
                  EXPECT_EQ(window.GetScreenNumber(), 1);
                  EXPECT_TRUE(dialog.isVisible());
                  platform::widgetOf(dialog)->close();
              }),
              platform::DialogResult::Cancel);
}

TEST_F(MainScreenTest, TheIntroductionPlaysItsVideoAndTheMainButtonAndTheCloseBoxGoBack)
{
    run([&](CMainScreenDlg& dialog, CMainScreenWnd& window) {
        click(window, 1);
        ASSERT_EQ(window.GetScreenNumber(), 3);
        EXPECT_EQ(window.GetVideoPosition(), (Point{8, 60}));
        EXPECT_EQ(boxTexts(), std::vector<std::string>{insertDisc("introf.avi")});
        platform::widgetOf(dialog)->close();
        uitest::processEvents(30);
        EXPECT_EQ(window.GetScreenNumber(), 1);
        EXPECT_EQ(window.GetVideoPosition(), (Point{14, 119}));
        // The expert screen's main button goes to the script's first screen.
        window.sendMessage(WM_GOTOSCREEN, 2, 0);
        uitest::processEvents(30);
        window.sendMessage(WM_BACKTOMAINSCREEN, 0, 0);
        EXPECT_EQ(window.GetScreenNumber(), 0);
        EXPECT_EQ(window.GetScreen()->GetCount(), 15);
    });
}

// Escape on the main screen is its close box: from the introduction it
// goes back to screen 1, on screen 1 it ends the main screen. Its title bar
// offers no minimise or maximise button (a minimised modal screen would
// leave the frame disabled with nothing to click).
TEST_F(MainScreenTest, EscapeIsTheCloseBoxAndTheTitleBarHasNoMinimiseOrMaximise)
{
    EXPECT_EQ(run([&](CMainScreenDlg& dialog, CMainScreenWnd& window) {
                  const Qt::WindowFlags flags = platform::widgetOf(dialog)->windowFlags();
                  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
                  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
                  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
                  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
                  click(window, 1);
                  ASSERT_EQ(window.GetScreenNumber(), 3);
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_Escape);
                  uitest::processEvents(30);
                  EXPECT_EQ(window.GetScreenNumber(), 1);
                  EXPECT_TRUE(dialog.isVisible());
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_Escape);
              }),
              platform::DialogResult::Cancel);
}

TEST_F(MainScreenTest, TheIntroductionAndTheExpertsAnswersPlayWhereTheirClipsAre)
{
    // The clips that the build writes, and the video device open as start-up
    // leaves it.
    std::filesystem::create_directory_symlink(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "AVI",
                                              m_stage.program() / "AVI");
    ASSERT_TRUE(OpenMciDevices());
    run([&](CMainScreenDlg&, CMainScreenWnd& window) {
        auto playing = [&] { return window.GetVideo().IsValid() && window.GetVideo().GetWindow().isPlaying(); };
        click(window, 1);
        ASSERT_EQ(window.GetScreenNumber(), 3);
        EXPECT_TRUE(uitest::waitFor(playing)) << "the introduction";
        EXPECT_EQ(window.GetVideo().GetWindow().windowRect().topLeft(), window.clientToScreen(Point{8, 60}));
        // The expert screen's first visit plays its introduction, and a
        // question its answer.
        window.sendMessage(WM_GOTOSCREEN, 2, 0);
        EXPECT_TRUE(uitest::waitFor(playing)) << "the expert's introduction";
        window.sendMessage(WM_SHOWEXPERTTOPIC, 4, 0);
        EXPECT_FALSE(window.GetVideo().IsValid()) << "a new topic closes the clip";
        // The screen kept the keyboard while the clip played: this is no
        // first click, which would only take the focus back.
        EXPECT_TRUE(window.hasFocus());
        click(window, window.GetFirstTopicObject() + 1);
        EXPECT_TRUE(uitest::waitFor(playing)) << "EP002";
        EXPECT_EQ(window.GetVideo().GetWindow().windowRect().topLeft(), window.clientToScreen(Point{14, 119}));
        // The window takes the clip's size: the expert's box.
        EXPECT_TRUE(uitest::waitFor([&] {
            return window.GetVideo().GetWindow().windowRect().size() == platform::Size{248, 198};
        }));
    });
    EXPECT_TRUE(m_boxes.requests().empty()) << m_boxes.requests().front().text;
    CloseMciDevices();
}

TEST_F(MainScreenTest, EveryClipTheScreensPlayShipsInTheSizeOfItsBox)
{
    // The expert's answers fill the expert screen's box, the introduction the
    // Welcome screen's, less the video window's border.
    struct Clip {
        std::string name;
        int width, height;
    };
    std::vector<Clip> clips = {{"introf.avi", 318, 238}, {"INTRO001.AVI", 246, 196}};
    for (const ExpertTopic& topic : ExpertTopics())
        for (const ExpertHotSpot& spot : topic.hotSpots)
            if (std::string(spot.video) != "INTRO001")
                clips.push_back({std::string(spot.video) + ".AVI", 246, 196});
    EXPECT_EQ(clips.size(), 48u);
    for (const Clip& clip : clips) {
        const std::string bytes =
            testsupport::readFileBytes(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "AVI" / clip.name);
        ASSERT_GT(bytes.size(), 200u) << clip.name;
        auto word = [&](std::size_t at) {
            return static_cast<int>(static_cast<unsigned char>(bytes[at])
                                    | static_cast<unsigned char>(bytes[at + 1]) << 8
                                    | static_cast<unsigned char>(bytes[at + 2]) << 16);
        };
        EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 4), "RIFFAVI ") << clip.name;
        EXPECT_EQ(bytes.substr(24, 4), "avih") << clip.name;
        EXPECT_EQ(word(64), clip.width) << clip.name;
        EXPECT_EQ(word(68), clip.height) << clip.name;
        EXPECT_NE(bytes.find("vidsMJPG"), std::string::npos) << clip.name;
    }
}

// How the tour starts: by its window when one is there, else by its
// program, which may fail; with 16-colour art its help file opens instead.
struct TourCase {
    const char* name;
    bool sixteen;
    bool ownWindow;
    const char* program; // contents of TOUR/HXTOUR.EXE; null: none
    bool executable;
    std::vector<std::string> boxes;
    bool started;
    std::vector<screentest::HelpRequest> help;
};

class TourTest : public MainScreenTest, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TourTest, TheTourIsFoundStartedOrReported)
{
    const TourCase& tour = GetParam();
    ColourArt colours(tour.sixteen);
    const std::filesystem::path marker = m_stage.program() / "tour-started";
    if (tour.program) {
        const std::filesystem::path program = m_stage.program() / "TOUR" / "HXTOUR.EXE";
        std::filesystem::create_directories(program.parent_path());
        std::ofstream(program) << "#!/bin/sh\n" << tour.program << " > '" << marker.string() << "'\n";
        ::chmod(program.c_str(), tour.executable ? 0755 : 0644);
    }
    std::unique_ptr<screentest::HostWindow> running;
    if (tour.ownWindow) {
        running = std::make_unique<screentest::HostWindow>(200, 100);
        running->setText("HXTOUR");
    }
    run([&](CMainScreenDlg&, CMainScreenWnd& window) { window.sendMessage(WM_STARTTOUR, 0, 0); });
    EXPECT_EQ(boxTexts(), tour.boxes);
    EXPECT_EQ(uitest::waitFor([&] { return std::filesystem::exists(marker); }, tour.started ? 3000 : 200),
              tour.started);
    EXPECT_EQ(m_stage.shell.help, tour.help);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TourTest,
    ::testing::Values(
        TourCase{"window", false, true, "echo", true, {}, false, {}},
        TourCase{"program", false, false, "echo tour", true, {}, true, {}},
        TourCase{"notrunnable", false, false, "echo", false, {"Failed to launch Tour"}, false, {}},
        TourCase{"missing", false, false, nullptr, false, {"The Guided Tour is not installed."}, false, {}},
        TourCase{"sixteen", true, false, "echo", true, {}, false, {{"HXTOUR.HLP", platform::HelpCommand::Index, ""}}}));

// The tour does not ship: a user who answers Retry hears once that it is not
// installed, and is never asked for a disc; a tour on a disc in the drive
// starts without a question.
TEST_F(MainScreenTest, AMissingTourIsToldOnceAndATourOnTheDiscStarts)
{
    platform::MessageBoxRecorder retrying{std::vector<int>(5, platform::IDRETRY)};
    run([&](CMainScreenDlg&, CMainScreenWnd& window) { window.sendMessage(WM_STARTTOUR, 0, 0); });
    std::vector<std::string> texts;
    for (const platform::MessageBoxRequest& request : retrying.requests())
        texts.push_back(request.text);
    EXPECT_EQ(texts, std::vector<std::string>{"The Guided Tour is not installed."});

    const std::filesystem::path disc = m_stage.program() / "disc";
    const std::filesystem::path marker = m_stage.program() / "tour-started";
    std::filesystem::create_directories(disc / "WINTOUR");
    std::ofstream(disc / "HX70.ID") << "";
    std::ofstream(disc / "WINTOUR" / "HXTOUR.EXE") << "#!/bin/sh\necho > '" << marker.string() << "'\n";
    ::chmod((disc / "WINTOUR" / "HXTOUR.EXE").c_str(), 0755);
    ::setenv("HOMELEX_PROGRAM_DISC", disc.c_str(), 1);
    ForgetProgramDisc();
    platform::MessageBoxRecorder none;
    run([&](CMainScreenDlg&, CMainScreenWnd& window) { window.sendMessage(WM_STARTTOUR, 0, 0); });
    EXPECT_TRUE(uitest::waitFor([&] { return std::filesystem::exists(marker); }, 10000));
    EXPECT_TRUE(none.requests().empty()) << none.requests().front().text;
    ForgetProgramDisc();
}

TEST_F(MainScreenTest, ExitAsksFirstAndHelpButtonsOpenTheirFiles)
{
    platform::MessageBoxRecorder answers{{platform::IDNO, platform::IDYES}};
    EXPECT_EQ(run([&](CMainScreenDlg&, CMainScreenWnd& window) {
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_X, Qt::AltModifier);
                  uitest::processEvents(30);
                  EXPECT_FALSE(m_frame.closed) << "No keeps the program";
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_S, Qt::AltModifier);
                  uitest::processEvents(30);
                  window.sendMessage(WM_EXPERTHELP, 0, 0);
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_X, Qt::AltModifier);
                  uitest::processEvents(30);
              }),
              platform::DialogResult::Cancel);
    uitest::processEvents(30);
    EXPECT_TRUE(m_frame.closed);
    ASSERT_EQ(answers.requests().size(), 2u);
    EXPECT_EQ(answers.requests()[0].text, "Do you want to exit\nHomelex?");
    EXPECT_EQ(m_stage.shell.help,
              (std::vector<screentest::HelpRequest>{{"30027", platform::HelpCommand::Index, ""},
                                                    {"30026", platform::HelpCommand::Index, ""}}));
}

TEST_F(MainScreenTest, WithSixteenColourArtAskTheExpertOpensItsHelpAndTheScreenHasAShadowedTitle)
{
    ColourArt colours(true);
    ShowAskTheExpert();
    uitest::processEvents(30);
    EXPECT_TRUE(m_frame.mainScreenRequests.empty());
    EXPECT_EQ(GetMainScreenStart(), 0);
    ASSERT_EQ(m_stage.shell.help.size(), 1u);
    EXPECT_EQ(m_stage.shell.help[0], (screentest::HelpRequest{"30026", platform::HelpCommand::Index, ""}));
    run([&](CMainScreenDlg&, CMainScreenWnd& window) {
        // "Main" in white over its black shadow, at (47, 7).
        const platform::Bitmap picture = window.grabPicture();
        int white = 0;
        int black = 0;
        for (int y = 7; y < 32; ++y)
            for (int x = 47; x < 110; ++x) {
                white += picture.pixel(x, y) == platform::Color::white();
                black += picture.pixel(x, y) == platform::Color::black();
            }
        EXPECT_GT(white, 20);
        EXPECT_GT(black, 20);
        // The Ask the Expert button posts the expert help.
        EXPECT_EQ(clicks(*window.GetScreen()->GetAt(8)), std::vector<std::string>{"post 1814 0 0"});
    });
}

// The free part of the main frame and where a dialog goes in it.
struct PlacementCase {
    Rect client, statusBar, toolBar;
    Rect area;
    platform::Size window;
    Rect placed;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, TheDialogIsCentredInWhatTheBarsLeaveOrKeepsToItsEdge)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(FreeFrameArea(c.client, c.statusBar, c.toolBar), c.area);
    EXPECT_EQ(PlaceAround(c.area, c.window, platform::Size{8, 30}), c.placed);
}

INSTANTIATE_TEST_SUITE_P(Frames, PlacementTest,
                         ::testing::Values(
                             // Tool bar at the top, shorter than the frame: it is stretched across.
                             PlacementCase{{0, 60, 1000, 800},
                                           {0, 780, 1000, 800},
                                           {0, 60, 400, 90},
                                           {0, 90, 1000, 780},
                                           {640, 480},
                                           {176, 180, 824, 690}},
                             // Tool bar docked at the left: it is stretched down and taken away.
                             PlacementCase{{0, 60, 1000, 800},
                                           {0, 780, 1000, 800},
                                           {0, 100, 30, 300},
                                           {30, 60, 1000, 780},
                                           {640, 480},
                                           {191, 165, 839, 675}},
                             // Both bars hidden: the whole client area.
                             PlacementCase{
                                 {0, 60, 1000, 800}, {}, {}, {0, 60, 1000, 800}, {640, 480}, {176, 175, 824, 685}},
                             // A frame smaller than the dialog: its left and top edges.
                             PlacementCase{{10, 60, 600, 400},
                                           {10, 380, 600, 400},
                                           {10, 60, 600, 90},
                                           {10, 90, 600, 380},
                                           {640, 480},
                                           {10, 90, 658, 600}}));

} // namespace
