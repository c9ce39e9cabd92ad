// The open and save dialogs over the toolkit's file dialog.

#include "platform/ui/FileDialog.h"
#include "platform/ui/WindowBridge.h"
#include "platform/ui/DialogFramePrivate.h"

#include "platform/files/PathLookup.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/FileDialogFolder.h"
#include "platform/ui/Window.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {

namespace {

FileDialogHandler& handler()
{
    static FileDialogHandler current;
    return current;
}

// "Name|*.a;*.b|All|*.*||" -> "Name (*.a *.b);;All (*.*)"; a name that
// already shows its patterns ("Homelex Files (*.hlx)", as the document
// template's string has it) is taken as it is.
QStringList toQtFilters(const std::string& filter)
{
    QStringList parts = QString::fromStdString(cp1252ToUtf8(filter)).split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (parts[i].endsWith(QStringLiteral("(%1)").arg(patterns)))
            result << parts[i];
        else
            result << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return result;
}

} // namespace

FileDialogHandler setFileDialogHandler(FileDialogHandler replacement)
{
    FileDialogHandler previous = std::move(handler());
    handler() = std::move(replacement);
    return previous;
}

std::optional<std::string> runFileDialog(Window* owner, FileDialogOptions& options)
{
    // A file name with a folder (the document's own path) starts there.
    if (options.initialFolder.empty() && nativePath(options.fileName).parent_path().empty())
        options.initialFolder = fileDialogStartFolder();
    if (handler()) {
        std::optional<std::string> chosen = handler()(options);
        if (chosen)
            rememberFileDialogChoice(*chosen);
        return chosen;
    }
    QWidget* parent = owner ? widgetOf(*owner) : (Window::mainWindow() ? widgetOf(*Window::mainWindow()) : nullptr);
    QFileDialog dialog(parent);
    useDialogFrame(dialog);
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    dialog.setAcceptMode(options.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(options.open && options.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!options.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setWindowTitle(QString::fromStdString(
        cp1252ToUtf8(options.title.empty() ? (options.open ? "Open" : "Save As") : options.title)));
    QStringList filters = toQtFilters(options.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = std::clamp(options.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!options.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(cp1252ToUtf8(options.defaultExtension)));
    if (!options.initialFolder.empty())
        dialog.setDirectory(QString::fromStdString(cp1252ToUtf8(options.initialFolder)));
    if (!options.fileName.empty())
        dialog.selectFile(QString::fromStdString(cp1252ToUtf8(options.fileName)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    options.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    const std::string chosen = utf8ToCp1252(dialog.selectedFiles().front().toStdString());
    rememberFileDialogChoice(chosen);
    return chosen;
}

} // namespace platform
