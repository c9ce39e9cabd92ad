// The screen's video window on its failure paths: without the video device
// or without the clip nothing opens, and the other operations do nothing.

#include "ScreenTestSupport.h"

#include "platform/media/MediaDevice.h"
#include "platform/message/MessageBoxRecorder.h"
#include "shell/screens/CVideoWnd.h"
#include "shell/screens/MediaLocator.h"

#include <fstream>

using namespace shell;

namespace {

TEST(VideoWindow, NothingOpensWithoutTheDeviceOrTheClip)
{
    shelltest::prepare();
    platform::MessageBoxRecorder boxes{std::vector<int>(5, platform::IDCANCEL)};
    uitest::ScratchProgramFolder program;
    std::filesystem::create_directories(program.path() / "AVI");
    std::ofstream(program.path() / "AVI" / "intro.avi") << "RIFF";
    // A disc folder without the disc's marker: no program disc.
    const std::filesystem::path noDisc = program.path() / "nodisc";
    std::filesystem::create_directories(noDisc);
    ::setenv("HOMELEX_PROGRAM_DISC", noDisc.c_str(), 1);
    screentest::HostWindow host(320, 240);

    CloseMciDevices();
    ASSERT_EQ(GetVideoDeviceId(), 0);
    CVideoWnd video;
    EXPECT_FALSE(video.Open(&host, 10, 10, "intro.avi")) << "the file exists, the device does not";
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_FALSE(video.IsValid());
    video.Play();
    video.Stop();
    video.Show(true);
    EXPECT_FALSE(video.GetWindow().isPlaying());
    // A clip that is nowhere asks for the disc first; Cancel gives up.
    EXPECT_FALSE(video.Open(&host, 10, 10, "missing.avi"));
    EXPECT_EQ(boxes.requests().size(), 1u);
    ::unsetenv("HOMELEX_PROGRAM_DISC");
}

} // namespace
