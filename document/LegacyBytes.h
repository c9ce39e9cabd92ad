// Little-endian words of the older data files, read from a byte image whose
// bounds the caller has checked, and the plain binary file access the
// readers of those files share (open read-only, seek, read, length).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace legacy {

inline uint16_t word(const unsigned char* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

inline uint32_t dword(const unsigned char* at)
{
    return uint32_t(at[0]) | (uint32_t(at[1]) << 8) | (uint32_t(at[2]) << 16) | (uint32_t(at[3]) << 24);
}

// The text of a fixed field: the bytes up to the first zero byte, never more
// than the field's width (a full field carries no terminator).
inline std::string fieldText(const unsigned char* at, size_t width)
{
    size_t length = 0;
    while (length < width && at[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char*>(at), length);
}

// A record name as the files compare it: its first 8 characters, shorter
// names padded with zero bytes.
inline std::string recordKey(const std::string& name)
{
    std::string key = name.substr(0, 8);
    key.resize(8, '\0');
    return key;
}

// Whether the bytes begin with the title that the header of every older
// data file carries; only its first 34 characters are compared, as the
// versions differ in what follows.
inline bool hasDataFileTitle(const unsigned char* at)
{
    static constexpr char Title[] = "Corvale Technology Legal Data File";
    static_assert(sizeof Title - 1 == 34);
    return std::memcmp(at, Title, 34) == 0;
}

// An open file, closed when the object goes.
class File {
public:
    File() = default;
    explicit File(const std::filesystem::path& path) { open(path); }
    ~File() { close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // False with the system's error code in error() when it cannot be opened.
    bool open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return m_file != nullptr; }

    // The file's length, or -1 when it cannot be told.
    int64_t length();
    bool seek(int64_t position);
    int64_t position();
    // The number of bytes read; error() tells a failed read from a short one.
    size_t read(void* buffer, size_t count);
    int error() const { return m_error; }

private:
    std::FILE* m_file = nullptr;
    int m_error = 0;
};

} // namespace legacy
