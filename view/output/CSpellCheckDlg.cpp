// The "Spell Check" dialog (see CSpellCheckDlg.h).
#include "view/output/CSpellCheckDlg.h"

#include "platform/message/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include <algorithm>

using namespace platform;

CSpellCheckDlg::CSpellCheckDlg(SpellChecker& speller, Window* parent) : Dialog(TemplateId, parent), m_speller(speller)
{
    setMessageHandler(Message::HelpRequest, [](WParam, LParam context) -> LResult {
        if (Application* application = Application::instance())
            application->showHelp(context != 0 ? static_cast<unsigned>(context) : HelpContext, 0);
        return 1;
    });
}

// Keeps a pointer to the caller's record, which must therefore outlive the dialog. Until this is
// called, the four answer buttons do nothing.
void CSpellCheckDlg::SetWord(const std::string& word, SpellWordRecord& record)
{
    m_word = word;
    m_pRecord = &record;
}

bool CSpellCheckDlg::onInitDialog()
{
    Dialog::onInitDialog();
    setControlText(WordEdit, m_word);
    if (m_pRecord) {
        // The box is sorted, as its list is.
        std::vector<std::string> suggestions = m_pRecord->suggestions;
        // A copy is sorted, so the suggestions in the record keep their order.
        std::sort(suggestions.begin(), suggestions.end());
        for (const std::string& suggestion : suggestions) {
            addListItem(ChangeToCombo, suggestion);
            addListItem(SuggestionList, suggestion);
        }
    }
    // Nothing is chosen until the user chooses.
    setControlText(ChangeToCombo, "");
    setListSelection(SuggestionList, -1);
    focusControl(ChangeToCombo);
    // By the Windows dialog convention, false says that the focus has already been set.
    return false;
}

void CSpellCheckDlg::onCommandMessage(int id)
{
    switch (id) {
    case ChangeButton:
        OnChange();
        return;
    case AddButton:
        OnAdd();
        return;
    case IgnoreAllButton:
        OnIgnoreAll();
        return;
    case IgnoreButton:
        OnIgnore();
        return;
    // Choosing a suggestion only copies it into the Change To box, where it can still be edited. A
    // negative index means no choice and leaves the box alone.
    case SuggestionList: {
        const int chosen = listSelection(SuggestionList);
        if (chosen >= 0)
            setControlText(ChangeToCombo, listItemText(SuggestionList, chosen));
        return;
    }
    default:
        Dialog::onCommandMessage(id);
    }
}

// OnChange() reads the Change To box, not the list, so a double click relies on the selection
// having filled the box first.
void CSpellCheckDlg::onListDoubleClick(int id)
{
    if (id == SuggestionList)
        OnChange();
}

void CSpellCheckDlg::OnChange()
{
    const std::string text = controlText(ChangeToCombo);
    if (text.empty() || !m_pRecord)
        return;
    m_pRecord->result = SpellWordRecord::Replace;
    m_pRecord->replacement = text;
    endDialog(DialogResult::OK);
}

// Keeping the word is answered as a replacement by itself. The answer is stored before the word is
// added, and a failure only shows a message: the dialog still closes with OK.
void CSpellCheckDlg::OnAdd()
{
    if (!m_pRecord)
        return;
    m_pRecord->result = SpellWordRecord::Replace;
    m_pRecord->replacement = m_word;
    if (!m_speller.SpellAddWord(m_word))
        showMessageBox(NotAddedText, std::string(), MB_OK | MB_ICONEXCLAMATION);
    endDialog(DialogResult::OK);
}

void CSpellCheckDlg::OnIgnoreAll()
{
    if (!m_pRecord)
        return;
    // The record gets the same answer as for Ignore; only this call to the checker makes later
    // occurrences count as accepted.
    m_speller.SpellIgnoreAll(m_word);
    m_pRecord->result = SpellWordRecord::Leave;
    endDialog(DialogResult::OK);
}

void CSpellCheckDlg::OnIgnore()
{
    if (!m_pRecord)
        return;
    m_pRecord->result = SpellWordRecord::Leave;
    endDialog(DialogResult::OK);
}
