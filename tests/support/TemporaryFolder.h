// A fresh folder for one test, removed with everything in it at the end,
// and a scoped environment variable to point a service at it.
#pragma once

#include "tests/support/FileBytes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

// Both classes tie a change outside the program's own objects to a scope: the constructor makes it
// and the destructor undoes it. Neither can be copied, since a second copy would undo the same
// change again. Where a variable names a folder, declare the folder first: destruction runs in
// reverse, so the variable is restored before the folder goes.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "homelex-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern holds the real folder name only
        // after this call.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        // The error_code overloads report failures here instead of throwing; an exception leaving
        // a destructor would end the test program.
        std::error_code ignored;
        // Give write permission back so that read-only fixtures can go too.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        // Each folder gets its permissions before increment descends into it, so even one of mode
        // 000 can be listed.
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // Writes a file (and its folders) with exactly these bytes.
    std::filesystem::path write(const std::filesystem::path& name, const std::string& bytes) const
    {
        const std::filesystem::path file = m_path / name;
        // An ofstream creates no folders, so "a/b.txt" needs "a" made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        return file;
    }

    static std::string read(const std::filesystem::path& file) { return testsupport::readFileBytes(file); }

private:
    std::filesystem::path m_path;
};

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        // Copied into a string, because the setenv or unsetenv below may invalidate getenv's
        // pointer.
        if (const char* old = std::getenv(name))
            m_previous = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_previous)
            setenv(m_name.c_str(), m_previous->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_name;
    // Empty optional means the variable was unset, which differs from set to "".
    std::optional<std::string> m_previous;
};
