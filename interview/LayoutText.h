// The codes of a question template's layout text split out of it: text
// runs, answer slots ("@", with "&" no alignment, "~" nothing, then "%" a
// percent mark) and line breaks (the two characters "\" and "n"). A run
// just before a slot loses a closing "^" (it ends the linking of labels to
// an option button) or "$" (an amount's dollar mark). The layout text is
// template data: any text splits, nothing is read past its end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct LayoutToken {
    enum Kind { Run, Slot, LineBreak };
    Kind kind = Run;
    std::string text; // a run's text, without the closing code
    std::string measured; // a run as it stands in the text
    bool endsLink = false; // the run ended in "^" before a slot
    bool dollar = false; // the run ended in "$" before a slot
    bool noAlign = false; // "@&"
    bool percent = false; // "@%", "@&%", "@~%"
    bool trailing = false; // the run after the last code
    std::size_t position = 0; // where the token starts in the text
};

std::vector<LayoutToken> SplitLayoutText(const std::string& text);
