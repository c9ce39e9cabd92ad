// Reads arbitrary bytes as a document's "Cyclic Editor Stream": whatever
// the stream holds, it is refused with the archive's exception or read,
// and what was read is laid out in the editor and written again; nothing
// crashes, hangs or reads out of range. The document is made once from a
// template with two repeating sections (written here).
//
// HOMELEX_CYCLIC_SEEDS=<folder> writes the seeds of the corpus there: the
// stream of the document with repetitions, edited values and an added
// paragraph (before and after the slots were refreshed from the layout),
// and the stream of a document with nothing laid out. The corpus keeps
// the same streams in the older form too (older-form-*.bin), whose added
// paragraphs follow the records in a trailer.
#include "tests/document/support/TemplateShell.h"
#include "view/DocumentLayoutSource.h"
#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/ViewLayoutState.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "document/DocumentView.h"
#include "tools/template-builder/TemplateBuilder.h"

#include "model/CAnswerValue.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/message/MessageBox.h"
#include "platform/paint/testing/FixedAdvanceDeviceContext.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

namespace mode = platform::StorageMode;

using Shell = documenttest::TemplateShell;

// The document, its layout state and a scratch storage for the stream.
struct Stage {
    std::filesystem::path folder;
    Shell shell;
    std::unique_ptr<CHomelexDoc> document;
    std::unique_ptr<DocumentLayoutSource> source;
    std::unique_ptr<ViewLayoutState> state;
    std::shared_ptr<platform::Storage> scratch;
    platform::FixedAdvanceDeviceContext dc;

    Stage()
    {
        folder = std::filesystem::temp_directory_path() / ("homelex-cyclic-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
        TemplateBuilder b;
        TemplateBuilder::Identity identity;
        identity.baseName = "CYCLIC";
        identity.title = "Cyclic";
        b.setIdentity(identity);
        for (std::uint32_t group : {10u, 20u}) {
            CcsiSection* section = b.addSection(1);
            CcsiParagraph* p = b.addParagraph(section);
            CcsiEntryFragment* entry = b.addEntry(p);
            b.addText(p, " text");
            b.addTab(p, 2);
            CcsiTextFragment* last = b.addText(b.addParagraph(section), "second paragraph");
            CcsiControlField* control = b.addControlField(nullptr, group, CcsiField::RepeatGroupKind, 1, entry, last);
            b.addEntryField(control, group + 1, CcsiField::TextKind, entry, "", 12);
        }
        b.writeFile(folder / "CSI" / "CYCLIC.CSI");
        shell.templatePath = (folder / "CSI" / "CYCLIC.CSI").string();
        setDocumentShell(&shell);
        document = std::make_unique<CHomelexDoc>();
        document->OnNewDocument();
        document->OnNewDocument();
        for (std::uint16_t k = 0; k < 3; ++k) {
            document->SetAnswerById(std::make_unique<CAnswerValue>(std::int16_t(1)), 10, k, false);
            document->SetAnswerById(std::make_unique<CAnswerValue>(std::string("child")), 11, k, false);
        }
        source = std::make_unique<DocumentLayoutSource>(document.get());
        state = std::make_unique<ViewLayoutState>(source.get());
        platform::CompoundFile::create(std::filesystem::path(),
                                       mode::Create | mode::ReadWrite | mode::ShareExclusive | mode::DeleteOnRelease,
                                       scratch);
    }

    ~Stage()
    {
        state.reset();
        source.reset();
        document.reset();
        setDocumentShell(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void layOut(std::uint16_t viewState)
    {
        CDocLayout& layout = state->BuildLayout();
        layout.SetDevice(dc);
        state->SetViewState(viewState);
        LayoutPasses::LayoutDocument(layout, dc, &state->Repeats());
        state->Repeats().Clear();
    }

    std::string storedStream()
    {
        state->SerializeCyclicEditorStream(*scratch, false);
        std::shared_ptr<platform::Stream> stream;
        scratch->openStream(CCyclicEditor::StreamName, mode::Read | mode::ShareExclusive, stream);
        std::string bytes(static_cast<std::size_t>(stream->size()), '\0');
        stream->read(bytes.data(), bytes.size());
        return bytes;
    }

    void writeSeeds(const std::filesystem::path& seeds)
    {
        std::filesystem::create_directories(seeds);
        auto write = [&](const char* name, const std::string& bytes) {
            std::ofstream(seeds / name, std::ios::binary) << bytes;
        };
        write("nothing-laid-out.bin", storedStream());
        // Two repetitions of each section beyond its own paragraphs.
        state->ClearRepeatTables();
        CcsiScreens* body = document->GetDocInfo()->GetScreens();
        for (std::uint16_t k = 0; k < 2; ++k) {
            state->SetRepeatIndex(static_cast<CcsiSection*>(body->GetAt(k)), k);
            state->AppendRepeatCount(2);
        }
        layOut(ViewLayoutState::StateDisplay);
        CCyclicEditor& editor = *state->GetCyclicEditor();
        auto* second = static_cast<CcsiSection*>(body->GetHead());
        auto* first = static_cast<CcsiParagraph*>(second->GetHead());
        editor.SetTabCount(static_cast<CcsiTabFragment*>(first->GetAt(2)), 2, 0);
        *editor.GetFragmentText(static_cast<CcsiFragment*>(first->GetAt(1)), 1) = " edited";
        editor.AddParagraph(static_cast<CcsiParagraph*>(second->GetAt(1)), 2);
        state->SetViewState(ViewLayoutState::StateEditor);
        write("repetitions.bin", storedStream());
        // As entering the editor leaves the slots: styles of their own.
        editor.ResetFromLayout();
        write("refreshed.bin", storedStream());
    }
};

Stage& stage()
{
    static Stage instance;
    static const bool seeded = [] {
        if (const char* seeds = std::getenv("HOMELEX_CYCLIC_SEEDS"))
            instance.writeSeeds(seeds);
        return true;
    }();
    (void)seeded;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& s = stage();
    std::shared_ptr<platform::Stream> stream;
    if (!platform::isSuccess(s.scratch->createStream(CCyclicEditor::StreamName,
                                                     mode::Create | mode::ReadWrite | mode::ShareExclusive, stream)))
        return 0;
    if (size > 0)
        stream->write(data, size);
    stream.reset();
    s.state->ResetDocumentState();
    try {
        s.state->SerializeCyclicEditorStream(*s.scratch, true);
    } catch (const platform::CArchiveException&) {
        return 0;
    } catch (const platform::CFileException&) {
        return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // What was read is used: laid out with its repetition counts in the
    // editor, and written again.
    s.layOut(ViewLayoutState::StateEditor);
    s.state->SerializeCyclicEditorStream(*s.scratch, false);
    return 0;
}
