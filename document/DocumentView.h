// What the document calls of its view: the view's per-document state (its
// repeating-section editor and layout), the lists of fields whose answers
// changed, the repeat tables, and the view's editing services that the
// document's commands start. The view implements it; the document never
// includes a view header. A document without a view simply has no
// DocumentView.
#pragma once

#include "platform/storage/Storage.h"

#include <cstdint>

class CcsiField;
class CcsiSection;

class DocumentView {
public:
    virtual ~DocumentView() = default;

    // Drops the repeating-section editor and the layout, makes a new editor
    // for the document and sets the layout state to 5 (laid out again on
    // the next paint).
    virtual void ResetDocumentState() = 0;
    // 0 makes the next paint build the layout anew.
    virtual void SetLayoutBuilt(bool built) = 0;
    // 0 while nothing is laid out, 1 while the document is shown for
    // editing, other values for other display states.
    virtual std::uint16_t GetLayoutState() const = 0;
    virtual bool HasLayout() const = 0;
    // Appends a field and its repeat index to the change lists; the view
    // lays out again the paragraphs that show them.
    virtual void AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex) = 0;
    // WM_ANSWERUPDATED, sent by the interview panel after an answer was
    // stored or the focus moved to an answer control: the view lays out
    // again what the change lists name and, with "AutoScroll", scrolls the
    // field into sight. A null field means nothing to lay out.
    virtual void AnswerUpdated(std::uint16_t repeatIndex, const CcsiField* field) = 0;
    // Removes repetition n (n >= 1) of the repeating range of the field.
    virtual void RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex) = 0;
    // Reads or writes "Cyclic Editor Stream" of the root storage through the
    // repeating-section editor; a failed open raises the file exception.
    virtual void SerializeCyclicEditorStream(platform::Storage& root, bool loading) = 0;
    // The repeat tables: marked valid and emptied, then filled entry by
    // entry (map[section] := index, counts appended).
    virtual void ClearRepeatTables() = 0;
    virtual void SetRepeatIndex(const CcsiSection* section, std::uint16_t index) = 0;
    virtual void AppendRepeatCount(std::uint16_t count) = 0;
    // Posts a paint of the view.
    virtual void Invalidate() = 0;
    // WM_EDITMODECHANGED, sent by the application each time it stores the
    // application mode: the view takes its state from the mode (2 the
    // editor, 1 the read-only display, 0 idle).
    virtual void EditModeChanged() {}

    // The editing services of the document's commands.
    virtual void CheckSpelling() = 0;
    virtual void RunFindDialog() = 0;
    virtual void SearchAgain() = 0;
    virtual bool HasLastSearch() const = 0;

    // The width of the client area in pixels (the extent of an embedded
    // document).
    virtual int ClientWidth() const = 0;
};
