// The version-5 data-file reader on generated files: the probe, the open
// (title, directory, rebuild), record names, answers and the checks that
// keep a file that lies from making the reader over-read.
#include "document/CLegacyFileV5.h"

#include "tests/document/legacy/LegacyFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using legacy_fixtures::file;

struct Read {
    uint16_t record;
    uint16_t answer;
    uint16_t result;
    std::string text;
};

struct OpenCase {
    const char* file;
    bool probe;
    bool opens;
    std::vector<Read> reads;
};

std::string longText()
{
    std::string text;
    for (int i = 0; i < 255; ++i)
        text += char('A' + i % 26);
    return text;
}

const std::vector<OpenCase>& openCases()
{
    static const std::vector<OpenCase> cases = {
        {"v5_basic.dat",
         true,
         true,
         {{1, 1, 14, "John Q. Public"},
          {1, 2, 3, "12/31/1995"},
          {1, 3, 2, "1,234,567.89"},
          {1, 4, 5, "X"},
          {1, 5, 6, "\x04"},
          {1, 6, 0, ""},
          {1, 7, 14, longText()},
          {1, 8, 13, "padded"},
          {1, 9, 0, ""},
          {1, 0, 0, ""},
          {1, 201, 0, ""},
          {2, 1, 14, "second record"},
          {3, 1, 0, ""},
          {501, 2, 14, "Safe title"},
          {999, 1, 5, "X"},
          {1000, 21, 14, "Ann Smith"},
          {1001, 5, 14, "4 Elm Road"},
          {1005, 53, 14, "Acme Corp"},
          {1002, 1, 0, ""}}},
        {"v5_version_05ff.dat", true, true, {{1, 1, 14, "John Q. Public"}}},
        // The open checks the title alone; only the probe looks at the version.
        {"v5_version_04ff.dat", false, true, {{1, 1, 14, "John Q. Public"}}},
        {"v5_version_0600.dat", false, true, {}},
        {"v5_title_case.dat", true, false, {}},
        {"v5_no_directory.dat", true, true, {{1, 1, 0, ""}, {1000, 21, 0, ""}, {501, 1, 0, ""}}},
        {"v5_rebuild.dat",
         true,
         true,
         {{1, 1, 14, "John Q. Public"},
          {501, 2, 14, "Safe title"},
          {1000, 21, 14, "Ann Smith"},
          {1007, 21, 14, "Dan Ode"}}},
        {"v5_rebuild_trailing.dat", true, true, {{1007, 21, 14, "Dan Ode"}}},
        // Zero bytes behind the records end the rebuild; what lies before
        // them stays readable.
        {"v5_rebuild_self_loop.dat", true, true, {{1, 1, 0, ""}, {1000, 21, 0, ""}}},
        {"v5_rebuild_zero_tail.dat",
         true,
         true,
         {{1, 1, 14, "John Q. Public"}, {501, 2, 14, "Safe title"}, {1007, 21, 14, "Dan Ode"}}},
        {"v5_rebuild_250_heads.dat", true, true, {{1, 1, 14, "x"}}},
        {"v5_rebuild_251_heads.dat", true, false, {}},
        {"v5_short_header.dat", false, false, {}},
        {"v5_directory_past_end.dat", true, false, {}},
        {"v5_record_past_end.dat", true, true, {{1, 1, 0, ""}}},
        {"v5_record_tiny.dat", true, true, {{1, 1, 0, ""}}},
        // No document code: the document records are out of reach, the
        // safekeeping and person records are not.
        {"v5_kind_out_of_range.dat",
         true,
         true,
         {{1, 1, 0, ""}, {501, 2, 14, "Safe title"}, {1000, 21, 14, "Ann Smith"}}},
        {"v5_hcp_state.dat", true, true, {{1, 1, 14, "health care"}}},
        {"v5_record_100.dat", true, true, {{100, 1, 14, "ten"}, {10, 1, 14, "ten"}, {500, 1, 14, "fifty"}}},
        {"v5_answers_past_record.dat", true, true, {{1, 1, 14, "first"}, {1, 2, 14, "second"}, {1, 3, 0, ""}}},
        {"v5_answer_past_area.dat", true, true, {{1, 1, 14, "abcd"}}},
        {"v5_answer_past_record_end.dat", true, true, {{1, 1, 14, "abcd"}}},
        {"v5_201_answers.dat", true, true, {{1, 1, 14, "a1"}, {1, 200, 14, "a200"}, {1, 201, 0, ""}}},
        {"v5_count_huge.dat", true, true, {{1, 1, 0, ""}}},
        {"not_a_data_file.dat", false, false, {}},
        {"no_such_file.dat", false, false, {}},
        {"v6_0.dat", false, false, {}},
    };
    return cases;
}

TEST(LegacyFileV5, ProbesOpensAndReadsEachFileAsItsLayoutSays)
{
    for (const OpenCase& c : openCases()) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(IsLegacyFileV5(file(c.file)), c.probe);
        CLegacyFileV5 reader;
        ASSERT_EQ(reader.Open(file(c.file)), c.opens);
        for (const Read& read : c.reads) {
            SCOPED_TRACE("record " + std::to_string(read.record) + " answer " + std::to_string(read.answer));
            char out[CLegacyFileV5::LongestAnswer + 1] = {};
            EXPECT_EQ(reader.ReadAnswer(read.record, read.answer, out, CLegacyFileV5::LongestAnswer), read.result);
            EXPECT_EQ(std::string(out), read.text);
        }
    }
}

TEST(LegacyFileV5, EmptyAnswerLeavesTheBufferAsItWas)
{
    CLegacyFileV5 reader;
    ASSERT_TRUE(reader.Open(file("v5_basic.dat")));
    char out[CLegacyFileV5::LongestAnswer + 1];
    std::memset(out, '#', sizeof out);
    out[sizeof out - 1] = '\0';
    EXPECT_EQ(reader.ReadAnswer(1, 6, out, CLegacyFileV5::LongestAnswer), 0);
    EXPECT_EQ(std::string(out), std::string(CLegacyFileV5::LongestAnswer, '#'));
}

TEST(LegacyFileV5, CopiesNoMoreThanTheCallersBuffer)
{
    CLegacyFileV5 reader;
    ASSERT_TRUE(reader.Open(file("v5_basic.dat")));
    std::vector<char> buffer(64, '#');
    EXPECT_EQ(reader.ReadAnswer(1, 7, buffer.data(), 10), 14);
    EXPECT_EQ(std::string(buffer.data(), 10), longText().substr(0, 10));
    EXPECT_EQ(std::string(buffer.data() + 10, 54), std::string(54, '#'));
}

TEST(LegacyFileV5, ReadsTheAnswersOfOneRecordWithOneLoad)
{
    const auto copy = legacy_fixtures::folder() / "v5_read_once.dat";
    std::filesystem::copy_file(file("v5_basic.dat"), copy, std::filesystem::copy_options::overwrite_existing);
    CLegacyFileV5 reader;
    ASSERT_TRUE(reader.Open(copy));
    char out[256] = {};
    ASSERT_EQ(reader.ReadAnswer(1, 1, out, 255), 14);
    // No handle stays open and the record is held in memory: with the file
    // gone, further answers of the same record still come, another record
    // does not.
    std::filesystem::remove(copy);
    std::memset(out, 0, sizeof out);
    EXPECT_EQ(reader.ReadAnswer(1, 2, out, 255), 3);
    EXPECT_STREQ(out, "12/31/1995");
    EXPECT_EQ(reader.ReadAnswer(2, 1, out, 255), 0);
    EXPECT_EQ(reader.GetLoadedSize(), 0);
}

TEST(LegacyFileV5, LoadedSizeTellsWhetherAPersonRecordIsThere)
{
    CLegacyFileV5 reader;
    ASSERT_TRUE(reader.Open(file("persinfo_v5.dat")));
    char out[256] = {};
    EXPECT_EQ(reader.ReadAnswer(1000, 5, out, 255), 14);
    EXPECT_GT(reader.GetLoadedSize(), 0);
    EXPECT_EQ(reader.ReadAnswer(1002, 5, out, 255), 0);
    EXPECT_EQ(reader.GetLoadedSize(), 0);
}

TEST(LegacyFileV5, NamesRecordsByNumber)
{
    struct Case {
        const char* file;
        uint16_t record;
        const char* name;
    };
    const Case cases[] = {
        {"v5_basic.dat", 0, "PMNOTE00"},     {"v5_basic.dat", 1, "PMNOTE01"},        {"v5_basic.dat", 100, "PMNOTE10"},
        {"v5_basic.dat", 500, "PMNOTE50"},   {"v5_basic.dat", 501, "SAFEKEEP"},      {"v5_basic.dat", 999, "SAFEKEEP"},
        {"v5_basic.dat", 1000, "PRSNFO00"},  {"v5_basic.dat", 1099, "PRSNFO99"},     {"v5_basic.dat", 1100, "PRSNFO10"},
        {"v5_hcp_state.dat", 1, "HCP_DE01"}, {"v5_kind_out_of_range.dat", 12, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.record));
        CLegacyFileV5 reader;
        ASSERT_TRUE(reader.Open(file(c.file)));
        std::string expected(c.name);
        expected.resize(8, '\0');
        EXPECT_EQ(reader.GetRecordName(c.record), expected);
    }
}

TEST(LegacyFileV5, DocumentCodeJoinsTheStateLetters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"v5_basic.dat", "PMNOTE"},
        {"v5_hcp_state.dat", "HCP_DE"},
        {"v5_kind_out_of_range.dat", ""},
    };
    for (const auto& [name, code] : cases) {
        CLegacyFileV5 reader;
        ASSERT_TRUE(reader.Open(file(name))) << name;
        EXPECT_EQ(reader.GetDocumentCode(), code) << name;
    }
}

TEST(LegacyFileV5, HighestRecordNumberComesFromTheScannedEntryNames)
{
    const std::pair<const char*, uint16_t> cases[] = {
        // Entry 0 (99) and entries past the header's count (88) are not
        // scanned; "4Q" reads as 4.
        {"v5_highest_number.dat", 12},
        // Document codes and "SAFEKEEP" have letters at the 4th and 5th place.
        {"v5_highest_letters.dat", 0},
        {"v5_no_directory.dat", 0},
    };
    for (const auto& [name, highest] : cases) {
        CLegacyFileV5 reader;
        ASSERT_TRUE(reader.Open(file(name))) << name;
        EXPECT_EQ(reader.GetHighestRecordNumber(), highest) << name;
    }
}

TEST(LegacyFileV5, ReadingBeforeOpenFindsNothing)
{
    CLegacyFileV5 reader;
    char out[256] = {};
    EXPECT_EQ(reader.ReadAnswer(1, 1, out, 255), 0);
    EXPECT_EQ(reader.GetLoadedSize(), 0);
}

} // namespace
