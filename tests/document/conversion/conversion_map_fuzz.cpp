// Feeds arbitrary bytes to the reader of a template's conversion map, and
// the entries it finds, with the rest of the input as an answer's text, to
// the choice of the value that an old answer becomes. Nothing may crash or
// read outside the input.
#include "document/ConversionMap.h"
#include "document/LegacyAnswerValue.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ConversionMap map;
    map.Parse(bytes);
    if (map.GetEntries().size() > map.GetDeclaredCount())
        __builtin_trap();
    const std::string text = bytes.size() > 2 ? bytes.substr(2) : std::string();
    for (const ConversionMap::Entry& entry : map.GetEntries())
        ConvertLegacyAnswer(static_cast<std::uint16_t>(entry.fieldId & 0x1F), entry.oldAnswer, text);
    return 0;
}
