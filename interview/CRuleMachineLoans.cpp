// The rule machine's loan built-ins: a payment or balance from the stack,
// the staged loan with its settlement amount, and the payment-frequency
// step. The arithmetic itself is in LoanArithmetic, StagedLoan and
// PaymentFrequency.
#include "interview/CRuleMachine.h"
#include "interview/LoanArithmetic.h"
#include "interview/PaymentFrequency.h"
#include "interview/RuleDocument.h"
#include "interview/RuleText.h"
#include "interview/StagedLoan.h"

#include <cmath>
#include <optional>

using platform::Variant;

void CRuleMachine::loanPayment()
{
    Pop(PopMode::Value);
    const std::uint16_t mode = m_integer1;
    if (mode != 1 && mode != 2)
        return;
    Pop(PopMode::Value); // not used
    Pop(PopMode::Value);
    const std::string word = m_text1;
    double operands[5]; // balloon, payment amount, rate, periods, principal
    for (double& operand : operands) {
        Pop(PopMode::Value);
        operand = m_floating1;
    }
    if (auto result = LoanPaymentOrBalance(mode, word, operands[0], operands[1], operands[2], operands[3], operands[4]))
        PushFloat(*result);
}

void CRuleMachine::stagedLoan()
{
    StagedLoanTerms terms;
    double* order[] = {&terms.secondRate, &terms.secondMonths, &terms.firstMonths, &terms.firstRate};
    for (double* operand : order) {
        Pop(PopMode::Value);
        *operand = m_floating1;
    }
    // The principal's own field gives the principal of the settlement; a
    // principal pushed as a plain value is used as it is. (It is kept apart
    // from the hold flag, where a field number 1 would make the next
    // assignment keep old answers.)
    Pop(PopMode::Value);
    terms.principal = m_floating1;
    const bool principalIsField = m_poppedReference;
    const std::uint16_t principalField = m_fieldNumber1;
    double* rest[] = {&terms.balloonMonth, &terms.firstAddition, &terms.secondAddition, &terms.thirdRate,
                      &terms.months};
    for (double* operand : rest) {
        Pop(PopMode::Value);
        *operand = m_floating1;
    }

    const StagedLoanResult result = CalcStagedLoan(terms);
    auto storeAt = [this](double value) {
        Pop(PopMode::Reference);
        store(Variant(value), m_integer1, 0);
    };
    if (result.succeeded) {
        storeAt(result.firstPayment);
        storeAt(result.secondPayment);
        storeAt(result.thirdPayment);
    } else {
        for (int i = 0; i < 3; ++i) {
            Pop(PopMode::Reference);
            field(m_integer1);
        }
    }
    storeAt(result.total);
    storeAt(result.balloon);

    // Settlement amount.
    double numbers[5] = {};
    std::string texts[5];
    for (int i = 0; i < 5; ++i) {
        Pop(PopMode::Reference);
        if (auto value = answer(m_integer1, 0)) {
            numbers[i] = AnswerNumber(*value);
            texts[i] = AnswerText(*value);
        }
    }
    double principal = terms.principal;
    if (principalIsField) {
        auto value = answer(principalField, 0);
        principal = value ? AnswerNumber(*value) : 0.0;
    }
    double settlement = SettlementAmount(numbers[0] / 100.0, principal, numbers[1], texts[2], numbers[3], texts[4]);
    storeAt(settlement);
}

void CRuleMachine::frequencyStep()
{
    Pop(PopMode::Value);
    const std::uint16_t mode = m_integer1;
    Pop(PopMode::Value);
    double count = m_floating1;
    if (!std::isfinite(count) || std::trunc(count) <= 0.0 || count >= 2147483648.0) {
        m_text1.clear();
        PushText();
        return;
    }
    Pop(PopMode::Value);
    const std::string word = m_text1;
    Pop(PopMode::ValueIntoSet2);
    RuleOperand further;
    further.isNumber = m_valueType == TypeInteger || m_valueType == TypeFloating;
    further.number = m_floating1;
    further.text = m_text1;
    m_text1 = FrequencyStepText(mode, std::trunc(count), word, further);
    PushText();
}
