// Scrolling views draw in document coordinates at the scroll position and
// repaint when invalidated;
// views hear keys (virtual key and typed character), double clicks and
// focus; the caret is shown and hidden with a count.

#include "platform/ui/Application.h"
#include "platform/ui/Caret.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/ScrollView.h"
#include "UiTestSupport.h"
#include "platform/ui/WindowBridge.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Puts a ScrollView subclass into a real frame and checks what it paints and which input reaches
// it. PageView fills one red block at a fixed document position and stores each callback in public
// fields, which the tests compare after scrolling, sending Qt events or invalidating. Painting and
// mouse input go through the scroll area's viewport, while keys are sent to the view's widget. The
// fixture shows the frame at a fixed size and lets events run before a test starts.
class PageView : public ScrollView {
public:
    // Draws without looking at the scroll position; the context it receives must already be
    // shifted. The counter lets a test notice a repaint that changes no pixels.
    void onDraw(DeviceContext& dc) override
    {
        // A red block at document row 500.
        dc.fillRect(Rect{0, 500, 100, 600}, Color{255, 0, 0});
        ++draws;
    }
    int draws = 0;
    void onScrolled(Point position) override { scrolledTo = position; }
    void onKeyDown(int key, unsigned flags) override { keys.push_back({key, flags}); }
    void onChar(unsigned char c) override { typed += static_cast<char>(c); }
    void onLeftButtonDoubleClick(unsigned, Point point) override { doubleClicks.push_back(point); }
    // Starts at a position that scrolling to a real place does not report, so a missing callback
    // shows up.
    Point scrolledTo{-1, -1};
    std::vector<std::pair<int, unsigned>> keys;
    std::string typed;
    std::vector<Point> doubleClicks;
};

class ScrollViewAndInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        application = std::make_unique<Application>();
        application->setDocumentTemplate(std::make_unique<SingleDocumentTemplate>(
            950, [] { return std::make_unique<Document>(); }, [] { return std::make_unique<FrameWindow>(); },
            [] { return std::make_unique<PageView>(); }));
        ASSERT_NE(application->documentTemplate()->openDocumentFile(std::nullopt), nullptr);
        // A fixed size keeps the sampled pixels inside the viewport and the scroll range
        // predictable.
        platform::widgetOf(*application->mainFrame())->resize(640, 480);
        application->mainFrame()->showWindow(ShowCommand::Normal);
        uitest::processEvents(20);
    }
    void TearDown() override
    {
        // The caret is static and may still belong to the view, so it goes before the application
        // takes the view down.
        Caret::destroy();
        application.reset();
    }
    PageView& view() { return static_cast<PageView&>(*application->documentTemplate()->view()); }
    // The cast relies on a scrolling view being backed by a QAbstractScrollArea.
    QWidget* viewport() { return static_cast<QAbstractScrollArea*>(platform::widgetOf(view()))->viewport(); }
    std::unique_ptr<Application> application;
};

TEST_F(ScrollViewAndInput, TheViewDrawsAtTheScrollPosition)
{
    view().setScrollSizes(Size{2000, 3000}, Size{300, 300}, Size{20, 20});
    QImage before = viewport()->grab().toImage();
    // Unscrolled, this pixel shows document row 10, far above the block that starts at row 500.
    EXPECT_NE(before.pixel(10, 10), qRgb(255, 0, 0));
    view().scrollToPosition(Point{0, 500});
    EXPECT_EQ(view().scrollPosition(), (Point{0, 500}));
    EXPECT_EQ(view().scrolledTo, (Point{0, 500}));
    QImage after = viewport()->grab().toImage();
    // The pixel now shows document row 510, inside the block's rows 500 to 600. The next check, at
    // column 150, lies to the right of its edge at 100.
    EXPECT_EQ(after.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_NE(after.pixel(150, 10), qRgb(255, 0, 0));
    // Logical and device points convert through the prepared context.
    auto dc = view().preparedInformationContext();
    EXPECT_EQ(dc->deviceToLogical(Point{10, 10}), (Point{10, 510}));
    // The position stops at the end of the document.
    view().scrollToPosition(Point{0, 100000});
    // The last position leaves the viewport filled: one 400 high would stop at row 2600.
    EXPECT_EQ(view().scrollPosition().y, 3000 - view().viewportSize().height);
}

// A scrolling view paints in its viewport: invalidating the view, all of
// it or a part, repaints what the viewport shows.
TEST_F(ScrollViewAndInput, InvalidatingTheViewRepaintsItsViewport)
{
    // Lets pending paints finish first, so they are not mistaken for the effect of an
    // invalidation.
    uitest::processEvents(20);
    // The unary plus turns each lambda into a plain function pointer, giving the list one common
    // element type.
    for (auto invalidate : {+[](PageView& v) { v.invalidate(); },
                            +[](PageView& v) {
                                v.invalidateRect(Rect{0, 0, 50, 50});
                            },
                            +[](PageView& v) { v.updateNow(); }}) {
        // Read before the call, because a repaint may happen inside it.
        const int before = view().draws;
        invalidate(view());
        EXPECT_TRUE(uitest::waitFor([&] { return view().draws > before; }, 10000));
    }
}

TEST_F(ScrollViewAndInput, KeysDoubleClicksAndTheCaretReachTheView)
{
    uitest::pressKey(platform::widgetOf(view()), Qt::Key_Left, Qt::ShiftModifier);
    // The event carries the two UTF-8 bytes of one accented letter; the view must receive it as
    // the single byte 0xE9.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(platform::widgetOf(view()), &letter);
    uitest::pressKey(platform::widgetOf(view()), Qt::Key_Return);
    ASSERT_EQ(view().keys.size(), 3u);
    EXPECT_EQ(view().keys[0], (std::pair<int, unsigned>{VirtualKey::Left, KeyFlag::Shift}));
    EXPECT_EQ(view().keys[1].first, 'E');
    // Three keys went down but only two typed something: Left gives no character, and Return gives
    // "\r" although its event carries no text.
    EXPECT_EQ(view().typed, "\xE9\r");

    // Sent to the viewport, since that is the widget under the mouse in a scroll area.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(30, 40), viewport()->mapToGlobal(QPointF(30, 40)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &twice);
    ASSERT_EQ(view().doubleClicks.size(), 1u);
    EXPECT_EQ(view().doubleClicks[0], (Point{30, 40}));

    Caret::create(view(), Size{2, 16});
    // A new caret starts hidden and needs one show() to appear.
    EXPECT_FALSE(Caret::isVisible());
    Caret::show();
    Caret::setPosition(Point{12, 20});
    EXPECT_TRUE(Caret::isVisible());
    // Two hides against one show leave the caret hidden; the second show balances them and brings
    // it back.
    Caret::hide();
    Caret::hide();
    Caret::show();
    EXPECT_FALSE(Caret::isVisible()); // every hide needs its show
    Caret::show();
    EXPECT_TRUE(Caret::isVisible());
    EXPECT_EQ(Caret::position(), (Point{12, 20}));
    EXPECT_EQ(Caret::owner(), &view());
}

} // namespace
