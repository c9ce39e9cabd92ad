// The application object: its commands, the recent files and the run.

#include "platform/ui/Application.h"

#include "platform/ui/Document.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"

#include <QApplication>

namespace platform {

namespace {
// Set by the constructor and cleared by the destructor, so instance() is valid from the first line
// of construction until the template and its documents are gone.
Application* g_application = nullptr;
}

Application::Application()
{
    // With two objects alive the later one wins; the destructor clears the pointer only if it
    // still names the object being destroyed.
    g_application = this;
    // The handlers are lambdas that call the virtual methods, so a subclass that overrides
    // onFileNew or onFileOpen gets the command without registering it again.
    addCommand(DocumentCommand::FileNew, [this] { onFileNew(); });
    addCommand(DocumentCommand::FileOpen, [this] { onFileOpen(); });
    addCommandRange(DocumentCommand::FirstRecentFile, DocumentCommand::FirstRecentFile + 15,
                    [this](int id) { onOpenRecentFile(id); });
    addUpdateHandler(DocumentCommand::FirstRecentFile,
                     [this](CommandState& state) { state.enabled = !m_recentFiles.isEmpty(); });
    addCommand(DocumentCommand::AppExit, [this] { onAppExit(); });
}

Application::~Application()
{
    // Documents close while the template and instance() still exist, since closing code may reach
    // the application through either. After run() this is a second call.
    if (m_template)
        m_template->closeAllDocuments();
    m_template.reset();
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::instance()
{
    return g_application;
}

void Application::setDocumentTemplate(std::unique_ptr<SingleDocumentTemplate> documentTemplate)
{
    m_template = std::move(documentTemplate);
}

FrameWindow* Application::mainFrame() const
{
    return m_template ? m_template->frame() : nullptr;
}

void Application::loadStandardProfileSettings()
{
    if (!m_profilePath.empty())
        m_recentFiles.read(m_profilePath);
}

void Application::addToRecentFileList(const std::string& path)
{
    m_recentFiles.add(path);
}

void Application::onFileNew()
{
    if (m_template)
        m_template->openDocumentFile(std::nullopt);
}

void Application::onFileOpen()
{
    if (!m_template)
        return;
    FileDialogOptions options;
    options.open = true;
    options.fileMustExist = true;
    std::string filterName = m_template->documentString(DocumentString::FilterName);
    std::string extension = m_template->documentString(DocumentString::FilterExtension);
    // The filter is built only when both strings are there: "Text" and ".txt" give "Text|*.txt|All
    // Files (*.*)|*.*||". Otherwise the dialog keeps the default filter of its options.
    if (!filterName.empty() && !extension.empty())
        options.filter = filterName + "|*" + extension + "|All Files (*.*)|*.*||";
    std::optional<std::string> path = runFileDialog(mainFrame(), options);
    if (path)
        openDocumentFile(*path);
}

Document* Application::openDocumentFile(const std::string& path)
{
    if (!m_template)
        return nullptr;
    return m_template->openDocumentFile(path);
}

void Application::onOpenRecentFile(int command)
{
    int index = command - DocumentCommand::FirstRecentFile;
    // The command range is fixed but the list can be shorter, so a command past its end does
    // nothing.
    if (index < 0 || index >= static_cast<int>(m_recentFiles.entries().size()))
        return;
    // A copy, because opening the document may change the list and a reference could then name
    // another entry.
    std::string path = m_recentFiles.entries()[static_cast<std::size_t>(index)];
    // A file that no longer opens leaves the list.
    if (!openDocumentFile(path)) {
        const auto& entries = m_recentFiles.entries();
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            if (entries[static_cast<std::size_t>(i)] == path)
                m_recentFiles.remove(i);
    }
}

void Application::onAppExit()
{
    if (FrameWindow* frame = mainFrame())
        frame->close();
}

int Application::exitInstance()
{
    if (!m_profilePath.empty())
        m_recentFiles.write(m_profilePath);
    return 0;
}

void Application::postQuit(int exitCode)
{
    // Queued rather than called at once: Qt ignores an exit() made before a loop runs, while a
    // queued call waits for the loop and comes after the events already posted.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

int Application::run()
{
    // A failed start still closes documents and runs exitInstance, so the recent files are
    // written, and the result is 1 whatever exitInstance returns.
    if (!initInstance()) {
        if (m_template)
            m_template->closeAllDocuments();
        exitInstance();
        return 1;
    }
    int result = 0;
    // Without a visible main window the loop is skipped, as no window would be there to end it.
    if (mainFrame() && mainFrame()->isVisible())
        result = QApplication::exec();
    if (m_template)
        m_template->closeAllDocuments();
    // Runs after the documents are closed, so a change to the recent files made while closing is
    // still written.
    int exitCode = exitInstance();
    // A nonzero code from the loop wins: postQuit(3) gives 3, while postQuit(0) gives whatever
    // exitInstance returns.
    return result != 0 ? result : exitCode;
}

} // namespace platform
