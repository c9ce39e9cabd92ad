// The clipboard: plain text and the program's named formats (bytes under a
// format registered by name, so that another copy of the program finds it).
// Plain text is Windows-1252 with "\r\n" line breaks on this side and
// UTF-8 with the system's "\n" on the other, so that other programs paste
// what the program copies and the program reads what they copy (with any
// of "\r\n", "\r" or "\n" between lines).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Clipboard {
public:
    // Puts the text (Windows-1252) on the clipboard, replacing what was there.
    static void setText(const std::string& text);
    static std::optional<std::string> text();

    // A number for the named format, the same for the same name.
    static unsigned registerFormat(const std::string& name);
    static std::string formatName(unsigned format);
    // Several formats at once: text and the program's own, say.
    struct Item {
        unsigned format = 0; // 0: plain text
        std::vector<std::uint8_t> bytes;
    };
    static void setData(const std::vector<Item>& items);
    static bool hasFormat(unsigned format);
    static std::optional<std::vector<std::uint8_t>> data(unsigned format);
    static void clear();
};

} // namespace platform
