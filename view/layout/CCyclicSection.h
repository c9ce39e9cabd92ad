// One further repetition (1, 2, ...) of a repeating section: the section's
// paragraphs laid out again with that repetition's answers, texts and
// styles, as CCyclicParagraph nodes (owned), stacked below the section's
// own paragraphs. In the editor a paragraph that was added in one
// repetition is laid out only in that one.
//
// Not the repetition's values themselves: those live in the repeating-
// section editor (CCyclicEditor), one slot per repetition number.
#pragma once

#include "view/layout/LayoutRange.h"

#include "model/CTnode.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCyclicParagraph;
class CParaLayout;
class CSectionLayout;
class CcsiParagraph;

namespace platform {
class DeviceContext;
}

class CCyclicSection : public CTnode {
public:
    static const platform::PersistentClass persistentClass;
    const platform::PersistentClass* runtimeClass() const override { return &persistentClass; }

    CCyclicSection(CSectionLayout* source, std::uint16_t repetition);
    ~CCyclicSection() override;

    CSectionLayout* GetSource() const { return m_source; }
    // Its repetition number: its place among its section's repetitions,
    // from 1.
    std::uint16_t GetRepetition() const { return m_repetition; }
    void SetRepetition(std::uint16_t repetition) { m_repetition = repetition; }
    int GetHeight() const { return m_height; }
    const std::vector<LayoutRange>& GetParagraphRanges() const { return m_paragraphRanges; }

    // Lays out its repetition.
    void Layout(platform::DeviceContext& dc);
    // A repetition that is switched off: one empty paragraph node per
    // paragraph of the section, taking no room.
    void BuildHidden();
    void Draw(platform::DeviceContext& dc);

    // The paragraph nodes in order, and the one of a paragraph (null when
    // the paragraph is not laid out in this repetition).
    int GetParagraphCount() const { return static_cast<int>(m_paragraphs.size()); }
    CParaLayout* GetParagraph(int index) const;
    CParaLayout* FindParagraph(const CcsiParagraph* paragraph) const;
    // The paragraph's node taken out of the repetition and of the root's
    // tables, before the paragraph is deleted.
    void RemoveParagraph(const CcsiParagraph* paragraph);

    // Its place in the layout index's node table, -1 until numbered.
    int m_nodeIndex = -1;

private:
    void Clear();

    CSectionLayout* m_source;
    std::uint16_t m_repetition;
    int m_height = 0;
    std::vector<LayoutRange> m_paragraphRanges;
    std::vector<std::unique_ptr<CCyclicParagraph>> m_paragraphs;
};
