// Running an outside program from a test: a shell command's standard output
// and exit status, and a word quoted for the shell. Tests judge what we
// write by what the oracle tools (python3-olefile, gsf, pdftotext, gdbus)
// make of it, and this is how they ask them.
//
// Header-only, so that every test program, benchmark and helper source that
// runs a command can include it without a library of its own.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace testsupport {

// The text as one single-quoted shell word, a quote inside it closed,
// escaped and opened again.
inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Runs the command with /bin/sh and gives everything it wrote to standard
// output. `exitStatus`, when given, receives its exit status, or -1 when the
// command could not be started or did not exit normally.
inline std::string commandOutput(const std::string& command, int* exitStatus = nullptr)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        if (exitStatus)
            *exitStatus = -1;
        return output;
    }
    std::array<char, 65536> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    if (exitStatus)
        *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

} // namespace testsupport
