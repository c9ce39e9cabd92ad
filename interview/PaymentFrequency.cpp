// ParsePaymentFrequency and the frequency-step built-in. Moving a date by
// months keeps its day of the month, lowered to the length of the month it
// lands in; moving by days goes through day numbers.
#include "interview/PaymentFrequency.h"

#include "interview/DateLibrary.h"
#include "interview/DatePeriods.h"

#include <cmath>

namespace {

// Looks a frequency word up in one table and turns it into a date step. ParsePaymentFrequency does
// the lookup, FrequencyStepsFor scales the steps in mode 2, and FrequencyStepText multiplies them
// by the count and moves the parsed date. An unknown word is no error here: it carries zero steps
// through to the date move.
struct FrequencyWord {
    const char* word;
    int code;
    FrequencySteps steps;
    int periodsPerYear;
};

constexpr FrequencyWord Frequencies[] = {
    {"WEEKLY", 1, {7, 0, 0}, 52},   {"BIWEEKLY", 2, {14, 0, 0}, 26}, {"MONTHLY", 3, {0, 1, 0}, 12},
    {"BIMONTHLY", 4, {0, 2, 0}, 6}, {"QUARTERLY", 5, {0, 3, 0}, 4},  {"SEMI-ANNUALLY", 6, {0, 6, 0}, 2},
    {"ANNUALLY", 7, {0, 0, 1}, 1},
};

// A floating register cut to a 32-bit integer, saturating instead of
// overflowing.
long long wholePart(double value)
{
    // Only NaN differs from itself; it has to leave before the cast, which is undefined for it.
    if (!(value == value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483648LL;
    return static_cast<long long>(value);
}

int multiplied(int step, long long factor)
{
    // The product is formed in 64 bits before the limit is tested. 7 days times 4680 gives 32760,
    // but times 4681 reaches 32767 and the plain 7 comes back.
    long long product = step * factor;
    return product < 32767 ? static_cast<int>(product) : step;
}

} // namespace

int ParsePaymentFrequency(std::string_view word, int* code, int* dayStep, int* monthStep, int* yearStep)
{
    FrequencySteps steps;
    int periods = 0;
    for (const auto& frequency : Frequencies) {
        if (word == frequency.word) {
            if (code)
                *code = frequency.code;
            steps = frequency.steps;
            periods = frequency.periodsPerYear;
            break;
        }
    }
    if (dayStep)
        *dayStep = steps.days;
    if (monthStep)
        *monthStep = steps.months;
    if (yearStep)
        *yearStep = steps.years;
    return periods;
}

FrequencySteps FrequencyStepsFor(int mode, std::string_view word, double multiplier)
{
    FrequencySteps steps;
    ParsePaymentFrequency(word, nullptr, &steps.days, &steps.months, &steps.years);
    if (mode == 2) {
        long long factor = wholePart(multiplier);
        // An unusable factor clears the steps, whereas a product that is too large keeps the
        // single step.
        if (factor >= 32768 || factor < 0)
            factor = 0;
        steps.days = multiplied(steps.days, factor);
        steps.months = multiplied(steps.months, factor);
        steps.years = multiplied(steps.years, factor);
    }
    return steps;
}

std::string FrequencyStepText(int mode, double count, std::string_view word, const RuleOperand& further)
{
    long long periods = wholePart(count);
    if (periods <= 0 || further.isNumber)
        return {};
    CPackedDate date;
    if (further.text.empty() || !ParseDate(further.text, &date))
        return further.text;
    FrequencySteps steps = FrequencyStepsFor(mode, word, further.number);
    // All periods are moved in one go, so the day is lowered at most once: January 31 plus two
    // monthly periods is March 31, not a day cut short by February.
    long long months = (static_cast<long long>(steps.years) * 12 + steps.months) * periods;
    long long days = static_cast<long long>(steps.days) * periods;
    date = AddMonths(date, months);
    date = AddDays(date, days);
    const char* text = FormatDate(date);
    return text ? text : further.text;
}
