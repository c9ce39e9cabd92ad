// The Ask the Expert screen's fixed content: the 11 category buttons (each
// a part of the expert background, with a video name that no row uses) and
// the 11 topics, each a picture shown at (278, 135) with hot spots that
// play a video explanation.
#pragma once

#include "platform/paint/Geometry.h"

#include <array>
#include <vector>

namespace shell {

struct ExpertCategoryRect {
    platform::Rect rect; // window coordinates
    const char* video; // empty: no video
};

struct ExpertHotSpot {
    const char* video; // ".AVI" is appended when it plays
    platform::Rect rect; // picture coordinates
};

struct ExpertTopic {
    const char* picture;
    std::vector<ExpertHotSpot> hotSpots;
};

inline constexpr platform::Point ExpertTopicOrigin{278, 135};
inline constexpr platform::Point ExpertVideoPlace{30, 230};

const std::array<ExpertCategoryRect, 11>& ExpertCategoryRects();
const std::array<ExpertTopic, 11>& ExpertTopics();

} // namespace shell
