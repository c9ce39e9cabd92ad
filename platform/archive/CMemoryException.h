// The exception that stands for an allocation that failed. Readers raise it
// in place of std::bad_alloc so that callers catch one family of exceptions.
#pragma once

#include <stdexcept>

namespace platform {

class CMemoryException : public std::runtime_error {
public:
    CMemoryException() : std::runtime_error("out of memory") {}
};

} // namespace platform
