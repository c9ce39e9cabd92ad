// Media devices open by type and close again; switched off, none opens;
// the video window refuses a missing clip, a closed video device and a
// device of the wrong type, and its operations do nothing without a clip.

#include "platform/media/MediaDevice.h"
#include "platform/media/VideoWindow.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace platform;

namespace {

class Media : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ::unsetenv("HOMELEX_NO_MEDIA");
        parent.createPlainWindow(nullptr, true);
    }
    void TearDown() override { ::unsetenv("HOMELEX_NO_MEDIA"); }
    Window parent;
};

TEST_F(Media, DevicesOpenByTypeAndSwitchedOffNoneOpens)
{
    int video = MediaDevice::open("AVIVideo");
    if (video == 0)
        GTEST_SKIP() << "no multimedia support in this build";
    EXPECT_TRUE(MediaDevice::isOpen(video));
    EXPECT_EQ(MediaDevice::typeOf(video), "AVIVIDEO");
    EXPECT_EQ(MediaDevice::open("cdaudio"), 0);
    MediaDevice::close(video);
    EXPECT_FALSE(MediaDevice::isOpen(video));
    ::setenv("HOMELEX_NO_MEDIA", "1", 1);
    EXPECT_EQ(MediaDevice::open("AVIVideo"), 0);
    EXPECT_EQ(MediaDevice::open("waveaudio"), 0);
}

TEST_F(Media, TheVideoWindowRefusesWhatItCannotPlay)
{
    std::filesystem::path clip =
        std::filesystem::temp_directory_path() / ("clip-" + std::to_string(::getpid()) + ".avi");
    std::ofstream(clip) << "not a video";
    int video = MediaDevice::open("AVIVideo");
    int audio = MediaDevice::open("waveaudio");
    VideoWindow window;
    EXPECT_FALSE(window.open(&parent, Point{0, 0}, clip.string() + ".missing", video));
    EXPECT_FALSE(window.open(&parent, Point{0, 0}, clip, 0));
    if (audio != 0) {
        EXPECT_FALSE(window.open(&parent, Point{0, 0}, clip, audio));
    }
    EXPECT_FALSE(window.isOpen());
    window.play();
    window.stop();
    EXPECT_FALSE(window.isPlaying());
    MediaDevice::close(video);
    MediaDevice::close(audio);
    std::filesystem::remove(clip);
}

} // namespace
