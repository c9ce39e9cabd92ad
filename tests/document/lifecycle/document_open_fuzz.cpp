// Opens arbitrary bytes as a document: whatever the file holds, the open
// either succeeds or fails with a message, and nothing crashes or hangs.
// The seeds are saved documents of the template written here ("FUZZ.CSI").
#include "tests/document/support/TemplateShell.h"
#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "platform/message/MessageBox.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The program folder of the run, removed again when the program ends.
struct Stage {
    std::filesystem::path path;
    ~Stage()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::filesystem::path stage()
{
    static const Stage folder{[] {
        auto path = std::filesystem::temp_directory_path() / ("homelex-doc-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", path.c_str(), 1);
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        TemplateBuilder b;
        TemplateBuilder::Identity identity;
        identity.baseName = "FUZZ";
        identity.title = "Fuzz";
        b.setIdentity(identity);
        CcsiParagraph* p = b.addParagraph(b.addSection(0));
        b.addEntryField(nullptr, 1, CcsiField::TextKind, b.addEntry(p), "text");
        std::vector<std::uint8_t> blob(6 + 12, 0);
        blob.push_back(6);
        b.setFlowTable(blob, 1, 0, 1);
        b.writeFile(path / "CSI" / "FUZZ.CSI");
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
        // HOMELEX_DOCUMENT_SEED=<file> writes a saved document of the
        // template there: how the seeds of the corpus were made.
        if (const char* seed = std::getenv("HOMELEX_DOCUMENT_SEED")) {
            documenttest::TemplateShell shell;
            shell.templatePath = (path / "CSI" / "FUZZ.CSI").string();
            setDocumentShell(&shell);
            CHomelexDoc document;
            document.OnNewDocument();
            document.OnNewDocument();
            document.SetAnswerById(std::make_unique<CAnswerValue>(std::string("answer")), 1, 0, false);
            document.doSave(seed);
            setDocumentShell(nullptr);
        }
        return path;
    }()};
    return folder.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = stage() / "input.hlx";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CHomelexDoc document;
    document.OnNewDocument();
    if (document.OnOpenDocument(file.string()))
        document.OnCloseDocument();
    std::remove(file.c_str());
    return 0;
}
