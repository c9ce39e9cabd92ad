// The readers of the section "Application Preferences": each is TRUE only
// when the stored integer is exactly 1. Read afresh at every call, so that a
// change by the preferences sheet counts at the next use.
#pragma once

namespace shell {

bool GetPrefAutoCorrect();
bool GetPrefAutoScroll();
bool GetPrefDisplay16();
bool GetPrefPrintInitial();
bool GetPrefPrintLetterHead();
bool GetPrefPrintDraft();
bool GetPrefPrintSigning();

inline constexpr const char* PreferencesSection = "Application Preferences";

} // namespace shell
