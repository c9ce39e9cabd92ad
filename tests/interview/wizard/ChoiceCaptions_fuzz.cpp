// Any bytes as a question's text 1, the first byte giving how many
// captions are asked for: exactly that many come back, none holds a
// backslash or an at-sign, and together they are no longer than the text.
#include "interview/wizard/ChoiceCaptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t count = size > 0 ? data[0] % 12 : 0;
    const std::string text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
    const std::vector<std::string> captions = ChoiceCaptions(text, count);
    if (captions.size() != count)
        std::abort();
    std::size_t total = 0;
    for (const std::string& caption : captions) {
        if (caption.find_first_of("\\@") != std::string::npos)
            std::abort();
        total += caption.size();
    }
    if (total > text.size())
        std::abort();
    return 0;
}
