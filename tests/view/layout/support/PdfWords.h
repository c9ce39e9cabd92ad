// The words of a PDF file as pdftotext -bbox reads them: page, box in
// points from the page's top-left corner, and text. Tests judge printed
// layout by where an outside reader finds the words.
#pragma once

#include "tests/support/ShellCommand.h"

#include <charconv>
#include <filesystem>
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
    const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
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
    // The value of one attribute of the element that starts at `at`.
    auto attribute = [&](std::size_t at, const char* name) {
        const std::string key = std::string(name) + "=\"";
        const std::size_t begin = html.find(key, at);
        if (begin == std::string::npos)
            return 0.0;
        const std::size_t value = begin + key.size();
        return pdfNumber(html.substr(value, html.find('"', value) - value));
    };
    std::vector<PdfWord> words;
    int page = 0;
    for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
        if (html.compare(at, 6, "<page ") == 0) {
            ++page;
        } else if (html.compare(at, 6, "<word ") == 0) {
            const std::size_t textBegin = html.find('>', at) + 1;
            const std::size_t textEnd = html.find("</word>", textBegin);
            words.push_back(PdfWord{page, attribute(at, "xMin"), attribute(at, "yMin"), attribute(at, "xMax"),
                                    attribute(at, "yMax"), unescapeHtml(html.substr(textBegin, textEnd - textBegin))});
        }
    }
    return words;
}

} // namespace layouttest
