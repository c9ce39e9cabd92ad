// Property sets: the exact bytes of the writer, values of every stored
// form, what outside readers (python3-olefile, gsf) make of a set we write,
// a set that libgsf writes read by us, and damaged sets refused.
#include "model/CPropSetStream.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

using namespace platform::StorageMode;
using platform::Storage;
using platform::Stream;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The name starts with a character of value 5. The octal escape takes at most three digits, so the
// S after it stays a letter.
const char* const SummaryStreamName = "\005SummaryInformation";
// F29F85E0-4FF9-1068-AB91-08002B27B3D9, as the stream stores it.
const FormatId SummaryFormat = {0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10,
                                0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9};

// The path is empty and the file is deleted on release, so tests leave nothing behind. Every
// caller keeps the returned root for as long as it uses a stream from it.
std::shared_ptr<Storage> scratchFile()
{
    std::shared_ptr<Storage> root;
    EXPECT_EQ(platform::CompoundFile::create({}, ReadWrite | ShareExclusive | DeleteOnRelease, root),
              platform::StorageStatus::Ok);
    return root;
}

// A failed creation is only recorded as a test failure; the null pointer is still returned.
std::shared_ptr<Stream> newStream(Storage& root, const std::string& name = "set")
{
    std::shared_ptr<Stream> stream;
    EXPECT_EQ(root.createStream(name, ReadWrite | ShareExclusive | Create, stream), platform::StorageStatus::Ok);
    return stream;
}

// Rewinds first, because a stream that was just written stands at its end and would give no bytes.
Bytes contents(Stream& stream)
{
    Bytes bytes(stream.size());
    stream.seek(0, platform::SeekOrigin::Begin);
    std::size_t read = 0;
    stream.read(bytes.data(), bytes.size(), &read);
    return bytes;
}

// Uses a new storage for each call, so two writes of the same set can be compared without the
// first affecting the second.
Bytes written(CPropSetStream& set)
{
    auto root = scratchFile();
    auto stream = newStream(*root);
    EXPECT_TRUE(set.WriteToStream(*stream));
    return contents(*stream);
}

// Returns the reader's own verdict and records no failure, because the damage tests expect false.
// The storage is gone when this returns, so what callers then look up in the set must not depend
// on the stream.
bool readSet(const Bytes& bytes, CPropSetStream& set)
{
    auto root = scratchFile();
    auto stream = newStream(*root);
    if (!bytes.empty())
        stream->write(bytes.data(), bytes.size());
    stream->seek(0, platform::SeekOrigin::Begin);
    return set.ReadFromStream(*stream);
}

// Reads a number stored low byte first. There is no bounds check, so the caller must know that
// four bytes exist at the offset; the tests check the size or the layout first.
std::uint32_t dwordAt(const Bytes& bytes, std::size_t at)
{
    return PropertyValueForm::dwordAt(bytes.data() + at);
}

TEST(PropertySet, AnEmptySectionMakesTheSeventySevenByteSet)
{
    CPropSetStream set;
    set.AddSection(SummaryFormat);
    const Bytes bytes = written(set);
    // The header takes 28 bytes and the one table entry 20 (a 16-byte format id and a 4-byte
    // offset), so the section starts at 48. Its 29 bytes bring the total to 77.
    ASSERT_EQ(bytes.size(), 77u);
    const Bytes header = {0xFE, 0xFF, 0x00, 0x00, 0x03, 0x0A, 0x02, 0x00};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), header);
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 24), Bytes(16, 0)); // class id
    EXPECT_EQ(dwordAt(bytes, 24), 1u); // sections
    EXPECT_EQ(Bytes(bytes.begin() + 28, bytes.begin() + 44), Bytes(SummaryFormat.begin(), SummaryFormat.end()));
    EXPECT_EQ(dwordAt(bytes, 44), 48u); // the section's offset
    // The section counts its own header: 8 bytes for size and count, 8 for one table entry and 13
    // for the dictionary make 29.
    EXPECT_EQ(dwordAt(bytes, 48), 29u); // its size
    EXPECT_EQ(dwordAt(bytes, 52), 1u); // one property: the dictionary
    EXPECT_EQ(dwordAt(bytes, 56), 0u);
    EXPECT_EQ(dwordAt(bytes, 60), 16u);
    // The dictionary has no type in front of it. It holds an entry count of 1, then id 0 with a
    // name length of 1 and a single terminating zero, which is the empty section name.
    EXPECT_EQ(Bytes(bytes.begin() + 64, bytes.end()), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));

    // A second write keeps a single dictionary property.
    EXPECT_EQ(written(set), bytes);
    // Writing puts the dictionary into the section as a property of its own, so a second write has
    // to replace it and not add another.
    EXPECT_EQ(set.GetSection(SummaryFormat)->Properties().size(), 1u);
}

struct ValueCase {
    const char* name;
    std::uint32_t type;
    Bytes given; // the stored form (or the text, for text types)
    Bytes stored;
    std::size_t size; // what Get reports
    // Distance from the start of the stored value to the pointer that the lookup returns: 4 where
    // a leading count is skipped, 0 where the pointer is at the very start.
    std::size_t dataOffset;
};

TEST(PropertySet, ValuesAreStoredInTheirFormsAndPaddedToFourBytes)
{
    // "abcd" needs a count of 4 bytes and 5 bytes of text, so 9 is padded to 12. The trailing 9s
    // in some inputs lie beyond the value's own count and must not be stored. A blob reports its 3
    // payload bytes although the pointer is at its count, while a vector reports its whole form.
    // Elements of a text vector are not padded singly: 4 + 5 + 6 gives 15, and only the end is
    // filled to 16.
    const std::vector<ValueCase> cases = {
        {"text abc", 30, {'a', 'b', 'c', 0}, {4, 0, 0, 0, 'a', 'b', 'c', 0}, 4, 4},
        {"text of four", 30, {'a', 'b', 'c', 'd', 0}, {5, 0, 0, 0, 'a', 'b', 'c', 'd', 0, 0, 0, 0}, 5, 4},
        {"string type", 8, {'x', 0}, {2, 0, 0, 0, 'x', 0, 0, 0}, 2, 4},
        {"int16", 2, {0x34, 0x12}, {0x34, 0x12, 0, 0}, 2, 0},
        {"bool", 11, {0xFF, 0xFF}, {0xFF, 0xFF, 0, 0}, 2, 0},
        {"int32", 3, {1, 2, 3, 4}, {1, 2, 3, 4}, 4, 0},
        {"file time", 64, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, 8, 0},
        {"class id", 72, Bytes(16, 7), Bytes(16, 7), 16, 0},
        {"wide text", 31, {2, 0, 0, 0, 'h', 0, 'i', 0, 9, 9}, {2, 0, 0, 0, 'h', 0, 'i', 0}, 4, 4},
        {"blob", 65, {3, 0, 0, 0, 1, 2, 3, 9}, {3, 0, 0, 0, 1, 2, 3, 0}, 3, 0},
        {"clipboard", 71, {2, 0, 0, 0, 5, 6}, {2, 0, 0, 0, 5, 6, 0, 0}, 2, 4},
        {"vector of int16", 0x1002, {2, 0, 0, 0, 1, 0, 2, 0, 9}, {2, 0, 0, 0, 1, 0, 2, 0}, 8, 0},
        {"vector of text",
         0x101E,
         {2, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 'a', 0},
         {2, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 'a', 0, 0},
         15,
         0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPropSetStream set;
        CPropSetSection* section = set.AddSection(SummaryFormat);
        // The length is passed explicitly because several of these forms hold zero bytes or carry
        // extra bytes at the end.
        ASSERT_TRUE(section->SetProperty(2, c.given.data(), c.type, c.given.size()));
        const Bytes bytes = written(set);
        // Header, table, section header, two table entries, then the value.
        const std::size_t at = 48 + 8 + 16;
        // The first table entry holds id 2 and its offset, counted from the start of the section:
        // 8 bytes of header and 16 of table make 24.
        EXPECT_EQ(dwordAt(bytes, 56), 2u);
        EXPECT_EQ(dwordAt(bytes, 60), 24u);
        EXPECT_EQ(dwordAt(bytes, at), c.type);
        EXPECT_EQ(Bytes(bytes.begin() + at + 4, bytes.begin() + at + 4 + c.stored.size()), c.stored);
        EXPECT_EQ(dwordAt(bytes, 64), 0u); // the dictionary follows the value
        // The offset adds the 4-byte type and the padded value to 24. For "abc" that is 24 + 4 + 8
        // = 36, so the dictionary starts on a multiple of four.
        EXPECT_EQ(dwordAt(bytes, 68), 24u + 4 + c.stored.size());

        CPropSetStream back;
        ASSERT_TRUE(readSet(bytes, back));
        std::size_t size = 0;
        // This pointer leads into the property's stored value, as the comparison below confirms,
        // so it is usable only while the set holds that value.
        const std::uint8_t* data = back.GetProperty(SummaryFormat, 2, &size);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(size, c.size);
        const Bytes& value = back.GetSection(SummaryFormat)->FindProperty(2)->StoredValue();
        EXPECT_EQ(data, value.data() + c.dataOffset);
        // The value read back can be shorter than the stored form because it leaves the padding
        // out, so only that many bytes are compared. For "abcd" that is 9 of the 12.
        EXPECT_EQ(Bytes(value.begin(), value.end()), Bytes(c.stored.begin(), c.stored.begin() + value.size()));
    }
}

TEST(PropertySet, SettingAndRemovingProperties)
{
    CPropSetSection section(SummaryFormat);
    ASSERT_TRUE(section.SetProperty(2, "first", 30));
    ASSERT_TRUE(section.SetProperty(3, "second", 30));
    const std::int32_t pages = 7;
    // Setting an id that exists replaces both its value and its type, so the count below stays at
    // 2.
    ASSERT_TRUE(section.SetProperty(2, &pages, 3));
    EXPECT_EQ(section.GetPropertyCount(), 2u);
    EXPECT_EQ(section.FindProperty(2)->GetType(), 3u);
    std::size_t size = 0;
    EXPECT_EQ(std::memcmp(section.GetProperty(2, &size), &pages, 4), 0);
    EXPECT_EQ(section.GetProperty(99), nullptr);
    // A type the set does not know leaves the property without value.
    ASSERT_TRUE(section.SetProperty(4, &pages, 19));
    // The call returned true and the property exists, yet it has no value. Callers therefore
    // cannot take the result of SetProperty as proof that a value is there.
    EXPECT_EQ(section.GetProperty(4), nullptr);
    EXPECT_FALSE(section.FindProperty(4)->HasValue());
    // The low 16 bits are the known type 3, so the refusal shows that the upper bits are not
    // simply dropped.
    EXPECT_FALSE(CPropSetItem(5).Set(&pages, 0x10003));
    section.RemoveProperty(3);
    // The ids 2, 3 and 4 were present, the one without a value included, so removing 3 leaves two.
    EXPECT_EQ(section.GetPropertyCount(), 2u);
    EXPECT_EQ(section.GetProperty(3), nullptr);
    section.RemoveAll();
    EXPECT_EQ(section.GetPropertyCount(), 0u);

    EXPECT_TRUE(section.SetName(2, "Title"));
    // Names are compared without regard to case, so "TITLE" is already taken by id 2 and cannot be
    // given to id 3.
    EXPECT_FALSE(section.SetName(3, "TITLE"));
    std::uint32_t id = 0;
    ASSERT_TRUE(section.GetIdFromName("title", id));
    EXPECT_EQ(id, 2u);
}

TEST(PropertySet, TheDictionaryCarriesTheSectionNameAndTheNames)
{
    CPropSetStream set;
    CPropSetSection* section = set.AddSection(SummaryFormat);
    section->SetSectionName("Sec");
    section->SetName(7, "Owner");
    // Id 8 gets a name but no value; the dictionary has to carry the name on its own.
    section->SetName(8, std::string(300, 'n'));
    section->SetProperty(7, "Ann", 30);
    const Bytes bytes = written(set);
    CPropSetStream back;
    ASSERT_TRUE(readSet(bytes, back));
    CPropSetSection* read = back.GetSection(SummaryFormat);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetSectionName(), "Sec");
    std::uint32_t id = 0;
    ASSERT_TRUE(read->GetIdFromName("OWNER", id));
    EXPECT_EQ(id, 7u);
    // With its terminator the cut name fills 256 bytes, the longest the reader accepts, as the
    // damaged variant with 300 shows.
    ASSERT_TRUE(read->GetIdFromName(std::string(255, 'n'), id)); // cut to 255 bytes when written
    EXPECT_EQ(id, 8u);
}

TEST(PropertySet, AnUnexpectedByteOrderIsReadAllTheSame)
{
    CPropSetStream set;
    set.AddSection(SummaryFormat)->SetProperty(2, "t", 30);
    // Only the two bytes of the mark are changed. All other numbers stay low byte first, so a
    // successful read shows that the mark is reported but does not switch the byte order.
    Bytes bytes = written(set);
    bytes[0] = 0x34;
    bytes[1] = 0x12;
    CPropSetStream back;
    ASSERT_TRUE(readSet(bytes, back));
    EXPECT_EQ(back.GetByteOrder(), 0x1234);
    EXPECT_NE(back.GetProperty(SummaryFormat, 2), nullptr);
}

// A sound set with a text, a number and a named property, for the damaged
// variants below.
Bytes soundSet()
{
    CPropSetStream set;
    CPropSetSection* section = set.AddSection(SummaryFormat);
    section->SetProperty(2, "Title text", 30);
    const std::int32_t pages = 3;
    section->SetProperty(14, &pages, 3);
    section->SetName(14, "pages");
    // The dictionary is added while writing and becomes the third property, after the text and the
    // number.
    return written(set);
}

// Overwrites four bytes in place, low byte first, without checking bounds; the offset plus four
// must lie within the set.
void putDword(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(value >> (8 * i));
}

TEST(PropertySet, DamagedSetsAreRefusedWithoutReadingOutsideThem)
{
    const Bytes sound = soundSet();
    // Layout: section at 48: size, count 3, table (2, 14, 0) at 56, the text
    // at 80 (type, count 11, 12 bytes), the number at 100, the dictionary at
    // 108 (entry count, then id 0 with its name count at 116).
    ASSERT_EQ(dwordAt(sound, 52), 3u);
    // These checks guard the cases below, which patch absolute offsets. If the writer's layout
    // changed, the damage would land on other fields and the test would no longer prove what its
    // names say.
    ASSERT_EQ(dwordAt(sound, 64), 14u);
    ASSERT_EQ(dwordAt(sound, 84), 11u);
    ASSERT_EQ(dwordAt(sound, 108), 2u);
    struct Case {
        const char* name;
        // Counted from the start of the whole set, not from the section.
        std::size_t at;
        std::uint32_t value;
    };
    // Several values are chosen so that a careless 32-bit calculation would wrap: 0x20000000 table
    // entries of 8 bytes come to 0, and a text count of 0xFFFFFFFF plus its 4-byte prefix comes to
    // 3. With two sections claimed, the second table entry would start at 48, inside the section
    // itself, and take the id 14 at byte 64 as its offset.
    const std::vector<Case> cases = {
        {"a section count past the end", 24, 0x10000000},
        {"two sections where one is", 24, 2},
        {"a section offset past the end", 44, 5000},
        {"a section size past the end", 48, 0x7FFFFFFF},
        {"a section size below its header", 48, 4},
        {"a property count past the section", 52, 0x20000000},
        {"a property offset past the section", 60, 0x1000},
        {"a text count past the section", 84, 12000},
        {"a text count of four billion", 84, 0xFFFFFFFF},
        {"a dictionary entry count that lies", 108, 0x40000000},
        {"a dictionary name longer than 256 bytes", 116, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the sound bytes, so exactly one number is wrong at a time.
        Bytes damaged = sound;
        putDword(damaged, c.at, c.value);
        CPropSetStream set;
        EXPECT_FALSE(readSet(damaged, set));
    }

    // Two hundred properties that all point at one 1,000-byte value: a sound
    // set reads each of its bytes once, so this one is refused long before
    // 200,000 bytes are read.
    const std::uint32_t count = 200;
    // The section's header and 200 table entries of 8 bytes put the shared value at 8 + 1,600 =
    // 1,608 from the section's start.
    const std::uint32_t valueOffset = 8 + 8 * count;
    Bytes repeated(sound.begin(), sound.begin() + 48);
    // The whole set is 48 + 1,608 + 8 + 1,000 = 2,664 bytes, the 8 being the value's type and
    // count. Reading the value for every entry would go over about 200,000.
    repeated.resize(48 + valueOffset + 8 + 1000, 0x55);
    putDword(repeated, 48, valueOffset + 8 + 1000);
    putDword(repeated, 52, count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Ids start at 2, which keeps clear of 0, the dictionary's id.
        putDword(repeated, 56 + 8 * i, i + 2);
        putDword(repeated, 60 + 8 * i, valueOffset);
    }
    // The value is a blob, type 65, whose count of 1,000 matches the bytes that follow, so nothing
    // but the repetition is wrong.
    putDword(repeated, 48 + valueOffset, 65);
    putDword(repeated, 48 + valueOffset + 4, 1000);
    CPropSetStream set;
    EXPECT_FALSE(readSet(repeated, set));
    // Lowering the count leaves 199 old table entries as unused bytes between the table and the
    // value. The reader accepts such a gap.
    putDword(repeated, 52, 1); // the same set with one property is sound
    CPropSetStream single;
    EXPECT_TRUE(readSet(repeated, single));

    // A set cut short anywhere is refused.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        CPropSetStream cut;
        // The lengths run from 0 to one byte short of the whole, so even losing only the last byte
        // of the dictionary must be noticed.
        EXPECT_FALSE(readSet(Bytes(sound.begin(), sound.begin() + length), cut)) << length;
    }
    CPropSetStream whole;
    EXPECT_TRUE(readSet(sound, whole));
}

TEST(PropertySet, AVectorOfEmptyElementsIsReadWithoutWalkingItsCount)
{
    CPropSetStream set;
    // The four bytes are the whole value: a count of 4,294,967,295 with no element data behind it.
    // Looping over that count would make the test appear to hang.
    const Bytes vector = {0xFF, 0xFF, 0xFF, 0xFF};
    set.AddSection(SummaryFormat)->SetProperty(2, vector.data(), 0x100C, vector.size());
    CPropSetStream back;
    EXPECT_TRUE(readSet(written(set), back));
}

// --- Outside readers and writers -------------------------------------------

class TempFile {
public:
    // The process id in the name keeps test processes that run at the same time apart. Only the
    // path is made here; the file is created by whoever writes to it.
    explicit TempFile(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name))
    {}
    ~TempFile()
    {
        // The overload with an error code does not throw for a file that is missing or cannot be
        // removed, which matters inside a destructor.
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The command's output, what it wrote to standard error included.
std::string run(const std::string& command)
{
    return testsupport::commandOutput(command + " 2>&1");
}

// Returns void because the fatal assertions need it. A failing one leaves only this function, so
// the calling test goes on and fails on the output it compares.
void writeSummaryFile(const std::filesystem::path& path)
{
    std::shared_ptr<Storage> root;
    // Unlike the scratch files, this one has a real path and is not deleted on release, because
    // another program has to open it afterwards.
    ASSERT_EQ(platform::CompoundFile::create(path, ReadWrite | ShareExclusive | Create, root),
              platform::StorageStatus::Ok);
    auto stream = newStream(*root, SummaryStreamName);
    CPropSetStream set;
    CPropSetSection* section = set.AddSection(SummaryFormat);
    section->SetProperty(2, "Last Will of Jane", 30);
    section->SetProperty(4, "Jane Doe", 30);
    section->SetProperty(5, "will, estate", 30);
    const std::int32_t pages = 3;
    section->SetProperty(14, &pages, 3);
    // 1 January 2001 00:00 UTC in 100-nanosecond steps from 1601.
    const std::uint64_t created = 126227808000000000ull;
    section->SetProperty(12, &created, 64);
    ASSERT_TRUE(set.WriteToStream(*stream));
    // The stream is released before the commit, and the root when the function returns, so our
    // exclusive hold has ended by the time the outside reader starts.
    stream.reset();
    ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
}

TEST(PropertySetOutside, OlefileReadsTheSummaryInformationWeWrite)
{
    TempFile file("summary-olefile.hlx");
    writeSummaryFile(file.path());
    // The script stands in double quotes and the path in single quotes, so the shell passes each
    // as one argument. Olefile is told to raise on incorrect structures, and the resulting
    // traceback would appear in the output and break the comparison.
    const std::string output = run("/usr/bin/python3 -c \"import olefile,sys\n"
                                   "ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                                   "m = ole.get_metadata()\n"
                                   "print(m.title, m.author, m.keywords, m.num_pages, m.create_time)\" '"
                                   + file.path().string() + "'");
    EXPECT_EQ(output, "b'Last Will of Jane' b'Jane Doe' b'will, estate' 3 2001-01-01 00:00:00\n");
}

TEST(PropertySetOutside, GsfListsAndPrintsThePropertiesWeWrite)
{
    TempFile file("summary-gsf.hlx");
    writeSummaryFile(file.path());
    const std::string listed = run("gsf listprops '" + file.path().string() + "'");
    // The line end is part of the search, so a longer property name that merely begins the same
    // way does not count.
    for (const char* name : {"dc:title", "dc:creator", "dc:keywords", "gsf:page-count", "meta:creation-date"})
        EXPECT_NE(listed.find(std::string(name) + "\n"), std::string::npos) << name << " in\n" << listed;
    // Standard error is merged into the output, so a complaint about our file would show up here
    // even if all names were listed.
    EXPECT_EQ(listed.find("WARNING"), std::string::npos) << listed;
    EXPECT_EQ(run("gsf props '" + file.path().string() + "' dc:title"), "\t= \"Last Will of Jane\"\n");
    EXPECT_EQ(run("gsf props '" + file.path().string() + "' gsf:page-count"), "\t= 3\n");
}

TEST(PropertySetOutside, WeReadTheSummaryInformationThatLibgsfWrites)
{
    TempFile file("summary-by-gsf.ole");
    const std::string script =
        (std::filesystem::path(HOMELEX_TEST_SOURCE_DIR "/tests/model/properties") / "write_summary_with_gsf.py")
            .string();
    // The script is expected to print nothing; a missing module or any other error would be in the
    // output and end the test here.
    ASSERT_EQ(run("/usr/bin/python3 '" + script + "' '" + file.path().string() + "'"), "");
    std::shared_ptr<Storage> root;
    ASSERT_EQ(platform::CompoundFile::open(file.path(), Read | ShareExclusive, root), platform::StorageStatus::Ok);
    std::shared_ptr<Stream> stream;
    ASSERT_EQ(root->openStream(SummaryStreamName, Read | ShareExclusive, stream), platform::StorageStatus::Ok);
    CPropSetStream set;
    ASSERT_TRUE(set.ReadFromStream(*stream));
    CPropSetSection* section = set.GetSection(SummaryFormat);
    ASSERT_NE(section, nullptr);
    auto text = [&](std::uint32_t id) {
        std::size_t size = 0;
        const std::uint8_t* data = section->GetProperty(id, &size);
        // The search for the terminator stops at the reported size, so a text without one is not
        // read past its end.
        return data != nullptr
            ? std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size))
            : std::string("<none>");
    };
    EXPECT_EQ(text(2), "Last Will of Jane");
    EXPECT_EQ(text(4), "Jane Doe");
    EXPECT_EQ(text(5), "will, estate");
    std::size_t size = 0;
    const std::uint8_t* pages = section->GetProperty(14, &size);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(PropertyValueForm::dwordAt(pages), 3u);
    const std::uint8_t* codePage = section->GetProperty(1, &size);
    ASSERT_NE(codePage, nullptr);
    EXPECT_EQ(size, 2u);
    // The two bytes are combined low byte first: 0xE4 and 0x04 give 1252.
    EXPECT_EQ(codePage[0] | (codePage[1] << 8), 1252);
}

} // namespace
