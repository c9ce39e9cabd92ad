// The link with the word processor for one word-processor export: the
// temporary RTF file it opens, in a private temporary folder of its own
// (never the program's folder, which may be read-only), and the
// conversion of that file into a word-processor document at the target
// (platform WordProcessor, LibreOffice Writer run headless).
//
// The conversation ends before ConvertWithWord returns, so the user is told
// how it went: no word processor installed shows notice 224; a conversion
// that failed says so; only a document that is really at the target lets
// the export say "Export Complete.". The temporary folder, with the RTF
// file in it, is removed when the link goes, whatever happened. The link
// has no window: nothing waits for an answer after the export.
#pragma once

#include <filesystem>
#include <string>

class CWordLinkDlg {
public:
    static constexpr const char* TempRtfName = "~hlex.rtf";
    static constexpr const char* ConversionFailedText =
        "The document could not be saved in the .DOC format.\n\nYou can export this document as an .RTF file.  "
        "This format can be read by most popular word processors";

    CWordLinkDlg() = default;
    ~CWordLinkDlg();
    CWordLinkDlg(const CWordLinkDlg&) = delete;
    CWordLinkDlg& operator=(const CWordLinkDlg&) = delete;

    // Makes the link ready for an export (Reset).
    void Start();
    // Forgets the program found and removes the temporary folder.
    void Reset();

    // Where the RTF for the word processor goes: "~hlex.rtf" in the link's
    // private temporary folder, made at the first call; empty when no such
    // folder can be made.
    std::filesystem::path GetTempRtfPath();

    // Finds the word processor's program; false when none is installed.
    bool FindWordProcessor();
    // Has the word processor open the temporary RTF and save it as the
    // target (".docx" as Office Open XML, anything else as Word 97). True
    // when the document is there; false after the user was told why not.
    bool ConvertWithWord(const std::filesystem::path& target);

    const std::filesystem::path& GetProgramPath() const { return m_programPath; }

private:
    std::filesystem::path m_tempFolder;
    std::filesystem::path m_programPath;
};
