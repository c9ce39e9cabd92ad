// The editor's snapshot (see EditorSnapshot.h).
#include "view/EditorSnapshot.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiDocInfo.h"
#include "model/ErrorReporter.h"

#include "platform/archive/Archive.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <utility>

namespace mode = platform::StorageMode;

namespace {

constexpr std::size_t ArchiveBufferSize = 512;

} // namespace

EditorSnapshot::EditorSnapshot()
{
    const platform::StorageStatus status = platform::CompoundFile::create(
        std::filesystem::path(), mode::DeleteOnRelease | mode::Create | mode::ShareExclusive | mode::ReadWrite,
        m_storage);
    if (!platform::isSuccess(status) || !m_storage) {
        m_storage.reset();
        ShowErrorText(CreateFailedText);
    }
}

EditorSnapshot::~EditorSnapshot() = default;

void EditorSnapshot::SerializeStylesStream(platform::Storage& storage, CTstorage& paragraphStyles,
                                           CTstorage& characterStyles, CTstorage& strings, bool loading)
{
    std::shared_ptr<platform::Stream> stream;
    const platform::StorageStatus status = loading
        ? storage.openStream(StylesStreamName, mode::Read | mode::ShareExclusive, stream)
        : storage.createStream(StylesStreamName, mode::Create | mode::ShareExclusive | mode::ReadWrite, stream);
    if (!platform::isSuccess(status) || !stream)
        platform::throwFileException(status, StylesStreamName);
    platform::StorageArchiveStream bytes(stream, StylesStreamName);
    // One archive for the three pools: class and object numbers run on
    // from one pool to the next.
    platform::Archive ar(bytes, loading ? platform::Archive::Mode::Load : platform::Archive::Mode::Store,
                         ArchiveBufferSize);
    strings.Serialize(ar);
    paragraphStyles.Serialize(ar);
    characterStyles.Serialize(ar);
    ar.close();
}

void EditorSnapshot::Take(ViewLayoutState& view)
{
    CcsiDocInfo* root = view.GetDocInfo();
    if (!m_storage || !root)
        return;
    SerializeStylesStream(*m_storage, *root->GetParaStylePool(), *root->GetCharStylePool(), *root->GetStringPool(),
                          false);
    root->SerializeScreens(*m_storage, false);
    root->SerializeFields(*m_storage, false);
    if (!view.GetCyclicEditor())
        view.ReplaceCyclicEditor(std::make_unique<CCyclicEditor>(&view));
    view.GetCyclicEditor()->SerializeStream(*m_storage, false);
    m_taken = true;
}

void EditorSnapshot::Restore(ViewLayoutState& view)
{
    CcsiDocInfo* root = view.GetDocInfo();
    if (!m_storage || !m_taken || !root)
        return;

    // The snapshot's trees, read beside the document's own.
    CcsiDocInfo incoming;
    SerializeStylesStream(*m_storage, *incoming.GetParaStylePool(), *incoming.GetCharStylePool(),
                          *incoming.GetStringPool(), true);
    incoming.SerializeScreens(*m_storage, true);
    incoming.SerializeFields(*m_storage, true);

    // Nothing may point into the trees that go: the layout is dropped
    // before they change.
    view.DropLayout();
    root->ExchangeEditableParts(incoming);

    // The repetitions' values refer to the paragraphs and fragments of the
    // restored body.
    auto restored = std::make_unique<CCyclicEditor>(&view);
    try {
        restored->SerializeStream(*m_storage, true);
    } catch (...) {
        root->ExchangeEditableParts(incoming);
        throw;
    }
    view.ReplaceCyclicEditor(std::move(restored));
    // `incoming` now holds the replaced trees and deletes them.
}
