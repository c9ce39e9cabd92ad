// The version-6/7 data-file reader on generated files: the probes, the
// open's header checks and status codes, the record index, the password
// asked through the prompt, and answers of every kind, with the checks that
// keep a lying file or a small buffer from causing an over-read.
#include "document/CLegacyFile.h"
#include "document/PasswordPrompt.h"

#include "platform/message/MessageBoxRecorder.h"
#include "tests/document/legacy/LegacyFixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using legacy_fixtures::file;

// A prompt that answers with the given texts in turn (nullopt = Cancel) and
// cancels once they are used up; it records what each prompt showed.
class ScriptedPrompt : public PasswordPrompt {
public:
    ScriptedPrompt(std::vector<std::optional<std::string>> answers, std::vector<std::string>* shown)
        : m_answers(std::move(answers)), m_shown(shown)
    {}
    bool run(std::string& text) override
    {
        if (m_shown)
            m_shown->push_back(text);
        if (m_next >= m_answers.size() || !m_answers[m_next]) {
            ++m_next;
            return false;
        }
        text = *m_answers[m_next++];
        return true;
    }

private:
    std::vector<std::optional<std::string>> m_answers;
    size_t m_next = 0;
    std::vector<std::string>* m_shown;
};

// Installs a factory of scripted prompts for a scope; counts the prompts made.
class ScopedPrompts {
public:
    explicit ScopedPrompts(std::vector<std::optional<std::string>> answers, bool installed = true)
    {
        PasswordPromptFactory factory;
        if (installed)
            factory = [this, answers] {
                ++made;
                return std::make_unique<ScriptedPrompt>(answers, &shown);
            };
        m_previous = setPasswordPromptFactory(std::move(factory));
    }
    ~ScopedPrompts() { setPasswordPromptFactory(std::move(m_previous)); }
    int made = 0;
    std::vector<std::string> shown;

private:
    PasswordPromptFactory m_previous;
};

struct Read {
    uint16_t record;
    uint16_t answer;
    uint16_t result;
    std::string text;
};

struct OpenCase {
    const char* file;
    uint16_t version;
    bool opens;
    uint16_t status;
    std::vector<Read> reads;
};

const std::vector<Read>& fullReads()
{
    static const std::vector<Read> reads = {
        {1, 1, 14, "Jane Roe"},
        {1, 2, 3, "01/02/1998"},
        {1, 3, 2, "1,234,567"},
        {1, 4, 5, "X"},
        {1, 5, 6, "\x04"},
        {1, 6, CLegacyFile::NoAnswer, ""},
        {1, 7, CLegacyFile::LongAnswerRead, "A long answer kept in a record of its own."},
        {1, 8, CLegacyFile::LongAnswerWithoutSubRecord, ""},
        {1, 9, CLegacyFile::LongAnswerNotRead, ""},
        {1, 10, 14, "abc"},
        {1, 11, 0, "zero type"},
        {1, 12, CLegacyFile::NoAnswer, ""},
        {1, 0, CLegacyFile::NoAnswer, ""},
        {501, 1, 5, "X"},
        {501, 2, CLegacyFile::LongAnswerRead, "long note of record 501"},
        {999, 2, CLegacyFile::LongAnswerRead, "long note of record 999"},
        {2000, 1, CLegacyFile::NoteAnswer, "A note on the document."},
        {2, 1, CLegacyFile::NoAnswer, ""}, // used length 0: skipped
        {3, 1, 14, "new value"}, // the later of two equal keys
        {4, 2, 14, "two"},
        {4, 3, CLegacyFile::NoAnswer, ""}, // count past the data
        {7, 1, CLegacyFile::NoAnswer, ""},
        {8, 1, CLegacyFile::NoAnswer, ""},
        {9, 1, CLegacyFile::NoAnswer, ""},
        {1000, 21, 14, "Ann Smith"},
        {1007, 34, 14, "XX"},
        {1099, 1, CLegacyFile::NoAnswer, ""},
    };
    return reads;
}

const std::vector<OpenCase>& openCases()
{
    static const std::vector<OpenCase> cases = {
        {"v6_0.dat", 0x0600, true, CLegacyFile::StatusOk, fullReads()},
        {"v6_2.dat", 0x0602, true, CLegacyFile::StatusOk, {{1, 1, 14, "Jane Roe"}}},
        {"v7_0.dat", 0x0700, true, CLegacyFile::StatusOk, fullReads()},
        {"v6_0.dat", 0x0602, false, CLegacyFile::StatusVersion600, {}},
        {"v6_2.dat", 0x0600, false, CLegacyFile::StatusBadVersion, {}},
        {"v7_0.dat", 0x0600, false, CLegacyFile::StatusBadVersion, {}},
        {"v7_1_other.dat", 0x0700, false, CLegacyFile::StatusBadVersion, {}},
        {"v6_bad_checksum.dat", 0x0600, false, CLegacyFile::StatusBadChecksum, {}},
        {"v6_bad_title.dat", 0x0600, false, CLegacyFile::StatusBadTitle, {}},
        {"v6_key_length.dat", 0x0600, false, CLegacyFile::StatusBadKeyLength, {}},
        {"v6_short_header.dat", 0x0600, false, CLegacyFile::StatusBadFile, {}},
        {"v6_bad_signature.dat", 0x0600, false, CLegacyFile::StatusBadFile, {}},
        {"v6_record_past_end.dat", 0x0600, false, CLegacyFile::StatusBadFile, {}},
        {"v6_head_past_end.dat", 0x0600, false, CLegacyFile::StatusBadFile, {}},
        // The record that claims more than its span is left out; its
        // neighbours are read.
        {"v6_used_past_span.dat",
         0x0600,
         true,
         CLegacyFile::StatusOk,
         {{1, 1, CLegacyFile::NoAnswer, ""}, {2, 1, 14, "before"}, {3, 1, 14, "after"}}},
        {"v6_empty_chain.dat", 0x0600, true, CLegacyFile::StatusOk, {{1, 1, CLegacyFile::NoAnswer, ""}}},
        // An index size of 0 holds 16 records: the 17th is refused.
        {"v6_index_16_full.dat", 0x0600, false, 150, {}},
        // 17 rounds up to 32.
        {"v6_index_17.dat", 0x0600, true, CLegacyFile::StatusOk, {{16, 1, 14, "r16"}, {0, 1, 14, "r0"}}},
        // More records than the index's 64 KB block can hold: no storage.
        {"v6_index_too_big.dat", 0x0600, false, CLegacyFile::StatusNoIndex, {}},
        // A code that fills its field is taken to the field's end.
        {"v6_code_unterminated.dat", 0x0600, true, CLegacyFile::StatusOk, {{1, 1, 14, "x"}}},
        {"not_a_data_file.dat", 0x0600, false, CLegacyFile::StatusBadTitle, {}},
        {"no_such_file.dat", 0x0600, false, ENOENT, {}},
        {"v5_basic.dat", 0x0600, false, CLegacyFile::StatusBadTitle, {}},
    };
    return cases;
}

TEST(LegacyFile, OpensEachFileWithItsStatusAndReadsItsAnswers)
{
    ScopedPrompts prompts({});
    for (const OpenCase& c : openCases()) {
        SCOPED_TRACE(std::string(c.file) + " as " + std::to_string(c.version));
        CLegacyFile reader;
        ASSERT_EQ(reader.Open(file(c.file), c.version), c.opens);
        EXPECT_EQ(reader.GetStatus(), c.status);
        for (const Read& read : c.reads) {
            SCOPED_TRACE("record " + std::to_string(read.record) + " answer " + std::to_string(read.answer));
            std::vector<char> out(2050, '\0');
            EXPECT_EQ(reader.ReadAnswer(read.record, read.answer, out.data(), out.size()), read.result);
            EXPECT_EQ(std::string(out.data()), read.text);
        }
    }
    EXPECT_EQ(prompts.made, 0) << "no file without a password asks for one";
}

TEST(LegacyFile, ProbesTellTheMajorVersion)
{
    struct Case {
        const char* file;
        bool v6;
        bool v7;
        bool refusedWithMessage;
    };
    const Case cases[] = {
        {"v6_0.dat", true, false, false},
        {"v6_2.dat", true, false, false},
        {"v7_0.dat", false, true, false},
        {"v7_1_genpoa.dat", false, false, true},
        {"v7_1_other.dat", false, true, false},
        {"v6_short_header.dat", false, false, false},
        {"not_a_data_file.dat", false, false, false},
        {"v5_basic.dat", false, false, false},
        {"no_such_file.dat", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform::MessageBoxRecorder boxes;
        EXPECT_EQ(IsLegacyFileV6(file(c.file)), c.v6);
        EXPECT_EQ(IsLegacyFileV7(file(c.file)), c.v7);
        if (c.refusedWithMessage) {
            ASSERT_EQ(boxes.requests().size(), 1u);
            EXPECT_EQ(boxes.requests()[0].text, "Due to updates to the document, this data file cannot be opened.");
            EXPECT_EQ(boxes.requests()[0].style, platform::MB_OK);
        } else {
            EXPECT_TRUE(boxes.requests().empty());
        }
    }
}

TEST(LegacyFile, AsksForThePasswordAndChecksItWithItsCase)
{
    using Answers = std::vector<std::optional<std::string>>;
    struct Case {
        const char* file;
        Answers answers;
        bool installed;
        bool opens;
        int prompts;
    };
    const Case cases[] = {
        {"v6_password.dat", {"Secret"}, true, true, 1},
        {"v6_password.dat", {"SECRET", "secret", "Secret"}, true, true, 3},
        {"v6_password.dat", {"SECRET", "secret", "SeCrEt"}, true, false, 3},
        {"v6_password.dat", {std::nullopt}, true, false, 1},
        {"v6_password.dat", {"wrong", std::nullopt}, true, false, 2},
        {"v6_password.dat", {}, false, false, 0},
        // Typed text past 20 characters is cut, as the dialog limits it.
        {"v6_password_20.dat", {"ABCDEFGHIJKLMNOPQRSTUVW"}, true, true, 1},
        {"v6_password_20.dat", {"ABCDEFGHIJKLMNOPQRS"}, true, false, 2},
        {"v6_password_high.dat", {"K\xe9y\xfc"}, true, true, 1},
        {"v6_password_high.dat", {"K\xc9Y\xdc"}, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " with " + std::to_string(c.answers.size()) + " answers");
        ScopedPrompts prompts(c.answers, c.installed);
        CLegacyFile reader;
        EXPECT_EQ(reader.Open(file(c.file), 0x0600), c.opens);
        EXPECT_EQ(reader.GetStatus(), c.opens ? CLegacyFile::StatusOk : CLegacyFile::StatusNoPassword);
        EXPECT_EQ(static_cast<int>(prompts.shown.size()), c.prompts);
        EXPECT_LE(prompts.made, 1) << "one prompt serves every try";
        if (c.opens) {
            char out[64] = {};
            EXPECT_EQ(reader.ReadAnswer(1, 1, out, sizeof out), 14);
        }
    }
}

TEST(LegacyFile, EachNewPromptShowsTheTextTypedLast)
{
    ScopedPrompts prompts({"one", "two", "three"});
    CLegacyFile reader;
    EXPECT_FALSE(reader.Open(file("v6_password.dat"), 0x0600));
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"", "one", "two"}));
}

TEST(LegacyFile, AFailedOpenCanBeFollowedByAnotherOnTheSameObject)
{
    CLegacyFile reader;
    EXPECT_FALSE(reader.Open(file("v6_2.dat"), 0x0600));
    ASSERT_TRUE(reader.Open(file("v6_2.dat"), 0x0602));
    EXPECT_EQ(reader.GetStatus(), CLegacyFile::StatusOk);
    EXPECT_EQ(reader.GetVersion(), 0x0602);
    EXPECT_EQ(reader.GetDocumentCode(), "GENPOA");
    char out[64] = {};
    EXPECT_EQ(reader.ReadAnswer(1, 1, out, sizeof out), 14);
    EXPECT_STREQ(out, "Jane Roe");
}

TEST(LegacyFile, CopiesNoMoreThanTheCallersBufferAndTerminatesTexts)
{
    struct Case {
        uint16_t record;
        uint16_t answer;
        size_t size;
        uint16_t result;
        const char* start;
    };
    const Case cases[] = {
        {5, 1, 2050, 14, "abcdefghij"}, // 3000 characters in the record
        {6, 1, 2050, CLegacyFile::LongAnswerRead, "abcdefghij"}, // 3000 in a sub-record
        {2000, 1, 5, CLegacyFile::NoteAnswer, "A no"},
        {1, 1, 4, 14, "Jan"},
        {1, 11, 4, 0, "zero"}, // type 0: no terminator is added
    };
    CLegacyFile reader;
    ASSERT_TRUE(reader.Open(file("v6_0.dat"), 0x0600));
    for (const Case& c : cases) {
        SCOPED_TRACE("record " + std::to_string(c.record) + " answer " + std::to_string(c.answer));
        std::vector<char> buffer(c.size + 32, '#');
        std::fill(buffer.begin(), buffer.begin() + c.size, '\0');
        EXPECT_EQ(reader.ReadAnswer(c.record, c.answer, buffer.data(), c.size), c.result);
        EXPECT_EQ(std::string(buffer.data(), std::strlen(c.start)), c.start);
        EXPECT_EQ(std::string(buffer.data() + c.size, 32), std::string(32, '#'));
        if (c.result != 0) {
            EXPECT_EQ(std::strlen(buffer.data()), std::min<size_t>(c.size - 1, 3000));
        }
    }
}

TEST(LegacyFile, LoadedLengthTellsWhetherAPersonRecordIsThere)
{
    CLegacyFile reader;
    ASSERT_TRUE(reader.Open(file("persinfo_v6.dat"), 0x0602));
    char out[256] = {};
    EXPECT_EQ(reader.ReadAnswer(1000, 5, out, sizeof out), 14);
    EXPECT_GT(reader.GetLoadedLength(), 0);
    EXPECT_EQ(reader.ReadAnswer(1002, 5, out, sizeof out), CLegacyFile::NoAnswer);
    EXPECT_EQ(reader.GetLoadedLength(), 0);
}

TEST(LegacyFile, NamesRecordsByNumber)
{
    CLegacyFile reader;
    ASSERT_TRUE(reader.Open(file("v6_0.dat"), 0x0600));
    const std::pair<uint16_t, const char*> cases[] = {
        {1, "GENPOA01"},    {100, "GENPOA10"},  {500, "GENPOA50"},  {501, "SAFEKEEP"},  {999, "SAFEKEEP"},
        {1000, "PRSNFO00"}, {1099, "PRSNFO99"}, {1100, "GENPOA11"}, {2000, "NOTE0001"}, {2001, "GENPOA20"},
    };
    for (const auto& [record, name] : cases)
        EXPECT_EQ(reader.GetRecordName(record), name) << record;
}

} // namespace
