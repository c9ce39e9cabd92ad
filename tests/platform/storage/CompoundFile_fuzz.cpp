// Fuzz target for the compound-file reader. Any input must give a status
// code without a crash; an input that reads must also write, and what is
// written must read back as the same tree.

#include "platform/storage/CompoundFileReader.h"
#include "platform/storage/CompoundFileWriter.h"

#include <cstdlib>
#include <utility>
#include <vector>

using namespace platform;

namespace {

bool sameTree(const StorageNode& a, const StorageNode& b)
{
    std::vector<std::pair<const StorageNode*, const StorageNode*>> pending {{&a, &b}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (x->type != y->type || x->name != y->name || x->data != y->data || x->children.size() != y->children.size())
            return false;
        if (x->type == ElementType::Storage && (x->classId != y->classId || x->created != y->created || x->modified != y->modified))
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
    if (isFailure(CompoundFileReader::read(data, size, root)))
        return 0;
    std::vector<std::uint8_t> written;
    if (isFailure(CompoundFileWriter::write(*root, written)))
        std::abort();
    std::shared_ptr<StorageNode> again;
    if (isFailure(CompoundFileReader::read(written.data(), written.size(), again)) || !sameTree(*root, *again))
        std::abort();
    return 0;
}
