// The title bar of the program's dialogs (its own, the message boxes, the
// file and print dialogs, the property sheets): a caption and a close box,
// no minimise or maximise button, as a dialog has. A window manager shows
// those two buttons on any window that does not say otherwise, and a modal
// dialog minimised away leaves its owner disabled with nothing to click.
// Internal to the layer.
#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

inline void useDialogFrame(QWidget& dialog)
{
    Qt::WindowFlags flags = dialog.windowFlags();
    flags &= ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog.setWindowFlags(flags);
}

// Some window managers draw the buttons whatever a window asks (openbox
// among them); a modal dialog minimised there comes back at once, since
// its owner cannot be used while it is away. For a dialog's changeEvent.
inline void keepModalDialogShown(QWidget& dialog, const QEvent& event)
{
    if (event.type() == QEvent::WindowStateChange && dialog.isModal() && dialog.isMinimized())
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.showNormal(); });
}

} // namespace platform
