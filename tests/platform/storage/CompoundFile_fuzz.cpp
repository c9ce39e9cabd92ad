// Fuzz target for the compound-file reader. Any input must give a status
// code without a crash; an input that reads must read the same whether its
// streams are copied at once or read from the input on demand (in pieces,
// too); and it must also write, and what is written must read back as the
// same tree, the same bytes whether it is written into memory or into a
// file, from streams in memory or from streams that lie in the input.

#include "platform/storage/CompoundFileReader.h"
#include "platform/storage/CompoundFileWriter.h"
#include "platform/storage/MemoryByteSource.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// A stream's bytes, read whole or in pieces of `piece` bytes.
bool bytesOf(const StreamContent& content, std::size_t piece, std::vector<std::uint8_t>& bytes)
{
    bytes.assign(static_cast<std::size_t>(content.size()), 0);
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        std::size_t got = 0;
        const std::size_t wanted = std::min(piece, bytes.size() - at);
        if (isFailure(content.read(at, bytes.data() + at, wanted, got)) || got != wanted)
            return false;
    }
    return true;
}

bool sameBytes(const StreamContent& a, const StreamContent& b, std::size_t piece)
{
    std::vector<std::uint8_t> x, y;
    return a.size() == b.size() && bytesOf(a, a.size() > 0 ? a.size() : 1, x) && bytesOf(b, piece, y) && x == y;
}

bool sameTree(const StorageNode& a, const StorageNode& b, std::size_t piece = 1 << 20)
{
    std::vector<std::pair<const StorageNode*, const StorageNode*>> pending{{&a, &b}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (x->type != y->type || x->name != y->name || !sameBytes(x->content, y->content, piece)
            || x->children.size() != y->children.size())
            return false;
        if (x->type == ElementType::Storage
            && (x->classId != y->classId || x->created != y->created || x->modified != y->modified))
            return false;
        auto i = x->children.begin();
        auto j = y->children.begin();
        for (; i != x->children.end(); ++i, ++j) {
            if (i->first != j->first)
                return false;
            pending.emplace_back(i->second.get(), j->second.get());
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::shared_ptr<StorageNode> root;
    const StorageStatus status = CompoundFileReader::read(data, size, root);
    std::shared_ptr<StorageNode> onDemand;
    const StorageStatus onDemandStatus =
        CompoundFileReader::read(std::make_shared<MemoryByteSource>(data, size), onDemand);
    if (status != onDemandStatus)
        std::abort();
    if (isFailure(status))
        return 0;
    // Pieces of 61 bytes cross the mini sectors' and the sectors' bounds.
    if (!sameTree(*root, *onDemand, 61))
        std::abort();
    std::vector<std::uint8_t> written;
    if (isFailure(CompoundFileWriter::write(*root, written)))
        std::abort();
    std::shared_ptr<StorageNode> again;
    if (isFailure(CompoundFileReader::read(written.data(), written.size(), again)) || !sameTree(*root, *again))
        std::abort();
    // The streams that still lie in the input, written into a file.
    const int fd = ::memfd_create("written", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    std::vector<std::uint8_t> fromFile(written.size() + 1);
    const bool same = isSuccess(CompoundFileWriter::write(*onDemand, fd, false))
        && ::pread(fd, fromFile.data(), fromFile.size(), 0) == static_cast<ssize_t>(written.size())
        && std::equal(written.begin(), written.end(), fromFile.begin());
    ::close(fd);
    if (!same)
        std::abort();
    return 0;
}
