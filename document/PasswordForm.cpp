// The three-bit rotation that gives a password its stored form.
#include "document/PasswordForm.h"

#include <cstring>

char* RotatePasswordText(char* text)
{
    const size_t length = std::strlen(text);
    if (length == 0)
        return text;
    // The low bits of the last byte wrap round to the top of the first one;
    // they must be taken before the walk changes the last byte.
    const unsigned char wrapped = static_cast<unsigned char>(text[length - 1]) & 0x07;
    for (size_t i = length; i-- > 0;) {
        const signed char value = static_cast<signed char>(text[i]);
        unsigned char shifted = static_cast<unsigned char>(value >> 3);
        const unsigned char carried = i == 0 ? wrapped : static_cast<unsigned char>(text[i - 1]) & 0x07;
        shifted |= static_cast<unsigned char>(carried << 5);
        text[i] = static_cast<char>(shifted);
    }
    return text;
}

std::string storedPasswordForm(const std::string& plain)
{
    std::string copy(plain.c_str()); // up to the first zero byte
    if (!copy.empty())
        RotatePasswordText(copy.data());
    return copy;
}

bool storedPasswordMatches(const std::string& stored, const std::string& typed)
{
    return storedPasswordForm(typed) == std::string(stored.c_str());
}
