// The editor's snapshot: everything the editor can change (the template
// root's body, fields and three pools, and the values of the repetitions
// in the repeating-section editor) written into a temporary compound file
// of the view when the editor is entered, so that Restore and the return
// to the interview drop every change made since. The answers live in the
// answer store and are not part of it.
//
// The file holds four streams, each written through its own archive:
// "Document Styles Stream" (the string, paragraph-style and
// character-style pools, in that order, through one archive), "Screens
// Stream", "Fields Stream" (the template root's own forms) and "Cyclic
// Editor Stream" (the repeating-section editor's). Each snapshot creates
// them anew.
//
// Restoring reads the pools, the body and the fields into new objects and
// puts them into the root only when all three were read; should the
// repetitions' stream then fail, the root gets its own parts back. A
// failed read (reported by the exception it raises) therefore leaves the
// document as it was, never an empty body that a later Save would write.
//
// The snapshot never goes into a saved document; the file is removed when
// the snapshot goes.
#pragma once

#include "platform/storage/Storage.h"

#include <memory>

class CTstorage;
class ViewLayoutState;

class EditorSnapshot {
public:
    static constexpr const char* StylesStreamName = "Document Styles Stream";
    static constexpr const char* CreateFailedText = "Failed creating temporary storage file.";

    // Makes the temporary file; when that fails the user is told, and the
    // snapshot has no storage (taking and restoring then do nothing).
    EditorSnapshot();
    ~EditorSnapshot();
    EditorSnapshot(const EditorSnapshot&) = delete;
    EditorSnapshot& operator=(const EditorSnapshot&) = delete;

    bool HasStorage() const { return m_storage != nullptr; }
    platform::Storage* GetStorage() const { return m_storage.get(); }
    // A snapshot was taken into the storage.
    bool IsTaken() const { return m_taken; }

    // Writes the four streams from the view's document and its
    // repeating-section editor. A stream that cannot be created raises the
    // file exception; archive errors propagate.
    void Take(ViewLayoutState& view);
    // Replaces the view's document body, fields and pools, and its
    // repeating-section editor, by the snapshot's; the view's layout is
    // dropped first. Raises what reading raises, with the document as it
    // was.
    void Restore(ViewLayoutState& view);

    // "Document Styles Stream" of the storage: the three pools stored or
    // loaded (into the given, empty pools) through one archive. A stream
    // that cannot be opened or created raises the file exception.
    static void SerializeStylesStream(platform::Storage& storage, CTstorage& paragraphStyles,
                                      CTstorage& characterStyles, CTstorage& strings, bool loading);

private:
    std::shared_ptr<platform::Storage> m_storage;
    bool m_taken = false;
};
