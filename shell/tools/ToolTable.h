// The eight slots of the Tools menu's configuration, filled from the
// section "TOOLS" of the program's INI file when an operation needs them
// and emptied again afterwards: the INI file is the only lasting copy.
// Slot n is the key "TOOL<n>"; an empty slot has no key.
#pragma once

#include "shell/tools/ToolEntry.h"

#include <array>
#include <filesystem>
#include <memory>

inline constexpr const char* ToolsSection = "TOOLS";
inline constexpr int ToolSlotCount = 8;

class ToolTable {
public:
    // Reads every slot's key of the INI file (the program's, by default).
    void LoadTools();
    void LoadTools(const std::filesystem::path& iniFile);
    // Writes every slot, deleting the keys of empty slots; false when the
    // file could not be written (it is then left as it was).
    bool SaveTools() const;
    bool SaveTools(const std::filesystem::path& iniFile) const;
    void FreeTools();

    ToolEntry* at(int slot) const;
    void set(int slot, std::unique_ptr<ToolEntry> entry);
    std::unique_ptr<ToolEntry> take(int slot);
    int count() const;
    // Moves the tools into the first slots, keeping their order: a section
    // edited by hand may have gaps, and the setup dialog lists the tools one
    // after the other.
    void Compact();

    // The key of a slot: "TOOL0" to "TOOL7".
    static std::string keyOf(int slot);

private:
    std::array<std::unique_ptr<ToolEntry>, ToolSlotCount> m_slots;
};
