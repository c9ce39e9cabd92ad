// The tone of the window kit (see SpeakerTone.h).

#include "interview/panel/SpeakerTone.h"

#include "platform/ui/Window.h"

#include <chrono>
#include <thread>

namespace {
// Set only by a call with a nonzero divisor and zero duration, and cleared at the start of every
// call; a timed tone never leaves it set.
bool g_sounding = false;
} // namespace

void SpeakerTone(std::uint16_t divisor, std::uint32_t milliseconds)
{
    g_sounding = false;
    if (divisor == 0) {
        if (milliseconds)
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    platform::Window::beep();
    if (milliseconds) {
        // The calling thread blocks for the whole duration.
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    g_sounding = true;
}

bool IsSpeakerToneSounding()
{
    return g_sounding;
}
