// A compound file in a temporary folder of its own for the answer-store
// tests: created transacted, as a saved document is opened, with helpers
// that read a stream's bytes and ask python3-olefile what the file holds.
#pragma once

#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"
#include "tests/support/OlefileStreams.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace store_file {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t TransactedReadWrite =
    platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive | platform::StorageMode::Transacted;

// A fresh folder for the test's files (see tests/support/TemporaryFolder.h).
class TempFolder : public TemporaryFolder {
public:
    std::filesystem::path file(const std::string& name) const { return path() / name; }
};

inline std::shared_ptr<platform::Storage> createRoot(const std::filesystem::path& path)
{
    std::shared_ptr<platform::Storage> root;
    EXPECT_EQ(platform::CompoundFile::create(path, TransactedReadWrite | platform::StorageMode::Create, root),
              platform::StorageStatus::Ok);
    return root;
}

inline std::shared_ptr<platform::Storage> openRoot(const std::filesystem::path& path)
{
    std::shared_ptr<platform::Storage> root;
    EXPECT_EQ(platform::CompoundFile::open(path, TransactedReadWrite, root), platform::StorageStatus::Ok);
    return root;
}

// The bytes of a stream of the storage; empty when there is none.
inline Bytes streamBytes(platform::Storage& storage, const std::string& name, bool* exists = nullptr)
{
    std::shared_ptr<platform::Stream> stream;
    const bool found =
        storage.openStream(name, platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive, stream)
        == platform::StorageStatus::Ok;
    if (exists != nullptr)
        *exists = found;
    if (!found)
        return {};
    Bytes bytes(stream->size());
    std::size_t read = 0;
    stream->read(bytes.data(), bytes.size(), &read);
    bytes.resize(read);
    return bytes;
}

inline void writeStream(platform::Storage& storage, const std::string& name, const Bytes& bytes)
{
    std::shared_ptr<platform::Stream> stream;
    ASSERT_EQ(storage.createStream(name,
                                   platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive
                                       | platform::StorageMode::Create,
                                   stream),
              platform::StorageStatus::Ok);
    ASSERT_EQ(stream->write(bytes.data(), bytes.size()), platform::StorageStatus::Ok);
}

// "<name> <hex bytes>" for every stream, as python3-olefile reads the file.
using testsupport::olefileStreams;

inline std::string hex(const Bytes& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

} // namespace store_file
