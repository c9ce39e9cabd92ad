// Reading a category file (".CAT"): a compound file whose stream
// "Not A Tumor" (so spelled) holds, in the archive form, a text whose first
// character is the hot key, the description, the code, the name and the
// 32-bit order key, and whose four streams "16 Color Bitmap",
// "16 Color Goto Bitmap", "256 Color Bitmap" and "256 Color Goto Bitmap"
// hold BMP images. It does not write them (the sample builder does).
#pragma once

#include "document/CCatalogCategory.h"
#include "platform/archive/Archive.h"

#include <filesystem>
#include <string>

namespace CategoryFileStream {
inline constexpr const char* Info = "Not A Tumor";
inline constexpr const char* Pictures[CCatalogCategory::PictureCount] = {"16 Color Bitmap", "16 Color Goto Bitmap",
                                                                         "256 Color Bitmap", "256 Color Goto Bitmap"};
} // namespace CategoryFileStream

// Reads the texts and the order key of "Not A Tumor" into the category;
// texts longer than their field are cut. Archive exceptions pass through.
void ReadCategoryInfo(platform::Archive& archive, CCatalogCategory& category);

// Reads the whole file into the category (its file name is the part of
// `shownPath` after the last separator), or only its four pictures. FALSE
// when the file counts as unread: a file that does not open (reported with
// its path), a missing stream or an undecodable picture (not reported), or
// a read error (the exception report with the path). An unread file leaves
// the category without pictures.
bool ReadCategoryFile(const std::filesystem::path& file, const std::string& shownPath, CCatalogCategory& category,
                      bool whole);
