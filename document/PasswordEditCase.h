// Password edits whose letters turn to upper case as they are typed.
#pragma once

#include <string>

namespace platform {
class Dialog;
}

// Makes the edit turn every letter typed or pasted into upper case.
void makeUppercaseEdit(platform::Dialog& dialog, int editId);
// The text as such an edit holds it.
std::string uppercasePasswordText(const std::string& text);
