// The spell checker on the system's dictionary: a table of words, right and
// wrong, whose verdicts and suggestions are those of the hunspell command on
// the same dictionary; how a text is cut into words; the words ignored for
// the run and added for good (the user's list, which a later run reads and
// an added word never clobbers); no dictionary at all.
#include "platform/spell/SpellChecker.h"

#include "tests/support/ShellCommand.h"
#include "tests/support/TemporaryFolder.h"

#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using platform::SpellChecker;
using platform::SpellWordRecord;
using testsupport::commandOutput;
using testsupport::shellQuoted;

namespace {

struct Verdict {
    bool accepted = false;
    std::vector<std::string> suggestions; // Windows-1252
};

// What `hunspell -a` says of each word on the dictionary (no personal
// dictionary of its own), one verdict per word.
std::vector<Verdict> hunspellVerdicts(const std::vector<std::string>& words, const fs::path& dictionary,
                                      const fs::path& scratch)
{
    std::string input;
    for (const std::string& word : words)
        input += "^" + platform::cp1252ToUtf8(word) + "\n";
    const fs::path file = scratch / "words.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << input;
    }
    int status = -1;
    const std::string output = commandOutput("hunspell -a -i utf-8 -d " + shellQuoted(dictionary.string()) + " -p "
                                                 + shellQuoted((scratch / "no-personal.dic").string()) + " < "
                                                 + shellQuoted(file.string()) + " 2>/dev/null",
                                             &status);
    std::vector<Verdict> verdicts;
    std::istringstream lines(output);
    std::string line;
    std::getline(lines, line); // the banner
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        Verdict verdict;
        if (line[0] == '*' || line[0] == '+' || line[0] == '-') {
            verdict.accepted = true;
        } else if (line[0] == '&') {
            const std::size_t colon = line.find(": ");
            std::string list = line.substr(colon + 2);
            for (std::size_t start = 0; start <= list.size();) {
                std::size_t end = list.find(", ", start);
                if (end == std::string::npos)
                    end = list.size();
                verdict.suggestions.push_back(platform::utf8ToCp1252(list.substr(start, end - start)));
                start = end + 2;
            }
        }
        verdicts.push_back(verdict);
    }
    return verdicts;
}

class SpellCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (SpellChecker::defaultDictionary().empty())
            GTEST_SKIP() << "no en_US dictionary installed (hunspell-en-us)";
    }
    TemporaryFolder folder;
    fs::path userWords = folder / "config" / "user-words.dic";
};

} // namespace

TEST_F(SpellCheckerTest, VerdictsAndSuggestionsAreThoseOfTheHunspellCommand)
{
    const std::vector<std::string> words = {
        // right
        "testator",
        "children",
        "executor",
        "guardian",
        "don't",
        "Ohio",
        "Springfield",
        "caf\xE9",
        "thirty",
        // wrong, with suggestions
        "teh",
        "recieve",
        "guardain",
        "benificiary",
        "exectuor",
        "ohio",
        "mispelt",
        "Testamnet",
        // wrong, without a suggestion
        "xyzzyqw",
    };
    const std::vector<Verdict> expected = hunspellVerdicts(words, SpellChecker::defaultDictionary(), folder.path());
    ASSERT_EQ(expected.size(), words.size()) << "the hunspell command (package hunspell) is needed";

    SpellChecker checker(SpellChecker::defaultDictionary(), userWords);
    ASSERT_TRUE(checker.SpellBeginCheck());
    bool sawSuggestions = false;
    bool sawNone = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i]);
        SpellWordRecord record;
        record.result = 7;
        record.replacement = "stale";
        const bool accepted = checker.SpellVerifyWord(words[i], record);
        EXPECT_EQ(accepted, expected[i].accepted);
        if (accepted)
            continue;
        EXPECT_EQ(record.result, 0);
        EXPECT_EQ(record.replacement, "");
        std::vector<std::string> wanted = expected[i].suggestions;
        if (wanted.size() > SpellWordRecord::MaxSuggestions)
            wanted.resize(SpellWordRecord::MaxSuggestions);
        EXPECT_EQ(record.suggestions, wanted);
        (wanted.empty() ? sawNone : sawSuggestions) = true;
    }
    EXPECT_TRUE(sawSuggestions);
    EXPECT_TRUE(sawNone);
}

TEST_F(SpellCheckerTest, ATextIsCutIntoWordsOfLettersBeforeTheLimit)
{
    SpellChecker checker(SpellChecker::defaultDictionary(), userWords);
    const std::string text = "Name:\tJane Doe-Smith, born 2010; don't 'quote' ______ 2nd x'";
    const struct {
        int scan;
        int limit;
        std::vector<std::pair<std::string, int>> words;
    } cases[] = {
        {0,
         999,
         {{"Name", 0},
          {"Jane", 6},
          {"Doe", 11},
          {"Smith", 15},
          {"born", 22},
          {"don't", 33},
          {"quote", 40},
          {"2nd", 54},
          {"x", 58}}},
        // From inside a word on; a word that starts before the limit is whole.
        {12, 17, {{"oe", 12}, {"Smith", 15}}},
        // No word starts before the limit.
        {20, 22, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scan);
        std::vector<std::pair<std::string, int>> found;
        int scan = c.scan;
        std::string word;
        int start = -1;
        while (checker.SpellNextWord(text, word, start, scan, c.limit)) {
            found.emplace_back(word, start);
            EXPECT_EQ(scan, start + static_cast<int>(word.size()));
        }
        EXPECT_EQ(found, c.words);
    }
}

TEST_F(SpellCheckerTest, IgnoredWordsLastTheRunAddedWordsEveryRunInAnyCase)
{
    fs::create_directories(userWords.parent_path());
    {
        std::ofstream out(userWords, std::ios::binary);
        out << "\xEF\xBB\xBFquuxville\r\n\n  Zorbleton  \n";
    }
    {
        SpellChecker checker(SpellChecker::defaultDictionary(), userWords);
        // Added before the check began: the list read first, never clobbered.
        EXPECT_TRUE(checker.SpellAddWord("Frobnitz"));
        ASSERT_TRUE(checker.SpellBeginCheck());
        checker.SpellIgnoreAll("Blorptastic");
        SpellWordRecord record;
        for (const char* word :
             {"quuxville", "Quuxville", "zorbleton", "FROBNITZ", "frobnitz", "blorptastic", "BLORPTASTIC"})
            EXPECT_TRUE(checker.SpellVerifyWord(word, record)) << word;
    }
    EXPECT_EQ(TemporaryFolder::read(userWords), "frobnitz\nquuxville\nzorbleton\n");
    SpellChecker later(SpellChecker::defaultDictionary(), userWords);
    ASSERT_TRUE(later.SpellBeginCheck());
    SpellWordRecord record;
    EXPECT_TRUE(later.SpellVerifyWord("Frobnitz", record));
    EXPECT_FALSE(later.SpellVerifyWord("blorptastic", record)) << "ignoring lasts one run only";
}

TEST_F(SpellCheckerTest, AListThatCannotBeReadIsNeverWrittenOver)
{
    // A folder where the list should be: the word is accepted for the run,
    // the add says it could not be kept, and the folder stays.
    fs::create_directories(userWords);
    SpellChecker checker(SpellChecker::defaultDictionary(), userWords);
    ASSERT_TRUE(checker.SpellBeginCheck());
    EXPECT_FALSE(checker.SpellAddWord("Frobnitz"));
    SpellWordRecord record;
    EXPECT_TRUE(checker.SpellVerifyWord("frobnitz", record));
    EXPECT_TRUE(fs::is_directory(userWords));
}

TEST(SpellCheckerWithoutDictionary, CannotBeginACheck)
{
    TemporaryFolder folder;
    SpellChecker checker(folder / "missing" / "en_US", folder / "user-words.dic");
    EXPECT_FALSE(checker.SpellBeginCheck());
    EXPECT_FALSE(checker.isReady());
    ScopedEnvironment chosen("HOMELEX_SPELL_DICTIONARY", (folder / "missing" / "en_US").string());
    EXPECT_TRUE(SpellChecker::defaultDictionary().empty());
}
