// The export's text file (see ExportTextFile.h).
#include "view/output/ExportTextFile.h"

// Splits the text at each "\n" and writes the pieces with "\r\n" after each but the last: "a\nb"
// becomes "a\r\nb".
bool ExportTextFile::write(std::string_view text)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            return m_file.write(text.substr(start));
        if (!m_file.write(text.substr(start, end - start)) || !m_file.write("\r\n"))
            return false;
        start = end + 1;
    }
}
