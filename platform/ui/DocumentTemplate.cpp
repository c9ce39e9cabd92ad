// The single-document template: one frame, one view and one document for
// the run, made by the first new or open and reused by every later one.

#include "platform/ui/DocumentTemplate.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/View.h"

namespace platform {

// Builds the document, frame and view from three factories on the first openDocumentFile and
// reuses them afterwards. A later call first passes the document's save prompt; then the
// document's new or open step runs, and only after its success does initialUpdateFrame update the
// view and show the frame. If the first step fails, everything just created is dropped again. The
// template owns all three objects and releases the view and frame before the document they refer
// to.
SingleDocumentTemplate::SingleDocumentTemplate(int resourceId, DocumentFactory document, FrameFactory frame,
                                               ViewFactory view)
    : m_resourceId(resourceId),
      m_makeDocument(std::move(document)),
      m_makeFrame(std::move(frame)),
      m_makeView(std::move(view))
{}

SingleDocumentTemplate::~SingleDocumentTemplate()
{
    closeAllDocuments();
}

// Steps over as many newlines as the enum value. In "Title\nPlan\n\nPlans\n.pln", FilterExtension
// (4) gives ".pln", and RegistryFileTypeId (5) gives an empty string because there is no fifth
// newline.
std::string SingleDocumentTemplate::documentString(DocumentString which) const
{
    std::string all = loadString(m_resourceId);
    int wanted = static_cast<int>(which);
    std::size_t start = 0;
    for (int i = 0; i < wanted; ++i) {
        std::size_t newline = all.find('\n', start);
        if (newline == std::string::npos)
            return std::string();
        start = newline + 1;
    }
    std::size_t end = all.find('\n', start);
    return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void SingleDocumentTemplate::setDefaultTitle(Document& document) const
{
    std::string name = documentString(DocumentString::DocumentName);
    if (name.empty())
        name = loadString(StringId::Untitled);
    document.setTitle(name);
}

bool SingleDocumentTemplate::createFrame()
{
    m_document = m_makeDocument();
    if (!m_document)
        return false;
    // Set before the frame loads, so the document can already read its template's strings.
    m_document->setDocumentTemplate(this);
    m_frame = m_makeFrame();
    if (!m_frame)
        return false;
    // The view comes before the frame's own start, so that the frame's
    // creation can reach its document as the program's frames expect.
    m_view = m_makeView();
    if (!m_frame->loadFrame(m_resourceId)) {
        m_view.reset();
        m_frame.reset();
        m_document.reset();
        return false;
    }
    // A factory may return no view; the frame then stands without one.
    if (m_view && !m_view->create(m_frame.get(), m_document.get())) {
        m_frame->destroy();
        m_view.reset();
        m_frame.reset();
        m_document.reset();
        return false;
    }
    Window::setMainWindow(m_frame.get());
    return true;
}

void SingleDocumentTemplate::initialUpdateFrame(bool makeVisible)
{
    if (m_view)
        m_view->onInitialUpdate();
    m_frame->updateFrameTitle();
    if (makeVisible)
        m_frame->activateFrame(ShowCommand::Normal);
}

Document* SingleDocumentTemplate::openDocumentFile(const std::optional<std::string>& path, bool makeVisible)
{
    // Tells a first document, which is dropped on failure, from a reused one, which must survive
    // it.
    bool created = false;
    if (m_document) {
        if (!m_document->saveModified())
            return nullptr;
    } else {
        if (!createFrame())
            return nullptr;
        created = true;
    }
    Document& document = *m_document;
    auto dropCreated = [this] {
        if (m_frame)
            m_frame->destroy();
        // Compared while m_frame still holds the pointer; the main window must not point to a
        // deleted frame.
        if (Window::mainWindow() == m_frame.get())
            Window::setMainWindow(nullptr);
        m_view.reset();
        m_frame.reset();
        m_document.reset();
    };
    if (!path) {
        setDefaultTitle(document);
        if (!document.onNewDocument()) {
            if (created)
                dropCreated();
            return nullptr;
        }
    } else {
        // With the flag cleared, a set flag after a failed open means that the open touched the
        // contents. If the user answered No to the prompt and the open then fails untouched, the
        // old flag returns and the edits still prompt next time.
        bool wasModified = document.isModified();
        document.setModifiedFlag(false);
        if (!document.onOpenDocument(*path)) {
            // The document reported what failed.
            if (created) {
                dropCreated();
            } else if (!document.isModified()) {
                document.setModifiedFlag(wasModified);
            } else {
                // The failed open changed the document: start afresh.
                setDefaultTitle(document);
                if (!document.onNewDocument())
                    return nullptr;
            }
            return nullptr;
        }
        document.setPathName(*path);
    }
    initialUpdateFrame(makeVisible);
    return &document;
}

// Shows no save prompt. The document closes while its view and frame still exist. A second call,
// as from the destructor, finds null pointers and does nothing.
void SingleDocumentTemplate::closeAllDocuments()
{
    if (m_document)
        m_document->onCloseDocument();
    if (m_frame) {
        m_frame->destroy();
        if (Window::mainWindow() == m_frame.get())
            Window::setMainWindow(nullptr);
    }
    m_view.reset();
    m_frame.reset();
    m_document.reset();
}

} // namespace platform
