// What the window tests share: a widget application, a scratch program
// folder for INI files, key presses and waiting for posted messages.
#pragma once

#include "platform/profile/Profile.h"
#include "platform/ui/GuiApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <string>
#include <unistd.h>

namespace uitest {

// A program folder of its own for the test's life (INI files land there).
class ScratchProgramFolder {
public:
    ScratchProgramFolder()
    {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path()
            / ("homelex-ui-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_path);
        // The program folder, the Windows folder and the configuration
        // folder (registration database) all lie in the scratch folder, and
        // the data folder of the desktop's registration below it.
        const std::filesystem::path data = m_path / "share";
        for (const auto& [name, value] :
             {std::pair{"HOMELEX_PROGRAM_DIR", m_path}, std::pair{"HOMELEX_WINDOWS_DIR", m_path},
              std::pair{"HOMELEX_CONFIG_DIR", m_path}, std::pair{"HOMELEX_DESKTOP_DIR", data}}) {
            const char* previous = std::getenv(name);
            m_previous.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
            ::setenv(name, value.c_str(), 1);
        }
        platform::Profile::clearCache();
    }
    ~ScratchProgramFolder()
    {
        for (const auto& [name, value] : m_previous) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
        platform::Profile::clearCache();
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_previous;
};

inline void processEvents(int milliseconds = 0)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < milliseconds);
}

// Runs events until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A key press and release as the keyboard delivers it to the focused
// widget of the window (or the widget itself when nothing has the focus).
inline void pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

} // namespace uitest
