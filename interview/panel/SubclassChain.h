// Several window procedures chained onto one window and unchained in any
// order: a table of at most 200 windows, each with the procedure it had
// before its first subclass (its base procedure) and the chain of
// subclass procedures in installation order. A message sent through the
// chain goes to the newest active subclass; each subclass ends its own
// handling by passing the message on (CallPreviousProc), down to the base
// procedure. Nothing in the program subclasses a window today; the kit is
// here for the answer controls.
//
// Windows here have no replaceable procedure of their own, so the table
// keeps each window's current procedure and DispatchThroughChain is the
// entry point that stands in for sending a message to the window.
#pragma once

#include "platform/ui/Messages.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class Window;
}

using WindowProcedure = platform::LResult (*)(platform::Window* window, unsigned message, platform::WParam wParam,
                                              platform::LParam lParam);

inline constexpr unsigned DestroyMessage = 0x0002;

class SubclassChain {
public:
    static constexpr std::size_t SlotCount = 200;

    // The table of the process.
    static SubclassChain& instance();

    // Chains the procedure onto the window, whose procedure before the
    // first subclass is base; false when all 200 slots are taken.
    bool InstallSubclass(platform::Window* window, WindowProcedure procedure, WindowProcedure base);
    platform::LResult CallPreviousProc(WindowProcedure caller, platform::Window* window, unsigned message,
                                       platform::WParam wParam, platform::LParam lParam);
    void RemoveSubclass(platform::Window* window, WindowProcedure procedure);
    void FreeSubclassTable();

    // The window's current procedure (null for a window without subclass)
    // and a message sent to it.
    WindowProcedure CurrentProcedure(platform::Window* window) const;
    platform::LResult DispatchThroughChain(platform::Window* window, unsigned message, platform::WParam wParam,
                                           platform::LParam lParam);
    std::size_t UsedSlots() const;
    std::size_t NodeCount(platform::Window* window) const;

private:
    struct Node {
        WindowProcedure previous = nullptr; // null: removed
        WindowProcedure procedure = nullptr;
    };
    struct Slot {
        platform::Window* window = nullptr;
        WindowProcedure base = nullptr;
        WindowProcedure current = nullptr;
        std::vector<Node> chain;
    };
    Slot* find(platform::Window* window);
    const Slot* find(platform::Window* window) const;

    std::vector<Slot> m_slots;
};

// Zero-filled memory blocks; freeing a null block gives false.
void* AllocGlobalBlock(std::size_t size);
bool FreeGlobalBlock(void* block);
