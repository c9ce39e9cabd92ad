// Runs one of the reference scripts of this folder with the system's Python
// (which has Debian's num2words and roman modules) and returns its output
// lines split at tabs. The references are computed outside the program's
// code, so a test that compares against them catches a wrong rule, not only
// a change of one.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> runPythonOracle(const std::string& script, const std::string& arguments)
{
    // The scripts lie beside this header; the source folder of the build is
    // preferred when the test environment names it.
    const char* source = std::getenv("HOMELEX_SOURCE_DIR");
    std::string folder = source ? std::string(source) + "/tests/interview/library"
                                : std::string(HOMELEX_TEST_SOURCE_DIR "/tests/interview/library");
    std::string command = "/usr/bin/python3 '" + folder + "/" + script + "' " + arguments;
    std::vector<std::vector<std::string>> rows;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return rows;
    std::string line;
    int c;
    while ((c = std::fgetc(pipe)) != EOF) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
        line.clear();
    }
    if (pclose(pipe) != 0)
        rows.clear();
    return rows;
}
