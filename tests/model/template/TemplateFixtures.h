// Shared fixtures of the template tests: an in-memory compound file, raw
// access to its streams, and a sample template that uses every stored
// class and every kind of link.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include "model/CcsiDocInfo.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace templatetest {

using Bytes = std::vector<std::uint8_t>;

// The order matters as well as the names: the seed writer puts the streams out in this order
// without naming them, and the stream fuzz target reads them back by position. A change here has
// to be made there too, and makes existing stream seeds useless.
inline const std::array<const char*, 7>& streamNames()
{
    static const std::array<const char*, 7> names = {
        CcsiDocInfo::docInfoStreamName,
        CcsiDocInfo::screensStreamName,
        CcsiDocInfo::fieldsStreamName,
        CcsiDocInfo::flowStreamName,
        CcsiDocInfo::questionTemplatesStreamName,
        CcsiDocInfo::externalMethodsStreamName,
        CcsiDocInfo::pickListsStreamName,
    };
    return names;
}

// A compound file in the temporary folder that is removed when released.
inline std::shared_ptr<platform::Storage> temporaryStorage()
{
    std::shared_ptr<platform::Storage> root;
    const auto status = platform::CompoundFile::create("",
                                                       platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                                           | platform::StorageMode::ShareExclusive
                                                           | platform::StorageMode::DeleteOnRelease,
                                                       root);
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. After a
    // failure the caller still gets whatever root holds.
    EXPECT_EQ(status, platform::StorageStatus::Ok);
    return root;
}

// A stream that cannot be opened gives an empty result, the same as a stream of no bytes. A test
// that must tell the two apart has to open the stream itself.
inline Bytes readStream(platform::Storage& storage, const std::string& name)
{
    std::shared_ptr<platform::Stream> stream;
    if (storage.openStream(name, platform::StorageMode::Read | platform::StorageMode::ShareExclusive, stream)
        != platform::StorageStatus::Ok)
        return {};
    Bytes bytes(static_cast<std::size_t>(stream->size()));
    std::size_t got = 0;
    if (!bytes.empty())
        stream->read(bytes.data(), bytes.size(), &got);
    // Cuts the buffer to what was really read, so a short read shows up as a shorter result and
    // not as trailing zeros.
    bytes.resize(got);
    return bytes;
}

// Returns nothing so that ASSERT_EQ can be used. A failed assertion leaves only this helper; the
// calling test runs on.
inline void writeStream(platform::Storage& storage, const std::string& name, const Bytes& bytes)
{
    std::shared_ptr<platform::Stream> stream;
    ASSERT_EQ(storage.createStream(name,
                                   platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                       | platform::StorageMode::ShareExclusive,
                                   stream),
              platform::StorageStatus::Ok);
    std::size_t written = 0;
    if (!bytes.empty())
        stream->write(bytes.data(), bytes.size(), &written);
}

// Little-endian byte strings for expected stream contents.
struct ByteWriter {
    Bytes bytes;
    // Low byte first: 0x1234 becomes 34 12. Returning the writer lets calls be chained.
    ByteWriter& word(std::uint16_t w)
    {
        bytes.push_back(static_cast<std::uint8_t>(w));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
        return *this;
    }
    // The low word goes first, so 0xDEADBEEF becomes EF BE AD DE.
    ByteWriter& dword(std::uint32_t d)
    {
        word(static_cast<std::uint16_t>(d));
        return word(static_cast<std::uint16_t>(d >> 16));
    }
    // Fits short texts only, because the length is cut to one byte: a size of 256 would be written
    // as 0.
    ByteWriter& text(const std::string& t)
    {
        bytes.push_back(static_cast<std::uint8_t>(t.size()));
        bytes.insert(bytes.end(), t.begin(), t.end());
        return *this;
    }
    // The schema word is always 0, so this does not fit CTab, whose record carries schema 1. The
    // name has a 16-bit length and no closing zero.
    ByteWriter& classRecord(const std::string& name)
    {
        word(0xFFFF).word(0).word(static_cast<std::uint16_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        return *this;
    }
};

// Where `needle` first occurs in `haystack`, or npos.
inline std::size_t find(const Bytes& haystack, const Bytes& needle)
{
    // An empty needle is found at 0, unless the haystack is empty too.
    auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return it == haystack.end() ? std::string::npos : static_cast<std::size_t>(it - haystack.begin());
}

// The parts of the sample template that tests look at.
struct Sample {
    // These pointers lead into the builder's template and are not owned here, so the builder has
    // to outlive their use.
    CcsiCharStyle* bold = nullptr;
    CcsiParaStyle* indented = nullptr;
    CcsiSection* repeating = nullptr;
    CcsiTextFragment* greeting = nullptr;
    CcsiEntryFragment* nameEntry = nullptr;
    CcsiEntryFragment* dateEntry = nullptr;
    CcsiTextFragment* choiceText = nullptr;
    CcsiTextFragment* groupText = nullptr;
    CcsiEntryFragment* childEntry = nullptr;
    CcsiEntryField* name = nullptr;
    CcsiPiEntryField* person = nullptr;
    CcsiControlField* check = nullptr;
    CcsiControlField* group = nullptr;
    std::vector<CcsiControlField*> ring;
};

// Field ids of the sample.
enum : std::uint32_t {
    // Ids are chosen freely and say nothing about the order of the fields: addressId is lower than
    // the option ids, yet its field is added after them.
    nameId = 0x1001,
    dateId = 0x1002,
    personId = 0x1003,
    checkId = 0x2001,
    groupId = 0x2002,
    childId = 0x2003,
    childTwoId = 0x2004,
    optionOneId = 0x3001,
    optionTwoId = 0x3002,
    optionThreeId = 0x3003,
    addressId = 0x1004,
};

// Parts are made before whatever points at them: styles, then paragraphs and fragments, then the
// fields that take those fragments. Tests compare stored bytes and texts of this template, so a
// changed value here can need changes in them.
inline Sample buildSample(TemplateBuilder& b)
{
    Sample s;
    b.setIdentity({"WILL", "Simple Will", "Standard", "ALL", "A will for one person.", "WILL.HLP", 42});
    // The values differ from one another, so two that change places in the stored form are
    // noticed. 0xFFFF and 0xDEADBEEF also have their top bit set, which shows up a wrong sign
    // extension.
    CcsiDocInfo::CarriedValues carried;
    carried.wordA = 0x1234;
    carried.wordC = 0xFFFF;
    carried.wordD = 7;
    carried.wordE = 8;
    carried.wordF = 9;
    carried.valueG = 0xDEADBEEF;
    carried.valueH = 0x01020304;
    carried.extraMeasurement = CMeasurement::FromPicas(2.5f);
    b.root().SetCarriedValues(carried);
    // Inches, points and picas are mixed on purpose of coverage: each unit has to come back as it
    // was set.
    b.setMargins({CMeasurement::FromInches(1.0f), CMeasurement(36), CMeasurement::FromPicas(6.0f),
                  CMeasurement::FromInches(0.75f)});

    s.bold = b.charStyle(TemplateBuilder::font("Arial", 10, true), 1, 0x55);
    CcsiParaStyle prototype;
    // Starts from the default style, so what is not set below keeps its default value.
    b.defaultParaStyle()->CopyTo(prototype);
    prototype.GetFormat().leftIndent = CMeasurement::FromPicas(3.0f);
    prototype.GetFormat().firstLineWord = 1;
    // A negative indent, which has to keep its sign when stored.
    prototype.GetFormat().firstLineIndent = CMeasurement(-18);
    prototype.GetSpacing().first = CMeasurement(6);
    prototype.GetSpacing().lineHeight = 2;
    prototype.SetAlignment(CcsiParaStyle::Centred);
    prototype.SetCarriedWords(11, 12, 13, 14);
    prototype.SetLetterhead(1);
    prototype.GetTabList().AddTab(new CTab(1, CMeasurement::FromInches(1.5f)));
    prototype.GetTabList().AddTab(new CTab(2, CMeasurement(200)));
    // The prototype is a local that ends with this function; paragraphs must be given the returned
    // style instead.
    s.indented = b.paraStyle(prototype);

    CcsiSection* opening = b.addSection();
    CcsiParagraph* first = b.addParagraph(opening, s.indented);
    s.greeting = b.addText(first, "I, ");
    s.nameEntry = b.addEntry(first, s.bold);
    b.addText(first, ", declare this my will.");
    CcsiParagraph* second = b.addParagraph(opening);
    b.addTab(second, 2);
    s.dateEntry = b.addEntry(second);
    b.addOle(second);
    s.choiceText = b.addText(second, "I have children.", s.bold);
    CcsiEntryFragment* addressEntry = b.addEntry(second);

    s.repeating = b.addSection(1);
    CcsiParagraph* repeated = b.addParagraph(s.repeating);
    s.groupText = b.addText(repeated, "To my child ");
    s.childEntry = b.addEntry(repeated);
    CcsiEntryFragment* childTwoEntry = b.addEntry(repeated);
    CcsiTextFragment* last = b.addText(repeated, ".");

    s.name = b.addEntryField(nullptr, nameId, CcsiField::TextKind, s.nameEntry, "John Doe", 30, 0,
                             {0x10, CcsiField::answerRequired, 1, 5});
    b.addEntryField(nullptr, dateId, CcsiField::DateKind, s.dateEntry, "TODAY", 10);
    // The check field gets the same fragment twice. The group below gets the first and last
    // fragments of the repeated paragraph, with both child entries lying between them.
    s.check = b.addControlField(nullptr, checkId, CcsiField::CheckListKind, 1, s.choiceText, s.choiceText);
    s.group = b.addControlField(nullptr, groupId, CcsiField::RepeatGroupKind, 0, s.groupText, last);
    // The two child fields name the group as parent, which gives the field tree a second level;
    // the fields with a null parent stand at the top.
    b.addEntryField(s.group, childId, CcsiField::TextKind, s.childEntry, "", 25);
    b.addEntryField(s.group, childTwoId, CcsiField::AmountKind, childTwoEntry, "100.00", 12, 2);
    for (std::uint32_t id : {optionOneId, optionTwoId, optionThreeId})
        s.ring.push_back(b.addControlField(nullptr, id, CcsiField::OptionKind, 0, nullptr, nullptr));
    // The options can be linked only once all three exist, hence the separate step after the loop.
    TemplateBuilder::linkRing(s.ring);
    // Linked forward, to a field written after it.
    s.person = b.addPersonalField(nullptr, personId, CcsiField::TextKind, nullptr, 3);
    CcsiEntryField* address =
        b.addEntryField(nullptr, addressId, CcsiField::PickListKind, addressEntry, "John Doe", 20, 4);
    s.person->SetLinkedField(address);
    // Kinds other than 10 keep no link; it comes back as 0.
    s.check->SetLinkedField(s.name);

    b.addQuestionTemplate("NAME", "Intro text[DIALOG]What is your name?", {"Name:", "Line two"}, "Help text", "NAME");
    // Holds no lines and an empty help text, so counts and lengths of zero are stored as well.
    b.addQuestionTemplate("DATE", "When is it signed?", {}, "", "DATE");
    // The list's number 4 is also the last argument of the address field above, and that field's
    // answer "John Doe" is one of its entries. The list after it has no entries.
    b.addPickList(4, {"John Doe", "Jane Doe"});
    b.addPickList(1, {});
    // The ids are given out of numeric order, 0x2004 before 0x1001, so sorting them on the way
    // would be noticed. The second method has none.
    b.addExternalMethod(1, "AMORTA.APPOBJ", "PrintSchedule", "", {childTwoId, nameId});
    b.addExternalMethod(7, "AMORTA.APPOBJ", "PaymentAmnt", "extra", {});
    // 12 + 36 = 48 zero bytes and a closing 6 make 49. The last byte is not zero, so losing it
    // cannot pass for padding.
    Bytes blob(6 * 2 + 12 * 3, 0);
    blob.push_back(6);
    b.setFlowTable(blob, 2, 1, 2);
    return s;
}

// A template read from a storage into a new root.
inline std::unique_ptr<CcsiDocInfo> load(platform::Storage& storage)
{
    auto root = std::make_unique<CcsiDocInfo>();
    // True loads and false stores. Exceptions from a bad stream pass through to the caller, and
    // the half-loaded root is then destroyed.
    root->SerializeStreams(storage, true);
    return root;
}

} // namespace templatetest
