// Numbering of repeated entries in letters and Roman numerals, and the text
// of an entry number in one of the numbering styles that rule programs name
// (the style constants 203, 204, 208 and 209; any other style is figures).
#pragma once

#include <string>

enum NumberingStyle : int {
    NumberingSmallLetter = 203,
    NumberingCapitalLetter = 204,
    NumberingCapitalRoman = 208,
    NumberingSmallRoman = 209,
};

// Appends the n-th letter of the alphabet ('A' to 'Z' or 'a' to 'z'); n
// outside 1-26 appends nothing.
void AppendLetter(std::string& text, int n, bool upper);
// Appends n in Roman numerals (1998 gives MCMXCVIII); nothing for n below 1
// or of 4000 and more.
void AppendRoman(std::string& text, int n, bool upper);
// The number n written in a numbering style.
std::string NumberingText(int n, int style);
