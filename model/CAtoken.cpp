// Token clamping, successor and stored form.
#include "model/CAtoken.h"

// Treats four letters as a base-26 counter that is brought into range when used, not whenever it
// changes. Next, Successor and IsEqual therefore alter the tokens they work on. Loading does not
// clamp, so letters read from an archive may stay out of range until one of these calls or Clamp.
HOMELEX_IMPLEMENT_PERSISTENT(CAtoken, "CAtoken", 0)
HOMELEX_IMPLEMENT_PERSISTENT(CIvqToken, "CIvqToken", 0)

CAtoken::CAtoken()
{
    m_letters.fill('A');
}

void CAtoken::Clamp()
{
    for (std::uint8_t& letter : m_letters) {
        if (letter > 'Z')
            letter = 'Z';
        else if (letter < 'A')
            letter = 'A';
    }
}

void CAtoken::Next(CAtoken& target)
{
    Clamp();
    // Carry runs from the last letter to the first: AZZZ turns three letters back to A, then
    // raises the first, giving BAAA.
    for (int i = 3; i >= 0; --i) {
        if (m_letters[static_cast<std::size_t>(i)] != 'Z') {
            ++m_letters[static_cast<std::size_t>(i)];
            break;
        }
        m_letters[static_cast<std::size_t>(i)] = 'A';
    }
    target.m_letters = m_letters;
}

CAtoken CAtoken::Successor()
{
    CAtoken next;
    Next(next);
    return next;
}

bool CAtoken::IsEqual(CAtoken& a, CAtoken& b)
{
    a.Clamp();
    b.Clamp();
    return a.m_letters == b.m_letters;
}

void CAtoken::FromText(std::string_view text)
{
    // Missing letters become 0, which Clamp raises to A; lowercase lies above Z, so "b" gives
    // ZAAA.
    for (std::size_t i = 0; i < m_letters.size(); ++i)
        m_letters[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
    Clamp();
}

std::string CAtoken::ToText() const
{
    return std::string(m_letters.begin(), m_letters.end());
}

void CAtoken::Serialize(platform::Archive& ar)
{
    if (ar.isStoring())
        ar.writeBytes(m_letters.data(), m_letters.size());
    else
        ar.readBytes(m_letters.data(), m_letters.size());
}

void CIvqToken::Serialize(platform::Archive& ar)
{
    if (ar.isStoring())
        Clamp();
    CAtoken::Serialize(ar);
}
