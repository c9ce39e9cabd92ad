// The typo table of the interview's text answers: 37 pairs of a short
// common word and a typing slip of it, and the replacement of the last word
// typed (kept in the case the user typed it). No windows here: CHXEdit
// decides when to ask.
#pragma once

#include <optional>
#include <string>

// The correct word for a typed word of one to three characters, with every
// letter upper-cased where the typed word has a capital at the same place;
// none when the word is no typo of the table.
std::optional<std::string> AutoCorrectWord(const std::string& typed);
