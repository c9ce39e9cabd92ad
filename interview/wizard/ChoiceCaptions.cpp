// Splitting a question template's text 1 into option captions (see
// ChoiceCaptions.h).
#include "interview/wizard/ChoiceCaptions.h"

#include <algorithm>

std::vector<std::string> ChoiceCaptions(const std::string& choicesText, std::size_t count)
{
    std::vector<std::string> captions;
    captions.reserve(count);
    std::size_t position = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::string caption;
        while (position < choicesText.size() && choicesText[position] != '\\') {
            if (choicesText[position] != '@')
                caption += choicesText[position];
            ++position;
        }
        // The backslash and the character after it, where the text has them.
        position = std::min(choicesText.size(), position + 2);
        captions.push_back(std::move(caption));
    }
    return captions;
}
