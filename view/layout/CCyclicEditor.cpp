// The repeating-section editor and "Cyclic Editor Stream" (see
// CCyclicEditor.h).
#include "view/layout/CCyclicEditor.h"

#include "view/layout/CCyclicSection.h"
#include "view/layout/CCyclicStyles.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CNodeIndexMap.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"
#include "model/TemplateClasses.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/ClassRegistry.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"

#include <algorithm>
#include <unordered_map>

using platform::Archive;
using platform::CArchiveException;

HOMELEX_IMPLEMENT_PERSISTENT(CCyclicEditor, "CCyclicEditor", 0)

namespace {

// What the stream writes for a fragment without a text in the slot.
constexpr std::uint16_t NoText = 0xFFFF;

// The paragraph-style word of a paragraph made in one repetition while
// editing: in the rows of that repetition its style number with the high
// bit set, in the rows of every other repetition this word (the paragraph
// is not laid out there, so it has no style of its own in them).
constexpr std::uint16_t AddedHere = 0x8000;
constexpr std::uint16_t NotInThisRepetition = 0xFFFF;
// The largest style number that the mark leaves room for.
constexpr std::uint16_t LargestMarkedStyle = 0x7FFE;

// The repeating sections that have paragraphs, in body order: the ones the
// stream has a record for.
std::vector<CcsiSection*> recordedSections(const ViewLayoutState* view)
{
    std::vector<CcsiSection*> sections;
    const CcsiDocInfo* root = view ? view->GetDocInfo() : nullptr;
    const CcsiScreens* body = root ? root->GetScreens() : nullptr;
    if (!body)
        return sections;
    for (CTleaf* s = body->GetHead(); s; s = body->GetNext(s)) {
        auto* section = dynamic_cast<CcsiSection*>(s);
        if (!section || !section->IsRepeating())
            continue;
        bool hasParagraph = false;
        for (CTleaf* p = section->GetHead(); p && !hasParagraph; p = section->GetNext(p))
            hasParagraph = dynamic_cast<CcsiParagraph*>(p) != nullptr;
        if (hasParagraph)
            sections.push_back(section);
    }
    return sections;
}

template <class Visit>
void forEachParagraph(CcsiSection& section, Visit&& visit)
{
    for (CTleaf* p = section.GetHead(); p; p = section.GetNext(p)) {
        if (auto* paragraph = dynamic_cast<CcsiParagraph*>(p))
            visit(*paragraph);
    }
}

template <class Visit>
void forEachFragment(CcsiParagraph& paragraph, Visit&& visit)
{
    for (CTleaf* f = paragraph.GetHead(); f; f = paragraph.GetNext(f)) {
        if (auto* fragment = dynamic_cast<CcsiFragment*>(f))
            visit(*fragment);
    }
}

} // namespace

void RegisterCyclicEditorClasses()
{
    RegisterTemplateClasses();
    platform::ClassRegistry::add(&CCyclicEditor::persistentClass);
    platform::ClassRegistry::add(&CCyclicStyles::persistentClass);
}

CCyclicEditor::CCyclicEditor()
{
    RegisterCyclicEditorClasses();
}

CCyclicEditor::CCyclicEditor(ViewLayoutState* view) : m_view(view)
{
    RegisterCyclicEditorClasses();
}

CCyclicEditor::~CCyclicEditor()
{
    while (!m_slots.empty())
        m_slots.pop_back();
}

CCyclicStyles* CCyclicEditor::GetSlot(int n) const
{
    return n > 0 && n < GetSlotCount() ? m_slots[static_cast<std::size_t>(n)].get() : nullptr;
}

CCyclicStyles& CCyclicEditor::EnsureSlot(std::uint16_t n)
{
    // Slots grow to the repetition asked for: a repetition that was never
    // laid out (it was switched off) must not leave a gap below it.
    if (m_slots.empty())
        m_slots.push_back(nullptr);
    while (m_slots.size() <= n)
        m_slots.push_back(std::make_unique<CCyclicStyles>());
    return *m_slots[n];
}

std::string* CCyclicEditor::GetFragmentText(const CcsiFragment* fragment, std::uint16_t n)
{
    if (n == 0)
        return nullptr;
    return EnsureSlot(n).GetText(fragment);
}

void CCyclicEditor::SetFragmentText(const CcsiFragment* fragment, std::string text, std::uint16_t n)
{
    if (n == 0)
        return;
    EnsureSlot(n).SetText(fragment, std::move(text));
}

CcsiCharStyle* CCyclicEditor::GetFragmentStyle(const CcsiFragment* fragment, std::uint16_t n) const
{
    if (n == 0)
        return fragment ? fragment->GetCharStyle() : nullptr;
    const CCyclicStyles* slot = GetSlot(n);
    return slot ? slot->GetStyle(fragment) : nullptr;
}

CcsiCharStyle* CCyclicEditor::SetFragmentStyle(CcsiCharStyle& style, std::uint16_t n, CcsiFragment* fragment)
{
    if (n == 0) {
        if (fragment)
            fragment->SetCharStyle(&style);
        return &style;
    }
    return EnsureSlot(n).SetStyle(fragment, style);
}

CcsiParaStyle* CCyclicEditor::GetParaStyle(const CcsiParagraph* paragraph, std::uint16_t n) const
{
    const CCyclicStyles* slot = GetSlot(n);
    return slot ? slot->GetParaStyle(paragraph) : nullptr;
}

CcsiParaStyle* CCyclicEditor::SetParaStyle(const CcsiParagraph* paragraph, std::uint16_t n, const CcsiParaStyle& style)
{
    if (n == 0)
        return nullptr;
    return EnsureSlot(n).SetParaStyle(paragraph, style);
}

std::uint16_t CCyclicEditor::GetTabCount(const CcsiTabFragment* fragment, std::uint16_t n) const
{
    std::uint16_t count = 0;
    const CCyclicStyles* slot = GetSlot(n);
    if (slot)
        slot->GetTabCount(fragment, count);
    return count;
}

bool CCyclicEditor::HasTabCount(const CcsiTabFragment* fragment, std::uint16_t n) const
{
    std::uint16_t count = 0;
    const CCyclicStyles* slot = GetSlot(n);
    return slot && slot->GetTabCount(fragment, count);
}

void CCyclicEditor::SetTabCount(const CcsiTabFragment* fragment, std::uint16_t n, std::uint16_t count)
{
    if (n == 0)
        return;
    EnsureSlot(n).SetTabCount(fragment, count);
}

int CCyclicEditor::ResetFromLayout(bool refreshEntries)
{
    CDocLayout* layout = m_view ? m_view->GetLayout() : nullptr;
    if (!layout)
        return 0;
    int blocks = 0;
    for (int s = 0; s < layout->GetSectionCount(); ++s) {
        const CSectionLayout* section = layout->GetSectionLayout(s);
        ++blocks;
        for (int n = 1; n <= section->GetRepetitionCount(); ++n) {
            ++blocks;
            EnsureSlot(static_cast<std::uint16_t>(n))
                .Rebuild(*section->GetRepetition(n), &layout->ShownEntryTexts(), refreshEntries);
        }
    }
    return blocks;
}

void CCyclicEditor::AddParagraph(const CcsiParagraph* paragraph, std::uint16_t repetition)
{
    RemoveAddedParagraph(paragraph);
    m_addedParagraphs.emplace_back(paragraph, repetition);
}

bool CCyclicEditor::FindAddedParagraph(const CcsiParagraph* paragraph, std::uint16_t& repetition) const
{
    for (const auto& [added, in] : m_addedParagraphs) {
        if (added == paragraph) {
            repetition = in;
            return true;
        }
    }
    return false;
}

void CCyclicEditor::RemoveAddedParagraph(const CcsiParagraph* paragraph)
{
    std::erase_if(m_addedParagraphs, [&](const auto& entry) { return entry.first == paragraph; });
}

// --- "Cyclic Editor Stream" -------------------------------------------------

void CCyclicEditor::SerializeStream(platform::Storage& storage, bool loading)
{
    namespace mode = platform::StorageMode;
    std::shared_ptr<platform::Stream> stream;
    const platform::StorageStatus status = loading
        ? storage.openStream(StreamName, mode::Read | mode::ShareExclusive, stream)
        : storage.createStream(StreamName, mode::Create | mode::ShareExclusive | mode::ReadWrite, stream);
    if (!platform::isSuccess(status) || !stream)
        platform::throwFileException(status, StreamName);
    if (loading && stream->size() == 0) {
        // Written while the view had nothing laid out: no repetition values.
        m_slots.clear();
        m_addedParagraphs.clear();
        return;
    }
    platform::StorageArchiveStream bytes(stream, StreamName);
    Archive ar(bytes, loading ? Archive::Mode::Load : Archive::Mode::Store);
    try {
        Serialize(ar);
    } catch (CArchiveException& e) {
        if (e.fileName().empty())
            e.setFileName(StreamName);
        throw;
    }
    ar.close();
}

void CCyclicEditor::ForgetNode(const void* node)
{
    for (const auto& slot : m_slots) {
        if (slot)
            slot->Forget(node);
    }
    std::erase_if(m_addedParagraphs, [node](const auto& added) { return added.first == node; });
}

void CCyclicEditor::Serialize(Archive& ar)
{
    if (ar.isStoring())
        Store(ar);
    else
        Load(ar);
}

void CCyclicEditor::Store(Archive& ar)
{
    if (!m_view || !m_view->GetLayout())
        return;
    if (m_view->GetViewState() == ViewLayoutState::StateDisplay)
        ResetFromLayout(m_view->AreEntryTextsStale());

    const std::vector<CcsiSection*> sections = recordedSections(m_view);
    std::vector<std::uint16_t> counts;
    std::uint16_t most = 0;
    for (CcsiSection* section : sections) {
        const CSectionLayout* layout = m_view->GetLayout()->SectionLayoutOf(section);
        const int count = layout ? layout->GetRepetitionCount() : 0;
        counts.push_back(static_cast<std::uint16_t>(std::min(count, 0xFFFF - 1)));
        most = std::max(most, counts.back());
    }
    // Every repetition written has its slot.
    if (most > 0)
        EnsureSlot(most);

    ar.writeWord(static_cast<std::uint16_t>(m_slots.size()));
    for (const auto& slot : m_slots)
        ar.writeObject(slot.get());

    for (std::size_t s = 0; s < sections.size(); ++s) {
        ar.writeWord(counts[s]);
        for (std::uint16_t i = 1; i <= counts[s]; ++i) {
            CCyclicStyles& slot = *m_slots[i];
            const auto paraStyles = BuildIndexMap(true, &slot.GetParaStylePool());
            const auto charStyles = BuildIndexMap(true, &slot.GetCharStylePool());
            forEachParagraph(*sections[s], [&](CcsiParagraph& paragraph) {
                const std::uint16_t style = paraStyles->NumberOf(slot.GetParaStyle(&paragraph));
                // A paragraph made in one repetition carries its mark in the
                // records themselves, so that the stream ends with them.
                std::uint16_t addedIn = 0;
                if (!FindAddedParagraph(&paragraph, addedIn))
                    ar.writeWord(style);
                else if (addedIn == i)
                    ar.writeWord(static_cast<std::uint16_t>(AddedHere | std::min(style, LargestMarkedStyle)));
                else
                    ar.writeWord(NotInThisRepetition);
                forEachFragment(paragraph, [&](CcsiFragment& fragment) {
                    std::uint16_t tab = NotATab;
                    std::uint16_t count = 0;
                    if (fragment.GetType() == CcsiFragment::Tab
                        && slot.GetTabCount(static_cast<CcsiTabFragment*>(&fragment), count))
                        tab = count;
                    ar.writeWord(tab);
                    const int text = slot.TextIndexOf(&fragment);
                    ar.writeWord(text < 0 ? NoText : static_cast<std::uint16_t>(text));
                    ar.writeWord(charStyles->NumberOf(slot.GetStyle(&fragment)));
                });
            });
        }
    }
}

void CCyclicEditor::Load(Archive& ar)
{
    // Read into new lists and taken over only when the whole stream was
    // read: a damaged stream leaves the editor and the view as they were.
    std::vector<std::unique_ptr<CCyclicStyles>> slots;
    const std::uint16_t slotCount = ar.readWord();
    for (std::uint16_t i = 0; i < slotCount; ++i) {
        std::unique_ptr<CCyclicStyles> slot = ar.readOwnedObject<CCyclicStyles>();
        if (i == 0)
            slots.push_back(nullptr);
        else
            slots.push_back(slot ? std::move(slot) : std::make_unique<CCyclicStyles>());
    }

    std::unordered_map<const CcsiSection*, std::uint16_t> repeatIndex;
    std::vector<std::uint16_t> repeatCounts;
    std::vector<std::pair<const CcsiParagraph*, std::uint16_t>> added;
    const std::vector<CcsiSection*> sections = recordedSections(m_view);
    for (CcsiSection* section : sections) {
        const std::uint16_t count = ar.readWord();
        // Repetition i is kept in slot i: a count beyond the slots read
        // names slots that do not exist.
        if (count > 0 && count >= slots.size())
            throw CArchiveException(CArchiveException::badIndex, "repetition count beyond the slots");
        repeatIndex[section] = static_cast<std::uint16_t>(repeatCounts.size());
        repeatCounts.push_back(count);
        // Per paragraph: the repetition whose rows mark it as made there,
        // and in how many rows it is marked as laid out nowhere else.
        std::unordered_map<const CcsiParagraph*, std::uint16_t> addedIn;
        std::unordered_map<const CcsiParagraph*, std::uint16_t> absent;
        for (std::uint16_t i = 1; i <= count; ++i) {
            CCyclicStyles& slot = *slots[i];
            const auto paraStyles = BuildIndexMap(false, &slot.GetParaStylePool());
            const auto charStyles = BuildIndexMap(false, &slot.GetCharStylePool());
            forEachParagraph(*section, [&](CcsiParagraph& paragraph) {
                std::uint16_t style = ar.readWord();
                if (style == NotInThisRepetition) {
                    ++absent[&paragraph];
                    style = 0;
                } else if (style & AddedHere) {
                    addedIn.try_emplace(&paragraph, i);
                    style = static_cast<std::uint16_t>(style & ~AddedHere);
                }
                if (auto* pooled = dynamic_cast<CcsiParaStyle*>(paraStyles->NodeAt(style)))
                    slot.MapParaStyle(&paragraph, pooled);
                forEachFragment(paragraph, [&](CcsiFragment& fragment) {
                    const std::uint16_t tab = ar.readWord();
                    const std::uint16_t text = ar.readWord();
                    const std::uint16_t charStyle = ar.readWord();
                    if (tab != NotATab && fragment.GetType() == CcsiFragment::Tab)
                        slot.SetTabCount(static_cast<CcsiTabFragment*>(&fragment), tab);
                    slot.MapText(&fragment, text);
                    if (auto* pooled = dynamic_cast<CcsiCharStyle*>(charStyles->NodeAt(charStyle)))
                        slot.MapStyle(&fragment, pooled);
                });
            });
        }
        // A paragraph marked in one repetition was made there; one laid
        // out in none of them was made among the section's own paragraphs.
        forEachParagraph(*section, [&](CcsiParagraph& paragraph) {
            auto here = addedIn.find(&paragraph);
            if (here != addedIn.end())
                added.emplace_back(&paragraph, here->second);
            else if (count > 0 && absent[&paragraph] == count)
                added.emplace_back(&paragraph, 0);
        });
    }

    // The stream's older form kept the paragraphs after the records: a
    // count, then each paragraph's number in the body and its repetition.
    // Only whole pairs are taken, and nothing after the records ever makes
    // the stream fail: damaged trailing bytes are left aside.
    std::uint8_t countBytes[2] = {0, 0};
    if (added.empty() && ar.readAvailable(countBytes, 2) == 2) {
        const std::uint16_t count = static_cast<std::uint16_t>(countBytes[0] | (countBytes[1] << 8));
        CcsiScreens* body = m_view && m_view->GetDocInfo() ? m_view->GetDocInfo()->GetScreens() : nullptr;
        const auto nodes = body ? BuildIndexMap(false, body) : nullptr;
        for (std::uint16_t i = 0; i < count; ++i) {
            std::uint8_t pair[4] = {0, 0, 0, 0};
            if (ar.readAvailable(pair, 4) != 4)
                break;
            const std::uint16_t number = static_cast<std::uint16_t>(pair[0] | (pair[1] << 8));
            const std::uint16_t repetition = static_cast<std::uint16_t>(pair[2] | (pair[3] << 8));
            // Only a paragraph of a repeating section can have been made
            // in one of its repetitions.
            auto* paragraph = nodes ? dynamic_cast<CcsiParagraph*>(nodes->NodeAt(number)) : nullptr;
            auto* section = paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
            if (section && section->IsRepeating() && std::none_of(added.begin(), added.end(), [&](const auto& entry) {
                    return entry.first == paragraph;
                }))
                added.emplace_back(paragraph, repetition);
        }
    }

    m_slots = std::move(slots);
    m_addedParagraphs = std::move(added);
    if (m_view)
        m_view->Repeats().Set(std::move(repeatIndex), std::move(repeatCounts));
}
