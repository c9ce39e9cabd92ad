// One sale, as four older versions of the program kept it: a data file of
// version 5, 6.0, 6.2 and 7.0 each, with the answers laid out in records as
// that version laid them out, its safekeeping notes and (from version 6 on)
// its note, and the conversion map of each version that the bill of sale
// template carries. The samples ship the four files so that a new user can
// open one and see it converted; the tests convert them and compare what
// the new document holds with what is listed here.
#pragma once

#include "tools/sample-templates/BillOfSaleTemplate.h"
#include "tools/template-builder/TemplateBuilder.h"

#include "platform/variant/Variant.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace OlderBillOfSaleFiles {

// The folder of the program folder that holds the older files.
inline constexpr const char* Folder = "OLDFILES";

struct OlderFile {
    const char* fileName; // "SALE60.VRD"
    std::uint16_t version; // 0x0500 for version 5, 0x0600, 0x0602, 0x0700
    const char* mapStream; // the map of the template that converts it
};
const std::vector<OlderFile>& files();

// The conversion maps of every version, into the template.
void addConversionMaps(TemplateBuilder& builder);

// Writes the file (replacing one of that name).
bool write(const OlderFile& file, const std::filesystem::path& path);
// Writes every file into programFolder/OLDFILES.
bool writeAll(const std::filesystem::path& programFolder, std::string* error);

// What a converted file holds, the same for every version: a field's
// answer at a repeat index.
struct ConvertedAnswer {
    BillOfSale::Field field;
    std::uint16_t repeat;
    platform::Variant value;
};
std::vector<ConvertedAnswer> convertedAnswers();

// The safekeeping notes, as the converted document's summary information
// holds them.
struct ConvertedNotes {
    std::string title;
    std::string author;
    std::string comments; // with the note of versions 6 and 7 after it
    std::string dateSigned;
    std::string signedLocation;
    std::string reviewPlan;
    std::string myCopies;
    std::string givenTo;
};
ConvertedNotes convertedNotes(std::uint16_t version);

} // namespace OlderBillOfSaleFiles
