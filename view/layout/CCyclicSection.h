// One further repetition (1, 2, ...) of a repeating section: the section's
// paragraphs laid out again with that repetition's answers, texts and
// styles, as CCyclicParagraph children (owned), stacked below the
// section's own paragraphs. In the editor a paragraph that was added in
// one repetition is laid out only in that one.
//
// Not the repetition's values themselves: those live in the repeating-
// section editor (CCyclicEditor), one slot per repetition number.
#pragma once

#include "view/layout/LayoutRange.h"

#include "model/CTnode.h"

#include <cstdint>
#include <vector>

class CSectionLayout;
class ViewLayoutState;

namespace platform {
class DeviceContext;
}

class CCyclicSection : public CTnode {
public:
    static const platform::PersistentClass persistentClass;
    const platform::PersistentClass* runtimeClass() const override { return &persistentClass; }

    explicit CCyclicSection(CSectionLayout* source);

    CSectionLayout* GetSource() const { return m_source; }
    int GetHeight() const { return m_height; }
    const std::vector<LayoutRange>& GetParagraphRanges() const { return m_paragraphRanges; }

    // Lays out repetition n.
    void Layout(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition);
    // A repetition that is switched off: one empty paragraph node per
    // paragraph of the section, taking no room.
    void BuildHidden();
    void Draw(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition);

    // Its place in the layout index's node table, -1 until numbered.
    int m_nodeIndex = -1;

private:
    CSectionLayout* m_source;
    int m_height = 0;
    std::vector<LayoutRange> m_paragraphRanges;
};
