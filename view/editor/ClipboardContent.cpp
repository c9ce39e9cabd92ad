// The program's own clipboard format: writing the pieces of a copy and
// reading them back, every byte of the read treated as hostile (the block
// may come from another process).
#include "view/editor/ClipboardContent.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/MemoryStream.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The archive buffer the format was always written through; a reader does
// not depend on it, but the bytes come out the same.
constexpr std::size_t ArchiveBuffer = 512;
// An archive string's longest length (a length byte, or 0xFF and a word).
constexpr std::size_t MaxTextLength = 0xFFFF;
// LOGFONT values a character style of a document can hold.
constexpr int MaxFontHeight = 1000;
constexpr int MaxFontWeight = 1000;

bool IsFlag(std::uint8_t value)
{
    return value <= 1;
}

bool IsSoundFont(const CLogFont& font)
{
    return std::abs(font.height) <= MaxFontHeight && std::abs(font.width) <= MaxFontHeight && font.weight >= 0
        && font.weight <= MaxFontWeight && IsFlag(font.italic) && IsFlag(font.underline) && IsFlag(font.strikeOut);
}

} // namespace

void ClipboardPiece::SetStyle(const CcsiCharStyle& style)
{
    styleWordA = style.GetWordA();
    styleHideWhenEmpty = style.GetHideWhenEmpty();
    font = style.GetFont();
}

void ClipboardPiece::CopyStyleTo(CcsiCharStyle& style) const
{
    style.SetWordA(styleWordA);
    style.SetHideWhenEmpty(styleHideWhenEmpty);
    style.SetFont(font);
}

std::vector<std::uint8_t> ClipboardContent::Write(const std::vector<ClipboardPiece>& input)
{
    // A text longer than an archive string holds goes out as several text
    // pieces of the same style, which paste as the same text.
    std::vector<ClipboardPiece> pieces;
    pieces.reserve(input.size());
    for (const ClipboardPiece& piece : input) {
        if (piece.kind != ClipboardPiece::Text || piece.text.size() <= MaxTextLength) {
            pieces.push_back(piece);
            continue;
        }
        for (std::size_t at = 0; at < piece.text.size(); at += MaxTextLength) {
            ClipboardPiece part = piece;
            part.text = piece.text.substr(at, MaxTextLength);
            pieces.push_back(std::move(part));
        }
    }
    if (pieces.size() > 0xFFFF)
        pieces.resize(0xFFFF);

    platform::MemoryStream stream(4096);
    {
        platform::Archive ar(stream, platform::Archive::Mode::Store, ArchiveBuffer);
        ar.writeWord(static_cast<std::uint16_t>(pieces.size()));
        for (const ClipboardPiece& piece : pieces) {
            ar.writeByte(piece.kind);
            switch (piece.kind) {
            case ClipboardPiece::Text:
                ar.writeText(piece.text);
                break;
            case ClipboardPiece::Tab:
                ar.writeWord(piece.tabCount);
                break;
            case ClipboardPiece::ParagraphStart:
                ar.writeDword(piece.paraStyleId);
                continue;
            }
            CcsiCharStyle style;
            piece.CopyStyleTo(style);
            style.Serialize(ar);
        }
        ar.close();
    }
    return stream.bytes();
}

bool ClipboardContent::Read(const std::vector<std::uint8_t>& bytes, std::vector<ClipboardPiece>& pieces)
{
    return Read(bytes.data(), bytes.size(), pieces);
}

bool ClipboardContent::Read(const std::uint8_t* data, std::size_t size, std::vector<ClipboardPiece>& pieces)
{
    pieces.clear();
    // Refused unread: a block this long is no copy of ours.
    if (!data || size < 2 || size > MaxBytes)
        return false;
    std::vector<ClipboardPiece> read;
    try {
        platform::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
        platform::Archive ar(stream, platform::Archive::Mode::Load, ArchiveBuffer);
        const std::uint16_t count = ar.readWord();
        // Every piece takes at least its kind byte: a larger count points
        // past the data, and must not reserve memory for pieces that are
        // not there.
        if (count > size - 2)
            return false;
        read.reserve(count);
        for (std::uint16_t i = 0; i < count; ++i) {
            ClipboardPiece piece;
            const std::uint8_t kind = ar.readByte();
            switch (kind) {
            case ClipboardPiece::Text:
                piece.kind = ClipboardPiece::Text;
                piece.text = ar.readText();
                // A zero byte would cut the text wherever the text is
                // taken as a C string (line measurement, export).
                if (piece.text.find('\0') != std::string::npos)
                    return false;
                break;
            case ClipboardPiece::Tab:
                piece.kind = ClipboardPiece::Tab;
                piece.tabCount = ar.readWord();
                // Each count is a tab stop the layout walks to.
                if (piece.tabCount > MaxTabCount)
                    return false;
                break;
            case ClipboardPiece::ParagraphStart:
                piece.kind = ClipboardPiece::ParagraphStart;
                piece.paraStyleId = ar.readDword();
                read.push_back(std::move(piece));
                continue;
            default:
                return false;
            }
            CcsiCharStyle style;
            style.Serialize(ar);
            piece.SetStyle(style);
            // Fonts are made from these values for drawing and printing.
            if (!IsSoundFont(piece.font))
                return false;
            read.push_back(std::move(piece));
        }
    } catch (const platform::CArchiveException&) {
        return false;
    }
    pieces = std::move(read);
    return true;
}
