// The document's life: construction, New, Open, Save and Save As, Close,
// and the messages it posts to the main window at each step.
#include "document/CHomelexDoc.h"

#include "document/CHomelexSrvrItem.h"
#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"
#include "document/CTemplateNameDlg.h"
#include "document/DocumentInterview.h"
#include "document/DocumentMessages.h"
#include "document/DocumentPassword.h"
#include "document/DocumentShell.h"
#include "document/DocumentView.h"
#include "document/InterviewStateStream.h"
#include "model/CIVQTemplate.h"
#include "model/ErrorReporter.h"
#include "model/ProgramFolders.h"
#include "model/ShellServices.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/CMemoryException.h"
#include "platform/files/PathLookup.h"
#include "platform/files/RegularFile.h"
#include "platform/message/MessageBox.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StringTable.h"

#include <filesystem>
#include <new>
#include <system_error>

using namespace platform;

namespace {

std::string& pendingFileName()
{
    static std::string name;
    return name;
}

// The document's own root: read-write, exclusive, transacted, so that
// nothing reaches the file before a save commits it.
constexpr std::uint32_t RootMode = StorageMode::ReadWrite | StorageMode::ShareExclusive | StorageMode::Transacted;
// The header of a file about to be opened is read with this mode (0x12).
constexpr std::uint32_t HeaderProbeMode = StorageMode::ReadWrite | StorageMode::ShareExclusive;
// Templates are read with others allowed to read them too (0x20).
constexpr std::uint32_t TemplateMode = StorageMode::Read | StorageMode::ShareDenyWrite;

std::string untitledText()
{
    std::string text = loadString(StringId::Untitled);
    return text.empty() ? "Untitled" : text;
}

// The file-name part of a path that may use either separator.
std::string fileNamePart(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void post(unsigned message, std::uintptr_t wParam = 0)
{
    documentShell().PostToMainWindow(message, wParam, 0);
}

void reportStepFailure(const std::exception& error, const std::string& path)
{
    ReportException(error, path);
}

} // namespace

CHomelexDoc::CHomelexDoc()
{
    m_clipboardFormat = Clipboard::registerFormat("Homelex 16 Content");
    RegisterCommands();
}

CHomelexDoc::~CHomelexDoc()
{
    DropParts();
}

bool CHomelexDoc::SetPendingFileName(const std::string& path)
{
    try {
        pendingFileName() = path;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

const std::string& CHomelexDoc::GetPendingFileName()
{
    return pendingFileName();
}

void CHomelexDoc::DropParts()
{
    // The answer store writes its open streams back into the root when it
    // goes; the root is released without a commit, so none of that reaches
    // the file.
    m_answerStore.reset();
    m_docInfo.reset();
    m_header.reset();
    m_summary.reset();
    m_safeKeep.reset();
    m_root.reset();
    m_rootIsTemporary = false;
    m_contents.clear();
    m_hasContents = false;
}

void CHomelexDoc::ResetViewState()
{
    if (m_view)
        m_view->ResetDocumentState();
}

bool CHomelexDoc::CreateTemporaryRoot()
{
    std::shared_ptr<Storage> root;
    const StorageStatus status = CompoundFile::create(
        std::filesystem::path(), StorageMode::Create | RootMode | StorageMode::DeleteOnRelease, root);
    if (!isSuccess(status)) {
        ReportStorageError(status, std::string());
        return false;
    }
    m_root = std::move(root);
    m_rootIsTemporary = true;
    return true;
}

bool CHomelexDoc::OpenAnswerStore()
{
    m_answerStore.reset();
    if (!m_root)
        return false;
    try {
        auto store = std::make_unique<CAnswerStore>();
        if (store->Open(m_root) != 0)
            return false;
        m_answerStore = std::move(store);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::string CHomelexDoc::TitleWithTemplate(const std::string& current, const std::string& templateTitle,
                                           bool dropExtension)
{
    std::string title = current;
    const std::size_t bracket = title.find('[');
    if (bracket != std::string::npos) {
        // What stands before the blank in front of the first "[".
        std::size_t end = bracket;
        if (end > 0 && title[end - 1] == ' ')
            --end;
        title.resize(end);
    }
    if (dropExtension) {
        const std::size_t dot = title.rfind('.');
        if (dot != std::string::npos)
            title.resize(dot);
    }
    return title + " [" + templateTitle + "]";
}

// --- New --------------------------------------------------------------------

bool CHomelexDoc::OnNewDocument()
{
    if (m_firstDocument) {
        pendingFileName().clear();
        if (!Document::onNewDocument())
            return false;
        m_firstDocument = false;
        return true;
    }
    m_loaded = false;
    m_convertedLayout = false;
    m_startMessagesPosted = false;
    documentShell().SetEditMode(EditMode::None);
    post(DocumentMessage::EndInterview);
    post(DocumentMessage::ShowInterviewMenu);
    DropParts();
    ResetViewState();
    if (!Document::onNewDocument()) {
        pendingFileName().clear();
        return false;
    }

    std::string path;
    if (pendingFileName().empty()) {
        const int result = documentShell().RunNewDocumentDialog(path);
        if (result < 0) {
            ReportError(ErrorKind::OutOfMemory, 0, std::string());
            return false;
        }
        if (result != DialogResult::OK) {
            m_docInfo.reset();
            return false;
        }
    } else {
        try {
            path = pendingFileName();
        } catch (const std::bad_alloc&) {
            pendingFileName().clear();
            return false;
        }
        pendingFileName().clear();
    }
    documentShell().UpdateMainWindow();

    if (!CreateTemporaryRoot() || !OpenAnswerStore() || !LoadTemplate(path))
        return false;

    const std::string templateFile = fileNamePart(path);
    m_summary->SetTemplate(templateFile);
    m_summary->SetAppName(documentShell().ApplicationTitle());
    m_safeKeep->SetSafeKeepString(SafeKeep::AppName, documentShell().ApplicationTitle());
    m_safeKeep->SetSafeKeepString(SafeKeep::Template, GetTemplateName());

    if (!InitDefaultAnswers())
        return false;

    m_startMessagesPosted = true;
    if (templateFile != QuestionnaireTemplate) {
        post(DocumentMessage::StartInterview);
        post(DocumentMessage::ResumeInterview);
        if (m_view)
            m_view->SetLayoutBuilt(false);
        m_loaded = true;
    } else {
        post(DocumentMessage::Questionnaire);
    }
    setModifiedFlag(false);
    setTitle(TitleWithTemplate(title(), GetTemplateTitle(), true));
    return true;
}

bool CHomelexDoc::LoadTemplate(std::string& path)
{
    try {
        m_docInfo = std::make_unique<CcsiDocInfo>();
        path = toUpper(path);
        if (!ReadTemplateStreams(path))
            return false;
        m_header = std::make_unique<CHeaderInfo>();
        m_summary = std::make_unique<CSummaryInfo>();
        m_safeKeep = std::make_unique<SafeKeepRecord>();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return false;
    }
    documentShell().SetEditMode(EditMode::None);
    return true;
}

bool CHomelexDoc::ReadTemplateStreams(const std::string& path)
{
    // The path came upper-cased; the file is found whatever its case.
    const auto resolved = resolvePath(path);
    std::shared_ptr<Storage> storage;
    if (!resolved || !isSuccess(CompoundFile::open(*resolved, TemplateMode, storage))) {
        ShowErrorText("Could not read CSI file.");
        return false;
    }
    try {
        m_docInfo->SerializeStreams(*storage, true);
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return false;
    } catch (const std::exception&) {
        // A damaged template: the file opened but does not load.
        ShowErrorText("Could not read CSI file.");
        m_docInfo = std::make_unique<CcsiDocInfo>();
        return false;
    }
    return true;
}

// --- Open -------------------------------------------------------------------

bool CHomelexDoc::OnOpenDocument(const std::string& path)
{
    m_conversionPath.clear();
    m_namedByConversion = false;
    m_loaded = false;
    m_startMessagesPosted = false;
    post(DocumentMessage::EndInterview);
    post(DocumentMessage::ShowInterviewMenu);
    DropParts();
    ResetViewState();

    const std::filesystem::path native = nativePath(path);
    // Only a regular file that can be read goes further: a FIFO would hang
    // the readers below, and a file that cannot be read is neither missing
    // nor damaged.
    const FileOpenResult readable = checkReadableFile(native);
    if (readable.problem == FileProblem::NotFound) {
        ShowErrorText(path + " does not exist.");
        return false;
    }
    if (!readable.ok()) {
        ShowErrorText(CannotReadText(path, readable));
        return false;
    }
    if (CompoundFile::isCompoundFile(native) != StorageStatus::Ok)
        return OpenOlderDataFile(path);
    if (!OpenCompoundDocument(path)) {
        // The file is not kept open (and locked) by an open that failed.
        m_answerStore.reset();
        m_root.reset();
        return false;
    }

    if (!m_convertedLayout && m_view)
        m_view->SetLayoutBuilt(false);
    m_loaded = true;
    m_convertedLayout = false;
    setModifiedFlag(false);
    // However it was opened (the Open dialog, the command line, a dropped
    // file, the recent-file list), the title the framework gives it next
    // carries the template's.
    m_titleAfterSave = true;
    PostStartMessages();
    return true;
}

bool CHomelexDoc::OpenCompoundDocument(const std::string& path)
{
    const std::filesystem::path native = nativePath(path);
    CHeaderInfo fileHeader;
    {
        std::shared_ptr<Storage> probe;
        const StorageStatus status = CompoundFile::open(native, HeaderProbeMode, probe);
        if (!isSuccess(status)) {
            ReportStorageError(status, path);
            return false;
        }
        try {
            fileHeader.ReadStream(*probe);
        } catch (const std::exception& error) {
            reportStepFailure(error, path);
            return false;
        }
    }
    if (fileHeader.HasPassword() && !AskPassword(fileHeader))
        return false;

    try {
        m_docInfo = std::make_unique<CcsiDocInfo>();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return false;
    }
    std::string templatePath;
    if (!FindTemplateFile(fileHeader, path, templatePath))
        return false;

    try {
        m_header = std::make_unique<CHeaderInfo>();
        m_summary = std::make_unique<CSummaryInfo>();
        m_safeKeep = std::make_unique<SafeKeepRecord>();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return false;
    }

    std::shared_ptr<Storage> root;
    const StorageStatus status = CompoundFile::open(native, RootMode, root);
    if (!isSuccess(status)) {
        ReportStorageError(status, path);
        return false;
    }
    m_root = root;
    m_rootIsTemporary = false;
    try {
        Serialize(*m_root, true);
    } catch (const std::exception& error) {
        reportStepFailure(error, path);
        return false;
    }
    // A document whose named answer streams are gone would take new answers
    // into slots that its old entries still claim, and save a file that no
    // longer opens: it is refused as the damaged file it is.
    if (!OpenAnswerStore() || m_answerStore->CheckDataStreams() != 0) {
        ReportError(ErrorKind::CorruptedFile, 0, path);
        return false;
    }
    return true;
}

bool CHomelexDoc::FindTemplateFile(const CHeaderInfo& header, const std::string& documentPath, std::string& path)
{
    // The code comes from the file: it may name a file, never a path. A
    // compound file without one (a template, a category file, a document
    // whose header is gone) is damaged as a document: the message names
    // the file the user chose.
    if (!header.HasSafeTemplateCode()) {
        ReportError(ErrorKind::CorruptedFile, 0, documentPath);
        return false;
    }
    try {
        const std::string name = header.GetTemplateCode() + ".CSI";
        if (auto found = resolvePath(GetCsiFolder() + name)) {
            path = windowsText(*found);
            return true;
        }
        if (shellServices().FindMediaFile(path, name, 5))
            return true;
        // Nothing would show why the document did not open.
        ShowErrorText(TemplateNotFoundText(documentPath, name));
        return false;
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return false;
    }
}

std::string CHomelexDoc::TemplateNotFoundText(const std::string& documentPath, const std::string& templateName)
{
    return documentPath + " cannot be opened: its template " + templateName
        + " is neither in the program's CSI folder nor on the program disc.";
}

std::string CHomelexDoc::CannotReadText(const std::string& path, const FileOpenResult& problem)
{
    return CannotReadFileText(path, problem);
}

bool CHomelexDoc::OpenOlderDataFile(const std::string& path)
{
    const std::filesystem::path native = nativePath(path);
    std::error_code error;
    if (!std::filesystem::exists(native, error)) {
        ShowErrorText(path + " does not exist.");
        return false;
    }
    // The conversion makes a new document from the template. An open at
    // start-up comes before the first New, which would only make the empty
    // document: the conversion makes a real one, and the start messages
    // are left to the view's first update as for any open at that time.
    const bool beforeFirstNew = m_firstDocument;
    m_firstDocument = false;
    auto fail = [&](const char* message) {
        if (message)
            ShowErrorText(message);
        m_firstDocument = beforeFirstNew;
        return false;
    };
    bool converted = false;
    bool cancelled = false;
    if (IsLegacyFileV6(native) || IsLegacyFileV7(native)) {
        CLegacyFile reader;
        std::uint16_t opened = 0;
        for (std::uint16_t version : {std::uint16_t(0x600), std::uint16_t(0x602), std::uint16_t(0x700)}) {
            if (reader.Open(native, version)) {
                opened = version;
                break;
            }
        }
        if (!opened)
            return fail(" InitOpen has failed !!! ");
        converted = ConvertLegacyFile(reader, opened, path, &cancelled);
    } else if (IsLegacyFileV5(native)) {
        CLegacyFileV5 reader;
        if (!reader.Open(native))
            return fail(" InitOpen has failed !!! ");
        converted = ConvertLegacyFileV5(reader, path, &cancelled);
    } else {
        return fail("Not a Compatible Data File!\n");
    }
    if (!converted)
        return fail(cancelled ? nullptr : " Cannot open this document. ");

    // The interview resumes in the converted document.
    m_header->SetSavedMode(EditMode::Interview);
    if (!m_convertedLayout && m_view)
        m_view->SetLayoutBuilt(false);
    m_loaded = true;
    m_convertedLayout = false;
    m_firstDocument = beforeFirstNew;
    // The framework names the document after the path it opened; the
    // document is the new file instead.
    m_namedByConversion = true;
    // The converted document starts anew, after the new one it was made in.
    m_startMessagesPosted = false;
    PostStartMessages();
    documentShell().RunConversionNotice();
    return true;
}

bool CHomelexDoc::AskPassword(const CHeaderInfo& header)
{
    return AskDocumentPassword(header);
}

// --- Streams ----------------------------------------------------------------

void CHomelexDoc::Serialize(Storage& root, bool loading)
{
    if (loading) {
        m_header->ReadStream(root);
        m_summary->ReadFromStorage(root);
        m_safeKeep->SerializeSafeKeepStream(root, true);
        m_docInfo = std::make_unique<CcsiDocInfo>();
        if (m_header->GetFormatWord2() == 1) {
            m_docInfo->SerializeStreams(root, true);
            if (m_view)
                m_view->SerializeCyclicEditorStream(root, true);
        }
        SerializeInterviewState(*m_docInfo->GetFlowTable(), root, true);
        std::shared_ptr<Stream> contents;
        m_contents.clear();
        m_hasContents =
            isSuccess(root.openStream(ContentsStreamName, StorageMode::Read | StorageMode::ShareExclusive, contents));
        if (m_hasContents) {
            m_contents.resize(static_cast<std::size_t>(contents->size()));
            std::size_t got = 0;
            contents->read(m_contents.data(), m_contents.size(), &got);
            m_contents.resize(got);
        }
        return;
    }
    m_header->SetFormatWord2(1);
    m_header->SetFormatWord3(1);
    m_header->SetFormatWord4(3);
    m_header->SetTemplateCode(m_docInfo->GetTemplateName());
    m_header->SetDocTitle(m_docInfo->GetTitle());
    m_header->SetFormatWord1(1);
    m_summary->SetLastAuthor(m_summary->GetAuthor());

    m_header->WriteStream(root);
    if (!m_summary->WriteToStorage(root))
        throw CFileException(CFileException::generic, -1, CSummaryInfo::StreamName);
    m_safeKeep->SerializeSafeKeepStream(root, false);
    m_docInfo->SerializeStreams(root, false);
    if (!m_firstDocument && m_view)
        m_view->SerializeCyclicEditorStream(root, false);
    SerializeInterviewState(*m_docInfo->GetFlowTable(), root, false);

    // The item list: kept as it was read; a document that never had one
    // gets the empty list (a count of 0).
    std::shared_ptr<Stream> contents;
    const StorageStatus status = root.createStream(
        ContentsStreamName, StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive, contents);
    if (!isSuccess(status))
        throwFileException(status, ContentsStreamName);
    const std::string bytes = m_hasContents ? m_contents : std::string(2, '\0');
    std::size_t written = 0;
    if (!isSuccess(contents->write(bytes.data(), bytes.size(), &written)) || written != bytes.size())
        throw CFileException(CFileException::diskFull, -1, ContentsStreamName);
}

// --- Save -------------------------------------------------------------------

bool CHomelexDoc::OnSaveDocument(const std::string& path)
{
    if (!m_docInfo || !m_root || !m_header || !m_summary || !m_safeKeep)
        return false;
    bool saved = false;
    const bool samePlace = !m_rootIsTemporary && !pathName().empty() && path == pathName();
    if (samePlace)
        saved = SaveInPlace();
    else
        saved = SaveToNewFile(path);
    if (!saved)
        return false;
    setModifiedFlag(false);
    AfterSaveTitle();
    m_titleAfterSave = true;
    return true;
}

void CHomelexDoc::setPathName(const std::string& path, bool addToRecentFiles)
{
    // After a conversion the framework names the document after the older
    // file it opened: the document is the new file it was saved as, never
    // the older one, which a later Save would overwrite.
    const bool converted = m_namedByConversion && !m_conversionPath.empty();
    m_namedByConversion = false;
    Document::setPathName(converted ? m_conversionPath : path, addToRecentFiles);
    if ((m_titleAfterSave || converted) && m_docInfo)
        setTitle(TitleWithTemplate(title(), GetTemplateTitle(), false));
    m_titleAfterSave = false;
}

void CHomelexDoc::AfterSaveTitle()
{
    // The framework sets the file title after the save; the template's
    // title follows it then. Here the title of an earlier save is kept up.
    const std::string templateTitle = GetTemplateTitle();
    std::string current = title();
    if (current.find(templateTitle) == std::string::npos || current.find('[') == std::string::npos)
        setTitle(TitleWithTemplate(current, templateTitle, false));
}

bool CHomelexDoc::SaveInPlace()
{
    try {
        if (m_answerStore) {
            const int result = m_answerStore->Commit();
            if (result != 0) {
                ReportError(ErrorKind::FileError, result, pathName());
                return false;
            }
        }
        Serialize(*m_root, false);
    } catch (const std::exception& error) {
        reportStepFailure(error, pathName());
        // The root keeps what this save wrote into it: the next save or a
        // close decides; the file itself is untouched.
        return false;
    }
    const StorageStatus status = m_root->commit();
    if (!isSuccess(status)) {
        ReportStorageError(status, pathName());
        return false;
    }
    return true;
}

bool CHomelexDoc::SaveToNewFile(const std::string& path)
{
    const std::filesystem::path target = nativePath(path);
    // The new file is written beside the target, as a temporary of it, and
    // replaces it only once complete; a save cut short leaves a file that
    // the target's next writer removes.
    std::filesystem::path beside;
    std::error_code ignored;
    // After a failure the document goes on in its old root, with its
    // answers, and the half-made file beside the target goes.
    auto fail = [&]() {
        std::filesystem::remove(beside, ignored);
        if (!m_answerStore || !m_answerStore->IsOpened())
            OpenAnswerStore();
        return false;
    };

    std::shared_ptr<Storage> oldRoot = m_root;
    {
        std::shared_ptr<Storage> newRoot;
        StorageStatus status = CompoundFile::createBeside(target, RootMode, newRoot, beside);
        if (!isSuccess(status)) {
            ReportStorageError(status, path);
            return fail();
        }
        try {
            if (m_answerStore) {
                const int result = m_answerStore->Commit();
                if (result != 0) {
                    ReportError(ErrorKind::FileError, result, path);
                    return fail();
                }
            }
            // The answers live in the old root: they come into the new file
            // only through this copy, so a failed copy fails the save.
            status = CopyRoot(*oldRoot, *newRoot);
            if (!isSuccess(status)) {
                ReportStorageError(status, path);
                return fail();
            }
            m_answerStore.reset();
            m_root = newRoot;
            if (!OpenAnswerStore()) {
                m_root = oldRoot;
                throw CFileException(CFileException::generic, -1, path);
            }
            Serialize(*newRoot, false);
            const int result = m_answerStore->Commit();
            if (result != 0) {
                ReportError(ErrorKind::FileError, result, path);
                m_answerStore.reset();
                m_root = oldRoot;
                return fail();
            }
        } catch (const std::exception& error) {
            reportStepFailure(error, path);
            m_answerStore.reset();
            m_root = oldRoot;
            return fail();
        }
        status = newRoot->commit();
        // Release the new file before it moves into place.
        m_answerStore.reset();
        m_root.reset();
        newRoot.reset();
        if (!isSuccess(status)) {
            ReportStorageError(status, path);
            m_root = oldRoot;
            return fail();
        }
    }
    std::error_code renameError;
    std::filesystem::rename(beside, target, renameError);
    std::shared_ptr<Storage> reopened;
    StorageStatus status = renameError ? StorageStatus::AccessDenied : CompoundFile::open(target, RootMode, reopened);
    if (!isSuccess(status)) {
        ReportStorageError(status, path);
        m_root = oldRoot;
        return fail();
    }
    m_root = std::move(reopened);
    m_rootIsTemporary = false;
    oldRoot.reset(); // the old file is released as it was
    if (!OpenAnswerStore()) {
        ReportError(ErrorKind::CorruptedFile, 0, path);
        return false;
    }
    return true;
}

StorageStatus CHomelexDoc::CopyRoot(const Storage& from, Storage& to)
{
    return from.copyTo(to);
}

// --- Close ------------------------------------------------------------------

std::string CHomelexDoc::AskTemplateName()
{
    CTemplateNameDlg dialog;
    if (dialog.doModal() != platform::DialogResult::OK)
        return {};
    return dialog.m_name;
}

void CHomelexDoc::OnFileClose()
{
    if (!saveModified())
        return;
    setModifiedFlag(false);
    m_loaded = false;
    documentShell().SetEditMode(EditMode::None);
    post(DocumentMessage::EndInterview);
    post(DocumentMessage::ShowInterviewMenu);
    documentShell().ShowMainScreenAgain();
    // The view lets go of the body before it goes, and shows nothing of it.
    ResetViewState();
    DropParts();
    m_firstDocument = true;
    OnNewDocument();
    clearPathName();
    setTitle(untitledText());
}

void CHomelexDoc::OnCloseDocument()
{
    m_loaded = false;
    documentShell().SetEditMode(EditMode::None);
    post(DocumentMessage::EndInterview);
    post(DocumentMessage::ShowInterviewMenu);
    DropParts();
    Document::onCloseDocument();
}

void CHomelexDoc::PostStartMessages()
{
    if (!m_docInfo)
        return;
    if (m_firstDocument) {
        m_firstDocument = false;
        return;
    }
    if (m_startMessagesPosted)
        return;
    m_startMessagesPosted = true;
    if (m_summary && m_summary->GetTemplate() == QuestionnaireTemplate) {
        // A new questionnaire is interviewed by the suggestions wizard, which
        // its own message starts; an interview panel started now would run
        // behind the wizard. A saved report that is opened again starts it.
        if (m_loaded)
            post(DocumentMessage::StartInterview);
        return;
    }
    post(DocumentMessage::StartInterview);
    if (m_header && m_header->GetSavedMode() == EditMode::Interview) {
        post(DocumentMessage::ResumeInterview);
    } else {
        if (m_view)
            m_view->Invalidate();
        post(DocumentMessage::ShowEditor, 1);
    }
}

// --- Template model ---------------------------------------------------------

std::string CHomelexDoc::GetTemplateName() const
{
    return m_docInfo ? m_docInfo->GetTemplateName() : std::string();
}

std::string CHomelexDoc::GetTemplateTitle() const
{
    return m_docInfo ? m_docInfo->GetTitle() : std::string();
}

std::string CHomelexDoc::untitledFileName() const
{
    const std::string templateTitle = GetTemplateTitle();
    return templateTitle.empty() ? Document::untitledFileName() : templateTitle;
}

CFlowTable* CHomelexDoc::GetInterviewFlow() const
{
    return m_docInfo ? m_docInfo->GetFlowTable() : nullptr;
}

bool CHomelexDoc::LookupQuestionTemplate(const std::string& name, CIVQTemplate*& found) const
{
    found = nullptr;
    if (!m_docInfo || !m_docInfo->GetQuestionTemplates())
        return false;
    found = m_docInfo->GetQuestionTemplates()->Lookup(name);
    return found != nullptr;
}

std::unique_ptr<CHomelexSrvrItem> CHomelexDoc::OnGetEmbeddedItem()
{
    return std::make_unique<CHomelexSrvrItem>(*this);
}

bool CHomelexDoc::GetExternalMethodArgument(std::uint32_t fieldId, Variant& argument)
{
    std::unique_ptr<CAnswerValue> answer = GetAnswerById(fieldId, 0);
    if (!answer)
        return false;
    argument = answer->variant();
    return true;
}

bool CHomelexDoc::CallExternalMethod(std::uint32_t methodId, const std::string& callerText, std::string* result)
{
    DocumentInterview* interview = documentInterview();
    if (!interview || !m_docInfo)
        return false;
    return interview->CallExternalMethod(*this, methodId, callerText, result);
}
