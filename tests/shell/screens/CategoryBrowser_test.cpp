// The New Document dialog's category browser, headless, over catalogues
// built in a program folder of the test: category pages filled row by row
// and paged by the remembered page starts, document pages with the
// description of the document under the pointer after half a second,
// choosing a document or one of its state forms, categories without
// documents and an empty catalogue, the go-to menu, a preselected category,
// the main-screen button, the close box and the showcase help, the keys
// that scroll the description, and the testing tool's queries.

#include "ScreenStage.h"

#include "document/CCatalogDocArray.h"
#include "document/CCategoryArray.h"
#include "model/ShellServices.h"
#include "model/SixteenColorArt.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/Dialog.h"
#include "shell/screens/CCategoryDlg.h"
#include "shell/screens/CCategoryWnd.h"
#include "shell/screens/CDocVariantDlg.h"
#include "shell/screens/CMMMenu.h"
#include "shell/screens/CMMTextBtn.h"
#include "shell/screens/CRichTextView.h"
#include "shell/screens/ScreenMessages.h"
#include "platform/ui/DialogBridge.h"

#include <QListWidget>

#include <fstream>

using namespace shell;
using platform::Point;

namespace {

// Compared whole with the text of the message box, so it has to match the program's wording letter
// for letter.
const char* const NoDocuments =
    "This Category has not documents associated with it. Production code should not display this category to the "
    "user";

class CategoryBrowserTest : public ::testing::Test {
protected:
    // The start category is kept outside the fixture. Resetting it here stops a test that ended
    // early from opening the next test's dialog on a document page.
    void TearDown() override { SetStartCategory(0); }

    // count categories, each with one document.
    void addCategories(int count)
    {
        // Category i has code "Ci" and the document "Document i", so a test can tell from a title
        // which category is shown. Indices start at 0 but the number passed with the category
        // starts at 1. The catalogue has to be built after this call.
        for (int i = 0; i < count; ++i) {
            const std::string code = "C" + std::to_string(i);
            m_stage.addCategory(code + ".CAT", code, static_cast<std::uint32_t>(i + 1));
            m_stage.addTemplate("T" + std::to_string(i) + ".CSI", "Document " + std::to_string(i), "", code);
        }
    }

    // Runs the New Document dialog with the steps inside its loop.
    int run(const std::function<void(CCategoryDlg&, CCategoryWnd&)>& steps,
            const std::function<void(platform::Dialog&)>& others = {})
    {
        // The dialog gets the address of m_path and puts the chosen template's path there. m_path
        // isn't cleared here, so a test that runs the dialog more than once clears it itself where
        // the old value would mislead.
        CCategoryDlg dialog(&m_path, nullptr);
        return screentest::runModal(
            dialog,
            [&](platform::Dialog&) {
                // The browser is looked up inside the modal loop, after the dialog has been
                // opened. A failed assertion leaves just this lambda, and the test goes on after
                // runModal.
                ASSERT_NE(dialog.GetBrowser(), nullptr);
                // Lets pending events of the opening run first, so that the steps start from a
                // settled page.
                uitest::processEvents(20);
                steps(dialog, *dialog.GetBrowser());
            },
            others);
    }

    static void click(CCategoryWnd& window, const CMMObj& object)
    {
        const platform::Rect& r = object.GetRect();
        // Worked out before any event is sent, since the click may replace the page the object
        // belongs to. A 180 x 48 button at (7, 40) is clicked at (97, 64).
        const Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        screentest::moveTo(platform::widgetOf(window), centre);
        screentest::press(platform::widgetOf(window), centre);
        screentest::release(platform::widgetOf(window), centre);
        // Button clicks post their messages. Without this wait the caller would look at the window
        // before they are handled.
        uitest::processEvents(30);
    }

    // n counts through all items of the catalogue or category, not from the top of the page: after
    // paging down, the first button shown is item 15. The reference is good only while the page's
    // objects last.
    static CMMObj& item(CCategoryWnd& window, int n) { return *window.GetScreen()->GetAt(window.GetFirstItem() + n); }

    // "active@x,y" or "-" for each item object that exists.
    static std::vector<std::string> items(CCategoryWnd& window)
    {
        std::vector<std::string> shown;
        CMMScreen& screen = *window.GetScreen();
        // The items end where the arrows begin. An arrow base of 0 means there are none, and then
        // the items run to the end of the screen.
        const int end = window.GetArrowBase() != 0 ? window.GetArrowBase() : screen.GetCount();
        for (int i = window.GetFirstItem(); i < end; ++i) {
            const CMMObj& object = *screen.GetAt(i);
            // An inactive object still takes its place as "-", so positions in the result stay
            // equal to item numbers.
            shown.push_back(object.IsActivated()
                                ? std::to_string(object.GetRect().left) + "," + std::to_string(object.GetRect().top)
                                : "-");
        }
        return shown;
    }

    static std::string description(CCategoryWnd& window)
    {
        CRichTextView* pane = window.GetDescriptionPane();
        // The replacement text makes a comparison fail with a readable message when there is no
        // pane or no document in it.
        return pane && pane->GetDocument() ? pane->GetDocument()->GetText() : "(no pane)";
    }

    screentest::ScreenStage m_stage;
    screentest::FrameStandIn m_frame;
    // Receives the full path of the chosen template; it stays empty when the dialog ends without a
    // choice.
    std::string m_path;
};

TEST_F(CategoryBrowserTest, CategoryPagesFillRowsAndPageBackByTheRememberedStarts)
{
    addCategories(20);
    m_stage.buildCatalogue();
    const int result = run([&](CCategoryDlg& dialog, CCategoryWnd& window) {
        EXPECT_FALSE(window.IsDocumentMode());
        EXPECT_EQ(window.clientRect().size(), (platform::Size{640, 480}));
        // Buttons of 180 x 48 pixels: three to a row, five rows to a page.
        // The sixth row was tried and did not fit: its buttons (and the
        // one carried over from it) exist, inactive.
        std::vector<std::string> firstPage;
        // Columns start at 7, 197 and 387, a button's 180 plus a gap of 10. Rows start at 40, 98,
        // 156, 214 and 272, a height of 48 plus 10. The fifth row ends at 320; a sixth would run
        // from 330 to 378, past the bottom at 335.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                firstPage.push_back(std::to_string(7 + 190 * column) + "," + std::to_string(40 + 58 * row));
        // 15 placed buttons, the three of the sixth row and the one carried over make 19. The
        // twentieth category has no object yet.
        firstPage.resize(19, "-");
        EXPECT_EQ(items(window), firstPage);
        // An index, and inclusive: items 0 to 14 are on the page.
        EXPECT_EQ(window.GetPageLast(), 14);
        ASSERT_NE(window.GetDownButton(), 0);
        EXPECT_EQ(window.GetScreen()->GetAt(window.GetDownButton())->GetRect().topLeft(), (Point{552, 327}));
        EXPECT_FALSE(window.GetScreen()->GetAt(window.GetUpButton())->IsActivated()) << "no up arrow on page 1";
        // Here the answer is the number of items, whereas the category and document queries answer
        // with a number counted from 1 and use 0 for none.
        EXPECT_EQ(dialog.sendMessage(WM_QUERYITEM, 1, 0), 20);
        EXPECT_EQ(dialog.sendMessage(WM_QUERYCATEGORY, 0, 0), 1) << "the first category has the focus";

        click(window, *window.GetScreen()->GetAt(window.GetDownButton()));
        EXPECT_EQ(window.GetPageFirst(), 15);
        EXPECT_EQ(window.GetPageLast(), 19);
        // The 15 objects of the first page stay in the screen, inactive, in front of the new ones.
        std::vector<std::string> secondPage(15, "-");
        for (const char* at : {"7,40", "197,40", "387,40", "7,98", "197,98"})
            secondPage.push_back(at);
        EXPECT_EQ(items(window), secondPage);
        // 0 stands for no button. It can't be confused with a real one, as index 0 is not an
        // arrow.
        EXPECT_EQ(window.GetDownButton(), 0) << "nothing follows the last page";
        EXPECT_TRUE(window.GetScreen()->GetAt(window.GetUpButton())->IsActivated());
        EXPECT_EQ(dialog.sendMessage(WM_QUERYCATEGORY, 0, 0), 20) << "the last item shown has the focus";

        click(window, *window.GetScreen()->GetAt(window.GetUpButton()));
        EXPECT_EQ(window.GetPageFirst(), 0);
        std::vector<std::string> again = firstPage;
        // Paging down has created the twentieth object, so the first page now lists 20 entries,
        // five of them inactive, where it had 19 before.
        again.resize(20, "-");
        EXPECT_EQ(items(window), again);
        EXPECT_EQ(dialog.sendMessage(WM_QUERYCATEGORY, 0, 0), 1);
        EXPECT_EQ(dialog.sendMessage(WM_QUERYDOCUMENT, 0, 0), 0) << "no document page";
    });
    // The steps neither choose a document nor close the dialog, so the result is neither OK nor
    // Cancel.
    EXPECT_EQ(result, -2);
}

// Category buttons of other sizes, put into the built catalogue.
struct RowCase {
    // One size per category, in catalogue order; the number of sizes also sets the number of
    // categories.
    std::vector<platform::Size> buttons;
    // The expected result of items(): "left,top" for a placed button, "-" for one that exists but
    // is inactive.
    std::vector<std::string> shown;
    int pageLast;
};

// Adds the parameter to the browser fixture, so each row case gets its own stage and catalogue.
class CategoryRowsTest : public CategoryBrowserTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(CategoryRowsTest, WideButtonsMoveToTheNextRowAndARowPastTheBottomStartsTheNextPage)
{
    const RowCase& row = GetParam();
    addCategories(static_cast<int>(row.buttons.size()));
    m_stage.buildCatalogue();
    // Taken after the build, because the pictures are exchanged in the finished catalogue and not
    // in the files it was built from.
    CCategoryArray& categories = *m_stage.catalogue().GetCategories();
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        const std::filesystem::path file = m_stage.program() / ("button" + std::to_string(i) + ".bmp");
        screentest::makePicture(file, row.buttons[i].width, row.buttons[i].height, "#4060a0");
        CatalogPicture& picture = categories.ElementPtr(static_cast<int>(i))->m_pictures[CCatalogCategory::Button256];
        const std::string bytes = testsupport::readFileBytes(file);
        // The bytes and both sizes are changed together, so that the layout and the drawing work
        // from the same picture.
        picture.data->fileImage.assign(bytes.begin(), bytes.end());
        picture.width = row.buttons[i].width;
        picture.height = row.buttons[i].height;
    }
    run([&](CCategoryDlg&, CCategoryWnd& window) {
        EXPECT_EQ(items(window), row.shown);
        EXPECT_EQ(window.GetPageLast(), row.pageLast);
        // A down arrow is expected exactly when items are left over. With three buttons and page
        // last 1, 2 < 3 asks for one; with page last 2, 3 < 3 does not.
        EXPECT_EQ(window.GetDownButton() != 0, row.pageLast + 1 < static_cast<int>(row.buttons.size()));
    });
}

// Each gap is 10 pixels. In the first case the second button would run from 327 to 637, so it
// drops to 40 + 48 + 10 = 98, and the third fits beside it at 327. In the third case the rows
// start at 40 and 170, and the next would end at 300 + 120 = 420. In the last case the third
// button would end at 627, too far right, and the new row starts at 40 + 90 + 10 = 140, below the
// 90-pixel button.
INSTANTIATE_TEST_SUITE_P(
    Rows, CategoryRowsTest,
    ::testing::Values(
        // The second does not fit beside the first: it starts row 2.
        RowCase{{{310, 48}, {310, 48}, {100, 48}}, {"7,40", "7,98", "327,98"}, 2},
        // The first of a row stays even when it is wider than the area.
        RowCase{{{700, 48}, {100, 48}}, {"7,40", "7,98"}, 1},
        // The third row would pass the bottom (335): it is the next page's.
        RowCase{{{610, 120}, {610, 120}, {610, 120}}, {"7,40", "7,170", "-"}, 1},
        // A row is as high as its highest button.
        RowCase{{{200, 30}, {200, 90}, {200, 30}, {200, 30}}, {"7,40", "217,40", "7,140", "217,140"}, 3}));

TEST_F(CategoryBrowserTest, TheDocumentPageListsTitlesAndDescribesTheDocumentUnderThePointerAfterHalfASecond)
{
    m_stage.addShippedSamples();
    m_stage.buildCatalogue();
    run([&](CCategoryDlg& dialog, CCategoryWnd& window) {
        // The will's category: its page, through its button.
        const CCategoryArray& categories = *m_stage.catalogue().GetCategories();
        // The category is looked up by its code, so the test doesn't depend on where the build
        // puts it. The assertion after the loop keeps -1 from being used as an item number.
        int estate = -1;
        for (int i = 0; i < categories.GetCount(); ++i)
            if (std::string(categories.ElementPtr(i)->GetCode()) == "ESTATE")
                estate = i;
        ASSERT_NE(estate, -1);
        click(window, item(window, estate));
        ASSERT_TRUE(window.IsDocumentMode());
        EXPECT_EQ(window.GetCategory(), estate);
        // The same query that counted categories now counts the documents of the page.
        EXPECT_EQ(dialog.sendMessage(WM_QUERYITEM, 1, 0), 2);
        EXPECT_EQ(dialog.sendMessage(WM_QUERYDOCUMENT, 0, 0), 1);
        EXPECT_EQ(dialog.sendMessage(WM_QUERYCATEGORY, 0, 0), 0) << "not the category page";
        // The cast gives null when the item is not a text button, and both pointers are asserted
        // before use.
        auto* first = dynamic_cast<CMMTextBtn*>(&item(window, 0));
        auto* second = dynamic_cast<CMMTextBtn*>(&item(window, 1));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->GetText(), "Simple Will");
        EXPECT_EQ(second->GetText(), "State Will");
        EXPECT_EQ(first->GetRect().topLeft(), (Point{24, 40}));
        EXPECT_EQ(second->GetRect().top, first->GetRect().bottom) << "no gap between titles";
        ASSERT_NE(window.GetDescriptionPane(), nullptr);
        EXPECT_EQ(window.GetDescriptionPane()->windowRect().size(), DescriptionArea.size());
        // rfind from position 0 can match only at the very start, so this asks whether the text
        // begins with the title.
        EXPECT_EQ(description(window).rfind("@S{12}@BSimple Will@b", 0), 0u) << description(window);

        // The pointer on the second title: its description comes after
        // 500 ms, not before.
        const Point onSecond{second->GetRect().left + 10, second->GetRect().top + 3};
        screentest::moveTo(platform::widgetOf(window), onSecond);
        uitest::processEvents(50);
        EXPECT_EQ(window.GetHoverDocument(), 1);
        EXPECT_TRUE(window.isTimerRunning(CCategoryWnd::DescriptionTimer));
        // Together with the 50 ms above this is about 300 ms, well short of the 500 ms delay.
        uitest::processEvents(250);
        EXPECT_EQ(description(window).rfind("@S{12}@BSimple Will@b", 0), 0u) << "too early";
        // Polls with a generous limit instead of sleeping for the exact delay, so a slow machine
        // doesn't fail the test.
        EXPECT_TRUE(
            uitest::waitFor([&] { return description(window).find("State Will") != std::string::npos; }, 10000));
        EXPECT_FALSE(window.isTimerRunning(CCategoryWnd::DescriptionTimer));
        // -1 means that no document is waiting for its description. Both the timer and the hover
        // document are cleared once the text has changed.
        EXPECT_EQ(window.GetHoverDocument(), -1);
        // The focus has moved along with the description: document index 1 is reported as 2.
        EXPECT_EQ(dialog.sendMessage(WM_QUERYDOCUMENT, 0, 0), 2);

        // Tab takes the focus elsewhere before the delay is over: the
        // description stays.
        screentest::moveTo(platform::widgetOf(window), Point{first->GetRect().left + 10, first->GetRect().top + 3});
        uitest::processEvents(30);
        uitest::pressKey(platform::widgetOf(window), Qt::Key_Tab);
        // Longer than the delay, so a timer that Tab had failed to stop would have brought back
        // the first description by now.
        uitest::processEvents(700);
        EXPECT_NE(description(window).find("State Will"), std::string::npos);
    });
}

TEST_F(CategoryBrowserTest, ChoosingADocumentOrOneOfItsStateFormsEndsWithItsTemplatePath)
{
    m_stage.addShippedSamples();
    m_stage.buildCatalogue();
    const CCategoryArray& categories = *m_stage.catalogue().GetCategories();
    int estate = -1;
    for (int i = 0; i < categories.GetCount(); ++i)
        if (std::string(categories.ElementPtr(i)->GetCode()) == "ESTATE")
            estate = i;
    ASSERT_NE(estate, -1);
    // Builds the full path, since the dialog returns that and not just the file name.
    const auto csi = [&](const char* name) { return (m_stage.csi() / name).string(); };

    // The plain will: a click chooses it.
    SetStartCategory(estate);
    // With the start category set, the browser opens straight on the document page, and item 0 is
    // the first document instead of a category.
    EXPECT_EQ(run([&](CCategoryDlg&, CCategoryWnd& window) {
                  ASSERT_TRUE(window.IsDocumentMode()) << "opened on the preselected category";
                  click(window, item(window, 0));
              }),
              platform::DialogResult::OK);
    EXPECT_EQ(m_path, csi("WILL.CSI"));
    // Opening the dialog uses the start category up, so it is set again before every further run.
    EXPECT_EQ(GetStartCategory(), 0);

    // The state will: its forms in the state dialog, sorted, the first
    // selected; Cancel there leaves the browser open, OK on Texas chooses.
    std::vector<std::string> listed;
    std::string caption;
    int stateDialogs = 0;
    m_path.clear();
    SetStartCategory(estate);
    const int result = run(
        [&](CCategoryDlg&, CCategoryWnd& window) {
            // The state dialog opens and closes inside this click. When the call returns it has
            // already been cancelled, so its count is 1 and the path is still empty.
            click(window, item(window, 1));
            EXPECT_EQ(stateDialogs, 1);
            EXPECT_TRUE(m_path.empty());
            click(window, item(window, 1));
        },
        [&](platform::Dialog& states) {
            // Makes sure that the dialog handed over really is the state dialog before its list is
            // read.
            ASSERT_EQ(states.dialogTemplate().id, CDocVariantDlg::TemplateId);
            caption = states.text();
            // This handler runs for both state dialogs; without clearing, the list would hold the
            // three states twice.
            listed.clear();
            for (int i = 0; i < states.listCount(CDocVariantDlg::VariantList); ++i)
                listed.push_back(states.listItemText(CDocVariantDlg::VariantList, i));
            EXPECT_EQ(states.listSelection(CDocVariantDlg::VariantList), 0);
            if (++stateDialogs == 1) {
                states.onCommandMessage(platform::DialogResult::Cancel);
                return;
            }
            // Index 2 of the sorted list is Texas, which is why the path must end in WILLTX.CSI.
            states.setListSelection(CDocVariantDlg::VariantList, 2);
            states.onCommandMessage(platform::DialogResult::OK);
        });
    EXPECT_EQ(result, platform::DialogResult::OK);
    EXPECT_EQ(stateDialogs, 2);
    EXPECT_EQ(caption, "State Will");
    EXPECT_EQ(listed, (std::vector<std::string>{"California", "New York", "Texas"}));
    EXPECT_EQ(m_path, csi("WILLTX.CSI"));

    // A double click on a state chooses it too.
    m_path.clear();
    SetStartCategory(estate);
    EXPECT_EQ(run([&](CCategoryDlg&, CCategoryWnd& window) { click(window, item(window, 1)); },
                  [&](platform::Dialog& states) {
                      auto* list =
                          qobject_cast<QListWidget*>(platform::controlWidgetOf(states, CDocVariantDlg::VariantList));
                      ASSERT_NE(list, nullptr);
                      // Item 1 is New York. The list is laid out by now, so its rectangle gives a
                      // point that really hits the row.
                      const QPoint at = list->visualItemRect(list->item(1)).center();
                      // Qt delivers a double click as press, release, double click, release. The
                      // list gets the whole sequence, as it would from a real mouse.
                      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                          // The last but one argument is the set of buttons still held: none on a
                          // release, the left one otherwise.
                          QMouseEvent event(
                              type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                          // Sent to the viewport, the child widget in which a Qt item view
                          // receives its mouse events.
                          QApplication::sendEvent(list->viewport(), &event);
                      }
                  }),
              platform::DialogResult::OK);
    EXPECT_EQ(m_path, csi("WILLNY.CSI"));
}

// The catalogue drops a category whose documents are all gone; one is made
// here by emptying it in the built catalogue.
void emptyCategory(CCatalogBuildDlg& catalogue, int n)
{
    CCatalogCategory& category = *catalogue.GetCategories()->ElementPtr(n);
    // The pointer is set to null after the delete, so nothing can reach the freed documents or
    // delete them again later. A second call for the same category does no harm, as deleting null
    // has no effect.
    delete category.m_documents;
    category.m_documents = nullptr;
}

TEST_F(CategoryBrowserTest, ACategoryWithoutDocumentsOrNoCategoryAtAllIsToldAndThePageStays)
{
    addCategories(2);
    m_stage.buildCatalogue();
    emptyCategory(m_stage.catalogue(), 0);
    emptyCategory(m_stage.catalogue(), 1);
    // Created before the dialog runs, so that the boxes it asks for are recorded from the very
    // start.
    platform::MessageBoxRecorder boxes;
    run([&](CCategoryDlg&, CCategoryWnd& window) {
        click(window, item(window, 0));
        EXPECT_FALSE(window.IsDocumentMode());
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, NoDocuments);
        // Asked for by message, an empty category is refused with 0.
        EXPECT_EQ(window.sendMessage(WM_SHOWCATEGORY, 1, 0), 0);
    });
    // Preselected, it is told as well, and the category page comes; category
    // 0 cannot be preselected.
    for (int start : {1, 0}) {
        // Each pass counts only its own boxes, without those left from the steps before.
        boxes.clear();
        SetStartCategory(start);
        run([&](CCategoryDlg&, CCategoryWnd& window) { EXPECT_FALSE(window.IsDocumentMode()); });
        EXPECT_EQ(boxes.requests().size(), start == 1 ? 1u : 0u);
        // The start category is used up even when its page could not be shown.
        EXPECT_EQ(GetStartCategory(), 0);
    }

    // No catalogue at all: the category page stays empty and says why.
    boxes.clear();
    // Set after the catalogue was built and just before the dialog opens, which then finds no
    // catalogue.
    m_stage.shell.catalog = nullptr;
    run([&](CCategoryDlg&, CCategoryWnd& window) {
        EXPECT_EQ(window.GetItemCount(), 0);
        // Page last is inclusive, so a page without items has -1 and not 0, which would mean one
        // item.
        EXPECT_EQ(window.GetPageLast(), -1);
        EXPECT_EQ(window.GetDownButton(), 0);
    });
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text,
              "The files Homelex needs to display the categories and their documents cannot be located.\n\nRun the "
              "Setup program again to re-install these files.");
}

TEST_F(CategoryBrowserTest, TheGoToMenuListsTheOtherCategoriesAndShowsTheOneChosen)
{
    addCategories(3);
    m_stage.buildCatalogue();
    SetStartCategory(1);
    run([&](CCategoryDlg&, CCategoryWnd& window) {
        ASSERT_TRUE(window.IsDocumentMode());
        CMMScreen& screen = *window.GetScreen();
        // After the script's objects: the opener (Alt+C) and its popup list.
        auto* opener = dynamic_cast<CMMMenu*>(screen.GetAt(1));
        auto* list = dynamic_cast<CMMMenu*>(screen.GetAt(2));
        ASSERT_TRUE(opener && list);
        EXPECT_EQ(opener->GetRect().topLeft(), (Point{435, 7}));
        EXPECT_EQ(opener->GetHotKey(), 'C');
        EXPECT_EQ(list->GetRect().topLeft(), (Point{435, 26}));
        EXPECT_EQ(list->GetAnchor(), opener);
        EXPECT_FALSE(list->IsActivated()) << "the list opens only as a popup";
        std::vector<std::string> offered;
        for (int i = 0; i < list->GetItemCount(); ++i)
            offered.push_back(screentest::describe(list->GetItem(i)->GetTarget()));
        // The first number after 1802 is the category's index. Category 1 is shown, so 0 and 2 are
        // offered.
        EXPECT_EQ(offered, (std::vector<std::string>{"post 1802 0 0", "post 1802 2 0"})) << "all but the current";
        EXPECT_EQ(screen.GetAt(window.GetUpButton())->GetRect().topLeft(), (Point{3, 41}));
        // The extras after the arrows: the showcase help and the main button.
        EXPECT_EQ(screentest::describe(screen.GetAt(window.GetArrowBase())->GetClickActions().GetAt(0)),
                  "post 1816 0 0");
        EXPECT_EQ(screentest::describe(screen.GetAt(window.GetArrowBase() + 1)->GetClickActions().GetAt(0)),
                  "post 1805 0 0");
        // The argument is the position in the list, not a category: entry 1 is the one for
        // category 2. It posts its message, hence the wait that follows.
        list->RunItem(1);
        uitest::processEvents(30);
        EXPECT_EQ(window.GetCategory(), 2);
        // Casting to a reference throws if the item is no text button, and the title proves that
        // the document list has changed along with the category number.
        EXPECT_EQ(dynamic_cast<CMMTextBtn&>(item(window, 0)).GetText(), "Document 2");
    });
}

TEST_F(CategoryBrowserTest, TheMainButtonTheCloseBoxAndTheShowcaseButtonReachTheFrameAndTheHelp)
{
    addCategories(2);
    m_stage.buildCatalogue();
    // The main button: the main screen in any case, and Cancel.
    EXPECT_EQ(run([&](CCategoryDlg&, CCategoryWnd& window) {
                  uitest::pressKey(platform::widgetOf(window), Qt::Key_M, Qt::AltModifier);
                  uitest::processEvents(30);
              }),
              platform::DialogResult::Cancel);
    // The request reaches the frame through the event queue, so it can arrive after the dialog has
    // returned.
    uitest::processEvents(30);
    EXPECT_EQ(m_frame.mainScreenRequests, std::vector<int>{0});

    // The close box: Cancel, and the main screen unless it was dismissed.
    m_frame.mainScreenRequests.clear();
    // Closing gives the same Cancel as the main button. The value passed to the frame tells the
    // two apart: 0 shows the main screen in any case, 1 leaves a dismissed one alone.
    EXPECT_EQ(run([&](CCategoryDlg& dialog, CCategoryWnd&) { platform::widgetOf(dialog)->close(); }),
              platform::DialogResult::Cancel);
    uitest::processEvents(30);
    EXPECT_EQ(m_frame.mainScreenRequests, std::vector<int>{1});

    // The showcase help: the category's topics by its name on a document
    // page, the index on the category page.
    SetStartCategory(1);
    run([&](CCategoryDlg&, CCategoryWnd& window) {
        ASSERT_TRUE(window.IsDocumentMode());
        // Pressed while category 1 is shown, hence the key "C1 help". The two messages after it go
        // back to the category page and ask for help there, which gives the index.
        uitest::pressKey(platform::widgetOf(window), Qt::Key_P, Qt::AltModifier);
        uitest::processEvents(30);
        window.sendMessage(WM_GOTOSCREEN, 1, 0);
        window.sendMessage(WM_SHOWCASEHELP, 0, 0);
    });
    // The whole list is compared, so an additional request or the opposite order fails too.
    EXPECT_EQ(m_stage.shell.help,
              (std::vector<screentest::HelpRequest>{{"30027", platform::HelpCommand::PartialKey, "C1 help"},
                                                    {"30027", platform::HelpCommand::Index, ""}}));
}

TEST_F(CategoryBrowserTest, UpDownAndThePageKeysScrollTheDescriptionNotTheList)
{
    // Sixty lines, to be taller than the pane. The assertion on the text height guards this, since
    // a text that fits would leave nothing to scroll.
    std::string longText = "@S{12}@BA long description@b@S{0}\r\n";
    for (int i = 0; i < 60; ++i)
        longText += "Line " + std::to_string(i) + " of the description, which is long.\r\n";
    m_stage.addCategory("C0.CAT", "C0", 1);
    m_stage.addTemplate("LONG.CSI", "Long", "", "C0", longText);
    m_stage.addTemplate("SHORT.CSI", "Short", "", "C0", "Short.");
    m_stage.buildCatalogue();
    run([&](CCategoryDlg& dialog, CCategoryWnd& window) {
        // Category 0 can't be preselected, so its page is opened by message.
        window.sendMessage(WM_SHOWCATEGORY, 0, 0);
        CRichTextView& pane = *window.GetDescriptionPane();
        ASSERT_GT(pane.GetTextHeight(), pane.viewportSize().height);
        // Two documents are in the list, so the focus would have somewhere to go if a key reached
        // the list.
        const int focus = window.GetScreen()->GetFocus();
        struct Step {
            int key;
            bool down;
        };
        int y = pane.scrollPosition().y;
        // The downward keys come first because the text starts at its top, where Up and Page Up
        // could not move it.
        for (Step step : {Step{Qt::Key_Down, true}, Step{Qt::Key_PageDown, true}, Step{Qt::Key_Up, false},
                          Step{Qt::Key_PageUp, false}}) {
            uitest::pressKey(platform::widgetOf(window), step.key);
            uitest::processEvents(10);
            const int now = pane.scrollPosition().y;
            // Together the two checks demand real movement: an unchanged position fails one of
            // them, whichever the direction.
            EXPECT_EQ(now > y, step.down) << step.key;
            EXPECT_EQ(now < y, !step.down) << step.key;
            y = now;
            EXPECT_EQ(window.GetScreen()->GetFocus(), focus) << "the list keeps its focus";
        }
        EXPECT_EQ(dialog.sendMessage(WM_QUERYDOCUMENT, 0, 0), 1);
    });
}

TEST_F(CategoryBrowserTest, WithSixteenColourArtTheScreensUseTheirOwnPicturesAndPlaces)
{
    // The preference "Display in 16 colors only".
    struct Sixteen : ShellServices {
        // The display itself has 256 colours, so it is the preference alone that brings in the
        // 16-colour art.
        int GetColorDepth() override { return 256; }
        bool GetPrefDisplay16() override { return true; }
        bool GetPrefAutoCorrect() override { return true; }
        bool FindMediaFile(std::string&, const std::string&, int) override { return false; }
    } sixteen;
    // A pointer to a local object is stored here. It has to be in place before the dialog opens,
    // and it must be taken back before this function ends.
    setShellServices(&sixteen);
    addCategories(20);
    m_stage.buildCatalogue();
    run([&](CCategoryDlg&, CCategoryWnd& window) {
        ASSERT_TRUE(UseSixteenColorArt());
        CMMScreen& screen = *window.GetScreen();
        EXPECT_EQ(screen.GetAt(1)->GetRect().topLeft(), (Point{500, 9})) << "main1.bmp";
        window.sendMessage(WM_SHOWCATEGORY, 3, 0);
        // On a document page object 1 is the menu's opener and object 2 its list. They sit at
        // (435, 7) and (435, 26) with the 256-colour art, so these places show that the other
        // layout is in use.
        EXPECT_EQ(screen.GetAt(1)->GetRect().topLeft(), (Point{420, 9}));
        EXPECT_EQ(screen.GetAt(2)->GetRect().topLeft(), (Point{420, 29}));
        EXPECT_EQ(screen.GetAt(window.GetArrowBase())->GetRect().topLeft(), (Point{276, 9})) << "related1.bmp";
    });
    // Reached even when an assertion in the steps fails, since that leaves just the lambda. Later
    // tests would otherwise call into a destroyed object.
    setShellServices(nullptr);
}

TEST_F(CategoryBrowserTest, TheDialogSitsCentredBetweenTheFramesBars)
{
    addCategories(1);
    m_stage.buildCatalogue();
    // Set before the dialog opens, as it takes its place then. The bars lie inside the client
    // area, which leaves the height from 80 to 830 free.
    m_stage.shell.frameClient = platform::Rect{100, 50, 1100, 850};
    m_stage.shell.frameToolBar = platform::Rect{100, 50, 600, 80}; // stretched across the area
    m_stage.shell.frameStatusBar = platform::Rect{100, 830, 1100, 850};
    run([&](CCategoryDlg& dialog, CCategoryWnd&) {
        // Centred in (100, 80) - (1100, 830), give or take its frame.
        const platform::Rect placed = dialog.windowRect();
        // The client area keeps its exact size; the window around it is larger by its frame, which
        // is why the centre is compared with a tolerance.
        EXPECT_EQ(dialog.clientRect().size(), (platform::Size{640, 480}));
        EXPECT_NEAR((placed.left + placed.right) / 2, 600, 4);
        // (80 + 830) / 2 is 455. Centring in the client area without regard to the bars would give
        // 450, so the tolerance has to stay below 5 to tell the two apart.
        EXPECT_NEAR((placed.top + placed.bottom) / 2, 455, 4);
    });
}

} // namespace
