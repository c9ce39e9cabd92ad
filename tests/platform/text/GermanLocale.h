// Makes a German locale (decimal comma) current for a test, so that a test
// can show that number formatting and parsing ignore the user's locale.
// Uses an installed de_DE locale, else compiles one into a temporary folder
// with localedef; when neither works, available() is false and the test
// skips that case.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class GermanLocale {
public:
    GermanLocale()
    {
        m_previous = std::setlocale(LC_ALL, nullptr);
        if (trySet())
            return;
        m_folder = std::filesystem::temp_directory_path() / ("homelex-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (m_folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) >= 0) {
            setenv("LOCPATH", m_folder.c_str(), 1);
            trySet();
        }
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }
    bool available() const { return m_available; }

private:
    bool trySet()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_available = std::localeconv()->decimal_point[0] == ',';
                if (m_available)
                    return true;
            }
        }
        return false;
    }

    std::string m_previous;
    std::filesystem::path m_folder;
    bool m_available = false;
};
