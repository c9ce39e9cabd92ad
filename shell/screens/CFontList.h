// A window's font cache: small stable indices for font descriptions, each
// distinct font made once and kept until the cache goes. Drawing code keeps
// indices and asks for the font when it selects it.
#pragma once

#include "shell/screens/CFontListEntry.h"

#include <memory>
#include <vector>

namespace shell {

class CFontList {
public:
    CFontList() = default;
    CFontList(const CFontList&) = delete;
    CFontList& operator=(const CFontList&) = delete;

    // The index of the first entry equal to the description, or of a new
    // one; -1 when the font cannot be made (nothing is added then).
    int FindOrAdd(const FontDesc& description);
    // The font of an index that FindOrAdd gave; null for any other index.
    const platform::FontDescription* GetFont(int index) const;
    const CFontListEntry* GetEntry(int index) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    std::vector<std::unique_ptr<CFontListEntry>> m_entries;
};

} // namespace shell
