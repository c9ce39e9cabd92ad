// Reads arbitrary bytes as clipboard data of the program's own format, as
// a paste does with a block another process put on the clipboard: the
// block is refused or read; what was read writes and reads back the same.
// Nothing crashes, hangs or reads out of range.
#include "view/editor/ClipboardContent.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<ClipboardPiece> pieces;
    if (!ClipboardContent::Read(data, size, pieces))
        return 0;
    std::vector<ClipboardPiece> again;
    if (!ClipboardContent::Read(ClipboardContent::Write(pieces), again) || again != pieces)
        std::abort();
    return 0;
}
