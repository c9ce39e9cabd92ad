// The main screen's window (see CMainScreenWnd.h).

#include "shell/screens/CMainScreenWnd.h"

#include "document/CHomelexDoc.h"
#include "model/ErrorReporter.h"
#include "model/SixteenColorArt.h"
#include "platform/files/PathLookup.h"
#include "platform/help/HelpViewer.h"
#include "platform/paint/DeviceContext.h"
#include "platform/process/ProgramLauncher.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/WindowActivation.h"
#include "resources/ResourceIds.h"
#include "shell/screens/CCategoryWnd.h"
#include "shell/screens/CMMDIBitmap.h"
#include "shell/screens/CMMFramedBmpBtn.h"
#include "shell/screens/CMMLockObjInvisible.h"
#include "shell/screens/CMMPlayAvi.h"
#include "shell/screens/CMMPostMsg.h"
#include "shell/screens/CUserException.h"
#include "shell/screens/ExpertTopics.h"
#include "shell/screens/MainScreenRequests.h"
#include "shell/screens/MediaLocator.h"
#include "shell/screens/ScreenMessages.h"
#include "shell/screens/ScreenShell.h"

#include <new>

namespace shell {

namespace {

// Runs the picture menu by adding click actions to the objects that a loaded script has created,
// then answering the messages those actions post. Showing a screen lets the base class build it
// first, and only then are the new-document and open actions or the expert categories attached by
// object position. Pressing a category posts its index, and the handler replaces every object from
// m_nFirstTopicObject on with that topic's picture and hot spots. The new, open and questionnaire
// buttons end the host dialog and pass a command to the main frame, with any category or file name
// stored before that command can run.
constexpr int ShowcaseHelpString = 30027;
constexpr const char* QuestionnaireTemplate = "QUESTN.CSI";
constexpr const char* TourProgram = "HXTOUR.EXE";
constexpr const char* TourWindowTitle = "HXTOUR";
constexpr const char* TourHelpFile = "HXTOUR.HLP";
constexpr const char* TourNotInstalledText = "The Guided Tour is not installed.";

void reportOutOfMemory()
{
    ReportError(ErrorKind::OutOfMemory, 0, "");
}

// The introduction video of the first visit of the expert screen; the
// request names it for as long as the program runs.
platform::MessageText& expertIntroductionVideo()
{
    static platform::MessageText name("INTRO001.AVI");
    return name;
}

// Sending waits until the frame has handled the command, so callers must store whatever the
// command needs first. Without a main window nothing happens.
void sendCommandToMainFrame(int command)
{
    if (platform::Window* frame = platform::Window::mainWindow())
        frame->sendMessage(platform::Message::Command, static_cast<platform::WParam>(command), 0);
}

} // namespace

CMainScreenWnd::CMainScreenWnd()
{
    using platform::LParam;
    using platform::LResult;
    using platform::WParam;
    setMessageHandler(WM_NEWINCATEGORY, [this](WParam w, LParam) { return OnNewInCategory(w); });
    setMessageHandler(WM_OPENFROMMAINSCREEN, [this](WParam, LParam) { return OnOpenFromMainScreen(); });
    setMessageHandler(WM_SUGGESTDOCUMENTS, [this](WParam, LParam) { return OnSuggestDocuments(); });
    setMessageHandler(WM_SHOWEXPERTTOPIC, [this](WParam w, LParam) { return OnShowExpertTopic(w); });
    setMessageHandler(WM_EXPERTHELP, [this](WParam, LParam) -> LResult {
        ShowExpertHelp(this);
        return 1;
    });
    setMessageHandler(WM_STARTTOUR, [this](WParam, LParam) { return OnStartTour(); });
    setMessageHandler(WM_SHOWCASEHELP, [this](WParam, LParam) -> LResult {
        screenShell().ShowHelpById(this, ShowcaseHelpString, platform::HelpCommand::Index, 0, "");
        return 1;
    });
    // Asks for screen 0 where the dialog's close box asks for 1; AddScreenActions gives both the
    // same actions.
    setMessageHandler(WM_BACKTOMAINSCREEN, [this](WParam, LParam) { return sendMessage(WM_GOTOSCREEN, 0, 0); });
}

CMainScreenWnd::~CMainScreenWnd()
{
    destroy();
}

std::string CMainScreenWnd::GetScriptFileName()
{
    return UseSixteenColorArt() ? "mm16CD.dat" : "mm256.dat";
}

std::string CMainScreenWnd::GetScriptResourceName()
{
    return UseSixteenColorArt() ? "MMDESC16CD" : "MMDESC256";
}

void CMainScreenWnd::onKeyDown(int virtualKey, unsigned flags)
{
    // Alt+Escape is left to the base class. Closing goes through the parent, so the parent's own
    // rules decide between going back and ending.
    if (virtualKey == platform::VirtualKey::Escape && !(flags & platform::KeyFlag::Alt)) {
        if (platform::Window* host = parentWindow())
            host->close();
        return;
    }
    CMMWnd::onKeyDown(virtualKey, flags);
}

// --- Loading -----------------------------------------------------------------

bool CMainScreenWnd::CreateTitleFont()
{
    std::unique_ptr<platform::DeviceContext> display = platform::DeviceContext::createForDisplay();
    // Index -1 marks a font that couldn't be added. Without a display the font isn't requested at
    // all, and both cases are reported as out of memory.
    if (display)
        m_nTitleFont = static_cast<std::int16_t>(m_fonts.FindOrAdd(FontDesc{"Arial", 23, 1000, 0, 0, 0}));
    if (!display || m_nTitleFont == -1) {
        reportOutOfMemory();
        return false;
    }
    return true;
}

bool CMainScreenWnd::LoadScriptResource(const std::string& name)
{
    // The three loaders share this step: sixteen-colour art needs the title font for PaintOverlay,
    // and a load without it fails before the script is read.
    if (UseSixteenColorArt() && !CreateTitleFont())
        return false;
    return CMMWnd::LoadScriptResource(name);
}

bool CMainScreenWnd::LoadScriptTable(const char* const* lines)
{
    if (UseSixteenColorArt() && !CreateTitleFont())
        return false;
    return CMMWnd::LoadScriptTable(lines);
}

bool CMainScreenWnd::LoadScriptFile(const std::string& name)
{
    if (UseSixteenColorArt() && !CreateTitleFont())
        return false;
    return CMMWnd::LoadScriptFile(name);
}

// --- Screens -----------------------------------------------------------------

bool CMainScreenWnd::ShowScreen(int n)
{
    // A pending start screen replaces the argument once. With 2 pending, a call for screen 1 shows
    // screen 2 and sets m_bOpenedForExpert; the pending value is then 0, so the next call follows
    // its own argument and clears the flag.
    if (GetMainScreenStart() != 0) {
        n = GetMainScreenStart();
        m_bOpenedForExpert = n == ExpertScreen;
        SetMainScreenStart(0);
    } else {
        m_bOpenedForExpert = false;
    }
    bool result = CMMWnd::ShowScreen(n);
    // The old index belonged to the previous screen's objects. It is cleared before
    // AddScreenActions, because BuildExpertScreen sets it anew.
    m_nFirstTopicObject = -1;
    if (result)
        result = AddScreenActions();
    if (n == IntroductionScreen) {
        m_ptVideo = platform::Point{8, 60};
        // Posted rather than sent, so the request is handled after this method has returned. The
        // name is a member because the message carries only its id.
        postMessage(WM_PLAYVIDEO, 0, m_introductionVideo.id());
    } else {
        // Set after BuildExpertScreen may have posted its own introduction; that request waits in
        // the queue, so this place is already in effect when it is handled.
        m_ptVideo = platform::Point{14, 119};
    }
    return result;
}

bool CMainScreenWnd::AddScreenActions()
{
    if (m_nScreen == 0 || m_nScreen == 1)
        return AddMainActions();
    if (m_nScreen == ExpertScreen)
        return BuildExpertScreen();
    return true;
}

bool CMainScreenWnd::AddMainActions()
{
    // The index just before three consecutive objects: 5, 6 and 7 with sixteen-colour art,
    // otherwise 8, 9 and 10. They are taken as the hover picture, the new-document button and the
    // open button, so a script that inserts or reorders objects before them moves the actions to
    // the wrong ones.
    int i = UseSixteenColorArt() ? 4 : 7;
    const int highest = m_pScreen->GetCount() - 1;
    // A screen with too few objects is accepted as it is; running out of objects inside the loop
    // also counts as success.
    if (highest < i)
        return true;
    CMMObj* hoverPicture = nullptr;
    for (int step = 0; step < 3; ++step) {
        ++i;
        if (i > highest)
            return true;
        CMMObj* object = m_pScreen->GetAt(i);
        try {
            if (step == 0) {
                // Kept for the next step, whose action hides it; the order of the steps matters.
                hoverPicture = object;
            } else if (step == 1) {
                // While the new-document button is shown, the create
                // button's hover picture stays hidden.
                if (!object->AddClickAction(std::make_unique<CMMPostMsg>(this, WM_NEWINCATEGORY, 0, 0))
                    || !object->AddActivateAction(std::make_unique<CMMLockObjInvisible>(hoverPicture))) {
                    reportOutOfMemory();
                    return false;
                }
            } else if (!object->AddClickAction(std::make_unique<CMMPostMsg>(this, WM_OPENFROMMAINSCREEN, 0, 0))) {
                reportOutOfMemory();
                return false;
            }
        } catch (const std::bad_alloc&) {
            reportOutOfMemory();
            return false;
        }
    }
    return true;
}

bool CMainScreenWnd::BuildExpertScreen()
{
    // The buttons take their images from object 0. If that isn't a bitmap, they are still created,
    // with a null picture.
    auto* background = dynamic_cast<CMMDIBitmap*>(m_pScreen->GetAt(0));
    const DibInfo* picture = background ? &background->GetNormalImage() : nullptr;
    int last = -1;
    // The row number doubles as the topic number in the posted message, so the category rows and
    // ExpertTopics have to stay in the same order.
    for (std::size_t n = 0; n < ExpertCategoryRects().size(); ++n) {
        const ExpertCategoryRect& row = ExpertCategoryRects()[n];
        try {
            auto button = std::make_unique<CMMFramedBmpBtn>(this, m_pScreen.get(), row.rect);
            // The button shows its part of the background, framed.
            button->SetImages(picture, nullptr, nullptr, false);
            button->SetImageRect(row.rect);
            if (!button->AddClickAction(
                    std::make_unique<CMMPostMsg>(this, WM_SHOWEXPERTTOPIC, static_cast<std::uint16_t>(n), 0))) {
                reportOutOfMemory();
                return false;
            }
            // A row without a video name gets only the topic action.
            if (*row.video != '\0'
                && !button->AddClickAction(
                    std::make_unique<CMMPlayAvi>(row.video, ExpertVideoPlace.x, ExpertVideoPlace.y, this))) {
                reportOutOfMemory();
                return false;
            }
            // Append takes the button over, so its images and actions must all be attached before
            // this point.
            if (!m_pScreen->Append(std::move(button))) {
                reportOutOfMemory();
                return false;
            }
        } catch (const std::bad_alloc&) {
            reportOutOfMemory();
            return false;
        }
        if (n == ExpertCategoryRects().size() - 1)
            last = m_pScreen->GetCount() - 1;
    }
    // Topic objects start right after the buttons. With one background and six buttons the count
    // is 7, so a topic occupies index 7 onwards and its removal leaves 0 to 6. This has to be set
    // before the press below, whose message leads to RemoveTopicObjects.
    m_nFirstTopicObject = static_cast<std::int16_t>(m_pScreen->GetCount());
    if (last != -1) {
        // The last topic (about the program) is selected and shown.
        m_pScreen->SetFocusObject(last);
        m_pScreen->PressObject(last);
        PlayIntroOnce();
    }
    return true;
}

void CMainScreenWnd::PlayIntroOnce()
{
    // A missing entry reads as 1, so the video is requested on the first visit. The 0 written
    // afterwards stops later requests, whether or not the video could be played.
    const std::filesystem::path profile = platform::Profile::programProfilePath();
    if (platform::Profile::getInt(profile, "ATarvenInfo", "Display", 1) != 1)
        return;
    // Posted after the press's topic message: the topic is built first.
    postMessage(WM_PLAYVIDEO, 0, expertIntroductionVideo().id());
    platform::Profile::writeInt(profile, "ATarvenInfo", "Display", 0);
}

void CMainScreenWnd::RemoveTopicObjects()
{
    // -1 means that no expert screen is built, so there is nothing to remove.
    if (m_nFirstTopicObject == -1 || !m_pScreen)
        return;
    // The areas are invalidated while the objects still exist, since their rectangles are gone
    // after RemoveFrom. The start index stays valid for the next topic.
    for (int i = m_nFirstTopicObject; i < m_pScreen->GetCount(); ++i)
        InvalidateArea(m_pScreen->GetAt(i)->GetRect());
    m_pScreen->RemoveFrom(m_nFirstTopicObject);
}

platform::LResult CMainScreenWnd::OnShowExpertTopic(platform::WParam topic)
{
    // WParam is unsigned, so the upper bound is the only range check needed.
    if (topic >= ExpertTopics().size() || !m_pScreen)
        return 0;
    // Playback of the old topic is stopped before its objects are removed.
    m_video.Close();
    StopSound();
    RemoveTopicObjects();
    const ExpertTopic& content = ExpertTopics()[topic];
    CMMDIBitmap* picture = nullptr;
    try {
        auto object = std::make_unique<CMMDIBitmap>(this, m_pScreen.get(), ExpertTopicOrigin, content.picture, "", "");
        // The picture is only a backdrop for the hot spots, so the Tab key should pass over it.
        object->SetTabStop(false);
        picture = static_cast<CMMDIBitmap*>(m_pScreen->Append(std::move(object)));
    } catch (const CUserException&) {
        return 0; // the picture loader has told the user
    } catch (const std::bad_alloc&) {
        // Leads to the same single report as a failed Append below.
        picture = nullptr;
    }
    if (!picture) {
        reportOutOfMemory();
        return 0;
    }
    InvalidateArea(picture->GetRect());
    for (const ExpertHotSpot& spot : content.hotSpots) {
        try {
            // Hot spots are stored relative to the topic picture. If the origin were (200, 40), a
            // spot starting at (10, 5) would be placed at (210, 45) but still take its image from
            // (10, 5), which is why only the button's own rectangle is translated.
            auto button = std::make_unique<CMMFramedBmpBtn>(
                this, m_pScreen.get(), spot.rect.translated(ExpertTopicOrigin.x, ExpertTopicOrigin.y));
            button->SetImages(&picture->GetNormalImage(), nullptr, nullptr, false);
            button->SetImageRect(spot.rect);
            if (!button->AddClickAction(std::make_unique<CMMPlayAvi>(std::string(spot.video) + ".AVI",
                                                                     ExpertVideoPlace.x, ExpertVideoPlace.y, this))
                || !m_pScreen->Append(std::move(button))) {
                // The picture and the spots added so far stay on the screen. They lie beyond
                // m_nFirstTopicObject, so the next topic removes them.
                reportOutOfMemory();
                return 0;
            }
        } catch (const std::bad_alloc&) {
            reportOutOfMemory();
            return 0;
        }
    }
    return 1;
}

// --- Painting ----------------------------------------------------------------

void CMainScreenWnd::PaintOverlay(platform::DeviceContext& dc)
{
    const platform::FontDescription* font = m_fonts.GetFont(m_nTitleFont);
    // The title is drawn only for sixteen-colour art, the one case in which the loaders create its
    // font.
    if (!UseSixteenColorArt() || !font)
        return;
    dc.saveState();
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    dc.selectFont(*font);
    dc.setTextColor(platform::Color::black());
    // The black text lies 3 pixels right of and below the white text and is drawn first, so it
    // shows as a shadow.
    dc.textOut(50, 10, "Main");
    dc.setTextColor(platform::Color::white());
    dc.textOut(47, 7, "Main");
    dc.restoreState();
}

void CMainScreenWnd::AfterFirstPaint()
{
    screenShell().AfterMainScreenPainted();
}

// --- The buttons' messages ---------------------------------------------------

void CMainScreenWnd::EndHostDialog(int result)
{
    // A parent that isn't a dialog, or no parent, is left alone.
    if (auto* host = dynamic_cast<platform::Dialog*>(parentWindow()))
        host->endDialog(result);
}

platform::LResult CMainScreenWnd::OnNewInCategory(platform::WParam category)
{
    EndHostDialog(platform::DialogResult::OK);
    // Must come before the command: it is sent, so the frame has finished with it by the time the
    // call returns.
    SetStartCategory(static_cast<int>(category));
    // Sent: the New Document dialog runs while this screen's loop is on.
    sendCommandToMainFrame(resources::Command::FileNew);
    return 1;
}

platform::LResult CMainScreenWnd::OnOpenFromMainScreen()
{
    EndHostDialog(platform::DialogResult::OK);
    sendCommandToMainFrame(resources::Command::FileOpen);
    return 1;
}

// The pending file name is stored before File New is posted, so the command finds it. If the
// template isn't found or the name is refused, nothing is posted and the dialog stays open.
platform::LResult CMainScreenWnd::OnSuggestDocuments()
{
    std::string path;
    // The locator gives the system's path; the document takes the
    // program's text.
    if (!FindMediaFile(path, QuestionnaireTemplate, MediaKind::Template)
        || !CHomelexDoc::SetPendingFileName(platform::windowsText(std::filesystem::path(path))))
        return 1; // the main screen stays
    // Posted: the questionnaire's document is made after the main screen
    // has closed.
    if (platform::Window* frame = platform::Window::mainWindow())
        frame->postMessage(platform::Message::Command, resources::Command::FileNew, 0);
    EndHostDialog(platform::DialogResult::OK);
    return 1;
}

platform::LResult CMainScreenWnd::OnStartTour()
{
    // Sixteen-colour art gets the tour as a help file; the program is never looked for.
    if (UseSixteenColorArt()) {
        screenShell().ShowHelpPath(this, TourHelpFile, platform::HelpCommand::Index, 0);
        return 1;
    }
    // A tour that is already running is brought forward instead of being started again.
    if (platform::activateWindowByTitle(TourWindowTitle))
        return 1;
    // The tour is an outside program that does not ship: where it is not
    // installed the user hears so once, rather than being asked for a disc
    // that does not hold it either, again and again.
    std::string path;
    if (!FindInstalledMediaFile(path, TourProgram, MediaKind::Tour)) {
        ShowErrorText(TourNotInstalledText);
        return 1;
    }
    // Results up to 31 count as failures; 32 and above mean that the program was started.
    if (platform::startProgram(path) < 32)
        ShowErrorText("Failed to launch Tour");
    return 1;
}

} // namespace shell
