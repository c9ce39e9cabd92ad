// Reading back what the word-processor export and the RTF writer made, the
// way another program would: a ".docx" file through python3-docx (every
// paragraph with its alignment and its runs' text, bold and italic), and
// any file LibreOffice opens converted to plain UTF-8 text by soffice
// headless (in a profile of its own, so that no user setting changes it).
//
// Header-only, like ShellCommand.h, which it runs the tools with.
#pragma once

#include "tests/support/ShellCommand.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct DocxRun {
    std::string text; // UTF-8
    bool bold = false;
    bool italic = false;
};

struct DocxParagraph {
    // "LEFT", "CENTER", "RIGHT", "JUSTIFY" or "NONE" when the paragraph
    // leaves it to its style.
    std::string alignment;
    std::string text;
    std::vector<DocxRun> runs;
};

// Every paragraph of the document; empty when python3-docx cannot read it.
inline std::vector<DocxParagraph> docxParagraphs(const std::filesystem::path& docx)
{
    // One record per line, fields separated by tabs and runs by \x1f, text
    // with its tabs and newlines escaped.
    static const char* script = R"(
import sys, docx
def esc(t): return t.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\x1f', ' ')
d = docx.Document(sys.argv[1])
for p in d.paragraphs:
    a = p.alignment
    name = 'NONE' if a is None else str(a).split('.')[-1].split(' ')[0]
    runs = '\x1f'.join('%d%d%s' % (1 if r.bold else 0, 1 if r.italic else 0, esc(r.text)) for r in p.runs)
    sys.stdout.write(name + '\t' + esc(p.text) + '\t' + runs + '\n')
)";
    const std::string output =
        commandOutput("/usr/bin/python3 -c " + shellQuoted(script) + " " + shellQuoted(docx.string()) + " 2>/dev/null");
    auto unescape = [](const std::string& text) {
        std::string plain;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                const char next = text[++i];
                plain += next == 't' ? '\t' : next == 'n' ? '\n' : next;
            } else {
                plain += text[i];
            }
        }
        return plain;
    };
    std::vector<DocxParagraph> paragraphs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
            continue;
        DocxParagraph paragraph;
        std::string alignment = line.substr(0, first);
        // Older python3-docx names the values "CENTER (1)".
        paragraph.alignment = alignment.substr(0, alignment.find(' '));
        paragraph.text = unescape(line.substr(first + 1, second - first - 1));
        const std::string runs = line.substr(second + 1);
        std::size_t start = 0;
        while (start < runs.size()) {
            std::size_t end = runs.find('\x1f', start);
            if (end == std::string::npos)
                end = runs.size();
            const std::string run = runs.substr(start, end - start);
            if (run.size() >= 2)
                paragraph.runs.push_back({unescape(run.substr(2)), run[0] == '1', run[1] == '1'});
            start = end + 1;
        }
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

// The file as LibreOffice reads it, saved as UTF-8 plain text: one line per
// paragraph. Empty when the conversion failed. `scratch` is a folder the
// caller removes.
inline std::string sofficeText(const std::filesystem::path& file, const std::filesystem::path& scratch)
{
    const std::filesystem::path out = scratch / "soffice-text";
    std::filesystem::create_directories(out);
    commandOutput("soffice --headless --nologo --norestore -env:UserInstallation=file://"
                  + (scratch / "profile").string() + " --convert-to " + shellQuoted("txt:Text (encoded):UTF8")
                  + " --outdir " + shellQuoted(out.string()) + " " + shellQuoted(file.string()) + " >/dev/null 2>&1");
    std::ifstream in(out / (file.stem().string() + ".txt"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace testsupport
