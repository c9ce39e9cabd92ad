// The payment-frequency words of loan templates ("WEEKLY" to "ANNUALLY",
// matched exactly, capitals included) with their code, their step between
// two payment dates and their number of periods per year.
#pragma once

#include <string>
#include <string_view>

struct FrequencySteps {
    int days = 0;
    int months = 0;
    int years = 0;
};

// The periods per year of the word, 0 for a word that is not a frequency
// (then the code is left unchanged and the steps are 0). Any out pointer may
// be null.
int ParsePaymentFrequency(std::string_view word, int* code, int* dayStep, int* monthStep, int* yearStep);

// One operand of a rule built-in: a number, or a text.
struct RuleOperand {
    bool isNumber = false;
    double number = 0.0;
    std::string text;
};

// The steps of one payment period of the word; in mode 2 multiplied by the
// whole part of multiplier (0 when that is 32768 or more, or below 0), each
// product taken only while it stays below 32767.
FrequencySteps FrequencyStepsFor(int mode, std::string_view word, double multiplier);

// The text of the frequency-step built-in: empty when count is 0 or less or
// when the further operand is a number; for a date text, that date moved on
// by count payment periods of the word; any other text unchanged.
std::string FrequencyStepText(int mode, double count, std::string_view word, const RuleOperand& further);
