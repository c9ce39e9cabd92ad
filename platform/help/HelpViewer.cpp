// The help viewer over a text browser in a top-level window.

#include "platform/help/HelpViewer.h"

#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Window.h"

#include "platform/ui/WindowBridge.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {

HelpHandler& handler()
{
    static HelpHandler current;
    return current;
}

QPointer<QTextBrowser>& viewer()
{
    static QPointer<QTextBrowser> browser;
    return browser;
}

// The page of the folder whose name matches ignoring case.
std::optional<std::filesystem::path> pageIn(const std::filesystem::path& folder, const std::string& stem)
{
    std::error_code error;
    std::string wanted = toLower(stem + ".html");
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && toLower(entry.path().filename().string()) == wanted)
            return entry.path();
    return std::nullopt;
}

// Where a help window opens: centred on the window it was asked for from
// (the main window when none is given), wholly on that window's screen.
// Left to itself the window system puts a new window at the screen's
// top-left corner, over the frame's menu bar.
void placeViewer(QWidget& browser, Window* owner)
{
    QWidget* reference = owner ? widgetOf(*owner) : nullptr;
    if (!reference && Window::mainWindow())
        reference = widgetOf(*Window::mainWindow());
    if (reference)
        reference = reference->window();
    if (reference && !reference->isVisible())
        reference = nullptr;
    QScreen* screen = reference ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame that the window system will add is not known before the
    // window is shown: the reference window's stands in for it.
    const QRect referenceFrame = reference ? reference->frameGeometry() : available;
    const QMargins frame = reference ? QMargins(reference->geometry().left() - referenceFrame.left(),
                                                reference->geometry().top() - referenceFrame.top(),
                                                referenceFrame.right() - reference->geometry().right(),
                                                referenceFrame.bottom() - reference->geometry().bottom())
                                     : QMargins();
    const QSize room = available.size().shrunkBy(frame);
    browser.resize(browser.size().boundedTo(room));
    QRect placed(QPoint(0, 0), browser.size().grownBy(frame));
    placed.moveCenter(referenceFrame.center());
    const int lastLeft = std::max(available.left(), available.left() + available.width() - placed.width());
    const int lastTop = std::max(available.top(), available.top() + available.height() - placed.height());
    placed.moveTopLeft(QPoint(std::clamp(placed.left(), available.left(), lastLeft),
                              std::clamp(placed.top(), available.top(), lastTop)));
    browser.move(placed.topLeft());
}

std::string topicOf(const HelpRequest& request)
{
    switch (request.command) {
    case HelpCommand::Context:
        return std::to_string(request.context);
    case HelpCommand::Key:
    case HelpCommand::PartialKey:
        return request.keyword;
    case HelpCommand::HelpOnHelp:
        return "helponhelp";
    default:
        return std::string();
    }
}

} // namespace

HelpHandler setHelpHandler(HelpHandler replacement)
{
    HelpHandler previous = std::move(handler());
    handler() = std::move(replacement);
    return previous;
}

std::optional<HelpPage> resolveHelpPage(const HelpRequest& request)
{
    std::error_code error;
    const std::filesystem::path& file = request.helpFile;
    std::string topic = topicOf(request);
    // Keywords name files: nothing that leaves the folder.
    bool safeTopic = topic.find_first_of("/\\") == std::string::npos && topic != "." && topic != "..";
    if (std::filesystem::is_directory(file, error)) {
        if (!topic.empty() && safeTopic)
            if (auto page = pageIn(file, topic))
                return HelpPage{*page, std::string()};
        if (auto index = pageIn(file, "index"))
            return HelpPage{*index, std::string()};
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(file, error))
        return HelpPage{file, topic};
    return std::nullopt;
}

bool showHelp(Window* owner, const HelpRequest& request)
{
    if (handler())
        return handler()(request);
    if (request.command == HelpCommand::Quit) {
        if (viewer())
            viewer()->close();
        return true;
    }
    std::optional<HelpPage> page = resolveHelpPage(request);
    if (!page) {
        // As the help program says when a help file is missing: the user
        // would otherwise see nothing happen.
        showMessageBox("Cannot find the help file " + utf8ToCp1252(request.helpFile.string()) + ".", std::string(),
                       MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!viewer()) {
        viewer() = new QTextBrowser;
        viewer()->setAttribute(Qt::WA_DeleteOnClose);
        viewer()->setOpenLinks(true);
        viewer()->resize(640, 480);
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(page->file.string()));
    if (!page->anchor.empty())
        url.setFragment(QString::fromStdString(cp1252ToUtf8(page->anchor)));
    viewer()->setWindowTitle(QString::fromStdString(request.helpFile.filename().string()));
    viewer()->setSource(url);
    // A window that is already up stays where the user put it.
    if (!viewer()->isVisible())
        placeViewer(*viewer(), owner);
    // The help comes to the front whatever window asked for it, also when
    // it was already open behind a maximised frame.
    viewer()->show();
    viewer()->raise();
    viewer()->activateWindow();
    return true;
}

} // namespace platform
