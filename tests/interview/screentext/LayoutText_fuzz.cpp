// Any text as a layout text: it splits, and every token lies inside it.
#include "interview/LayoutText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const LayoutToken& token : SplitLayoutText(text))
        if (token.position > text.size() || token.measured.size() > text.size())
            std::abort();
    return 0;
}
