// The conversion of an older data file (versions 5, 6.0, 6.2 and 7.0) into
// a new document: the current template of the file's document kind, the old
// answers carried into its fields by the template's conversion map, the
// safekeeping notes into the safekeeping strings and the summary
// information, the new document saved under a name the user chooses (never
// the old file's), then the interview state brought up to date. The old
// file is only ever read.
//
// The new name is asked for and tested before anything is written: a name
// that is the old file itself (the same file by its identity, whatever the
// letters or links of the path) is refused with its message, and the
// conversion ends as if cancelled.
#include "document/CHomelexDoc.h"

#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"
#include "document/ConversionMap.h"
#include "document/DocumentInterview.h"
#include "document/DocumentMessages.h"
#include "document/DocumentShell.h"
#include "document/DocumentView.h"
#include "document/LegacyAnswerValue.h"
#include "document/LegacySafeKeep.h"
#include "model/CTleaf.h"
#include "model/CcsiField.h"
#include "model/ErrorReporter.h"
#include "model/ProgramFolders.h"
#include "model/ShellServices.h"
#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Window.h"

#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <system_error>

using namespace platform;

// What a conversion needs of the reader of the old file, whichever its
// version.
struct CHomelexDoc::LegacySource {
    std::string code;
    // The version word that picks the map streams (0x0500 for version 5).
    std::uint16_t version = 0;
    std::function<LegacyAnswerText(std::uint16_t record, std::uint16_t answer)> read;
    // Fills the safekeeping strings; given the map, whose largest record
    // number names the version-6/7 safekeeping sub-records.
    std::function<void(SafeKeepRecord&, const ConversionMap&)> safeKeep;
    // The document's note (versions 6 and 7); empty for version 5.
    std::function<std::string()> note;
};

namespace {

// Templates are read with others allowed to read them too.
constexpr std::uint32_t TemplateMode = StorageMode::Read | StorageMode::ShareDenyWrite;

// The business-law product's documents, each code behind a ".".
constexpr const char* BusinessLawCodes =
    ".BARCER.BARTIN.BATLOG.BBCERT.BBICIA.BBSUED.BCNSGN.BCONTR.BCORID.BCPYRT.BDENIL."
    "BEARNS.BEMLAW.BFOIAL.BFREEE.BGUARN.BGVPRO.BIRMAL.BLTLND.BORMIN.BRCORP.BRESGN."
    "BRINFO.BSEMPL.BTRADE.BTRAVL.BTRGOV.BYLAWS.BQUEST.CQUEST.LQUEST.";

void post(unsigned message)
{
    documentShell().PostToMainWindow(message, 0, 0);
}

void tell(const std::string& text)
{
    showMessageBox(text, {}, MB_OK);
}

std::string untitledText()
{
    std::string text = loadString(StringId::Untitled);
    return text.empty() ? "Untitled" : text;
}

} // namespace

bool CHomelexDoc::IsConvertibleKind(const std::string& code)
{
    const std::string upper = toUpper(code);
    if (upper.empty())
        return false;
    if (upper == "BOMAIL") {
        tell(BoMailText);
        return false;
    }
    if (upper == "NOTWAI") {
        tell(NoticeWaiverText);
        return false;
    }
    if (upper == "LIW_OK" || upper == "LIW_VA" || upper == "LIW_DE" || upper == "HCP_DE") {
        tell(CombinedDirectiveText);
        return false;
    }
    // A code that begins a listed one matches too, as the list is searched
    // for the code behind a ".".
    if (std::string(BusinessLawCodes).find("." + upper) != std::string::npos) {
        tell(OtherProductText);
        return false;
    }
    return true;
}

bool CHomelexDoc::IsSameFile(const std::string& chosenPath, const std::string& oldPath)
{
    // The file's identity decides: two names of one file (another letter
    // case on a file system that ignores it, a link, "..") are one file.
    std::error_code error;
    return std::filesystem::equivalent(nativePath(chosenPath), nativePath(oldPath), error) && !error;
}

bool CHomelexDoc::ConvertLegacyFile(CLegacyFile& reader, std::uint16_t version, const std::string& oldPath,
                                    bool* cancelled)
{
    LegacySource source;
    source.code = reader.GetDocumentCode();
    source.version = version;
    source.read = [&reader](std::uint16_t record, std::uint16_t answer) {
        return ReadLegacyAnswer(reader, record, answer);
    };
    source.safeKeep = [&reader](SafeKeepRecord& list, const ConversionMap& map) {
        ConvertSafeKeepV6(list, static_cast<std::uint16_t>(map.GetLargestRecord() + 2), reader);
    };
    source.note = [&reader] { return ReadLegacyAnswer(reader, CLegacyFile::NoteRecord, 1).text; };
    return ConvertOlderFile(source, oldPath, cancelled);
}

bool CHomelexDoc::ConvertLegacyFileV5(CLegacyFileV5& reader, const std::string& oldPath, bool* cancelled)
{
    LegacySource source;
    source.code = reader.GetDocumentCode();
    source.version = ConversionMap::Version5;
    source.read = [&reader](std::uint16_t record, std::uint16_t answer) {
        return ReadLegacyAnswer(reader, record, answer);
    };
    source.safeKeep = [&reader](SafeKeepRecord& list, const ConversionMap&) {
        // Every number from 501 to 999 names the one "SAFEKEEP" record. A
        // directory whose names carry no number would give 500, a document
        // record, whose answers are no safekeeping notes: the notes are read
        // from "SAFEKEEP" all the same.
        std::uint16_t record = static_cast<std::uint16_t>(reader.GetHighestRecordNumber() + 500);
        if (record < 501)
            record = 501;
        ConvertSafeKeepV5(list, record, reader);
    };
    return ConvertOlderFile(source, oldPath, cancelled);
}

bool CHomelexDoc::ConvertOlderFile(const LegacySource& source, const std::string& oldPath, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    m_converting = 1;
    auto fail = [this] {
        m_converting = 0;
        return false;
    };

    if (!IsConvertibleKind(source.code))
        return fail();
    tell(PriorVersionText);

    // The kind comes from the old file: it may name a template file in the
    // program's folders, never a path.
    std::string templatePath;
    try {
        if (!CHeaderInfo::IsSafeTemplateCode(source.code))
            return fail();
        const std::string name = source.code + ".CSI";
        if (auto found = resolvePath(GetCsiFolder() + name))
            templatePath = windowsText(*found);
        else if (!shellServices().FindMediaFile(templatePath, name, 5))
            return fail();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return fail();
    }

    // The map is read whole before the template is read again for the new
    // document; the template is not kept open meanwhile.
    ConversionMap map;
    {
        std::shared_ptr<Storage> storage;
        const auto resolved = resolvePath(templatePath);
        if (!resolved || !isSuccess(CompoundFile::open(*resolved, TemplateMode, storage)))
            return fail();
        if (!map.Read(*storage, source.version))
            return fail();
    }

    if (!SetPendingFileName(templatePath))
        return fail();
    if (!OnNewDocument())
        return fail();
    if (!SaveUnderNewName(oldPath, cancelled))
        return fail();
    try {
        m_conversionPath = pathName();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return fail();
    }

    InitDefaultAnswers();
    CarryAnswersOver(source, map);

    SafeKeepRecord notes;
    source.safeKeep(notes, map);
    std::string comments = notes.GetSafeKeepString(SafeKeep::Comments);
    if (source.note) {
        // A note without text adds nothing: the comments then stay as they
        // were, without a line end after them.
        const std::string note = source.note();
        if (!note.empty())
            comments = comments.empty() ? note : comments + "\r\n" + note;
    }
    m_summary->SetTitle(notes.GetSafeKeepString(SafeKeep::Title));
    m_summary->SetAuthor(notes.GetSafeKeepString(SafeKeep::Author));
    m_summary->SetComments(comments);
    m_summary->SetExtra1(notes.GetSafeKeepString(SafeKeep::DateSigned));
    m_summary->SetExtra2(notes.GetSafeKeepString(SafeKeep::SignedLocation));
    m_summary->SetExtra3(notes.GetSafeKeepString(SafeKeep::ReviewPlan));
    m_summary->SetExtra4(notes.GetSafeKeepString(SafeKeep::MyCopies));
    m_summary->SetExtra5(notes.GetSafeKeepString(SafeKeep::GivenTo));
    m_safeKeep->SetSafeKeepString(SafeKeep::Comments, comments);
    for (int position = SafeKeep::DateSigned; position <= SafeKeep::GivenTo; ++position)
        m_safeKeep->SetSafeKeepString(position, notes.GetSafeKeepString(position));

    m_convertedLayout = true;
    setModifiedFlag(true);
    m_loaded = false;
    if (DocumentInterview* interview = documentInterview())
        interview->EvaluateAndVisitAll(*this);
    RenumberRepeats();
    m_converting = 0;
    return true;
}

void CHomelexDoc::CarryAnswersOver(const LegacySource& source, const ConversionMap& map)
{
    DocumentInterview* interview = documentInterview();
    // The repeat index each field of a group took last.
    std::map<std::uint32_t, std::uint16_t> lastRepeat;
    for (const ConversionMap::Entry& entry : map.GetEntries()) {
        const LegacyAnswerText answer = source.read(entry.oldRecord, entry.oldAnswer);
        CcsiField* field = FindItemById(entry.fieldId);
        if (!field)
            continue;
        std::uint16_t repeat = 0;
        if (CcsiField* group = FindOwningGroup(field)) {
            // A group's members take only answers with text; every further
            // entry of one field goes to the next repetition.
            if (answer.text.empty() || answer.type == 5 || answer.type == 6)
                continue;
            auto last = lastRepeat.find(entry.fieldId);
            if (last != lastRepeat.end()) {
                if (last->second == 0xFFFF)
                    continue;
                repeat = static_cast<std::uint16_t>(last->second + 1);
            }
            lastRepeat[entry.fieldId] = repeat;
            // A new repetition starts with the start values of the group and
            // its members; the group itself is then answered, so that the
            // repetition shows whatever the group's own start value.
            if (repeat >= GetAnswerCount(field->GetId())) {
                SetFieldDefault(group, repeat);
                for (CTleaf* node = CTleaf::GetNextInTree(group, group); node;
                     node = CTleaf::GetNextInTree(node, group)) {
                    if (auto* member = dynamic_cast<CcsiField*>(node))
                        SetFieldDefault(member, repeat);
                }
            }
            SetAnswerById(std::make_unique<CAnswerValue>(static_cast<std::int16_t>(1)), group->GetId(), repeat, false);
        }
        if (std::unique_ptr<CAnswerValue> value = ConvertLegacyAnswer(field->GetKind(), answer.type, answer.text))
            SetAnswerById(std::move(value), field->GetId(), repeat, false);
        if (interview)
            interview->MarkDone(*this, field->GetFlowIndex());
    }
}

bool CHomelexDoc::SaveUnderNewName(const std::string& oldPath, bool* cancelled)
{
    // The new document is saved as a new file that it then keeps: the save
    // dialog asks for the name, which is tested before anything is written.
    clearPathName();
    setTitle(untitledText());
    FileDialogOptions options = saveDialogOptions(true);
    const std::optional<std::string> chosen = runFileDialog(Window::mainWindow(), options);
    bool saved = false;
    if (chosen) {
        if (IsSameFile(*chosen, oldPath))
            tell(SameNameText);
        else if (OnSaveDocument(*chosen)) {
            setPathName(*chosen);
            saved = true;
        }
        // A save that failed has reported why; the conversion ends as if
        // cancelled, the old file untouched.
    }
    if (saved)
        return true;
    documentShell().SetEditMode(EditMode::None);
    post(DocumentMessage::EndInterview);
    post(DocumentMessage::ShowInterviewMenu);
    ResetViewState();
    m_loaded = false;
    if (m_view)
        m_view->SetLayoutBuilt(false);
    clearPathName();
    setTitle(untitledText());
    if (cancelled)
        *cancelled = true;
    return false;
}
