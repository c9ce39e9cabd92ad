// Screen scripts become the objects and actions of a screen: each case of
// the table is fed once as a table of lines and once as a script file in
// the program folder, and the screen's objects are dumped (index, class,
// rectangle, flags, accelerator, parent, action-list sizes).

#include "ScreenTestSupport.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/ui/MessageText.h"
#include "shell/screens/ScreenMessages.h"

#include <fstream>

using namespace shell;
using screentest::ScriptTable;

namespace {

// Windows in these tests load scripts and screens without Create: the objects can be parsed and
// dumped with no window on the display.
class ScriptParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        // The three pictures differ in size, so the rectangle in a dump tells which one an object
        // was measured from.
        m_pictures.add("back.bmp", 640, 480, "#808080");
        m_pictures.add("a.bmp", 40, 20, "#ff0000");
        m_pictures.add("b.bmp", 30, 10, "#00ff00");
    }

    // A missing picture asks for the program disc: the user cancels.
    platform::MessageBoxRecorder m_boxes{std::vector<int>(50, platform::IDCANCEL)};
    // Its "BMP" folder holds the pictures, and the script file of the table test is written beside
    // that folder, where LoadScriptFile finds it by its bare name.
    screentest::PictureFolder m_pictures;
};

// One script, the screen number to load from it, and the dump expected for each object in order of
// index.
struct ParseCase {
    const char* name;
    std::vector<std::string> lines;
    int screen;
    std::vector<std::string> objects;
};

// Object 0 with back.bmp's full size: active, shown, a tab stop and with a normal picture, but no
// accelerator, parent or actions. Cases that load another background or give it actions write out
// their own line.
const std::string Background = "0 CMMDIBitmap (0,0,640,480) ASTN - - 0/0/0/0/0";

// Four numbers make a hot area with exactly that rectangle. A position and a picture take the
// picture's size: 50 60 with the 40 x 20 a.bmp gives (50,60,90,80). With "*" for the normal
// picture the next one sets the size, so 70 80 with b.bmp gives (70,80,100,90) and the N flag
// stays away.
std::vector<ParseCase> parseCases()
{
    // A button that cannot be made ends the reading of the screen, while a clause that cannot be
    // used is passed over. Statement words match in any case, but the lower-case "screen 2" after
    // LBTNCLK adds no action. A button inside a clause becomes a separate object without A or S,
    // and NOTABSTOP and KBACCEL after it still change its owner: object 1 loses T and gains "e".
    // Its click child names 1 as parent, its fly-over child none. The 250 blanks push a BUTTON
    // past the length of line that is read.
    return {
        {"picture and hot-area buttons in any case",
         {"SCREEN 1 back.bmp", "button 10 20 30 40", "Button 50 60 a.bmp", "BUTTON 70 80 * b.bmp"},
         1,
         {Background, "1 CMMDIBitmap (10,20,30,40) AST - - 0/0/0/0/0", "2 CMMDIBitmap (50,60,90,80) ASTN - - 0/0/0/0/0",
          "3 CMMDIBitmap (70,80,100,90) AST - - 0/0/0/0/0"}},
        {"a hot area without its bottom ends the screen's objects",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "BUTTON 10 20 30", "BUTTON 5 6 7 8"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0"}},
        {"a hot area with bottom 0 ends the screen's objects",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "BUTTON 10 20 30 0", "BUTTON 5 6 7 8"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0"}},
        {"a picture that fails to load ends the screen's objects",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "BUTTON 5 5 missing.bmp", "BUTTON 5 6 7 8"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0"}},
        {"clauses that add nothing",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "LBTNCLK screen 2", "LBTNCLK", "LBTNCLK POSTMSG", "LBTNCLK POSTMSG 0",
          "LBTNCLK POSTMSG 1824 1 2", "LBTNCLK POSTMSG 273 256", "RBTNCLK POSTMSG 1812", "FLYOVER SCREEN 2",
          "LBTNDBLCLK BUTTON 1 2 3 4", "LBTNCLK SCREEN", "LBTNCLK WAVE", "LBTNCLK AVI", "RBTNCLK PREVSCR",
          "VERT anything", "KBACCEL", "BUTTON 5 6 7 8"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0", "2 CMMDIBitmap (5,6,7,8) AST - - 0/0/0/0/0"}},
        {"every event list gets its actions",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "LBTNCLK POSTMSG 1812 suggest documents", "LBTNCLK SCREEN 3",
          "LBTNDBLCLK PREVSCR", "RBTNCLK WAVE w.wav", "LBTNCLK AVI intro.avi 150 140", "FLYOVER WAVE x.wav"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 3/1/1/1/0"}},
        {"a clause before the first button belongs to the background",
         {"SCREEN 1 back.bmp", "LBTNCLK POSTMSG 1805", "BUTTON 1 2 3 4"},
         1,
         {"0 CMMDIBitmap (0,0,640,480) ASTN - - 1/0/0/0/0", "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0"}},
        {"button clauses make inactive children; later lines stay with the owner",
         {"SCREEN 1 back.bmp", "BUTTON 10 10 a.bmp", "FLYOVER BUTTON 100 10 b.bmp", "LBTNCLK BUTTON 10 50 a.bmp",
          "NOTABSTOP", "KBACCEL exit"},
         1,
         {Background, "1 CMMDIBitmap (10,10,50,30) ASN e - 1/0/0/1/0", "2 CMMDIBitmap (100,10,130,20) TN - - 0/0/0/0/0",
          "3 CMMDIBitmap (10,50,50,70) TN - 1 0/0/0/0/0"}},
        {"a menu block hides the screen inside it from the search",
         {"MENU", "SCREEN 1 a.bmp", "END", "SCREEN 1 back.bmp", "BUTTON 1 2 3 4"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0"}},
        {"a menu line ends the screen's objects",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "MENU x", "BUTTON 5 6 7 8"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0"}},
        {"screen 0 is the first screen of the script",
         {"; comment", "SCREEN 7 b.bmp", "BUTTON 1 2 3 4", "SCREEN 1 back.bmp"},
         0,
         {"0 CMMDIBitmap (0,0,30,10) ASTN - - 0/0/0/0/0", "1 CMMDIBitmap (1,2,3,4) AST - - 0/0/0/0/0"}},
        {"a screen's objects end at the next screen",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "SCREEN 2 a.bmp", "rem notes", "BUTTON 5 6 7 8"},
         2,
         {"0 CMMDIBitmap (0,0,40,20) ASTN - - 0/0/0/0/0", "1 CMMDIBitmap (5,6,7,8) AST - - 0/0/0/0/0"}},
        {"the end of an overlong line is no statement of its own",
         {"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "LBTNCLK POSTMSG 1812" + std::string(250, ' ') + "BUTTON 9 9 19 19",
          "BUTTON 5 6 7 8"},
         1,
         {Background, "1 CMMDIBitmap (1,2,3,4) AST - - 1/0/0/0/0", "2 CMMDIBitmap (5,6,7,8) AST - - 0/0/0/0/0"}},
    };
}

TEST_F(ScriptParserTest, TableAndFileGiveTheSameObjects)
{
    const std::vector<ParseCase> cases = parseCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ParseCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // Declared outside the inner blocks so that its strings outlive the window that reads
        // them.
        ScriptTable table(c.lines);
        {
            CMMWnd window;
            ASSERT_TRUE(window.LoadScriptTable(table.lines()));
            EXPECT_TRUE(window.GetScreen()->Load(c.screen));
            EXPECT_EQ(screentest::dumpAll(*window.GetScreen()), c.objects) << "as a table";
        }
        {
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before the window opens it. Each case overwrites the file of the one before.
            std::ofstream(m_pictures.path() / "script.dat") << table.text();
            CMMWnd window;
            ASSERT_TRUE(window.LoadScriptFile("script.dat"));
            EXPECT_TRUE(window.GetScreen()->Load(c.screen));
            EXPECT_EQ(screentest::dumpAll(*window.GetScreen()), c.objects) << "as a file";
        }
    }
}

TEST_F(ScriptParserTest, ActionsCarryTheirOperands)
{
    // Operands that are no numbers count as 0, so "suggest documents" gives 0 0. SCREEN 3 becomes
    // message 1793 with the screen number as wParam, and PREVSCR becomes 1794.
    ScriptTable table({"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "LBTNCLK POSTMSG 1812 suggest documents",
                       "LBTNCLK SCREEN 3", "LBTNCLK AVI intro.avi 150 140", "LBTNCLK POSTMSG 1816 7 -5",
                       "LBTNDBLCLK PREVSCR", "RBTNCLK WAVE w.wav"});
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptTable(table.lines()));
    ASSERT_TRUE(window.GetScreen()->Load(1));
    const CMMObj* object = window.GetScreen()->GetAt(1);
    // Stops the test here, because the lines below use the pointer.
    ASSERT_NE(object, nullptr);
    std::vector<std::string> clicks;
    for (int i = 0; i < object->GetClickActions().GetCount(); ++i)
        clicks.push_back(screentest::describe(object->GetClickActions().GetAt(i)));
    // The four LBTNCLK lines share one list and keep the script's order; the -5 shows that an
    // lParam may be negative.
    EXPECT_EQ(clicks,
              (std::vector<std::string>{"post 1812 0 0", "post 1793 3 0", "avi intro.avi 150 140", "post 1816 7 -5"}));
    EXPECT_EQ(screentest::describe(object->GetDblClickActions().GetAt(0)), "post 1794 0 0");
    EXPECT_EQ(screentest::describe(object->GetRightClickActions().GetAt(0)), "wave w.wav");
}

TEST_F(ScriptParserTest, ScreenThatIsMissingKeepsTheObjectsBefore)
{
    // Three ways to fail: screen 2 names no picture, the picture of screen 3 does not exist, and
    // screen 9 is not in the script at all.
    ScriptTable table({"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "SCREEN 2", "SCREEN 3 missing.bmp"});
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptTable(table.lines()));
    ASSERT_TRUE(window.GetScreen()->Load(1));
    for (int n : {2, 3, 9}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(window.GetScreen()->Load(n));
        // Still the background and one button of screen 1, so a failed load must not clear the
        // objects first.
        EXPECT_EQ(window.GetScreen()->GetCount(), 2);
    }
    // Screens load in any order, as often as asked.
    EXPECT_TRUE(window.GetScreen()->Load(1));
    // Loading again replaces the objects: the count is 2, not 4.
    EXPECT_EQ(window.GetScreen()->GetCount(), 2);
}

TEST_F(ScriptParserTest, ResourceTextEndsAtTheEndLine)
{
    struct Case {
        const char* name;
        std::string text;
        int objects;
    };
    // The counts include the background, so 2 means that one button was read and 3 that both were.
    // In the third case the indented line neither ends the text nor adds an object. The last case
    // mixes line ends and has no newline after its final line, which still counts.
    const Case cases[] = {
        {"the end line stops the text", "SCREEN 1 back.bmp\nBUTTON 1 2 3 4\n@END\nBUTTON 5 6 7 8\n", 2},
        {"in any case", "SCREEN 1 back.bmp\nBUTTON 1 2 3 4\n@end\nBUTTON 5 6 7 8\n", 2},
        {"not after a blank", "SCREEN 1 back.bmp\nBUTTON 1 2 3 4\n @END\nBUTTON 5 6 7 8\n@END\n", 3},
        {"a text without it ends with its bytes", "SCREEN 1 back.bmp\nBUTTON 1 2 3 4\r\nBUTTON 5 6 7 8", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMMWnd window;
        // A null table is accepted and gives the window a screen whose script can then be opened
        // from text.
        ASSERT_TRUE(window.LoadScriptTable(nullptr));
        CMMScreen& screen = *window.GetScreen();
        ASSERT_TRUE(screen.GetScript().OpenResourceText(&screen, &window, c.text));
        EXPECT_TRUE(screen.Load(1));
        EXPECT_EQ(screen.GetCount(), c.objects);
    }
}

TEST_F(ScriptParserTest, TableObjectsJoinAScreenAsItStands)
{
    ScriptTable script({"SCREEN 1 back.bmp", "BUTTON 1 2 3 4", "SCREEN 2 a.bmp"});
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptTable(script.lines()));
    CMMScreen& screen = *window.GetScreen();
    ASSERT_TRUE(screen.Load(1));

    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int added;
    };
    // The cases run one after another on the same screen, so their order matters: objects added by
    // one are still there for the next, and just the third adds any.
    const Case cases[] = {
        {"an empty table", {}, 0},
        {"a first word that is no keyword", {"HELLO", "BUTTON 9 9 19 19"}, 0},
        {"a clause before the first button is skipped", {"LBTNCLK POSTMSG 1805", "BUTTON 9 9 19 19", "KBACCEL M"}, 1},
        {"NOTABSTOP with no object ends the lines", {"NOTABSTOP", "BUTTON 9 9 19 19"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted afresh for each case, because the screen keeps what earlier cases added.
        const int before = screen.GetCount();
        ScriptTable extra(c.lines);
        // The answer is true even when the lines add nothing, so the count is what tells the cases
        // apart.
        EXPECT_TRUE(screen.GetScript().AddObjectsFrom(extra.lines()));
        EXPECT_EQ(screen.GetCount() - before, c.added);
    }
    // The screen had objects 0 and 1, so the added button is 2. It has the M of the clause after
    // it and no click action from the one before it. Its table is already destroyed by now, so the
    // object must not depend on it.
    EXPECT_EQ(screentest::dump(screen, 2), "2 CMMDIBitmap (9,9,19,19) AST M - 0/0/0/0/0");
    // The script itself reads on as before.
    EXPECT_TRUE(screen.Load(2));
    // Screen 2 has a background and nothing else; the button added to screen 1 went with that
    // screen's objects.
    EXPECT_EQ(screen.GetCount(), 1);
}

TEST_F(ScriptParserTest, MissingScriptFileIsReportedWithItsPath)
{
    CMMWnd window;
    EXPECT_FALSE(window.LoadScriptFile("mm256.dat"));
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(m_boxes.requests().empty());
    const std::string text = m_boxes.requests().back().text;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with these words.
    EXPECT_EQ(text.rfind("Could not open Multimedia Description file - ", 0), 0u) << text;
    EXPECT_NE(text.find("mm256.dat"), std::string::npos);
    CMMWnd resourceWindow;
    EXPECT_FALSE(resourceWindow.LoadScriptResource("NOSUCHSCRIPT"));
}

TEST(ScriptNumbers, ReadAsTheFormatReadsThem)
{
    struct Case {
        const char* word;
        long value;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit: "  -12x" gives -12. Without digits the value is 0. Too large a number stops at
    // 2147483647, the 32-bit limit, even where long is wider.
    const Case cases[] = {
        {"1812", 1812}, {"  -12x", -12}, {"+7", 7}, {"abc", 0}, {"", 0}, {"\t42", 42}, {"99999999999", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(CMMScript::ParseNumber(c.word), c.value) << c.word;
    // Runs of blanks, tabs and line ends count as one gap and give no empty words, so the carriage
    // return of a Windows line end never sticks to the last word.
    EXPECT_EQ(CMMScript::SplitWords(" a\tb\r\n  c "), (std::vector<std::string>{"a", "b", "c"}));
}

// Needs no fixture, since the check looks at the message number alone.
TEST(ScriptMessages, ScriptsPostOnlyWhatScreensAnswer)
{
    for (unsigned message : {WM_GOTOSCREEN, WM_PREVSCREEN, WM_NEWINCATEGORY, WM_SUGGESTDOCUMENTS, WM_EXITPROGRAM,
                             WM_BACKTOMAINSCREEN, WM_SHOWCASEHELP})
        EXPECT_TRUE(IsScriptPostableMessage(message)) << message;
    // A POSTMSG with one of these numbers adds no action. 0x0111 is 273, which the parse cases try
    // as "LBTNCLK POSTMSG 273 256". Sounds and videos have their own words, WAVE and AVI.
    for (unsigned message : {WM_PLAYVIDEO, WM_PLAYWAVE, 0x0010u, 0x0111u, 0x0700u, 0x7cau})
        EXPECT_FALSE(IsScriptPostableMessage(message)) << message;
}

} // namespace
