// What the blank interview worksheet reads of the interview: its screens,
// one after the other, each with its question template's name, heading and
// layout text and the field numbers of its program, read without running
// the rule machine. The interview panel answers it; the worksheet knows
// nothing else of the panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WorksheetScreens {
public:
    virtual ~WorksheetScreens() = default;

    // The number of screens the worksheet walks through.
    virtual int GetScreenCount() const = 0;
    // The question of screen `screenNumber`; false when the screen has none
    // (no question template of that name, or the number ran past the end).
    // The reader may move `screenNumber` on past screens that only lead to
    // the next; the caller goes on behind it. `fields` are positions in the
    // document's field list (CHomelexDoc::GetItemAt).
    virtual bool GetScreenText(std::string& name, std::string& heading, std::string& layoutText, int& screenNumber,
                               std::vector<std::uint16_t>& fields) = 0;
};
