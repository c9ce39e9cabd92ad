// Draws the pictures that present the program: the splash screen in its
// 256-colour form (bitmap 123, 520 x 315, with a palette of its own) and its
// 16-colour form (bitmap 184), the credits' logo (bitmap 152, 240 x 250, in
// 16 colours), the About box's icon (icon 2, 32 x 32), and the credits clip
// "CREDITS.AVI" that the 256-colour credits play: the roles and names
// rolling up under the emblem. Drawing text needs a Qt GUI application.
#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace ProgramPictures {

QImage splash256();
QImage splash16();
QImage creditsLogo();
QImage icon();
std::vector<QImage> creditsFrames();

// The pictures as the program's resources hold them (123.bmp, 184.bmp,
// 152.bmp, 2.png) into folder; false with a reason on failure.
bool writePictures(const std::filesystem::path& folder, std::string* error);
// The credits clip into the program's "AVI" folder.
bool writeCreditsClip(const std::filesystem::path& folder, std::string* error);

} // namespace ProgramPictures
