// The single-document template: joins one document class, one frame class
// and one view class under one resource number (menu, accelerators and the
// document string "window title\ndocument name\nfile-new name\nfilter
// name\nextension\nregistry type\nregistry name"). The first new or opened
// document creates the frame, the view and the document; every later one
// reuses them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Document;
class FrameWindow;
class View;

enum class DocumentString {
    WindowTitle = 0,
    DocumentName = 1,
    FileNewName = 2,
    FilterName = 3,
    FilterExtension = 4,
    RegistryFileTypeId = 5,
    RegistryFileTypeName = 6,
};

class SingleDocumentTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using FrameFactory = std::function<std::unique_ptr<FrameWindow>()>;
    using ViewFactory = std::function<std::unique_ptr<View>()>;

    SingleDocumentTemplate(int resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~SingleDocumentTemplate();
    SingleDocumentTemplate(const SingleDocumentTemplate&) = delete;
    SingleDocumentTemplate& operator=(const SingleDocumentTemplate&) = delete;

    int resourceId() const { return m_resourceId; }
    std::string documentString(DocumentString which) const;

    // No path: a new document. With a path: the document opens it. The
    // document's save prompt comes first. nullptr when the user cancelled
    // or the step failed (a failed open of the first document leaves
    // nothing; a failed open later leaves the previous document, or a new
    // one when the failure changed it).
    Document* openDocumentFile(const std::optional<std::string>& path, bool makeVisible = true);

    Document* document() const { return m_document.get(); }
    FrameWindow* frame() const { return m_frame.get(); }
    View* view() const { return m_view.get(); }

    // The document's close and the frame's destruction, at program exit.
    void closeAllDocuments();
    void setDefaultTitle(Document& document) const;

private:
    bool createFrame();
    void initialUpdateFrame(bool makeVisible);

    int m_resourceId;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<FrameWindow> m_frame;
    std::unique_ptr<View> m_view;
};

} // namespace platform
