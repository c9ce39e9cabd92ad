// Drives a fuzz target without libFuzzer: every file of the given corpus
// folders, and a fixed set of damaged copies of each, goes through the
// target once. A crash, a sanitizer report or a hang fails the test that
// runs it; the seeds and the mutations are the same on every run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void run(const std::vector<uint8_t>& bytes)
{
    // Copy into an exact-size buffer so that an over-read is seen by the
    // sanitizers rather than landing in the vector's spare capacity.
    std::vector<uint8_t> exact(bytes.begin(), bytes.end());
    exact.shrink_to_fit();
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
}

std::vector<uint8_t> mutate(const std::vector<uint8_t>& seed, std::mt19937& random)
{
    std::vector<uint8_t> bytes = seed;
    const int kind = static_cast<int>(random() % 4);
    if (bytes.empty() || kind == 0) {
        const size_t extra = 1 + random() % 64;
        for (size_t i = 0; i < extra; ++i)
            bytes.push_back(static_cast<uint8_t>(random()));
    } else if (kind == 1) {
        bytes.resize(random() % bytes.size());
    } else if (kind == 2) {
        const size_t flips = 1 + random() % 16;
        for (size_t i = 0; i < flips; ++i)
            bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
    } else {
        // Overwrite a run with extreme values, which is how lengths and
        // counts that lie usually look.
        const size_t at = random() % bytes.size();
        const uint8_t value = (random() % 2) ? 0xFF : 0x00;
        for (size_t i = at; i < bytes.size() && i < at + 4; ++i)
            bytes[i] = value;
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::vector<uint8_t>> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file())
                    seeds.push_back(readFile(entry.path()));
        } else if (std::filesystem::is_regular_file(path)) {
            seeds.push_back(readFile(path));
        }
    }
    seeds.emplace_back(); // the empty input

    std::mt19937 random(20261226);
    size_t count = 0;
    for (const auto& seed : seeds) {
        run(seed);
        ++count;
        for (int i = 0; i < 200; ++i) {
            run(mutate(seed, random));
            ++count;
        }
    }
    std::printf("%zu inputs replayed from %zu seeds\n", count, seeds.size() - 1);
    return 0;
}
