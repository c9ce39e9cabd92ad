// The rule machine's value stack (see RuleValueStack.h).
#include "interview/RuleValueStack.h"

#include "interview/RuleFault.h"

#include <cstring>

void RuleValueStack::Clear()
{
    m_bytes.fill(0);
    m_top = 0;
}

// The item goes into bytes m_top + 1 onward; byte Size - 1 is the last one.
void RuleValueStack::need(std::size_t bytes) const
{
    if (static_cast<std::size_t>(m_top) + bytes > Size - 1)
        throw RuleFault(RuleFaultKind::StackOverflow, "the value stack is full");
}

void RuleValueStack::putWord(std::uint16_t value)
{
    m_bytes[++m_top] = static_cast<std::uint8_t>(value & 0xFF);
    m_bytes[++m_top] = static_cast<std::uint8_t>(value >> 8);
}

void RuleValueStack::PushInteger(std::uint16_t value)
{
    need(3);
    putWord(value);
    m_bytes[++m_top] = static_cast<std::uint8_t>(RuleItemTag::Integer);
}

void RuleValueStack::PushReference(std::uint16_t fieldNumber)
{
    need(3);
    putWord(fieldNumber);
    m_bytes[++m_top] = static_cast<std::uint8_t>(RuleItemTag::Reference);
}

void RuleValueStack::PushFloat(double value)
{
    need(9);
    std::uint8_t bytes[8];
    std::memcpy(bytes, &value, 8);
    for (std::uint8_t b : bytes)
        m_bytes[++m_top] = b;
    m_bytes[++m_top] = static_cast<std::uint8_t>(RuleItemTag::Floating);
}

void RuleValueStack::PushText(std::string_view text)
{
    // The length word is 16-bit and the stack holds less than that anyway.
    need(text.size() + 3);
    for (char c : text)
        m_bytes[++m_top] = static_cast<std::uint8_t>(c);
    putWord(static_cast<std::uint16_t>(text.size()));
    m_bytes[++m_top] = static_cast<std::uint8_t>(RuleItemTag::Text);
}

RuleStackItem RuleValueStack::Pop()
{
    if (m_top == 0)
        throw RuleFault(RuleFaultKind::StackUnderflow, "pop from the empty value stack");
    RuleStackItem item;
    std::uint8_t tag = m_bytes[m_top];
    auto word = [this](std::size_t at) { return static_cast<std::uint16_t>(m_bytes[at] | (m_bytes[at + 1] << 8)); };
    // Only the pushes above write the stack, so the tag and the sizes below
    // it are always whole; the checks guard the invariant all the same.
    switch (tag) {
    case 1:
    case 4:
        if (m_top < 3)
            break;
        item.tag = static_cast<RuleItemTag>(tag);
        item.integer = word(m_top - 2);
        m_top = static_cast<std::uint16_t>(m_top - 3);
        return item;
    case 2:
        if (m_top < 9)
            break;
        item.tag = RuleItemTag::Floating;
        std::memcpy(&item.floating, &m_bytes[m_top - 8], 8);
        m_top = static_cast<std::uint16_t>(m_top - 9);
        return item;
    case 3: {
        if (m_top < 3)
            break;
        std::uint16_t length = word(m_top - 2);
        if (static_cast<std::size_t>(length) + 3 > m_top)
            break;
        std::size_t start = m_top - 2u - length;
        item.tag = RuleItemTag::Text;
        item.integer = length;
        item.text.assign(reinterpret_cast<const char*>(&m_bytes[start]), length);
        m_top = static_cast<std::uint16_t>(m_top - 3 - length);
        return item;
    }
    default:
        break;
    }
    throw RuleFault(RuleFaultKind::StackUnderflow, "damaged item on the value stack");
}
