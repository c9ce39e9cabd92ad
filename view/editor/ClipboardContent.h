// The program's own clipboard format, "Homelex 16 Content": the pieces of a
// copied selection (texts, tabs and paragraph starts, each text and tab
// with its character style) as one little-endian archive stream. It is
// written by a copy here and read by a paste here or in another running
// copy of the program.
//
// Stored form: the piece count (WORD), then each piece: its kind (BYTE:
// 0 text, 1 tab, 2 paragraph start); a text its archive string, a tab its
// count word; a text or tab the character style's own archive body
// (CcsiCharStyle::Serialize, no class record); a paragraph start a DWORD
// that identifies its paragraph style to the copy that wrote it.
//
// The bytes may come from another process, so they are outside input: the
// reader checks the whole block before anything is pasted and refuses it
// (no pieces at all) when it is longer than a clipboard block can sensibly
// be, when a count or length points past the data, when a kind is unknown
// or a value is out of the range a document could hold.
//
// Not the copy or the paste themselves (EditorClipboard): only the bytes.
#pragma once

#include "model/CcsiCharStyle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ClipboardPiece {
    enum Kind : std::uint8_t { Text = 0, Tab = 1, ParagraphStart = 2 };

    Kind kind = Text;
    // Text: the piece's characters (Windows-1252, no zero byte).
    std::string text;
    // Tab: the tab fragment's count word.
    std::uint16_t tabCount = 1;
    // Text and tab: the character style's values.
    std::uint16_t styleWordA = 0;
    std::uint16_t styleHideWhenEmpty = 0;
    CLogFont font;
    // Paragraph start: the identity of the paragraph's style.
    std::uint32_t paraStyleId = 0;

    void SetStyle(const CcsiCharStyle& style);
    // A style with the piece's values (count 1, in no pool).
    void CopyStyleTo(CcsiCharStyle& style) const;

    friend bool operator==(const ClipboardPiece&, const ClipboardPiece&) = default;
};

class ClipboardContent {
public:
    static constexpr const char* FormatName = "Homelex 16 Content";
    // A block longer than this is refused unread: a selection of the
    // whole of a long document stays well below it.
    static constexpr std::size_t MaxBytes = 16u * 1024u * 1024u;
    // A tab fragment's count above this is refused: it could not be laid
    // out on a page.
    static constexpr std::uint16_t MaxTabCount = 255;

    static std::vector<std::uint8_t> Write(const std::vector<ClipboardPiece>& pieces);
    // True with the pieces when the whole block is sound; false (and no
    // pieces) otherwise.
    static bool Read(const std::vector<std::uint8_t>& bytes, std::vector<ClipboardPiece>& pieces);
    static bool Read(const std::uint8_t* data, std::size_t size, std::vector<ClipboardPiece>& pieces);
};
