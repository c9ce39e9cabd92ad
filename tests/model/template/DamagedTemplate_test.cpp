// Damaged templates: every template arrives inside every saved document, so
// whatever its streams hold, loading ends in a clean refusal with the
// archive's exception or in a template whose links are all safe to follow.
#include "TemplateFixtures.h"

#include "model/CcsiFields.h"

#include "platform/archive/CArchiveException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace templatetest;

namespace {

// Writes what the builder was told (the builder does not validate) and
// tries to read it back.
std::unique_ptr<CcsiDocInfo> writeAndLoad(TemplateBuilder& builder)
{
    auto storage = temporaryStorage();
    builder.writeStreams(*storage);
    return load(*storage);
}

// Turns the outcome of a load into a value that can be compared: the exception's cause, or none
// when the attempt returned normally. Exceptions of other types are not caught, so they fail the
// test instead of passing for a refusal.
platform::CArchiveException::Cause refusal(const std::function<void()>& attempt)
{
    try {
        attempt();
    } catch (const platform::CArchiveException& e) {
        return e.cause();
    }
    return platform::CArchiveException::none;
}

// The damage function works on the objects in memory, through the builder or through the sample's
// pointers into it, and cause is what the load must then report.
struct DamageCase {
    const char* what;
    std::function<void(TemplateBuilder&, Sample&)> damage;
    platform::CArchiveException::Cause cause;
};

class RefusedDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RefusedDamage, IsRefusedWithTheArchiveException)
{
    TemplateBuilder builder;
    Sample sample = buildSample(builder);
    // The damage has to come after the sample is built and before the streams are written, because
    // writeAndLoad stores whatever the builder holds at that moment.
    GetParam().damage(builder, sample);
    EXPECT_EQ(refusal([&] { writeAndLoad(builder); }), GetParam().cause) << GetParam().what;
}

// Each case breaks one thing in a fresh sample, so the cause can come from nothing else. The cases
// cover style numbers, control ranges, option rings, field kinds and, last, a flow table of only
// ten bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDamage,
    ::testing::Values(DamageCase{"a paragraph whose style is in no pool (written as 0)",
                                 [](TemplateBuilder& b, Sample&) {
                                     // The head of the body is a section, and one step in tree
                                     // order leads to its first paragraph. The cast relies on that
                                     // shape of the sample.
                                     CcsiScreens* body = b.root().GetScreens();
                                     auto* paragraph =
                                         static_cast<CcsiParagraph*>(CTleaf::GetNextInTree(body->GetHead(), body));
                                     // Since no pool holds this style, the writer has no number
                                     // for it. The paragraph's reference to its former style is
                                     // released before the new one is set.
                                     auto* loose = new CcsiParaStyle;
                                     CTstorage::Release(paragraph->GetStyle());
                                     paragraph->SetStyle(loose);
                                 },
                                 platform::CArchiveException::badIndex},
                      DamageCase{"a control range whose end lies before its start",
                                 [](TemplateBuilder& b, Sample& s) {
                                     b.addControlField(nullptr, 0x9001, CcsiField::HiddenControlKind, 0, s.childEntry,
                                                       s.greeting);
                                 },
                                 platform::CArchiveException::badIndex},
                      DamageCase{"an option ring that loops without coming back",
                                 [](TemplateBuilder&, Sample& s) { s.ring[2]->SetLinkedField(s.ring[1]); },
                                 platform::CArchiveException::badIndex},
                      DamageCase{"an option ring that leads into another ring",
                                 [](TemplateBuilder& b, Sample& s) {
                                     // The stray field points into the ring, but nothing in the
                                     // ring points back at it. A walk that stops only on meeting
                                     // its starting field would circle for ever, as it would after
                                     // ring[2] is linked to ring[1] in the case above.
                                     CcsiControlField* stray =
                                         b.addControlField(nullptr, 0x9003, CcsiField::OptionKind, 0, nullptr, nullptr);
                                     stray->SetLinkedField(s.ring[0]);
                                 },
                                 platform::CArchiveException::badIndex},
                      DamageCase{"an option ring that joins a field of another kind",
                                 [](TemplateBuilder&, Sample& s) { s.ring[2]->SetLinkedField(s.check); },
                                 platform::CArchiveException::badIndex},
                      DamageCase{"a control kind on an entry field",
                                 [](TemplateBuilder& b, Sample&) {
                                     // Class and kind are stored separately and must agree. Code
                                     // that chooses a cast by the kind would otherwise treat this
                                     // entry field as a control field; the next case is the
                                     // reverse.
                                     b.addEntryField(nullptr, 0x9004, CcsiField::OptionKind, nullptr);
                                 },
                                 platform::CArchiveException::badIndex},
                      DamageCase{"an entry kind on a control field",
                                 [](TemplateBuilder& b, Sample&) {
                                     b.addControlField(nullptr, 0x9005, CcsiField::TextKind, 0, nullptr, nullptr);
                                 },
                                 platform::CArchiveException::badIndex},
                      DamageCase{"a flow blob shorter than its tables",
                                 [](TemplateBuilder& b, Sample&) { b.setFlowTable(Bytes(10, 0), 2, 0, 0); },
                                 platform::CArchiveException::badIndex}));

// Unlike a paragraph style that is in no pool, which is refused, a character style that is in no
// pool still loads. The fragment then gets a style object of its own.
TEST(DamagedTemplate, FragmentStyleNumberThatNamesNothingKeepsAPrivateStyle)
{
    TemplateBuilder builder;
    Sample sample = buildSample(builder);
    CTstorage::Release(sample.greeting->GetCharStyle());
    sample.greeting->SetCharStyle(new CcsiCharStyle);
    auto loaded = writeAndLoad(builder);
    // Two steps in tree order from the head section: first to the paragraph, then to its first
    // text fragment.
    auto* fragment = static_cast<CcsiFragment*>(CTleaf::GetNextInTree(
        CTleaf::GetNextInTree(loaded->GetScreens()->GetHead(), loaded->GetScreens()), loaded->GetScreens()));
    ASSERT_NE(fragment, nullptr);
    ASSERT_NE(fragment->GetCharStyle(), nullptr);
    // No parent means that the style belongs to no pool, while the check before it makes sure that
    // callers still find a style to read.
    EXPECT_EQ(fragment->GetCharStyle()->GetParent(), nullptr);
}

// Numbers patched into the written streams: the field id is followed by
// the body and text numbers of an entry field.
struct PatchedFields : ::testing::Test {
    // The storage stays open in the fixture, so a test can patch the fields stream and load again
    // while the other streams remain as written.
    void SetUp() override
    {
        buildSample(builder);
        storage = temporaryStorage();
        builder.writeStreams(*storage);
        fields = readStream(*storage, CcsiDocInfo::fieldsStreamName);
    }
    // Gives the offset just behind the first place where the id's four bytes stand. The tests add
    // the byte distance of the number they want to change, so the offsets depend on the stored
    // field layout.
    std::size_t after(std::uint32_t id)
    {
        const Bytes idBytes = ByteWriter().dword(id).bytes;
        const std::size_t at = find(fields, idBytes);
        EXPECT_NE(at, std::string::npos);
        return at + idBytes.size();
    }
    // Overwrites two bytes, low byte first, so the stream keeps its length and all records stay in
    // place. Every patch is written back at once, and several patches in one test add up.
    void patchWord(std::size_t at, std::uint16_t value)
    {
        fields[at] = static_cast<std::uint8_t>(value);
        fields[at + 1] = static_cast<std::uint8_t>(value >> 8);
        writeStream(*storage, CcsiDocInfo::fieldsStreamName, fields);
    }
    TemplateBuilder builder;
    std::shared_ptr<platform::Storage> storage;
    Bytes fields;
};

TEST_F(PatchedFields, EntryFieldNamingATextFragmentIsRefused)
{
    // Node 3 exists, so the refusal comes from its class and not from a missing node. Compare the
    // number 999 below, which loads as no link.
    patchWord(after(nameId), 3); // section 1, paragraph 2, the text "I, " 3
    EXPECT_EQ(refusal([&] { load(*storage); }), platform::CArchiveException::badIndex);
}

TEST_F(PatchedFields, ControlRangeNamingAParagraphIsRefused)
{
    patchWord(after(checkId) + 2, 2); // the first paragraph
    EXPECT_EQ(refusal([&] { load(*storage); }), platform::CArchiveException::badIndex);
}

TEST_F(PatchedFields, NumbersThatNameNothingLoadAsNoLink)
{
    // The sample has nothing numbered 999. The three offsets behind the ids reach the body node at
    // 0, the default text at 2 and the personal field's link at 10.
    patchWord(after(nameId), 999); // body node
    patchWord(after(nameId) + 2, 999); // default text
    patchWord(after(personId) + 10, 999); // linked field of the personal field
    auto loaded = load(*storage);
    auto* name = dynamic_cast<CcsiEntryField*>(loaded->GetFields()->FindById(nameId));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetBodyNode(), nullptr);
    // A default text that cannot be found becomes an empty text object and not a null pointer,
    // unlike the body node and the linked field.
    ASSERT_NE(name->GetDefaultText(), nullptr);
    EXPECT_EQ(name->GetDefaultText()->GetText(), "");
    auto* person = dynamic_cast<CcsiPiEntryField*>(loaded->GetFields()->FindById(personId));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->GetLinkedField(), nullptr);
}

TEST_F(PatchedFields, OptionLinkThatNamesNothingEndsTheRing)
{
    // The ring is now open instead of closed. That is accepted, because a walk along it ends at
    // the null link, whereas the rings refused above never end or reach a wrong field.
    patchWord(after(optionThreeId) + 6, 999);
    auto loaded = load(*storage);
    auto* three = dynamic_cast<CcsiControlField*>(loaded->GetFields()->FindById(optionThreeId));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->GetLinkedField(), nullptr);
}

// Every stream cut short at every length: always the archive's exception,
// never a crash, a hang or a read past the end.
TEST(DamagedTemplate, EveryTruncationOfEveryStreamIsRefused)
{
    TemplateBuilder builder;
    buildSample(builder);
    auto storage = temporaryStorage();
    builder.writeStreams(*storage);
    for (const char* name : streamNames()) {
        const Bytes whole = readStream(*storage, name);
        // Length runs from 0 to one less than the full size, so the complete stream is never among
        // the cuts. The cause is left open, since a cut may fall inside a count, a class name or a
        // number.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            writeStream(*storage, name, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            EXPECT_NE(refusal([&] { load(*storage); }), platform::CArchiveException::none)
                << name << " cut at " << length;
        }
        // Putting the whole stream back keeps the damage to one stream at a time; without it,
        // later streams would be refused because of this one.
        writeStream(*storage, name, whole);
    }
}

TEST(DamagedTemplate, ForeignAndUnknownClassesAreRefused)
{
    struct Case {
        const char* stream;
        Bytes bytes;
        platform::CArchiveException::Cause cause;
    };
    // In the screens stream the second word is the child count, and a 0 in place of an object
    // stands for a null object. The CcsiField record is followed by data, so its class is what
    // gets it refused. The oversized child count and blob length have nothing behind them, yet the
    // cause is badIndex: the number itself is judged before its contents are read.
    const Case cases[] = {
        // A field where the body holds sections.
        {CcsiDocInfo::screensStreamName,
         ByteWriter()
             .word(0)
             .word(1)
             .classRecord("CcsiField")
             .word(0)
             .word(0)
             .dword(0)
             .dword(0)
             .dword(0)
             .dword(0)
             .bytes,
         platform::CArchiveException::badClass},
        {CcsiDocInfo::screensStreamName, ByteWriter().word(0).word(1).classRecord("CWhatever").bytes,
         platform::CArchiveException::badClass},
        // A child count above what a node can hold.
        {CcsiDocInfo::screensStreamName, ByteWriter().word(0).word(0x8001).bytes,
         platform::CArchiveException::badIndex},
        // No object where a child must be.
        {CcsiDocInfo::screensStreamName, ByteWriter().word(0).word(1).word(0).bytes,
         platform::CArchiveException::badClass},
        // A flow blob longer than the format allows.
        {CcsiDocInfo::flowStreamName, ByteWriter().dword(0x7FFFFFFF).bytes, platform::CArchiveException::badIndex},
        // A question template map entry without a template.
        {CcsiDocInfo::questionTemplatesStreamName, ByteWriter().word(1).text("X").word(0).bytes,
         platform::CArchiveException::badClass},
        // A pick list of the wrong class.
        {CcsiDocInfo::pickListsStreamName, ByteWriter().word(1).word(3).classRecord("CIVQTemplate").bytes,
         platform::CArchiveException::badClass},
        // An external method of another class in the list.
        {CcsiDocInfo::externalMethodsStreamName, ByteWriter().word(0).word(1).classRecord("CcsiString").text("").bytes,
         platform::CArchiveException::badClass},
    };
    // Each case gets its own builder and storage. The bad stream must be written after the good
    // ones, which would otherwise overwrite it.
    for (const Case& c : cases) {
        TemplateBuilder builder;
        buildSample(builder);
        auto storage = temporaryStorage();
        builder.writeStreams(*storage);
        writeStream(*storage, c.stream, c.bytes);
        EXPECT_EQ(refusal([&] { load(*storage); }), c.cause) << c.stream;
    }
}

} // namespace
