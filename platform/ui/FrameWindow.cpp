// Frames over a toolkit main window: the menu bar built from the menu data,
// accelerators caught before the focused control sees the key, bars stacked
// above and below the view, the command route and its update handlers.

#include "platform/ui/FrameWindow.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/Application.h"
#include "platform/ui/Document.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/ContextHelpMode.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowBridge.h"
#include "platform/ui/ControlSupportPrivate.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QVariant>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

extern const char* const AcceleratorExceptionsProperty;

namespace {

QString toQt(const std::string& text)
{
    return QString::fromStdString(cp1252ToUtf8(text));
}

unsigned modifiersOf(Qt::KeyboardModifiers modifiers)
{
    unsigned result = 0;
    if (modifiers & Qt::ShiftModifier)
        result |= KeyModifier::Shift;
    if (modifiers & Qt::ControlModifier)
        result |= KeyModifier::Control;
    if (modifiers & Qt::AltModifier)
        result |= KeyModifier::Alt;
    return result;
}

// The recent files in place of the menu's placeholder item.
std::vector<MenuItem> expandedItems(const std::vector<MenuItem>& items)
{
    std::vector<MenuItem> result;
    Application* application = Application::instance();
    for (const MenuItem& item : items) {
        if (!item.separator && !item.isPopup() && item.id == DocumentCommand::FirstRecentFile && application
            && !application->recentFiles().isEmpty()) {
            const RecentFileList& recent = application->recentFiles();
            for (int i = 0; i < static_cast<int>(recent.entries().size()); ++i)
                result.push_back(MenuItem::command(DocumentCommand::FirstRecentFile + i, recent.menuText(i)));
            continue;
        }
        result.push_back(item);
    }
    return result;
}

} // namespace

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(FrameWindow& frame) : m_frame(frame) {}
    bool acceptsFiles = false;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (acceptsFiles && event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        if (!acceptsFiles)
            return;
        std::vector<std::string> paths;
        for (const QUrl& url : event->mimeData()->urls())
            if (url.isLocalFile())
                paths.push_back(utf8ToCp1252(url.toLocalFile().toStdString()));
        event->acceptProposedAction();
        if (!paths.empty())
            m_frame.onDropFiles(paths);
    }

private:
    FrameWindow& m_frame;
};

// Catches the keys of the frame's accelerator table before the focused
// control of the frame gets them.
class AcceleratorFilter : public QObject {
public:
    explicit AcceleratorFilter(FrameWindow& frame) : m_frame(frame) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* receiver = qobject_cast<QWidget*>(watched);
        QWidget* frameWidget = widgetOf(m_frame);
        if (!receiver || !frameWidget || receiver->window() != frameWidget || !frameWidget->isEnabled())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int virtualKey = virtualKeyOfQt(key->key());
        if (virtualKey == 0)
            return false;
        // Escape and Enter in a dialog bar are the bar's (its cancel and
        // default button), as a dialog's keys come before the frame's table.
        if (virtualKey == VirtualKey::Escape || virtualKey == VirtualKey::Return)
            for (QWidget* w = receiver; w && w != frameWidget; w = w->parentWidget())
                if (qobject_cast<QDialog*>(w))
                    return false;
        // A bar may keep some keys for its focused control.
        const unsigned modifiers = modifiersOf(key->modifiers());
        for (QWidget* w = receiver; w && w != frameWidget; w = w->parentWidget()) {
            QVariant exceptions = w->property(AcceleratorExceptionsProperty);
            if (!exceptions.isValid())
                continue;
            for (const QVariant& entry : exceptions.toList())
                if (entry.toInt() == (virtualKey | static_cast<int>(keyFlagsOf(key) << 16)))
                    return false;
        }
        return m_frame.translateAccelerator(virtualKey, modifiers);
    }

private:
    FrameWindow& m_frame;
};

struct FrameWindow::Parts {
    FrameWidget* main = nullptr;
    QWidget* client = nullptr;
    QVBoxLayout* layout = nullptr;
    int topCount = 0;
    std::vector<std::pair<int, Window*>> bars;
    QTimer* idle = nullptr;
    std::unique_ptr<AcceleratorFilter> accelerators;
    unsigned shownRevision = 0;
};

FrameWindow::FrameWindow() : m_parts(std::make_unique<Parts>())
{
    addCommand(FrameCommand::ViewStatusBar, [this] {
        if (Window* bar = controlBar(BarId::StatusBar)) {
            if (bar->isVisible())
                bar->hide();
            else
                bar->show();
            recalcLayout();
        }
    });
    addUpdateHandler(FrameCommand::ViewStatusBar, [this](CommandState& state) {
        Window* bar = controlBar(BarId::StatusBar);
        state.enabled = bar != nullptr;
        state.checked = bar && bar->isVisible();
    });
    setMessageHandler(Message::SetMessageString, [this](WParam wParam, LParam) -> LResult {
        std::string text = loadString(static_cast<int>(wParam));
        // A command's string holds its prompt, then a newline and its tip.
        std::size_t newline = text.find('\n');
        if (newline != std::string::npos)
            text.resize(newline);
        setMessageText(text);
        return 0;
    });
}

FrameWindow::~FrameWindow()
{
    if (m_parts->accelerators)
        qApp->removeEventFilter(m_parts->accelerators.get());
    destroy();
}

bool FrameWindow::loadFrame(int resourceId)
{
    if (exists())
        return true;
    m_resourceId = resourceId;
    m_defaultMenu = Menu::load(resourceId);
    m_accelerators = AcceleratorTable::load(resourceId);
    auto* main = new FrameWidget(*this);
    m_parts->main = main;
    m_parts->client = new QWidget(main);
    m_parts->layout = new QVBoxLayout(m_parts->client);
    m_parts->layout->setContentsMargins(0, 0, 0, 0);
    m_parts->layout->setSpacing(0);
    m_parts->layout->addStretch(1); // stands for the view until it comes
    m_parts->topCount = 0;
    main->setCentralWidget(m_parts->client);
    attachWidget(*this, main, nullptr);
    if (!m_parts->accelerators) {
        m_parts->accelerators = std::make_unique<AcceleratorFilter>(*this);
        qApp->installEventFilter(m_parts->accelerators.get());
    }
    m_parts->idle = new QTimer(main);
    m_parts->idle->setInterval(250);
    QObject::connect(m_parts->idle, &QTimer::timeout, main, [this] { updateControlBars(); });
    m_parts->idle->start();
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, main,
                     [this](Qt::ApplicationState state) { onActivateApp(state == Qt::ApplicationActive); });
    setMenu(nullptr);
    if (!onCreate()) {
        destroy();
        return false;
    }
    updateFrameTitle();
    return true;
}

void FrameWindow::setMenu(Menu* menu)
{
    m_menu = menu ? menu : &m_defaultMenu;
    rebuildMenuBar();
}

void FrameWindow::refreshMenu()
{
    rebuildMenuBar();
}

namespace {

void fillMenu(FrameWindow& frame, QMenu* qmenu, const std::vector<MenuItem>& items);

void addItems(FrameWindow& frame, QWidget* container, const std::vector<MenuItem>& source)
{
    std::vector<MenuItem> items = expandedItems(source);
    for (const MenuItem& item : items) {
        if (item.separator) {
            if (auto* menu = qobject_cast<QMenu*>(container))
                menu->addSeparator();
            else if (auto* bar = qobject_cast<QMenuBar*>(container))
                bar->addSeparator();
            continue;
        }
        if (item.isPopup()) {
            auto* popup = new QMenu(toQt(item.text), container);
            std::vector<MenuItem> children = item.children;
            fillMenu(frame, popup, children);
            bool holdsRecentFiles = false;
            for (const MenuItem& child : children)
                holdsRecentFiles =
                    holdsRecentFiles || (!child.isPopup() && child.id == DocumentCommand::FirstRecentFile);
            QObject::connect(popup, &QMenu::aboutToShow, popup, [&frame, popup, children, holdsRecentFiles] {
                if (holdsRecentFiles) {
                    popup->clear();
                    fillMenu(frame, popup, children);
                }
                for (QAction* action : popup->actions()) {
                    if (action->isSeparator() || action->menu())
                        continue;
                    int id = action->data().toInt();
                    if (action->property("grayed").toBool()) {
                        action->setEnabled(false);
                        continue;
                    }
                    CommandState state = frame.commandState(id);
                    action->setEnabled(state.enabled);
                    action->setCheckable(state.checked);
                    action->setChecked(state.checked);
                    if (state.text)
                        action->setText(toQt(*state.text));
                }
            });
            // The prompt of the item last under the mouse gives way to the idle
            // prompt once the last open menu has closed (a submenu closing
            // inside an open menu keeps it).
            QObject::connect(popup, &QMenu::aboutToHide, popup, [&frame] {
                QTimer::singleShot(0, widgetOf(frame), [&frame] {
                    if (!QApplication::activePopupWidget())
                        frame.sendMessage(Message::SetMessageString, static_cast<WParam>(StringId::IdleMessage));
                });
            });
            if (auto* menu = qobject_cast<QMenu*>(container))
                menu->addMenu(popup);
            else if (auto* bar = qobject_cast<QMenuBar*>(container))
                bar->addMenu(popup);
            continue;
        }
        auto* action = new QAction(toQt(item.text), container);
        action->setData(item.id);
        action->setProperty("grayed", item.grayed);
        action->setEnabled(!item.grayed);
        int id = item.id;
        QObject::connect(action, &QAction::triggered, container, [&frame, id] { frame.onCommandMessage(id); });
        QObject::connect(action, &QAction::hovered, container,
                         [&frame, id] { frame.sendMessage(Message::SetMessageString, static_cast<WParam>(id)); });
        container->addAction(action);
    }
}

void fillMenu(FrameWindow& frame, QMenu* qmenu, const std::vector<MenuItem>& items)
{
    addItems(frame, qmenu, items);
}

void collectShown(const QList<QAction*>& actions, std::vector<int>& ids)
{
    for (QAction* action : actions) {
        if (action->menu())
            collectShown(action->menu()->actions(), ids);
        else if (action->isSeparator())
            ids.push_back(0);
        else
            ids.push_back(action->data().toInt());
    }
}

} // namespace

int FrameWindow::trackPopupMenu(const std::vector<MenuItem>& items, Point screenPoint)
{
    QMenu menu(widgetOf(*this));
    int chosen = 0;
    addItems(*this, &menu, items);
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        const int id = action->data().toInt();
        QObject::connect(action, &QAction::triggered, &menu, [&chosen, id] { chosen = id; });
        if (action->property("grayed").toBool())
            continue;
        const CommandState state = commandState(id);
        action->setEnabled(state.enabled);
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
    const QSize size = menu.sizeHint();
    menu.exec(QPoint(screenPoint.x - size.width() / 2, screenPoint.y));
    return chosen;
}

void FrameWindow::rebuildMenuBar()
{
    if (!m_parts->main || !m_menu)
        return;
    QMenuBar* bar = m_parts->main->menuBar();
    bar->clear();
    addItems(*this, bar, m_menu->items());
    m_parts->shownRevision = m_menu->revision();
}

std::vector<int> FrameWindow::shownMenuCommands() const
{
    std::vector<int> ids;
    if (m_parts->main)
        collectShown(m_parts->main->menuBar()->actions(), ids);
    return ids;
}

bool FrameWindow::chooseMenuCommand(int id)
{
    if (!m_menu)
        return false;
    std::vector<int> shown = shownMenuCommands();
    if (id == 0 || std::find(shown.begin(), shown.end(), id) == shown.end())
        return false;
    const MenuItem* item = m_menu->findItem(id);
    if (item && item->grayed)
        return false;
    if (!commandState(id).enabled)
        return false;
    onCommandMessage(id);
    return true;
}

bool FrameWindow::translateAccelerator(int key, unsigned modifiers)
{
    int command = m_accelerators.commandFor(key, modifiers);
    if (command == 0)
        return false;
    // A greyed command is swallowed without running, as a disabled menu
    // item does not run.
    if (commandState(command).enabled)
        onCommandMessage(command);
    return true;
}

void FrameWindow::addControlBar(Window* bar, int barId, BarAlign align)
{
    if (!bar || !widgetOf(*bar) || !m_parts->layout)
        return;
    QWidget* w = widgetOf(*bar);
    w->setParent(m_parts->client);
    if (align == BarAlign::Top) {
        m_parts->layout->insertWidget(m_parts->topCount, w);
        ++m_parts->topCount;
    } else {
        m_parts->layout->addWidget(w);
    }
    w->show();
    m_parts->bars.emplace_back(barId, bar);
}

Window* FrameWindow::controlBar(int barId) const
{
    for (const auto& [id, bar] : m_parts->bars)
        if (id == barId && bar->exists())
            return bar;
    return nullptr;
}

Rect FrameWindow::clientAreaOnScreen() const
{
    QWidget* client = m_parts->client;
    if (!client)
        return Rect{};
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    return Rect::fromPositionAndSize(origin.x(), origin.y(), client->width(), client->height());
}

void FrameWindow::recalcLayout()
{
    if (m_parts->layout)
        m_parts->layout->activate();
}

void FrameWindow::setView(View* view)
{
    if (!m_parts->layout)
        return;
    if (m_view && widgetOf(*m_view))
        m_parts->layout->removeWidget(widgetOf(*m_view));
    m_view = view;
    if (!view || !widgetOf(*view))
        return;
    // The stretch that held the view's place goes; the view stretches.
    for (int i = 0; i < m_parts->layout->count(); ++i) {
        QLayoutItem* item = m_parts->layout->itemAt(i);
        if (item->spacerItem()) {
            delete m_parts->layout->takeAt(i);
            break;
        }
    }
    widgetOf(*view)->setParent(m_parts->client);
    m_parts->layout->insertWidget(m_parts->topCount, widgetOf(*view), 1);
    widgetOf(*view)->show();
}

Document* FrameWindow::activeDocument() const
{
    return m_view ? m_view->document() : nullptr;
}

bool FrameWindow::routeCommand(int id)
{
    if (contextHelpTakesCommand(*this, id))
        return true;
    if (m_view && m_view->handleCommand(id))
        return true;
    if (Document* document = activeDocument(); document && document->handleCommand(id))
        return true;
    if (handleCommand(id))
        return true;
    if (Application* application = Application::instance(); application && application->handleCommand(id))
        return true;
    return false;
}

bool FrameWindow::routeUpdate(CommandState& state)
{
    if (m_view && m_view->updateCommand(state))
        return true;
    if (Document* document = activeDocument(); document && document->updateCommand(state))
        return true;
    if (updateCommand(state))
        return true;
    if (Application* application = Application::instance(); application && application->updateCommand(state))
        return true;
    return false;
}

CommandState FrameWindow::commandState(int id)
{
    CommandState state;
    state.id = id;
    if (routeUpdate(state))
        return state;
    Document* document = activeDocument();
    Application* application = Application::instance();
    state.enabled = (m_view && m_view->hasCommand(id)) || (document && document->hasCommand(id)) || hasCommand(id)
        || (application && application->hasCommand(id));
    return state;
}

void FrameWindow::updateControlBars()
{
    if (auto* toolBar = dynamic_cast<ToolBar*>(controlBar(BarId::ToolBar)))
        toolBar->updateButtons();
}

void FrameWindow::setMessageText(const std::string& text)
{
    if (auto* statusBar = dynamic_cast<StatusBar*>(controlBar(BarId::StatusBar)))
        statusBar->setPaneText(0, text);
}

void FrameWindow::activateFrame(int showCommand)
{
    showWindow(showCommand);
    if (widgetOf(*this)) {
        widgetOf(*this)->raise();
        widgetOf(*this)->activateWindow();
    }
}

void FrameWindow::updateFrameTitle()
{
    std::string caption = loadString(m_resourceId);
    std::size_t newline = caption.find('\n');
    if (newline != std::string::npos)
        caption.resize(newline);
    if (Document* document = activeDocument(); document && !document->title().empty())
        caption += " - " + document->title();
    setText(caption);
}

void FrameWindow::setMinimumTrackingSize(Size size)
{
    if (m_parts->main)
        m_parts->main->setMinimumSize(size.width, size.height);
}

void FrameWindow::acceptDroppedFiles(bool accept)
{
    if (m_parts->main) {
        m_parts->main->acceptsFiles = accept;
        m_parts->main->setAcceptDrops(accept);
    }
}

void FrameWindow::onDropFiles(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    if (widgetOf(*this))
        widgetOf(*this)->activateWindow();
    if (Application* application = Application::instance())
        application->openDocumentFile(paths.front());
}

bool FrameWindow::onClose()
{
    // The document's close and the frame's destruction follow when the
    // message loop has ended (Application::run).
    Document* document = activeDocument();
    return !document || document->canCloseFrame(this);
}

} // namespace platform
