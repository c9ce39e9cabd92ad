// A video clip file as the screens' video window plays it: an AVI file
// (RIFF) with one video stream of Motion JPEG frames, each frame a JPEG
// picture, and the index of its frames. Written whole, in one go.
#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace MotionJpegAvi {

// Every frame must have the size of the first; framesPerSecond above 0.
// False with a reason when a frame cannot be coded or the file written.
bool write(const std::filesystem::path& file, const std::vector<QImage>& frames, int framesPerSecond,
           std::string* error);

} // namespace MotionJpegAvi
