// Reading a screen's question out of its program (see ScreenProgramScan.h).

#include "interview/ScreenProgramScan.h"

#include "interview/RuleOpcode.h"

#include <optional>

namespace {
constexpr std::uint8_t StepForward = static_cast<std::uint8_t>(RuleOpcode::StepForward);
constexpr std::uint8_t StepBack = static_cast<std::uint8_t>(RuleOpcode::StepBack);
constexpr std::uint8_t End = static_cast<std::uint8_t>(RuleOpcode::End);
constexpr std::uint8_t Ask = static_cast<std::uint8_t>(RuleOpcode::PushText);
constexpr std::uint8_t Reference = static_cast<std::uint8_t>(RuleOpcode::PushReference);
constexpr std::uint8_t Integer = static_cast<std::uint8_t>(RuleOpcode::PushInteger);
constexpr std::uint8_t Condition = static_cast<std::uint8_t>(RuleOpcode::SkipIfOne);
constexpr std::uint8_t AskQuestion = static_cast<std::uint8_t>(RuleOpcode::AskQuestion);

// The step markers at p: a step forward (the question that follows is the
// next screen's, which this read takes), or a count pushed and a step back
// (the screen only leads back: its next screen is passed too, and one more
// when a step forward stands right behind). Only a pushed number or field
// is a count: the letters of a pushed text ("LOAN") are no marker. False
// when the markers move the number to the count or past it.
template <class At>
bool passStepMarkers(const At& at, std::size_t& p, int& screenNumber, int screenCount)
{
    if (at(p) == StepForward) {
        if (++screenNumber >= screenCount)
            return false;
        p += 1;
    } else if ((at(p) == Integer || at(p) == Reference) && at(p + 3) == StepBack) {
        if (++screenNumber >= screenCount)
            return false;
        p += 4;
        if (at(p + 2) == StepForward) {
            ++screenNumber;
            p += 2;
        }
    }
    return true;
}

// Reads the text pushed at p and the field references behind it; true when
// a pushed count and the ask follow them.
bool readAsk(std::span<const std::uint8_t> program, std::size_t p, ScreenQuestion& question)
{
    auto at = [&](std::size_t offset) -> int { return offset < program.size() ? program[offset] : -1; };
    ++p;
    while (p < program.size() && program[p] != 0)
        question.name += static_cast<char>(program[p++]);
    ++p;
    while (at(p) == Reference && p + 2 < program.size()) {
        question.fields.push_back(static_cast<std::uint16_t>(program[p + 1] | (program[p + 2] << 8)));
        p += 3;
    }
    return at(p) == Integer && at(p + 3) == AskQuestion;
}

} // namespace

bool ScanScreenProgram(std::span<const std::uint8_t> program, int& screenNumber, int screenCount,
                       ScreenQuestion& question)
{
    question = ScreenQuestion{};
    auto at = [&](std::size_t offset) -> int { return offset < program.size() ? program[offset] : -1; };
    std::size_t p = 0;
    if (!passStepMarkers(at, p, screenNumber, screenCount))
        return false;
    if (at(p) == End)
        ++p;
    if (at(p) != Ask) {
        while (p < program.size() && program[p] != Condition)
            ++p;
        p += 5;
        // A screen whose condition guards a step reads on as one whose
        // program starts with it, so that the question it leads to is not
        // read again for the screen that asks it.
        if (!passStepMarkers(at, p, screenNumber, screenCount))
            return false;
    }
    // The question is the pushed text that the ask completes: its field
    // references, their count and the ask follow it. Texts that other
    // instructions push ("" in a test for an empty answer) are passed
    // over; when no text is followed by an ask, the first text is taken.
    std::optional<ScreenQuestion> firstText;
    for (; p < program.size(); ++p) {
        if (program[p] != Ask)
            continue;
        // The code of a text push may also be an operand byte: the search
        // goes on from the next byte, not from behind the "text".
        ScreenQuestion read;
        if (readAsk(program, p, read)) {
            question = std::move(read);
            return !question.name.empty();
        }
        if (!firstText)
            firstText = std::move(read);
    }
    if (!firstText)
        return false;
    question = std::move(*firstText);
    return !question.name.empty();
}
