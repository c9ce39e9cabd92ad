// A tone: a user program on Linux has no port access to the PC speaker, so
// the platform's beep sounds instead. The divisor keeps its meaning (the
// 1,193,180 Hz timer clock divided by it); divisor 0 silences a tone left
// sounding (duration 0) or, with a duration, only waits that long.
#pragma once

#include <cstdint>

void SpeakerTone(std::uint16_t divisor, std::uint32_t milliseconds);
// Whether a tone started with duration 0 is still sounding.
bool IsSpeakerToneSounding();
