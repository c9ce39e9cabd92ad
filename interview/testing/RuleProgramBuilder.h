// Writes rule programs: the assembler that the template builder and the
// tests use instead of raw bytes. Instructions are appended in order;
// jumps and skips name labels that may be placed later, and Finish()
// appends the end byte and fills in their offsets.
#pragma once

#include "interview/RuleOpcode.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class RuleProgramBuilder {
public:
    RuleProgramBuilder& Op(RuleOpcode opcode);
    RuleProgramBuilder& Byte(std::uint8_t byte); // any byte, for damaged programs
    RuleProgramBuilder& PushInteger(std::uint16_t value);
    RuleProgramBuilder& PushNumber(std::string_view decimalText);
    RuleProgramBuilder& PushText(std::string_view text);
    RuleProgramBuilder& PushReference(std::uint16_t fieldNumber);
    // Opcode 12 or 101 followed by the field reference of its target.
    RuleProgramBuilder& OpWithTarget(RuleOpcode opcode, std::uint16_t targetField);

    RuleProgramBuilder& Label(const std::string& name);
    RuleProgramBuilder& Jump(const std::string& label);
    // Continues at the label, which must come after this instruction.
    RuleProgramBuilder& Skip(const std::string& label);

    // Common sequences.
    // target = the value pushed before (by the given assignment opcode).
    RuleProgramBuilder& AssignTo(std::uint16_t targetField, RuleOpcode opcode = RuleOpcode::Assign);
    // Asks the named question with its fields.
    RuleProgramBuilder& Ask(std::string_view questionName, const std::vector<std::uint16_t>& fields);

    std::size_t size() const { return m_bytes.size(); }
    // The program with its end byte. Throws std::logic_error for a label
    // that was never placed or a skip backwards.
    std::vector<std::uint8_t> Finish() const;
    // The bytes as they are, without an end byte (for damaged programs).
    std::vector<std::uint8_t> Bytes() const;

private:
    void word(std::uint16_t value);
    struct Fixup {
        std::size_t at;
        std::string label;
        bool relativeToEnd; // skip: counted from the end of the instruction
    };
    std::vector<std::uint8_t> m_bytes;
    std::map<std::string, std::size_t> m_labels;
    std::vector<Fixup> m_fixups;
};
