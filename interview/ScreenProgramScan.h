// Reading an interview screen's question out of its rule program without
// running it, as the blank-interview worksheet needs: the screen number
// moves past the step markers at the program's start (or behind the
// condition that guards the program), then the question name and the
// field numbers of the ask are taken. A screen's program runs on into the
// next screens' in the flow's table, so a screen that only steps reads the
// question it leads to, and the number moves past the screen that asks it.
// The program is template data: every byte is read only inside the
// program's span.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ScreenQuestion {
    std::string name;
    std::vector<std::uint16_t> fields;
};

// False when the markers move the screen number to the screen count or
// past it, or when the program names no question.
bool ScanScreenProgram(std::span<const std::uint8_t> program, int& screenNumber, int screenCount,
                       ScreenQuestion& question);
