// Program and kind folders.
#include "model/ProgramFolders.h"

#include "platform/files/PathLookup.h"
#include "platform/files/ProgramFolder.h"

namespace {

// Builds folder paths by adding a kind name to the program folder, which is looked up once and
// then shared. A separator is added only where missing, so C:/App becomes C:/App/ and then
// C:/App/CSI/.
std::string takeProgramFolder()
{
    std::string folder = platform::windowsText(platform::programFolder());
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\'))
        folder.push_back('/');
    return folder;
}

std::string kindFolder(const char* kind)
{
    return GetProgramFolder() + kind + "/";
}

} // namespace

const std::string& GetProgramFolder()
{
    // Set on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string folder = takeProgramFolder();
    return folder;
}

std::string GetCsiFolder()
{
    return kindFolder("CSI");
}
std::string GetBmpFolder()
{
    return kindFolder("BMP");
}
std::string GetAviFolder()
{
    return kindFolder("AVI");
}
std::string GetWavFolder()
{
    return kindFolder("WAV");
}
std::string GetHelpFolder()
{
    return kindFolder("HLP");
}
