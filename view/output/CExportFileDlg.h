// The file dialog of Export and Save As (template 1540, caption "Export",
// "Save As" for Save As): a save dialog with the classic file and folder
// lists and the four file types of "Export File As:", the program's
// document (0), Rich Text Format (1), a word-processor document (2) and
// plain text (3). OK refuses a file that exists and cannot be written and
// a missing type, and asks before a file is replaced; both look at the name
// the export will write, the type's extension included, so that choosing
// "WILL" as RTF asks about an existing "WILL.rtf".
//
// Where the dialog starts: StartFolder, the one place that decides it.
#pragma once

#include "platform/ui/FileOpenDialog.h"

#include <cstdint>
#include <string>

class CExportFileDlg : public platform::FileOpenDialog {
public:
    static constexpr int TemplateId = 1540;
    static constexpr unsigned HelpContext = 0x20000 + TemplateId;
    // The file types, each entry's name and pattern ending in a blank.
    static constexpr const char* Filter = "Homelex Files (*.hlx) |*.hlx |Rich Text Format (*.rtf) |*.rtf |Document "
                                          "File (*.doc) |*.doc |Text File (*.txt) |*.txt ||";
    static constexpr const char* WriteProtectedText = "Unable to write to file.\nFile may be write-protected.";
    static constexpr const char* FormatNotSetText = "Export format not set.";
    enum FileType : std::uint16_t { DocumentType = 0, RtfType = 1, WordDocumentType = 2, TextType = 3 };

    // title: "Save As" for Save As, empty for Export (the template's
    // caption stays). documentPath: the document's file, empty when it has
    // none.
    CExportFileDlg(std::string title, const std::string& documentPath, platform::Window* parent = nullptr);

    static platform::DialogTemplate makeTemplate();
    // The folder the dialog opens in: the document's own folder when it has
    // a file, else the user's home folder.
    static std::string StartFolder(const std::string& documentPath);
    // The name the chosen type writes: the path with the export's extension
    // rule applied (the document type keeps the path as chosen).
    static std::string FinalPathName(const std::string& path, std::uint16_t fileType);

    // Runs the dialog: IDOK with pathName() and GetFileTypeIndex() set.
    int run();
    // The position of the chosen entry of "Export File As:" when OK was
    // accepted; 0 until then.
    std::uint16_t GetFileTypeIndex() const { return m_nFileType; }

    bool onInitDialog() override;
    void onCommandMessage(int id) override;
    void onOK() override;

private:
    std::string m_title;
    std::uint16_t m_nFileType = 0;
    bool m_typeChosen = false;
};
