// The profile reads that run on every keystroke (a preference read by each
// typed character) must cost next to nothing once the file is cached; a
// write must stay far below what a person notices.
#include "platform/profile/Profile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A program INI of realistic size: a dozen sections of twenty keys.
std::filesystem::path makeProfile() {
  std::string folder = (std::filesystem::temp_directory_path() / "homelex-bench-XXXXXX").string();
  if (!mkdtemp(folder.data()))
    std::abort();
  const std::filesystem::path file = std::filesystem::path(folder) / "HOMELEX.INI";
  std::ofstream out(file);
  for (int s = 0; s < 12; ++s) {
    out << "[Section " << s << "]\r\n";
    for (int k = 0; k < 20; ++k)
      out << "Key" << k << "=value " << k << "\r\n";
    out << "\r\n";
  }
  out << "[Application Preferences]\r\nAutoCorrect=1\r\nAutoScroll=1\r\n";
  return file;
}

struct ScratchProfile {
  std::filesystem::path file = makeProfile();
  ~ScratchProfile() {
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
  }
};

const std::filesystem::path& profile() {
  static const ScratchProfile scratch;
  return scratch.file;
}

void BM_CachedIntegerRead(benchmark::State& state) {
  platform::Profile::getInt(profile(), "Application Preferences", "AutoCorrect", 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::Profile::getInt(profile(), "application preferences", "autocorrect", 1));
}
BENCHMARK(BM_CachedIntegerRead);

void BM_WriteOneKey(benchmark::State& state) {
  int value = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::Profile::writeInt(profile(), "Section 5", "Key7", ++value));
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMicrosecond);

} // namespace
