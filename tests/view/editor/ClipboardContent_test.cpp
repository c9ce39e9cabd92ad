// The program's own clipboard format: what a copy writes reads back the
// same, byte for byte in the form another copy of the program reads, and
// a block that is not sound (from another process, cut short, made up) is
// refused whole.
#include "view/editor/ClipboardContent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

ClipboardPiece textPiece(std::string text, std::int16_t weight = 400)
{
    ClipboardPiece piece;
    piece.kind = ClipboardPiece::Text;
    piece.text = std::move(text);
    piece.font.height = -13;
    piece.font.weight = weight;
    piece.font.SetFaceName("Times New Roman");
    piece.styleWordA = 3;
    return piece;
}

ClipboardPiece tabPiece(std::uint16_t count)
{
    ClipboardPiece piece = textPiece("", 700);
    piece.kind = ClipboardPiece::Tab;
    piece.tabCount = count;
    return piece;
}

ClipboardPiece paragraphStart(std::uint32_t id)
{
    ClipboardPiece piece;
    piece.kind = ClipboardPiece::ParagraphStart;
    piece.paraStyleId = id;
    return piece;
}

// A character style's archive body: two words, five shorts, eight bytes
// and the face as a 32-byte text with its length byte.
constexpr std::size_t StyleBytes = 2 + 2 + 10 + 8 + 1 + 32;

} // namespace

TEST(ClipboardContent, PiecesReadBackAsTheyWereWritten)
{
    const std::vector<ClipboardPiece> pieces{textPiece("caf\xE9 \x93quoted\x94 \x80"), tabPiece(3),
                                             paragraphStart(0x12345678), textPiece("next", 700)};
    std::vector<ClipboardPiece> read;
    ASSERT_TRUE(ClipboardContent::Read(ClipboardContent::Write(pieces), read));
    EXPECT_EQ(read, pieces);
}

TEST(ClipboardContent, TheBytesAreTheArchiveFormOfEachPiece)
{
    const std::vector<std::uint8_t> bytes = ClipboardContent::Write({textPiece("Ab"), paragraphStart(0x01020304)});
    ASSERT_EQ(bytes.size(), 2u + (1 + 3 + StyleBytes) + (1 + 4));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 6),
              (std::vector<std::uint8_t>{2, 0, 0, 2, 'A', 'b'}));
    // The style follows with no class record: word A first.
    EXPECT_EQ(bytes[6], 3);
    EXPECT_EQ(bytes[7], 0);
    // The face: its length byte, the name, zeros to 32 bytes.
    EXPECT_EQ(bytes[6 + 22], 32);
    EXPECT_EQ(std::string(bytes.begin() + 6 + 23, bytes.begin() + 6 + 23 + 15), "Times New Roman");
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 5, bytes.end()), (std::vector<std::uint8_t>{2, 4, 3, 2, 1}));
}

TEST(ClipboardContent, ALongTextGoesAsSeveralPiecesOfOneStyle)
{
    const std::string text(0x1'0000 + 10, 'x');
    std::vector<ClipboardPiece> read;
    ASSERT_TRUE(ClipboardContent::Read(ClipboardContent::Write({textPiece(text)}), read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].text + read[1].text, text);
    EXPECT_EQ(read[1].font, read[0].font);
}

// The block as the clipboard hands it out may be longer than the data
// (it was allocated in steps); an empty list is sound and pastes nothing.
TEST(ClipboardContent, PaddingAfterTheDataAndAnEmptyListAreAccepted)
{
    std::vector<std::uint8_t> bytes = ClipboardContent::Write({tabPiece(2)});
    bytes.resize(4096, 0);
    std::vector<ClipboardPiece> read;
    ASSERT_TRUE(ClipboardContent::Read(bytes, read));
    EXPECT_EQ(read, std::vector<ClipboardPiece>{tabPiece(2)});
    EXPECT_TRUE(ClipboardContent::Read(std::vector<std::uint8_t>{0, 0}, read));
    EXPECT_TRUE(read.empty());
}

TEST(ClipboardContent, UnsoundBlocksAreRefusedWhole)
{
    const std::vector<std::uint8_t> good = ClipboardContent::Write({textPiece("one"), tabPiece(1)});
    auto with = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        std::vector<std::uint8_t> changed = good;
        std::copy(bytes.begin(), bytes.end(), changed.begin() + static_cast<std::ptrdiff_t>(at));
        return changed;
    };
    const std::size_t tabAt = 2 + 1 + 4 + StyleBytes;
    const std::size_t firstFont = 2 + 1 + 4 + 4;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases{
        {"nothing", {}},
        {"a count alone, cut short", {1}},
        {"more pieces than the data holds", with(0, {0xFF, 0xFF})},
        {"a third piece that is not there", with(0, {3, 0})},
        {"an unknown kind", with(2, {3})},
        {"a text longer than the data", with(3, {0xFF, 0xFF, 0xFF})},
        {"a text with a zero byte", with(4, {0})},
        {"a tab count no page could hold", with(tabAt + 1, {0xE8, 0x03})},
        {"a font taller than any document's", with(firstFont, {0x30, 0x75})},
        {"a weight beyond the heaviest", with(firstFont + 8, {0x88, 0x13})},
        {"an italic flag that is no flag", with(firstFont + 10, {7})},
        {"a style cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 10)},
        {"a block too long to be a copy", std::vector<std::uint8_t>(ClipboardContent::MaxBytes + 1, 0)},
    };
    for (const Case& c : cases) {
        std::vector<ClipboardPiece> read{textPiece("left over")};
        EXPECT_FALSE(ClipboardContent::Read(c.bytes, read)) << c.what;
        EXPECT_TRUE(read.empty()) << c.what;
    }
}
