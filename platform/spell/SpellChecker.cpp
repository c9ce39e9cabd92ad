// The spell checker over Hunspell (see SpellChecker.h).
#include "platform/spell/SpellChecker.h"

#include "platform/files/ReplacementFile.h"
#include "platform/files/WholeFile.h"
#include "platform/registry/Registry.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* UserWordsFileName = "user-words.dic";

// Hunspell neither accepts nor suggests for longer words; asking it for
// suggestions on a run of hundreds of letters only costs time.
constexpr std::size_t LongestWord = MAXWORDLEN;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isApostrophe(char c)
{
    // \x92 is the right single quotation mark of Windows-1252, so a word typed with a curly
    // apostrophe stays in one piece too.
    return c == '\'' || c == '\x92';
}

fs::path withExtension(const fs::path& base, const char* extension)
{
    // Appended rather than put in place of an extension, so a base name with a dot in it keeps its
    // last part.
    return fs::path(base.string() + extension);
}

bool dictionaryExists(const fs::path& base)
{
    std::error_code error;
    return !base.empty() && fs::is_regular_file(withExtension(base, ".aff"), error)
        && fs::is_regular_file(withExtension(base, ".dic"), error);
}

} // namespace

class SpellChecker::Dictionary {
public:
    Dictionary(const fs::path& base)
        : hunspell(withExtension(base, ".aff").c_str(), withExtension(base, ".dic").c_str())
    {}
    Hunspell hunspell;
};

SpellChecker::SpellChecker() : SpellChecker(defaultDictionary(), defaultUserWordsPath()) {}

SpellChecker::SpellChecker(fs::path dictionary, fs::path userWords)
    : m_dictionary(std::move(dictionary)), m_userWordsPath(std::move(userWords))
{}

SpellChecker::~SpellChecker() = default;

SpellChecker& SpellChecker::shared()
{
    static SpellChecker checker;
    return checker;
}

fs::path SpellChecker::defaultUserWordsPath()
{
    return Registry::configFolder() / UserWordsFileName;
}

fs::path SpellChecker::defaultDictionary()
{
    // An empty variable counts as unset. One that names no complete .aff and .dic pair gives an
    // empty path, with no fall back to the system's folders.
    if (const char* chosen = std::getenv("HOMELEX_SPELL_DICTIONARY"); chosen && *chosen)
        return dictionaryExists(chosen) ? fs::path(chosen) : fs::path();
    for (const char* base : {"/usr/share/hunspell/en_US", "/usr/share/myspell/dicts/en_US"}) {
        if (dictionaryExists(base))
            return base;
    }
    return {};
}

bool SpellChecker::SpellBeginCheck()
{
    // A failed load leaves m_hunspell null, so the next call looks for the files again.
    return isReady() || load();
}

bool SpellChecker::load()
{
    // Hunspell reads what it is given without saying whether it could;
    // a missing file gives a checker that accepts nothing.
    if (!dictionaryExists(m_dictionary))
        return false;
    m_hunspell = std::make_unique<Dictionary>(m_dictionary);
    // Does nothing if SpellAddWord has already read the list; words added before the dictionary
    // was loaded are in m_userWords by now and reach Hunspell in the loop below.
    readUserWords();
    // Added to the dictionary too, so that suggestions can name them.
    for (const std::string& word : m_userWords)
        m_hunspell->hunspell.add(cp1252ToUtf8(word));
    return true;
}

void SpellChecker::readUserWords()
{
    if (m_userWordsRead)
        return;
    m_userWordsRead = true;
    std::string text;
    FileOpenResult problem;
    // A missing file leaves the list writable, so that the first added word can create it.
    if (!readWholeFile(m_userWordsPath, text, &problem)) {
        // A list that is there but cannot be read is never written over.
        m_userWordsWritable = problem.problem == FileProblem::NotFound;
        return;
    }
    // Editors may begin a UTF-8 file with a byte order mark.
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its newline: in "ab\ncd" the second search finds nothing, end
        // becomes 5, start becomes 6 and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        // The list is the user's own file: any line is a word, unless it is
        // longer than the dictionary takes.
        std::string word = toLower(utf8ToCp1252(line.substr(first)));
        if (word.size() <= LongestWord)
            m_userWords.insert(word);
    }
}

// The limit bounds where a word starts, not where it ends. In "don't 42 go" from 0 with limit 3
// the word is "don't" and scanPosition becomes 5; from there with limit 11, "42" is passed over
// and "go" is found at 9.
bool SpellChecker::SpellNextWord(const std::string& text, std::string& word, int& wordStart, int& scanPosition,
                                 int limit) const
{
    const int length = static_cast<int>(text.size());
    int position = std::clamp(scanPosition, 0, length);
    limit = std::min(limit, length);
    while (position < limit) {
        // An apostrophe cannot start a word, so "'tis" yields "tis".
        while (position < limit && !isLetter(text[position]) && !isDigit(text[position]))
            ++position;
        if (position >= limit)
            break;
        const int start = position;
        bool hasLetter = false;
        while (position < length) {
            const char c = text[position];
            if (isLetter(c)) {
                hasLetter = true;
            } else if (isApostrophe(c)) {
                // The bounds are tested before the neighbours are read. "rock'n'roll" stays whole,
                // while the apostrophe closing "dogs'" ends the word.
                if (!(position > start && position + 1 < length && isLetter(text[position - 1])
                      && isLetter(text[position + 1])))
                    break;
            } else if (!isDigit(c)) {
                break;
            }
            ++position;
        }
        // A run without a letter is dropped and the search goes on behind it; the run took at
        // least one character, so the loop always advances.
        if (hasLetter) {
            word = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start));
            wordStart = start;
            scanPosition = position;
            return true;
        }
    }
    scanPosition = position;
    return false;
}

bool SpellChecker::SpellVerifyWord(const std::string& word, SpellWordRecord& record)
{
    record = SpellWordRecord();
    // Without a loaded dictionary every word passes, so SpellBeginCheck must have succeeded for
    // the answer to mean anything.
    if (word.empty() || !isReady())
        return true;
    const std::string lower = toLower(word);
    // Looked up in lower case, while Hunspell below gets the word as written because it judges
    // capitals.
    if (m_ignored.count(lower) || m_userWords.count(lower))
        return true;
    const std::string encoded = cp1252ToUtf8(word);
    if (m_hunspell->hunspell.spell(encoded))
        return true;
    if (encoded.size() > LongestWord)
        return false;
    for (const std::string& suggestion : m_hunspell->hunspell.suggest(encoded)) {
        // A suggestion the program's text cannot hold is no help.
        std::string converted = utf8ToCp1252(suggestion);
        // A question mark that only the converted text has stands for a character Windows-1252
        // lacks.
        if (converted.find('?') != std::string::npos && suggestion.find('?') == std::string::npos)
            continue;
        record.suggestions.push_back(std::move(converted));
        if (record.suggestions.size() == SpellWordRecord::MaxSuggestions)
            break;
    }
    return false;
}

void SpellChecker::SpellIgnoreAll(const std::string& word)
{
    if (!word.empty())
        m_ignored.insert(toLower(word));
}

bool SpellChecker::SpellAddWord(const std::string& word)
{
    if (word.empty())
        return true;
    // The file is rewritten from m_userWords alone, so its words must be in the set first;
    // otherwise a word added before SpellBeginCheck would wipe out the old list.
    readUserWords();
    const std::string lower = toLower(word);
    if (!m_userWords.insert(lower).second)
        return true;
    if (m_hunspell && lower.size() <= LongestWord)
        m_hunspell->hunspell.add(cp1252ToUtf8(lower));
    if (!m_userWordsWritable)
        return false;

    std::error_code error;
    fs::create_directories(m_userWordsPath.parent_path(), error);
    ReplacementFile list(m_userWordsPath);
    for (const std::string& known : m_userWords) {
        list.write(cp1252ToUtf8(known));
        list.write("\n");
    }
    return list.commit();
}

} // namespace platform
