// Reading the head of a template file for the catalogue: the title, the
// variant name, the category code and, when asked, the description, taken
// from the start of its "DocInfo Stream" without loading the template.
// A file that does not open as a compound file is reported (storage status
// with its path) when the caller asks for it; a missing stream or a damaged
// head is never reported.
#pragma once

#include "model/TemplateHead.h"

#include <filesystem>
#include <string>

enum class HeadReport { StorageErrors, Silent };

// `file` is the native path, `shownPath` the path the report names.
bool ReadCatalogTemplateHead(const std::filesystem::path& file, const std::string& shownPath, HeadReport report,
                             bool withDescription, CTemplateHead& head);
