// One catalogue category: its order key, its name (the browser's help
// keyword), the name of its category file, its description (the title of
// its page of documents), the code by which templates name it, the hot key
// of its button, its owned document array and its four owned pictures
// (16-colour button, 16-colour go-to, 256-colour button, 256-colour go-to).
// A record of the category array, moved with byte copies.
//
// The pictures are never written to the cache: the first picture being
// present marks a category whose file the current build found.
#pragma once

#include "document/CatalogPicture.h"
#include "platform/archive/Archive.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class CCatalogDocArray;

struct CCatalogCategory {
    static constexpr std::size_t NameRoom = 50;
    static constexpr std::size_t FileNameRoom = 260;
    static constexpr std::size_t DescriptionRoom = 60;
    static constexpr std::size_t CodeRoom = 15;

    enum Picture { Button16 = 0, Goto16 = 1, Button256 = 2, Goto256 = 3, PictureCount = 4 };

    std::uint32_t m_orderKey;
    char m_name[NameRoom];
    char m_fileName[FileNameRoom];
    char m_description[DescriptionRoom];
    char m_code[CodeRoom];
    std::uint8_t m_hotKey;
    CCatalogDocArray* m_documents; // owned; null when it has none
    CatalogPicture m_pictures[PictureCount];

    // Everything empty, nothing owned (nothing is released).
    void Clear();
    // Releases the four pictures and deletes the document array.
    void Free();

    std::uint32_t GetOrderKey() const { return m_orderKey; }
    const char* GetName() const { return m_name; }
    const char* GetFileName() const { return m_fileName; }
    const char* GetDescription() const { return m_description; }
    const char* GetCode() const { return m_code; }
    std::uint8_t GetHotKey() const { return m_hotKey; }
    CCatalogDocArray* GetDocuments() const { return m_documents; }
    const CatalogPicture& GetPicture(Picture which) const { return m_pictures[which]; }
    bool HasPictures() const { return m_pictures[Button16].IsPresent(); }

    // The button and go-to pictures in the art the display uses (16-colour
    // or 256-colour, by UseSixteenColorArt).
    const CatalogPicture& GetButtonDib() const;
    const CatalogPicture& GetGotoDib() const;

    void SetName(std::string_view text);
    void SetFileName(std::string_view text);
    void SetDescription(std::string_view text);
    void SetCode(std::string_view text);

    // The cache form: zstring file name, 32-bit order key, zstring name,
    // zstring description, zstring code, 8-bit hot key, a word that is 1
    // when a document list follows, and then the list.
    void Store(platform::Archive& archive) const;
    // A failed allocation of the document array throws the memory exception.
    void Load(platform::Archive& archive);
};
