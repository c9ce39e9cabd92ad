// Media devices by type, over the availability of Qt Multimedia.

#include "platform/media/MediaDevice.h"

#include "platform/text/CaseMapping.h"

#include <cstdlib>
#include <map>

namespace platform {

namespace {

std::map<int, std::string>& openDevices()
{
    static std::map<int, std::string> devices;
    return devices;
}

bool mediaSwitchedOff()
{
    const char* off = std::getenv("HOMELEX_NO_MEDIA");
    return off && std::string(off) == "1";
}

bool typeAvailable(const std::string& type)
{
    if (mediaSwitchedOff())
        return false;
#ifdef HOMELEX_HAVE_MULTIMEDIA
    // A device opened by type stands for its driver being there: with the
    // multimedia library both types open, whether or not a sound output is
    // connected now (nothing plays wave audio through it).
    if (type == "WAVEAUDIO" || type == "AVIVIDEO")
        return true;
#endif
    return false;
}

} // namespace

int MediaDevice::open(const std::string& type)
{
    std::string upper = toUpper(type);
    if (!typeAvailable(upper))
        return 0;
    static int next = 1;
    int id = next++;
    openDevices()[id] = upper;
    return id;
}

void MediaDevice::close(int id)
{
    openDevices().erase(id);
}

bool MediaDevice::isOpen(int id)
{
    return openDevices().count(id) != 0;
}

std::string MediaDevice::typeOf(int id)
{
    auto it = openDevices().find(id);
    return it == openDevices().end() ? std::string() : it->second;
}

} // namespace platform
