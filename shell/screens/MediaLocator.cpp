// The media locator, the program disc's cache and the media devices (see
// MediaLocator.h).

#include "shell/screens/MediaLocator.h"

#include "model/ErrorReporter.h"
#include "platform/files/PathLookup.h"
#include "platform/files/ProgramDisc.h"
#include "platform/files/ProgramFolder.h"
#include "platform/media/MediaDevice.h"
#include "platform/message/MessageBox.h"

namespace shell {

namespace {

// Finds media files by kind and bare name, and keeps the ids of the two media devices. A search
// tries the folder beside the program first and then the program disc, whose root is cached
// between calls and dropped as soon as a file is not found on it. The searches check the kind and
// the name before touching the file system, since the kind indexes the folder table directly. The
// device ids are separate state, set by OpenMciDevices and cleared by CloseMciDevices, with 0
// meaning closed.
struct KindFolders {
    const char* program;
    const char* disc;
};

// Indexed by the MediaKind values, so the order must match them: kind 3 is "HLP" beside the
// program and "WINHELP" on the disc. validKind takes its upper limit from this table.
constexpr KindFolders Folders[] = {
    {"BMP", "BMP"}, {"AVI", "AVI"}, {"WAV", "WAV"}, {"HLP", "WINHELP"}, {"TOUR", "WINTOUR"}, {"CSI", "CSI"},
};

std::optional<std::filesystem::path>& discCache()
{
    static std::optional<std::filesystem::path> disc;
    return disc;
}

int waveAudioDevice = 0;
int videoDevice = 0;

bool validKind(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(Folders));
}

// Names arrive from scripts and templates: only a plain file name may be
// joined to a kind folder, so that no name reaches outside it.
bool isBareFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // The colon test also refuses names with a drive, such as "C:A.BMP", which hold no separator.
    return name.find_first_of("/\\") == std::string::npos && name.find(':') == std::string::npos;
}

// The existing file in the folder, its name matched ignoring case (the
// exact name first: one look instead of a walk through the folder).
std::optional<std::filesystem::path> existingFile(const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path exact = folder / platform::nativePath(name);
    // With an error code argument a failed check returns false instead of throwing, and the search
    // goes on.
    std::error_code error;
    if (std::filesystem::is_regular_file(exact, error))
        return exact;
    std::optional<std::filesystem::path> found = platform::resolvePath(exact);
    if (!found || !std::filesystem::is_regular_file(*found, error))
        return std::nullopt;
    return found;
}

// The kind folder beside the program, looked up once per program folder.
std::filesystem::path programKindFolder(int kind)
{
    static std::filesystem::path cachedProgram;
    static std::filesystem::path cachedFolders[std::size(Folders)];
    const std::filesystem::path program = platform::programFolder();
    // A changed program folder makes all the cached kind folders stale, so they are cleared
    // together and looked up again on demand.
    if (program != cachedProgram) {
        cachedProgram = program;
        for (auto& folder : cachedFolders)
            folder.clear();
    }
    std::filesystem::path& folder = cachedFolders[kind];
    std::error_code error;
    // A cached folder that has since disappeared is looked up again too.
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        folder = platform::kindFolder(Folders[kind].program);
    return folder;
}

} // namespace

std::string ProgramKindFolder(int kind)
{
    return validKind(kind) ? Folders[kind].program : "";
}

std::string DiscKindFolder(int kind)
{
    return validKind(kind) ? Folders[kind].disc : "";
}

bool FindMediaFile(std::string& path, const std::string& name, int kind)
{
    if (!validKind(kind) || !isBareFileName(name))
        return false;
    // An installed copy wins over the one on the disc, so no prompt appears when the file is
    // beside the program.
    if (std::optional<std::filesystem::path> found = existingFile(programKindFolder(kind), name)) {
        path = found->string();
        return true;
    }
    return FindMediaOnProgramCd(path, name, kind, true);
}

bool FindInstalledMediaFile(std::string& path, const std::string& name, int kind)
{
    if (!validKind(kind) || !isBareFileName(name))
        return false;
    if (std::optional<std::filesystem::path> found = existingFile(programKindFolder(kind), name)) {
        path = found->string();
        return true;
    }
    return FindMediaOnProgramCd(path, name, kind, false);
}

// The inner loop obtains a disc and the outer loop looks for the file on it. If the cached disc
// has been taken out, the file lookup fails, the cache is dropped and, after Retry, the inner loop
// searches the drives afresh. With ask false the first miss ends the search. The path is written
// only on success.
bool FindMediaOnProgramCd(std::string& path, const std::string& name, int kind, bool ask)
{
    if (!validKind(kind) || !isBareFileName(name))
        return false;
    for (;;) {
        while (!discCache()) {
            std::filesystem::path root;
            if (FindOnProgramCd(root)) {
                discCache() = root;
                break;
            }
            // Only Retry continues; with any other answer the search fails.
            if (!ask || ReportErrorKind(ErrorKind::InsertDisc, name) != platform::IDRETRY)
                return false;
        }
        std::optional<std::filesystem::path> folder = platform::resolvePath(*discCache() / Folders[kind].disc);
        if (folder) {
            if (std::optional<std::filesystem::path> found = existingFile(*folder, name)) {
                path = found->string();
                return true;
            }
        }
        // Another disc may have been inserted: the next attempt looks at
        // every mounted medium again.
        discCache().reset();
        if (!ask || ReportErrorKind(ErrorKind::InsertDisc, name) != platform::IDRETRY)
            return false;
    }
}

bool FindOnProgramCd(std::filesystem::path& discRoot)
{
    std::optional<std::filesystem::path> disc = platform::findProgramDisc();
    if (!disc)
        return false;
    discRoot = *disc;
    return true;
}

std::optional<std::filesystem::path> CachedProgramDisc()
{
    return discCache();
}

void ForgetProgramDisc()
{
    discCache().reset();
}

// Either both devices end up open or neither does, so a caller need not clean up after a failure.
bool OpenMciDevices()
{
    waveAudioDevice = platform::MediaDevice::open("waveaudio");
    if (waveAudioDevice == 0) {
        platform::showMessageBox("Unable to open audio device.", "", platform::MB_OK | platform::MB_ICONSTOP);
        return false;
    }
    videoDevice = platform::MediaDevice::open("AVIVideo");
    if (videoDevice == 0) {
        // The audio device is already open here and has to be given back before the failure is
        // reported.
        platform::MediaDevice::close(waveAudioDevice);
        waveAudioDevice = 0;
        platform::showMessageBox("Unable to open video device.", "", platform::MB_OK | platform::MB_ICONSTOP);
        return false;
    }
    return true;
}

void CloseMciDevices()
{
    // Clearing each id after closing it makes a second call do nothing, and lets CVideoWnd::Open
    // see that the device is gone.
    if (videoDevice != 0) {
        platform::MediaDevice::close(videoDevice);
        videoDevice = 0;
    }
    if (waveAudioDevice != 0) {
        platform::MediaDevice::close(waveAudioDevice);
        waveAudioDevice = 0;
    }
}

int GetWaveAudioDeviceId()
{
    return waveAudioDevice;
}

int GetVideoDeviceId()
{
    return videoDevice;
}

// Does nothing; CVideoWnd::Play calls it before starting a clip.
void StopSound() {}

} // namespace shell
