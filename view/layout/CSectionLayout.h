// The layout of one section of the document body: its paragraphs laid out
// (each through its own CParaLayout) and stacked into vertical ranges, the
// paragraphs marked as changed laid out again, and for a repeating section
// one repetition node (CCyclicSection, owned, repetition n at position
// n - 1) per further repetition.
//
// The layout root (CDocLayout) holds one per indexed section, as its
// children in body order; the section points back to it.
#pragma once

#include "view/layout/LayoutRange.h"

#include "model/CTnode.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CCyclicSection;
class CcsiParagraph;
class CcsiSection;
class ViewLayoutState;

namespace platform {
class DeviceContext;
}

class CSectionLayout : public CTnode {
public:
    static const platform::PersistentClass persistentClass;
    const platform::PersistentClass* runtimeClass() const override { return &persistentClass; }

    explicit CSectionLayout(CcsiSection* section);
    ~CSectionLayout() override;

    CcsiSection* GetSection() const { return m_section; }
    int GetHeight() const { return m_height; }
    int GetContentHeight() const { return m_contentHeight; }
    const std::vector<LayoutRange>& GetParagraphRanges() const { return m_paragraphRanges; }
    int GetRepetitionCount() const { return GetCount(); }
    // Repetition n (from 1), null when there is none.
    CCyclicSection* GetRepetition(int n) const;
    // The paragraph's index in the section, -1 when it is not one of its.
    int IndexOfParagraph(const CcsiParagraph* paragraph) const;
    bool IsParagraphChanged(int index) const;

    // Every paragraph numbered afresh and marked as changed.
    void ResetParagraphTables();
    // False for a paragraph of another section.
    bool MarkParagraphChanged(const CcsiParagraph* paragraph);
    // Repetition 0: the changed paragraphs of the section itself laid out;
    // n > 0: the node of repetition n built anew (shown or hidden).
    void Rebuild(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition);
    // A repetition whose repeating-section control field is answered 0 is
    // switched off.
    bool IsRepetitionShown(ViewLayoutState& view, std::uint16_t repetition) const;
    void BuildHiddenRepetition(CCyclicSection& node);
    int ComputeHeight();
    void Draw(ViewLayoutState& view, platform::DeviceContext& dc);
    // Removes an emptied paragraph from the layout index, from these
    // tables and from the document body, where it is deleted.
    void RemoveParagraphLayout(ViewLayoutState& view, CcsiParagraph* paragraph);

    // Its place in the layout index's node table, -1 until numbered.
    int m_nodeIndex = -1;

private:
    // Keeps the tables as long as the section's paragraph list: new
    // paragraphs are numbered and marked as changed.
    void SyncTables();

    CcsiSection* m_section;
    std::vector<LayoutRange> m_paragraphRanges;
    int m_height = 0;
    int m_contentHeight = 0;
    std::vector<std::uint8_t> m_changed;
    std::unordered_map<const CcsiParagraph*, int> m_paragraphIndex;
    std::vector<CcsiParagraph*> m_paragraphs;
};

// Draws the section's layout, when it has one.
void DrawSectionLayout(ViewLayoutState& view, platform::DeviceContext& dc, CcsiSection& section);
// The section's layout, null when it has none.
CSectionLayout* SectionLayoutOf(const CcsiSection* section);
