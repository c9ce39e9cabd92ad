// Draws the pictures of the picture screens: the main screen's backgrounds
// and buttons (each with its normal, hover and pressed states) in 256 and
// 16 colours, the expert and introduction screens with the expert topics,
// and the category browser's backgrounds, arrows and buttons. Each picture
// is drawn at the size its script places it for and written as a BMP file
// with a 16- or 256-colour palette. Drawing text needs a Qt GUI
// application.
#pragma once

#include <QImage>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace ScreenPictures {

struct Picture {
    QString name; // file name in the "BMP" folder
    QImage image;
    int bitsPerPixel; // 4 or 8
};

std::vector<Picture> drawAll();

// Writes every picture into folder; false with a reason on failure.
bool writeAll(const std::filesystem::path& folder, std::string* error);

} // namespace ScreenPictures
