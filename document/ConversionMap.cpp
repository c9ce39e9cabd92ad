// The conversion maps of a template (see ConversionMap.h).
#include "document/ConversionMap.h"

#include "document/LegacyBytes.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <algorithm>

using namespace platform;

// Finds the one map stream that suits an older file's version and turns its bytes into entries.
// Read walks the names StreamNamesFor gives, takes the first stream that opens and hands its bytes
// to Parse, which replaces the entries and the declared count. GetLargestRecord works on whatever
// the last Parse left, so it means something only after a map was read.
std::vector<std::string> ConversionMap::StreamNamesFor(std::uint16_t version)
{
    if ((version & 0xFF00) == 0x0500)
        return {"C5A", "C6A", "C6B", "C7A"};
    switch (version) {
    case 0x0600:
        return {"C6A", "C6B", "C7A"};
    case 0x0602:
        return {"C6B", "C7A"};
    case 0x0700:
        return {"C7A"};
    default:
        return {};
    }
}

bool ConversionMap::Read(Storage& templateStorage, std::uint16_t version)
{
    // Cleared before the search, so a failed Read leaves an empty map and no stream name instead
    // of the previous template's.
    m_entries.clear();
    m_declaredCount = 0;
    m_streamName.clear();
    for (const std::string& name : StreamNamesFor(version)) {
        std::shared_ptr<Stream> stream;
        if (!isSuccess(templateStorage.openStream(name, StorageMode::Read | StorageMode::ShareExclusive, stream)))
            continue;
        // The count is a 16-bit word: no map holds more than 65535 entries,
        // so nothing past the last of them is read.
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(stream->size(), 2 + 8 * std::uint64_t(0xFFFF)));
        std::string bytes(wanted, '\0');
        std::size_t got = 0;
        // A stream that opens but fails to read ends the search; the later names are not tried.
        if (!isSuccess(stream->read(bytes.data(), bytes.size(), &got)))
            return false;
        bytes.resize(got);
        m_streamName = name;
        Parse(bytes);
        return true;
    }
    return false;
}

void ConversionMap::Parse(const std::string& bytes)
{
    m_entries.clear();
    m_declaredCount = 0;
    if (bytes.size() < 2)
        return;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    m_declaredCount = legacy::word(data);
    // Only whole entries that the stream holds count.
    const std::size_t held = std::min<std::size_t>(m_declaredCount, (bytes.size() - 2) / 8);
    // A count of 5 in a 26-byte stream gives (26 - 2) / 8 = 3 entries, while the declared count
    // stays 5.
    m_entries.reserve(held);
    for (std::size_t i = 0; i < held; ++i) {
        const unsigned char* at = data + 2 + 8 * i;
        m_entries.push_back({legacy::word(at), legacy::word(at + 2), legacy::dword(at + 4)});
    }
}

std::uint16_t ConversionMap::GetLargestRecord() const
{
    std::uint16_t largest = 0;
    for (const Entry& entry : m_entries)
        largest = std::max(largest, entry.oldRecord);
    return largest;
}
