// One configured tool of the Tools menu: its menu name, the program to
// start, the working folder, fixed parameters and the flag that asks for
// the parameters at each run, with the INI text that stores it.
//
// The stored value is five fields joined by "|": name, command, folder,
// parameters and "1" or "0"; an empty field is written as one blank,
// because the reader takes consecutive separators as one. A field may hold
// "|" itself, and blanks or tabs at its ends: the writer puts "^" before
// such a "|", blank or tab and before every "^", and the reader takes the
// character after such a "^" as it is. Values written before, without
// "^|", "^^", "^ " or "^" and a tab, read as they always did.
#pragma once

#include <cstdint>
#include <string>

struct ToolEntry {
    std::string name; // may hold one "&" before the hot-key character
    std::string command; // a program's path or a bare name
    std::string folder; // working folder; may be empty
    std::string parameters; // text placed after the command; may be empty
    std::uint16_t prompt = 0;

    // Fills the record from a stored value.
    void Parse(const std::string& value);
    // The stored value of the record.
    void Format(std::string& value) const;
};

// A stored value from its parts; an empty part is written as one blank.
void BuildToolRecordText(const std::string& name, const std::string& command, const std::string& folder,
                         const std::string& parameters, std::uint16_t prompt, std::string& value);
