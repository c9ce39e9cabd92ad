// Reading a screen's question out of its program (see ScreenProgramScan.h).

#include "interview/ScreenProgramScan.h"

namespace {
constexpr std::uint8_t RepeatStart = 64;
constexpr std::uint8_t RepeatEnd = 65;
constexpr std::uint8_t End = 6;
constexpr std::uint8_t Ask = 3;
constexpr std::uint8_t Reference = 4;
constexpr std::uint8_t Condition = 55;
} // namespace

bool ScanScreenProgram(std::span<const std::uint8_t> program, int& screenNumber, int screenCount,
                       ScreenQuestion& question)
{
    question = ScreenQuestion{};
    auto at = [&](std::size_t offset) -> int { return offset < program.size() ? program[offset] : -1; };
    std::size_t p = 0;
    if (at(0) == RepeatStart) {
        if (++screenNumber >= screenCount)
            return false;
        p = 1;
    } else if (at(3) == RepeatEnd) {
        if (++screenNumber >= screenCount)
            return false;
        p = 4;
        if (at(p + 2) == RepeatStart) {
            ++screenNumber;
            p += 2;
        }
    }
    if (at(p) == End)
        ++p;
    if (at(p) != Ask) {
        while (p < program.size() && program[p] != Condition)
            ++p;
        p += 5;
    }
    while (p < program.size() && program[p] != Ask)
        ++p;
    if (p >= program.size())
        return false;
    ++p;
    while (p < program.size() && program[p] != 0)
        question.name += static_cast<char>(program[p++]);
    ++p;
    while (at(p) == Reference && p + 2 < program.size()) {
        question.fields.push_back(static_cast<std::uint16_t>(program[p + 1] | (program[p + 2] << 8)));
        p += 3;
    }
    return !question.name.empty();
}
