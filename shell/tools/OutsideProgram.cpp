// Starting outside programs (see OutsideProgram.h).

#include "shell/tools/OutsideProgram.h"

#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/process/ProgramLauncher.h"
#include "platform/text/Cp1252.h"

namespace shell {

// Turns a command and its parameter text into a started process or a message that says why there
// is none. SplitArguments makes the argument list that a caller passes on, ResolveProgram turns
// the command into a file, and StartOutsideProgram joins both with the working folder. The folder
// has to be resolved before the program, because a relative command is looked up from it.
std::vector<std::string> SplitArguments(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote must be tested before the single one, or it would end the quoted
            // part. So "say ""hi""" with its outer quotes becomes the one word say "hi".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                word += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t') {
            // The flag, not the length of the word, decides here, so a run of blanks adds no empty
            // words.
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '"') {
            // Setting inWord at the opening quote lets "" yield an empty argument. A quote in the
            // middle of a word does not split it: x"a b"y gives xa by.
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    // Stores the last word, which no blank follows; a quoted part left open ends here as well.
    if (inWord)
        words.push_back(word);
    return words;
}

std::filesystem::path ResolveProgram(const std::string& command, const std::filesystem::path& base)
{
    if (command.empty())
        return {};
    // A name without a separator is sought on PATH alone, and base plays no part.
    if (command.find_first_of("/\\") == std::string::npos)
        return platform::findOnPath(platform::nativePath(command).string());
    std::filesystem::path native = platform::nativePath(command);
    std::error_code error;
    // If the current folder cannot be read, from is empty and the relative path stays as it is.
    const std::filesystem::path from = base.empty() ? std::filesystem::current_path(error) : base;
    if (native.is_relative())
        native = from / native;
    // Names are found as the program finds its other files: ignoring case
    // where the exact name is not there.
    if (std::optional<std::filesystem::path> found = platform::resolvePath(native))
        return *found;
    // A path that matches nothing comes back as built, so a non-empty result does not prove that
    // the file exists.
    return native;
}

bool StartOutsideProgram(const std::string& command, const std::vector<std::string>& arguments,
                         const std::string& workingFolder, const std::string& failureText, unsigned style)
{
    std::filesystem::path folder;
    if (!workingFolder.empty()) {
        folder = platform::nativePath(workingFolder);
        if (std::optional<std::filesystem::path> found = platform::resolvePath(folder))
            folder = *found;
    }
    const std::filesystem::path program = ResolveProgram(command, folder);
    std::vector<std::string> nativeArguments;
    // Arguments arrive as Windows-1252 and are passed on as UTF-8: the byte E9 becomes C3 A9.
    for (const std::string& argument : arguments)
        nativeArguments.push_back(platform::cp1252ToUtf8(argument));
    // An empty path never reaches the launcher; it gets the code for a missing file and so takes
    // the same message route as a failed start.
    const int result = program.empty() ? platform::StartResult::FileNotFound
                                       : platform::startProgramIn(program, nativeArguments, folder);
    if (result > 31)
        return true;
    platform::showMessageBox(
        failureText + "\n\nThe program \"" + command + "\" " + platform::describeStartFailure(result) + ".", {}, style);
    return false;
}

} // namespace shell
