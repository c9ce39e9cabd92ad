// What the document view keeps for its layouts, shared by the screen's
// layout and a printer's while both exist: the document (as the layout
// reads it, LayoutSource), the view's state word that the layouts follow,
// the values the editor changes (the repeating-section editor for the
// further repetitions, the kept texts of repetition 0's entries), the
// lists of what waits to be laid out again, the repetition counts a new
// layout is to make, and the screen's layout itself.
//
// A layout (CDocLayout) belongs to one device; this state belongs to the
// view and outlives the layouts it makes. The view owns one and hands it
// to its layouts; what the document asks of its view about the layout is
// answered here, so that the view only forwards (ResetDocumentState,
// SetLayoutBuilt, HasLayout, AppendChangedField, RemoveRepeat,
// SerializeCyclicEditorStream and the repeat tables).
//
// Not the view's own: the window, scrolling, caret, selection, cursors,
// invalidation and the state changes that follow a layout pass stay in
// the view. The state must be reset or destroyed before its document.
#pragma once

#include "view/layout/ChangeLists.h"
#include "view/layout/EntryTexts.h"
#include "view/layout/RepeatCounts.h"

#include "platform/storage/Storage.h"

#include <cstdint>
#include <memory>
#include <string>

class CCyclicEditor;
class CDocLayout;
class CcsiCharStyle;
class CcsiDocInfo;
class CcsiField;
class CcsiFragment;
class CcsiParaStyle;
class CcsiParagraph;
class CcsiSection;
class CcsiTabFragment;
class EmbeddedObjectPainter;
class LayoutSource;

class ViewLayoutState {
public:
    // View state words.
    static constexpr std::uint16_t StateIdle = 0;
    static constexpr std::uint16_t StateEditor = 1;
    static constexpr std::uint16_t StateDisplay = 2;
    static constexpr std::uint16_t StateRestorePending = 3;

    explicit ViewLayoutState(LayoutSource* source = nullptr);
    ~ViewLayoutState();
    ViewLayoutState(const ViewLayoutState&) = delete;
    ViewLayoutState& operator=(const ViewLayoutState&) = delete;

    LayoutSource* GetSource() const { return m_source; }
    void SetSource(LayoutSource* source) { m_source = source; }
    CcsiDocInfo* GetDocInfo() const;

    // The view's state word (0 idle, 1 editor, 2 display, 3 editor re-entry
    // pending), which the layouts follow: in the editor they show the
    // editor's values.
    std::uint16_t GetViewState() const { return m_viewState; }
    void SetViewState(std::uint16_t state) { m_viewState = state; }
    bool ShowsEditorValues() const { return m_viewState == StateEditor; }

    // --- The screen's layout ----------------------------------------------
    CDocLayout* GetLayout() const { return m_layout.get(); }
    bool HasLayout() const { return m_layout != nullptr; }
    // A new layout root for the screen, built from the document (when
    // there is none, or it is not built).
    CDocLayout& BuildLayout();
    // Deletes the screen's layout; the view's state becomes idle.
    void DropLayout();
    // A layout of its own for another device (a printer): built from the
    // document, sharing this state, never recording into the editor's
    // values.
    std::unique_ptr<CDocLayout> MakeLayout();
    bool IsLayoutBuilt() const { return m_layoutBuilt && m_layout; }
    void SetLayoutBuilt(bool built) { m_layoutBuilt = built; }

    // --- What the document asks of its view ------------------------------
    // Drops the layout and the editor's values, makes a new repeating-
    // section editor and asks for a new layout at the next paint.
    void ResetDocumentState();
    void AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex);
    void RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex);
    void SerializeCyclicEditorStream(platform::Storage& root, bool loading);
    void ClearRepeatTables() { m_repeats.Start(); }
    void SetRepeatIndex(const CcsiSection* section, std::uint16_t index) { m_repeats.SetIndex(section, index); }
    void AppendRepeatCount(std::uint16_t count) { m_repeats.AppendCount(count); }

    // --- The editor's values ----------------------------------------------
    CCyclicEditor* GetCyclicEditor() const { return m_cyclicEditor.get(); }
    // Replaces the repeating-section editor (Restore reads a new one).
    std::unique_ptr<CCyclicEditor> ReplaceCyclicEditor(std::unique_ptr<CCyclicEditor> editor);
    // The texts the editor types into for the entries of repetition 0.
    EntryTexts& KeptEntryTexts() { return m_keptEntryTexts; }
    // Answers were stored since the editor's entry texts were taken from a
    // layout: entering the editor takes them afresh.
    bool AreEntryTextsStale() const { return m_entryTextsStale; }
    // Entering the editor: the repetitions' slots refreshed from the
    // screen's layout, the entry texts taken from what it shows (unless
    // they were kept and no answer changed since). True when a text kept
    // differs from what the layout placed, so that its sections must be
    // laid out again.
    bool TakeEditorValuesFromLayout();

    // What a fragment or paragraph is laid out and drawn with in a
    // repetition: a repetition's own values from the repeating-section
    // editor where it keeps them (made in the editor, or read with a saved
    // document), in the interview's view as in the editor, so that what
    // the editor changed in repetition 0 does not show in the others;
    // otherwise the node's own.
    bool UsesRepetitionValues(std::uint16_t repetition) const { return repetition > 0 && m_cyclicEditor; }
    const CcsiCharStyle* CharStyleFor(const CcsiFragment* fragment, std::uint16_t repetition) const;
    const CcsiParaStyle* ParaStyleFor(const CcsiParagraph* paragraph, std::uint16_t repetition) const;
    std::uint16_t TabCountFor(const CcsiTabFragment* fragment, std::uint16_t repetition) const;

    // --- Lists and tables -------------------------------------------------
    ChangeLists& Changes() { return m_changes; }
    const ChangeLists& Changes() const { return m_changes; }
    RepeatCounts& Repeats() { return m_repeats; }
    const RepeatCounts& Repeats() const { return m_repeats; }

    // The document's stored answer as a 16-bit word; false when none.
    bool GetAnswerWord(std::uint32_t fieldId, std::uint16_t repetition, std::int16_t& word) const;
    bool HasAnswer(std::uint32_t fieldId, std::uint16_t repetition) const;

    // Draws the embedded objects of every layout; null draws none.
    EmbeddedObjectPainter* GetObjectPainter() const { return m_objectPainter; }
    void SetObjectPainter(EmbeddedObjectPainter* painter) { m_objectPainter = painter; }

private:
    LayoutSource* m_source = nullptr;
    std::uint16_t m_viewState = StateIdle;
    std::unique_ptr<CDocLayout> m_layout;
    bool m_layoutBuilt = false;
    std::unique_ptr<CCyclicEditor> m_cyclicEditor;
    EntryTexts m_keptEntryTexts;
    bool m_entryTextsStale = true;
    ChangeLists m_changes;
    RepeatCounts m_repeats;
    EmbeddedObjectPainter* m_objectPainter = nullptr;
};
