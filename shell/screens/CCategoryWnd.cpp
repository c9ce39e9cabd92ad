// The category browser's window (see CCategoryWnd.h): its pages, arrows,
// go-to menu, description pane and messages.

#include "shell/screens/CCategoryWnd.h"

#include "document/CCatalogBuildDlg.h"
#include "document/CCatalogDocArray.h"
#include "document/CCategoryArray.h"
#include "model/ErrorReporter.h"
#include "model/SixteenColorArt.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBox.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MenuTemplate.h"
#include "shell/ShellMessages.h"
#include "shell/screens/BitmapLoading.h"
#include "shell/screens/BrowserScripts.h"
#include "shell/screens/CDocVariantDlg.h"
#include "shell/screens/CMMActivateObj.h"
#include "shell/screens/CMMFramedBmpBtn.h"
#include "shell/screens/CMMMenu.h"
#include "shell/screens/CMMPostMsg.h"
#include "shell/screens/CMMTextBtn.h"
#include "shell/screens/CMenuAction.h"
#include "shell/screens/CRichTextView.h"
#include "shell/screens/CUserException.h"
#include "shell/screens/ScreenMessages.h"
#include "shell/screens/ScreenShell.h"

#include <algorithm>
#include <new>

namespace shell {

namespace {

// Runs the two-page category browser: it lays out category buttons or document titles one page at
// a time and reacts to the messages its buttons send back to this window. ShowScreen resets the
// paging state, then ShowCategories or ShowDocuments places the items and UpdateArrows closes the
// page. The screen's objects keep a fixed order: script objects, the go-to menus on a document
// page, the up arrow, the items from m_nFirstItem, and from m_nArrowBase the down arrow and
// extras. Items are found by index alone, so that tail must be removed before another item is
// appended.
std::uint16_t g_nStartCategory = 0;

constexpr int ShowcaseHelpString = 30027;
const char* const NoDocumentsMessage =
    "This Category has not documents associated with it. Production code should not display this category to the "
    "user";
const char* const NoCategoriesMessage =
    "The files Homelex needs to display the categories and their documents cannot be located.\n\nRun the Setup "
    "program again to re-install these files.";

void reportOutOfMemory()
{
    ReportError(ErrorKind::OutOfMemory, 0, "");
}

} // namespace

bool SetStartCategory(int n)
{
    // The number is kept in 16 bits: -1 becomes 65535, which the range test in ShowScreen turns
    // down for any catalogue with fewer categories than that.
    g_nStartCategory = static_cast<std::uint16_t>(n);
    return true;
}

int GetStartCategory()
{
    return g_nStartCategory;
}

// The catalogue pointer is fetched once and may be null; Categories() then yields null and the
// item count is 0, so the browser still comes up, with a message instead of buttons.
CCategoryWnd::CCategoryWnd(std::string* resultPath) : m_pResultPath(resultPath), m_pCatalog(screenShell().GetCatalog())
{
    using platform::LParam;
    using platform::LResult;
    using platform::WParam;
    setMessageHandler(WM_SHOWCATEGORY, [this](WParam w, LParam) { return OnShowCategory(w); });
    setMessageHandler(WM_CHOOSEDOCUMENT, [this](WParam w, LParam) { return OnChooseDocument(w); });
    setMessageHandler(WM_DOCUMENTHOVER, [this](WParam w, LParam) { return OnDocumentHover(w); });
    setMessageHandler(WM_BACKTOMAINSCREEN, [this](WParam, LParam) { return OnBackToMainScreen(); });
    setMessageHandler(WM_EXITPROGRAM, [this](WParam, LParam) { return OnExitProgram(); });
    setMessageHandler(WM_SHOWCASEHELP, [this](WParam, LParam) { return OnShowcaseHelp(); });
    setMessageHandler(WM_QUERYCATEGORY, [this](WParam, LParam) { return OnQueryCategory(); });
    setMessageHandler(WM_QUERYDOCUMENT, [this](WParam, LParam) { return OnQueryDocument(); });
    setMessageHandler(WM_QUERYITEM, [this](WParam w, LParam) { return OnQueryItem(w); });
    // The arrow buttons are given this same message (see AppendArrow), so their clicks page
    // through OnVScroll.
    setMessageHandler(WM_VSCROLL, [this](WParam w, LParam) { return OnVScroll(w); });
}

CCategoryWnd::~CCategoryWnd()
{
    // The pane is a child of this window: it goes first.
    m_pDescription.reset();
    destroy();
    // Buttons and menu items were handed pointers into these two caches, so the pictures are freed
    // only after the window has been destroyed.
    for (DibInfo& picture : m_buttonPictures)
        FreeDib(picture);
    for (DibInfo& picture : m_gotoPictures)
        FreeDib(picture);
}

// --- The catalogue ------------------------------------------------------------

const CCategoryArray* CCategoryWnd::Categories() const
{
    return m_pCatalog ? m_pCatalog->GetCategories() : nullptr;
}

const CCatalogCategory* CCategoryWnd::Category(int n) const
{
    const CCategoryArray* categories = Categories();
    return categories ? categories->ElementPtr(n) : nullptr;
}

// The answer depends on m_nScreen and, for documents, on m_pDocuments, so ShowScreen has to set
// both before it lays out a page.
int CCategoryWnd::GetItemCount() const
{
    if (IsDocumentMode())
        return m_pDocuments ? m_pDocuments->GetCount() : 0;
    const CCategoryArray* categories = Categories();
    return categories ? categories->GetCount() : 0;
}

namespace {

// The cache is sized for all categories at the first request, so pointers already handed out stay
// valid while the count is unchanged. A category without an image still gets a non-null pointer,
// to an entry whose IsPresent() is false; null means the number is out of range.
const DibInfo* pictureOf(std::vector<DibInfo>& cache, int category, const CatalogPicture* source, int count)
{
    if (category < 0 || category >= count)
        return nullptr;
    if (cache.size() != static_cast<std::size_t>(count))
        cache.resize(static_cast<std::size_t>(count));
    DibInfo& picture = cache[static_cast<std::size_t>(category)];
    if (!picture.IsPresent() && source && source->IsPresent())
        ReadDib(source->GetFileImage(), source->GetFileImageSize(), picture);
    return &picture;
}

} // namespace

const DibInfo* CCategoryWnd::ButtonPicture(int category)
{
    const CCatalogCategory* record = Category(category);
    const CCategoryArray* categories = Categories();
    return pictureOf(m_buttonPictures, category, record ? &record->GetButtonDib() : nullptr,
                     categories ? categories->GetCount() : 0);
}

const DibInfo* CCategoryWnd::GotoPicture(int category)
{
    const CCatalogCategory* record = Category(category);
    const CCategoryArray* categories = Categories();
    return pictureOf(m_gotoPictures, category, record ? &record->GetGotoDib() : nullptr,
                     categories ? categories->GetCount() : 0);
}

// --- Loading and showing ------------------------------------------------------

bool CCategoryWnd::CreateFonts()
{
    // The context is not used to make the fonts; it only decides whether they are asked for.
    // Without it, or with an index of -1, loading fails as out of memory.
    std::unique_ptr<platform::DeviceContext> display = platform::DeviceContext::createForDisplay();
    if (display) {
        m_nItemFont = static_cast<std::int16_t>(m_fonts.FindOrAdd(FontDesc{"Arial", 12, 400, 0, 0, 0}));
        m_nTitleFont = static_cast<std::int16_t>(m_fonts.FindOrAdd(FontDesc{"Arial", 22, 1000, 0, 0, 0}));
    }
    if (!display || m_nItemFont == -1 || m_nTitleFont == -1) {
        reportOutOfMemory();
        return false;
    }
    return true;
}

bool CCategoryWnd::LoadScriptTable(const char* const* lines)
{
    // The fonts come first: if they cannot be had, the script is not loaded at all and the dialog
    // gives up before a window is created.
    return CreateFonts() && CMMWnd::LoadScriptTable(lines);
}

bool CCategoryWnd::LoadScriptFile(const std::string& name)
{
    return CreateFonts() && CMMWnd::LoadScriptFile(name);
}

// Builds a page with redrawing switched off, then repaints it in one go. Each path has to reach
// setRedraw(true) at the end; a return added in between would leave the window without redrawing.
bool CCategoryWnd::ShowScreen(int n)
{
    platform::WaitCursor wait;
    setRedraw(false);
    // A start category is honoured only when screen 0 is asked for and the number is in range:
    // with 3 set and 5 categories, ShowScreen(0) becomes ShowScreen(2) for category 3. The request
    // is cleared whether or not it was used, so it acts once.
    if (g_nStartCategory != 0) {
        const CCategoryArray* categories = Categories();
        if (n == 0 && categories && g_nStartCategory < categories->GetCount()) {
            const CCatalogCategory* category = categories->ElementPtr(g_nStartCategory);
            if (category->GetDocuments()) {
                m_nCategory = static_cast<std::int16_t>(g_nStartCategory);
                m_pDocuments = category->GetDocuments();
                n = 2;
            } else {
                platform::showMessageBox(NoDocumentsMessage);
            }
        }
        g_nStartCategory = 0;
    }
    // These are indexes into the screen about to be replaced. Zero stands for "no such object" and
    // keeps ItemObject and UpdateArrows from using them on the new one.
    m_nArrowBase = 0;
    m_nDownButton = 0;
    m_nUpButton = 0;
    bool result = CMMWnd::ShowScreen(n);
    if (result) {
        // Page starts belong to a single list; those of the previous screen would send the up
        // arrow to the wrong items.
        m_pageStarts.ClearCount();
        m_nScreen = static_cast<std::int16_t>(n);
        m_pScreen->SetTrackAll(true);
        if (n == 0 || n == 1) {
            m_nScreen = 1;
            // A hover still waiting belongs to the document page that is being left.
            killTimer(DescriptionTimer);
            m_pDocuments = nullptr;
            result = CreateUpButton();
            // Taken after the up arrow is appended, which puts the arrow in front of the items,
            // where paging does not remove it.
            m_nFirstItem = static_cast<std::int16_t>(m_pScreen->GetCount());
            // The call stands left of && so that the buttons are laid out even when the up arrow
            // could not be made.
            result = ShowCategories(0) && result;
            if (GetItemCount() == 0)
                platform::showMessageBox(NoCategoriesMessage);
        } else {
            result = AddCategoryMenu();
            result = CreateUpButton() && result;
            m_nFirstItem = static_cast<std::int16_t>(m_pScreen->GetCount());
            result = ShowDocuments(0) && result;
            // The first document is described at once, without the hover delay, so the pane does
            // not start empty.
            ShowDescription(0);
        }
        // Turns an item number into an object index: with m_nFirstItem 6 and page start 0, object
        // 6 gets the focus. An empty list leaves -1 here and the focus is not touched.
        if (m_nPageFirst != -1)
            m_pScreen->SetFocusObject(m_nFirstItem + m_nPageFirst);
    }
    setRedraw(true);
    InvalidateArea(clientRect());
    updateNow();
    return result;
}

// --- Objects of a page --------------------------------------------------------

CMMObj* CCategoryWnd::ItemObject(int item) const
{
    // Example: with m_nFirstItem 5 and m_nArrowBase 9, items 0 to 3 are objects 5 to 8, and item 4
    // gives null because index 9 is the tail. Between RemoveArrows and UpdateArrows the base is 0,
    // and callers then rely on GetAt returning null past the last object.
    if (!m_pScreen || item < 0)
        return nullptr;
    const int index = m_nFirstItem + item;
    if (m_nArrowBase != 0 && index >= m_nArrowBase)
        return nullptr;
    return m_pScreen->GetAt(index);
}

// Items are created in order without gaps, so the first null ends the list. The objects are
// switched off rather than removed, and a later page turn uses them again.
void CCategoryWnd::DeactivateItemsFrom(int item)
{
    for (CMMObj* object = ItemObject(item); object; object = ItemObject(++item))
        object->SetActive(false);
}

// The arrow's click sends WM_VSCROLL with scrollCode to this window. Since index 0 is taken for
// failure, the screen must already hold an object when the first arrow is appended.
int CCategoryWnd::AppendArrow(const char* picture, platform::Point at, unsigned scrollCode)
{
    std::unique_ptr<CMMFramedBmpBtn> arrow;
    try {
        arrow = std::make_unique<CMMFramedBmpBtn>(this, m_pScreen.get(), at, picture, "");
        // Two actions, as the arrows always had, would move two pages a
        // click; one moves one page, as a key does.
        if (!arrow->AddClickAction(std::make_unique<CMMPostMsg>(this, WM_VSCROLL, scrollCode, 0))) {
            reportOutOfMemory();
            return 0;
        }
    } catch (const CUserException&) {
        return 0; // the picture loader has told the user
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
        return 0;
    }
    if (!m_pScreen->Append(std::move(arrow))) {
        reportOutOfMemory();
        return 0;
    }
    return m_pScreen->GetCount() - 1;
}

// Called once per screen and before any item exists, so m_nUpButton stays valid through all page
// turns; the down arrow is made anew for each page.
bool CCategoryWnd::CreateUpButton()
{
    const platform::Point at = IsDocumentMode() ? platform::Point{3, 41} : platform::Point{7, 327};
    m_nUpButton = static_cast<std::int16_t>(AppendArrow("up1.bmp", at, SB_LINEUP));
    return m_nUpButton != 0;
}

bool CCategoryWnd::UpdateArrows(bool upEnabled, bool downEnabled)
{
    // Set before anything is appended: from here on ItemObject stops at this index, so neither the
    // down arrow nor the extras can be taken for an item.
    m_nArrowBase = static_cast<std::int16_t>(m_pScreen->GetCount());
    if (CMMObj* up = m_nUpButton != 0 ? m_pScreen->GetAt(m_nUpButton) : nullptr) {
        if (upEnabled != up->IsActivated()) {
            up->SetActive(upEnabled);
            InvalidateArea(up->GetRect());
        }
    }
    m_nDownButton = 0;
    if (downEnabled) {
        const platform::Point at = IsDocumentMode() ? platform::Point{3, 320} : platform::Point{552, 327};
        m_nDownButton = static_cast<std::int16_t>(AppendArrow("down1.bmp", at, SB_LINEDOWN));
        if (m_nDownButton == 0)
            return false;
    }
    // The extras stand behind the arrow base and went with the last RemoveArrows, so they are
    // added again for each page of documents.
    if (IsDocumentMode())
        return m_pScreen->GetScript().AddObjectsFrom(UseSixteenColorArt() ? BrowserExtras16 : BrowserExtras256);
    return true;
}

// Cuts off everything from the arrow base, extras included. Both page builders call it first;
// otherwise a new item would land behind the tail and no longer sit at m_nFirstItem plus its
// number.
void CCategoryWnd::RemoveArrows()
{
    if (m_nArrowBase == 0)
        return;
    m_pScreen->RemoveFrom(m_nArrowBase);
    m_nArrowBase = 0;
    m_nDownButton = 0;
}

// Fills rows from left to right and top to bottom, starting with item first, and records the range
// shown in m_nPageFirst and m_nPageLast. Buttons made for an earlier page are moved and switched
// on again; missing ones are created.
bool CCategoryWnd::ShowCategories(int first)
{
    RemoveArrows();
    m_nPageFirst = -1;
    const int count = GetItemCount();
    const platform::Rect& area = CategoryArea;
    int y = area.top;
    int i = 0;
    CMMObj* carried = nullptr;
    while (i < count && y < area.bottom) {
        for (; i < first && i < count; ++i)
            if (CMMObj* object = ItemObject(i))
                object->SetActive(false);
        if (i >= count)
            break;
        int x = area.left;
        int rowHeight = 0;
        bool firstInRow = true;
        if (m_nPageFirst == -1) {
            // A page shown before, as after going back, is already recorded; the test keeps each
            // start in the list once.
            if (!m_pageStarts.Contains(static_cast<std::uint16_t>(i)))
                m_pageStarts.Insert(static_cast<std::uint16_t>(i), nullptr);
            m_nPageFirst = static_cast<std::int16_t>(i);
        }
        const int rowStart = i;
        while (i < count && x < area.right) {
            CMMObj* object = nullptr;
            if (carried) {
                object = carried;
                carried = nullptr;
                object->MoveTo(platform::Point{x, y});
            } else if ((object = ItemObject(i)) != nullptr) {
                object->MoveTo(platform::Point{x, y});
                object->SetActive(true);
            } else {
                try {
                    // Pages are reached one after another from item 0, so when item i is missing,
                    // all before it exist, and the appended button gets index m_nFirstItem + i.
                    auto button = std::make_unique<CMMFramedBmpBtn>(this, m_pScreen.get(), platform::Point{x, y},
                                                                    ButtonPicture(i), nullptr, nullptr);
                    button->SetHotKey(static_cast<char>(Category(i)->GetHotKey()));
                    if (!button->AddClickAction(
                            std::make_unique<CMMPostMsg>(this, WM_SHOWCATEGORY, static_cast<std::uint16_t>(i), 0))) {
                        reportOutOfMemory();
                        return false;
                    }
                    object = m_pScreen->Append(std::move(button));
                } catch (const std::bad_alloc&) {
                    object = nullptr;
                }
                if (!object) {
                    reportOutOfMemory();
                    return false;
                }
            }
            x += object->GetRect().width();
            // Example with buttons 200 wide: they start at x 7, 217 and 427; the third would end
            // at 627, past 620, so it is carried over and i stays put. A first button that is too
            // wide keeps its row, or it would be carried on for ever.
            if (object->GetRect().right > area.right && !firstInRow) {
                carried = object; // it starts the next row
            } else {
                x += 10;
                rowHeight = std::max(rowHeight, object->GetRect().height());
                ++i;
            }
            firstInRow = false;
        }
        y += rowHeight;
        // Example with rows 100 high: the first two end at 140 and 250, the third at 360, past
        // 335. Setting i back to rowStart makes that row's first button the start of the next
        // page.
        if (y > area.bottom)
            i = rowStart; // the row does not fit: it starts the next page
        y += 10;
    }
    m_nPageLast = static_cast<std::int16_t>(i - 1);
    const bool more = i < count;
    // Buttons of a row that did not fit are already on the screen and active; they are switched
    // off here and wait for the next page.
    DeactivateItemsFrom(i);
    const bool arrows = UpdateArrows(first > 0, more);
    // A category page has no description, and onKeyDown takes the pane's existence as the sign
    // that keys should scroll it.
    m_pDescription.reset();
    return arrows;
}

// Stacks the titles in one column from item first, reusing the buttons that exist. With titles 16
// high, 18 fit between 40 and 340: the last ends at 328 and the next would end at 344. Items 0 to
// 17 form the page and 18 starts the next one.
bool CCategoryWnd::ShowDocuments(int first)
{
    RemoveArrows();
    // Makes the pane only if there is none, so it keeps its text while the list is paged.
    CreateDescriptionPane();
    m_nPageFirst = -1;
    const int count = GetItemCount();
    const platform::Rect& area = DocumentArea;
    int y = area.top;
    int i = 0;
    for (; i < count && y < area.bottom; ++i) {
        if (i < first) {
            if (CMMObj* object = ItemObject(i))
                object->SetActive(false);
            continue;
        }
        if (m_nPageFirst == -1) {
            if (!m_pageStarts.Contains(static_cast<std::uint16_t>(i)))
                m_pageStarts.Insert(static_cast<std::uint16_t>(i), nullptr);
            m_nPageFirst = static_cast<std::int16_t>(i);
        }
        CMMObj* object = ItemObject(i);
        if (object) {
            object->MoveTo(platform::Point{area.left, y});
            object->SetActive(true);
        } else {
            try {
                auto button = std::make_unique<CMMTextBtn>(
                    this, m_pScreen.get(), y, area.left, area.width(), platform::Color::black(),
                    m_pDocuments->ElementPtr(i)->GetTitle(), m_fonts.GetFont(m_nItemFont));
                const auto item = static_cast<std::uint16_t>(i);
                if (!button->AddClickAction(std::make_unique<CMMPostMsg>(this, WM_CHOOSEDOCUMENT, item, 0))
                    || !button->AddFlyOverAction(std::make_unique<CMMPostMsg>(this, WM_DOCUMENTHOVER, item, 0))) {
                    reportOutOfMemory();
                    return false;
                }
                object = m_pScreen->Append(std::move(button));
            } catch (const std::bad_alloc&) {
                object = nullptr;
            }
            if (!object) {
                reportOutOfMemory();
                return false;
            }
        }
        // The height is known only once the button exists, so the title that does not fit has been
        // made and switched on by now; DeactivateItemsFrom(i) below switches it off again.
        if (y + object->GetRect().height() > area.bottom)
            break; // it does not fit: the next page starts with it
        y += object->GetRect().height();
    }
    m_nPageLast = static_cast<std::int16_t>(i - 1);
    const bool more = i < count;
    DeactivateItemsFrom(i);
    const bool arrows = UpdateArrows(first > 0, more);
    // The whole list area is repainted because a short last page would otherwise leave old titles
    // standing below its own.
    InvalidateArea(area);
    return arrows;
}

// Builds two linked menus: an opener with a single item, and the list of categories that this item
// activates. Nothing is put on the screen until both are complete, so a failure while filling them
// leaves the screen as it was.
bool CCategoryWnd::AddCategoryMenu()
{
    const bool sixteen = UseSixteenColorArt();
    const platform::Point firstAt = sixteen ? platform::Point{420, 9} : platform::Point{435, 7};
    const platform::Point secondAt = sixteen ? platform::Point{420, 29} : platform::Point{435, 26};
    const CCategoryArray* categories = Categories();
    const int count = categories ? categories->GetCount() : 0;
    try {
        auto opener = std::make_unique<CMMMenu>(this, m_pScreen.get(), firstAt, 0);
        opener->SetHotKey('C');
        auto list = std::make_unique<CMMMenu>(this, m_pScreen.get(), secondAt, 1);
        // The two menus refer to each other by plain pointers. Moving the unique_ptrs into the
        // screen does not move the menus, so these links stay valid.
        list->SetData(opener.get());
        // The item that opens the list; making its action deactivates the
        // list, which opens as a popup whenever it is activated.
        if (!opener->AddItem(std::make_unique<CMenuAction>(std::make_unique<CMMActivateObj>(list.get()),
                                                           sixteen ? "goto1.bmp" : "cat_btn.bmp"))) {
            reportOutOfMemory();
            return false;
        }
        for (int i = 0; i < count; ++i) {
            // The current category is left out unless it is the only one, when the list would be
            // empty. With 4 categories and number 2 shown, the list holds 0, 1 and 3; each item
            // sends its category number, not its place in the menu.
            if (i == m_nCategory && count > 1)
                continue;
            auto item = std::make_unique<CMenuAction>(
                std::make_unique<CMMPostMsg>(this, WM_SHOWCATEGORY, static_cast<std::uint16_t>(i), 0), GotoPicture(i));
            if (!list->AddItem(std::move(item))) {
                reportOutOfMemory();
                return false;
            }
        }
        CMMMenu* openerObject = static_cast<CMMMenu*>(m_pScreen->Append(std::move(opener)));
        if (!openerObject) {
            reportOutOfMemory();
            return false;
        }
        if (!m_pScreen->Append(std::move(list))) {
            // The opener's item points at the list: it goes too.
            m_pScreen->RemoveFrom(m_pScreen->IndexOf(openerObject));
            reportOutOfMemory();
            return false;
        }
    } catch (const CUserException&) {
        return false; // the picture loader has told the user
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
        return false;
    }
    return true;
}

// The pane is taken over only after its window was created, so m_pDescription is either null or
// usable. A failure is reported but does not stop the page, which then goes without descriptions.
void CCategoryWnd::CreateDescriptionPane()
{
    if (m_pDescription)
        return;
    try {
        auto pane = std::make_unique<CRichTextView>();
        if (!pane->Create(this, DescriptionArea)) {
            reportOutOfMemory();
            return;
        }
        m_pDescription = std::move(pane);
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
    }
}

void CCategoryWnd::ShowDescription(int n)
{
    if (!m_pDocuments || n < 0 || n >= m_pDocuments->GetCount())
        return;
    std::string description;
    if (!m_pDocuments->ElementPtr(n)->ReadDescription(description) || !m_pDescription)
        return;
    // The previous text may have been scrolled down; the new one has to start at its top.
    m_pDescription->scrollToPosition(platform::Point{0, 0});
    m_pDescription->SetText(description);
    m_pDescription->updateNow();
}

// --- Painting -----------------------------------------------------------------

void CCategoryWnd::PaintScreen(platform::DeviceContext& dc)
{
    // The description pane is a child window of its own: it is painted by
    // itself, over this one.
    if (m_pScreen)
        m_pScreen->Draw(dc);
    // Drawn after the objects so that the title lies over them.
    DrawTitle(dc);
}

void CCategoryWnd::DrawTitle(platform::DeviceContext& dc)
{
    const platform::FontDescription* font = m_fonts.GetFont(m_nTitleFont);
    if (!font)
        return;
    std::string text = "Categories";
    if (IsDocumentMode()) {
        const CCatalogCategory* category = Category(m_nCategory);
        text = category ? category->GetDescription() : "";
    }
    const bool sixteen = UseSixteenColorArt();
    // In both art sets the black copy lies 3 to the right of and 3 below the white one. White is
    // drawn second and stays on top, which makes the black a shadow.
    const platform::Point shadow = sixteen ? platform::Point{20, 10} : platform::Point{20, 7};
    const platform::Point face = sixteen ? platform::Point{17, 7} : platform::Point{17, 4};
    dc.saveState();
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    dc.selectFont(*font);
    dc.setTextColor(platform::Color::black());
    dc.textOut(shadow.x, shadow.y, text);
    dc.setTextColor(platform::Color::white());
    dc.textOut(face.x, face.y, text);
    dc.restoreState();
}

// --- Paging -------------------------------------------------------------------

platform::LResult CCategoryWnd::OnVScroll(platform::WParam code)
{
    if (!m_pScreen)
        return 0;
    auto showPage = [this](int first) { return IsDocumentMode() ? ShowDocuments(first) : ShowCategories(first); };
    if (code == SB_LINEUP) {
        int position = 0;
        // Pages hold varying numbers of items, so going back uses the recorded starts instead of a
        // calculation. With starts 0, 18 and 36 and page 36 shown, the position is 2 and the page
        // at 18 follows. The first page has position 0 and stays.
        if (m_nPageFirst >= 0 && m_pageStarts.Find(static_cast<std::uint16_t>(m_nPageFirst), &position)
            && position > 0) {
            showPage(*m_pageStarts.ElementPtr(position - 1));
            FocusAfterPageUp();
            InvalidateArea(clientRect());
        }
    } else if (code == SB_LINEDOWN) {
        // With 40 items and 17 the last one shown, the next page starts at 18. On the last page 39
        // < 39 fails, and in an empty list -1 < -1 does too, so nothing happens.
        if (m_nPageLast < GetItemCount() - 1) {
            showPage(m_nPageLast + 1);
            FocusAfterPageDown();
            InvalidateArea(clientRect());
        }
    }
    return 0;
}

// Keeps the focus on the down arrow, whose index has to be read again because the button was just
// remade. The last page has no such arrow, so its last item takes the focus.
void CCategoryWnd::FocusAfterPageDown()
{
    if (m_nDownButton != 0)
        m_pScreen->SetFocusObject(m_nDownButton);
    else if (m_nPageLast != -1)
        m_pScreen->SetFocusObject(m_nFirstItem + m_nPageLast);
}

// The up arrow is switched off on the page that starts with item 0, so there the focus goes to
// that item instead.
void CCategoryWnd::FocusAfterPageUp()
{
    CMMObj* up = m_nUpButton != 0 ? m_pScreen->GetAt(m_nUpButton) : nullptr;
    if (up && up->IsActivated())
        m_pScreen->SetFocusObject(m_nUpButton);
    else if (ItemObject(0))
        m_pScreen->SetFocusObject(m_nFirstItem);
}

// --- Keys and the description delay -------------------------------------------

void CCategoryWnd::onKeyDown(int virtualKey, unsigned flags)
{
    // The pane exists only on document pages; there these four keys scroll the description while
    // the focus stays in the list.
    if (m_pDescription) {
        switch (virtualKey) {
        case platform::VirtualKey::Up:
            m_pDescription->sendMessage(WM_VSCROLL, SB_LINEUP, 0);
            break;
        case platform::VirtualKey::Down:
            m_pDescription->sendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            break;
        case platform::VirtualKey::Prior:
            m_pDescription->sendMessage(WM_VSCROLL, SB_PAGEUP, 0);
            break;
        case platform::VirtualKey::Next:
            m_pDescription->sendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
            break;
        default:
            break;
        }
    }
    // Passed on even when the pane has used the key, so the base class still sees each key press.
    CMMWnd::onKeyDown(virtualKey, flags);
}

platform::LResult CCategoryWnd::OnDocumentHover(platform::WParam document)
{
    // Only the latest document is remembered, so sweeping over several titles leads to one
    // description, that of the last.
    m_nHoverDocument = static_cast<std::int16_t>(document);
    startTimer(DescriptionTimer, DescriptionDelay);
    return 1;
}

void CCategoryWnd::onTimer(int id)
{
    if (id != DescriptionTimer)
        return;
    // During the delay the page may have changed or the focus moved on; the description is shown
    // only if the hovered title is still an item of this screen and has the focus.
    CMMObj* hovered = ItemObject(m_nHoverDocument);
    if (hovered && m_pScreen && m_pScreen->GetAt(m_pScreen->GetFocus()) == hovered)
        ShowDescription(m_nHoverDocument);
    m_nHoverDocument = -1;
    // The timer would go on firing; stopping it here gives one shot for each hover.
    killTimer(DescriptionTimer);
}

void CCategoryWnd::onDestroy()
{
    // The timer and the child pane go while this window still exists. When the destructor has
    // already released the pane, the reset does nothing.
    killTimer(DescriptionTimer);
    m_pDescription.reset();
    CMMWnd::onDestroy();
}

// --- Messages -----------------------------------------------------------------

platform::LResult CCategoryWnd::OnShowCategory(platform::WParam category)
{
    // Nothing is changed until the category and its document list have been found, so a refused
    // request, answered with 0, leaves the present page and its category intact.
    const CCatalogCategory* record = Category(static_cast<int>(category));
    if (!record)
        return 0;
    if (!record->GetDocuments()) {
        platform::showMessageBox(NoDocumentsMessage);
        return 0;
    }
    m_nCategory = static_cast<std::int16_t>(category);
    m_pDocuments = record->GetDocuments();
    // Both fields have to be set before this: ShowScreen builds the list and the go-to menu from
    // them, and DrawTitle takes the heading from the category.
    sendMessage(WM_GOTOSCREEN, 2, 0);
    return 1;
}

void CCategoryWnd::EndHostDialog(int result)
{
    // With a parent that is not a dialog the cast gives null and nothing is ended.
    if (auto* host = dynamic_cast<platform::Dialog*>(parentWindow()))
        host->endDialog(result);
}

platform::LResult CCategoryWnd::OnChooseDocument(platform::WParam document)
{
    if (!IsDocumentMode() || !m_pDocuments || document >= m_pDocuments->GetCount() || !m_pResultPath)
        return 0;
    const CCatalogDoc& chosen = *m_pDocuments->ElementPtr(static_cast<int>(document));
    // A document with variants leaves the choice and the path to a second dialog, which gets the
    // same result string. If that is not closed with OK, the browser stays open for another
    // choice.
    if (chosen.GetVariants() && chosen.GetVariants()->GetCount() > 0) {
        CDocVariantDlg variants(chosen.GetTitle(), chosen.GetVariants(), m_pResultPath);
        if (variants.doModal() == platform::DialogResult::OK)
            EndHostDialog(platform::DialogResult::OK);
        return 1;
    }
    // A path that names no installed template counts as not built.
    const bool built = chosen.GetTemplatePath(*m_pResultPath) && !m_pResultPath->empty();
    // The path was written straight into the caller's string, so its content counts only when the
    // dialog ends with OK.
    EndHostDialog(built ? platform::DialogResult::OK : platform::DialogResult::Cancel);
    return 1;
}

platform::LResult CCategoryWnd::OnBackToMainScreen()
{
    // Posted rather than sent, so the request is queued and the dialog can be ended without
    // waiting for the frame to act on it.
    if (platform::Window* frame = platform::Window::mainWindow())
        frame->postMessage(WM_SHOWMAINSCREEN, 0, 0);
    EndHostDialog(platform::DialogResult::Cancel);
    return 1;
}

platform::LResult CCategoryWnd::OnExitProgram()
{
    // WM_QUIT: every message loop ends, no question asked.
    platform::Application::postQuit(0);
    EndHostDialog(platform::DialogResult::Cancel);
    return 1;
}

platform::LResult CCategoryWnd::OnShowcaseHelp()
{
    // On a document page help is looked up by the category's name as a key; on the category page
    // it opens at the index.
    if (IsDocumentMode()) {
        const CCatalogCategory* category = Category(m_nCategory);
        screenShell().ShowHelpById(this, ShowcaseHelpString, platform::HelpCommand::PartialKey, 0,
                                   category ? category->GetName() : "");
    } else {
        screenShell().ShowHelpById(this, ShowcaseHelpString, platform::HelpCommand::Index, 0, "");
    }
    return 1;
}

// Example: with m_nFirstItem 6 and items 18 to 35 on the page, focus on object 26 gives item 20.
// Focus on the up arrow gives a negative number, and the down arrow lies past m_nPageLast, so both
// answer -1.
int CCategoryWnd::GetFocusedItem() const
{
    if (!m_pScreen)
        return -1;
    const int item = m_pScreen->GetFocus() - m_nFirstItem;
    if (m_pScreen->GetFocus() < 0 || item < 0 || m_nPageFirst < 0 || item < m_nPageFirst || item > m_nPageLast)
        return -1;
    return item;
}

platform::LResult CCategoryWnd::OnQueryCategory()
{
    // Answers count from 1, so focus on item 2 gives 3, while 0 means that no item has the focus
    // or that documents are showing.
    return IsDocumentMode() ? 0 : GetFocusedItem() + 1;
}

platform::LResult CCategoryWnd::OnQueryDocument()
{
    return IsDocumentMode() ? GetFocusedItem() + 1 : 0;
}

platform::LResult CCategoryWnd::OnQueryItem(platform::WParam which)
{
    // 0 asks for the focused item of either mode, counted from 1, and 1 for the number of items on
    // all pages together; other values answer 0.
    if (which == 0)
        return m_pScreen ? GetFocusedItem() + 1 : 0;
    if (which == 1)
        return GetItemCount();
    return 0;
}

} // namespace shell
