// What the tests of the Tools and Online menus share: a folder that stands
// as the whole PATH while a test runs, and recorder programs put there that
// write the folder they run in and each argument they get into a record
// file beside them, which the test waits for.
#pragma once

#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>

namespace outsidetest {

class PathFolder {
public:
    // The folder is the only entry of PATH (so that the system's own
    // programs, xdg-open among them, are not found), or the first one.
    explicit PathFolder(bool only = true)
    {
        const char* previous = std::getenv("PATH");
        m_previous = previous ? std::optional<std::string>(previous) : std::nullopt;
        const std::string path =
            only || !previous ? m_folder.path().string() : m_folder.path().string() + ":" + previous;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathFolder()
    {
        if (m_previous)
            ::setenv("PATH", m_previous->c_str(), 1);
        else
            ::unsetenv("PATH");
    }
    PathFolder(const PathFolder&) = delete;
    PathFolder& operator=(const PathFolder&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }

    // A program of that name that records its run into name + ".record"
    // and ends with the status given.
    std::filesystem::path addRecorder(const std::string& name, int status = 0) const
    {
        return writeRecorder(m_folder.path() / name, status);
    }
    // A file of that name that may not be run.
    std::filesystem::path addPlainFile(const std::string& name) const
    {
        const std::filesystem::path file = m_folder.write(name, "not a program\n");
        ::chmod(file.c_str(), 0644);
        return file;
    }

    static std::filesystem::path recordOf(const std::filesystem::path& program) { return program.string() + ".record"; }

    static std::filesystem::path writeRecorder(const std::filesystem::path& program, int status = 0)
    {
        std::filesystem::create_directories(program.parent_path());
        const std::string record = recordOf(program).string();
        std::ofstream(program, std::ios::binary | std::ios::trunc)
            << ("#!/bin/sh\n"
                "{ printf 'folder=%s\\n' \"$(pwd)\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \""
                + record + ".part\"\n/bin/mv \"" + record + ".part\" \"" + record + "\"\nexit " + std::to_string(status)
                + "\n");
        ::chmod(program.c_str(), 0755);
        return program;
    }

private:
    TemporaryFolder m_folder;
    std::optional<std::string> m_previous;
};

// The record of a recorder's run, once it is there; empty after the time.
inline std::string waitForRecord(const std::filesystem::path& program, int milliseconds = 60000)
{
    const std::filesystem::path record = PathFolder::recordOf(program);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(record) ? TemporaryFolder::read(record) : std::string();
}

} // namespace outsidetest
