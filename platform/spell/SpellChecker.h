// The spell checker that the program's spelling check calls: Hunspell with
// the system's American English dictionary, plus the user's own words in a
// list in the user's configuration folder. It answers five calls:
// SpellBeginCheck (make ready), SpellNextWord (the next word of a text),
// SpellVerifyWord (accept a word, or say why not with suggestions),
// SpellIgnoreAll (accept a word for the rest of the run) and SpellAddWord
// (accept a word from now on, in every run).
//
// Text comes and goes as the program keeps it, Windows-1252; the
// dictionary's own encoding is met inside. Words are runs of letters and
// digits, with an apostrophe between two letters ("don't"); a hyphen, a
// blank or any other sign ends a word, and a run without a letter (a
// number, a line of underscores) is no word. Case matters as the
// dictionary says ("Ohio", never "ohio"); words ignored or added are kept
// in lower case and accepted in any case.
//
// The user's list ("user-words.dic" in the folder of Registry::configFolder,
// so that HOMELEX_CONFIG_DIR moves it for tests) holds one word a line in
// UTF-8. It is read when the checker gets ready and rewritten whole on
// every added word, beside the old list and renamed over it. The
// dictionary is /usr/share/hunspell/en_US (or the myspell folder);
// HOMELEX_SPELL_DICTIONARY, the path without ".aff" and ".dic", names
// another for tests.
//
// Not the checking of a document: the view's spelling check walks the
// layout's lines and asks these calls (view/output).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

// What SpellVerifyWord fills in for a word it does not accept, and what the
// spelling dialog answers in.
struct SpellWordRecord {
    // The groups of result bits that the check reads.
    static constexpr std::uint16_t ReplaceBits = 0x82;
    static constexpr std::uint16_t StopBits = 0x38;
    static constexpr std::uint16_t NothingBits = 0x41;
    // The dialog's answers.
    static constexpr std::uint16_t Replace = 2;
    static constexpr std::uint16_t Leave = 1;
    static constexpr std::size_t MaxSuggestions = 12;

    std::uint16_t result = 0;
    std::string replacement;
    // At most MaxSuggestions, the dictionary's best first.
    std::vector<std::string> suggestions;
};

class SpellChecker {
public:
    // The system's dictionary and the user's list in the configuration
    // folder, both read at the first SpellBeginCheck.
    SpellChecker();
    // A dictionary (".aff" and ".dic" beside each other, named without the
    // extension) and a user list of the caller's choice.
    SpellChecker(std::filesystem::path dictionary, std::filesystem::path userWords);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // The checker of the program's run: what is ignored stays ignored until
    // the program ends.
    static SpellChecker& shared();
    // Where the user's list is by default.
    static std::filesystem::path defaultUserWordsPath();
    // The system's dictionary (without extension); empty when none is
    // installed.
    static std::filesystem::path defaultDictionary();

    // Gets ready for a check: loads the dictionary and the user's words the
    // first time. False when there is no dictionary to check with.
    bool SpellBeginCheck();
    bool isReady() const { return m_hunspell != nullptr; }

    // The next word of the text from scanPosition on that starts before the
    // limit: true with the word, its first column, and scanPosition just
    // past it; false when no word starts before the limit.
    bool SpellNextWord(const std::string& text, std::string& word, int& wordStart, int& scanPosition, int limit) const;

    // True when the word is accepted (the dictionary, the user's list, the
    // words ignored in this run). Otherwise false, with the record's result
    // 0, no replacement and the dictionary's suggestions.
    bool SpellVerifyWord(const std::string& word, SpellWordRecord& record);

    // Accepts the word (any case) for the rest of the run.
    void SpellIgnoreAll(const std::string& word);
    // Accepts the word (any case) from now on and writes it to the user's
    // list. False when the list could not be written: the word is then
    // accepted for this run only.
    bool SpellAddWord(const std::string& word);

    // The user's words as read and added, in lower case.
    const std::set<std::string>& userWords() const { return m_userWords; }

private:
    class Dictionary;
    bool load();
    void readUserWords();

    std::filesystem::path m_dictionary;
    std::filesystem::path m_userWordsPath;
    std::unique_ptr<Dictionary> m_hunspell;
    std::set<std::string> m_ignored;
    std::set<std::string> m_userWords;
    bool m_userWordsRead = false;
    bool m_userWordsWritable = true;
};

} // namespace platform
