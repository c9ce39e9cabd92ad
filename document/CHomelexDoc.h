// The program's one document: a template model made from a ".CSI" template
// or read from a saved ".hlx" file, its answers, header, summary
// information and safekeeping record, all kept in one compound file.
//
// The document's root storage is opened transacted and held while the
// document is in work: answers and every other change reach the file only
// when the document is saved, so closing without saving leaves the file as
// it was. A new document lives in a temporary root until its first save.
// Save As copies the old root into the new file; a copy that fails fails
// the save.
//
// A saved document holds, in its root storage, in this order: "HLX Header
// Information", "\005SummaryInformation", "HLX SafeKeeping", the seven
// template streams, "Cyclic Editor Stream" (once the view has taken part),
// "Interview State Stream" and "Contents" with the OLE items' sub-storages;
// the answer store's "DATAINDEX" and data streams lie beside them.
//
// Fields and answers are reached through the routines of the second half
// of this class (CHomelexDocAnswers.cpp); nothing else touches the answer
// store.
#pragma once

#include "document/CHeaderInfo.h"
#include "document/CSummaryInfo.h"
#include "document/SafeKeepRecord.h"
#include "model/CAnswerStore.h"
#include "model/CAnswerValue.h"
#include "model/CcsiDocInfo.h"
#include "platform/files/RegularFile.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Document.h"

#include <cstdint>
#include <memory>
#include <string>

class CHomelexSrvrItem;
class CLegacyFile;
class CLegacyFileV5;
class ConversionMap;
class CcsiControlField;
class CcsiField;
class CIVQTemplate;
class DocumentView;

namespace DocumentCommandId {
inline constexpr int Password = 32771;
inline constexpr int SummaryInfo = 32772;
inline constexpr int FindNext = 32774;
inline constexpr int SpellCheck = 32775;
inline constexpr int FileFind = 32784;
inline constexpr int DocumentInformation = 32786;
inline constexpr int Editor = 32794;
inline constexpr int Interview = 32795;
inline constexpr int PrintInterview = 32805;
inline constexpr int Export = 32806;
inline constexpr int Close = 32807;
inline constexpr int Restore = 32812;
inline constexpr int MainScreen = 114;
inline constexpr int Find = 57636;
inline constexpr int Save = 57603;
inline constexpr int SaveAs = 57604;
inline constexpr int Print = 57607;
inline constexpr int PrintPreview = 57608;
} // namespace DocumentCommandId

class CHomelexDoc : public platform::Document {
public:
    static constexpr const char* ContentsStreamName = "Contents";
    static constexpr const char* QuestionnaireTemplate = "QUESTN.CSI";

    CHomelexDoc();
    ~CHomelexDoc() override;

    // The framework's steps.
    bool onNewDocument() override { return OnNewDocument(); }
    bool onOpenDocument(const std::string& path) override { return OnOpenDocument(path); }
    bool onSaveDocument(const std::string& path) override { return OnSaveDocument(path); }
    void onCloseDocument() override { OnCloseDocument(); }
    // After a save the framework names the document after its file; the
    // template's title then follows the file title.
    void setPathName(const std::string& path, bool addToRecentFiles = true) override;

    bool OnNewDocument();
    bool OnOpenDocument(const std::string& path);
    bool OnSaveDocument(const std::string& path);
    void OnCloseDocument();
    // The Close command: the save prompt, then back to the empty document.
    void OnFileClose();

    // The item through which the document would be embedded elsewhere.
    std::unique_ptr<CHomelexSrvrItem> OnGetEmbeddedItem();

    // Saves to the document's current path (offered; nothing calls it).
    bool SaveUnderCurrentPath() { return OnSaveDocument(pathName()); }
    // Asks for a template name in the "New Document" dialog (offered;
    // nothing calls it): the name typed, or empty after Cancel.
    static std::string AskTemplateName();

    // Reads (loading) or writes the document's streams in the root storage.
    // Failures arrive as the file, archive or memory exception.
    void Serialize(platform::Storage& root, bool loading);

    // The template path for the next New, instead of the New Document
    // dialog (the main screen's suggestions use it).
    static bool SetPendingFileName(const std::string& path);
    static const std::string& GetPendingFileName();

    bool OpenAnswerStore();
    // Builds the parts of a new document from the template; the path is
    // upper-cased in place.
    bool LoadTemplate(std::string& path);
    bool ReadTemplateStreams(const std::string& path);
    // Posts them once for each New or Open: the open and the view's first
    // update both ask, and the framework runs that update after every open.
    void PostStartMessages();

    // The view registers itself here (not owned); null when there is none.
    void SetDocumentView(DocumentView* view) { m_view = view; }
    DocumentView* GetFirstView() const { return m_view; }

    CcsiDocInfo* GetDocInfo() const { return m_docInfo.get(); }
    std::string GetTemplateName() const;
    std::string GetTemplateTitle() const;
    // Save As offers a new document under its template's title ("Simple
    // Will.hlx"), not the untitled text.
    std::string untitledFileName() const override;
    CFlowTable* GetInterviewFlow() const;
    bool LookupQuestionTemplate(const std::string& name, CIVQTemplate*& found) const;
    bool CallExternalMethod(std::uint32_t methodId, const std::string& callerText, std::string* result);
    // What an external method is given for one of its listed fields: a copy
    // of the field's answer at repeat index 0; false (which cancels the
    // call) when there is none.
    bool GetExternalMethodArgument(std::uint32_t fieldId, platform::Variant& argument);

    CHeaderInfo* GetHeader() const { return m_header.get(); }
    CSummaryInfo* GetSummaryInfo() const { return m_summary.get(); }
    SafeKeepRecord* GetSafeKeepRecord() const { return m_safeKeep.get(); }
    CAnswerStore* GetAnswerStore() const { return m_answerStore.get(); }
    platform::Storage* GetRootStorage() const { return m_root.get(); }

    bool IsLoaded() const { return m_loaded; }
    // The questionnaire's document is made without being marked loaded; the
    // main frame marks it once the suggestions wizard has finished.
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    bool IsFirstDocument() const { return m_firstDocument; }
    std::uint16_t GetConverting() const { return m_converting; }
    void SetConverting(std::uint16_t converting) { m_converting = converting; }
    void SetConvertedLayout(bool laidOut) { m_convertedLayout = laidOut; }
    const std::string& GetConversionPath() const { return m_conversionPath; }
    void SetConversionPath(const std::string& path) { m_conversionPath = path; }
    void ClearConversionPath() { m_conversionPath.clear(); }
    unsigned GetClipboardFormat() const { return m_clipboardFormat; }

    // Commands.
    void OnFilePassword();
    void OnFileSummaryInfo();
    bool AskPassword(const CHeaderInfo& header);

    // Conversion of older data files (CHomelexDocConversion.cpp). The
    // reader is open; `version` is the one it opened for (0x0600, 0x0602 or
    // 0x0700). TRUE: the document is the new document, saved once under
    // the name the user chose, holding the converted answers (marked as
    // changed). FALSE: nothing converted; *cancelled is TRUE when the user
    // declined the save or chose the old file's name (and was told), so
    // that the caller shows no message of its own.
    bool ConvertLegacyFile(CLegacyFile& reader, std::uint16_t version, const std::string& oldPath, bool* cancelled);
    bool ConvertLegacyFileV5(CLegacyFileV5& reader, const std::string& oldPath, bool* cancelled);
    // FALSE, after its message, for a document kind that is no longer
    // made (no message for an empty code).
    static bool IsConvertibleKind(const std::string& code);
    // The chosen file is the old file itself, by its identity.
    static bool IsSameFile(const std::string& chosenPath, const std::string& oldPath);

    static constexpr const char* PriorVersionText =
        "This document was originally created with a prior version of the program.  The original document will not "
        "be altered.  You will now be prompted to save the new document before continuing.";
    static constexpr const char* SameNameText =
        "The name of the new document cannot be the same as the original.  Please enter a different name.";
    static constexpr const char* BoMailText = "The \"Removal of Name from Mail/Phone List\" letter cannot be "
                                              "converted.  This letter is no longer included in the program.";
    static constexpr const char* NoticeWaiverText =
        "The \"Notice/Waiver of Notice\" document cannot be converted.  Please recreate your document using "
        "\"Notice of Meeting\" or \"Waiver of Notice\".";
    static constexpr const char* CombinedDirectiveText =
        "This document cannot be converted.  The Living Will and Health Care Power of Attorney for this state have "
        "been combined into a single document called the Advance Health Care Directive, which is located in the "
        "Health and Medical category.";
    static constexpr const char* OtherProductText = "This document cannot be opened by the program.  It was not "
                                                    "created in this or the previous version of this program.";

    // Field and answer access.
    CcsiField* FindItemById(std::uint32_t id) const;
    CcsiField* GetItemAt(int n) const;
    CcsiField* FindOwningGroup(CcsiField* field) const;
    // A new value holding a copy of the stored answer; null when none.
    std::unique_ptr<CAnswerValue> GetAnswerById(std::uint32_t id, std::uint16_t repeatIndex);
    int GetAnswerCount(std::uint32_t id) const;
    // The value is taken over in every case.
    bool SetAnswer(std::unique_ptr<CAnswerValue> value, CcsiField* field, std::uint16_t repeatIndex, bool notify);
    bool SetAnswerById(std::unique_ptr<CAnswerValue> value, std::uint32_t id, std::uint16_t repeatIndex, bool notify);
    bool StoreAnswerDirect(const CAnswerValue& value, std::uint32_t id, std::uint16_t repeatIndex);
    bool RemoveAnswer(std::uint32_t id, std::uint16_t repeatIndex);
    void RemoveGroupAnswers(CcsiField* field, std::uint16_t repeatIndex);
    bool InitDefaultAnswers();
    void InitRepeatDefaults(CcsiField* group, std::uint16_t repeatIndex);
    bool SetFieldDefault(CcsiField* field, std::uint16_t repeatIndex);
    void SetBlankAnswer(CcsiField* field, std::uint16_t repeatIndex);
    void SetRepeatDefault(std::uint16_t flowIndex, std::uint16_t repeatIndex);
    CcsiField* FindFirstUnanswered(std::uint16_t repeatIndex);
    CcsiField* FindNextUnanswered(CcsiField* field, std::uint16_t repeatIndex);
    CcsiField* FindPrevUnanswered(CcsiField* field, std::uint16_t repeatIndex);
    bool HasUnansweredParent(CcsiField* field, std::uint16_t repeatIndex);
    void RenumberRepeats();

    // The file title followed by " [", the template title and "]", as the
    // window title reads after New and after a save.
    // The messages of an open that cannot go on: a file that cannot be
    // read (and why), and a document whose template is found nowhere.
    static std::string CannotReadText(const std::string& path, const platform::FileOpenResult& problem);
    static std::string TemplateNotFoundText(const std::string& documentPath, const std::string& templateName);

    static std::string TitleWithTemplate(const std::string& current, const std::string& templateTitle,
                                         bool dropExtension);

protected:
    // Copies the old root into the new file of a Save As; the save fails
    // when this fails (its status is reported).
    virtual platform::StorageStatus CopyRoot(const platform::Storage& from, platform::Storage& to);

private:
    void DropParts();
    void ResetViewState();
    void AfterSaveTitle();
    bool SaveToNewFile(const std::string& path);
    bool SaveInPlace();
    bool FindTemplateFile(const CHeaderInfo& header, const std::string& documentPath, std::string& path);
    bool OpenCompoundDocument(const std::string& path);
    bool OpenOlderDataFile(const std::string& path);
    struct LegacySource;
    bool ConvertOlderFile(const LegacySource& source, const std::string& oldPath, bool* cancelled);
    void CarryAnswersOver(const LegacySource& source, const ConversionMap& map);
    bool SaveUnderNewName(const std::string& oldPath, bool* cancelled);
    bool CreateTemporaryRoot();
    void RegisterCommands();

    // Start values (CHomelexDocAnswers.cpp).
    enum class DateDefault { OnlyToday, AnyText };
    bool StoreStartValue(CcsiField* field, std::uint16_t repeatIndex, DateDefault dates);
    bool IsAnswered(CcsiField* field, std::uint16_t repeatIndex);
    bool IsUnansweredCandidate(CcsiField* field, std::uint16_t repeatIndex);
    void NoteChanged(const CcsiField* field, std::uint16_t repeatIndex);

    std::uint16_t m_converting = 0;
    bool m_convertedLayout = false;
    std::unique_ptr<CcsiDocInfo> m_docInfo;
    bool m_loaded = false;
    unsigned m_clipboardFormat = 0;
    std::string m_conversionPath;
    std::unique_ptr<CAnswerStore> m_answerStore;
    std::unique_ptr<CHeaderInfo> m_header;
    std::unique_ptr<CSummaryInfo> m_summary;
    std::unique_ptr<SafeKeepRecord> m_safeKeep;
    bool m_firstDocument = true;
    // The start messages of the document now loaded went out.
    bool m_startMessagesPosted = false;

    // The root storage the document works in (transacted), and whether it
    // is a temporary one of a document not saved yet.
    std::shared_ptr<platform::Storage> m_root;
    bool m_rootIsTemporary = false;
    // "Contents" as read, written back unchanged: the OLE items' list,
    // whose sub-storages stay in the root.
    std::string m_contents;
    bool m_hasContents = false;
    DocumentView* m_view = nullptr;
    // Set by a successful save until the framework has named the document.
    bool m_titleAfterSave = false;
    // Set by a successful conversion until the framework has named the
    // document (after the older file: the name goes to the new one).
    bool m_namedByConversion = false;
};
