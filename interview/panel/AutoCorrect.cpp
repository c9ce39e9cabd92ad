// The typo table and its lookup (see AutoCorrect.h).

#include "interview/panel/AutoCorrect.h"

namespace {

// Looks a short typed word up in a fixed table of slips and hands back the correct word with the
// user's capitals carried over. The lookup folds only ASCII letters, compares the whole word with
// each slip in table order and copies the matching entry's correct word before changing its case,
// so the table itself stays constant. Nothing is kept between calls.
struct Correction {
    const char* correct;
    const char* typo;
};

// Searched in this order; the first match wins.
constexpr Correction Corrections[] = {
    {"and", "adn"}, {"are", "aer"}, {"any", "ayn"}, {"can", "cna"}, {"did", "ddi"}, {"he", "eh"},   {"me", "em"},
    {"we", "ew"},   {"end", "edn"}, {"if", "fi"},   {"of", "fo"},   {"had", "hda"}, {"him", "hmi"}, {"her", "hre"},
    {"has", "hsa"}, {"the", "hte"}, {"may", "mya"}, {"an", "na"},   {"in", "ni"},   {"not", "nto"}, {"do", "od"},
    {"so", "os"},   {"to", "ot"},   {"put", "ptu"}, {"or", "ro"},   {"as", "sa"},   {"is", "si"},   {"us", "su"},
    {"she", "seh"}, {"at", "ta"},   {"the", "teh"}, {"it", "ti"},   {"use", "ues"}, {"by", "yb"},   {"my", "ym"},
    {"yes", "yse"}, {"you", "yuo"},
};

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool equalIgnoringAsciiCase(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    // Both strings must end together, so a mere beginning does not match: "te" against "teh" stops
    // at i = 2 with 'h' still left.
    return i == a.size() && b[i] == '\0';
}

} // namespace

std::optional<std::string> AutoCorrectWord(const std::string& typed)
{
    // The slips in the table have two or three letters, so longer words are turned away before the
    // search. Refusing empty text also keeps typed[0] below valid.
    if (typed.empty() || typed.size() > 3)
        return std::nullopt;
    const char first = lowerAscii(typed[0]);
    for (const Correction& entry : Corrections) {
        if (entry.typo[0] != first || !equalIgnoringAsciiCase(typed, entry.typo))
            continue;
        // Capitals are carried over by position, not by letter: "Teh" gives "The" and "TEH" gives
        // "THE". The bounds on both strings matter because the two words need not have equal
        // length.
        std::string result = entry.correct;
        for (std::size_t i = 0; i < result.size() && i < typed.size(); ++i)
            if (typed[i] >= 'A' && typed[i] <= 'Z' && result[i] >= 'a' && result[i] <= 'z')
                result[i] = static_cast<char>(result[i] - 32);
        return result;
    }
    return std::nullopt;
}
