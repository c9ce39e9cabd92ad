// A pooled character style: two words and a font description. Fragments
// and paragraph styles refer to shared styles in the root's character style
// pool; equal styles are stored once.
//
// Stored form (no leaf id, no count): word A, hide-when-empty, the font's
// five words and eight bytes, then the face name as a text of exactly 32
// bytes (the name, a zero and zeros after it).
#pragma once

#include "model/CStorageItem.h"

#include <cstdint>
#include <string>

// The font description of a character style.
struct CLogFont {
    static constexpr std::size_t faceSize = 32;

    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t escapement = 0;
    std::int16_t orientation = 0;
    std::int16_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    // At most faceSize - 1 characters, no zero byte inside.
    std::string faceName;

    bool operator==(const CLogFont&) const = default;
    // Sets the face name, cut at a zero byte and at faceSize - 1 characters.
    void SetFaceName(const std::string& name);
};

class CcsiCharStyle : public CStorageItem {
    HOMELEX_DECLARE_PERSISTENT(CcsiCharStyle)
public:
    static constexpr std::int16_t boldWeight = 700;
    static constexpr std::int16_t normalWeight = 400;

    CcsiCharStyle();

    std::uint16_t GetWordA() const { return m_wordA; }
    void SetWordA(std::uint16_t word) { m_wordA = word; }
    std::uint16_t GetHideWhenEmpty() const { return m_hideWhenEmpty; }
    void SetHideWhenEmpty(std::uint16_t hide) { m_hideWhenEmpty = hide; }
    const CLogFont& GetFont() const { return m_font; }
    CLogFont& GetFont() { return m_font; }
    void SetFont(const CLogFont& font) { m_font = font; }

    bool IsEqual(const CStorageItem& prototype) const override;
    CStorageItem* Clone() const override;
    // Copies the words and the font; the other's reference count stays.
    void CopyTo(CcsiCharStyle& other) const;

    void Serialize(platform::Archive& ar) override;

private:
    std::uint16_t m_wordA = 0;
    std::uint16_t m_hideWhenEmpty = 0;
    CLogFont m_font;
};
