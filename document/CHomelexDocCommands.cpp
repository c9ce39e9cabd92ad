// The document's own menu commands, their enabling rules, the Password
// command, File Find and the Document Properties sheet.
#include "document/CCopiesPage.h"
#include "document/CFileFindDlg.h"
#include "document/CHomelexDoc.h"
#include "document/CSafeKeepPage.h"
#include "document/CSummPage.h"
#include "document/DocumentInterview.h"
#include "document/DocumentMessages.h"
#include "document/DocumentPassword.h"
#include "document/DocumentShell.h"
#include "document/DocumentView.h"
#include "model/ErrorReporter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PropertySheet.h"

using namespace platform;

namespace {
// Builds the name that is compared with QuestionnaireTemplate: the template name with ".CSI"
// added. Both callers in RegisterCommands test m_docInfo before calling, so the null branch is
// only a guard.
std::string templateFileOf(const CcsiDocInfo* info)
{
    return info ? info->GetTemplateName() + ".CSI" : std::string();
}
} // namespace

// Pairs command ids with handlers and with rules that set CommandState::enabled. Most of the
// lambdas capture this, so they must not be run once the document is gone.
void CHomelexDoc::RegisterCommands()
{
    using namespace DocumentCommandId;
    // Captures the document, not the flag's value, so m_loaded is read each time the rule runs and
    // one lambda can serve several commands.
    auto whenLoaded = [this](CommandState& state) { state.enabled = m_loaded; };

    addCommand(Password, [this] { OnFilePassword(); });
    addUpdateHandler(Password, whenLoaded);
    addCommand(SummaryInfo, [this] { OnFileSummaryInfo(); });
    addUpdateHandler(SummaryInfo, whenLoaded);
    addCommand(Close, [this] { OnFileClose(); });
    // Needs nothing from the document, hence the empty capture and no whenLoaded rule: the search
    // can be opened with no document loaded.
    addCommand(FileFind, [] {
        CFileFindDlg fileFind(Window::mainWindow());
        fileFind.doModal();
    });
    addUpdateHandler(Close, whenLoaded);
    // The worksheet is printed only if the notice returns true and an interview exists; otherwise
    // the command ends without a message.
    addCommand(PrintInterview, [this] {
        // The notice first; the worksheet itself is the interview's.
        if (documentShell().RunPrintInterviewNotice())
            if (DocumentInterview* interview = documentInterview())
                interview->PrintBlankInterview(*this);
    });
    addUpdateHandler(PrintInterview, [this](CommandState& state) {
        // The template name comes from the summary information here, which OnFileSummaryInfo can
        // rewrite, while DocumentInformation and Interview take it from m_docInfo. The null test
        // must stay ahead of the call.
        state.enabled = m_loaded && m_summary && m_summary->GetTemplate() != QuestionnaireTemplate;
    });
    // No enabling rule is added for SpellCheck or Find here, so the handlers themselves test for a
    // view and its layout state and do nothing when either test fails.
    addCommand(SpellCheck, [this] {
        if (m_view && m_view->GetLayoutState() == 1)
            m_view->CheckSpelling();
    });
    addCommand(Find, [this] {
        if (m_view && m_view->GetLayoutState() == 1)
            m_view->RunFindDialog();
    });
    addCommand(FindNext, [this] {
        // The layout state is tested here because the enabling rule for FindNext looks only at the
        // view and its last search.
        if (m_view && m_view->GetLayoutState() == 1 && m_view->HasLastSearch())
            m_view->SearchAgain();
    });
    addUpdateHandler(FindNext, [this](CommandState& state) { state.enabled = m_view && m_view->HasLastSearch(); });
    addCommand(MainScreen, [] { documentShell().PostToMainWindow(DocumentMessage::ShowMainScreen, 0, 0); });
    addCommand(Restore, [] { ShowErrorText("Under Construction"); });
    // These five commands get only their enabling rule here, not a handler.
    for (int id : {Export, Save, SaveAs, Print, PrintPreview})
        addUpdateHandler(id, whenLoaded);
    addUpdateHandler(DocumentInformation, [this](CommandState& state) {
        state.enabled = m_docInfo && templateFileOf(m_docInfo.get()) != QuestionnaireTemplate;
    });
    addUpdateHandler(Editor, [this](CommandState& state) { state.enabled = m_docInfo != nullptr; });
    // Besides the questionnaire test, this needs the shell to be in Editor mode; in any other mode
    // the command is disabled.
    addUpdateHandler(Interview, [this](CommandState& state) {
        state.enabled = m_docInfo && templateFileOf(m_docInfo.get()) != QuestionnaireTemplate
            && documentShell().GetEditMode() == EditMode::Editor;
    });
}

void CHomelexDoc::OnFilePassword()
{
    if (!m_header)
        return;
    // A changed password must reach the file with the next save, so the
    // document counts as modified (else Close would not offer to save it).
    if (ChangeDocumentPassword(*m_header))
        setModifiedFlag(true);
}

// Copies the document's properties into three pages, runs the sheet, and on OK writes them to both
// m_summary and m_safeKeep. Both objects are required up front because the last steps use them
// without further tests.
void CHomelexDoc::OnFileSummaryInfo()
{
    if (!m_summary || !m_safeKeep)
        return;
    PropertySheet sheet("Document Properties", nullptr, 0);
    // The sheet is handed the addresses of these local pages, so they have to stay in scope until
    // doModal has returned and their members have been read back.
    CSummPage summary;
    CSafeKeepPage safeKeep;
    CCopiesPage copies;
    sheet.addPage(&summary);
    sheet.addPage(&safeKeep);
    sheet.addPage(&copies);

    // The pages must be filled before doModal. The application name goes one way only: it is given
    // to the page but not written back after OK.
    summary.m_appName = m_summary->GetAppName();
    summary.m_title = m_summary->GetTitle();
    summary.m_subject = m_summary->GetSubject();
    summary.m_author = m_summary->GetAuthor();
    summary.m_keywords = m_summary->GetKeywords();
    summary.m_comments = m_summary->GetComments();
    summary.m_template = m_summary->GetTemplate();
    // The safekeeping notes have no named place in the summary information, so they use its
    // numbered extras: 1 date signed, 2 location, 3 review, 4 own copies, 5 given to. The
    // conversion of older files fills them in the same order, so a change here must be made there
    // too.
    safeKeep.m_dateSigned = m_summary->GetExtra1();
    safeKeep.m_location = m_summary->GetExtra2();
    safeKeep.m_review = m_summary->GetExtra3();
    copies.m_myCopies = m_summary->GetExtra4();
    copies.m_givenTo = m_summary->GetExtra5();

    // Nothing has been written to the document so far, so leaving here drops the edits and keeps
    // the modified flag as it was.
    if (sheet.doModal() != DialogResult::OK)
        return;

    m_summary->SetAuthor(summary.m_author);
    m_summary->SetKeywords(summary.m_keywords);
    m_summary->SetSubject(summary.m_subject);
    m_summary->SetComments(summary.m_comments);
    m_summary->SetTemplate(summary.m_template);
    m_summary->SetTitle(summary.m_title);
    m_summary->SetExtra1(safeKeep.m_dateSigned);
    m_summary->SetExtra2(safeKeep.m_location);
    m_summary->SetExtra3(safeKeep.m_review);
    m_summary->SetExtra4(copies.m_myCopies);
    m_summary->SetExtra5(copies.m_givenTo);

    // The same eleven values go into the safekeeping strings. A property added to one block but
    // not the other would leave the two stores disagreeing.
    m_safeKeep->SetSafeKeepString(SafeKeep::Author, summary.m_author);
    m_safeKeep->SetSafeKeepString(SafeKeep::Keywords, summary.m_keywords);
    m_safeKeep->SetSafeKeepString(SafeKeep::Subject, summary.m_subject);
    m_safeKeep->SetSafeKeepString(SafeKeep::Comments, summary.m_comments);
    m_safeKeep->SetSafeKeepString(SafeKeep::Template, summary.m_template);
    m_safeKeep->SetSafeKeepString(SafeKeep::Title, summary.m_title);
    m_safeKeep->SetSafeKeepString(SafeKeep::DateSigned, safeKeep.m_dateSigned);
    m_safeKeep->SetSafeKeepString(SafeKeep::SignedLocation, safeKeep.m_location);
    m_safeKeep->SetSafeKeepString(SafeKeep::ReviewPlan, safeKeep.m_review);
    m_safeKeep->SetSafeKeepString(SafeKeep::MyCopies, copies.m_myCopies);
    m_safeKeep->SetSafeKeepString(SafeKeep::GivenTo, copies.m_givenTo);
    // Set after every OK, without comparing old and new values, so confirming an unchanged sheet
    // also marks the document modified.
    setModifiedFlag(true);
}
