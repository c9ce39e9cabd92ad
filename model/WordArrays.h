// The arrays of 16-bit values: the sorted one (first items of the pages a
// list has shown), the stack (a history of screen numbers) and the
// append-only one (the first run of each laid-out line). Their owners set
// the first-allocation size and grow step.
#pragma once

#include "model/AppendRecordArray.h"
#include "model/RecordStack.h"
#include "model/SortedRecordArray.h"

#include <cstdint>

struct WordRecordTraits {
    static constexpr std::size_t storedSize = 2;

    static bool keyLess(const std::uint16_t& key, const std::uint16_t& record) { return key < record; }
    static bool keyGreater(const std::uint16_t& key, const std::uint16_t& record) { return key > record; }
    static void store(platform::Archive& archive, const std::uint16_t& value) { archive.writeWord(value); }
    static void load(platform::Archive& archive, std::uint16_t& value) { value = archive.readWord(); }
};

class CWordSortedArray : public SortedRecordArray<std::uint16_t, WordRecordTraits> {};

class CWordStack : public RecordStack<std::uint16_t, WordRecordTraits> {};

class CWordArray16 : public AppendRecordArray<std::uint16_t, WordRecordTraits> {};
