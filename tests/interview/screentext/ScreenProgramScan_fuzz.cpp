// Any bytes as a screen program: the scan stays inside them.
#include "interview/ScreenProgramScan.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int screen = size > 0 ? data[0] % 8 : 0;
    ScreenQuestion question;
    ScanScreenProgram(std::span<const std::uint8_t>(data, size), screen, 8, question);
    return 0;
}
