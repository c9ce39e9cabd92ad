// Copies out of a file mapped into memory that survive the file being cut
// short underneath.
//
// When a mapped file shrinks, touching a page past its new end raises a bus
// error (SIGBUS), which would end the process. A guarded copy instead stops
// and reports failure, and the caller reads by other means. The guard is one
// process-wide signal handler, installed at the first use: it acts only on a
// bus error raised by the kernel at an address inside the mapping that a
// guarded copy of the same thread is reading; any other bus error goes on to
// the handler that was there before (or ends the process, as it would have).
//
// Not a general fault handler: only guarded copies are protected, so the
// mapping must never be touched in any other way.
#pragma once

#include <cstddef>

namespace platform::BusErrorGuard {

// True when guarded copies can be made: the handler is in place (installed
// now or before). False when it cannot be installed or another handler has
// since taken its place; mappings are then not to be used.
bool isAvailable();

// Copies `count` bytes from `source` to `target`; false when a bus error in
// [`begin`, `end`) stopped the copy (what `target` holds then is unknown).
bool copy(void* target, const void* source, std::size_t count, const void* begin, const void* end);

} // namespace platform::BusErrorGuard
