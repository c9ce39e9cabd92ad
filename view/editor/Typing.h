// Typing into the document in the editor state: a printable character goes
// into the text at the caret (a text piece's own text or its repetition's
// copy, an answer entry's shown text; never the stored answer), Backspace
// takes the character before the caret or, at a line's start, an indent,
// an empty line or the tab before it, and characters typed beside a tab
// go into the text next to it. The spelling check's Change replaces a
// word here, across as many pieces as it spans.
//
// Each change marks its paragraph in its repetition and has the host lay
// out what changed; the caret is placed from the new layout by its place
// in the text, so it stands after the typed character wherever the line's
// alignment or a tab put it.
#pragma once

#include "view/layout/CDocPosition.h"

#include <cstdint>
#include <string>

class CcsiFragment;
class Editor;

class Typing {
public:
    // The highest offset a character is typed at in one piece's text.
    static constexpr int MaxOffset = 4095;

    explicit Typing(Editor& editor) : m_editor(editor) {}

    // WM_CHAR: the typed character (Windows-1252).
    void OnChar(unsigned char character);
    // The `length` characters of the line from `column` become `text`, in
    // the pieces that show them; their paragraphs are marked for layout.
    void ReplaceTextAt(int line, int column, int length, const std::string& text);
    // Backspace as typed, and Delete: the caret one column on (over a
    // tab), then Backspace; at the document's very end it edits nothing.
    void Backspace();
    void DeleteForward();

    // Marks the fragment's paragraph for a new layout in the repetition and
    // puts its section on the edit change list.
    void MarkChanged(const CcsiFragment* fragment, std::uint16_t repetition);

private:
    bool TypeCharacter(const CcsiFragment* fragment, std::uint16_t repetition, int offset, char character);
    // The fragment whose text an edit changes: an answer's shown text in
    // repetition 0 is kept by the view alone, which Save does not keep, so
    // before the first change it becomes a text of the body (saved like any
    // other) and the answer is hidden there; every other fragment as it is.
    const CcsiFragment* EditableTextOf(const CcsiFragment* fragment, std::uint16_t repetition);
    bool DecrementTabCount(const CcsiFragment* tab, std::uint16_t repetition);
    // Lays out what changed and puts the caret at the place in the text.
    void RelayoutAndPlace(const CDocPosition& caret);

    Editor& m_editor;
    // A Backspace left the caret on a tab it is to handle next.
    bool m_pendingTab = false;
};
