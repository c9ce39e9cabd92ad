// Feeds arbitrary bytes to the INI reader and checks what must hold for any
// file: the text comes back byte for byte, every key found reads back, and
// a write, a key removal and a section removal do what they say while the
// result still parses to the same answers.
#include "platform/profile/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::IniDocument document(text);
    require(document.text() == text);

    for (const std::string& section : document.sectionNames()) {
        require(document.hasSection(section));
        for (const std::string& key : document.keyNames(section))
            require(document.value(section, key).has_value());
    }

    // Names and a value taken from the input itself, so the fuzzer steers them.
    const std::string_view section = text.substr(0, std::min<std::size_t>(text.size(), 8));
    const std::string_view key = text.substr(std::min<std::size_t>(text.size(), 8), 6);
    const std::string_view value = text.substr(std::min<std::size_t>(text.size(), 14), 10);

    platform::IniDocument edited = document;
    if (edited.setValue(section, key, value)) {
        const platform::IniDocument reread(edited.text());
        const auto stored = reread.value(section, key);
        require(stored.has_value());
        require(stored == edited.value(section, key));
        require(edited.removeKey(section, key));
        require(!edited.value(section, key).has_value());
    } else {
        require(!platform::IniDocument::isValidSection(section) || !platform::IniDocument::isValidKey(key)
                || !platform::IniDocument::isValidValue(value));
        require(edited.text() == text);
    }

    edited.removeSection(section);
    require(!edited.hasSection(section));
    const platform::IniDocument afterRemoval(edited.text());
    require(afterRemoval.text() == edited.text());
    return 0;
}
