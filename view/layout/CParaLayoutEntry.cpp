// The answer text of entry fragments: which text an entry shows in a
// repetition, where it is kept, and whether it wraps or is cut to fit.
//
// Outside the editor a layout shows each entry's answer afresh and keeps
// what it placed itself. In the editor an entry shows the text the editor
// keeps for it (the texts it types into are not refreshed from the
// answers); one that was never kept (a document opened straight into the
// editor) starts from its answer, and the screen's layout records it for
// the editor then.
#include "view/layout/CParaLayout.h"

#include "view/layout/AnswerText.h"
#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/LayoutSource.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CAnswerValue.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"

bool CParaLayout::FormatAnswer(const ViewLayoutState& view, std::string& text, const CcsiEntryFragment& entry,
                               std::uint16_t repetition)
{
    const CcsiEntryField* field = entry.GetField();
    LayoutSource* source = view.GetSource();
    if (!field || !source)
        return false;
    std::unique_ptr<CAnswerValue> answer = source->GetAnswerById(field->GetId(), repetition);
    if (!answer)
        return false;
    text = FormatAnswerText(answer->variant(), field->GetKind(), field->GetPrecision());
    return true;
}

void CParaLayout::LayoutEntry(Pass& pass, CcsiEntryFragment& fragment)
{
    ViewLayoutState& view = pass.view;
    CLayoutContext& c = pass.context;
    const std::uint16_t repetition = pass.repetition;
    c.entryWrap = false;
    const bool inEditor = view.ShowsEditorValues();
    const bool records = inEditor && pass.layout.RecordsEditorValues();
    CCyclicEditor* editor = view.GetCyclicEditor();

    std::string* editorText = nullptr;
    if (inEditor)
        editorText = repetition == 0 ? view.KeptEntryTexts().Find(&fragment, 0)
                                     : (editor ? editor->GetFragmentText(&fragment, repetition) : nullptr);
    std::string* kept = nullptr;
    if (editorText) {
        c.entryWrap = true;
        if (records) {
            kept = editorText;
        } else {
            kept = &pass.layout.ShownEntryTexts().Keep(&fragment, repetition);
            *kept = *editorText;
        }
    } else {
        if (records && repetition == 0) {
            kept = &view.KeptEntryTexts().Keep(&fragment, 0);
        } else if (records && editor) {
            editor->SetFragmentText(&fragment, std::string(), repetition);
            kept = editor->GetFragmentText(&fragment, repetition);
        }
        if (!kept)
            kept = &pass.layout.ShownEntryTexts().Keep(&fragment, repetition);
        kept->clear();
        std::string answer;
        if (FormatAnswer(view, answer, fragment, repetition) && !answer.empty()) {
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
