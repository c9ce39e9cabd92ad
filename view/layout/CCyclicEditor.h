// The repeating-section editor: the values of every further repetition of
// the document's repeating sections, one slot (CCyclicStyles) per
// repetition number, slot n serving repetition n of all of them. Slot 0 is
// never used: repetition 0 keeps its values on the template's own nodes.
// It also remembers the paragraphs that were made inside a repeating
// section while editing, with the repetition each was made in, so that the
// layout shows such a paragraph in its own repetition only.
//
// The document saves it as "Cyclic Editor Stream": the slot count, the
// slots (slot 0 as a null reference, the others as "CCyclicStyles"
// objects), then for each repeating section with paragraphs, in body
// order, its repetition count r and, for each repetition 1..r, each
// paragraph's style number and each fragment's tab word (0x8000 for a
// fragment that is no tab), text number and style number. The stream ends
// with those rows. A paragraph made in one repetition carries its mark in
// them: in its own repetition's rows its style number has the high bit
// set, in every other repetition's rows it is 0xFFFF (it is not laid out
// there); a paragraph 0xFFFF in every row was made among the section's own.
// Streams of the older form kept the added paragraphs in a trailer after
// the rows instead (a count, then each paragraph's number in the body and
// its repetition); it is read when the rows carry no mark.
//
// The stream is outside input: slots must be new objects, numbers that
// point outside their lists give no value, and a repetition count beyond
// the slots read is refused. Bytes after the rows never make it fail:
// only the whole pairs of an older trailer are taken.
#pragma once

#include "platform/archive/PersistentObject.h"
#include "platform/storage/Storage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCyclicStyles;
class CcsiCharStyle;
class CcsiFragment;
class CcsiParaStyle;
class CcsiParagraph;
class CcsiTabFragment;
class ViewLayoutState;

namespace platform {
class Archive;
}

class CCyclicEditor : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CCyclicEditor)
public:
    static constexpr const char* StreamName = "Cyclic Editor Stream";
    static constexpr std::uint16_t NotATab = 0x8000;

    CCyclicEditor();
    explicit CCyclicEditor(ViewLayoutState* view);
    ~CCyclicEditor() override;

    // The number of slots (slot 0 included once there is any).
    int GetSlotCount() const { return static_cast<int>(m_slots.size()); }
    CCyclicStyles* GetSlot(int n) const;

    // The fragment's text in repetition n, null when none is recorded; the
    // slots grow to repetition n on the way.
    std::string* GetFragmentText(const CcsiFragment* fragment, std::uint16_t n);
    void SetFragmentText(const CcsiFragment* fragment, std::string text, std::uint16_t n);
    // n = 0: the fragment's own style; else the repetition's (null when
    // none is recorded).
    CcsiCharStyle* GetFragmentStyle(const CcsiFragment* fragment, std::uint16_t n) const;
    // n = 0: the style (a pooled item) becomes the fragment's own; else it
    // is pooled in slot n and recorded for the fragment there.
    CcsiCharStyle* SetFragmentStyle(CcsiCharStyle& style, std::uint16_t n, CcsiFragment* fragment);
    CcsiParaStyle* GetParaStyle(const CcsiParagraph* paragraph, std::uint16_t n) const;
    CcsiParaStyle* SetParaStyle(const CcsiParagraph* paragraph, std::uint16_t n, const CcsiParaStyle& style);
    // 0 when none is recorded.
    std::uint16_t GetTabCount(const CcsiTabFragment* fragment, std::uint16_t n) const;
    bool HasTabCount(const CcsiTabFragment* fragment, std::uint16_t n) const;
    void SetTabCount(const CcsiTabFragment* fragment, std::uint16_t n, std::uint16_t count);

    // Refreshes the slot of every repetition node of the view's screen
    // layout from it (the template's styles where none is kept; entries that have no
    // text get the one the layout showed, every entry does with
    // refreshEntries); the number of layout blocks walked.
    int ResetFromLayout(bool refreshEntries = true);

    // Paragraphs made inside a repeating section while editing.
    void AddParagraph(const CcsiParagraph* paragraph, std::uint16_t repetition);
    bool FindAddedParagraph(const CcsiParagraph* paragraph, std::uint16_t& repetition) const;
    void RemoveAddedParagraph(const CcsiParagraph* paragraph);
    std::size_t GetAddedParagraphCount() const { return m_addedParagraphs.size(); }
    // Every value of every slot kept for the node, and its added-paragraph
    // record, dropped: an edit deletes the node.
    void ForgetNode(const void* node);

    void serialize(platform::Archive& ar) override { Serialize(ar); }
    void Serialize(platform::Archive& ar);
    // Reads or writes "Cyclic Editor Stream" of the storage; a stream that
    // cannot be opened or created raises the file exception.
    void SerializeStream(platform::Storage& storage, bool loading);

private:
    CCyclicStyles& EnsureSlot(std::uint16_t n);
    void Store(platform::Archive& ar);
    void Load(platform::Archive& ar);

    ViewLayoutState* m_view = nullptr;
    std::vector<std::unique_ptr<CCyclicStyles>> m_slots;
    std::vector<std::pair<const CcsiParagraph*, std::uint16_t>> m_addedParagraphs;
};

// Enters the editor's classes in the archive's class registry.
void RegisterCyclicEditorClasses();
