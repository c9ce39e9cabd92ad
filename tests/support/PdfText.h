// Reading back a printed PDF the way a person would check it: its text
// laid out as on the page (pdftotext -layout), split into pages at the
// form feeds, and its page count (pdfinfo).
//
// Header-only, like ShellCommand.h, which it runs the tools with.
#pragma once

#include "tests/support/ShellCommand.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The text of every page; a trailing empty page is left out.
inline std::vector<std::string> pdfPages(const std::filesystem::path& pdf)
{
    const std::string text = commandOutput("pdftotext -layout " + shellQuoted(pdf.string()) + " - 2>/dev/null");
    std::vector<std::string> pages;
    std::string page;
    for (char c : text) {
        if (c == '\f') {
            pages.push_back(page);
            page.clear();
        } else {
            page += c;
        }
    }
    if (!page.empty() && page.find_first_not_of(" \n") != std::string::npos)
        pages.push_back(page);
    return pages;
}

// The text with every run of blanks as one blank: the runs that pdftotext
// lays out follow where the letters stand, not the text that was printed.
inline std::string withSingleBlanks(const std::string& text)
{
    std::string single;
    for (char c : text) {
        if (c != ' ' || single.empty() || single.back() != ' ')
            single += c;
    }
    return single;
}

// The page count pdfinfo reports; -1 when it reports none.
inline int pdfPageCount(const std::filesystem::path& pdf)
{
    const std::string out = commandOutput("pdfinfo " + shellQuoted(pdf.string()) + " 2>/dev/null");
    const auto at = out.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
}

} // namespace testsupport
