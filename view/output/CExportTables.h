// The pieces of one laid-out line as the RTF writer walks them: per piece
// its fragment, the line's repetition, and the first and last character
// of the fragment's text that the piece shows (filled by
// CDocLayout::CollectLineFragments).
#pragma once

#include <cstdint>
#include <vector>

class CcsiFragment;

struct CExportTables {
    std::vector<CcsiFragment*> fragments;
    std::vector<std::uint16_t> repetitions;
    std::vector<int> firsts;
    std::vector<int> lasts;

    void clear()
    {
        fragments.clear();
        repetitions.clear();
        firsts.clear();
        lasts.clear();
    }
};
