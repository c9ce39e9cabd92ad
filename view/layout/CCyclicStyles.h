// One repetition slot of the repeating-section editor: for repetition n of
// every repeating section at once, the values that the editor can change
// per repetition, keyed by the template's nodes: each fragment's character
// style and text, each paragraph's style and each tab fragment's count.
// (The fonts its styles are drawn with belong to each layout, made for its
// device.)
//
// Styles are items of the slot's own two pools (find-or-add: equal styles
// are shared); texts are owned by the slot's text list, in the order they
// were recorded. Its stored form (class "CCyclicStyles", schema 0) is the
// slot body of "Cyclic Editor Stream": the character-style pool, the
// paragraph-style pool, the text count and the texts.
//
// Not the repetition's layout (CCyclicSection) and not its answers, which
// stay in the document's answer store.
#pragma once

#include "model/CTstorage.h"

#include "platform/archive/PersistentObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCyclicSection;
class EntryTexts;
class CcsiCharStyle;
class CcsiFragment;
class CcsiParaStyle;
class CcsiParagraph;
class CcsiTabFragment;

namespace platform {
class Archive;
}

class CCyclicStyles : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CCyclicStyles)
public:
    // Beyond this the stored form's 16-bit text count would wrap.
    static constexpr std::size_t MaximumTexts = 0xFFFF;

    CCyclicStyles();
    ~CCyclicStyles() override;

    CcsiCharStyle* GetStyle(const CcsiFragment* fragment) const;
    // Pools the style (an equal pooled one is shared) and maps the fragment
    // to the pooled item, which it returns.
    CcsiCharStyle* SetStyle(const CcsiFragment* fragment, const CcsiCharStyle& style);
    void MapStyle(const CcsiFragment* fragment, CcsiCharStyle* pooled);
    CcsiParaStyle* GetParaStyle(const CcsiParagraph* paragraph) const;
    CcsiParaStyle* SetParaStyle(const CcsiParagraph* paragraph, const CcsiParaStyle& style);
    void MapParaStyle(const CcsiParagraph* paragraph, CcsiParaStyle* pooled);

    std::string* GetText(const CcsiFragment* fragment) const;
    // Records a new text for the fragment (the slot keeps it).
    std::string* SetText(const CcsiFragment* fragment, std::string text);
    // The fragment shows the slot's text at that index; false when there
    // is no such text.
    bool MapText(const CcsiFragment* fragment, std::size_t index);
    // The index of the fragment's text in the text list; -1 when none.
    int TextIndexOf(const CcsiFragment* fragment) const;
    std::size_t GetTextCount() const { return m_texts.size(); }

    bool GetTabCount(const CcsiTabFragment* fragment, std::uint16_t& count) const;
    void SetTabCount(const CcsiTabFragment* fragment, std::uint16_t count);

    // Drops every value kept for the node (a fragment or a paragraph that
    // an edit deletes), so that no key outlives it.
    void Forget(const void* node);

    CTstorage& GetCharStylePool() { return m_charStyles; }
    CTstorage& GetParaStylePool() { return m_paraStyles; }

    // Every node of the repetition gets the template's own style when the
    // slot has none for it; styles, texts and tab counts recorded before
    // stay (a format made in one repetition survives Save and Open). An entry without a text
    // gets the one the layout showed for it (`shown`), and with
    // refreshEntries an entry's text is replaced by that one.
    void Rebuild(const CCyclicSection& repetition, const EntryTexts* shown = nullptr, bool refreshEntries = false);

    void serialize(platform::Archive& ar) override { Serialize(ar); }
    void Serialize(platform::Archive& ar);

private:
    std::unordered_map<const CcsiFragment*, CcsiCharStyle*> m_styleMap;
    std::unordered_map<const CcsiParagraph*, CcsiParaStyle*> m_paragraphMap;
    std::unordered_map<const CcsiFragment*, std::size_t> m_textMap;
    std::vector<std::unique_ptr<std::string>> m_texts;
    std::unordered_map<const CcsiTabFragment*, std::uint16_t> m_tabMap;
    CTstorage m_charStyles;
    CTstorage m_paraStyles;
    std::uint16_t m_textCounter = 0;
};
