// Feeds arbitrary bytes to the property-set reader as a summary-information
// stream; reading, and writing again what was read, must never crash, hang
// or read outside the stream.
#include "model/CPropSetStream.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::StorageMode;
    std::shared_ptr<platform::Storage> root;
    if (platform::CompoundFile::create({}, ReadWrite | ShareExclusive | DeleteOnRelease, root)
        != platform::StorageStatus::Ok)
        return 0;
    std::shared_ptr<platform::Stream> input;
    std::shared_ptr<platform::Stream> output;
    if (root->createStream("in", ReadWrite | ShareExclusive, input) != platform::StorageStatus::Ok
        || root->createStream("out", ReadWrite | ShareExclusive, output) != platform::StorageStatus::Ok)
        return 0;
    if (size > 0)
        input->write(data, size);
    input->seek(0, platform::SeekOrigin::Begin);
    CPropSetStream set;
    const bool read = set.ReadFromStream(*input);
    for (const auto& section : set.Sections()) {
        for (const auto& item : section->Properties()) {
            std::size_t length = 0;
            item->Get(&length);
        }
    }
    if (read)
        set.WriteToStream(*output);
    return 0;
}
