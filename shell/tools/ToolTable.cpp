// The Tools menu's configuration in the INI file (see ToolTable.h).

#include "shell/tools/ToolTable.h"

#include "platform/profile/Profile.h"

#include <optional>

// Moves the tool records between the INI file and eight owned slots in memory. LoadTools discards
// what the slots held before it reads, and SaveTools makes the section match the slots, so edits
// in between last only if they are saved. The table owns its entries: a pointer from at() is valid
// only until that slot is set, taken, compacted, reloaded or freed.
void ToolTable::LoadTools()
{
    LoadTools(platform::Profile::programProfilePath());
}

void ToolTable::LoadTools(const std::filesystem::path& iniFile)
{
    FreeTools();
    for (int slot = 0; slot < ToolSlotCount; ++slot) {
        const std::optional<std::string> value = platform::Profile::value(iniFile, ToolsSection, keyOf(slot));
        // A missing key leaves its slot null, so gaps in the file remain gaps until Compact is
        // called.
        if (!value)
            continue;
        auto entry = std::make_unique<ToolEntry>();
        entry->Parse(*value);
        m_slots[slot] = std::move(entry);
    }
}

bool ToolTable::SaveTools() const
{
    return SaveTools(platform::Profile::programProfilePath());
}

bool ToolTable::SaveTools(const std::filesystem::path& iniFile) const
{
    bool written = true;
    for (int slot = 0; slot < ToolSlotCount; ++slot) {
        if (m_slots[slot]) {
            std::string value;
            m_slots[slot]->Format(value);
            // The write stands left of && so that it still runs after an earlier slot has failed,
            // while the failure stays recorded.
            written = platform::Profile::writeString(iniFile, ToolsSection, keyOf(slot), value) && written;
        } else if (platform::Profile::value(iniFile, ToolsSection, keyOf(slot))) {
            written = platform::Profile::removeKey(iniFile, ToolsSection, keyOf(slot)) && written;
        }
    }
    return written;
}

void ToolTable::FreeTools()
{
    for (auto& slot : m_slots)
        slot.reset();
}

ToolEntry* ToolTable::at(int slot) const
{
    return slot >= 0 && slot < ToolSlotCount ? m_slots[slot].get() : nullptr;
}

void ToolTable::set(int slot, std::unique_ptr<ToolEntry> entry)
{
    // With a slot out of range the entry is not stored and is destroyed with the parameter.
    if (slot >= 0 && slot < ToolSlotCount)
        m_slots[slot] = std::move(entry);
}

std::unique_ptr<ToolEntry> ToolTable::take(int slot)
{
    // Moving out leaves the slot null and makes the caller the owner; a slot that is empty or out
    // of range gives null.
    return slot >= 0 && slot < ToolSlotCount ? std::move(m_slots[slot]) : nullptr;
}

int ToolTable::count() const
{
    int n = 0;
    for (const auto& slot : m_slots)
        n += slot ? 1 : 0;
    return n;
}

void ToolTable::Compact()
{
    int next = 0;
    for (int slot = 0; slot < ToolSlotCount; ++slot)
        if (m_slots[slot]) {
            // With slots 0, 2 and 5 filled, 2 moves to 1 and 5 moves to 2. Since next never passes
            // slot, the target has always been vacated already and no tool is overwritten.
            if (slot != next)
                m_slots[next] = std::move(m_slots[slot]);
            ++next;
        }
}

std::string ToolTable::keyOf(int slot)
{
    return "TOOL" + std::to_string(slot);
}
