// The captions of a suggestions-wizard question's option buttons, read
// from the question template's text 1: one caption per field, each running
// up to the next backslash; the backslash and the character after it (the
// "n" of a "\n" line break) are passed over, and at-signs (the template's
// mnemonic marks) are left out. Only the splitting lives here, not the
// buttons.
//
// The text comes from a template, so it is outside input: a text that ends
// early gives empty captions for the fields it has none for, and a
// backslash at its very end is simply the end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Exactly `count` captions, in the order of the fields.
std::vector<std::string> ChoiceCaptions(const std::string& choicesText, std::size_t count);
