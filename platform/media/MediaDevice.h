// Media devices opened by type and kept open for the program's run: the
// wave-audio device ("waveaudio") and the video device ("AVIVideo"). Each
// open gives a device id, 0 when the device cannot open (no multimedia
// support installed, or media switched off with HOMELEX_NO_MEDIA=1, as
// headless runs may want). A type opens when its support is installed,
// whether or not a sound output is connected at the moment.
#pragma once

#include <string>

namespace platform {

class MediaDevice {
public:
    // Types are matched ignoring case. Several opens of one type share it.
    static int open(const std::string& type);
    static void close(int id);
    static bool isOpen(int id);
    // The type an id was opened with; empty for an unknown id.
    static std::string typeOf(int id);
};

} // namespace platform
