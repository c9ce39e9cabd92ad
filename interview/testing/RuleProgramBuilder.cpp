// The rule-program assembler (see RuleProgramBuilder.h).
#include "interview/testing/RuleProgramBuilder.h"

#include <stdexcept>

// Appends opcodes and operands to a byte vector, 16-bit values low byte first, and returns the
// builder so that calls chain. Jump and Skip leave a zero word and a fixup; Bytes resolves the
// fixups against the labels in a copy, so the builder can be extended and read again. Finish adds
// the end byte to that result.
RuleProgramBuilder& RuleProgramBuilder::Op(RuleOpcode opcode)
{
    m_bytes.push_back(static_cast<std::uint8_t>(opcode));
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::Byte(std::uint8_t byte)
{
    m_bytes.push_back(byte);
    return *this;
}

void RuleProgramBuilder::word(std::uint16_t value)
{
    m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

RuleProgramBuilder& RuleProgramBuilder::PushInteger(std::uint16_t value)
{
    Op(RuleOpcode::PushInteger);
    word(value);
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::PushNumber(std::string_view decimalText)
{
    Op(RuleOpcode::PushNumber);
    m_bytes.insert(m_bytes.end(), decimalText.begin(), decimalText.end());
    m_bytes.push_back(0);
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::PushText(std::string_view text)
{
    // Texts end at their zero byte, so one inside would cut the text short. Checking before the
    // opcode is appended leaves the program unchanged on a throw.
    if (text.find('\0') != std::string_view::npos)
        throw std::logic_error("a program text cannot hold a zero byte");
    Op(RuleOpcode::PushText);
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_bytes.push_back(0);
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::PushReference(std::uint16_t fieldNumber)
{
    Op(RuleOpcode::PushReference);
    word(fieldNumber);
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::OpWithTarget(RuleOpcode opcode, std::uint16_t targetField)
{
    // The reference follows the opcode here, whereas AssignTo puts it in front.
    Op(opcode);
    return PushReference(targetField);
}

RuleProgramBuilder& RuleProgramBuilder::Label(const std::string& name)
{
    // Placing a name again moves it, and jumps already written to that name then go to the last
    // place.
    m_labels[name] = m_bytes.size();
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::Jump(const std::string& label)
{
    Op(RuleOpcode::Jump);
    // The opcode is already in, so this is the position of the operand's low byte.
    m_fixups.push_back({m_bytes.size(), label, false});
    word(0);
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::Skip(const std::string& label)
{
    Op(RuleOpcode::Skip);
    m_fixups.push_back({m_bytes.size(), label, true});
    word(0);
    return *this;
}

RuleProgramBuilder& RuleProgramBuilder::AssignTo(std::uint16_t targetField, RuleOpcode opcode)
{
    PushReference(targetField);
    return Op(opcode);
}

RuleProgramBuilder& RuleProgramBuilder::Ask(std::string_view questionName, const std::vector<std::uint16_t>& fields)
{
    // Order on the stack: name, field references, then their count, pushed last just before the
    // opcode.
    PushText(questionName);
    for (std::uint16_t field : fields)
        PushReference(field);
    PushInteger(static_cast<std::uint16_t>(fields.size()));
    return Op(RuleOpcode::AskQuestion);
}

std::vector<std::uint8_t> RuleProgramBuilder::Bytes() const
{
    std::vector<std::uint8_t> bytes = m_bytes;
    for (const Fixup& fixup : m_fixups) {
        auto found = m_labels.find(fixup.label);
        if (found == m_labels.end())
            throw std::logic_error("label never placed: " + fixup.label);
        std::size_t value = found->second;
        if (fixup.relativeToEnd) {
            // A Skip whose opcode is at byte 10 has its operand at 11 and 12, so end is 13; a
            // label at 20 gives 7, and a label at 13 gives 0. The comparison must come before the
            // subtraction, which would wrap around for an earlier label.
            std::size_t end = fixup.at + 2;
            if (value < end)
                throw std::logic_error("a skip cannot go backwards: " + fixup.label);
            value -= end;
        }
        // Tested on the final value: a jump is limited by the label's absolute position, a skip
        // only by its distance.
        if (value > 0xFFFF)
            throw std::logic_error("program too long for its offsets");
        bytes[fixup.at] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[fixup.at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    return bytes;
}

std::vector<std::uint8_t> RuleProgramBuilder::Finish() const
{
    std::vector<std::uint8_t> bytes = Bytes();
    // Added after the offsets are resolved, so a label placed at the very end of the program
    // points at this byte.
    bytes.push_back(static_cast<std::uint8_t>(RuleOpcode::End));
    return bytes;
}
