// The worksheet's lines from arbitrary questions: whatever a template's
// headings and layout texts hold, and whatever field numbers a screen's
// program names, the lines are built and paginated for any line width and
// page height, and nothing crashes or hangs.
//
// Input: byte 0 the line width (less 20, so that narrow and negative widths
// come up), byte 1 the lines per page (less 5); then questions separated by
// byte 0x01, each a heading, byte 0x00, a layout text, byte 0x00, and one
// byte per field number (numbers past the template's fields name none).
#include "tests/document/support/TemplateShell.h"
#include "interview/worksheet/CWorksheet.h"
#include "interview/worksheet/WorksheetScreens.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "platform/message/MessageBox.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

struct Question {
    std::string heading;
    std::string layout;
    std::vector<std::uint16_t> fields;
};

class InputScreens : public WorksheetScreens {
public:
    explicit InputScreens(std::vector<Question> questions) : m_questions(std::move(questions)) {}
    int GetScreenCount() const override { return static_cast<int>(m_questions.size()); }
    bool GetScreenText(std::string& name, std::string& heading, std::string& layoutText, int& screenNumber,
                       std::vector<std::uint16_t>& fields) override
    {
        const Question& q = m_questions[static_cast<std::size_t>(screenNumber)];
        name = "Q";
        heading = q.heading;
        layoutText = q.layout;
        fields = q.fields;
        return true;
    }

private:
    std::vector<Question> m_questions;
};

// The program folder of the run with a template of every kind the
// worksheet tells apart, and a document made from it.
struct Stage {
    std::filesystem::path path;
    std::unique_ptr<CHomelexDoc> document;
    ~Stage()
    {
        document.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

CHomelexDoc& document()
{
    static Stage s;
    if (!s.document) {
        s.path = std::filesystem::temp_directory_path() / ("homelex-worksheet-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s.path / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", s.path.c_str(), 1);
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
        TemplateBuilder b;
        TemplateBuilder::Identity identity;
        identity.baseName = "FUZZ";
        identity.title = "Fuzz";
        b.setIdentity(identity);
        CcsiParagraph* p = b.addParagraph(b.addSection(0));
        b.addEntryField(nullptr, 1, CcsiField::TextKind, b.addEntry(p), "", 40);
        b.addEntryField(nullptr, 2, CcsiField::TextKind, b.addEntry(p), "", 0);
        b.addEntryField(nullptr, 3, CcsiField::DateKind, b.addEntry(p), "", 10, 0, TemplateFieldWords{.extra = 1});
        for (std::uint32_t id : {4u, 5u}) {
            CcsiTextFragment* at = b.addText(p, "x");
            b.addControlField(nullptr, id, CcsiField::CheckListKind, 0, at, at);
        }
        CcsiTextFragment* a = b.addText(p, "a");
        CcsiTextFragment* c = b.addText(p, "c");
        CcsiControlField* first = b.addControlField(nullptr, 6, CcsiField::OptionKind, 1, a, a);
        CcsiControlField* second = b.addControlField(nullptr, 7, CcsiField::OptionKind, 0, c, c);
        TemplateBuilder::linkRing({first, second});
        b.setFlowTable(std::vector<std::uint8_t>(6, 0), 1, 0, 0);
        b.writeFile(s.path / "CSI" / "FUZZ.CSI");
        documenttest::TemplateShell shell;
        shell.templatePath = (s.path / "CSI" / "FUZZ.CSI").string();
        setDocumentShell(&shell);
        s.document = std::make_unique<CHomelexDoc>();
        s.document->OnNewDocument();
        s.document->OnNewDocument();
        setDocumentShell(nullptr);
    }
    return *s.document;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int width = static_cast<int>(data[0]) - 20;
    const int linesPerPage = static_cast<int>(data[1]) - 5;
    std::vector<Question> questions(1);
    int part = 0;
    for (std::size_t i = 2; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\x01') {
            questions.emplace_back();
            part = 0;
        } else if (c == '\0' && part < 2) {
            ++part;
        } else if (part == 0) {
            questions.back().heading += c;
        } else if (part == 1) {
            questions.back().layout += c;
        } else {
            questions.back().fields.push_back(static_cast<std::uint8_t>(c));
        }
    }
    InputScreens screens(std::move(questions));
    CWorksheet worksheet(document(), screens);
    worksheet.SetLineWidth(static_cast<std::int16_t>(width));
    worksheet.BuildLines();
    worksheet.Paginate(linesPerPage);
    return 0;
}
