// The picture loaders over BMP files that ImageMagick writes, and over
// copies whose headers lie about sizes, colour counts and offsets: each is
// refused or read within its bytes. Also the media locator that finds the
// files, beside the program or on the program disc.

#include "ScreenTestSupport.h"

#include "../../support/FileBytes.h"
#include "platform/media/MediaDevice.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/paint/PackedDib.h"
#include "shell/screens/BitmapLoading.h"
#include "shell/screens/MediaLocator.h"

#include <cstdlib>
#include <fstream>

using namespace shell;

namespace {

// The BMP3: prefix makes ImageMagick write a plain 40-byte information header, which the fixed
// offsets below depend on. A failed conversion is reported with its arguments but does not stop
// the test, so the bytes returned may then be empty.
std::string makeWithImageMagick(const std::filesystem::path& file, const std::string& arguments)
{
    int status = -1;
    // Error output is merged into the captured text, so it does not spill into the test's own
    // output.
    testsupport::commandOutput("convert " + arguments + " BMP3:" + testsupport::shellQuoted(file.string()) + " 2>&1",
                               &status);
    EXPECT_EQ(status, 0) << arguments;
    return testsupport::readFileBytes(file);
}

// Overwrites four bytes in place, lowest byte first, as BMP headers store them: 200 becomes C8 00
// 00 00. There is no bounds check, so the string must already hold offset + 4 bytes.
void putDword(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Offsets in the file: 14 bytes of file header, then the information header.
constexpr std::size_t InfoSize = 14, InfoWidth = 18, InfoHeight = 22, InfoCompression = 30, InfoColorsUsed = 46;

// Passes the exact length of the string, so a shortened copy reaches the loader as a shortened
// buffer.
bool load(const std::string& bytes, DibInfo& info)
{
    return ReadDib(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), info);
}

// Makes four good pictures for each test. The tests patch or cut copies of these strings and so
// get damaged headers without needing damaged files.
class BitmapLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        m_eight = makeWithImageMagick(m_pictures.path() / "n8.bmp",
                                      "-size 32x8 xc: +noise Random -type palette -colors 256 -compress none");
        m_four = makeWithImageMagick(m_pictures.path() / "n4.bmp",
                                     "-size 13x7 xc: +noise Random -type palette -colors 12 -compress none");
        m_solid = makeWithImageMagick(m_pictures.path() / "red.bmp", "-size 40x20 xc:#ff0000 -type palette");
        m_trueColour = makeWithImageMagick(m_pictures.path() / "t24.bmp", "-size 5x3 xc:orange -type truecolor");
    }

    // Every box is answered with Cancel, so a search for a missing file ends instead of waiting
    // for a user.
    platform::MessageBoxRecorder m_boxes{std::vector<int>(20, platform::IDCANCEL)};
    screentest::PictureFolder m_pictures;
    std::string m_eight, m_four, m_solid, m_trueColour;
};

TEST_F(BitmapLoadingTest, ColourCountPaletteAndIndexTable)
{
    std::string eight = m_eight;
    // A stored count of zero stands for the full palette of the bit depth, here 256 entries for 8
    // bits.
    putDword(eight, InfoColorsUsed, 0);
    DibInfo info;
    ASSERT_TRUE(load(eight, info));
    ASSERT_TRUE(info.palette);
    EXPECT_EQ(info.palette->entries.size(), 256u);
    const std::vector<std::uint8_t>& block = info.dib->bytes;
    std::optional<platform::PackedDibHeader> header = platform::readPackedDibHeader(block.data(), block.size());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->colorsUsed, 256u) << "the count is written back";
    // After loading, the colour table holds 16-bit palette indexes instead of colours, and entry i
    // must be i itself. The low byte comes first, so entry 255 is read from the bytes FF 00.
    for (std::size_t i = 0; i < 256; ++i) {
        const std::size_t at = header->size + 2 * i;
        EXPECT_EQ(block[at] | (block[at + 1] << 8), static_cast<int>(i)) << i;
    }
    EXPECT_EQ(info.width, 32);
    EXPECT_EQ(info.height, 8);
    // The indexes fill only 512 bytes, but the pixels stay where the 256 four-byte colours of the
    // file had put them. With a 40-byte header that is 40 + 1024 = 1064.
    EXPECT_EQ(info.dib->bitsOffset, header->size + 4u * 256u);

    std::string four = m_four;
    // A count other than zero decides the palette size as it stands, so the palette gets 12
    // entries and is not rounded up to a power of two.
    putDword(four, InfoColorsUsed, 12);
    DibInfo twelve;
    ASSERT_TRUE(load(four, twelve));
    EXPECT_EQ(twelve.palette->entries.size(), 12u);

    DibInfo solid;
    ASSERT_TRUE(load(m_solid, solid));
    EXPECT_EQ(solid.palette->entries.size(), 2u);
    EXPECT_EQ(solid.dib->picture.pixel(20, 10), (platform::Color{255, 0, 0}));
    FreeDib(solid);
    EXPECT_FALSE(solid.IsPresent());
    FreeDib(solid); // a record without handles: nothing to free
}

// Each case must fail, leave the record empty and show no box. The bytes are passed directly, so
// no file search is involved.
TEST_F(BitmapLoadingTest, RefusedWithoutAMessage)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"24 bits without a colour count", m_trueColour});
    // The two headers take 14 + 40 = 54 bytes, so 30 bytes end inside the information header and
    // 14 bytes end just before it.
    cases.push_back({"shorter than its headers", m_solid.substr(0, 30)});
    cases.push_back({"only the file header", m_solid.substr(0, 14)});
    cases.push_back({"empty", std::string()});
    {
        std::string bytes = m_solid;
        // The value is chosen to catch 32-bit sums: 14 + 0xFFFFFFF0 + 8 bytes of colours wraps
        // round to 6, which would look like an offset inside the file. The size has to be compared
        // without such a wrap.
        putDword(bytes, InfoSize, 0xFFFFFFF0u);
        cases.push_back({"a header size past the end", bytes});
    }
    {
        std::string bytes = m_solid;
        // Twelve is less than the 40 bytes that hold the fields read later, so the header has to
        // be refused before those fields are used.
        putDword(bytes, InfoSize, 12);
        cases.push_back({"a header size below the information header", bytes});
    }
    {
        std::string bytes = m_eight;
        // Four bytes for each of 0x40000000 colours make 0x100000000, which is 0 in 32 bits. A
        // check made on the wrapped product would take the table for an empty one.
        putDword(bytes, InfoColorsUsed, 0x40000000u);
        cases.push_back({"a colour count past the end", bytes});
    }
    {
        // A full table of 256 colours needs 1024 bytes, and the 600 left after the headers hold
        // only 150 entries.
        std::string bytes = m_eight.substr(0, 14 + 40 + 600);
        cases.push_back({"a colour table cut short", bytes});
    }
    for (const Case& c : cases) {
        // A new record for each case keeps the result of one load from hiding what the next one
        // leaves behind.
        DibInfo info;
        EXPECT_FALSE(load(c.bytes, info)) << c.name;
        EXPECT_FALSE(info.IsPresent()) << c.name;
    }
    EXPECT_TRUE(m_boxes.requests().empty());
}

// These headers are wrong but not refused: the load succeeds in every case. What differs is the
// width reported and whether a picture could be made from the rows.
TEST_F(BitmapLoadingTest, LyingHeadersAreReadWithinTheirBytes)
{
    struct Case {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        std::uint32_t compression;
        // The record keeps the width as a signed 16-bit number, so 70000 is reported as 70000 -
        // 65536 = 4464.
        std::int16_t reportedWidth;
        bool drawable;
    };
    // A BMP marks rows stored from the top down by a negative height, so -20 goes into the header
    // as 0xFFFFFFEC.
    const Case cases[] = {
        {"wider than a word: the low word", 70000, 20, 0, 4464, false},
        {"more rows than the bytes hold", 40, 200, 0, 40, true},
        {"rows stored top-down", 40, static_cast<std::uint32_t>(-20), 0, 40, true},
        {"compressed rows draw nothing", 40, 20, 1, 40, false},
        {"no width at all", 0, 20, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = m_solid;
        putDword(bytes, InfoWidth, c.width);
        putDword(bytes, InfoHeight, c.height);
        putDword(bytes, InfoCompression, c.compression);
        putDword(bytes, 10, 0xFFFFFF00u); // the file header's pixel offset is never read
        DibInfo info;
        ASSERT_TRUE(load(bytes, info));
        EXPECT_EQ(info.width, c.reportedWidth);
        EXPECT_EQ(!info.dib->picture.isNull(), c.drawable);
    }
    // Rows past the end of the bytes stay black; the rows that are there
    // keep their colour.
    std::string tall = m_solid;
    putDword(tall, InfoHeight, 200);
    DibInfo info;
    ASSERT_TRUE(load(tall, info));
    // Rows are stored from the bottom up, so the 20 rows present fill y = 180 to 199 of the 200
    // claimed. Row 199 is therefore red, while row 0 has no bytes behind it.
    EXPECT_EQ(info.dib->picture.pixel(5, 199), (platform::Color{255, 0, 0}));
    EXPECT_EQ(info.dib->picture.pixel(5, 0), (platform::Color{0, 0, 0}));
}

TEST_F(BitmapLoadingTest, FilesComeThroughTheMediaLocator)
{
    std::filesystem::create_directories(m_pictures.bmp());
    testsupport::writeFileBytes(m_pictures.bmp() / "Solid.BMP", m_solid);
    // Forty bytes end before the 54 bytes of headers do, so this file can be found but not loaded.
    testsupport::writeFileBytes(m_pictures.bmp() / "damaged.bmp", m_solid.substr(0, 40));
    DibInfo info;
    EXPECT_TRUE(LoadDibFile("solid.bmp", info)) << "names match whatever their case";
    EXPECT_EQ(info.width, 40);
    EXPECT_FALSE(LoadDibFile("damaged.bmp", info));
    // The damaged file has been refused by now without a box: asking for the disc is kept for
    // files that are not found.
    EXPECT_TRUE(m_boxes.requests().empty());
    // A missing picture asks for the program disc; Cancel gives up.
    const std::filesystem::path noDisc = m_pictures.path() / "nodisc"; // no marker: no disc
    std::filesystem::create_directories(noDisc);
    ::setenv("HOMELEX_PROGRAM_DISC", noDisc.c_str(), 1);
    EXPECT_FALSE(LoadDibFile("missing.bmp", info));
    // One box shows that the first Cancel ended the search, although the recorder has more answers
    // ready.
    EXPECT_EQ(m_boxes.requests().size(), 1u);
    ::unsetenv("HOMELEX_PROGRAM_DISC");
}

// The media locator with a program folder and a program disc of its own.
class MediaLocatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The disc found last is remembered outside the fixture, so it is cleared before and after
        // each test. Otherwise one test could search the folder of another that has already
        // finished.
        ForgetProgramDisc();
        m_discRoot = m_disc.path() / "disc";
        // The disc folder exists from the start but has no marker file, so it counts as an empty
        // drive until insertDisc runs.
        std::filesystem::create_directories(m_discRoot);
        ::setenv("HOMELEX_PROGRAM_DIR", m_program.path().c_str(), 1);
        ::setenv("HOMELEX_PROGRAM_DISC", m_discRoot.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        ForgetProgramDisc();
    }
    // Creates the missing parent folders and a one-byte file. The locator tests compare paths
    // only, so the content does not matter.
    void put(const std::filesystem::path& file)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    // The marker file in the root is what turns the folder into the program disc.
    void insertDisc() { put(m_discRoot / "HX70.ID"); }

    uitest::ScratchProgramFolder m_disc;
    uitest::ScratchProgramFolder m_program;
    std::filesystem::path m_discRoot;
};

TEST_F(MediaLocatorTest, ProgramFolderFirstThenTheDiscsOwnFolders)
{
    platform::MessageBoxRecorder boxes{std::vector<int>(5, platform::IDCANCEL)};
    insertDisc();
    put(m_program.path() / "BMP" / "both.bmp");
    put(m_discRoot / "BMP" / "both.bmp");
    put(m_discRoot / "WINHELP" / "SHOWCASE.HLP");
    put(m_discRoot / "WINTOUR" / "HXTOUR.EXE");
    // A decoy: this folder is named after the file type, but help files on the disc belong in
    // WINHELP.
    put(m_discRoot / "HLP" / "WRONG.HLP");
    struct Case {
        const char* name;
        int kind;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"both.bmp", MediaKind::Bitmap, m_program.path() / "BMP" / "both.bmp"},
        {"showcase.hlp", MediaKind::Help, m_discRoot / "WINHELP" / "SHOWCASE.HLP"},
        {"HXTOUR.EXE", MediaKind::Tour, m_discRoot / "WINTOUR" / "HXTOUR.EXE"},
    };
    for (const Case& c : cases) {
        std::string path;
        EXPECT_TRUE(FindMediaFile(path, c.name, c.kind)) << c.name;
        // The path returned carries the spelling found on the disc, so the request for
        // showcase.hlp yields SHOWCASE.HLP.
        EXPECT_EQ(std::filesystem::path(path), c.expected) << c.name;
    }
    EXPECT_TRUE(boxes.requests().empty());
    std::string path;
    EXPECT_FALSE(FindMediaFile(path, "WRONG.HLP", MediaKind::Help)) << "help is looked for in WINHELP only";
    EXPECT_EQ(boxes.requests().size(), 1u);
}

TEST_F(MediaLocatorTest, NamesThatLeaveTheKindFolderAreRefused)
{
    platform::MessageBoxRecorder boxes{std::vector<int>(5, platform::IDCANCEL)};
    // This file lies one level above the BMP folder, so a name with a parent step would really
    // reach it if it were simply joined to the folder.
    put(m_program.path() / "secret.bmp");
    put(m_program.path() / "BMP" / "ok.bmp");
    std::string path;
    // The names cover both kinds of slash, an absolute path, a drive prefix and a bare parent
    // step.
    for (const char* name : {"../secret.bmp", "..\\secret.bmp", "/etc/passwd", "C:secret.bmp", "..", ""})
        EXPECT_FALSE(FindMediaFile(path, name, MediaKind::Bitmap)) << name;
    EXPECT_FALSE(FindMediaFile(path, "ok.bmp", 6)) << "no such kind";
    // No disc is inserted here, so a search that got as far as the disc would have shown a box.
    // The names and the kind are thus refused before that.
    EXPECT_TRUE(boxes.requests().empty());
    // The same name succeeds with a proper kind, so the kind alone caused the refusal above.
    EXPECT_TRUE(FindMediaFile(path, "ok.bmp", MediaKind::Bitmap));
}

TEST_F(MediaLocatorTest, AsksForTheDiscUntilRetryFindsItOrCancel)
{
    // Retry after the disc went in finds the file.
    int prompts = 0;
    // One counter drives both searches. The first counts from 0: prompt 1 answers Retry with no
    // disc, and prompt 2 inserts the disc and answers Retry. The second starts at 10, so its
    // prompt is number 11, expects the other file name and answers Cancel.
    platform::ScopedMessageBoxHandler handler([&](const platform::MessageBoxRequest& request) {
        ++prompts;
        EXPECT_NE(request.text.find(prompts < 10 ? "*intro.avi*" : "*intro2.avi*"), std::string::npos) << request.text;
        if (prompts == 2) {
            insertDisc();
            put(m_discRoot / "AVI" / "intro.avi");
        }
        // Cancel from the fourth prompt on keeps a search that never finds the file from looping
        // for ever.
        return prompts < 4 ? platform::IDRETRY : platform::IDCANCEL;
    });
    std::string path;
    EXPECT_TRUE(FindMediaFile(path, "intro.avi", MediaKind::Video));
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(std::filesystem::path(path), m_discRoot / "AVI" / "intro.avi");
    ASSERT_TRUE(CachedProgramDisc());

    // A file missing on the cached disc forgets it and asks again.
    prompts = 10;
    EXPECT_FALSE(FindMediaFile(path, "intro2.avi", MediaKind::Video));
    // The marker is still on the disc, so it is the missing file that clears the cache, and Cancel
    // leaves it cleared.
    EXPECT_FALSE(CachedProgramDisc());
}

TEST(MediaDevices, WithoutMediaBothStayClosedAndTheFailureIsShownOnce)
{
    ::setenv("HOMELEX_NO_MEDIA", "1", 1);
    platform::MessageBoxRecorder boxes;
    EXPECT_FALSE(OpenMciDevices());
    // An id of 0 means the device is not open. Neither query may try again and show a second box,
    // which the count below checks.
    EXPECT_EQ(GetWaveAudioDeviceId(), 0);
    EXPECT_EQ(GetVideoDeviceId(), 0);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Unable to open audio device.");
    // Closing has to work after a failed open too, when there is nothing to close.
    CloseMciDevices();
    ::unsetenv("HOMELEX_NO_MEDIA");
}

} // namespace
