// The media locator: turns a bare file name and a media kind into the full
// path of the file, in the kind's folder beside the program or, failing
// that, in the kind's folder at the root of the program disc (asking for
// the disc while it cannot be found). Also the two media devices that stay
// open for the program's run, and the sound stop that screens call before
// they change. It does not load or play anything.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace shell {

namespace MediaKind {
inline constexpr int Bitmap = 0;
inline constexpr int Video = 1;
inline constexpr int Wave = 2;
inline constexpr int Help = 3;
inline constexpr int Tour = 4;
inline constexpr int Template = 5;
} // namespace MediaKind

// The folder of a kind beside the program and on the disc; empty for a kind
// outside 0 to 5.
std::string ProgramKindFolder(int kind);
std::string DiscKindFolder(int kind);

// TRUE when the file exists; path then holds its full path. FALSE when it
// is in neither place and the user gave up (Cancel in the insert-disc
// prompt), for a kind outside 0 to 5, and for a name that is not a bare file
// name (one holding a folder separator or naming "." or ".."), since names
// come from scripts and templates.
bool FindMediaFile(std::string& path, const std::string& name, int kind);
// The same search without ever asking for the disc: beside the program, or
// on a program disc that is in a drive now. For what may be missing from
// every disc (the tour, which does not ship), where asking would loop.
bool FindInstalledMediaFile(std::string& path, const std::string& name, int kind);
// The disc half of the search; ask FALSE never prompts.
bool FindMediaOnProgramCd(std::string& path, const std::string& name, int kind, bool ask);
// TRUE and the disc's root folder when a mounted program disc is found.
bool FindOnProgramCd(std::filesystem::path& discRoot);
// The disc found last by FindMediaOnProgramCd, kept for the run.
std::optional<std::filesystem::path> CachedProgramDisc();
void ForgetProgramDisc();

// Opens "waveaudio" and then "AVIVideo" by type; a failure shows its
// message and leaves both closed. Closing closes what is open.
bool OpenMciDevices();
void CloseMciDevices();
int GetWaveAudioDeviceId();
int GetVideoDeviceId();
// Stops wave playback; nothing in the program starts any.
void StopSound();

} // namespace shell
