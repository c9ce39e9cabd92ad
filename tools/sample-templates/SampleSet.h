// Everything the program ships to run on out of the box: the sample
// templates, their category files, and their help files copied from the
// source folder. Written into a program folder's kind folders "CSI" and
// "HLP".
#pragma once

#include "tools/sample-templates/CategoryFile.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace SampleSet {

struct SampleTemplate {
    const char* fileName; // "PROMNOTE.CSI"
    const char* helpFile; // "PROMNOTE.HLP", in the help folder
    std::function<void(TemplateBuilder&)> build;
};

const std::vector<SampleTemplate>& templates();
const std::vector<CategoryFile>& categories();

// Writes one template into the folder.
platform::StorageStatus writeTemplate(const SampleTemplate& sample, const std::filesystem::path& folder);

// Writes the templates and category files into programFolder/CSI, copies
// the help files named by the templates from helpSource into
// programFolder/HLP, and records in the program's INI file that everything
// is installed beside the program ("INSTALL" = "Custom"). False with a message on the first failure; files
// already written stay (each one is complete: a compound file is committed
// beside its old version and then takes its place).
bool writeAll(const std::filesystem::path& programFolder, const std::filesystem::path& helpSource, std::string* error);

} // namespace SampleSet
