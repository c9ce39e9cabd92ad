// The header of a saved document, the stream "HLX Header Information": four
// format words, the template code (the template file's base name), the
// template's title, the password in its stored form and the application
// mode at the last save. The document owns one; the open dialog, File Find
// and the shell's File Open read the header of a file on disk into one of
// their own.
//
// The record reads and writes its own stream; it never goes through the
// object archive as a tagged object.
#pragma once

#include "platform/storage/Storage.h"

#include <cstdint>
#include <string>

class CHeaderInfo {
public:
    static constexpr const char* StreamName = "HLX Header Information";

    CHeaderInfo() = default;

    // False, with the record unchanged, when the stream cannot be opened.
    // A stream that ends early raises the archive's exception, and the
    // record is then unchanged too.
    bool ReadStream(platform::Storage& storage);
    // Takes the current application mode as the saved mode, then creates
    // the stream and writes it; a failed creation raises the file exception
    // with the cause and code of the failure.
    bool WriteStream(platform::Storage& storage);

    void SetFormatWord1(std::uint16_t word) { m_formatWord1 = word; }
    void SetFormatWord2(std::uint16_t word) { m_formatWord2 = word; }
    void SetFormatWord3(std::uint16_t word) { m_formatWord3 = word; }
    void SetFormatWord4(std::uint16_t word) { m_formatWord4 = word; }
    std::uint16_t GetFormatWord1() const { return m_formatWord1; }
    std::uint16_t GetFormatWord2() const { return m_formatWord2; }
    std::uint16_t GetFormatWord3() const { return m_formatWord3; }
    std::uint16_t GetFormatWord4() const { return m_formatWord4; }

    void SetTemplateCode(const std::string& code) { m_templateCode = code; }
    std::string GetTemplateCode() const { return m_templateCode; }
    void SetDocTitle(const std::string& title) { m_docTitle = title; }
    std::string GetDocTitle() const { return m_docTitle; }

    void SetSavedMode(std::uint16_t mode) { m_savedMode = mode; }
    std::uint16_t GetSavedMode() const { return m_savedMode; }

    // Stores the rotated form of the plain text.
    void SetPassword(const std::string& plain);
    void ClearPassword() { m_password.clear(); }
    // The stored (rotated) form.
    std::string GetPassword() const { return m_password; }
    bool HasPassword() const { return !m_password.empty(); }
    // True when the rotated form of the plain text equals the stored form
    // byte for byte. (A case-blind compare of stored forms would let "AC"
    // open a file locked with "AB", since rotation moves letter-case bits
    // onto other bits.)
    bool CheckPassword(const std::string& plain) const;

    // The template code when it can name a template file in a folder: not
    // empty, no folder separators, drive colons or "..". A header is
    // outside input, and its code is joined to a folder to find the file.
    bool HasSafeTemplateCode() const { return IsSafeTemplateCode(m_templateCode); }
    // The same rule for a code from elsewhere (an older data file's kind).
    static bool IsSafeTemplateCode(const std::string& code);

private:
    std::uint16_t m_savedMode = 1;
    std::uint16_t m_formatWord1 = 0;
    std::uint16_t m_formatWord2 = 0;
    std::uint16_t m_formatWord3 = 0;
    std::uint16_t m_formatWord4 = 0;
    std::string m_templateCode;
    std::string m_docTitle;
    std::string m_password;
};
