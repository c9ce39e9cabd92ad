// The window subclass table (see SubclassChain.h).

#include "interview/panel/SubclassChain.h"

#include <cstdlib>

// Keeps, for each subclassed window, its base procedure, its current one and a chain of nodes
// linked by procedure value. Installing makes a procedure current and records the one it
// displaced; dispatch enters at the current procedure, and each handler reaches the next through
// CallPreviousProc, which finds the caller's own node. A removed node stays in the chain with a
// null previous until its slot is freed. The table is one static object without locking.
SubclassChain& SubclassChain::instance()
{
    static SubclassChain table;
    return table;
}

SubclassChain::Slot* SubclassChain::find(platform::Window* window)
{
    for (Slot& slot : m_slots)
        if (slot.window == window)
            return &slot;
    return nullptr;
}

const SubclassChain::Slot* SubclassChain::find(platform::Window* window) const
{
    return const_cast<SubclassChain*>(this)->find(window);
}

bool SubclassChain::InstallSubclass(platform::Window* window, WindowProcedure procedure, WindowProcedure base)
{
    if (!window || !procedure)
        return false;
    // The table gets its full size at the first install, or the first after FreeSubclassTable, and
    // does not grow, so slot pointers stay valid during a call.
    if (m_slots.empty())
        m_slots.resize(SlotCount);
    Slot* slot = find(window);
    if (!slot) {
        // A free slot has a null window, so looking up null finds the first free one. The base
        // argument counts only here; later installs on the window ignore it.
        slot = find(nullptr);
        if (!slot)
            return false;
        slot->window = window;
        slot->base = base;
        slot->current = base;
        slot->chain.clear();
    }
    for (Node& node : slot->chain) {
        if (node.procedure != procedure)
            continue;
        // A removed procedure is revived in its old node but becomes the newest in calling order.
        // One that is still active is left where it is.
        if (!node.previous) {
            node.previous = slot->current;
            slot->current = procedure;
        }
        return true;
    }
    slot->chain.push_back(Node{slot->current, procedure});
    slot->current = procedure;
    return true;
}

platform::LResult SubclassChain::CallPreviousProc(WindowProcedure caller, platform::Window* window, unsigned message,
                                                  platform::WParam wParam, platform::LParam lParam)
{
    Slot* slot = find(window);
    if (!slot)
        return 0;
    for (Node& node : slot->chain) {
        if (node.procedure != caller)
            continue;
        if (!node.previous)
            return 0;
        // Copied out first, because the node lives in the chain that resetting the slot destroys.
        WindowProcedure previous = node.previous;
        if (message == DestroyMessage && previous == slot->base) {
            // The first subclass passes the window's end on: the window gets
            // its base procedure back and the slot is freed.
            *slot = Slot{};
            return previous ? previous(window, message, wParam, lParam) : 0;
        }
        return previous ? previous(window, message, wParam, lParam) : 0;
    }
    return 0;
}

void SubclassChain::RemoveSubclass(platform::Window* window, WindowProcedure procedure)
{
    Slot* slot = find(window);
    if (!slot)
        return;
    Node* removed = nullptr;
    for (Node& node : slot->chain)
        if (node.procedure == procedure && node.previous)
            removed = &node;
    if (!removed)
        return;
    // With A, B and C installed in that order, removing B makes C pass on to A and leaves C
    // current. Removing C instead finds no node that passes on to it, so B becomes current.
    for (Node& node : slot->chain) {
        if (&node != removed && node.previous == procedure) {
            node.previous = removed->previous;
            removed->previous = nullptr;
            return;
        }
    }
    // Nobody passes on to it: it is the window's current procedure.
    slot->current = removed->previous;
    // Back at the base, the whole slot is released along with its removed nodes; the removed
    // pointer is dangling after that, hence the else.
    if (slot->current == slot->base)
        *slot = Slot{};
    else
        removed->previous = nullptr;
}

void SubclassChain::FreeSubclassTable()
{
    m_slots.clear();
}

WindowProcedure SubclassChain::CurrentProcedure(platform::Window* window) const
{
    const Slot* slot = find(window);
    return slot ? slot->current : nullptr;
}

platform::LResult SubclassChain::DispatchThroughChain(platform::Window* window, unsigned message,
                                                      platform::WParam wParam, platform::LParam lParam)
{
    WindowProcedure current = CurrentProcedure(window);
    return current ? current(window, message, wParam, lParam) : 0;
}

std::size_t SubclassChain::UsedSlots() const
{
    std::size_t used = 0;
    for (const Slot& slot : m_slots)
        used += slot.window != nullptr;
    return used;
}

std::size_t SubclassChain::NodeCount(platform::Window* window) const
{
    const Slot* slot = find(window);
    return slot ? slot->chain.size() : 0;
}

void* AllocGlobalBlock(std::size_t size)
{
    // A request for zero bytes still takes one, since calloc(0) may return null and look like a
    // failure.
    return std::calloc(1, size == 0 ? 1 : size);
}

bool FreeGlobalBlock(void* block)
{
    if (!block)
        return false;
    std::free(block);
    return true;
}
