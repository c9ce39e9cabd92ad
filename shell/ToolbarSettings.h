// The section "Toolbars" of the program's INI file: whether the tool bar is
// shown, has colour and large buttons, and shows tips. Readers return the
// stored integer, which callers take as a flag.
#pragma once

#include <cstdint>

namespace shell {

std::int16_t GetStandardBarSetting();
std::int16_t GetColorButtonsSetting();
std::int16_t GetLargeButtonsSetting();
std::int16_t GetToolTipsSetting();
void SetStandardBarSetting(std::int16_t value);
void SetColorButtonsSetting(std::int16_t value);
void SetLargeButtonsSetting(std::int16_t value);
void SetToolTipsSetting(std::int16_t value);

} // namespace shell
