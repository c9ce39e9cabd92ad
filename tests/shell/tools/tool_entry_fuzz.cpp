// The stored form of a Tools menu entry, from an INI file that anyone may
// edit: every value parses without reading past its end, and what a parsed
// record writes reads back as the same record (the writer's escapes are
// exact).

#include "shell/tools/ToolEntry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string value(reinterpret_cast<const char*>(data), size);
    ToolEntry parsed;
    parsed.Parse(value);
    // A name is never empty in a written value (the setup dialog refuses
    // one), and a stored value never breaks a line.
    if (parsed.name.empty())
        return 0;
    std::string written;
    parsed.Format(written);
    ToolEntry again;
    again.Parse(written);
    if (again.name != parsed.name || again.command != parsed.command || again.folder != parsed.folder
        || again.parameters != parsed.parameters || (again.prompt != 0) != (parsed.prompt != 0))
        std::abort();
    return 0;
}
