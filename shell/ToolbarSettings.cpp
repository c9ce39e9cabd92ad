// Readers and writers of "Toolbars".

#include "shell/ToolbarSettings.h"

#include "platform/profile/Profile.h"
#include "shell/ProgramProfile.h"

namespace shell {

namespace {
// Reads and writes the flags through two helpers that fix the file and the section. A reader and
// its writer share nothing but the key's spelling, so a key must be changed in both.
constexpr const char* Section = "Toolbars";

std::int16_t read(const char* key, int defaultValue)
{
    // Only the low 16 bits survive: a stored 65536 comes back as 0.
    return static_cast<std::int16_t>(platform::Profile::getInt(ProgramProfile(), Section, key, defaultValue));
}

void write(const char* key, std::int16_t value)
{
    platform::Profile::writeInt(ProgramProfile(), Section, key, value);
}
} // namespace

std::int16_t GetStandardBarSetting()
{
    return read("Standard", 1);
}
std::int16_t GetColorButtonsSetting()
{
    return read("Color", 1);
}
std::int16_t GetLargeButtonsSetting()
{
    // The one default of 0: an empty section gives large buttons off and the other three on.
    return read("Large", 0);
}
std::int16_t GetToolTipsSetting()
{
    return read("ToolTips", 1);
}
void SetStandardBarSetting(std::int16_t value)
{
    write("Standard", value);
}
void SetColorButtonsSetting(std::int16_t value)
{
    write("Color", value);
}
void SetLargeButtonsSetting(std::int16_t value)
{
    write("Large", value);
}
void SetToolTipsSetting(std::int16_t value)
{
    write("ToolTips", value);
}

} // namespace shell
