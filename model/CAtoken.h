// A four-letter identifier kept in the range AAAA to ZZZZ, with a successor
// that counts up from the last letter with carry. CIvqToken, the token of a
// question template, clamps its letters before it stores them.
//
// Stored form: the four letters as one 32-bit word (first letter in the
// lowest byte).
#pragma once

#include "platform/archive/Archive.h"
#include "platform/archive/PersistentObject.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CAtoken : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CAtoken)
public:
    CAtoken();

    // Any byte above 'Z' becomes 'Z', any below 'A' becomes 'A'.
    void Clamp();
    // Clamps this token, advances it to its successor and copies it into
    // `target` (AAAZ gives AABA; ZZZZ gives AAAA).
    void Next(CAtoken& target);
    // This token after Next, as a new token (this one is advanced too).
    CAtoken Successor();
    static bool IsEqual(CAtoken& a, CAtoken& b);
    void FromText(std::string_view text);
    std::string ToText() const;
    const std::array<std::uint8_t, 4>& GetLetters() const { return m_letters; }

    void serialize(platform::Archive& ar) override { Serialize(ar); }
    virtual void Serialize(platform::Archive& ar);

protected:
    std::array<std::uint8_t, 4> m_letters;
};

class CIvqToken : public CAtoken {
    HOMELEX_DECLARE_PERSISTENT(CIvqToken)
public:
    CIvqToken() = default;

    // Stores clamped letters; loads the word as it comes.
    void Serialize(platform::Archive& ar) override;
};
