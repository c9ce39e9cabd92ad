// Reading an interview screen's question out of its rule program without
// running it, as the blank-interview worksheet needs: the screen number
// moves past the repeat markers at the program's start, then the question
// name and the field numbers after it are taken. The program is template
// data: every byte is read only inside the program's span.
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
