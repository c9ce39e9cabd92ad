// The category browser's built-in screen scripts, as tables of lines ended
// by a null entry: the two screens (the category page and the document
// page, each with the button back to the main screen) in 16- and
// 256-colour pictures, and the objects that every document page gets
// after its arrows (the showcase help and the main-screen button).
#pragma once

namespace shell {

extern const char* const BrowserScript16[];
extern const char* const BrowserScript256[];
extern const char* const BrowserExtras16[];
extern const char* const BrowserExtras256[];

} // namespace shell
