// Watches the allocations made through operator new while a tracker is
// alive: the largest single one, and the bytes of all of them together. A
// reader that trusts a size from a file, or copies what it could hand
// straight to its caller, shows here.
//
// The storage test programs replace operator new for this (in
// AllocationTracker.cpp). AddressSanitizer brings its own operator new, so
// a sanitizer build sees nothing: check isAvailable() before judging.
#pragma once

#include <cstddef>

namespace storagetest {

class AllocationTracker {
public:
    AllocationTracker(); // starts watching, from zero
    ~AllocationTracker(); // stops
    AllocationTracker(const AllocationTracker&) = delete;
    AllocationTracker& operator=(const AllocationTracker&) = delete;

    std::size_t largest() const;
    std::size_t total() const;

    static bool isAvailable();
};

} // namespace storagetest
