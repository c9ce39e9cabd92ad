// Feeds arbitrary bytes to the version-6/7 reader as a data file. The
// header checksum is made right first, so that the input reaches the record
// walk, the index and the answers; a password prompt answers once and then
// cancels. Nothing may crash, hang or read outside the file or the buffer.
#include "document/CLegacyFile.h"
#include "document/PasswordPrompt.h"
#include "platform/message/MessageBox.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class OnceThenCancel : public PasswordPrompt {
public:
    bool run(std::string& text) override
    {
        if (m_asked++)
            return false;
        text = "Secret";
        return true;
    }

private:
    int m_asked = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = [] {
        setPasswordPromptFactory([] { return std::make_unique<OnceThenCancel>(); });
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDOK; });
        return true;
    }();
    (void)installed;
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("homelex-fuzz-legacy-v6-" + std::to_string(::getpid()) + ".dat");

    std::vector<uint8_t> bytes(data, data + size);
    if (bytes.size() >= CLegacyFile::HeaderSize) {
        uint16_t sum = 0;
        for (size_t i = 0; i < 254; ++i)
            sum = static_cast<uint16_t>(sum + bytes[i]);
        bytes[254] = static_cast<uint8_t>(sum);
        bytes[255] = static_cast<uint8_t>(sum >> 8);
    }
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    } else {
        return 0;
    }
    IsLegacyFileV6(path);
    IsLegacyFileV7(path);
    CLegacyFile reader;
    for (uint16_t version : {uint16_t(0x0600), uint16_t(0x0602), uint16_t(0x0700)}) {
        if (!reader.Open(path, version))
            continue;
        static const uint16_t records[] = {0, 1, 2, 3, 5, 6, 501, 999, 1000, 1007, 2000, 65535};
        for (uint16_t record : records) {
            for (uint16_t answer = 0; answer <= 60; ++answer) {
                char out[2050];
                out[0] = '\0';
                reader.ReadAnswer(record, answer, out, sizeof out);
                char small[3] = {};
                reader.ReadAnswer(record, answer, small, sizeof small);
            }
            reader.GetLoadedLength();
        }
        break;
    }
    return 0;
}
