// Conditions for the sample templates' rule programs: a body that runs only
// when every condition holds. The rule machine has no "if"; a condition
// pushes 1 or 0 and opcode 55 skips the four bytes after it on a 1, so each
// condition is followed by a skip past the body and a one-byte no-op that
// make up those four bytes.
//
// Conditions are written so that an unanswered field counts as false: the
// evaluation runs before the user has answered anything, and an external
// method called without its arguments pushes nothing for the assignment
// that follows.
#pragma once

#include "interview/testing/RuleProgramBuilder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GuardedRules {

using Condition = std::function<void(RuleProgramBuilder&)>;

// A number or date field that is answered and greater than zero.
Condition IsPositive(std::uint16_t field);
// A text field that is answered and not empty.
Condition HasText(std::uint16_t field);
// A choice field (kinds 9, 10, 13) whose answer is 1.
Condition IsChosen(std::uint16_t field);

// Appends `body`, run only when all conditions hold. Labels are made unique
// within the builder by `name`.
void IfAll(RuleProgramBuilder& program, const std::string& name, const std::vector<Condition>& conditions,
           const std::function<void(RuleProgramBuilder&)>& body);

} // namespace GuardedRules
