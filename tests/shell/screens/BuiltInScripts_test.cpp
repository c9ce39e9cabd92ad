// The built-in screen scripts with the pictures the build draws: screen 1
// of each gets the objects the main screen relies on by index, with its
// hidden and inactive children, its no-tab-stop buttons and the messages
// that its clicks post.

#include "ScreenTestSupport.h"

#include "shell/screens/BitmapLoading.h"
#include "shell/screens/ScreenMessages.h"

#include <cstdlib>

using namespace shell;

namespace {

// Runs the preparation and points the program folder at the test's own before every test. The last
// argument of setenv replaces a value already in the environment, so a folder set on the
// developer's machine can't supply other scripts or pictures.
class BuiltInScriptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        ::setenv("HOMELEX_PROGRAM_DIR", HOMELEX_TEST_PROGRAM_DIR, 1);
    }
};

// Describes the click actions in list order. The tests compare the whole vector, so a missing,
// extra or reordered action fails as well as a wrong one.
std::vector<std::string> clicks(const CMMObj& object)
{
    std::vector<std::string> described;
    for (int i = 0; i < object.GetClickActions().GetCount(); ++i)
        described.push_back(screentest::describe(object.GetClickActions().GetAt(i)));
    return described;
}

TEST_F(BuiltInScriptsTest, MainScreenIn256Colours)
{
    CMMWnd window;
    // An assertion rather than an expectation, because the next line dereferences the window's
    // screen.
    ASSERT_TRUE(window.LoadScriptResource("MMDESC256"));
    CMMScreen& screen = *window.GetScreen();
    ASSERT_TRUE(screen.Load(1));
    // Must stop the test on a mismatch: the loop below indexes expectedFlags, which has 15
    // entries, by object number.
    ASSERT_EQ(screen.GetCount(), 15);
    // Flags: A active, S shown, T tab stop, N normal picture; the parent of
    // a click-shown button is its owner's index.
    const std::vector<std::string> expectedFlags = {
        "0 ASTN - -", "1 ASTN - -", "2 TN - -",  "3 ASTN - -",  "4 TN - -",  "5 ASTN - -", "6 TN - -",  "7 ASTN - -",
        "8 TN - -",   "9 TN - 7",   "10 TN - 7", "11 ASTN - -", "12 TN - -", "13 ASN S -", "14 ASN X -"};
    for (int i = 0; i < screen.GetCount(); ++i) {
        // The dump is split at white space, so the order of the words read below must follow the
        // order in which it writes its fields. Words after the parent are left unread.
        std::string line = screentest::dump(screen, i);
        // index, flags, accelerator and parent: drop the class, the
        // rectangle and the list sizes.
        std::istringstream words(line);
        std::string index, cls, rect, flags, accelerator, parent;
        words >> index >> cls >> rect >> flags >> accelerator >> parent;
        // For object 13 the words kept are "13", "ASN", "S" and "-": active, shown, no tab stop,
        // accelerator S, no parent. Object 9 gives "9 TN - 7": neither active nor shown, and owned
        // by object 7.
        EXPECT_EQ(index + " " + flags + " " + accelerator + " " + parent, expectedFlags[static_cast<std::size_t>(i)]);
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The one-element vectors below have no such comma and do without.
    EXPECT_EQ(screen.GetAt(0)->GetRect(), (platform::Rect{0, 0, 640, 480}));
    EXPECT_EQ(screen.GetAt(7)->GetRect().topLeft(), (platform::Point{416, 105}));
    EXPECT_EQ(screen.GetAt(9)->GetRect().topLeft(), (platform::Point{350, 100}));
    EXPECT_EQ(screen.GetAt(14)->GetRect().topLeft(), (platform::Point{515, 7}));

    EXPECT_EQ(clicks(*screen.GetAt(1)), std::vector<std::string>{"post 1793 3 0"});
    EXPECT_EQ(clicks(*screen.GetAt(3)), std::vector<std::string>{"post 1812 0 0"});
    EXPECT_EQ(clicks(*screen.GetAt(5)), std::vector<std::string>{"post 1815 0 0"});
    // Two actions, matching the two buttons, 9 and 10, whose parent is object 7.
    EXPECT_EQ(clicks(*screen.GetAt(7)), (std::vector<std::string>{"activate", "activate"}));
    EXPECT_EQ(clicks(*screen.GetAt(11)), std::vector<std::string>{"post 1793 2 0"});
    EXPECT_EQ(clicks(*screen.GetAt(13)), std::vector<std::string>{"post 1816 0 0"});
    EXPECT_EQ(clicks(*screen.GetAt(14)), std::vector<std::string>{"post 1817 0 0"});
    // These are the active tab stops apart from object 0, which covers the whole screen. The two
    // buttons without a tab stop, 13 and 14, are not checked for a fly-over action.
    for (int owner : {1, 3, 5, 7, 11})
        EXPECT_EQ(screen.GetAt(owner)->GetFlyOverActions().GetCount(), 1) << owner;

    // Loading replaces the objects of the screen before: the count drops from 15 to 2 instead of
    // growing. Pointers taken from screen 1 must not be used after this.
    ASSERT_TRUE(screen.Load(2));
    EXPECT_EQ(screen.GetCount(), 2);
    EXPECT_EQ(clicks(*screen.GetAt(1)), std::vector<std::string>{"post 1805 0 0"});
    EXPECT_EQ(screen.GetAt(1)->GetHotKey(), 'M');
    ASSERT_TRUE(screen.Load(3));
    EXPECT_EQ(clicks(*screen.GetAt(1)), std::vector<std::string>{"post 1793 1 0"});
}

TEST_F(BuiltInScriptsTest, MainScreenIn16Colours)
{
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptResource("MMDESC16CD"));
    CMMScreen& screen = *window.GetScreen();
    ASSERT_TRUE(screen.Load(1));
    // The indices of this script are not those of the 256-colour one. The button with hot key X,
    // for example, is object 13 here and object 14 there.
    ASSERT_EQ(screen.GetCount(), 14);
    // Objects 5, 6 and 7: the create button's fly-over picture, then the
    // new-document and open buttons its click shows.
    EXPECT_EQ(screen.GetAt(4)->GetFlyOverActions().GetCount(), 1);
    EXPECT_EQ(screentest::describe(screen.GetAt(4)->GetFlyOverActions().GetAt(0)), "display");
    // Compares pointers, so the parent has to be the very object at index 4, not just a similar
    // button.
    EXPECT_EQ(screen.GetAt(6)->GetParent(), screen.GetAt(4));
    EXPECT_EQ(screen.GetAt(7)->GetParent(), screen.GetAt(4));
    EXPECT_EQ(clicks(*screen.GetAt(8)), std::vector<std::string>{"post 1814 0 0"});
    EXPECT_FALSE(screen.GetAt(12)->IsTabStop());
    EXPECT_EQ(screen.GetAt(13)->GetHotKey(), 'X');
    ASSERT_TRUE(screen.Load(2));
    // The same message as on screen 3 of the 256-colour script: the screen numbers of the two
    // scripts don't run in parallel.
    EXPECT_EQ(clicks(*screen.GetAt(1)), std::vector<std::string>{"post 1793 1 0"});
}

TEST_F(BuiltInScriptsTest, EveryPictureTheScreensNameIsThere)
{
    // The scripts, the main screen's expert topics and the category
    // browser's tables name these pictures.
    const char* names[] = {
        "main3.bmp",    "intro_1.bmp",  "intro_x.bmp",  "welcome2.bmp", "doc_btn2.bmp", "doc_btn.bmp",  "findout.bmp",
        "tour2_bt.bmp", "tour_btn.bmp", "discover.bmp", "create_a.bmp", "create_b.bmp", "create2.bmp",  "create_1.bmp",
        "create_2.bmp", "create_3.bmp", "open_btn.bmp", "opn_btn2.bmp", "opn_btn3.bmp", "ask2_btn.bmp", "ask_btn.bmp",
        "ask.bmp",      "showcase.bmp", "showcas2.bmp", "showcas3.bmp", "btn_exit.bmp", "btn_ex2.bmp",  "btn_ex3.bmp",
        "expert.bmp",   "main_btn.bmp", "main_bt2.bmp", "main_bt3.bmp", "intro.bmp",    "bkgrnd16.bmp", "mainribn.bmp",
        "quiz1.bmp",    "quiz2.bmp",    "quizroll.bmp", "docs1.bmp",    "docs2.bmp",    "docsroll.bmp", "newdoc1.bmp",
        "newdoc2.bmp",  "opendoc1.bmp", "opendoc2.bmp", "ask1.bmp",     "ask2.bmp",     "askroll.bmp",  "tour1.bmp",
        "tour2.bmp",    "tourroll.bmp", "corvale1.bmp", "corvale2.bmp", "exit1.bmp",    "exit2.bmp",    "main1.bmp",
        "main2.bmp",    "docbkgd.bmp",  "show_cvl.bmp", "show_cv2.bmp", "related1.bmp", "related2.bmp", "up1.bmp",
        "down1.bmp",    "goto1.bmp",    "cat_btn.bmp",  "COMMON.BMP",   "CREDIT.BMP",   "CORPRATE.BMP", "EMPLOYEE.BMP",
        "PLANNING.BMP", "FINANCES.BMP", "HMEDICAL.BMP", "PERSONAL.BMP", "ATTORNEY.BMP", "PROPERTY.BMP", "ABOUT.BMP"};
    for (const char* name : names) {
        // A new DibInfo for each name, so that a failed load can't pass on the size or palette of
        // the picture before it.
        DibInfo picture;
        EXPECT_TRUE(LoadDibFile(name, picture)) << name;
        EXPECT_GT(picture.width, 0) << name;
        // 16 or 256 colours.
        ASSERT_TRUE(picture.palette) << name;
        // The palette is dereferenced here, hence the assertion above it. That assertion ends the
        // whole test, while a failed expectation lets the loop go on to the next name.
        EXPECT_TRUE(picture.palette->entries.size() == 16 || picture.palette->entries.size() == 256) << name;
    }
    DibInfo background;
    ASSERT_TRUE(LoadDibFile("main3.bmp", background));
    // The size of object 0 on the first 256-colour screen, which starts at (0, 0) and so fills the
    // screen area.
    EXPECT_EQ(background.width, 640);
    EXPECT_EQ(background.height, 480);
}

} // namespace
