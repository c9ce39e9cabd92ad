// Guarded bodies for rule programs (see GuardedRules.h).
#include "tools/sample-templates/GuardedRules.h"

namespace GuardedRules {

namespace {
// A byte that the rule machine passes over.
constexpr std::uint8_t NoOperation = 53;
} // namespace

Condition IsPositive(std::uint16_t field)
{
    // An unanswered field pops as a reference without a value, whose
    // floating register is 0: it is not greater than 0.
    return
        [field](RuleProgramBuilder& program) { program.PushReference(field).PushNumber("0").Op(RuleOpcode::Greater); };
}

Condition HasText(std::uint16_t field)
{
    // Without an answer the comparison is of two empty texts.
    return [field](RuleProgramBuilder& program) { program.PushReference(field).PushText("").Op(RuleOpcode::NotEqual); };
}

Condition IsChosen(std::uint16_t field)
{
    return [field](RuleProgramBuilder& program) { program.PushReference(field).PushInteger(1).Op(RuleOpcode::Equal); };
}

void IfAll(RuleProgramBuilder& program, const std::string& name, const std::vector<Condition>& conditions,
           const std::function<void(RuleProgramBuilder&)>& body)
{
    const std::string end = name + ":end";
    for (const Condition& condition : conditions) {
        condition(program);
        program.Op(RuleOpcode::SkipIfOne).Skip(end).Byte(NoOperation);
    }
    body(program);
    program.Label(end);
}

} // namespace GuardedRules
