// The older data files of the reader and address-store tests, written once
// per test program by make_legacy_fixtures.py (beside this file) into a
// temporary folder of its own, which goes when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace legacy_fixtures {

class Folder {
public:
    Folder()
        : m_path(std::filesystem::temp_directory_path() / ("homelex-legacy-fixtures-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
        const auto script =
            std::filesystem::path(HOMELEX_TEST_SOURCE_DIR "/tests/document/legacy") / "make_legacy_fixtures.py";
        const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + m_path.string() + "'";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("fixture generator failed: " + command);
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline const std::filesystem::path& folder()
{
    static const Folder generated;
    return generated.path();
}

inline std::filesystem::path file(const std::string& name)
{
    return folder() / name;
}

} // namespace legacy_fixtures
