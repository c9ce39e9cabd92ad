// The layout of one section of the document body: its paragraphs laid out
// (each through a CParaLayout it owns) and stacked into vertical ranges,
// the paragraphs marked as changed laid out again, and for a repeating
// section one repetition node (CCyclicSection, owned) per further
// repetition, repetition n at place n - 1.
//
// A layout root (CDocLayout) holds one per indexed section, in body order.
// One repetition's node is found, replaced or removed at once, and the
// section's height is kept as its content plus the sum of its
// repetitions', so that laying out one repetition of many costs that one.
#pragma once

#include "view/layout/LayoutRange.h"

#include "model/CTnode.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CCyclicSection;
class CDocLayout;
class CParaLayout;
class CcsiParagraph;
class CcsiSection;

namespace platform {
class DeviceContext;
}

class CSectionLayout : public CTnode {
public:
    static const platform::PersistentClass persistentClass;
    const platform::PersistentClass* runtimeClass() const override { return &persistentClass; }

    CSectionLayout(CDocLayout& root, CcsiSection* section);
    ~CSectionLayout() override;

    CDocLayout& GetDocLayout() const { return m_root; }
    CcsiSection* GetSection() const { return m_section; }
    int GetHeight() const { return m_height; }
    int GetContentHeight() const { return m_contentHeight; }
    const std::vector<LayoutRange>& GetParagraphRanges() const { return m_paragraphRanges; }

    // Repetitions beyond the section's own paragraphs.
    int GetRepetitionCount() const { return static_cast<int>(m_repetitions.size()); }
    // Repetition n (from 1), null when there is none.
    CCyclicSection* GetRepetition(int n) const;
    // A new repetition node after the last, not laid out yet.
    CCyclicSection& AppendRepetition();
    // Removes and deletes repetition n; later ones move up one place.
    bool RemoveRepetition(int n);

    // The paragraph's index in the section, -1 when it is not one of its.
    int IndexOfParagraph(const CcsiParagraph* paragraph) const;
    bool IsParagraphChanged(int index) const;
    // The layout of the section's own paragraph (repetition 0), null while
    // it has none.
    CParaLayout* GetParagraphLayout(const CcsiParagraph* paragraph) const;
    // The section's own paragraphs in order, and their layouts.
    const std::vector<CcsiParagraph*>& GetParagraphs() const { return m_paragraphs; }

    // Every paragraph numbered afresh and marked as changed.
    void ResetParagraphTables();
    // False for a paragraph of another section.
    bool MarkParagraphChanged(const CcsiParagraph* paragraph);
    // Repetition 0: the changed paragraphs of the section itself laid out;
    // n > 0: the node of repetition n built anew (shown or hidden).
    void Rebuild(platform::DeviceContext& dc, std::uint16_t repetition);
    // A repetition whose repeating-section control field is answered 0 is
    // switched off.
    bool IsRepetitionShown(std::uint16_t repetition) const;
    void BuildHiddenRepetition(CCyclicSection& node);
    int ComputeHeight();
    void Draw(platform::DeviceContext& dc);
    // Removes an emptied paragraph from the layout index, from these
    // tables and from the document body, where it is deleted.
    void RemoveParagraphLayout(CcsiParagraph* paragraph);

    // Its place in the layout index's node table, -1 until numbered.
    int m_nodeIndex = -1;
    // Made by the root's last build and not laid out since: a full pass
    // gives it the repetitions the repeat counts recorded.
    bool m_bFresh = true;

private:
    // Keeps the tables as long as the section's paragraph list: new
    // paragraphs are numbered and marked as changed.
    void SyncTables();

    CDocLayout& m_root;
    CcsiSection* m_section;
    std::vector<LayoutRange> m_paragraphRanges;
    int m_height = 0;
    int m_contentHeight = 0;
    // The sum of the repetition nodes' heights.
    int m_repetitionsHeight = 0;
    std::vector<std::uint8_t> m_changed;
    std::unordered_map<const CcsiParagraph*, int> m_paragraphIndex;
    std::vector<CcsiParagraph*> m_paragraphs;
    // The paragraphs' own layouts, at their paragraph's index.
    std::vector<std::unique_ptr<CParaLayout>> m_layouts;
    std::vector<std::unique_ptr<CCyclicSection>> m_repetitions;
};
