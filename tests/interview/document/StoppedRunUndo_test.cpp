// A stopped rule run over sparse repeated fields, on a real document: the
// answers at repeats 0, 2 and 5 stay where they were when the run had
// created answers at 1, 3 and 6 (or changed the ones at 0, 2 and 5) before
// it broke. Each case is checked against the answer store of the document
// in work and again after the document was saved and opened from its file.
#include "interview/testing/FlowTableBuilder.h"
#include "interview/InterviewEngine.h"
#include "interview/testing/RuleProgramBuilder.h"

#include "DocumentFixture.h"
#include "model/CAnswerStore.h"
#include "model/CAnswerValue.h"
#include "model/CcsiField.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Op = RuleOpcode;
using platform::Variant;
using namespace doctest_support;

namespace {

// Field ids and their pre-order numbers. Every field but the first repeats.
enum : std::uint32_t { FirstId = 100, DriverId = 300, SourceId = 301, GroupId = 310, NameId = 311, ShareId = 312 };
enum : std::uint16_t {
    FirstField, // text; field number 0 means "no field" to several opcodes
    DriverField, // kind 13: per repeat, 0 do nothing, 2 assign, 3 assign and break
    SourceField, // text at 0 to 6
    GroupField, // repeating group at 0, 2, 5
    NameField, // member text at 0, 2, 5, default "fresh"
    ShareField, // member amount at 0, 2, 5, default "7"
};

std::filesystem::path writeSparseTemplate()
{
    TemplateBuilder b;
    TemplateBuilder::Identity identity;
    identity.baseName = "SPARSE";
    identity.title = "Sparse repeats";
    b.setIdentity(identity);
    CcsiSection* main = b.addSection(0);
    CcsiParagraph* p = b.addParagraph(main);
    CcsiEntryFragment* firstAt = b.addEntry(p);
    CcsiEntryFragment* sourceAt = b.addEntry(p);
    CcsiSection* repeated = b.addSection(1);
    CcsiParagraph* member = b.addParagraph(repeated);
    CcsiEntryFragment* nameAt = b.addEntry(member);
    CcsiEntryFragment* shareAt = b.addEntry(member);
    TemplateBuilder::FieldWords repeats;
    repeats.extra = 1;
    b.addEntryField(nullptr, FirstId, CcsiField::TextKind, firstAt, "");
    b.addControlField(nullptr, DriverId, CcsiField::HiddenControlKind, 0, nullptr, nullptr, repeats);
    b.addEntryField(nullptr, SourceId, CcsiField::TextKind, sourceAt, "", 20, 0, repeats);
    CcsiControlField* group =
        b.addControlField(nullptr, GroupId, CcsiField::RepeatGroupKind, 0, nameAt, shareAt, repeats);
    b.addEntryField(group, NameId, CcsiField::TextKind, nameAt, "fresh", 20, 0, repeats);
    b.addEntryField(group, ShareId, CcsiField::AmountKind, shareAt, "7", 12, 2, repeats);

    FlowTableBuilder flow;
    flow.AddEntry({}, CInterviewFlow::NotVisited);
    flow.AddScreen(RuleProgramBuilder().Finish());
    FlowTable table = flow.Build();
    b.setFlowTable(table.blob, table.entryCount, table.firstScreen, table.screenCount);
    const auto path = csiFolder() / "SPARSE.CSI";
    EXPECT_EQ(b.writeFile(path), platform::StorageStatus::Ok);
    return path;
}

void store(CHomelexDoc& document, std::uint32_t id, std::uint16_t repeatIndex, const Variant& value)
{
    ASSERT_TRUE(document.StoreAnswerDirect(CAnswerValue(value), id, repeatIndex));
}

// Every (field id, repeat index, value) of the document's answer store, in
// key order, as text.
std::vector<std::string> storedAnswers(CHomelexDoc& document)
{
    std::vector<std::string> answers;
    CAnswerStore* answerStore = document.GetAnswerStore();
    if (!answerStore)
        return answers;
    const CAnswerIndexEntries& entries = answerStore->entries();
    for (int i = 0; i < entries.GetCount(); ++i) {
        const AnswerIndexEntry* entry = entries.ElementPtr(i);
        Variant value;
        std::string text = std::to_string(entry->fieldId) + "/" + std::to_string(entry->repeatIndex) + " = ";
        if (answerStore->GetVariant(value, entry->fieldId, entry->repeatIndex) != 0) {
            text += "unreadable";
        } else if (value.type() == platform::VarType::Double) {
            char number[40];
            std::snprintf(number, sizeof number, "%.17g", value.doubleValue());
            text += "double " + std::string(number);
        } else {
            text += "type " + std::to_string(value.typeWord()) + " " + value.toString().value_or("?");
        }
        answers.push_back(text);
    }
    return answers;
}

std::string key(std::uint32_t id, std::uint16_t repeatIndex)
{
    return std::to_string(id) + "/" + std::to_string(repeatIndex) + " = ";
}

bool hasKey(const std::vector<std::string>& answers, std::uint32_t id, std::uint16_t repeatIndex)
{
    const std::string prefix = key(id, repeatIndex);
    for (const std::string& answer : answers) {
        if (answer.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// What a run does before it breaks.
struct Body {
    const char* name;
    // The driver's codes at repeats 0 to 6; empty: the body does not repeat.
    std::vector<std::int16_t> driver;
    // The changes, for a repeating body those of one repeat.
    std::function<void(RuleProgramBuilder&)> changes;
    // Keys that a completed run has created (they were not stored before).
    std::vector<std::pair<std::uint32_t, std::uint16_t>> created;
};

// How it breaks. Appended at the point where the run is to stop; a fault
// that runs off the end leaves the program without its end byte.
struct Fault {
    const char* name;
    std::function<void(RuleProgramBuilder&)> tail;
    RuleFaultKind kind;
    bool withoutEndByte = false;
};

std::vector<std::uint8_t> assemble(const Body& body, const Fault& fault)
{
    RuleProgramBuilder b;
    if (body.driver.empty()) {
        body.changes(b);
        fault.tail(b);
    } else {
        // Opcode 69 skips the four bytes after it when the popped value is 1;
        // the driver holds no 1, so they are four no-operations.
        b.PushReference(DriverField).Op(Op::StartRepeat).Byte(53).Byte(53).Byte(53).Byte(53);
        b.PushReference(DriverField).PushInteger(2).Op(Op::GreaterOrEqual).Op(Op::SkipIfOne).Jump("kept").Byte(53);
        body.changes(b);
        b.Label("kept");
        b.PushReference(DriverField).PushInteger(3).Op(Op::NotEqual).Op(Op::SkipIfOne).Jump("break").Byte(53);
        b.Op(Op::End);
        b.Label("break");
        fault.tail(b);
    }
    return fault.withoutEndByte ? b.Bytes() : b.Finish();
}

class StoppedRunUndo : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.Install();
        templatePath = writeSparseTemplate();
        folder = std::filesystem::temp_directory_path() / ("homelex-sparse-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A new document with the sparse answers and the driver's codes.
    void fill(CHomelexDoc& document, const std::vector<std::int16_t>& driver)
    {
        for (std::uint16_t r = 0; r < 7; ++r)
            store(document, SourceId, r, Variant("s" + std::to_string(r)));
        for (std::uint16_t r : {0, 2, 5}) {
            store(document, GroupId, r, Variant(std::int16_t(1)));
            store(document, NameId, r, Variant("n" + std::to_string(r)));
            store(document, ShareId, r, Variant(10.0 + r));
        }
        for (std::size_t r = 0; r < driver.size(); ++r)
            store(document, DriverId, std::uint16_t(r), Variant(driver[r]));
    }

    InterviewEngine engine;
    RecordingShell shell;
    std::filesystem::path templatePath;
    std::filesystem::path folder;
};

TEST_F(StoppedRunUndo, EveryRepeatOfASparseFieldIsBackWhereItWas)
{
    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder([&](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    });
    using Keys = std::vector<std::pair<std::uint32_t, std::uint16_t>>;
    const Body bodies[] = {
        {"creates at 1, 3 and 6",
         {0, 2, 0, 2, 0, 0, 3},
         [](RuleProgramBuilder& b) { b.PushText("run").AssignTo(NameField); },
         Keys{{NameId, 1}, {NameId, 3}, {NameId, 6}}},
        {"changes 0, 2 and 5, creates 1, 3 and 6",
         {2, 2, 2, 2, 0, 2, 3},
         [](RuleProgramBuilder& b) { b.PushText("run").AssignTo(NameField); },
         Keys{{NameId, 1}, {NameId, 3}, {NameId, 6}}},
        {"the group's start values at 1, 3 and 6, changes at 0, 2 and 5",
         {2, 2, 2, 2, 0, 2, 3},
         [](RuleProgramBuilder& b) { b.PushInteger(4).AssignTo(GroupField); },
         Keys{{GroupId, 1},
              {NameId, 1},
              {ShareId, 1},
              {GroupId, 3},
              {NameId, 3},
              {ShareId, 3},
              {GroupId, 6},
              {NameId, 6},
              {ShareId, 6}}},
        // Entries 0 and 2 are replaced; after the write at 0 the empty entry
        // 1 stays empty.
        {"a walk over the sparse field's first three repeats",
         {},
         [](RuleProgramBuilder& b) { b.PushText("run").AssignTo(NameField); },
         Keys{}},
        {"entry by entry from a repeating source, the group filled in",
         {},
         [](RuleProgramBuilder& b) { b.PushReference(SourceField).AssignTo(NameField); },
         Keys{{NameId, 1},
              {GroupId, 1},
              {NameId, 3},
              {GroupId, 3},
              {NameId, 4},
              {GroupId, 4},
              {NameId, 6},
              {GroupId, 6}}},
    };
    const std::string longText(300, 'x');
    const Fault faults[] = {
        {"completes", [](RuleProgramBuilder&) {}, RuleFaultKind::None},
        {"stack underflow", [](RuleProgramBuilder& b) { b.Op(Op::Add); }, RuleFaultKind::StackUnderflow},
        {"stack overflow",
         [&](RuleProgramBuilder& b) {
             for (int i = 0; i < 4; ++i)
                 b.PushText(longText);
         },
         RuleFaultKind::StackOverflow},
        {"field that does not exist", [](RuleProgramBuilder& b) { b.PushReference(999).Op(Op::NumberOf); },
         RuleFaultKind::NoSuchField},
        {"jump outside the program", [](RuleProgramBuilder& b) { b.Byte(5).Byte(0xFF).Byte(0x7F); },
         RuleFaultKind::BadJump},
        {"runs off its end", [](RuleProgramBuilder& b) { b.PushInteger(1); }, RuleFaultKind::RanOffEnd, true},
        {"endless loop", [](RuleProgramBuilder& b) { b.Label("loop").Jump("loop"); }, RuleFaultKind::TooManySteps},
    };

    int serial = 0;
    for (const Body& body : bodies) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(body.name) + ", " + fault.name);
            CHomelexDoc document;
            ASSERT_TRUE(newDocumentFrom(document, shell, templatePath));
            fill(document, body.driver);
            engine.SetDocument(&document);
            CRuleMachine& machine = engine.GetRuleMachine();
            machine.SetStepBudget(20'000);
            const std::vector<std::string> before = storedAnswers(document);
            ASSERT_FALSE(hasKey(before, NameId, 1));

            const std::vector<std::uint8_t> program = assemble(body, fault);
            EXPECT_TRUE(machine.Run(program, engine.GetInterviewFlow(), 1, 0));
            EXPECT_EQ(machine.fault(), fault.kind) << machine.faultText();
            const std::vector<std::string> after = storedAnswers(document);
            if (fault.kind == RuleFaultKind::None) {
                // The completed run shows what the stopped ones had done before
                // they broke.
                for (const auto& [id, repeatIndex] : body.created)
                    EXPECT_TRUE(hasKey(after, id, repeatIndex)) << key(id, repeatIndex);
                EXPECT_NE(after, before);
                continue;
            }
            EXPECT_EQ(after, before);

            // The same answers, and no others, in the saved file.
            const auto file = folder / ("case" + std::to_string(serial++) + ".hlx");
            ASSERT_TRUE(document.doSave(file.string()));
            document.OnFileClose();
            CHomelexDoc reopened;
            ASSERT_TRUE(reopened.OnOpenDocument(file.string()));
            EXPECT_EQ(storedAnswers(reopened), before);
            reopened.OnFileClose();
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
