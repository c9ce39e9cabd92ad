// The key of a font in the report's font cache: face, character height,
// weight, a style word and the italic and underline flags.
#pragma once

#include <cstdint>
#include <string>

struct ReportFontSpec {
    std::string face; // at most 31 characters are kept
    std::int16_t height = 0; // character height; the font is made with -height
    std::int16_t weight = 400;
    std::uint32_t style = 0; // takes part in matching only
    bool italic = false;
    bool underline = false;

    friend bool operator==(const ReportFontSpec&, const ReportFontSpec&) = default;
};
