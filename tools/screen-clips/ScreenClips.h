// The video clips of the main screen and the expert help that tells the
// same answers: the introduction of the Welcome screen ("introf.avi"), the
// expert's introduction ("INTRO001.AVI") and one short answer for each
// question of the expert topics, by the clip names that the expert screen
// plays. Each clip is a few slides drawn as frames (the question, then its
// answer line by line) in the size of the box it plays in. The expert help
// file ("TARVEN.HLP", which the 16-colour art opens instead of the screen)
// holds every question with its answer. Drawing needs a Qt GUI
// application.
#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace ScreenClips {

struct Answer {
    const char* clip; // the clip's name without ".AVI"
    const char* question;
    const char* answer;
};

struct Category {
    const char* title; // as the expert screen's button shows it
    std::vector<Answer> answers;
};

// The expert's categories in the screen's order, with their answers.
const std::vector<Category>& expertCategories();

// The frames of a clip.
std::vector<QImage> introductionFrames();
std::vector<QImage> answerFrames(const Answer& answer);

// Writes every clip into folder (the program's "AVI" folder) and the expert
// help into helpFolder; false with a reason on failure.
bool writeAll(const std::filesystem::path& folder, const std::filesystem::path& helpFolder, std::string* error);

} // namespace ScreenClips
