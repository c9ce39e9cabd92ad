// Writes the flow blob of an interview: state entries with the screens
// they propagate to, and screens with their settled-first and trigger
// lists and their programs, laid out as CInterviewFlow reads them. Screens
// are numbered in the order they are added; the first FirstScreen() of
// them are the evaluation screens.
#pragma once

#include <cstdint>
#include <vector>

struct FlowTable {
    std::vector<std::uint8_t> blob;
    std::uint16_t entryCount = 0;
    std::uint16_t firstScreen = 0;
    std::uint16_t screenCount = 0;
};

class FlowTableBuilder {
public:
    // The entry's number.
    std::uint16_t AddEntry(std::vector<std::uint16_t> screens = {}, std::uint16_t state = 0);
    void SetEntryScreens(std::uint16_t entry, std::vector<std::uint16_t> screens);
    // The screen's number.
    std::uint16_t AddScreen(std::vector<std::uint8_t> program, std::vector<std::uint16_t> settledFirst = {},
                            std::vector<std::uint16_t> triggers = {});
    void SetFirstScreen(std::uint16_t firstScreen) { m_firstScreen = firstScreen; }

    FlowTable Build() const;

private:
    struct Entry {
        std::uint16_t state;
        std::vector<std::uint16_t> screens;
    };
    struct Screen {
        std::vector<std::uint8_t> program;
        std::vector<std::uint16_t> settledFirst, triggers;
    };
    std::vector<Entry> m_entries;
    std::vector<Screen> m_screens;
    std::uint16_t m_firstScreen = 0;
};
