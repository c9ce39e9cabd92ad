// Amount answers (see C3DCalcEdit.h).

#include "interview/panel/C3DCalcEdit.h"

#include "interview/panel/AmountText.h"

#include "platform/message/MessageBox.h"

#include <cstdio>

// Turns the typed text of an amount field into a number and back, and keeps unwanted characters
// out while typing. Keys pass through a character filter first; Validate later reads the whole
// text, tests it against the range and rewrites it in standard form. When Validate returns false,
// ReportInvalid builds its message from the text still in the field. Setting, stepping and
// validating share m_nPrecision, so they show the same number of decimals.
C3DCalcEdit::~C3DCalcEdit()
{
    destroy();
}

bool C3DCalcEdit::GetAmount(double* value) const
{
    return ParseAmount(text(), value);
}

bool C3DCalcEdit::SetAmount(double value)
{
    // Zero is shown as an empty field, which Validate accepts whatever the minimum is.
    if (value == 0.0) {
        setText(std::string());
        return true;
    }
    CAmountValue amount(value);
    amount.SetPrecision(m_nPrecision);
    setText(amount.Format());
    return true;
}

bool C3DCalcEdit::Validate(const std::string& text)
{
    if (text.empty())
        return true;
    if (!IsAmountText(text))
        return false;
    double value = 0.0;
    if (!ReadAmountExactly(text, &value))
        return false;
    // The limits themselves are allowed. With the default range, 99,999,999.99 passes and
    // 100,000,000 is refused, and the field keeps its text.
    if (value < m_dMinimum || value > m_dMaximum)
        return false;
    CAmountValue amount(value);
    amount.SetPrecision(m_nPrecision);
    std::string standard = amount.Format();
    if (standard != text)
        setText(standard);
    return true;
}

std::string AmountInvalidText(const std::string& windowText, double minimum, double maximum, int precision)
{
    // Only the first 12 characters are tested and quoted, which keeps the message short. If they
    // look like an amount, the message names the range; otherwise it says the text is not
    // recognizable.
    const std::string first = windowText.substr(0, 12);
    char buffer[256];
    if (IsAmountText(first)) {
        char low[AmountTextSize];
        char high[AmountTextSize];
        std::snprintf(buffer, sizeof buffer, "Please enter an amount between '%s' and '%s'.",
                      FormatAmount(low, minimum, precision), FormatAmount(high, maximum, precision));
    } else {
        std::snprintf(buffer, sizeof buffer, "'%s' is not recognizable.\n\nPlease enter a valid amount.",
                      first.c_str());
    }
    return buffer;
}

void C3DCalcEdit::ReportInvalid()
{
    platform::showMessageBox(AmountInvalidText(text(), m_dMinimum, m_dMaximum, m_nPrecision), {}, platform::MB_OK);
}

void C3DCalcEdit::StepValue(int direction)
{
    double value = 0.0;
    ParseAmount(text(), &value);
    StepAmount(&value, direction);
    CAmountValue amount(value);
    amount.SetPrecision(m_nPrecision);
    setText(amount.Format());
    // The whole text is selected after a step, so the next typed character replaces the amount.
    setSelection(0, -1);
    setModified(true);
}

bool C3DCalcEdit::onEditCharacter(unsigned char character)
{
    // Enter, Escape and Tab belong to the panel; Backspace to the edit.
    if (character < ' ')
        return false;
    // Returning true swallows the key. A space skips this filter and reaches the edit, while the
    // decimal sign is dropped when the field has no decimals.
    if (character > ' ') {
        if (character == amountSettings().decimalSign && m_nPrecision == 0)
            return true;
        if (!IsAmountChar(character))
            return true;
    }
    defaultCharacter(character);
    if (character >= ' ')
        checkOwnOption();
    return true;
}

void C3DCalcEdit::onFocusGained()
{
    notifyFocus();
}

void C3DCalcEdit::onFocusLost()
{
    notifyChanged();
    redrawFrame();
}
