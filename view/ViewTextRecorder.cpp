// The view's shown lines for outside testing tools (see ViewTextRecorder.h).
#include "view/ViewTextRecorder.h"

#include "view/layout/CDocLayout.h"

#include "platform/text/Cp1252.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

// Takes the file name once, at construction; each Record then builds the whole text and remembers
// it only after the rename succeeds, so a failed write is tried again at the next call.
ViewTextRecorder::ViewTextRecorder()
{
    if (const char* file = std::getenv(EnvironmentVariable); file && *file)
        m_file = file;
}

void ViewTextRecorder::Record(const CDocLayout* layout)
{
    if (m_file.empty())
        return;
    std::string text;
    for (int n = 0; layout && n < layout->GetLineCount(); ++n)
        text += platform::cp1252ToUtf8(layout->GetLineText(n)) + "\n";
    // Without the flag, a first text that is empty would equal the initial m_written and no file
    // would appear.
    if (m_hasWritten && text == m_written)
        return;
    std::filesystem::path part = m_file;
    part += ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out)
            return;
        out << text;
        if (!out.flush())
            return;
    }
    std::error_code failed;
    std::filesystem::rename(part, m_file, failed);
    if (failed)
        return;
    m_written = std::move(text);
    m_hasWritten = true;
}
