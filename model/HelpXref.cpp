// Reading the help cross-reference table.
#include "model/HelpXref.h"

#include <cstddef>

namespace {

std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

} // namespace

std::span<const std::uint8_t> ProgramHelpXrefResource()
{
    return {};
}

std::uint16_t LookupHelpXref(std::uint16_t key, std::span<const std::uint8_t> table)
{
    if (table.size() < 2)
        return 0;
    const std::size_t count = wordAt(table, 0);
    // A count larger than the table's bytes reads only the whole pairs there.
    const std::size_t pairsPresent = (table.size() - 2) / 4;
    for (std::size_t i = 0; i < count && i < pairsPresent; ++i) {
        const std::size_t offset = 2 + i * 4;
        if (wordAt(table, offset + 2) == key)
            return wordAt(table, offset);
    }
    return 0;
}
