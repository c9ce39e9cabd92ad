// Feeds arbitrary bytes to the version-5 reader as a data file: the probe,
// the open and answers of document, safekeeping and person records must
// never crash, hang or read outside what the file and the buffer hold.
#include "document/CLegacyFileV5.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("homelex-fuzz-legacy-v5-" + std::to_string(::getpid()) + ".dat");
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    } else {
        return 0;
    }
    IsLegacyFileV5(path);
    CLegacyFileV5 reader;
    if (reader.Open(path)) {
        static const uint16_t records[] = {0, 1, 2, 10, 100, 500, 501, 999, 1000, 1001, 1005, 1099, 65535};
        for (uint16_t record : records) {
            for (uint16_t answer = 0; answer <= 202; answer += (answer < 60 ? 1 : 47)) {
                char out[CLegacyFileV5::LongestAnswer];
                reader.ReadAnswer(record, answer, out, sizeof out);
            }
            reader.GetLoadedSize();
        }
        reader.GetHighestRecordNumber();
        reader.GetDocumentCode();
    }
    return 0;
}
