// Feeds arbitrary bytes to the address store as its index stream and the
// first person streams of "personal.dat": opening the store, listing it,
// reading every person and adding one must never crash, hang or read past
// a stream.
//
// Input: a 16-bit length n and n bytes of "_pi_index"; the rest is cut into
// "_pi1", "_pi2" and "_pi3" at the 16-bit lengths that lead each part.
#include "document/CPIStore.h"

#include "platform/message/MessageBox.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::pair<const std::uint8_t*, std::size_t> nextPart(const std::uint8_t*& data, std::size_t& size)
{
    std::size_t length = size;
    if (size >= 2) {
        length = data[0] | (std::size_t(data[1]) << 8);
        data += 2;
        size -= 2;
        if (length > size)
            length = size;
    }
    const auto part = std::make_pair(data, length);
    data += length;
    size -= length;
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::StorageMode;
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("homelex-fuzz-addresses-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDOK; });
        CPIStore::SetFolder(path.string() + "/");
        return path;
    }();
    const std::filesystem::path file = folder / CPIStore::FileName;
    {
        std::shared_ptr<platform::Storage> root;
        if (platform::CompoundFile::create(file, ReadWrite | ShareExclusive | Create, root)
            != platform::StorageStatus::Ok)
            return 0;
        const char* names[] = {CPIStore::IndexStreamName, "_pi1", "_pi2", "_pi3"};
        for (const char* name : names) {
            if (size == 0)
                break;
            const auto part = nextPart(data, size);
            std::shared_ptr<platform::Stream> stream;
            if (root->createStream(name, ReadWrite | ShareExclusive, stream) == platform::StorageStatus::Ok
                && part.second > 0)
                stream->write(part.first, part.second);
        }
        root->commit();
    }
    CPIStore store;
    if (store.Open()) {
        std::vector<std::string> names;
        std::vector<std::uint16_t> numbers;
        store.FillStringList(names, numbers);
        for (std::size_t i = 0; i < numbers.size() && i < 50 && store.IsOpen(); ++i) {
            CPIRecord record;
            store.ReadPerson(numbers[i], record);
        }
        if (store.IsOpen() && !names.empty()) {
            CPIRecord person;
            person.Set(CPIRecord::Address, "1 Fuzz Lane");
            store.AddPerson(names.front(), person);
        }
        store.Close();
    }
    return 0;
}
