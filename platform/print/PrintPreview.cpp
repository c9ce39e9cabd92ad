// The print preview over QPrintPreviewDialog (see PrintPreview.h): its
// pages drawn through a Printer lent the preview's toolkit printer, its
// Print button turned into a request to the caller, the page set-up and
// orientation buttons taken away, a Close button and the paging keys added.

#include "platform/print/PrintPreview.h"
#include "platform/print/PrintPreviewImplementation.h"

#include "platform/print/PrintDialog.h"
#include "platform/print/PrinterImplementation.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/DialogFramePrivate.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowBridge.h"

#include <QAction>
#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace platform {

namespace {

PrintPreview::ShownHook& shownHook()
{
    static PrintPreview::ShownHook hook;
    return hook;
}

// The preview's own button with that (untranslated) text.
QAction* previewAction(QPrintPreviewDialog& dialog, const char* text)
{
    const QString wanted = QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == wanted)
            return action;
    return nullptr;
}

// The printer a print would start from; a letter page when there is none.
std::unique_ptr<Printer> previewPrinter()
{
    if (std::unique_ptr<Printer> printer = openApplicationPrinter())
        return printer;
    auto letter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    letter->setOutputFormat(QPrinter::PdfFormat);
    setUpLetterPage(*letter);
    return std::make_unique<Printer>(std::make_unique<Printer::Implementation>(std::move(letter), std::string()));
}

// Page Down and Page Up turn the page; Ctrl+Home and Ctrl+End go to the
// first and the last page. Keys for the preview's window only.
class PagingKeys : public QObject {
public:
    PagingKeys(QWidget& window, PrintPreview& preview) : m_window(window), m_preview(preview) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
            || static_cast<QWidget*>(watched)->window() != &m_window)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool control = key->modifiers() == Qt::ControlModifier;
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (plain && key->key() == Qt::Key_PageDown)
            m_preview.nextPage();
        else if (plain && key->key() == Qt::Key_PageUp)
            m_preview.previousPage();
        else if (control && key->key() == Qt::Key_Home)
            m_preview.setCurrentPage(1);
        else if (control && key->key() == Qt::Key_End)
            m_preview.setCurrentPage(m_preview.pageCount());
        else
            return false;
        return true;
    }

private:
    QWidget& m_window;
    PrintPreview& m_preview;
};

} // namespace

PrintPreview::ShownHook PrintPreview::setShownHook(ShownHook hook)
{
    ShownHook previous = std::move(shownHook());
    shownHook() = std::move(hook);
    return previous;
}

PrintPreview::PrintPreview(Window* owner, std::string title, DrawPages drawPages)
    : m_implementation(std::make_unique<Implementation>())
{
    m_implementation->owner = owner;
    m_implementation->title = std::move(title);
    m_implementation->drawPages = std::move(drawPages);
}

PrintPreview::~PrintPreview() = default;

PrintPreview::Outcome PrintPreview::run()
{
    Implementation& d = *m_implementation;
    d.outcome = Outcome::Closed;
    d.printer = previewPrinter();
    QWidget* ownerWidget = d.owner ? widgetOf(*d.owner) : nullptr;
    QPrintPreviewDialog dialog(d.printer->implementation().printer, ownerWidget);
    useDialogFrame(dialog);
    dialog.setWindowTitle(QString::fromStdString(cp1252ToUtf8(d.title)));
    d.dialog = &dialog;
    d.pages = dialog.findChild<QPrintPreviewWidget*>();

    // The pages, drawn into the preview's printer while it records them.
    d.shownOnce = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this, &d](QPrinter* target) {
        Printer pages(std::make_unique<Printer::Implementation>(target));
        if (d.drawPages)
            d.drawPages(pages);
        // The preview takes the pages in once this returns; the hook sees
        // them after that.
        if (!d.shownOnce && shownHook()) {
            d.shownOnce = true;
            QTimer::singleShot(0, d.dialog, [this] {
                if (shownHook())
                    shownHook()(*this);
            });
        }
    });

    // Print hands the print to the caller, whose print dialog chooses the
    // printer; what the toolkit would change here a print would not follow.
    if (QAction* print = previewAction(dialog, "Print")) {
        QObject::disconnect(print, &QAction::triggered, nullptr, nullptr);
        QObject::connect(print, &QAction::triggered, &dialog, [this] { requestPrint(); });
    }
    for (const char* hidden : {"Page setup", "Portrait", "Landscape"})
        if (QAction* action = previewAction(dialog, hidden))
            action->setVisible(false);
    if (QToolBar* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* closeAction = bar->addAction(QStringLiteral("Close"));
        QObject::connect(closeAction, &QAction::triggered, &dialog, [this] { close(); });
    }
    // The paging keys, wherever the focus is in the preview (the page
    // number's box among them).
    PagingKeys pagingKeys(dialog, *this);
    qApp->installEventFilter(&pagingKeys);

    // Over the owner's window, as large, so that a page is seen whole.
    if (ownerWidget && ownerWidget->window()->isVisible())
        dialog.setGeometry(ownerWidget->window()->geometry());
    else
        dialog.resize(800, 900);

    dialog.exec();
    qApp->removeEventFilter(&pagingKeys);
    d.dialog = nullptr;
    d.pages = nullptr;
    d.printer.reset();
    return d.outcome;
}

int PrintPreview::pageCount() const
{
    return m_implementation->pages ? m_implementation->pages->pageCount() : 0;
}

int PrintPreview::currentPage() const
{
    return m_implementation->pages ? m_implementation->pages->currentPage() : 0;
}

void PrintPreview::setCurrentPage(int page)
{
    if (m_implementation->pages && pageCount() > 0)
        m_implementation->pages->setCurrentPage(std::clamp(page, 1, pageCount()));
}

void PrintPreview::nextPage()
{
    setCurrentPage(currentPage() + 1);
}

void PrintPreview::previousPage()
{
    setCurrentPage(currentPage() - 1);
}

void PrintPreview::drawPagesOn(Printer& printer)
{
    if (m_implementation->drawPages)
        m_implementation->drawPages(printer);
}

void PrintPreview::requestPrint()
{
    if (!m_implementation->dialog)
        return;
    m_implementation->outcome = Outcome::PrintRequested;
    m_implementation->dialog->accept();
}

void PrintPreview::close()
{
    if (m_implementation->dialog)
        m_implementation->dialog->reject();
}

} // namespace platform
