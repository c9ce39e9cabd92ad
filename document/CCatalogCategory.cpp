// A catalogue category.
#include "document/CCatalogCategory.h"

#include "document/CCatalogDocArray.h"
#include "document/CatalogText.h"
#include "model/SixteenColorArt.h"
#include "platform/archive/CMemoryException.h"

#include <cstring>
#include <new>

// Sets up, releases and caches one category record. The record has no constructor or destructor,
// so Clear must come before any other use, and Free before the record is dropped or cleared again,
// or its documents and pictures are lost. Store and Load must keep the same field order. Pictures
// are not stored, so a category from the cache normally has none until its file is read.
void CCatalogCategory::Clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

void CCatalogCategory::Free()
{
    for (CatalogPicture& picture : m_pictures)
        FreeDib(picture);
    delete m_documents;
    // With the pointer null, a second Free deletes no documents twice.
    m_documents = nullptr;
}

const CatalogPicture& CCatalogCategory::GetButtonDib() const
{
    return m_pictures[UseSixteenColorArt() ? Button16 : Button256];
}

const CatalogPicture& CCatalogCategory::GetGotoDib() const
{
    return m_pictures[UseSixteenColorArt() ? Goto16 : Goto256];
}

void CCatalogCategory::SetName(std::string_view text)
{
    SetCatalogText(m_name, NameRoom, text);
}

void CCatalogCategory::SetFileName(std::string_view text)
{
    SetCatalogText(m_fileName, FileNameRoom, text);
}

void CCatalogCategory::SetDescription(std::string_view text)
{
    SetCatalogText(m_description, DescriptionRoom, text);
}

void CCatalogCategory::SetCode(std::string_view text)
{
    SetCatalogText(m_code, CodeRoom, text);
}

void CCatalogCategory::Store(platform::Archive& archive) const
{
    WriteZString(archive, m_fileName);
    archive.writeDword(m_orderKey);
    WriteZString(archive, m_name);
    WriteZString(archive, m_description);
    WriteZString(archive, m_code);
    archive.writeByte(m_hotKey);
    archive.writeWord(m_documents != nullptr ? 1 : 0);
    if (m_documents != nullptr)
        m_documents->Store(archive);
}

void CCatalogCategory::Load(platform::Archive& archive)
{
    ReadZString(archive, m_fileName, FileNameRoom);
    m_orderKey = archive.readDword();
    ReadZString(archive, m_name, NameRoom);
    ReadZString(archive, m_description, DescriptionRoom);
    ReadZString(archive, m_code, CodeRoom);
    m_hotKey = archive.readByte();
    if (archive.readWord() != 0) {
        // An array already present is loaded into, so a record that was never cleared would use an
        // undefined pointer here.
        if (m_documents == nullptr) {
            m_documents = new (std::nothrow) CCatalogDocArray;
            if (m_documents == nullptr)
                throw platform::CMemoryException();
        }
        m_documents->Load(archive);
    }
    // A category coded "Misc" asks the built-in pictures for its art; the
    // program has none of those names, so it keeps none until its category
    // file is read.
    if (std::strcmp(m_code, "Misc") == 0) {
        static constexpr const char* MiscPictures[PictureCount] = {"MISC1.BMP", "GO_MISC.BMP", "MISC1.BMP",
                                                                   "GO_MISC.BMP"};
        for (int i = 0; i < PictureCount; ++i) {
            // The loop starts with Button16, the one picture HasPictures tests. If that first name
            // is not found, nothing is loaded and the category still counts as not found by this
            // build.
            if (!LoadDibResource(MiscPictures[i], m_pictures[i]))
                break;
        }
    }
}
