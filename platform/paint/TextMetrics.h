// The measurements of the font selected into a device context, in the
// context's logical units (as the drawing code reads them after selecting a
// font: height, ascent, descent, leading, average and widest character).
#pragma once

namespace platform {

struct TextMetrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0; // height - character height
    int externalLeading = 0; // extra space the font asks for between lines
    int averageCharWidth = 0;
    int maxCharWidth = 0;
    int weight = 0;
    bool italic = false;
    bool underlined = false;
    bool struckOut = false;
    bool fixedPitch = false;
};

} // namespace platform
