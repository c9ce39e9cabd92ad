// A pooled paragraph style: the paragraph's default character format, its
// indents, spacing, alignment, tab stops and a few words that are only
// carried. Paragraphs refer to shared styles in the root's paragraph style
// pool.
//
// Stored form (no leaf id, no count): eight words (first-line word,
// line-height word, alignment, word C, word B, word E, letterhead, word D),
// the embedded character style without a tag, five measurements (left,
// right and first-line indent, the two spacing measurements), the tab list.
#pragma once

#include "model/CMeasurement.h"
#include "model/CStorageItem.h"
#include "model/CTabList.h"
#include "model/CcsiCharStyle.h"

#include <cstdint>

struct CParaFormat {
    CMeasurement leftIndent;
    CMeasurement rightIndent;
    // 0 no first-line indent; 1 and 2 a first-line indent applies.
    std::uint16_t firstLineWord = 0;
    CMeasurement firstLineIndent;

    // Measurements compared in whole points.
    static bool IsEqual(const CParaFormat& a, const CParaFormat& b);
};

struct CParaSpacing {
    CMeasurement first;
    CMeasurement second;
    // 0, 1 or 2: picks the layout's line-height factor.
    std::uint16_t lineHeight = 0;

    static bool IsEqual(const CParaSpacing& a, const CParaSpacing& b);
};

class CcsiParaStyle : public CStorageItem {
    HOMELEX_DECLARE_PERSISTENT(CcsiParaStyle)
public:
    enum Alignment : std::uint16_t { Left = 0, Centred = 1, Right = 2 };

    CcsiParaStyle();

    const CcsiCharStyle& GetCharStyle() const { return m_charStyle; }
    CcsiCharStyle& GetCharStyle() { return m_charStyle; }
    const CParaFormat& GetFormat() const { return m_format; }
    CParaFormat& GetFormat() { return m_format; }
    const CParaSpacing& GetSpacing() const { return m_spacing; }
    CParaSpacing& GetSpacing() { return m_spacing; }
    std::uint16_t GetAlignment() const { return m_alignment; }
    void SetAlignment(std::uint16_t alignment) { m_alignment = alignment; }
    std::uint16_t GetLetterhead() const { return m_letterhead; }
    void SetLetterhead(std::uint16_t letterhead) { m_letterhead = letterhead; }
    // The carried words B to E, by letter.
    std::uint16_t GetWordB() const { return m_wordB; }
    std::uint16_t GetWordC() const { return m_wordC; }
    std::uint16_t GetWordD() const { return m_wordD; }
    std::uint16_t GetWordE() const { return m_wordE; }
    void SetCarriedWords(std::uint16_t b, std::uint16_t c, std::uint16_t d, std::uint16_t e);
    // What printing reads of words B to E (each 1 for on): the paragraph
    // starts a new page, is kept together on one page, is kept on the page
    // of the paragraph after it, restarts the page numbering at 1.
    std::uint16_t GetPageBreakBefore() const { return m_wordB; }
    std::uint16_t GetKeepTogether() const { return m_wordC; }
    std::uint16_t GetKeepWithNext() const { return m_wordD; }
    std::uint16_t GetRestartNumbering() const { return m_wordE; }
    const CTabList& GetTabList() const { return m_tabs; }
    CTabList& GetTabList() { return m_tabs; }

    bool IsEqual(const CStorageItem& prototype) const override;
    CStorageItem* Clone() const override;
    // Copies every member into another style; its count stays.
    void CopyTo(CcsiParaStyle& other) const;

    void Serialize(platform::Archive& ar) override;

private:
    CcsiCharStyle m_charStyle;
    CParaFormat m_format;
    CParaSpacing m_spacing;
    std::uint16_t m_alignment = Left;
    std::uint16_t m_wordB = 0;
    std::uint16_t m_wordC = 0;
    std::uint16_t m_wordD = 0;
    std::uint16_t m_wordE = 0;
    std::uint16_t m_letterhead = 0;
    CTabList m_tabs;
};
