// The answer text of entry fragments: which text an entry shows in a
// repetition, where it is kept, and whether it wraps or is cut to fit.
#include "view/layout/CParaLayout.h"

#include "view/layout/AnswerText.h"
#include "view/layout/CCyclicEditor.h"
#include "view/layout/ViewLayoutState.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"

bool CParaLayout::FormatAnswer(ViewLayoutState& view, std::string& text, const CcsiEntryFragment& entry,
                               std::uint16_t repetition)
{
    const CcsiEntryField* field = entry.GetField();
    CHomelexDoc* document = view.GetDocument();
    if (!field || !document)
        return false;
    std::unique_ptr<CAnswerValue> answer = document->GetAnswerById(field->GetId(), repetition);
    if (!answer)
        return false;
    text = FormatAnswerText(answer->variant(), field->GetKind(), field->GetPrecision());
    return true;
}

void CParaLayout::LayoutEntry(Pass& pass, CcsiEntryFragment& fragment)
{
    ViewLayoutState& view = pass.view;
    CLayoutContext& c = pass.context;
    c.entryWrap = false;
    const bool inEditor = view.ShowsEditorValues();
    std::string* kept = nullptr;
    bool computeAfresh = true;
    if (pass.repetition == 0) {
        bool existed = false;
        kept = &view.AnswerTextOf(&fragment, existed);
        if (inEditor && existed) {
            // The editor types into the kept texts: they are not refreshed
            // from the answers there. One that was never kept (a document
            // opened straight into the editor) starts from the answer.
            c.entryWrap = true;
            computeAfresh = false;
        }
    } else if (CCyclicEditor* editor = view.GetCyclicEditor()) {
        kept = editor->GetFragmentText(&fragment, pass.repetition);
        if (inEditor && kept) {
            c.entryWrap = true;
            computeAfresh = false;
        } else if (!kept) {
            editor->SetFragmentText(&fragment, std::string(), pass.repetition);
            kept = editor->GetFragmentText(&fragment, pass.repetition);
        }
    }
    std::string unkept;
    if (!kept)
        kept = &unkept;
    if (computeAfresh) {
        kept->clear();
        std::string answer;
        if (FormatAnswer(view, answer, fragment, pass.repetition) && !answer.empty()) {
            *kept = std::move(answer);
            c.entryWrap = true;
        } else {
            const CcsiEntryField* field = fragment.GetField();
            *kept = UnansweredText(field ? field->GetFieldWidth() : 0);
            c.entryWrap = false;
        }
    }
    BreakText(pass, fragment, *kept, kept);
}
