// The head of a template's "DocInfo Stream", read without building the
// model: what the template catalogue lists. The version word is read but
// not tested, the base name and the three words after it are skipped.
// Failures arrive as the file exception (no such stream) or the archive
// exception (a short or damaged head), as for the whole template.
#pragma once

#include "platform/storage/Storage.h"

#include <cstdint>
#include <string>

struct CTemplateHead {
    std::uint16_t version = 0;
    std::string title;
    std::string variantName;
    std::string categoryCode;
    std::string description; // only when asked for
};

CTemplateHead ReadTemplateHead(platform::Storage& storage, bool withDescription);
