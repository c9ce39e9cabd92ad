// A category file (".CAT") of the template catalogue: a compound file whose
// stream "Not A Tumor" (so spelled) holds the category's hot key,
// description, code, name and order key in the archive form, and four BMP
// pictures: the category button and the go-to item, each in 16 and in 256
// colours.
#pragma once

#include "platform/storage/StorageStatus.h"

#include <QColor>

#include <cstdint>
#include <filesystem>
#include <string>

struct CategoryFile {
    std::string fileName; // "LOANS.CAT"
    char hotKey = 0; // the key of the category's button
    std::string description; // the title of its list of documents
    std::string code; // templates name their category by it
    std::string name; // the help keyword of the category
    std::uint32_t orderKey = 0;
    QColor colour; // of its pictures

    // The stream names, in the order the catalogue reads them.
    static constexpr const char* InfoStream = "Not A Tumor";
    static constexpr const char* PictureStreams[4] = {"16 Color Bitmap", "16 Color Goto Bitmap", "256 Color Bitmap",
                                                      "256 Color Goto Bitmap"};

    // Writes the file into the folder (replacing one of that name). Needs a
    // Qt GUI application for the pictures' text.
    platform::StorageStatus write(const std::filesystem::path& folder) const;
};
