// Fuzz target: the user's word list, whatever bytes it holds, read by the
// spell checker (on a dictionary of four words, so that each input costs
// little), then a word verified and one added, which writes the list back.
#include "platform/spell/SpellChecker.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

const std::filesystem::path& scratch()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "homelex-fuzz-words-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()) ? pattern : "/tmp");
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path list = scratch() / "user-words.dic";
    {
        std::ofstream out(list, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::SpellChecker checker(HOMELEX_SPELL_FIXTURES "/tiny", list);
    if (checker.SpellBeginCheck()) {
        platform::SpellWordRecord record;
        checker.SpellVerifyWord("bananna", record);
        checker.SpellAddWord("Zorbleton");
    }
    return 0;
}
