// The answer of a field of fixed shape (telephone, social-security and
// postal numbers): an edit that takes text only through a picture mask.
// Literal characters of the mask stand in place; each mask position takes
// one class of character ("9" a digit, "A" a letter, "N" a letter or digit,
// "L" a letter made lower case, "U" a letter made upper case, "X" any
// character); "/" makes the next mask character a literal. Typing
// overwrites; a refused character beeps; focus selects the whole text.
#pragma once

#include "interview/panel/AnswerControl.h"

#include "platform/ui/EditControl.h"

#include <string>

class CPicEdit : public platform::EditControl, public AnswerControl {
public:
    CPicEdit() = default;
    ~CPicEdit() override;

    platform::ChildControl& window() override { return *this; }
    AnswerControlKind answerKind() const override { return AnswerControlKind::Masked; }

    bool SetMask(const std::string& mask);
    bool SetMaskForType(int type);
    void SetPromptChar(char prompt);
    bool SetText(const std::string& text, int position, bool insert, bool strict);
    std::string GetText(bool trim) const;
    void Refresh();
    const std::string& DisplayText() const { return m_strText; }

    // The operations behind typing, deleting and the clipboard.
    bool IsValidChar(int position, char& character) const;
    void BuildDisplayText();
    void CompileMask(const std::string& source);
    bool IsLiteral(int position) const;
    void ShowText();
    int MoveCaret(int position, int direction, int extent);
    int NextPosition(int position) const;
    int PreviousPosition(int position) const;
    int EndPosition(int position) const;
    void ClearRange(int start, int end);
    bool InsertChar(int position, char character, bool show);
    void DeleteRange(int end, int start, bool saveUndo);
    int TextWidth(int count) const;
    bool OnCopy();
    bool OnCut();
    bool OnPaste();
    bool OnUndo();
    bool OnCanUndo() const { return !m_strUndo.empty() && !m_bReadOnly; }
    void OnEmptyUndoBuffer() { m_strUndo.clear(); }
    void OnClear();

    bool onEditKeyDown(int virtualKey, unsigned flags) override;
    bool onEditCharacter(unsigned char character) override;
    bool onEditCopy() override { return OnCopy(), true; }
    bool onEditCut() override { return OnCut(), true; }
    bool onEditPaste() override { return OnPaste(), true; }
    bool onEditUndo() override { return OnUndo(), true; }
    void onEditButtonDown(platform::Point point) override;
    bool onEditMouseMove(unsigned flags, platform::Point point) override;
    void onEditButtonUp(platform::Point point) override;
    void onFocusGained() override;
    void onFocusLost() override;

    int m_nAnswerType = 0;
    std::string m_strMask;
    std::string m_strText;
    char m_chPrompt = ' ';
    std::string m_strMaskChars = "9ANLUX";
    char m_chLiteral = '/';
    bool m_bKeyHandled = false;
    bool m_bAutoTab = false;
    bool m_bSelectAllOnFocus = true;
    bool m_bInsertKeyEnabled = false;
    bool m_bInsertMode = false;
    bool m_bReadOnly = false;
    std::string m_strUndo;
    int m_nLastKey = 0;
    bool m_bMouseDown = false;
    platform::Point m_ptCaret;

private:
    void deleteSelectionOrAt(bool backspace);
};

// The mask of an answer type ("(999) 999-9999" for 5); empty for a type
// without one.
std::string MaskForAnswerType(int type);
