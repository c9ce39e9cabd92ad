// The replaced operator new of the storage tests, and its tracker (see
// AllocationTracker.h).

#include "AllocationTracker.h"

#include <atomic>
#include <cstdlib>
#include <new>

// AddressSanitizer's own operator new stands in either compiler's build.
#if defined(__SANITIZE_ADDRESS__)
#define STORAGETEST_OWN_OPERATOR_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STORAGETEST_OWN_OPERATOR_NEW 0
#endif
#endif
#ifndef STORAGETEST_OWN_OPERATOR_NEW
#define STORAGETEST_OWN_OPERATOR_NEW 1
#endif

namespace {

std::atomic<bool> tracking{false};
std::atomic<std::size_t> largestAllocation{0};
std::atomic<std::size_t> totalAllocated{0};

} // namespace

#if STORAGETEST_OWN_OPERATOR_NEW
void* operator new(std::size_t size)
{
    if (tracking.load(std::memory_order_relaxed)) {
        totalAllocated.fetch_add(size, std::memory_order_relaxed);
        std::size_t seen = largestAllocation.load(std::memory_order_relaxed);
        while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {}
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// GCC's optimiser pairs the replaced operators with the library's new and
// warns of a mismatch that cannot happen: both sides are ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace storagetest {

AllocationTracker::AllocationTracker()
{
    largestAllocation = 0;
    totalAllocated = 0;
    tracking = true;
}

AllocationTracker::~AllocationTracker()
{
    tracking = false;
}

std::size_t AllocationTracker::largest() const
{
    return largestAllocation.load();
}

std::size_t AllocationTracker::total() const
{
    return totalAllocated.load();
}

bool AllocationTracker::isAvailable()
{
    return STORAGETEST_OWN_OPERATOR_NEW != 0;
}

} // namespace storagetest
