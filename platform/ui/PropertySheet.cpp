// Property sheets and pages over a tab widget: pages made when first shown,
// Apply Now driven by the pages' modified marks, OK, Cancel and Help.

#include "platform/ui/PropertySheet.h"
#include "platform/ui/DialogFramePrivate.h"
#include "platform/ui/PropertySheetBridge.h"

#include "platform/text/Cp1252.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace platform {

// Runs a property sheet as a window-modal dialog, with a tab for each page and a row of OK,
// Cancel, Apply Now and Help buttons. Buttons, Escape, the close box and the pages' own OK and
// Cancel all go through onCommandMessage, which ends the dialog or applies the pages. Pages,
// containers and tabs share one index, and setActivePage is the one place that changes the active
// page, creating its window when needed. doModal builds the widgets, and the state that belongs to
// one run is reset when it ends.
QFont dialogFont(int pointSize);

namespace {

// Escape and the close box become the sheet's Cancel.
class SheetWidget : public QDialog {
public:
    SheetWidget(PropertySheet& sheet, QWidget* parent) : QDialog(parent), m_sheet(sheet) { useDialogFrame(*this); }
    void reject() override { m_sheet.onCommandMessage(DialogResult::Cancel); }
    void closeEvent(QCloseEvent* event) override
    {
        // Ignored so that the widget does not close by itself; the sheet closes only if its Cancel
        // handling reaches endDialog.
        event->ignore();
        m_sheet.onCommandMessage(DialogResult::Cancel);
    }
    void changeEvent(QEvent* event) override
    {
        keepModalDialogShown(*this, *event);
        QDialog::changeEvent(event);
    }

private:
    PropertySheet& m_sheet;
};

// Enter in a page presses the page's default button. (The toolkit would
// look for it among the sheet's own buttons, whose default is the sheet's
// OK, and leave a page's button alone.) A focused push button takes Enter
// itself before the page sees it.
class PageEnterFilter : public QObject {
public:
    PageEnterFilter(PropertyPage& page, QObject* parent) : QObject(parent), m_page(page) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier, so that one is masked out; with
        // Shift, Control or Alt the key is left alone.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const int id = m_page.defaultButton();
        if (id < 0 || !m_page.isControlVisible(id) || !m_page.isControlEnabled(id))
            return false;
        m_page.onCommandMessage(id);
        // Consumed, so the dialog does not also press its own default button, OK.
        return true;
    }

private:
    PropertyPage& m_page;
};

} // namespace

PropertyPage::PropertyPage(int templateId) : Dialog(templateId, nullptr) {}

PropertyPage::PropertyPage(const DialogTemplate& dialogTemplate) : Dialog(dialogTemplate, nullptr) {}

void PropertyPage::onOK()
{
    if (m_sheet)
        m_sheet->onCommandMessage(DialogResult::OK);
}

void PropertyPage::onCancel()
{
    if (m_sheet)
        m_sheet->onCommandMessage(DialogResult::Cancel);
}

void PropertyPage::setModified(bool modified)
{
    m_modified = modified;
    if (m_sheet)
        m_sheet->updateApplyButton();
}

bool PropertySheetBridge::createPage(PropertyPage& page, PropertySheet* sheet, QWidget* container)
{
    // Set before the window is made, so that OK, Cancel and setModified reach the sheet even while
    // the page is starting up.
    page.m_sheet = sheet;
    if (page.exists())
        return true;
    if (!page.createWindow(sheet, true))
        return false;
    widgetOf(page)->setParent(container);
    widgetOf(page)->move(0, 0);
    // The page's widget is the filter's parent, so the filter goes when the widget does.
    widgetOf(page)->installEventFilter(new PageEnterFilter(page, widgetOf(page)));
    widgetOf(page)->show();
    // A page's own start: the exchange loads its controls.
    page.onInitDialog();
    return true;
}

// The toolkit side of the sheet. The pointers are null until doModal fills them, and containers
// has one entry for each page, in the order of m_pages. While switching is set, the tab signal is
// ignored.
struct PropertySheet::Parts {
    SheetWidget* dialog = nullptr;
    QTabWidget* tabs = nullptr;
    std::vector<QWidget*> containers;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* help = nullptr;
    bool switching = false;
};

PropertySheet::PropertySheet(const std::string& caption, Window* parent, int firstPage)
    : m_caption(caption), m_firstPage(firstPage), m_parts(std::make_unique<Parts>())
{
    // No widget yet; doModal attaches the dialog when it is made.
    attachWidget(*this, nullptr, parent);
}

PropertySheet::~PropertySheet()
{
    destroy();
}

void PropertySheet::addPage(PropertyPage* page)
{
    // Only the pointer is kept: the caller owns the page and must keep it alive while the sheet
    // uses it.
    if (page)
        m_pages.push_back(page);
}

PropertyPage* PropertySheet::page(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)];
}

// Leaves the current page, then creates and shows the next. Fails for an index out of range, while
// no dialog is up, or when the current page's onKillActive refuses; m_active is then unchanged.
bool PropertySheet::setActivePage(int index)
{
    PropertyPage* next = page(index);
    if (!next || !m_parts->tabs)
        return false;
    if (index == m_active)
        return true;
    // Must come before any change: the page saves its controls here and may refuse to be left.
    if (PropertyPage* current = activePage(); current && current->exists() && !current->onKillActive())
        return false;
    PropertySheetBridge::createPage(*next, this, m_parts->containers[static_cast<std::size_t>(index)]);
    next->onSetActive();
    m_active = index;
    // The tab change below emits currentChanged; the flag keeps that signal from starting a second
    // switch. When the user clicked the tab, the index is already current.
    m_parts->switching = true;
    m_parts->tabs->setCurrentIndex(index);
    m_parts->switching = false;
    return true;
}

int PropertySheet::doModal()
{
    // Without a parent that has a widget, the main window's widget is used, or none at all.
    QWidget* parentWidget = parentWindow() && widgetOf(*parentWindow())
        ? widgetOf(*parentWindow())
        : (Window::mainWindow() ? widgetOf(*Window::mainWindow()) : nullptr);
    auto* dialog = new SheetWidget(*this, parentWidget);
    dialog->setWindowTitle(QString::fromStdString(cp1252ToUtf8(m_caption)));
    dialog->setFont(dialogFont(8));
    // Modal to its owner only, as a dialog is (Dialog::doModal).
    dialog->setWindowModality(Qt::WindowModal);
    m_parts->dialog = dialog;
    attachWidget(*this, dialog, parentWindow());

    auto* layout = new QVBoxLayout(dialog);
    m_parts->tabs = new QTabWidget(dialog);
    layout->addWidget(m_parts->tabs);
    QSize pageSize(0, 0);
    for (PropertyPage* p : m_pages) {
        DialogBaseUnits base = dialogBaseUnits(p->dialogTemplate().fontFace, p->dialogTemplate().fontPointSize);
        Size size = dialogUnitsToPixels(p->dialogTemplate().bounds.size(), base);
        // Takes the larger value in each direction: pages of 200x150 and 180x220 give 200x220, so
        // the sheet keeps its size when pages change.
        pageSize = pageSize.expandedTo(QSize(size.width, size.height));
        auto* container = new QWidget;
        // The pages' grey reaches the edges of the tab, whatever the page's size.
        container->setAutoFillBackground(true);
        QPalette palette = container->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        container->setPalette(palette);
        m_parts->containers.push_back(container);
        m_parts->tabs->addTab(container, QString::fromStdString(cp1252ToUtf8(p->title())));
    }
    // A second loop, because the largest size is known only after all pages are measured.
    for (QWidget* container : m_parts->containers)
        container->setMinimumSize(pageSize);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto makeButton = [&](const char* text, int id) {
        auto* button = new QPushButton(QString::fromLatin1(text), dialog);
        // Keeps a focused button from becoming the default in place of OK.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, dialog, [this, id] { onCommandMessage(id); });
        buttons->addWidget(button);
        return button;
    };
    m_parts->ok = makeButton("OK", DialogResult::OK);
    m_parts->ok->setDefault(true);
    m_parts->cancel = makeButton("Cancel", DialogResult::Cancel);
    m_parts->apply = makeButton("&Apply Now", SheetCommand::ApplyNow);
    m_parts->help = makeButton("&Help", SheetCommand::Help);
    m_parts->apply->setEnabled(false);
    layout->addLayout(buttons);
    // Called once the buttons exist, so a subclass can hide or disable them here, but before any
    // page is created.
    onCreate();

    // Connected only after the tabs are added, since adding the first one changes the current
    // index and would activate page 0 ahead of m_firstPage.
    QObject::connect(m_parts->tabs, &QTabWidget::currentChanged, dialog, [this](int index) {
        if (m_parts->switching)
            return;
        // The toolkit has already moved to the clicked tab; when the page refuses to be left, the
        // tab bar is put back to m_active.
        if (!setActivePage(index)) {
            m_parts->switching = true;
            m_parts->tabs->setCurrentIndex(m_active);
            m_parts->switching = false;
        }
    });

    m_result = 0;
    // A first page out of range falls back to page 0.
    int first = (m_firstPage >= 0 && m_firstPage < pageCount()) ? m_firstPage : 0;
    if (pageCount() > 0)
        setActivePage(first);
    dialog->adjustSize();
    centerOn(parentWindow());
    // Setting a hook returns the previous one, so it is read by swapping in an empty hook and
    // putting it straight back.
    auto hook = Dialog::setModalHook({});
    Dialog::setModalHook(hook);
    if (hook) {
        // Tests drive sheets through the same hook as dialogs: they reach the
        // sheet through the active page.
        QMetaObject::invokeMethod(
            dialog,
            [this, hook] {
                if (PropertyPage* p = activePage())
                    hook(*p);
            },
            Qt::QueuedConnection);
    }
    dialog->exec();
    // Copied before the teardown below, so that nothing done there can change the answer.
    int result = m_result;
    // The pages' windows go with the sheet.
    for (PropertyPage* p : m_pages)
        if (p->exists())
            p->destroy();
    // Cleared so that the next doModal starts with matching indexes; with tabs null, setActivePage
    // refuses until then.
    m_parts->containers.clear();
    m_parts->tabs = nullptr;
    m_active = -1;
    destroy();
    return result;
}

void PropertySheet::endDialog(int result)
{
    m_result = result;
    if (m_parts->dialog && exists())
        m_parts->dialog->done(result);
}

void PropertySheet::onSheetOK()
{
    // Only the active page needs saving here, since the others saved when they were left. If it
    // refuses, the sheet stays open.
    if (PropertyPage* current = activePage(); current && current->exists() && !current->onKillActive())
        return;
    // Pages never shown have no window and are skipped: with three pages and only 0 and 2 visited,
    // two calls are made.
    for (PropertyPage* p : m_pages)
        if (p->exists())
            p->onPageOK();
    endDialog(DialogResult::OK);
}

void PropertySheet::onApplyNow()
{
    if (PropertyPage* current = activePage(); current && current->exists() && !current->onKillActive())
        return;
    // The first page that refuses stops the round, and all modified marks stay, also those of
    // pages already applied.
    for (PropertyPage* p : m_pages)
        if (p->exists() && !p->onApply())
            return;
    // Each call refreshes Apply Now; the button goes grey once the last mark is cleared.
    for (PropertyPage* p : m_pages)
        p->setModified(false);
}

void PropertySheet::onSheetCancel()
{
    for (PropertyPage* p : m_pages)
        if (p->exists())
            p->onPageCancel();
    endDialog(DialogResult::Cancel);
}

void PropertySheet::onCommandMessage(int id)
{
    // A subclass may take any command first, OK and Cancel included. Help has no case below, so it
    // acts only if taken here.
    if (handleCommand(id))
        return;
    switch (id) {
    case DialogResult::OK:
        onSheetOK();
        break;
    case DialogResult::Cancel:
        onSheetCancel();
        break;
    case SheetCommand::ApplyNow:
        onApplyNow();
        break;
    default:
        break;
    }
}

void PropertySheet::updateApplyButton()
{
    // A page may be marked modified before doModal has made the button.
    if (!m_parts->apply)
        return;
    bool modified = false;
    for (PropertyPage* p : m_pages)
        modified = modified || p->isModified();
    // One modified page is enough to enable the button, so clearing one mark does not disable it
    // while another remains.
    m_parts->apply->setEnabled(modified);
}

bool PropertySheet::isApplyEnabled() const
{
    return m_parts->apply && m_parts->apply->isEnabled();
}

void PropertySheet::showSheetButton(int id, bool shown)
{
    // Before doModal makes the buttons, or for an unknown id, this does nothing.
    if (QWidget* button = PropertySheetBridge::buttonWidget(*this, id))
        button->setVisible(shown);
}

void PropertySheet::enableSheetButton(int id, bool enabled)
{
    if (QWidget* button = PropertySheetBridge::buttonWidget(*this, id))
        button->setEnabled(enabled);
}

bool PropertySheet::isSheetButtonShown(int id) const
{
    QWidget* button = PropertySheetBridge::buttonWidget(*this, id);
    // isHidden rather than isVisible: a button not hidden on purpose counts as shown even before
    // the dialog itself is on screen.
    return button && !button->isHidden();
}

QWidget* buttonWidgetOf(const PropertySheet& sheet, int id)
{
    return PropertySheetBridge::buttonWidget(sheet, id);
}

QWidget* PropertySheetBridge::buttonWidget(const PropertySheet& sheet, int id)
{
    const PropertySheet::Parts& parts = *sheet.m_parts;
    switch (id) {
    case DialogResult::OK:
        return parts.ok;
    case DialogResult::Cancel:
        return parts.cancel;
    case SheetCommand::ApplyNow:
        return parts.apply;
    case SheetCommand::Help:
        return parts.help;
    default:
        return nullptr;
    }
}

} // namespace platform
