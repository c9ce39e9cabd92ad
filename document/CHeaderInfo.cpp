// The header record and its stream.
#include "document/CHeaderInfo.h"

#include "document/DocumentShell.h"
#include "document/DocumentStreamArchive.h"
#include "document/PasswordForm.h"

// Carries the header record between memory and its storage stream, and tests a typed password and
// a template code. Reading and writing list the same eight fields in the same order, with nothing
// in the lists to mark which is which, so both must change together. Reading fills a copy first;
// writing works on the record itself.
bool CHeaderInfo::ReadStream(platform::Storage& storage)
{
    // Read into a copy, so a stream that ends early leaves this record as it was.
    CHeaderInfo read(*this);
    const bool opened = loadDocumentStream(storage, StreamName, [&](platform::Archive& archive) {
        read.m_formatWord1 = archive.readWord();
        read.m_formatWord2 = archive.readWord();
        read.m_formatWord3 = archive.readWord();
        read.m_formatWord4 = archive.readWord();
        read.m_templateCode = archive.readText();
        read.m_docTitle = archive.readText();
        read.m_password = archive.readText();
        read.m_savedMode = archive.readWord();
    });
    if (opened)
        *this = read;
    return opened;
}

bool CHeaderInfo::WriteStream(platform::Storage& storage)
{
    // Set before the stream is created, so the record keeps the new mode even if the write then
    // throws.
    m_savedMode = documentShell().GetEditMode();
    storeDocumentStream(storage, StreamName, [&](platform::Archive& archive) {
        archive.writeWord(m_formatWord1);
        archive.writeWord(m_formatWord2);
        archive.writeWord(m_formatWord3);
        archive.writeWord(m_formatWord4);
        archive.writeText(m_templateCode);
        archive.writeText(m_docTitle);
        archive.writeText(m_password);
        archive.writeWord(m_savedMode);
    });
    return true;
}

void CHeaderInfo::SetPassword(const std::string& plain)
{
    m_password = storedPasswordForm(plain);
}

bool CHeaderInfo::CheckPassword(const std::string& plain) const
{
    // Stored form first, plain text second: both are strings, so a swap would still compile.
    return storedPasswordMatches(m_password, plain);
}

bool CHeaderInfo::IsSafeTemplateCode(const std::string& code)
{
    if (code.empty())
        return false;
    if (code.find_first_of("/\\:") != std::string::npos)
        return false;
    // A C-string path would end at the NUL and lose the ".CSI" added after it.
    if (code.find('\0') != std::string::npos)
        return false;
    // Refuses two dots anywhere: "A..B" fails, "A.B" passes.
    return code.find("..") == std::string::npos;
}
