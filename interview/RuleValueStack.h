// The value stack of the rule machine: 1,000 bytes in which integers,
// floating values, texts and field references are laid upward from byte 1,
// each item ended by its tag byte. Programs come from templates, which are
// outside input, so every push and pop is checked: a push past the end or a
// pop from the empty stack throws RuleFault instead of touching memory
// outside the stack.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class RuleItemTag : std::uint8_t {
    Integer = 1,
    Floating = 2,
    Text = 3,
    Reference = 4,
};

struct RuleStackItem {
    RuleItemTag tag = RuleItemTag::Integer;
    std::uint16_t integer = 0; // integer value, text length or field number
    double floating = 0.0;
    std::string text;
};

class RuleValueStack {
public:
    static constexpr std::size_t Size = 1000;

    void Clear();
    bool IsEmpty() const { return m_top == 0; }
    std::uint16_t Top() const { return m_top; }

    void PushInteger(std::uint16_t value);
    void PushFloat(double value);
    void PushText(std::string_view text);
    void PushReference(std::uint16_t fieldNumber);

    // The top item, removed; throws RuleFault on the empty stack.
    RuleStackItem Pop();

private:
    void need(std::size_t bytes) const;
    void putWord(std::uint16_t value);

    std::array<std::uint8_t, Size> m_bytes{};
    std::uint16_t m_top = 0; // index of the top item's tag; 0 when empty
};
