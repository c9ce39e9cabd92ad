// One repetition slot of the repeating-section editor (see CCyclicStyles.h).
#include "view/layout/CCyclicStyles.h"

#include "view/layout/CCyclicSection.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/EntryTexts.h"

#include "model/CcsiCharStyle.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"

// Keeps one repetition's values in maps keyed by node address, pointing into two style pools and
// indexing a text list that the slot owns. The setters add to a pool or list and then map the
// node, while the Map methods only connect a node to something already there. Serialize carries
// the pools and texts but not the maps, so after loading the nodes have to be connected again
// through the Map methods. Rebuild treats a node without a mapping as having no value and fills it
// in, so it belongs after that step.
HOMELEX_IMPLEMENT_PERSISTENT(CCyclicStyles, "CCyclicStyles", 0)

namespace {

bool isCharStyle(const CTleaf& item)
{
    return dynamic_cast<const CcsiCharStyle*>(&item) != nullptr;
}

bool isParaStyle(const CTleaf& item)
{
    return dynamic_cast<const CcsiParaStyle*>(&item) != nullptr;
}

// The fallback's type comes from the map alone and is not deduced from the argument, which is why
// callers can pass a plain nullptr.
template <class Map, class Key>
auto valueOr(const Map& map, const Key& key, decltype(map.begin()->second) fallback)
{
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace

CCyclicStyles::CCyclicStyles() : m_charStyles(&isCharStyle), m_paraStyles(&isParaStyle) {}

CCyclicStyles::~CCyclicStyles() = default;

CcsiCharStyle* CCyclicStyles::GetStyle(const CcsiFragment* fragment) const
{
    return valueOr(m_styleMap, fragment, nullptr);
}

// Fragments with equal styles get the same pooled item, so a change made through the returned
// pointer would show in all of them.
CcsiCharStyle* CCyclicStyles::SetStyle(const CcsiFragment* fragment, const CcsiCharStyle& style)
{
    auto* pooled = static_cast<CcsiCharStyle*>(CTstorage::FindOrAdd(&m_charStyles, style));
    m_styleMap[fragment] = pooled;
    return pooled;
}

void CCyclicStyles::MapStyle(const CcsiFragment* fragment, CcsiCharStyle* pooled)
{
    m_styleMap[fragment] = pooled;
}

CcsiParaStyle* CCyclicStyles::GetParaStyle(const CcsiParagraph* paragraph) const
{
    return valueOr(m_paragraphMap, paragraph, nullptr);
}

CcsiParaStyle* CCyclicStyles::SetParaStyle(const CcsiParagraph* paragraph, const CcsiParaStyle& style)
{
    auto* pooled = static_cast<CcsiParaStyle*>(CTstorage::FindOrAdd(&m_paraStyles, style));
    m_paragraphMap[paragraph] = pooled;
    return pooled;
}

void CCyclicStyles::MapParaStyle(const CcsiParagraph* paragraph, CcsiParaStyle* pooled)
{
    m_paragraphMap[paragraph] = pooled;
}

// Each string is allocated on its own, so the returned pointer stays good while the list grows.
std::string* CCyclicStyles::GetText(const CcsiFragment* fragment) const
{
    auto found = m_textMap.find(fragment);
    return found == m_textMap.end() ? nullptr : m_texts[found->second].get();
}

std::string* CCyclicStyles::SetText(const CcsiFragment* fragment, std::string text)
{
    // The text is always appended, never put in place of the old one, so indexes held by other
    // fragments keep their meaning. A fragment at index 2 of five texts moves to index 5, and text
    // 2 stays in the list and is still stored.
    m_texts.push_back(std::make_unique<std::string>(std::move(text)));
    m_textMap[fragment] = m_texts.size() - 1;
    ++m_textCounter;
    return m_texts.back().get();
}

bool CCyclicStyles::MapText(const CcsiFragment* fragment, std::size_t index)
{
    // With three texts, index 3 is refused and the fragment keeps the mapping it had.
    if (index >= m_texts.size())
        return false;
    m_textMap[fragment] = index;
    return true;
}

int CCyclicStyles::TextIndexOf(const CcsiFragment* fragment) const
{
    auto found = m_textMap.find(fragment);
    return found == m_textMap.end() ? -1 : static_cast<int>(found->second);
}

// The bool tells a recorded count of 0 from no record; on false, count is left as the caller set
// it.
bool CCyclicStyles::GetTabCount(const CcsiTabFragment* fragment, std::uint16_t& count) const
{
    auto found = m_tabMap.find(fragment);
    if (found == m_tabMap.end())
        return false;
    count = found->second;
    return true;
}

void CCyclicStyles::SetTabCount(const CcsiTabFragment* fragment, std::uint16_t count)
{
    m_tabMap[fragment] = count;
}

void CCyclicStyles::Rebuild(const CCyclicSection& repetition, const EntryTexts* shown, bool refreshEntries)
{
    for (int p = 0; p < repetition.GetParagraphCount(); ++p) {
        CcsiParagraph* paragraph = repetition.GetParagraph(p)->GetParagraph();
        if (!paragraph)
            continue;
        // A style the slot holds already is the user's format for this
        // repetition (made in the editor, or read from a saved document):
        // it stays, as the texts do. Nodes without one start from the
        // template's.
        if (const CcsiParaStyle* own = paragraph->GetStyle(); own && !m_paragraphMap.count(paragraph))
            SetParaStyle(paragraph, *own);
        for (CTleaf* leaf = paragraph->GetHead(); leaf; leaf = paragraph->GetNext(leaf)) {
            auto* fragment = dynamic_cast<CcsiFragment*>(leaf);
            if (!fragment)
                continue;
            if (fragment->GetType() == CcsiFragment::Tab) {
                auto* tab = static_cast<CcsiTabFragment*>(fragment);
                if (!m_tabMap.count(tab))
                    SetTabCount(tab, tab->GetTabCount());
            }
            // An entry keeps what the layout showed for it in this
            // repetition (taken afresh when the answers changed since).
            const std::string* placed = fragment->GetType() == CcsiFragment::Entry && shown
                ? shown->Find(fragment, repetition.GetRepetition())
                : nullptr;
            // Every fragment leaves this branch with a text, even an empty one for a tab or for an
            // entry the layout showed nothing for. A later Rebuild then finds it mapped and
            // changes it only through the refresh branch.
            if (!m_textMap.count(fragment)) {
                // A text fragment starts from the template's text, so that a
                // repetition that was switched off when the slot was
                // refreshed does not come back empty.
                std::string text;
                if (fragment->GetType() == CcsiFragment::Text)
                    text = static_cast<CcsiTextFragment*>(fragment)->GetText();
                else if (placed)
                    text = *placed;
                SetText(fragment, std::move(text));
            } else if (placed && refreshEntries) {
                *GetText(fragment) = *placed;
            }
            if (const CcsiCharStyle* own = fragment->GetCharStyle(); own && !m_styleMap.count(fragment))
                SetStyle(fragment, *own);
        }
    }
}

// The one address is tried as each key type, and erasing a missing key does nothing. Pooled styles
// and texts stay, since other nodes may share them and removing a text would shift the indexes
// after it.
void CCyclicStyles::Forget(const void* node)
{
    // Keys are compared as addresses only: the node may be half destroyed.
    m_styleMap.erase(static_cast<const CcsiFragment*>(node));
    m_paragraphMap.erase(static_cast<const CcsiParagraph*>(node));
    m_textMap.erase(static_cast<const CcsiFragment*>(node));
    m_tabMap.erase(static_cast<const CcsiTabFragment*>(node));
}

void CCyclicStyles::Serialize(platform::Archive& ar)
{
    m_charStyles.Serialize(ar);
    m_paraStyles.Serialize(ar);
    if (ar.isStoring()) {
        // 65535 texts still fit the count word; 65536 would be written as 0.
        if (m_texts.size() > MaximumTexts)
            throw platform::CArchiveException(platform::CArchiveException::generic, "too many repetition texts");
        ar.writeWord(static_cast<std::uint16_t>(m_texts.size()));
        for (const auto& text : m_texts)
            ar.writeText(*text);
        return;
    }
    const std::uint16_t count = ar.readWord();
    m_texts.clear();
    // The old indexes refer to the list just cleared, so they go with it.
    m_textMap.clear();
    for (std::uint16_t i = 0; i < count; ++i)
        m_texts.push_back(std::make_unique<std::string>(ar.readText()));
    m_textCounter = count;
}
