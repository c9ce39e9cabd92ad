// The words of a PDF file as pdftotext -bbox reads them: page, box in
// points from the page's top-left corner, and text. Tests judge printed
// layout by where an outside reader finds the words.
#pragma once

#include "tests/support/ShellCommand.h"

#include <charconv>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace layouttest {

struct PdfWord {
    int page = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    std::string text;
};

inline std::string unescapeHtml(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"},
                                                            {"&quot;", "\""}, {"&apos;", "'"}};
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    }
    return text;
}

// Numbers as pdftotext writes them, whatever the locale says.
inline double pdfNumber(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf)
{
    const std::string html =
        testsupport::commandOutput("pdftotext -bbox " + testsupport::shellQuoted(pdf.string()) + " - 2>/dev/null");
    std::vector<PdfWord> words;
    const std::regex element(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    int page = 0;
    for (std::sregex_iterator it(html.begin(), html.end(), element), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m.str(0) == "<page ") {
            ++page;
            continue;
        }
        words.push_back(PdfWord{page, pdfNumber(m.str(1)), pdfNumber(m.str(2)), pdfNumber(m.str(3)),
                                pdfNumber(m.str(4)), unescapeHtml(m.str(5))});
    }
    return words;
}

} // namespace layouttest
