// The view's layout members and their small operations (see
// ViewLayoutState.h).
#include "view/layout/ViewLayoutState.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicStyles.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/StyleFont.h"
#include "view/layout/ViewUnits.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include "platform/paint/DeviceContext.h"

#include <algorithm>

using platform::DeviceCapability;
using platform::DeviceContext;

ViewLayoutState::ViewLayoutState(CHomelexDoc* document)
    : m_pDocument(document), m_pCyclicEditor(std::make_unique<CCyclicEditor>(this))
{
}

ViewLayoutState::~ViewLayoutState()
{
    DropLayout();
}

CcsiDocInfo* ViewLayoutState::GetDocInfo() const
{
    return m_pDocument ? m_pDocument->GetDocInfo() : nullptr;
}

void ViewLayoutState::DropLayout()
{
    m_pLayout.reset();
    if (!m_bEditorValues)
        m_answerTexts.clear();
    m_bLayoutBuilt = false;
}

void ViewLayoutState::ResetDocumentState()
{
    m_bEditorValues = false;
    DropLayout();
    m_pCyclicEditor = std::make_unique<CCyclicEditor>(this);
    m_bLayoutBuilt = false;
    m_bRepeatRemoved = false;
    m_changedItems.clear();
    m_changedItemRepeats.clear();
    m_changedSections.clear();
    m_changedSectionRepeats.clear();
}

void ViewLayoutState::AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex)
{
    m_changedItems.push_back(field);
    m_changedItemRepeats.push_back(repeatIndex);
}

void ViewLayoutState::RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    if (m_pLayout)
        m_pLayout->RemoveRepeat(fieldId, repeatIndex);
}

void ViewLayoutState::SerializeCyclicEditorStream(platform::Storage& root, bool loading)
{
    if (!m_pCyclicEditor)
        m_pCyclicEditor = std::make_unique<CCyclicEditor>(this);
    m_pCyclicEditor->SerializeStream(root, loading);
}

void ViewLayoutState::ClearRepeatTables()
{
    m_bRepeatCountsPending = true;
    m_sectionRepeatIndex.clear();
    m_sectionRepeatCounts.clear();
}

void ViewLayoutState::SetRepeatIndex(const CcsiSection* section, std::uint16_t index)
{
    m_sectionRepeatIndex[section] = index;
}

void ViewLayoutState::AppendRepeatCount(std::uint16_t count)
{
    m_sectionRepeatCounts.push_back(count);
}

// --- Metrics ----------------------------------------------------------------

void ViewLayoutState::SetScreenMetrics(DeviceContext& dc)
{
    const int vertical = dc.deviceCapability(DeviceCapability::VerticalResolution);
    m_fFontScale = vertical > 0 ? 768.0f / static_cast<float>(vertical) : 1.0f;
    m_nUnitsPerInchX = InchesToViewUnits(m_sizeWindowExt.width / 8.5, 1);
    m_nUnitsPerInchY = dc.deviceCapability(DeviceCapability::LogicalPixelsY);
}

void ViewLayoutState::ComputePageMetrics(DeviceContext& dc)
{
    CPageMargins margins;
    if (const CcsiDocInfo* root = GetDocInfo())
        margins = root->GetMargins();
    if (dc.isPrinting()) {
        // Measured in the printer's own inches: margins, indents and tab
        // stops land on paper where the template puts them.
        m_nUnitsPerInchX = dc.deviceCapability(DeviceCapability::LogicalPixelsX);
        m_nUnitsPerInchY = dc.deviceCapability(DeviceCapability::LogicalPixelsY);
    } else {
        m_nUnitsPerInchX = InchesToViewUnits(m_sizeWindowExt.width / 8.5, 1);
        m_nUnitsPerInchY = dc.deviceCapability(DeviceCapability::LogicalPixelsY);
    }
    m_nUnitsPerInchX = std::max(1, m_nUnitsPerInchX);
    m_nUnitsPerInchY = std::max(1, m_nUnitsPerInchY);
    const int x = m_nUnitsPerInchX;
    const int y = m_nUnitsPerInchY;
    m_nPageWidth = InchesToViewUnits(8.5, x);
    m_nLeftMargin = MeasurementToViewUnits(margins.left, x);
    m_nRightEdge = InchesToViewUnits(m_nPageWidth - static_cast<double>(x * margins.right.GetInches()), 1);
    m_nTopMargin = MeasurementToViewUnits(margins.top, y);
    m_nBottomMargin = MeasurementToViewUnits(margins.bottom, y);
    // Margins that meet or cross keep a quarter inch of text between them.
    const int minimum = std::max(1, x / 4);
    if (m_nRightEdge - m_nLeftMargin < minimum)
        m_nRightEdge = m_nLeftMargin + minimum;
    m_nTextWidth = m_nRightEdge - m_nLeftMargin;
}

void ViewLayoutState::PrepareMapping(DeviceContext& dc)
{
    m_sizeDevice = platform::Size{dc.deviceCapability(DeviceCapability::HorizontalResolution),
                                  dc.deviceCapability(DeviceCapability::VerticalResolution)};
    dc.setMappingMode(platform::MappingMode::Anisotropic);
    if (dc.isPrinting()) {
        dc.setWindowExtent(m_sizeDevice);
        dc.setWindowOrigin(platform::Point{dc.deviceCapability(DeviceCapability::PhysicalOffsetX),
                                           dc.deviceCapability(DeviceCapability::PhysicalOffsetY)});
    } else {
        dc.setWindowExtent(m_sizeWindowExt);
    }
    dc.setViewportExtent(m_sizeDevice);
}

// --- Fonts ------------------------------------------------------------------

void ViewLayoutState::ResetFonts()
{
    m_styleFonts.clear();
    m_fontIndexByStyle.clear();
    m_cachedFontStyle = nullptr;
    m_fontLookedUp = false;
}

void ViewLayoutState::CreateStyleFonts(DeviceContext& dc)
{
    ResetFonts();
    m_nFontPixelsY = dc.deviceCapability(DeviceCapability::LogicalPixelsY);
    const CcsiDocInfo* root = GetDocInfo();
    const CTstorage* pool = root ? root->GetCharStylePool() : nullptr;
    if (!pool)
        return;
    for (CTleaf* item = pool->GetHead(); item; item = pool->GetNext(item)) {
        const auto* style = dynamic_cast<const CcsiCharStyle*>(item);
        if (!style)
            continue;
        m_fontIndexByStyle[style] = m_styleFonts.size();
        m_styleFonts.push_back(MakeStyleFont(style->GetFont(), m_nFontPixelsY, m_fFontScale));
    }
}

const platform::FontDescription& ViewLayoutState::GetFragmentFont(const CcsiFragment* fragment)
{
    const CcsiCharStyle* style = fragment ? fragment->GetCharStyle() : nullptr;
    if (!m_fontLookedUp || style != m_cachedFontStyle) {
        auto found = m_fontIndexByStyle.find(style);
        if (found != m_fontIndexByStyle.end()) {
            m_cachedFontStyle = style;
            m_cachedFontIndex = found->second;
            m_fontLookedUp = true;
        } else if (style && (!m_fontLookedUp || m_cachedFontIndex >= m_styleFonts.size())) {
            // A style with no font made for it yet, and no font looked up
            // before to fall back on: one is made from the style.
            m_madeFont = MakeStyleFont(style->GetFont(), m_nFontPixelsY, m_fFontScale);
            return m_madeFont;
        }
    }
    if (m_fontLookedUp && m_cachedFontIndex < m_styleFonts.size())
        return m_styleFonts[m_cachedFontIndex];
    m_madeFont = platform::FontDescription();
    return m_madeFont;
}

const platform::FontDescription& ViewLayoutState::FontFor(const CcsiFragment* fragment, std::uint16_t repetition)
{
    if (UsesRepetitionValues(repetition)) {
        if (const platform::FontDescription* font = m_pCyclicEditor->GetFragmentFont(fragment, repetition))
            return *font;
        if (const CcsiCharStyle* style = m_pCyclicEditor->GetFragmentStyle(fragment, repetition)) {
            m_madeFont = MakeStyleFont(style->GetFont(), m_nFontPixelsY, m_fFontScale);
            return m_madeFont;
        }
    }
    return GetFragmentFont(fragment);
}

const CcsiCharStyle* ViewLayoutState::CharStyleFor(const CcsiFragment* fragment, std::uint16_t repetition) const
{
    if (!fragment)
        return nullptr;
    if (UsesRepetitionValues(repetition)) {
        if (const CcsiCharStyle* style = m_pCyclicEditor->GetFragmentStyle(fragment, repetition))
            return style;
    }
    return fragment->GetCharStyle();
}

const CcsiParaStyle* ViewLayoutState::ParaStyleFor(const CcsiParagraph* paragraph, std::uint16_t repetition) const
{
    if (!paragraph)
        return nullptr;
    if (UsesRepetitionValues(repetition)) {
        if (const CcsiParaStyle* style = m_pCyclicEditor->GetParaStyle(paragraph, repetition))
            return style;
    }
    return paragraph->GetStyle();
}

std::uint16_t ViewLayoutState::TabCountFor(const CcsiTabFragment* fragment, std::uint16_t repetition) const
{
    if (!fragment)
        return 0;
    if (UsesRepetitionValues(repetition) && m_pCyclicEditor->HasTabCount(fragment, repetition))
        return m_pCyclicEditor->GetTabCount(fragment, repetition);
    return fragment->GetTabCount();
}

// --- Texts ------------------------------------------------------------------

std::string* ViewLayoutState::GetFragmentText(const CcsiFragment* fragment, std::uint16_t repetition)
{
    if (!fragment)
        return nullptr;
    const std::uint16_t type = fragment->GetType();
    if (type != CcsiFragment::Text && type != CcsiFragment::Entry)
        return nullptr;
    if (repetition > 0)
        return m_pCyclicEditor ? m_pCyclicEditor->GetFragmentText(fragment, repetition) : nullptr;
    if (type == CcsiFragment::Text) {
        auto* text = const_cast<CcsiTextFragment*>(static_cast<const CcsiTextFragment*>(fragment));
        return const_cast<std::string*>(&text->GetText());
    }
    auto found = m_answerTexts.find(fragment);
    return found == m_answerTexts.end() ? nullptr : found->second.get();
}

std::string& ViewLayoutState::AnswerTextOf(const CcsiFragment* entry, bool& existed)
{
    auto [at, added] = m_answerTexts.try_emplace(entry);
    if (added)
        at->second = std::make_unique<std::string>();
    existed = !added;
    return *at->second;
}

// --- Hidden ranges, caches and repeat counts --------------------------------

void ViewLayoutState::SetHiddenRangeFromDocument()
{
    m_pHiddenControl = nullptr;
    CcsiField* first = m_pDocument ? m_pDocument->FindFirstUnanswered(0) : nullptr;
    if (auto* control = dynamic_cast<CcsiControlField*>(first)) {
        m_pHiddenControl = control;
        m_pHiddenStart = control->GetRangeStart();
        m_pHiddenEnd = control->GetRangeEnd();
        m_bRangePending = true;
    }
}

void ViewLayoutState::ResetLayoutCaches()
{
    m_bRangePending = true;
    m_cachedFontStyle = nullptr;
    m_fontLookedUp = false;
    m_changedItems.clear();
    m_changedItems.shrink_to_fit();
    m_changedItemRepeats.clear();
    m_changedItemRepeats.shrink_to_fit();
}

void ViewLayoutState::RecordRepeatCounts()
{
    ClearRepeatCounts();
    const CcsiDocInfo* root = GetDocInfo();
    const CcsiScreens* body = root ? root->GetScreens() : nullptr;
    if (!body)
        return;
    std::uint16_t index = 0;
    for (CTleaf* s = body->GetHead(); s; s = body->GetNext(s)) {
        auto* section = dynamic_cast<CcsiSection*>(s);
        const CSectionLayout* layout = SectionLayoutOf(section);
        if (!section || !section->IsRepeating() || !layout || layout->GetRepetitionCount() < 1)
            continue;
        m_sectionRepeatIndex[section] = index++;
        m_sectionRepeatCounts.push_back(static_cast<std::uint16_t>(layout->GetRepetitionCount()));
    }
}

void ViewLayoutState::ClearRepeatCounts()
{
    m_sectionRepeatIndex.clear();
    m_sectionRepeatCounts.clear();
    m_sectionRepeatCounts.shrink_to_fit();
}

bool ViewLayoutState::GetAnswerWord(std::uint32_t fieldId, std::uint16_t repetition, std::int16_t& word) const
{
    if (!m_pDocument)
        return false;
    std::unique_ptr<CAnswerValue> answer = m_pDocument->GetAnswerById(fieldId, repetition);
    if (!answer)
        return false;
    word = answer->GetWord();
    return true;
}

bool ViewLayoutState::HasAnswer(std::uint32_t fieldId, std::uint16_t repetition) const
{
    return m_pDocument && m_pDocument->GetAnswerById(fieldId, repetition) != nullptr;
}
