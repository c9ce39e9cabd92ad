// Fuzz target: arbitrary bytes as a compound file, loaded as a template.
// Whatever the bytes, loading ends in a loaded template or in one of the
// exceptions the document catches; never a crash, a hang or an over-read.
#include "model/CcsiDocInfo.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/CMemoryException.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("homelex-fuzz-template-" + std::to_string(getpid()) + ".CSI");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::shared_ptr<platform::Storage> root;
    if (platform::CompoundFile::open(path, platform::StorageMode::Read | platform::StorageMode::ShareDenyWrite, root)
        == platform::StorageStatus::Ok) {
        try {
            CcsiDocInfo docInfo;
            docInfo.SerializeStreams(*root, true);
            // A template that loads must also write: every link it holds
            // is safe to number again.
            std::shared_ptr<platform::Storage> copy;
            if (platform::CompoundFile::create("",
                                               platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                                   | platform::StorageMode::ShareExclusive
                                                   | platform::StorageMode::DeleteOnRelease,
                                               copy)
                == platform::StorageStatus::Ok)
                docInfo.SerializeStreams(*copy, false);
        } catch (const platform::CArchiveException&) {
        } catch (const platform::CFileException&) {
        } catch (const platform::CMemoryException&) {}
    }
    root.reset();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return 0;
}
