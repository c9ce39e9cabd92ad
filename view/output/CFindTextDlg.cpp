// The "Find Text" dialog (see CFindTextDlg.h).
#include "view/output/CFindTextDlg.h"

#include "view/output/FindText.h"
#include "view/output/SearchableView.h"

#include "platform/ui/Application.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Messages.h"

using namespace platform;

namespace {

void showHelp(unsigned context)
{
    if (Application* application = Application::instance())
        application->showHelp(context, 0);
}

} // namespace

// The caret is read through the view parameter because m_startPosition is declared before m_view,
// so the member reference is not bound yet when the position is copied.
CFindTextDlg::CFindTextDlg(SearchableView& view, Window* parent, FindState& state)
    : Dialog(TemplateId, parent ? parent : view.DialogParent()),
      m_startPosition(view.GetCaretPosition()),
      m_view(view),
      m_state(state)
{
    // A help request that carries context 0 falls back to the dialog's own help topic.
    setMessageHandler(Message::HelpRequest, [](WParam, LParam context) -> LResult {
        showHelp(context != 0 ? static_cast<unsigned>(context) : HelpContext);
        return 1;
    });
}

bool CFindTextDlg::onInitDialog()
{
    m_strSearch = m_state.m_keptText;
    m_nDirection = m_state.m_keptDirection;
    m_bMatchCase = m_state.m_keptMatchCase;
    for (const std::string& text : m_state.m_recentTexts)
        addListItem(SearchTextCombo, text);
    return Dialog::onInitDialog();
}

void CFindTextDlg::dataExchange(DataExchange& exchange)
{
    exchange.text(SearchTextCombo, m_strSearch);
    exchange.maxLength(SearchTextCombo, MaxTextLength, m_strSearch);
    exchange.radio(UpButton, m_nDirection);
    exchange.check(MatchCaseCheck, m_bMatchCase);
}

void CFindTextDlg::onCommandMessage(int id)
{
    switch (id) {
    // An empty box makes Search do nothing and leaves the dialog open. The text is not trimmed, so
    // a box holding only blanks still goes on to onOK().
    case SearchButton:
        if (!controlText(SearchTextCombo).substr(0, SearchReadLength).empty())
            onOK();
        return;
    case HelpButton:
        showHelp(HelpContext);
        return;
    default:
        Dialog::onCommandMessage(id);
    }
}

// The leading :: is needed: without it the name would find this method, which takes no arguments,
// and not the free function.
bool CFindTextDlg::StartSearch()
{
    return ::StartSearch(m_view, m_state, m_strSearch, static_cast<std::uint16_t>(m_nDirection),
                         static_cast<std::uint16_t>(m_bMatchCase), m_startPosition);
}

bool CFindTextDlg::SearchAgain()
{
    // The members are only brought in line with the kept search here; the search itself reads its
    // text and choices from the state.
    m_strSearch = m_state.m_keptText;
    m_nDirection = m_state.m_keptDirection;
    m_bMatchCase = m_state.m_keptMatchCase;
    return ::SearchAgain(m_view, m_state, m_startPosition);
}

bool CFindTextDlg::SearchFrom(int& line, int& column)
{
    return ::SearchFrom(m_view, m_state, line, column);
}
