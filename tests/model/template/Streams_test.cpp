// The seven template streams: round trips byte for byte, the stored forms
// that outside readers rely on, and the links restored when reading.
#include "TemplateFixtures.h"

#include "model/CcsiFields.h"
#include "model/CcsiScreens.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/MemoryStream.h"

#include <gtest/gtest.h>

using namespace templatetest;

namespace {

// gtest builds a new fixture object for every test, so a test may damage its storage without
// touching its neighbours. The builder stays alive next to the storage because some tests compare
// the loaded root with the tree it was written from, which is still reachable through
// builder.root().
struct WrittenSample : ::testing::Test {
    void SetUp() override
    {
        sample = buildSample(builder);
        storage = temporaryStorage();
        builder.writeStreams(*storage);
    }
    TemplateBuilder builder;
    Sample sample;
    std::shared_ptr<platform::Storage> storage;
};

// Counts nodes of whatever type in tree order, starting with 1 at the root's first child, and
// casts at the end. The result is null both when the tree is too short and when the node at that
// place is of another type, so callers test it before use.
template <class T>
T* nth(CTnode* root, int n)
{
    CTleaf* node = root->GetHead();
    for (int i = 1; node && i < n; ++i)
        node = CTleaf::GetNextInTree(node, root);
    return dynamic_cast<T*>(node);
}

CcsiField* fieldById(CcsiDocInfo& root, std::uint32_t id)
{
    return root.GetFields()->FindById(id);
}

// Compares three generations. The second must equal the first except in the fields stream, and the
// third must equal the second in all streams, so whatever a first reading drops, a second one may
// drop nothing further.
TEST_F(WrittenSample, ReadAndWrittenAgainGivesTheSameSevenStreams)
{
    auto again = temporaryStorage();
    load(*storage)->SerializeStreams(*again, false);
    auto third = temporaryStorage();
    load(*again)->SerializeStreams(*third, false);
    for (const char* name : streamNames()) {
        const Bytes original = readStream(*storage, name);
        // Two empty streams would compare equal below, so this check keeps the later comparisons
        // from passing with nothing written.
        EXPECT_FALSE(original.empty()) << name;
        // The sample's check field carries a link that reading drops (see
        // below); apart from that the builder's streams come back as written.
        if (name != std::string(CcsiDocInfo::fieldsStreamName)) {
            EXPECT_EQ(readStream(*again, name), original) << name;
        }
        EXPECT_EQ(readStream(*third, name), readStream(*again, name)) << name;
    }
}

TEST_F(WrittenSample, RootWordsAndTextsComeBack)
{
    auto loaded = load(*storage);
    EXPECT_EQ(loaded->GetVersion(), 3);
    EXPECT_EQ(loaded->GetTemplateName(), "WILL");
    EXPECT_EQ(loaded->GetTitle(), "Simple Will");
    EXPECT_EQ(loaded->GetVariantName(), "Standard");
    EXPECT_EQ(loaded->GetCategoryCode(), "ALL");
    EXPECT_EQ(loaded->GetDescription(), "A will for one person.");
    EXPECT_EQ(loaded->GetHelpFile(), "WILL.HLP");
    EXPECT_EQ(loaded->GetHelpContext(), 42);
    const auto& carried = loaded->GetCarriedValues();
    EXPECT_EQ(carried.wordA, 0x1234);
    // The full word also shows that the value comes back unsigned: a signed 16-bit member would
    // hold -1, and that is not equal to 65535.
    EXPECT_EQ(carried.wordC, 0xFFFF);
    EXPECT_EQ(carried.valueG, 0xDEADBEEFu);
    EXPECT_EQ(carried.valueH, 0x01020304u);
    // A pica is 12 points, so 2.5 picas are 30 points.
    EXPECT_TRUE(carried.extraMeasurement == CMeasurement::FromPicas(2.5f));
    const CPageMargins margins = loaded->GetMargins();
    EXPECT_FLOAT_EQ(margins.left.GetInches(), 1.0f);
    // 36 points are half an inch. The margins are read here in different units, so the conversions
    // take part in the check as well as the stored values.
    EXPECT_EQ(margins.top.GetPoints(), 36);
    EXPECT_FLOAT_EQ(margins.bottom.GetInches(), 0.75f);
}

TEST_F(WrittenSample, PoolsComeBackInOrderWithOneCountPerReference)
{
    auto loaded = load(*storage);
    CTstorage* chars = loaded->GetCharStylePool();
    // The loop indexes the built pool with the loaded pool's count, so unequal counts have to end
    // the test here.
    ASSERT_EQ(chars->GetCount(), builder.root().GetCharStylePool()->GetCount());
    for (int i = 0; i < chars->GetCount(); ++i) {
        auto* read = static_cast<CcsiCharStyle*>(chars->GetAt(i));
        auto* built = static_cast<CcsiCharStyle*>(builder.root().GetCharStylePool()->GetAt(i));
        EXPECT_TRUE(read->IsEqual(*built)) << i;
        // IsEqual leaves the reference count out, as the style tests show with counts of 1 and 5,
        // so the count needs its own comparison. Reading has to rebuild it from the references it
        // restores.
        EXPECT_EQ(read->GetRefCount(), built->GetRefCount()) << i;
    }
    auto* bold = static_cast<CcsiCharStyle*>(chars->GetAt(1));
    EXPECT_EQ(bold->GetFont().faceName, "Arial");
    EXPECT_EQ(bold->GetFont().weight, 700);
    EXPECT_EQ(bold->GetWordA(), 0x55);
    EXPECT_EQ(bold->GetRefCount(), 1 + 2); // the pool's own and two fragments

    auto* indented = static_cast<CcsiParaStyle*>(loaded->GetParaStylePool()->GetAt(1));
    // One count belongs to the pool and one to the paragraph that uses the style.
    EXPECT_EQ(indented->GetRefCount(), 2);
    EXPECT_EQ(indented->GetTabList().GetTabCount(), 2);
    EXPECT_EQ(indented->GetTabList().GetAt(0)->GetKind(), 1);
    EXPECT_EQ(indented->GetWordB(), 11);
    EXPECT_EQ(indented->GetWordE(), 14);
    EXPECT_EQ(indented->GetAlignment(), CcsiParaStyle::Centred);

    CTstorage* strings = loaded->GetStringPool();
    std::vector<std::string> texts;
    for (int i = 0; i < strings->GetCount(); ++i)
        texts.push_back(static_cast<CcsiString*>(strings->GetAt(i))->GetText());
    // The empty text is an item like the others and keeps its place. Without it "100.00" would
    // move from fourth to third, and numbers that refer to strings by position would pick another
    // text.
    EXPECT_EQ(texts, (std::vector<std::string>{"John Doe", "TODAY", "", "100.00"}));
    EXPECT_EQ(static_cast<CcsiString*>(strings->GetAt(0))->GetRefCount(), 1 + 2);
}

TEST_F(WrittenSample, ReleasingTheStyleOfTheOnlyParagraphKeepsItInThePool)
{
    auto loaded = load(*storage);
    auto* paragraph = nth<CcsiParagraph>(loaded->GetScreens(), 2);
    ASSERT_NE(paragraph, nullptr);
    CcsiParaStyle* style = paragraph->GetStyle();
    ASSERT_EQ(style->GetRefCount(), 2);
    // The count goes from 2 to 1. The one left is the pool's own, so the item survives with the
    // pool still as its parent, although no paragraph has a claim on it now.
    EXPECT_EQ(CTstorage::Release(style), 1);
    EXPECT_EQ(style->GetParent(), loaded->GetParaStylePool());
    // The paragraph still points at the style whose reference was just given up. It is moved to
    // the pool's first style, and the reference for that is added by hand on the next line, so
    // that pointers and counts agree again before the root is destroyed.
    paragraph->SetStyle(static_cast<CcsiParaStyle*>(loaded->GetParaStylePool()->GetHead()));
    static_cast<CStorageItem*>(loaded->GetParaStylePool()->GetHead())->AddRef();
}

TEST_F(WrittenSample, EntryFieldsAndFragmentsPointAtEachOther)
{
    auto loaded = load(*storage);
    auto* name = dynamic_cast<CcsiEntryField*>(fieldById(*loaded, nameId));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->GetBodyNode(), nullptr);
    // The stored field names its fragment by body number. Reading has to set both directions, from
    // field to fragment and from fragment back to the same field object.
    EXPECT_EQ(name->GetBodyNode()->GetField(), name);
    EXPECT_EQ(name->GetDefaultText()->GetText(), "John Doe");
    EXPECT_EQ(name->GetFieldWidth(), 30);
    EXPECT_EQ(name->GetFlags(), CcsiField::answerRequired);
    EXPECT_EQ(name->GetHeaderWord(), 0x10);
    EXPECT_EQ(name->GetFlowIndex(), 1);
    EXPECT_EQ(name->GetExtraWord(), 5);
    auto* bold = name->GetBodyNode()->GetCharStyle();
    EXPECT_EQ(bold->GetFont().faceName, "Arial");
}

// A field stored without a body number must end with a null body node. The walk over the whole
// screens tree then shows that no entry fragment was given this field by mistake, for instance by
// taking the number 0 for a position.
TEST_F(WrittenSample, EntryFieldWithoutBodyNumberChangesNoFragment)
{
    auto loaded = load(*storage);
    auto* person = dynamic_cast<CcsiPiEntryField*>(fieldById(*loaded, personId));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->GetBodyNode(), nullptr);
    int claimed = 0;
    for (CTleaf* n = loaded->GetScreens()->GetHead(); n; n = CTleaf::GetNextInTree(n, loaded->GetScreens()))
        if (auto* entry = dynamic_cast<CcsiEntryFragment*>(n); entry && entry->GetField() == person)
            ++claimed;
    EXPECT_EQ(claimed, 0);
}

TEST_F(WrittenSample, PersonalFieldLinkedForwardIsResolved)
{
    auto loaded = load(*storage);
    auto* person = dynamic_cast<CcsiPiEntryField*>(fieldById(*loaded, personId));
    ASSERT_NE(person, nullptr);
    // Compares addresses, so the link must lead to the field object inside this loaded root and
    // not to an equal one elsewhere.
    EXPECT_EQ(person->GetLinkedField(), fieldById(*loaded, addressId));
    EXPECT_EQ(person->GetInfoKey(), 3);
}

// Options form a ring: the first leads to the second and the last leads back to the first. The
// check field is of another kind, so its link is null after reading, while the value format stored
// near it survives.
TEST_F(WrittenSample, OptionRingAndControlLinksAfterReading)
{
    auto loaded = load(*storage);
    auto* one = dynamic_cast<CcsiControlField*>(fieldById(*loaded, optionOneId));
    auto* two = fieldById(*loaded, optionTwoId);
    auto* three = dynamic_cast<CcsiControlField*>(fieldById(*loaded, optionThreeId));
    ASSERT_TRUE(one && two && three);
    EXPECT_EQ(one->GetLinkedField(), two);
    EXPECT_EQ(three->GetLinkedField(), one);
    auto* check = dynamic_cast<CcsiControlField*>(fieldById(*loaded, checkId));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetLinkedField(), nullptr);
    EXPECT_EQ(check->GetValueFormat(), 1);
}

TEST_F(WrittenSample, ControlLinksOfOtherKindsAreWrittenBackAsZero)
{
    const Bytes first = readStream(*storage, CcsiDocInfo::fieldsStreamName);
    auto loaded = load(*storage);
    auto again = temporaryStorage();
    loaded->SerializeStreams(*again, false);
    const Bytes second = readStream(*again, CcsiDocInfo::fieldsStreamName);
    // The check field's words end with its id, value format, range start,
    // range end and the link: only the link differs.
    Bytes idAndFormat = ByteWriter().dword(checkId).word(1).bytes;
    // The pattern is the four bytes of the id followed by the two of the value format. Searching
    // for both together finds the place without fixing an offset that would change with the
    // sample.
    const std::size_t at = find(first, idAndFormat);
    ASSERT_NE(at, std::string::npos);
    // Six bytes of pattern and four bytes for the two range words put the link 10 bytes after the
    // start of the match.
    const std::size_t link = at + idAndFormat.size() + 4;
    // Combining both bytes with "or" tests the whole link word, whichever of them holds the
    // number.
    EXPECT_NE(first[link] | first[link + 1], 0);
    EXPECT_EQ(second[link] | second[link + 1], 0);
    Bytes rest1(first), rest2(second);
    // With the link blanked in both copies the streams must agree in length and in every other
    // byte. That also confirms that the offset found in the first stream was the right one for the
    // second.
    rest1[link] = rest1[link + 1] = rest2[link] = rest2[link + 1] = 0;
    EXPECT_EQ(rest1, rest2);
}

// Runs the same two fields through a write, a read and a second write for four kinds. A link that
// survives reading appears in the second output as a number, and a dropped one as 0.
TEST(TemplateStreams, OnlyOptionFieldsKeepTheirLinkThroughAReadAndWrite)
{
    struct Case {
        std::uint16_t kind;
        bool kept;
    };
    for (const Case c : {Case{CcsiField::CheckListKind, false}, Case{CcsiField::HiddenControlKind, false},
                         Case{CcsiField::RepeatGroupKind, false}, Case{CcsiField::OptionKind, true}}) {
        TemplateBuilder builder;
        CcsiControlField* field = builder.addControlField(nullptr, 0x77, c.kind, 0, nullptr, nullptr);
        CcsiControlField* other = builder.addControlField(nullptr, 0x78, CcsiField::OptionKind, 0, nullptr, nullptr);
        // An option is linked through a ring of two. For the other kinds the link is set directly,
        // and the second field, an option in every case, gets a ring of its own.
        if (c.kind == CcsiField::OptionKind) {
            TemplateBuilder::linkRing({field, other});
        } else {
            field->SetLinkedField(other);
            TemplateBuilder::linkRing({other});
        }
        auto storage = temporaryStorage();
        builder.writeStreams(*storage);
        auto again = temporaryStorage();
        load(*storage)->SerializeStreams(*again, false);
        const Bytes written = readStream(*again, CcsiDocInfo::fieldsStreamName);
        // The words after the id are value format, range start, range end and link. The fields are
        // numbered from 1 in the order they were added, so a kept link to the second field is
        // stored as 2.
        const Bytes idAndRest = ByteWriter().dword(0x77).word(0).word(0).word(0).word(c.kept ? 2 : 0).bytes;
        EXPECT_NE(find(written, idAndRest), std::string::npos) << "kind " << c.kind;
    }
}

TEST_F(WrittenSample, FragmentsOfControlRangesPointToTheirField)
{
    auto loaded = load(*storage);
    auto* check = fieldById(*loaded, checkId);
    auto* group = fieldById(*loaded, groupId);
    std::vector<std::string> owners;
    for (CTleaf* n = loaded->GetScreens()->GetHead(); n; n = CTleaf::GetNextInTree(n, loaded->GetScreens())) {
        // Sections and paragraphs are nodes of the same tree. The cast passes over them, so the
        // list holds one entry per fragment in tree order.
        if (auto* fragment = dynamic_cast<CcsiFragment*>(n)) {
            CcsiField* owner = fragment->GetControllingField();
            // "other" makes a claim by an unexpected field visible in the list, where "-" would
            // hide it as no owner.
            owners.push_back(owner == check ? "check" : owner == group ? "group" : owner ? "other" : "-");
        }
    }
    // A range whose start and end are the same fragment claims only it.
    EXPECT_EQ(
        owners,
        (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "check", "-", "group", "group", "group", "group"}));
}

TEST_F(WrittenSample, QuestionTemplatesPickListsMethodsAndFlowComeBack)
{
    auto loaded = load(*storage);
    CIVQTemplate* name = loaded->GetQuestionTemplates()->Lookup("NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetQuestion(), "Intro text[DIALOG]What is your name?");
    EXPECT_EQ(name->GetLines(), (std::vector<std::string>{"Name:", "Line two"}));
    EXPECT_EQ(name->GetText1(), "Help text");
    EXPECT_EQ(name->GetToken().ToText(), "NAME");
    EXPECT_EQ(name->GetIdWord(), 1);
    // Names are looked up with regard to case.
    EXPECT_EQ(loaded->GetQuestionTemplates()->Lookup("name"), nullptr);
    ASSERT_NE(loaded->GetPickLists()->Lookup(4), nullptr);
    EXPECT_EQ(loaded->GetPickLists()->Lookup(4)->items(), (std::vector<std::string>{"John Doe", "Jane Doe"}));
    // Pick lists are found by their own number, not by position: 4 exists while 2 does not.
    EXPECT_EQ(loaded->GetPickLists()->Lookup(2), nullptr);
    CExternalMethodList* methods = loaded->GetExternalMethods();
    ASSERT_EQ(methods->GetCount(), 2);
    auto* print = static_cast<CExternalMethod*>(methods->GetHead());
    EXPECT_EQ(print->GetProgId(), "AMORTA.APPOBJ");
    EXPECT_EQ(print->GetMethodName(), "PrintSchedule");
    // The ids must keep their stored order, which is not ascending by field position or sorted on
    // reading; the vector comparison is sensitive to it.
    EXPECT_EQ(print->GetFieldIds(), (std::vector<std::uint32_t>{childTwoId, nameId}));
    CFlowTable* flow = loaded->GetFlowTable();
    EXPECT_EQ(flow->GetEntryCount(), 2);
    EXPECT_EQ(flow->GetFirstScreen(), 1);
    EXPECT_EQ(flow->GetScreenCount(), 2);
    EXPECT_EQ(flow->GetCurrentScreen(), 1);
    EXPECT_EQ(flow->GetBlobLength(), 49u);
    EXPECT_EQ(flow->GetScreenTableOffset(), 12u);
}

TEST_F(WrittenSample, WritingReplacesTheSevenStreamsAndLeavesOthersAlone)
{
    auto target = temporaryStorage();
    writeStream(*target, "C5A", Bytes{1, 2, 3});
    // The stream to be replaced is filled with 5000 bytes of another value first. Any of them left
    // behind after the new content would make the comparison with the freshly written stream fail.
    writeStream(*target, CcsiDocInfo::screensStreamName, Bytes(5000, 0xEE));
    builder.writeStreams(*target);
    EXPECT_EQ(readStream(*target, "C5A"), (Bytes{1, 2, 3}));
    EXPECT_EQ(readStream(*target, CcsiDocInfo::screensStreamName),
              readStream(*storage, CcsiDocInfo::screensStreamName));
}

// Pick lists are read last, so the failure comes when the rest is already in the root. Nothing is
// rolled back: a caller that catches the exception holds a partly filled root.
TEST_F(WrittenSample, MissingSeventhStreamFailsWithFileExceptionAfterSixAreRead)
{
    ASSERT_EQ(storage->destroyElement(CcsiDocInfo::pickListsStreamName), platform::StorageStatus::Ok);
    CcsiDocInfo root;
    try {
        root.SerializeStreams(*storage, true);
        // FAIL records the failure and returns from the test, so it does not end up in the catch
        // below.
        FAIL() << "a template without pick lists loaded";
    } catch (const platform::CFileException& e) {
        EXPECT_EQ(e.cause(), platform::CFileException::fileNotFound);
    }
    EXPECT_NE(root.GetQuestionTemplates()->Lookup("NAME"), nullptr);
    EXPECT_EQ(root.GetExternalMethods()->GetCount(), 2);
}

TEST(TemplateStreams, VersionOtherThanThreeIsRefusedBeforeAnyPool)
{
    TemplateBuilder builder;
    buildSample(builder);
    auto storage = temporaryStorage();
    builder.writeStreams(*storage);
    Bytes docInfo = readStream(*storage, CcsiDocInfo::docInfoStreamName);
    // 2 and 4 lie on both sides of the accepted 3, so a check for a minimum or a maximum alone
    // would let one of them through.
    for (std::uint8_t version : {2, 4}) {
        docInfo[0] = version;
        writeStream(*storage, CcsiDocInfo::docInfoStreamName, docInfo);
        CcsiDocInfo root;
        try {
            root.SerializeStreams(*storage, true);
            // Streaming a std::uint8_t would print it as a character, hence the conversion to int.
            FAIL() << "version " << int(version) << " loaded";
        } catch (const platform::CArchiveException& e) {
            EXPECT_EQ(e.cause(), platform::CArchiveException::badSchema);
        }
        // The pool is still empty, which shows that the version is tested before the pools are
        // read.
        EXPECT_TRUE(root.GetCharStylePool()->IsEmpty());
    }
}

TEST(TemplateStreams, FaceNameIsThirtyTwoBytesWithZerosAfterTheName)
{
    CcsiCharStyle style;
    style.GetFont().SetFaceName("Arial");
    platform::MemoryStream stream;
    platform::Archive out(stream, platform::Archive::Mode::Store);
    style.Serialize(out);
    out.close();
    const Bytes& bytes = stream.bytes();
    // The parts before the length byte add up to 2 + 2 + 10 + 8 = 22 bytes. The length byte
    // therefore sits at index 22, the face starts at 23, and the whole style takes 55 bytes.
    ASSERT_EQ(bytes.size(), 2u + 2 + 10 + 8 + 1 + 32);
    EXPECT_EQ(bytes[22], 32);
    Bytes face(bytes.begin() + 23, bytes.end());
    Bytes expected{'A', 'r', 'i', 'a', 'l'};
    expected.resize(32, 0);
    EXPECT_EQ(face, expected);
}

TEST(TemplateStreams, FaceNameIsReadUpToItsZeroAndAtMostThirtyOneCharacters)
{
    struct Case {
        std::string stored;
        std::string face;
    };
    // The first literal has 31 characters, and its own terminating zero makes up the 32 bytes
    // asked for. The second has no zero within its 40 bytes, so the limit of 31 characters
    // decides. The third has a stored length of 0 and no bytes to read.
    const Case cases[] = {
        {std::string("Arial\0garbage after the zero!!!", 32), "Arial"},
        {std::string(40, 'x'), std::string(31, 'x')},
        {"", ""},
    };
    for (const Case& c : cases) {
        CcsiCharStyle original;
        platform::MemoryStream stream;
        platform::Archive out(stream, platform::Archive::Mode::Store);
        original.Serialize(out);
        out.close();
        // Keeps the 22 bytes of a real style that precede the face and then appends a length byte
        // and face of the test's choice, which gives forms that the writer itself does not
        // produce.
        Bytes bytes(stream.bytes().begin(), stream.bytes().begin() + 22);
        bytes.push_back(static_cast<std::uint8_t>(c.stored.size()));
        bytes.insert(bytes.end(), c.stored.begin(), c.stored.end());
        platform::MemoryStream in(bytes);
        platform::Archive ar(in, platform::Archive::Mode::Load);
        CcsiCharStyle read;
        read.Serialize(ar);
        EXPECT_EQ(read.GetFont().faceName, c.face);
        CcsiCharStyle other;
        other.GetFont().SetFaceName(c.face);
        // Bytes stored behind the zero must not take part in equality, or styles that look the
        // same would not be shared in the pool.
        EXPECT_TRUE(read.IsEqual(other));
    }
}

TEST(TemplateStreams, RepeatingGroupIsWrittenWithItsChildrenBeforeItsWords)
{
    TemplateBuilder builder;
    CcsiSection* section = builder.addSection(1);
    CcsiParagraph* paragraph = builder.addParagraph(section);
    CcsiEntryFragment* a = builder.addEntry(paragraph);
    CcsiEntryFragment* b = builder.addEntry(paragraph);
    CcsiControlField* group =
        builder.addControlField(nullptr, 0xA0B0C0D0, CcsiField::RepeatGroupKind, 3, a, b, {1, 2, 3, 4});
    builder.addEntryField(group, 0x11, CcsiField::TextKind, a, "", 20);
    builder.addEntryField(group, 0x12, CcsiField::TextKind, b, "", 21);
    auto storage = temporaryStorage();
    builder.writeStreams(*storage);

    // Body numbers: section 1, paragraph 2, fragments 3 and 4; the empty
    // default text is string 1.
    ByteWriter expected;
    // The expected order for a node is its id and child count, then the complete children, then
    // its own words. The group's words therefore come last, although its class record opens the
    // stream's first child.
    expected.word(0).word(1); // the fields root: id, one child
    expected.classRecord("CcsiControlField").word(0).word(2); // the group: id, two children
    expected.classRecord("CcsiEntryField").word(0).word(0); // first child, no children
    expected.word(0).word(0).word(0).word(0).word(0).dword(0x11); // five words and its id
    expected.word(3).word(1).word(20).word(0).word(0);
    // Classes and objects share one numbering in the archive: the class CcsiControlField is 1, the
    // group 2, the class CcsiEntryField 3 and the first child 4. The second child refers back to
    // class 3 with the high bit set and does not repeat the name.
    expected.word(0x8000 | 3).word(0).word(0); // second child, class number 3
    expected.word(0).word(0).word(0).word(0).word(0).dword(0x12);
    // The string number is 1 again, as both children have the same empty default text and share
    // one pool item. Their body numbers, 3 and 4, differ.
    expected.word(4).word(1).word(21).word(0).word(0);
    expected.word(1).word(2).word(14).word(3).word(4).dword(0xA0B0C0D0); // the group's words
    expected.word(3).word(3).word(4).word(0); // value format, range, link
    EXPECT_EQ(readStream(*storage, CcsiDocInfo::fieldsStreamName), expected.bytes);
}

// A fragment belongs to the first field that claims it. In "overlap" field 1 takes 0 to 2, so
// field 2, with range 1 to 4, gets just 3 and 4. In "outer after nested" field 2 gets 0, 3 and 4,
// so a range goes on past fragments that are already taken.
TEST(TemplateStreams, OverlappingRangesBelongToTheFieldReadFirst)
{
    struct Range {
        int first;
        int last;
    };
    struct Case {
        const char* what;
        std::vector<Range> ranges; // fragment places, in the order the fields are read
        std::vector<std::uint32_t> owners; // per fragment: 1-based field, 0 none
    };
    const Case cases[] = {
        {"overlap", {{0, 2}, {1, 4}}, {1, 1, 1, 2, 2}},
        {"nested after outer", {{0, 4}, {1, 2}}, {1, 1, 1, 1, 1}},
        {"outer after nested", {{1, 2}, {0, 4}}, {2, 1, 1, 2, 2}},
        {"same fragment twice", {{3, 3}, {3, 3}}, {0, 0, 0, 1, 0}},
        {"many over one", {{0, 4}, {0, 4}, {0, 4}, {2, 4}}, {1, 1, 1, 1, 1}},
        {"disjoint", {{0, 1}, {3, 4}}, {1, 1, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        TemplateBuilder builder;
        // Two paragraphs, so that ranges cross a paragraph node.
        CcsiSection* section = builder.addSection();
        CcsiParagraph* first = builder.addParagraph(section);
        CcsiParagraph* second = builder.addParagraph(section);
        std::vector<CcsiTextFragment*> f;
        for (int i = 0; i < 5; ++i)
            f.push_back(builder.addText(i < 3 ? first : second, std::to_string(i)));
        // Ids are given out from 1 in the order the fields are added, so an id read back is
        // directly the 1-based field number in the owners lists. This leaves 0 free for a fragment
        // without a field.
        std::uint32_t id = 1;
        for (const Range& r : c.ranges)
            builder.addControlField(nullptr, id++, CcsiField::HiddenControlKind, 0,
                                    f[static_cast<std::size_t>(r.first)], f[static_cast<std::size_t>(r.last)]);
        auto storage = temporaryStorage();
        builder.writeStreams(*storage);
        auto loaded = load(*storage);
        std::vector<std::uint32_t> owners;
        for (CTleaf* n = loaded->GetScreens()->GetHead(); n; n = CTleaf::GetNextInTree(n, loaded->GetScreens()))
            if (auto* fragment = dynamic_cast<CcsiFragment*>(n))
                owners.push_back(fragment->GetControllingField() ? fragment->GetControllingField()->GetId() : 0);
        EXPECT_EQ(owners, c.owners) << c.what;
    }
}

// The snapshot holds screens and fields but no pools. They can be read back only into a root whose
// pools already hold the items that the stored numbers refer to.
TEST(TemplateStreams, FieldsSnapshotReadsBackWithStringsMapOverThePool)
{
    TemplateBuilder builder;
    Sample sample = buildSample(builder);
    auto storage = temporaryStorage();
    builder.writeStreams(*storage);
    auto loaded = load(*storage);

    auto snapshot = temporaryStorage();
    loaded->SerializeScreens(*snapshot, false);
    loaded->SerializeFields(*snapshot, false);
    CcsiDocInfo copy;
    // A complete load supplies the pools; the screens and fields that come with it are then
    // deleted to make room for the snapshot's.
    copy.SerializeStreams(*storage, true);
    copy.GetScreens()->DeleteAll();
    copy.GetFields()->DeleteAll();
    // Default texts are stored as string numbers, so the map from numbers to pool items has to be
    // ready before the fields are read.
    copy.PrepareStringsMapForLoading();
    // Screens come before fields, because a field names its fragment by body number and that
    // fragment must exist by then.
    copy.SerializeScreens(*snapshot, true);
    copy.SerializeFields(*snapshot, true);
    auto* name = dynamic_cast<CcsiEntryField*>(copy.GetFields()->FindById(nameId));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetDefaultText()->GetText(), "John Doe");
    EXPECT_EQ(name->GetBodyNode()->GetField(), name);
}

} // namespace
