// Writing the export's file (see ExportDocument.h).
#include "view/output/ExportDocument.h"

#include "view/output/CExportJob.h"
#include "view/output/ExportTextFile.h"
#include "view/output/RtfWriter.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Window.h"

namespace {

void tell(const char* text)
{
    platform::showMessageBox(text, std::string(), platform::MB_OK);
}

const char* extensionOf(std::uint16_t format)
{
    switch (format) {
    case CExportJob::Rtf:
        return ".rtf";
    case CExportJob::WordDocument:
        return ".doc";
    case CExportJob::Text:
        return ".txt";
    default:
        return "";
    }
}

// Writes the file with `write`, which returns false after a failed write;
// tells the user when it could not be made or written.
template <typename Writer>
bool writeExportFile(const std::filesystem::path& target, Writer write)
{
    ExportTextFile file(target);
    if (!file.isOpen()) {
        tell(ExportText::UnableToOpen);
        return false;
    }
    if (!write(file) || !file.close()) {
        tell(ExportText::UnableToWrite);
        return false;
    }
    return true;
}

bool writeRtf(const std::filesystem::path& target, ViewLayoutState& view)
{
    platform::WaitCursor wait;
    return writeExportFile(target, [&](ExportTextFile& file) {
        CDocLayout* layout = view.GetLayout();
        return WriteRtfHeader(file) && (!layout || WriteRtfBody(file, *layout, view)) && WriteRtfTrailer(file);
    });
}

bool writeText(const std::filesystem::path& target, ViewLayoutState& view)
{
    platform::WaitCursor wait;
    return writeExportFile(target, [&](ExportTextFile& file) {
        CDocLayout* layout = view.GetLayout();
        const int count = layout ? layout->GetLineCount() : 0;
        std::string line;
        for (int n = 0; n < count; ++n) {
            // Text leaves the program here: the document's Windows-1252
            // becomes the UTF-8 that other programs on the system read.
            line = platform::cp1252ToUtf8(layout->GetLineText(n));
            line += '\n';
            if (!file.write(line))
                return false;
        }
        return true;
    });
}

} // namespace

std::string ApplyExportExtension(const std::string& path, std::uint16_t format)
{
    const std::string extension = extensionOf(format);
    if (extension.empty())
        return path;
    // Only the file name counts: a dot in a folder's name is no extension.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        const std::string present = name.substr(dot);
        if (present.size() <= 4)
            return path;
        if (format == CExportJob::WordDocument && platform::equalsNoCase(present, ".docx"))
            return path;
    }
    return path + extension;
}

bool ExportDocument(CExportJob& job, ViewLayoutState& view, const std::string& path)
{
    const std::filesystem::path target = platform::nativePath(ApplyExportExtension(path, job.m_format));
    switch (job.m_format) {
    case CExportJob::Rtf:
        if (!writeRtf(target, view))
            return false;
        break;
    case CExportJob::WordDocument: {
        // The link keeps the RTF in a folder of its own until it goes.
        const std::filesystem::path rtf = job.m_pWordLink ? job.m_pWordLink->GetTempRtfPath() : std::filesystem::path();
        if (rtf.empty()) {
            tell(ExportText::UnableToOpen);
            return false;
        }
        if (!writeRtf(rtf, view))
            return false;
        // When it could not convert, the link has told the user why.
        if (!job.m_pWordLink->ConvertWithWord(target))
            return true;
        break;
    }
    case CExportJob::Text:
        if (!writeText(target, view))
            return false;
        break;
    default:
        return false;
    }
    tell(ExportText::Complete);
    return true;
}
