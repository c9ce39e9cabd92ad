// Amounts written out in capital words for legal documents: "ONE THOUSAND
// TWO HUNDRED THIRTY-FOUR " and, with cents, "... AND  56/100". The wording
// joins tens and units with "-", writes no "AND" between hundreds and units,
// leaves one trailing blank after the last word and two blanks after the
// "AND" of the cents; templates place these texts as they are.
#pragma once

#include <string>
#include <string_view>

// The words of one group of at most two digits: "" for 0, "SEVEN", "TWELVE",
// "FORTY", "TWENTY-FIVE".
std::string WordsUnder100(std::string_view digits);

// The words of a digits text as "%f" writes it (commas and points are
// ignored). With cents the last two characters are the cents. Whole parts
// longer than 36 digits have no scale word and give empty text.
std::string NumberToWords(std::string_view digits, bool dollars, bool cents);

// NumberToWords for a value whose digits text is given, empty for negative
// values, for values below 0.99999 and for values that are not numbers.
std::string AmountInWords(double value, std::string_view digits, bool dollars, bool cents);

// The text of the amount-in-words built-ins: the value's "%f" text cut to
// its whole part (or to the point and two decimals, without rounding, when
// withCents is set), written out by AmountInWords.
std::string SpellAmount(double value, bool withCents);
