// Feeds arbitrary bytes to the answer store as its index stream and its
// first data streams: opening, reading every indexed answer, storing,
// removing (with and without renumbering) and committing must never crash,
// hang or read past a stream.
//
// Input: a 16-bit length n, then n bytes of "DATAINDEX"; the rest is cut
// into "KVRZN#0", "KVRZN#1" and "KVRZN#2" at the 16-bit lengths that lead
// each part.
#include "model/CAnswerStore.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    // The next part: a 16-bit length and that many bytes (fewer at the end).
    std::pair<const std::uint8_t*, std::size_t> part()
    {
        if (size < 2) {
            const auto rest = std::make_pair(data, size);
            data += size;
            size = 0;
            return rest;
        }
        std::size_t length = data[0] | (std::size_t(data[1]) << 8);
        data += 2;
        size -= 2;
        if (length > size)
            length = size;
        const auto result = std::make_pair(data, length);
        data += length;
        size -= length;
        return result;
    }
};

void writeStream(platform::Storage& root, const std::string& name, std::pair<const std::uint8_t*, std::size_t> bytes)
{
    using namespace platform::StorageMode;
    std::shared_ptr<platform::Stream> stream;
    if (root.createStream(name, ReadWrite | ShareExclusive | Create, stream) == platform::StorageStatus::Ok
        && bytes.second > 0)
        stream->write(bytes.first, bytes.second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::StorageMode;
    std::shared_ptr<platform::Storage> root;
    if (platform::CompoundFile::create({}, ReadWrite | ShareExclusive | Transacted | DeleteOnRelease, root)
        != platform::StorageStatus::Ok)
        return 0;
    Input input{data, size};
    writeStream(*root, "DATAINDEX", input.part());
    for (int n = 0; n < 3 && input.size > 0; ++n)
        writeStream(*root, CAnswerDataStream::StreamName(std::uint16_t(n)), input.part());

    CAnswerStore store;
    if (store.Open(root) != 0)
        return 0;
    std::vector<AnswerIndexEntry> entries;
    for (int i = 0; i < store.entries().GetCount() && i < 500; ++i)
        entries.push_back(*store.entries().ElementPtr(i));
    for (const AnswerIndexEntry& entry : entries) {
        platform::Variant value;
        store.GetVariant(value, entry.fieldId, entry.repeatIndex);
        store.GetRepeatCount(entry.fieldId);
    }
    store.SetVariant(platform::Variant("new"), 0xFFFFFFFF, 0);
    store.SetVariant(platform::Variant(std::int16_t(1)), 1, 1);
    if (entries.size() > 1) {
        // Removing one key without renumbering leaves every other key stored.
        const AnswerIndexEntry removed = entries[1];
        std::vector<AnswerIndexEntry> kept;
        for (int i = 0; i < store.entries().GetCount(); ++i) {
            const AnswerIndexEntry* entry = store.entries().ElementPtr(i);
            if (entry->fieldId != removed.fieldId || entry->repeatIndex != removed.repeatIndex)
                kept.push_back(*entry);
        }
        store.RemoveWithoutRenumbering(removed.fieldId, removed.repeatIndex);
        for (AnswerIndexEntry entry : kept) {
            if (!store.Find(entry))
                std::abort();
        }
    }
    if (!entries.empty()) {
        store.Remove(entries.front().fieldId, entries.front().repeatIndex);
        store.SetVariant(platform::Variant(2.0), entries.back().fieldId, entries.back().repeatIndex);
    }
    store.Commit();
    return 0;
}
