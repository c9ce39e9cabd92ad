// The word-processor link of one export (see CWordLinkDlg.h).
#include "view/output/CWordLinkDlg.h"

#include "view/output/CWordPrefsNoticeDlg.h"

#include "platform/dde/WordProcessor.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/Window.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

// Holds the private temporary folder of one export and has the RTF written there converted into a
// word-processor document. The caller asks for the RTF path, writes the file at it, then asks for
// the conversion, which gets the same path from the shared folder member. A reset between these
// steps would delete the RTF and hand out a new folder.
CWordLinkDlg::~CWordLinkDlg()
{
    Reset();
}

void CWordLinkDlg::Start()
{
    Reset();
}

void CWordLinkDlg::Reset()
{
    m_programPath.clear();
    if (!m_tempFolder.empty()) {
        std::error_code error;
        // The error-code form keeps a failed removal from throwing, since the destructor runs this
        // too.
        fs::remove_all(m_tempFolder, error);
        m_tempFolder.clear();
    }
}

fs::path CWordLinkDlg::GetTempRtfPath()
{
    if (m_tempFolder.empty()) {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "homelex-rtf-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so the string then holds the folder's real
        // name.
        if (error || !::mkdtemp(pattern.data()))
            return {};
        m_tempFolder = pattern;
    }
    return m_tempFolder / TempRtfName;
}

bool CWordLinkDlg::FindWordProcessor()
{
    m_programPath = platform::WordProcessor::find();
    return !m_programPath.empty();
}

bool CWordLinkDlg::ConvertWithWord(const fs::path& target)
{
    if (!FindWordProcessor()) {
        CWordPrefsNoticeDlg notice(CWordPrefsNoticeDlg::NotInstalledTemplate);
        notice.doModal();
        return false;
    }
    platform::WordProcessor::Outcome outcome;
    {
        // The inner block ends the wait cursor before the failure box appears.
        platform::WaitCursor wait;
        outcome = platform::WordProcessor(m_programPath)
                      .convert(GetTempRtfPath(), target, platform::WordProcessor::formatOf(target));
    }
    if (outcome == platform::WordProcessor::Outcome::Converted)
        return true;
    platform::showMessageBox(ConversionFailedText, std::string(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
}
