// The editor tests' stage (see EditorLayoutStage.h).
#include "tests/view/editor/support/EditorLayoutStage.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiDocInfo.h"
#include "model/CcsiField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include "document/CHomelexDoc.h"

#include "platform/variant/Variant.h"

namespace editortest {

namespace {
// The numbers tie the template's fields to their answers: open() gives them to the fields and then
// answers by them, so both uses must agree.
constexpr std::uint32_t Group = 10;
constexpr std::uint32_t Name = 11;
} // namespace

const std::vector<std::string> StartLines = {
    "Alpha beta gamma", "child0 owns the house", "a second line", "child1 owns the house",
    "a second line",    "child2 owns the house", "a second line",
};

// Each call gives the caller a context of its own, over the same fixed screen as the stage's, so
// both measure text alike.
std::unique_ptr<platform::DeviceContext> LayoutHost::GetPreparedContext()
{
    return std::make_unique<platform::FixedAdvanceDeviceContext>(layouttest::fixedScreen());
}

void LayoutHost::RelayoutChanged()
{
    // Counted before the layout is looked up, so a request made while there is no layout counts
    // too.
    ++relayouts;
    if (CDocLayout* layout = GetScreenLayout())
        LayoutPasses::RelayoutChanged(*layout, m_dc);
}

void LayoutHost::RelayoutFrom(std::uint16_t repetition)
{
    ++relayouts;
    if (CDocLayout* layout = GetScreenLayout())
        LayoutPasses::RelayoutFrom(*layout, m_dc, repetition);
}

void LayoutHost::RelayoutChangedSections()
{
    ++relayouts;
    if (CDocLayout* layout = GetScreenLayout())
        LayoutPasses::RelayoutChangedSections(*layout, m_dc);
}

EditorStage::EditorStage() = default;

void EditorStage::open()
{
    stage.open([](TemplateBuilder& b) {
        b.addText(b.addParagraph(b.addSection()), "Alpha beta gamma");
        CcsiSection* repeated = b.addSection(1);
        CcsiParagraph* first = b.addParagraph(repeated);
        CcsiEntryFragment* name = b.addEntry(first);
        b.addText(first, " owns the house");
        CcsiTextFragment* last = b.addText(b.addParagraph(repeated), "a second line");
        // The group runs from the entry in the first paragraph to the text of the second, so both
        // paragraphs repeat together.
        CcsiControlField* group = b.addControlField(nullptr, Group, CcsiField::RepeatGroupKind, 1, name, last);
        b.addEntryField(group, Name, CcsiField::TextKind, name, "", 8);
    });
    for (std::uint16_t k = 0; k < 3; ++k) {
        // The group is answered for repetitions 1 and 2 only, the name for all three.
        if (k > 0)
            stage.answer(Group, platform::Variant(std::int16_t(1)), k);
        stage.answer(Name, platform::Variant("child" + std::to_string(k)), k);
    }
    stage.document().RenumberRepeats();
    // The order matters: entering the editor keeps the texts the screen shows, so a layout must
    // exist first; the second one then shows the document in the editor's state.
    stage.layOut(dc);
    stage.enterEditor();
    stage.layOut(dc, ViewLayoutState::StateEditor);
}

void EditorStage::saveAndOpen(const std::filesystem::path& path)
{
    // Nodes and positions fetched before this call belong to the earlier document and must be
    // fetched again.
    stage.save(path);
    stage.openFile(path);
    stage.layOut(dc);
    stage.enterEditor();
    stage.layOut(dc, ViewLayoutState::StateEditor);
}

CDocPosition EditorStage::at(int line, int column)
{
    return layout().PositionAt(LineColumn{line, column});
}

CcsiSection* EditorStage::section(int n)
{
    return static_cast<CcsiSection*>(stage.document().GetDocInfo()->GetScreens()->GetAt(n));
}

CcsiParagraph* EditorStage::paragraph(int sectionNumber, int n)
{
    return static_cast<CcsiParagraph*>(section(sectionNumber)->GetAt(n));
}

CcsiFragment* EditorStage::fragment(int sectionNumber, int paragraphNumber, int n)
{
    return static_cast<CcsiFragment*>(paragraph(sectionNumber, paragraphNumber)->GetAt(n));
}

} // namespace editortest
