// The clipboard between two processes on a real X display of the test's
// own (Xvfb): one copy of a small Qt program puts plain text and the
// program's own format on the clipboard through the platform layer, a
// second one reads them back. The text crosses as UTF-8 with the system's
// line breaks and arrives as the same Windows-1252 text; the format's
// bytes arrive unchanged.
#include "tests/shell/road/ScreenSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string Peer = std::string(HOMELEX_TEST_BINARY_DIR) + "/tests/clipboard_peer";

std::string hexOf(const std::string& bytes)
{
    std::string hex;
    char pair[3];
    for (unsigned char byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

// The peer that owns the clipboard, running until its input closes.
class Owner {
public:
    Owner(const std::string& display, const std::string& textHex, const std::string& formatHex)
    {
        int input[2];
        int output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            ::close(input[1]);
            ::close(output[0]);
            ::setenv("DISPLAY", display.c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::execl(Peer.c_str(), Peer.c_str(), "put", "Homelex 16 Content", textHex.c_str(), formatHex.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        m_input = input[1];
        // "ready" once the clipboard is its own.
        std::string line;
        pollfd wait{output[0], POLLIN, 0};
        while (::poll(&wait, 1, 20000) > 0) {
            char c = 0;
            if (::read(output[0], &c, 1) != 1 || c == '\n')
                break;
            line += c;
        }
        ::close(output[0]);
        m_ready = line == "ready";
    }
    ~Owner()
    {
        if (m_input >= 0)
            ::close(m_input);
        roadtest::stopChild(m_child);
    }
    bool isReady() const { return m_ready; }

private:
    pid_t m_child = -1;
    int m_input = -1;
    bool m_ready = false;
};

} // namespace

TEST(ClipboardAcrossProcesses, TextAndTheProgramsFormatReachAnotherProcess)
{
    if (!roadtest::toolExists("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed";
    roadtest::XServer x;
    ASSERT_TRUE(x.isRunning());

    const std::string text = "caf\xE9 \x93quoted\x94 \x80"
                             "5\r\nsecond line\twith a tab";
    const std::string format = std::string("\x02\x00\x00\x03"
                                           "Ann\xFF\x00",
                                           9);
    Owner owner(x.display(), hexOf(text), hexOf(format));
    ASSERT_TRUE(owner.isReady());

    auto peer = [&](const std::string& mode) {
        int status = -1;
        const std::string read =
            testsupport::commandOutput("DISPLAY=" + x.display() + " QT_QPA_PLATFORM=xcb timeout 60 " + Peer + " " + mode
                                           + " 'Homelex 16 Content' 2>/dev/null",
                                       &status);
        EXPECT_EQ(status, 0) << read;
        return read;
    };
    EXPECT_EQ(peer("get"), hexOf(text) + "\n" + hexOf(format) + "\n");
    // What a word processor pastes: UTF-8, one "\n" between lines.
    EXPECT_EQ(peer("utf8"),
              hexOf("caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC"
                    "5\nsecond line\twith a tab")
                  + "\n");
}
