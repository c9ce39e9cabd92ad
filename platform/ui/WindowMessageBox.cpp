// Message boxes over the toolkit's message box.

#include "platform/ui/WindowMessageBox.h"
#include "platform/ui/WindowBridge.h"
#include "platform/ui/DialogFramePrivate.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <map>

namespace platform {

namespace {

// The toolkit sizes a message box by its text and buttons; a window manager
// cuts a caption wider than that ("H... ex" over a short text). The box is
// made wide enough for the caption in a bold title font, with room for the
// title bar's icon and close box, within most of the screen.
void widenForCaption(QMessageBox& box)
{
    QFont title = box.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.15);
    // A caption measuring 300 pixels asks for 396. On a screen with 1,920 usable pixels the limit
    // below holds any result to 1,440.
    int wanted = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + CaptionRoom;
    if (const QScreen* screen = box.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 3 / 4);
    // The spacer takes a new row of zero height across all columns, so it widens the grid without
    // moving the text or the buttons. A box whose layout is not a grid keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

// Builds a fresh box for each request and blocks in exec until it closes. The answer is looked up
// from the clicked button, because exec's own return value is opaque for buttons added by text and
// role.
int runWindowMessageBox(const MessageBoxRequest& request)
{
    QWidget* parent = Window::mainWindow() ? widgetOf(*Window::mainWindow()) : nullptr;
    std::string caption = request.caption.empty() ? loadString(StringId::ApplicationTitle) : request.caption;
    if (caption.empty())
        caption = "Homelex";
    QMessageBox box(parent);
    useDialogFrame(box);
    box.setWindowTitle(QString::fromStdString(cp1252ToUtf8(caption)));
    box.setText(QString::fromStdString(cp1252ToUtf8(request.text)));
    // Plain text keeps the toolkit from taking angle brackets in a request's text for markup.
    box.setTextFormat(Qt::PlainText);
    // The icon is one value within the masked bits, not a set of flags, so it is compared whole; a
    // value not listed shows no icon.
    switch (request.style & MB_ICONMASK) {
    case MB_ICONHAND:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONASTERISK:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    static const std::map<int, const char*> names = {{IDOK, "OK"},        {IDCANCEL, "Cancel"},  {IDABORT, "&Abort"},
                                                     {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}, {IDYES, "&Yes"},
                                                     {IDNO, "&No"}};
    // Each result listed here needs an entry in names, since names.at throws for a missing one.
    std::vector<int> results = messageBoxButtons(request.style);
    std::map<QAbstractButton*, int> byButton;
    int defaultResult = defaultMessageBoxResult(request.style);
    int escapeResult = defaultResult;
    for (int result : results) {
        QMessageBox::ButtonRole role =
            result == IDCANCEL || result == IDNO ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* button = box.addButton(QString::fromLatin1(names.at(result)), role);
        byButton[button] = result;
        if (result == defaultResult)
            box.setDefaultButton(button);
        if (result == IDCANCEL)
            box.setEscapeButton(button);
    }
    for (int result : results)
        if (result == IDCANCEL)
            escapeResult = IDCANCEL;
    // Must follow setWindowTitle, whose caption it measures, and precede exec, so that the box is
    // laid out with the spacer in place.
    widenForCaption(box);
    box.exec();
    // When no added button is reported as clicked, the answer is Cancel if the style offers it,
    // else the default result.
    auto it = byButton.find(box.clickedButton());
    return it == byButton.end() ? escapeResult : it->second;
}

void installWindowMessageBoxes()
{
    setMessageBoxHandler(runWindowMessageBox);
}

} // namespace platform
