// What the view keeps for its layouts (see ViewLayoutState.h).
#include "view/layout/ViewLayoutState.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicSection.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/LayoutSource.h"

#include "model/CAnswerValue.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"

// Owns the screen's layout and the values edited over it, and decides which value a repetition is
// shown with. BuildLayout makes the layout on demand and DropLayout discards it. Changes to
// answers mark the kept entry texts stale, and TakeEditorValuesFromLayout later uses that mark to
// choose between overwriting the texts and comparing them. The style and tab lookups ask the
// repeating-section editor first and fall back to the node itself. The source is not owned and may
// be null.
ViewLayoutState::ViewLayoutState(LayoutSource* source)
    : m_source(source), m_cyclicEditor(std::make_unique<CCyclicEditor>(this))
{}

ViewLayoutState::~ViewLayoutState()
{
    // Members are destroyed in reverse order, which would leave the layout until after the editor
    // and the lists. It was built on this state, so it goes first.
    DropLayout();
}

CcsiDocInfo* ViewLayoutState::GetDocInfo() const
{
    return m_source ? m_source->GetDocInfo() : nullptr;
}

// --- The screen's layout ------------------------------------------------------

CDocLayout& ViewLayoutState::BuildLayout()
{
    // A layout that exists but was marked unbuilt through SetLayoutBuilt is replaced too, so
    // pointers to the old one must not be kept across this call.
    if (!IsLayoutBuilt()) {
        DropLayout();
        m_layout = std::make_unique<CDocLayout>(*this, true);
        m_layout->Build();
        // Set only after Build returns: if it throws, the next call starts over with a new layout.
        m_layoutBuilt = true;
    }
    return *m_layout;
}

void ViewLayoutState::DropLayout()
{
    m_layout.reset();
    m_layoutBuilt = false;
    m_viewState = StateIdle;
}

std::unique_ptr<CDocLayout> ViewLayoutState::MakeLayout()
{
    auto layout = std::make_unique<CDocLayout>(*this, false);
    layout->Build();
    return layout;
}

// --- What the document asks of its view ----------------------------------------

void ViewLayoutState::ResetDocumentState()
{
    DropLayout();
    m_cyclicEditor = std::make_unique<CCyclicEditor>(this);
    m_keptEntryTexts.Clear();
    // The new editor has no texts taken from a layout yet, so the next entry into the editor must
    // take them. The repetition counts are not touched here.
    m_entryTextsStale = true;
    m_changes.Clear();
}

void ViewLayoutState::AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex)
{
    m_changes.AppendChangedField(field, repeatIndex);
    m_entryTextsStale = true;
}

void ViewLayoutState::RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    // Marked even without a layout, since the kept texts outlive it.
    m_entryTextsStale = true;
    if (m_layout)
        m_layout->RemoveRepeat(fieldId, repeatIndex);
}

void ViewLayoutState::SerializeCyclicEditorStream(platform::Storage& root, bool loading)
{
    if (!m_cyclicEditor)
        m_cyclicEditor = std::make_unique<CCyclicEditor>(this);
    m_cyclicEditor->SerializeStream(root, loading);
    if (loading) {
        // The texts read are the editor's as they were saved; a kept text
        // of repetition 0 is not saved, and is taken afresh.
        m_keptEntryTexts.Clear();
        // With the mark cleared, the next TakeEditorValuesFromLayout compares the loaded texts
        // with the layout instead of overwriting them.
        m_entryTextsStale = false;
    }
}

// --- The editor's values ------------------------------------------------------

std::unique_ptr<CCyclicEditor> ViewLayoutState::ReplaceCyclicEditor(std::unique_ptr<CCyclicEditor> editor)
{
    // The caller receives ownership of the previous editor. If null was passed in, repetitions
    // fall back to the nodes' own values until an editor is made again.
    std::unique_ptr<CCyclicEditor> previous = std::move(m_cyclicEditor);
    m_cyclicEditor = std::move(editor);
    m_keptEntryTexts.Clear();
    m_entryTextsStale = false;
    return previous;
}

bool ViewLayoutState::TakeEditorValuesFromLayout()
{
    if (!m_cyclicEditor)
        m_cyclicEditor = std::make_unique<CCyclicEditor>(this);
    // Read once, before the mark is cleared at the end, so that the editor's slots and the entry
    // texts below follow the same decision.
    const bool refresh = m_entryTextsStale;
    m_cyclicEditor->ResetFromLayout(refresh);
    bool differs = false;
    if (m_layout) {
        m_layout->ShownEntryTexts().ForEach(
            [&](const CcsiFragment* fragment, std::uint16_t repetition, const std::string& shown) {
                // Repetition 0 has its texts in this state, the further ones in the
                // repeating-section editor.
                std::string* kept = repetition == 0 ? m_keptEntryTexts.Find(fragment, 0)
                                                    : m_cyclicEditor->GetFragmentText(fragment, repetition);
                // A first text for repetition 0 is adopted as shown; a further repetition without
                // a slot is passed over. Neither counts as a difference.
                if (!kept) {
                    if (repetition == 0)
                        m_keptEntryTexts.Keep(fragment, 0) = shown;
                    return;
                }
                // With "A" kept and "B" shown, a refresh stores "B" and reports no difference;
                // otherwise "A" stays and the result is true.
                if (refresh)
                    *kept = shown;
                else if (*kept != shown)
                    differs = true;
            });
    }
    m_entryTextsStale = false;
    return differs;
}

const CcsiCharStyle* ViewLayoutState::CharStyleFor(const CcsiFragment* fragment, std::uint16_t repetition) const
{
    if (!fragment)
        return nullptr;
    // Repetition 0 does not pass this test, so it gets the fragment's own style, as does a
    // repetition for which the editor keeps none.
    if (UsesRepetitionValues(repetition)) {
        if (const CcsiCharStyle* style = m_cyclicEditor->GetFragmentStyle(fragment, repetition))
            return style;
    }
    return fragment->GetCharStyle();
}

const CcsiParaStyle* ViewLayoutState::ParaStyleFor(const CcsiParagraph* paragraph, std::uint16_t repetition) const
{
    if (!paragraph)
        return nullptr;
    if (UsesRepetitionValues(repetition)) {
        if (const CcsiParaStyle* style = m_cyclicEditor->GetParaStyle(paragraph, repetition))
            return style;
    }
    return paragraph->GetStyle();
}

std::uint16_t ViewLayoutState::TabCountFor(const CcsiTabFragment* fragment, std::uint16_t repetition) const
{
    if (!fragment)
        return 0;
    // A number cannot say "none kept" as a null style can, so the editor is asked first whether it
    // has one.
    if (UsesRepetitionValues(repetition) && m_cyclicEditor->HasTabCount(fragment, repetition))
        return m_cyclicEditor->GetTabCount(fragment, repetition);
    return fragment->GetTabCount();
}

bool ViewLayoutState::GetAnswerWord(std::uint32_t fieldId, std::uint16_t repetition, std::int16_t& word) const
{
    if (!m_source)
        return false;
    // The answer is a copy owned here and freed on return. On either failure word is left as the
    // caller set it.
    std::unique_ptr<CAnswerValue> answer = m_source->GetAnswerById(fieldId, repetition);
    if (!answer)
        return false;
    word = answer->GetWord();
    return true;
}

bool ViewLayoutState::HasAnswer(std::uint32_t fieldId, std::uint16_t repetition) const
{
    return m_source && m_source->GetAnswerById(fieldId, repetition) != nullptr;
}
