// The document tests' program folder, sample templates and helpers.
#include "DocumentFixture.h"

#include "document/DocumentStreamArchive.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace doctest_support {

namespace {

// Before main: the program folder must be in place before anything asks
// for it, since it is taken once per run.
const std::filesystem::path& stage()
{
    // The lambda runs once, on the first call, and later calls return the same path. The process
    // id in the name keeps test programs that run side by side out of each other's folders.
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("homelex-doc-program-" + std::to_string(::getpid()));
        // Creates the program folder and its "CSI" folder in one call, so templates can be written
        // without further setup.
        std::filesystem::create_directories(path / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", path.c_str(), 1);
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        return path;
    }();
    return folder;
}

// Initialising this constant is what forces the first call of stage(). Its value is not used,
// hence the attribute.
[[maybe_unused]] const bool stagedEarly = !stage().empty();

// Deletes the folder when the program ends. Being defined after stagedEarly, the remover is
// destroyed before the static path inside stage(), so the path is still valid here.
struct StageRemover {
    ~StageRemover()
    {
        // With an error code, remove_all reports a failed deletion there instead of throwing, and
        // an exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(stage(), ignored);
    }
} remover;

} // namespace

std::filesystem::path programFolder()
{
    return stage();
}

std::filesystem::path csiFolder()
{
    return stage() / "CSI";
}

// Builds the page first and the fields second, because each field is tied to fragments by pointer
// and those must exist already. A second call with the same name writes to the same path.
std::filesystem::path writeSampleTemplate(const std::string& name, const std::string& title)
{
    TemplateBuilder b;
    TemplateBuilder::Identity identity;
    identity.baseName = name;
    identity.title = title;
    b.setIdentity(identity);

    CcsiSection* main = b.addSection(0);
    CcsiParagraph* p = b.addParagraph(main);
    b.addText(p, "I, ");
    CcsiEntryFragment* nameAt = b.addEntry(p);
    b.addText(p, ", signed on ");
    CcsiEntryFragment* signedAt = b.addEntry(p);
    CcsiEntryFragment* amountAt = b.addEntry(p);
    CcsiEntryFragment* bornAt = b.addEntry(p);
    CcsiEntryFragment* noteAt = b.addEntry(p);
    CcsiParagraph* choices = b.addParagraph(main);
    CcsiTextFragment* a = b.addText(choices, "A");
    CcsiTextFragment* bb = b.addText(choices, "B");
    CcsiTextFragment* c = b.addText(choices, "C");
    CcsiTextFragment* check = b.addText(choices, "checked");

    // This section holds the text of the repeating group. Its entries become the range of the
    // Children field below, from childNameAt to childBornAt.
    CcsiSection* repeated = b.addSection(1);
    CcsiParagraph* child = b.addParagraph(repeated);
    CcsiEntryFragment* childNameAt = b.addEntry(child);
    CcsiEntryFragment* childShareAt = b.addEntry(child);
    CcsiEntryFragment* childBornAt = b.addEntry(child);

    using namespace SampleField;
    b.addEntryField(nullptr, Name, CcsiField::TextKind, nameAt, "Jane Doe");
    b.addEntryField(nullptr, Signed, CcsiField::DateKind, signedAt, "today");
    b.addEntryField(nullptr, Amount, CcsiField::AmountKind, amountAt, "12.5", 12, 2);
    b.addEntryField(nullptr, Born, CcsiField::DateKind, bornAt, "1/1/1960");
    b.addEntryField(nullptr, Note, CcsiField::TextKind, noteAt, "");
    CcsiControlField* optionA = b.addControlField(nullptr, OptionA, CcsiField::OptionKind, 1, a, a);
    CcsiControlField* optionB = b.addControlField(nullptr, OptionB, CcsiField::OptionKind, 0, bb, bb);
    CcsiControlField* optionC = b.addControlField(nullptr, OptionC, CcsiField::OptionKind, 0, c, c);
    // The ring takes pointers to all three options, so it can be linked only once the last of them
    // has been added.
    TemplateBuilder::linkRing({optionA, optionB, optionC});
    CcsiControlField* group =
        b.addControlField(nullptr, Children, CcsiField::RepeatGroupKind, 0, childNameAt, childBornAt);
    // Passing the group as the first argument makes these three its members; the fields given
    // nullptr stand at the top level.
    b.addEntryField(group, ChildName, CcsiField::TextKind, childNameAt, "child");
    b.addEntryField(group, ChildShare, CcsiField::AmountKind, childShareAt, "3");
    b.addEntryField(group, ChildBorn, CcsiField::DateKind, childBornAt, "1/2/2000");
    b.addControlField(nullptr, Checked, CcsiField::CheckListKind, 0, check, check);
    b.addControlField(nullptr, Hidden, CcsiField::HiddenControlKind, 0, nullptr, nullptr);

    b.addQuestionTemplate("NAME", "What is your name?");
    b.addPickList(1, {"one", "two"});
    // Two state entries, one interview screen with empty lists.
    std::vector<std::uint8_t> blob(2 * 6 + 1 * 12, 0);
    // The zeros take 2 * 6 + 1 * 12 = 24 bytes, so this becomes the 25th and last byte of the
    // table.
    blob.push_back(6);
    // After the blob come the entry count 2, the first screen 0 and the screen count 1. The counts
    // must agree with the sizes used to build the blob.
    b.setFlowTable(blob, 2, 0, 1);

    const auto path = csiFolder() / (name + ".CSI");
    // A failed write is recorded against the running test, but the path is returned all the same.
    EXPECT_EQ(b.writeFile(path), platform::StorageStatus::Ok);
    return path;
}

// Sets only the identity: no sections, fields, questions or flow table are added before writing.
std::filesystem::path writeEmptyTemplate(const std::string& name)
{
    TemplateBuilder b;
    TemplateBuilder::Identity identity;
    identity.baseName = name;
    identity.title = "Nothing";
    b.setIdentity(identity);
    const auto path = csiFolder() / (name + ".CSI");
    EXPECT_EQ(b.writeFile(path), platform::StorageStatus::Ok);
    return path;
}

void RecordingView::SerializeCyclicEditorStream(platform::Storage& root, bool loading)
{
    // A stand-in editor of one word, so that the stream's place in the
    // document can be checked.
    if (loading) {
        // Counted before the stream is opened, so an attempt that ends in the exception is
        // included.
        ++cyclicReads;
        // A missing stream is turned into an exception, so a load cannot pass it over silently.
        // The word is read to move through the stream, but its value is not compared with the 7
        // written below.
        if (!loadDocumentStream(root, "Cyclic Editor Stream", [](platform::Archive& archive) { archive.readWord(); }))
            throw platform::CFileException(platform::CFileException::fileNotFound, -1, "Cyclic Editor Stream");
    } else {
        ++cyclicWrites;
        storeDocumentStream(root, "Cyclic Editor Stream", [](platform::Archive& archive) { archive.writeWord(7); });
    }
}

bool newDocumentFrom(CHomelexDoc& document, RecordingShell& shell, const std::filesystem::path& templatePath)
{
    // The first New makes the empty document and does not use the template, so it is spent here.
    // On a later call IsFirstDocument is false and only the New below runs.
    if (document.IsFirstDocument() && !document.OnNewDocument())
        return false;
    shell.newDialogPath = templatePath.string();
    // RecordingShell hands out the path only when the result is 1, so both must be set before
    // OnNewDocument opens the dialog.
    shell.newDialogResult = 1;
    return document.OnNewDocument();
}

} // namespace doctest_support
