// Reads arbitrary bytes as a registration database file and walks the whole
// tree; then a change must read back and leave a file that reads again to
// the same tree. A crash, a hang or a lost value is a fault.
#include "platform/registry/Registry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Unlike assert, this also works in builds with NDEBUG, and the abort is what the fuzzer records
// as a failure.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Returns the number of values in the subtree. Every listed name must be readable, and nesting
// beyond 64 levels aborts, which also stops a tree that loops back on itself.
std::size_t walk(platform::Registry& registry, const std::string& path, int depth)
{
    std::size_t values = registry.valueNames(path).size();
    for (const std::string& name : registry.valueNames(path))
        require(registry.value(path, name).has_value());
    require(depth <= 64);
    for (const std::string& child : registry.subkeys(path))
        values += walk(registry, path.empty() ? child : path + "\\" + child, depth + 1);
    return values;
}

struct ScratchFolder {
    std::filesystem::path folder = [] {
        // mkdtemp replaces the X characters in place, so the pattern has to be a modifiable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "homelex-registry-fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr);
        return std::filesystem::path(pattern);
    }();
    std::filesystem::path file = folder / "registry.dat";
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

const std::filesystem::path& scratchFile()
{
    // One folder serves all inputs of the process.
    static const ScratchFolder scratch;
    return scratch.file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path& file = scratchFile();
    {
        // The inner block closes the stream, so all bytes are in the file before the registry
        // opens it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::Registry registry(file);
    const std::size_t values = walk(registry, "", 0);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string value = input.substr(0, 16);
    // A 20-byte input gives a 16-byte value and a 4-byte name; min keeps substr from throwing on
    // shorter inputs.
    const std::string name = input.substr(std::min<std::size_t>(input.size(), 16), 8);
    // A refused change is acceptable and ends the run.
    if (registry.setValue("Fuzz\\Key", name, value)) {
        require(registry.value("fuzz\\key", name) == value);
        platform::Registry reread(file);
        // Not an exact count, because the change may have overwritten an existing value.
        require(walk(reread, "", 0) >= values);
        require(reread.value("FUZZ\\KEY", name) == value);
    }
    return 0;
}
