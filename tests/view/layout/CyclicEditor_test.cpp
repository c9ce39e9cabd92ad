// The repeating-section editor: every repetition keeps its own texts,
// styles and tab counts; "Cyclic Editor Stream" is saved with the document
// in the byte layout that outside readers see (read here with
// python3-olefile), comes back equal, restores the repetition counts and
// the paragraphs added in one repetition; damaged copies are refused or
// give no value, and never a crash.

#include "tests/view/layout/support/LayoutFixture.h"

#include "tests/support/FileBytes.h"
#include "tests/support/OlefileStreams.h"
#include "tests/support/TemporaryFolder.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicSection.h"
#include "view/layout/CCyclicStyles.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/StyleFonts.h"

#include "model/CNodeIndexMap.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/MemoryStream.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using platform::Variant;
using Strings = std::vector<std::string>;

namespace {

constexpr std::uint32_t FirstGroup = 10;
constexpr std::uint32_t FirstName = 11;
constexpr std::uint32_t SecondGroup = 20;
constexpr std::uint32_t SecondName = 21;

std::string word(std::uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

class CyclicEditor : public ::testing::Test {
protected:
    // Two repeating sections (an entry, a text and a tab; an entry and a
    // text), an empty repeating section between them, and one section that
    // does not repeat.
    void openTwoGroups()
    {
        stage.open([](TemplateBuilder& b) {
            b.addText(b.addParagraph(b.addSection()), "Top");
            CcsiParagraph* first = b.addParagraph(b.addSection(1));
            CcsiEntryFragment* a = b.addEntry(first);
            b.addText(first, " x");
            CcsiTabFragment* tab = b.addTab(first, 1);
            b.addSection(1);
            CcsiParagraph* second = b.addParagraph(b.addSection(1));
            CcsiEntryFragment* bb = b.addEntry(second);
            CcsiTextFragment* y = b.addText(second, " y");
            CcsiControlField* g1 = b.addControlField(nullptr, FirstGroup, CcsiField::RepeatGroupKind, 1, a, tab);
            b.addEntryField(g1, FirstName, CcsiField::TextKind, a, "", 8);
            CcsiControlField* g2 = b.addControlField(nullptr, SecondGroup, CcsiField::RepeatGroupKind, 1, bb, y);
            b.addEntryField(g2, SecondName, CcsiField::TextKind, bb, "", 8);
        });
        for (std::uint16_t k = 0; k < 4; ++k) {
            if (k > 0)
                stage.answer(FirstGroup, Variant(std::int16_t(1)), k);
            stage.answer(FirstName, Variant("first" + std::to_string(k)), k);
        }
        for (std::uint16_t k = 0; k < 3; ++k) {
            if (k > 0)
                stage.answer(SecondGroup, Variant(std::int16_t(1)), k);
            stage.answer(SecondName, Variant("second" + std::to_string(k)), k);
        }
        stage.document().RenumberRepeats();
        stage.layOut(dc);
    }

    CcsiSection* section(int n)
    {
        return static_cast<CcsiSection*>(stage.document().GetDocInfo()->GetScreens()->GetAt(n));
    }
    CcsiFragment* fragment(int sectionNumber, int n)
    {
        return static_cast<CcsiFragment*>(static_cast<CcsiParagraph*>(section(sectionNumber)->GetHead())->GetAt(n));
    }
    CCyclicEditor& editor() { return *stage.state().GetCyclicEditor(); }
    void openOneGroupOfTwoParagraphs();

    // The stream as python3-olefile reads it from the saved file.
    std::string savedStream()
    {
        stage.save(folder / "saved.hlx");
        std::istringstream lines(testsupport::olefileStreams(folder / "saved.hlx"));
        std::string line;
        const std::string name = std::string(CCyclicEditor::StreamName) + " ";
        while (std::getline(lines, line)) {
            if (line.rfind(name, 0) == 0) {
                std::string bytes;
                const std::string hex = line.substr(name.size());
                for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
                    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
                return bytes;
            }
        }
        ADD_FAILURE() << "olefile found no stream: " << testsupport::olefileStreams(folder / "saved.hlx");
        return std::string();
    }

    layouttest::LayoutStage stage;
    platform::FixedAdvanceDeviceContext dc{layouttest::fixedScreen()};
    TemporaryFolder folder;
};

TEST_F(CyclicEditor, StreamHasTheSlotsThenOneRecordPerRepeatingSection)
{
    openTwoGroups();
    ASSERT_EQ(stage.layout().SectionLayoutOf(section(1))->GetRepetitionCount(), 3);
    ASSERT_EQ(stage.layout().SectionLayoutOf(section(3))->GetRepetitionCount(), 2);
    const std::string bytes = savedStream();

    // Slots 0 to 3: a null reference, then the first slot with the class
    // record, then its pools (character styles first: pool id 0, one style).
    const std::string head =
        word(4) + word(0) + word(0xFFFF) + word(0) + word(13) + "CCyclicStyles" + word(0) + word(1);
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(bytes.substr(0, head.size()), head);

    // The records: per repetition the paragraph's style number, and per
    // fragment the tab word (0x8000 for no tab), text number and style
    // number. The texts of a slot are numbered as they were recorded: the
    // text fragments' as the layout laid them out (the first section's,
    // then the second's), then what refreshing the slot gave the entries
    // (what the layout showed) and the tabs, section by section.
    std::string records = word(3);
    for (std::uint16_t i = 1; i <= 3; ++i) {
        const std::uint16_t entryText = i < 3 ? 2 : 1;
        const std::uint16_t tabText = i < 3 ? 3 : 2;
        records += word(1) + word(0x8000) + word(entryText) + word(1) + word(0x8000) + word(0) + word(1) + word(1)
            + word(tabText) + word(1);
    }
    records += word(2);
    for (std::uint16_t i = 1; i <= 2; ++i)
        records += word(1) + word(0x8000) + word(4) + word(1) + word(0x8000) + word(1) + word(1);
    ASSERT_GE(bytes.size(), records.size());
    EXPECT_EQ(bytes.substr(bytes.size() - records.size()), records);
}

TEST_F(CyclicEditor, DocumentWithoutRepeatingSectionsWritesTheSlotCountZeroAlone)
{
    stage.open([](TemplateBuilder& b) { b.addText(b.addParagraph(b.addSection()), "plain"); });
    stage.layOut(dc);
    EXPECT_EQ(savedStream(), word(0));
}

TEST_F(CyclicEditor, SavedDocumentComesBackWithItsRepetitionsAndTheirValues)
{
    openTwoGroups();
    // Edits of repetition 2 only: a text, a tab count of 0, a bold fragment.
    *editor().GetFragmentText(fragment(1, 1), 2) = " edited";
    editor().SetTabCount(static_cast<CcsiTabFragment*>(fragment(1, 2)), 2, 0);
    CcsiCharStyle bold;
    fragment(1, 1)->GetCharStyle()->CopyTo(bold);
    bold.GetFont().weight = CcsiCharStyle::boldWeight;
    editor().SetFragmentStyle(bold, 2, fragment(1, 1));
    stage.layOut(dc, ViewLayoutState::StateEditor);
    const Strings before = stage.lineTexts();
    EXPECT_EQ(before[3], "first2 edited");
    stage.save(folder / "saved.hlx");

    stage.openFile(folder / "saved.hlx");
    ViewLayoutState& state = stage.state();
    // The view's repeat tables: the two recorded sections with their counts.
    EXPECT_TRUE(state.Repeats().IsPending());
    std::uint16_t count = 0;
    ASSERT_TRUE(state.Repeats().CountOf(section(1), count));
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(state.Repeats().CountOf(section(3), count));
    EXPECT_EQ(count, 2);
    // The repeating section without paragraphs has no record.
    EXPECT_FALSE(state.Repeats().CountOf(section(2), count));
    EXPECT_FALSE(editor().HasTabCount(static_cast<CcsiTabFragment*>(fragment(1, 2)), 4));
    EXPECT_TRUE(editor().HasTabCount(static_cast<CcsiTabFragment*>(fragment(1, 2)), 2));
    EXPECT_EQ(editor().GetTabCount(static_cast<CcsiTabFragment*>(fragment(1, 2)), 2), 0);

    // Laid out for the interview, then in the editor: exactly the recorded
    // repetitions, with the edited text, the hidden tab and the bold
    // fragment in repetition 2.
    stage.layOut(dc, ViewLayoutState::StateDisplay);
    stage.layOut(dc, ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.layout().SectionLayoutOf(section(1))->GetRepetitionCount(), 3);
    EXPECT_EQ(stage.layout().SectionLayoutOf(section(3))->GetRepetitionCount(), 2);
    EXPECT_EQ(stage.lineTexts(), before);
    EXPECT_EQ(stage.layout().GetLineText(3), "first2 edited");
    EXPECT_EQ(stage.layout().GetLine(3)->GetPieceCount(), 2);
    CDocLayout& layout = stage.layout();
    EXPECT_EQ(layout.FontFor(fragment(1, 1), 2).weight, CcsiCharStyle::boldWeight);
    EXPECT_EQ(layout.FontFor(fragment(1, 1), 1).weight, CcsiCharStyle::normalWeight);
    EXPECT_EQ(layout.FontFor(fragment(1, 1), 0).weight, CcsiCharStyle::normalWeight);
}

// One repeating section of two paragraphs, laid out with two repetitions
// beyond its own.
void CyclicEditor::openOneGroupOfTwoParagraphs()
{
    stage.open([](TemplateBuilder& b) {
        CcsiSection* repeated = b.addSection(1);
        CcsiParagraph* first = b.addParagraph(repeated);
        CcsiEntryFragment* a = b.addEntry(first);
        CcsiTextFragment* added = b.addText(b.addParagraph(repeated), "added");
        CcsiControlField* group = b.addControlField(nullptr, FirstGroup, CcsiField::RepeatGroupKind, 1, a, added);
        b.addEntryField(group, FirstName, CcsiField::TextKind, a, "", 8);
    });
    for (std::uint16_t k = 0; k < 3; ++k) {
        if (k > 0)
            stage.answer(FirstGroup, Variant(std::int16_t(1)), k);
        stage.answer(FirstName, Variant("n" + std::to_string(k)), k);
    }
    stage.document().RenumberRepeats();
    stage.layOut(dc);
}

TEST_F(CyclicEditor, ParagraphAddedInARepetitionStaysThereAfterReopening)
{
    openOneGroupOfTwoParagraphs();
    editor().AddParagraph(static_cast<CcsiParagraph*>(section(0)->GetAt(1)), 2);
    stage.layOut(dc, ViewLayoutState::StateEditor);
    const Strings inEditor = stage.lineTexts();
    EXPECT_EQ(inEditor, (Strings{"n0", "n1", "n2", "added"}));

    // The stream ends with the section's record: its count, then per
    // repetition the first paragraph's word and its entry's three, the
    // second's word and its text's three. The second paragraph's word marks
    // it: made in repetition 2, not laid out in repetition 1.
    const std::string bytes = savedStream();
    ASSERT_GE(bytes.size(), 2u + 2 * 16);
    const std::string record = bytes.substr(bytes.size() - (2 + 2 * 16));
    auto wordAt = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(record[at])
                                          | (static_cast<unsigned char>(record[at + 1]) << 8));
    };
    EXPECT_EQ(wordAt(0), 2);
    EXPECT_EQ(wordAt(2 + 8), 0xFFFF) << "not in repetition 1";
    EXPECT_EQ(wordAt(2 + 16 + 8) & 0x8000, 0x8000) << "made in repetition 2";
    EXPECT_EQ(wordAt(2) & 0x8000, 0) << "the first paragraph is in every repetition";

    stage.openFile(folder / "saved.hlx");
    std::uint16_t repetition = 0;
    ASSERT_TRUE(editor().FindAddedParagraph(static_cast<CcsiParagraph*>(section(0)->GetAt(1)), repetition));
    EXPECT_EQ(repetition, 2);
    stage.layOut(dc, ViewLayoutState::StateDisplay);
    stage.layOut(dc, ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.lineTexts(), inEditor);
}

// A repetition's own format (the editor's, or a saved document's) is kept
// when the editor is entered again, as its typed texts are.
TEST_F(CyclicEditor, EnteringTheEditorKeepsTheRepetitionsStylesAndTexts)
{
    openTwoGroups();
    *editor().GetFragmentText(fragment(1, 1), 1) = " typed";
    CcsiCharStyle italic;
    fragment(1, 1)->GetCharStyle()->CopyTo(italic);
    italic.GetFont().italic = 1;
    editor().SetFragmentStyle(italic, 1, fragment(1, 1));
    // Three section layouts and their five repetition nodes.
    EXPECT_EQ(editor().ResetFromLayout(), 3 + 5);
    EXPECT_EQ(editor().GetFragmentStyle(fragment(1, 1), 1)->GetFont().italic, 1);
    EXPECT_EQ(*editor().GetFragmentText(fragment(1, 1), 1), " typed");
    // A node the slot had no style for starts from the template's.
    ASSERT_NE(editor().GetFragmentStyle(fragment(1, 0), 1), nullptr);
    EXPECT_EQ(editor().GetFragmentStyle(fragment(1, 0), 1)->GetFont().italic, 0);
}

// A layout's fonts, for a repetition's pooled styles as for the
// template's: made once per style for the layout's device, made again when
// a style's font changed or the device did.
TEST(StyleFonts, AreMadeOncePerStyleForTheirDeviceAndAgainWhenEitherChanges)
{
    CcsiCharStyle style;
    style.GetFont() = TemplateBuilder::font("Times New Roman", 12);
    CcsiCharStyle bold;
    bold.GetFont() = TemplateBuilder::font("Times New Roman", 12, true);
    StyleFonts fonts;
    fonts.SetDevice(72, 1.0f);
    const platform::FontDescription* first = &fonts.FontOf(&style);
    EXPECT_EQ(first->height, -12);
    EXPECT_EQ(first->faceName, "Times New Roman");
    EXPECT_EQ(fonts.FontOf(&bold).weight, CcsiCharStyle::boldWeight);
    EXPECT_EQ(&fonts.FontOf(&style), first) << "the same font, not made again";
    EXPECT_EQ(fonts.GetCount(), 2u);

    style.GetFont().height = 240;
    EXPECT_EQ(fonts.FontOf(&style).height, -24);
    fonts.SetDevice(600, 1.0f);
    EXPECT_EQ(fonts.GetCount(), 0u) << "the fonts of another device";
    EXPECT_EQ(fonts.FontOf(&style).height, -200);
}

TEST_F(CyclicEditor, SlotsGrowToTheRepetitionAskedForEvenPastOnesNeverLaidOut)
{
    openTwoGroups();
    // Repetition 7 was never laid out: its text is recorded in its own slot.
    EXPECT_EQ(editor().GetFragmentText(fragment(1, 1), 7), nullptr);
    editor().SetFragmentText(fragment(1, 1), "seven", 7);
    EXPECT_EQ(*editor().GetFragmentText(fragment(1, 1), 7), "seven");
    EXPECT_EQ(editor().GetSlotCount(), 8);
}

// --- Damaged streams --------------------------------------------------------

class DamagedCyclicStream : public CyclicEditor {
protected:
    // Loads the bytes as the document's "Cyclic Editor Stream".
    void load(const std::string& bytes)
    {
        std::shared_ptr<platform::Storage> root;
        namespace mode = platform::StorageMode;
        ASSERT_EQ(platform::CompoundFile::create(folder / "damaged.cfb",
                                                 mode::Create | mode::ReadWrite | mode::ShareExclusive, root),
                  platform::StorageStatus::Ok);
        std::shared_ptr<platform::Stream> stream;
        ASSERT_EQ(root->createStream(CCyclicEditor::StreamName, mode::Create | mode::ReadWrite | mode::ShareExclusive,
                                     stream),
                  platform::StorageStatus::Ok);
        stream->write(bytes.data(), bytes.size());
        stream.reset();
        stage.state().ResetDocumentState();
        stage.state().SerializeCyclicEditorStream(*root, true);
    }

    std::string goodStream()
    {
        openTwoGroups();
        return savedStream();
    }

    // The offset of the record rows: they are the stream's last bytes.
    static std::size_t recordsAt(const std::string& bytes) { return bytes.size() - (2 + 3 * 20 + 2 + 2 * 14); }
};

TEST_F(DamagedCyclicStream, EmptyStreamLoadsAsNoRepetitionValues)
{
    openTwoGroups();
    load("");
    EXPECT_EQ(editor().GetSlotCount(), 0);
}

TEST_F(DamagedCyclicStream, MissingStreamRaisesTheFileException)
{
    openTwoGroups();
    std::shared_ptr<platform::Storage> root;
    namespace mode = platform::StorageMode;
    ASSERT_EQ(platform::CompoundFile::create(folder / "none.cfb", mode::Create | mode::ReadWrite | mode::ShareExclusive,
                                             root),
              platform::StorageStatus::Ok);
    EXPECT_THROW(stage.state().SerializeCyclicEditorStream(*root, true), platform::CFileException);
}

TEST_F(CyclicEditor, WithNothingLaidOutTheStreamIsEmptyAndTheDocumentOpensAgain)
{
    stage.open([](TemplateBuilder& b) { b.addText(b.addParagraph(b.addSection(1)), "never laid out"); });
    EXPECT_EQ(savedStream(), "");
    stage.openFile(folder / "saved.hlx");
    EXPECT_EQ(editor().GetSlotCount(), 0);
}

TEST_F(DamagedCyclicStream, RepetitionCountBeyondTheSlotsIsRefused)
{
    std::string bytes = goodStream();
    bytes.replace(recordsAt(bytes), 2, word(9));
    EXPECT_THROW(load(bytes), platform::CArchiveException);
    // The view's tables are left as they were.
    EXPECT_FALSE(stage.state().Repeats().IsPending());
}

TEST_F(DamagedCyclicStream, TruncatedStreamIsRefused)
{
    const std::string bytes = goodStream();
    for (std::size_t cut : {std::size_t(1), std::size_t(3), bytes.size() / 2, bytes.size() - 3})
        EXPECT_THROW(load(bytes.substr(0, cut)), platform::CArchiveException) << cut;
}

TEST_F(DamagedCyclicStream, NumbersOutsideTheirListsGiveNoValue)
{
    std::string bytes = goodStream();
    const std::size_t first = recordsAt(bytes) + 2;
    // Repetition 1 of the first section: paragraph style 77, the entry's
    // text 500 and style 0xFFFF.
    bytes.replace(first, 2, word(77));
    bytes.replace(first + 4, 2, word(500));
    bytes.replace(first + 6, 2, word(0xFFFF));
    load(bytes);
    EXPECT_EQ(editor().GetParaStyle(static_cast<CcsiParagraph*>(section(1)->GetHead()), 1), nullptr);
    EXPECT_EQ(editor().GetFragmentText(fragment(1, 0), 1), nullptr);
    EXPECT_EQ(editor().GetFragmentStyle(fragment(1, 0), 1), nullptr);
    // What the damage did not touch is there.
    ASSERT_NE(editor().GetFragmentText(fragment(1, 1), 1), nullptr);
    EXPECT_EQ(*editor().GetFragmentText(fragment(1, 1), 1), " x");
    // Laid out from it, nothing breaks.
    stage.layOut(dc, ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.layout().SectionLayoutOf(section(1))->GetRepetitionCount(), 3);
}

struct TrailerCase {
    const char* behaviour;
    // The bytes after the records, given the added paragraph's number in
    // the body.
    std::function<std::string(std::uint16_t)> trailer;
    // The repetition it is found made in; -1 for none.
    int addedIn;
};

class OlderCyclicStreams : public DamagedCyclicStream, public ::testing::WithParamInterface<TrailerCase> {};

// Streams of the older form: the records without marks, the added
// paragraphs in a trailer after them. A whole trailer is read; a damaged
// one never makes the stream fail, in the reader or when the document
// that holds it is opened.
TEST_P(OlderCyclicStreams, AreReadAndTheirDamagedTrailersLeftAside)
{
    const TrailerCase& c = GetParam();
    openOneGroupOfTwoParagraphs();
    const std::string records = savedStream();
    auto* second = static_cast<CcsiParagraph*>(section(0)->GetAt(1));
    const std::uint16_t number = BuildIndexMap(true, stage.document().GetDocInfo()->GetScreens())->NumberOf(second);
    ASSERT_NE(number, 0);
    const std::string bytes = records + c.trailer(number);

    ASSERT_NO_THROW(load(bytes)) << c.behaviour;
    std::uint16_t repetition = 0;
    const bool found = editor().FindAddedParagraph(static_cast<CcsiParagraph*>(section(0)->GetAt(1)), repetition);
    EXPECT_EQ(found ? repetition : -1, c.addedIn) << c.behaviour;
    EXPECT_EQ(*editor().GetFragmentText(fragment(0, 0), 2), "n2") << "the records are read whole";

    // The document that holds the stream opens.
    const auto file = folder / "older.hlx";
    std::filesystem::copy_file(folder / "saved.hlx", file);
    {
        std::shared_ptr<platform::Storage> root;
        namespace mode = platform::StorageMode;
        ASSERT_EQ(platform::CompoundFile::open(file, mode::ReadWrite | mode::ShareExclusive, root),
                  platform::StorageStatus::Ok);
        std::shared_ptr<platform::Stream> stream;
        ASSERT_EQ(root->createStream(CCyclicEditor::StreamName, mode::Create | mode::ReadWrite | mode::ShareExclusive,
                                     stream),
                  platform::StorageStatus::Ok);
        stream->write(bytes.data(), bytes.size());
        stream.reset();
        ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
    }
    stage.openFile(file);
    stage.layOut(dc, ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.lineTexts().front(), "n0") << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OlderCyclicStreams,
    ::testing::Values(
        TrailerCase{"a whole trailer", [](std::uint16_t n) { return word(1) + word(n) + word(2); }, 2},
        TrailerCase{"a count of two with one pair", [](std::uint16_t n) { return word(2) + word(n) + word(2); }, 2},
        TrailerCase{"a count and half a pair", [](std::uint16_t n) { return word(1) + word(n); }, -1},
        TrailerCase{"a count and nothing more", [](std::uint16_t) { return word(7); }, -1},
        TrailerCase{"one byte", [](std::uint16_t) { return std::string("\x01", 1); }, -1},
        TrailerCase{"a number past the body", [](std::uint16_t) { return word(1) + word(999) + word(2); }, -1},
        TrailerCase{"no trailer", [](std::uint16_t) { return std::string(); }, -1}));

TEST_F(DamagedCyclicStream, SlotThatIsARepeatReferenceIsRefused)
{
    openTwoGroups();
    // Slot 2 written as a reference back to the object of slot 1: one slot
    // with two owners.
    CCyclicStyles slot;
    platform::MemoryStream memory;
    {
        platform::Archive ar(memory, platform::Archive::Mode::Store);
        ar.writeWord(3);
        ar.writeObject(nullptr);
        ar.writeObject(&slot);
        ar.writeObject(&slot);
        ar.close();
    }
    EXPECT_THROW(load(std::string(memory.bytes().begin(), memory.bytes().end())), platform::CArchiveException);
}

} // namespace
