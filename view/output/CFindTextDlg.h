// The "Find Text" dialog (template 1539): the text to search for (a
// drop-down of the five texts searched for last), whether upper and lower
// case must match, the direction, and Search, Cancel and Help. It starts
// with the last search's choices (Down, no match case and an empty text in
// the program's first Find). The dialog object copies the caret when it is
// made; the search runs from there after OK (StartSearch), and Find Next
// runs the kept search again on a dialog that is never shown
// (SearchAgain).
#pragma once

#include "view/output/FindState.h"

#include "view/layout/CDocPosition.h"

#include "platform/ui/Dialog.h"

#include <cstdint>
#include <string>

class SearchableView;

class CFindTextDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 1539;
    static constexpr unsigned HelpContext = 0x2007D;
    static constexpr int SearchTextCombo = 1004;
    static constexpr int MatchCaseCheck = 1008;
    static constexpr int UpButton = 1006;
    static constexpr int DownButton = 1007;
    static constexpr int SearchButton = 1001;
    static constexpr int HelpButton = 1003;
    // The longest text the dialog takes; longer ones are refused on OK.
    static constexpr int MaxTextLength = 22;
    // How much of the box the Search button reads to see it is not empty.
    static constexpr int SearchReadLength = 80;

    explicit CFindTextDlg(SearchableView& view, platform::Window* parent = nullptr,
                          FindState& state = FindState::ForRun());

    bool onInitDialog() override;
    void dataExchange(platform::DataExchange& exchange) override;
    void onCommandMessage(int id) override;

    // After OK: the state keeps the dialog's search, which runs from the
    // caret copied when the dialog was made.
    bool StartSearch();
    // Find Next: the kept search from the caret copied when the dialog was
    // made.
    bool SearchAgain();
    bool SearchFrom(int& line, int& column);

    std::string m_strSearch;
    int m_nDirection = -1;
    int m_bMatchCase = 0;
    CDocPosition m_startPosition;

private:
    SearchableView& m_view;
    FindState& m_state;
};
