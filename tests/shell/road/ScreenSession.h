// The real program on a real X display, for tests that use it as a person
// does: an Xvfb server of its own, the built homelex started on it over a
// program folder of the test (the shipped templates and pictures, nothing
// installed on a disc, the test's own settings), keys and clicks sent with
// xdotool (the X test extension, as a keyboard and a mouse send them), and
// the program's windows found by their titles. Everything it starts it
// stops again, by process id.
#pragma once

#include "tests/support/ShellCommand.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace roadtest {

namespace fs = std::filesystem;

inline bool toolExists(const char* tool)
{
    int status = -1;
    testsupport::commandOutput(std::string("command -v ") + tool + " >/dev/null 2>&1", &status);
    return status == 0;
}

inline void stopChild(pid_t& child)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(child, nullptr, WNOHANG) == child) {
            child = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    child = -1;
}

// An X server of its own. Xvfb chooses the display itself (-displayfd):
// it takes the first display whose lock it can create, atomically, and
// writes the number once it listens there, so two test programs starting
// servers at the same moment never share one, nor take the other's socket
// for their own.
class XServer {
public:
    XServer()
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_server = ::fork();
        if (m_server == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The number arrives as a line once the server is up; a server that
        // cannot start closes the pipe instead.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (m_server > 0 && ::poll(&wait, 1, 20000) > 0) {
            char c = 0;
            if (::read(ready[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(ready[0]);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            m_display = ":" + number;
        else
            stopChild(m_server);
    }
    ~XServer() { stopChild(m_server); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isRunning() const { return !m_display.empty(); }
    const std::string& display() const { return m_display; }

    // xdotool on this display; its standard output.
    std::string xdotool(const std::string& arguments, int* status = nullptr) const
    {
        return testsupport::commandOutput("DISPLAY=" + m_display + " xdotool " + arguments + " 2>/dev/null", status);
    }
    void keys(const std::string& keys) const { xdotool("key --delay 60 " + keys); }
    void type(const std::string& text) const { xdotool("type --delay 30 " + testsupport::shellQuoted(text)); }
    void click(int x, int y) const { xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1"); }

    // The titles of the visible windows.
    std::vector<std::string> titles() const
    {
        std::vector<std::string> found;
        const std::string ids = xdotool("search --onlyvisible --name .");
        std::size_t start = 0;
        while (start < ids.size()) {
            std::size_t end = ids.find('\n', start);
            const std::string id = ids.substr(start, end - start);
            if (!id.empty()) {
                std::string name = xdotool("getwindowname " + id);
                if (!name.empty() && name.back() == '\n')
                    name.pop_back();
                found.push_back(name);
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return found;
    }
    // Waits until a visible window has the title (a whole title, or a part
    // of one when `part` is set).
    bool waitForTitle(const std::string& title, bool part = false, int seconds = 20) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& shown : titles())
                if (part ? shown.find(title) != std::string::npos : shown == title)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    bool waitUntilGone(const std::string& title, int seconds = 20) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            bool shown = false;
            for (const std::string& name : titles())
                shown = shown || name == title;
            if (!shown)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // The first visible window with exactly that title; empty when there is
    // none. (xdotool takes a regular expression: the title's brackets and
    // dots are matched as themselves.)
    std::string windowId(const std::string& title) const
    {
        std::string pattern = "^";
        for (char c : title) {
            if (std::strchr("[](){}.*+?^$|\\", c))
                pattern += '\\';
            pattern += c;
        }
        const std::string ids = xdotool("search --onlyvisible --name " + testsupport::shellQuoted(pattern + "$"));
        return ids.substr(0, ids.find('\n'));
    }
    // Gives the window with that title the keyboard, as a window manager
    // does when the user clicks it (the tests' displays have none).
    bool focus(const std::string& title) const
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            // The window may be on its way still (or another took its title
            // a moment before it).
            const std::string id = windowId(title);
            if (id.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                continue;
            }
            xdotool("windowfocus --sync " + id);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (xdotool("getwindowfocus getwindowname") == title + "\n")
                return true;
        }
        return false;
    }
    // The geometry of the visible window with that title: x, y of its
    // client area on the screen.
    std::optional<std::pair<int, int>> windowOrigin(const std::string& title) const
    {
        const std::string id = windowId(title);
        if (id.empty())
            return std::nullopt;
        const std::string geometry = xdotool("getwindowgeometry --shell " + id);
        auto value = [&](const char* key) {
            const std::size_t at = geometry.find(std::string(key) + "=");
            return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + std::string(key).size() + 1);
        };
        return std::pair<int, int>{value("X"), value("Y")};
    }
    // A picture of the whole screen (ImageMagick's import).
    bool screenshot(const fs::path& file) const
    {
        int status = -1;
        testsupport::commandOutput("DISPLAY=" + m_display + " import -window root "
                                       + testsupport::shellQuoted(file.string()) + " 2>/dev/null",
                                   &status);
        return status == 0;
    }

    // The screen as the bytes of a picture, for telling whether it changed.
    std::string screenPicture() const
    {
        const fs::path file = fs::temp_directory_path() / ("homelex-screen" + m_display.substr(1) + ".png");
        if (!screenshot(file))
            return {};
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove(file);
        return bytes;
    }
    // Waits until two pictures in a row are the same (what the last input
    // started has been drawn); that picture.
    std::string waitForSteadyScreen(int seconds = 20) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        std::string last = screenPicture();
        while (std::chrono::steady_clock::now() < deadline) {
            std::string now = screenPicture();
            if (!now.empty() && now == last)
                return now;
            last = std::move(now);
        }
        return last;
    }
    // Waits until the screen differs from the picture.
    bool waitForScreenChange(const std::string& before, int seconds = 20) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string now = screenPicture();
            if (!now.empty() && now != before)
                return true;
        }
        return false;
    }
    // Keys that change what the screen shows (a new screen of buttons, the
    // next question): they are sent, and the step waits until the screen
    // has changed and settled, so that the next keys act on what came.
    // False when nothing changed.
    bool keysAndSettle(const std::string& keys) const
    {
        const std::string before = screenPicture();
        this->keys(keys);
        const bool changed = waitForScreenChange(before);
        waitForSteadyScreen();
        return changed;
    }
    // Waits until the window with that title has the keyboard (a dialog
    // just shown takes it a moment after it is mapped).
    bool waitForFocus(const std::string& title, int seconds = 20) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (xdotool("getwindowfocus getwindowname") == title + "\n")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    std::string m_display;
    pid_t m_server = -1;
};

// The built program on the display, in a program folder of its own, with
// settings of its own.
class Program {
public:
    Program(const XServer& server, const fs::path& builtFolder, const fs::path& scratch,
            const std::vector<std::string>& arguments = {})
        : m_folder(scratch / "program")
    {
        fs::create_directories(m_folder / "CSI");
        for (const auto& entry : fs::directory_iterator(builtFolder / "CSI"))
            fs::copy_file(entry.path(), m_folder / "CSI" / entry.path().filename());
        fs::create_directory_symlink(builtFolder / "BMP", m_folder / "BMP");
        fs::create_directory_symlink(builtFolder / "HLP", m_folder / "HLP");
        fs::create_directory_symlink(builtFolder / "AVI", m_folder / "AVI");
        // The settings of a first start, whatever runs of the built program
        // left in its own INI file: everything is installed beside it.
        std::ofstream(m_folder / "HOMELEX.INI") << "[Customer Information]\nINSTALL=Custom\n";
        fs::create_directories(scratch / "nodisc");
        const fs::path program = builtFolder / "homelex";
        m_child = ::fork();
        if (m_child == 0) {
            ::setenv("DISPLAY", server.display().c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::setenv("HOMELEX_PROGRAM_DIR", m_folder.c_str(), 1);
            ::setenv("HOMELEX_PROGRAM_DISC", (scratch / "nodisc").c_str(), 1);
            // The user's settings: the test's own, not those of the run's
            // other tests.
            ::setenv("HOMELEX_WINDOWS_DIR", (scratch / "settings").c_str(), 1);
            const std::string log = (scratch / "program.log").string();
            std::freopen(log.c_str(), "w", stdout);
            std::freopen(log.c_str(), "a", stderr);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~Program() { stopChild(m_child); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool isRunning() { return m_child > 0 && ::waitpid(m_child, nullptr, WNOHANG) == 0; }
    // Waits for the program to end by itself.
    bool waitForExit(int seconds)
    {
        for (int i = 0; i < seconds * 50; ++i) {
            if (::waitpid(m_child, nullptr, WNOHANG) == m_child) {
                m_child = -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    const fs::path& folder() const { return m_folder; }

private:
    fs::path m_folder;
    pid_t m_child = -1;
};

} // namespace roadtest
