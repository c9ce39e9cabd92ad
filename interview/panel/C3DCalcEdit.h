// The answer of an amount or percentage field: an edit that takes digits
// and the thousands and decimal signs, reads its text as an amount, shows
// an amount with the field's decimals and checks it against its range.
//
// The check reads the whole text as typed: an amount above the range (also
// one above the reader's own ceiling) or a text too long to be read whole
// is refused with a message, never quietly changed into another amount.
#pragma once

#include "interview/panel/C3DBtnEdit.h"

#include <string>

class C3DCalcEdit : public C3DBtnEdit {
public:
    static constexpr double DefaultMaximum = 99'999'999.99;

    C3DCalcEdit() = default;
    ~C3DCalcEdit() override;

    AnswerControlKind answerKind() const override { return AnswerControlKind::Amount; }

    bool GetAmount(double* value) const;
    bool SetAmount(double value);
    void SetMaximum(double maximum) { m_dMaximum = maximum; }
    void SetMinimum(double minimum) { m_dMinimum = minimum; }
    void SetPrecision(int precision) { m_nPrecision = precision; }
    int GetPrecision() const { return m_nPrecision; }
    // True for empty text or an amount inside the range; the text is then
    // rewritten in the amount's standard form.
    bool Validate(const std::string& text);
    bool Validate() { return Validate(text()); }
    // The message for text that failed Validate.
    void ReportInvalid();
    void StepValue(int direction);

    bool onEditCharacter(unsigned char character) override;
    void onFocusGained() override;
    void onFocusLost() override;

    std::uint16_t m_wPanelFlag1 = 0;
    std::uint16_t m_wPanelFlag2 = 0;
    double m_dMinimum = 0.0;
    double m_dMaximum = DefaultMaximum;
    int m_nPrecision = 2;
};

// The message text that ReportInvalid shows for a text (exposed for tests).
std::string AmountInvalidText(const std::string& windowText, double minimum, double maximum, int precision);
