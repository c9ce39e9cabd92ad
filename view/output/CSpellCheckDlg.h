// The "Spell Check" dialog (template 203): the word the checker did not
// accept, the Change To box over the list of its suggestions (as a simple
// combo box shows them, open below the box), and Change, Add, Ignore All
// and Ignore. There is no Cancel: closing the dialog stops the check.
//
// Change takes the text of the Change To box (nothing happens while it is
// empty); Add adds the word to the user's list and keeps it as it is;
// Ignore All accepts it for the rest of the run; Ignore leaves it. The
// answer goes into the checker's record: replace (with the new word, whole)
// or leave.
#pragma once

#include "platform/spell/SpellChecker.h"
#include "platform/ui/Dialog.h"

#include <string>

class CSpellCheckDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 203;
    static constexpr unsigned HelpContext = 0x20000 + TemplateId;
    static constexpr int WordEdit = 1067;
    static constexpr int ChangeToCombo = 100;
    // The list part of the Change To box.
    static constexpr int SuggestionList = 1000;
    static constexpr int ChangeButton = 108;
    static constexpr int AddButton = 309;
    static constexpr int IgnoreAllButton = 110;
    static constexpr int IgnoreButton = 101;
    static constexpr const char* NotAddedText =
        "The word could not be added to your word list.  It is accepted until the program ends.";

    explicit CSpellCheckDlg(platform::SpellChecker& speller, platform::Window* parent = nullptr);

    // Before doModal: the word and the record to answer in.
    void SetWord(const std::string& word, platform::SpellWordRecord& record);

    bool onInitDialog() override;
    void onCommandMessage(int id) override;
    void onListDoubleClick(int id) override;

    void OnChange();
    void OnAdd();
    void OnIgnoreAll();
    void OnIgnore();

private:
    platform::SpellChecker& m_speller;
    std::string m_word;
    platform::SpellWordRecord* m_pRecord = nullptr;
};
