// The help cross-reference: a table that maps a help key to another help
// value, kept as the program resource "helpXref" of type "HELPXREF" (a
// 16-bit count, then that many pairs of 16-bit words: value, key).
//
// The program ships no such resource, so a lookup in it finds nothing; the
// table form is read here so that one added later is read safely: a count
// that runs past the resource's bytes reads only the pairs that are there.
#pragma once

#include <cstdint>
#include <span>

// The table of the program's resources: empty, as the program holds none.
std::span<const std::uint8_t> ProgramHelpXrefResource();

// The value of the first pair whose key matches `key`; 0 when none matches
// or there is no table.
std::uint16_t LookupHelpXref(std::uint16_t key, std::span<const std::uint8_t> table = ProgramHelpXrefResource());
