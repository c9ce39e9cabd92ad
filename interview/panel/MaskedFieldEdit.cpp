// The interview's masked edit on the Address Manager's pages (see
// MaskedFieldEdit.h).
#include "interview/panel/MaskedFieldEdit.h"

#include "platform/ui/EditControl.h"

bool MaskedFieldEdit::create(platform::Window* parent, const platform::Rect& rect, int id)
{
    if (!m_edit.create(parent, rect, id, platform::EditStyle::TabStop | platform::EditStyle::AutoHScroll))
        return false;
    m_edit.SetMaskForType(m_answerType);
    return true;
}

void MaskedFieldEdit::setText(const std::string& text)
{
    m_edit.SetText(text, 0, true, true);
}

std::string MaskedFieldEdit::text() const
{
    // As the interview stores a masked answer: the text with its literals,
    // or nothing when nothing but blanks was typed.
    return m_edit.GetText(true).empty() ? std::string() : m_edit.DisplayText();
}

void MaskedFieldEdit::Install()
{
    setMaskedFieldMaker([](int answerType) { return std::make_unique<MaskedFieldEdit>(answerType); });
}

void MaskedFieldEdit::Edit::onFocusGained()
{
    // The whole text selected, as the masked edit does in the interview.
    if (m_bSelectAllOnFocus)
        setSelection(0, -1);
    else
        MoveCaret(-1, 1, 0);
}
