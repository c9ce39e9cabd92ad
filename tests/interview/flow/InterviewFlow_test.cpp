// The interview flow: readiness, visiting and propagation, evaluation
// passes until nothing changes, moves with wrapping and Back, the history,
// damaged tables, and the interview state saved in a real compound file.
#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/testing/FlowTableBuilder.h"
#include "interview/testing/RuleProgramBuilder.h"

#include "tests/interview/support/MemoryRuleDocument.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/MemoryStream.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using Op = RuleOpcode;

namespace {

// Counts the cycle reports of a wave and lets it go on, so a test can check how many there were.
class CountingFlow : public CInterviewFlow {
public:
    void ReportRuleCycle(CRuleMachine&) override { ++cycles; }
    int cycles = 0;
};

// Even a program that does nothing has its end byte. That matters because Move and GetScreenData
// return an empty span for "no screen".
std::vector<std::uint8_t> emptyProgram()
{
    return RuleProgramBuilder().Finish();
}

// The assertion leaves this helper and not the calling test, which goes on with an unloaded flow
// after a failure.
void load(CInterviewFlow& flow, const FlowTableBuilder& builder)
{
    FlowTable table = builder.Build();
    ASSERT_TRUE(flow.Load(table.blob, table.entryCount, table.firstScreen, table.screenCount));
}

// Shows how the two lists of a screen decide. A pending entry in the first list blocks the screen;
// a second list that is not empty needs at least one pending entry. Flag 1 also turns down a
// screen that has a first list but no trigger list.
TEST(InterviewFlow, ReadinessOfScreens)
{
    FlowTableBuilder builder;
    auto pending = builder.AddEntry({}, CInterviewFlow::Visited);
    auto settled = builder.AddEntry({}, CInterviewFlow::Settled);
    auto fresh = builder.AddEntry({}, CInterviewFlow::NotVisited);
    auto empty = builder.AddScreen(emptyProgram());
    auto onlyFirst = builder.AddScreen(emptyProgram(), {settled});
    // Settled and never visited entries both count as resolved in the first list, and the pending
    // trigger makes the screen ready.
    auto ready = builder.AddScreen(emptyProgram(), {settled, fresh}, {pending});
    // The same entry in both lists can never make a screen ready: while pending it triggers the
    // screen and blocks it at once, and once settled it no longer triggers.
    auto blocked = builder.AddScreen(emptyProgram(), {pending}, {pending});
    auto nothingPending = builder.AddScreen(emptyProgram(), {settled}, {settled, fresh});
    CInterviewFlow flow;
    load(flow, builder);
    struct Case {
        std::uint16_t screen;
        bool withFlag0, withFlag1;
    };
    // The onlyFirst row is where the flags differ. Number 99 is outside the table and is reported
    // as not ready.
    const Case cases[] = {
        {empty, true, true},     {onlyFirst, true, false},       {ready, true, true},
        {blocked, false, false}, {nothingPending, false, false}, {99, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flow.IsReady(c.screen, 0), c.withFlag0) << c.screen;
        EXPECT_EQ(flow.IsReady(c.screen, 1), c.withFlag1) << c.screen;
    }
}

TEST(InterviewFlow, VisitingPropagatesThroughTriggerLists)
{
    FlowTableBuilder builder;
    auto a = builder.AddEntry();
    auto b = builder.AddEntry({}, CInterviewFlow::Settled);
    auto c = builder.AddEntry({}, CInterviewFlow::Visited);
    auto screen = builder.AddScreen(emptyProgram(), {}, {b, c});
    // Entry a and the screen refer to each other's side of the table, so a gets its screen list
    // after AddScreen has returned the number.
    builder.SetEntryScreens(a, {screen});
    CountingFlow flow;
    load(flow, builder);
    CRuleMachine machine;
    // The wave goes from a to its screen and on to that screen's trigger list, b and c. It runs no
    // screen program, so the machine needs no document.
    flow.Visit(a, machine);
    EXPECT_EQ(flow.GetState(a), CInterviewFlow::Visited);
    EXPECT_EQ(flow.GetState(b), CInterviewFlow::VisitedAgain) << "a settled entry visited again";
    EXPECT_EQ(flow.GetState(c), CInterviewFlow::Visited) << "a pending entry is not visited by the wave";
    EXPECT_EQ(flow.cycles, 1);
    EXPECT_FALSE(flow.IsResolved(a));
    EXPECT_TRUE(flow.IsResolved(500)) << "an entry the table does not have";
}

TEST(InterviewFlow, LongChainsOfEntriesDoNotExhaustTheStack)
{
    // Entry i propagates to screen i, whose trigger list is entry i + 1.
    FlowTableBuilder builder;
    const std::uint16_t length = 2500;
    // The list names screen i before it exists. This works because the builder numbers screens
    // from 0 in the order they are added.
    for (std::uint16_t i = 0; i < length; ++i)
        builder.AddEntry({i});
    // The last screen leads back to entry 0, closing the chain to a ring. The wave must end there
    // because entry 0 is already pending. The program {6} is an end byte alone.
    for (std::uint16_t i = 0; i < length; ++i)
        builder.AddScreen({6}, {}, {static_cast<std::uint16_t>(i + 1 < length ? i + 1 : 0)});
    CInterviewFlow flow;
    load(flow, builder);
    CRuleMachine machine;
    flow.Visit(0, machine);
    EXPECT_EQ(flow.GetState(length - 1), CInterviewFlow::Visited);
    // Not VisitedAgain: the wave came round to the pending entry and left it as it was.
    EXPECT_EQ(flow.GetState(0), CInterviewFlow::Visited);
}

TEST(InterviewFlow, EvaluationRunsPassesUntilNothingChanges)
{
    MemoryRuleDocument document;
    // Ids and numbers differ here: id 1 is field number 0 and id 2 is number 1. The programs below
    // assign by number, the checks read by id.
    document.AddField(1, 0, 0);
    document.AddField(2, 0, 1);
    CRuleMachine machine;
    machine.SetDocument(&document);
    FlowTableBuilder builder;
    auto first = builder.AddEntry({}, CInterviewFlow::Visited);
    auto second = builder.AddEntry({}, CInterviewFlow::NotVisited);
    // Screen 0 settles the pending entry 0 (field 0), so a second pass runs;
    // in it the same assignment changes nothing and the evaluation ends.
    // Screen 1 waits for entry 1 to become pending, which never happens.
    builder.AddScreen(RuleProgramBuilder().PushText("x").AssignTo(0).Finish(), {}, {first});
    // Entry 0 in the first list holds this screen back at first. Once it is settled, the trigger
    // list still fails because entry 1 stays NotVisited, so "y" is not assigned.
    builder.AddScreen(RuleProgramBuilder().PushText("y").AssignTo(1).Finish(), {first}, {second});
    builder.AddScreen(emptyProgram());
    // Splits the screens: 0 and 1 are evaluation screens run by EvaluateAll, 2 is the interview's
    // first.
    builder.SetFirstScreen(2);
    CInterviewFlow flow;
    load(flow, builder);
    EXPECT_TRUE(flow.EvaluateAll(machine));
    EXPECT_EQ(flow.GetState(first), CInterviewFlow::Settled);
    EXPECT_EQ(machine.GetPassNumber(), 2) << "the pass that settled entry 0 and the quiet one";
    EXPECT_EQ(document.Get(1, 0)->stringValue(), "x");
    EXPECT_FALSE(document.Get(2, 0)) << "entry 1 never became pending";

    // A program that returns false stops the evaluation.
    FlowTableBuilder stopping;
    stopping.AddEntry();
    stopping.AddScreen(RuleProgramBuilder().Op(Op::Stop).Finish());
    stopping.AddScreen(emptyProgram());
    stopping.SetFirstScreen(1);
    CInterviewFlow stopped;
    load(stopped, stopping);
    EXPECT_FALSE(stopped.EvaluateAll(machine));
    // Move evaluates before it looks for a screen. Screen 1 has no lists and would be ready, so
    // the empty result comes from the Stop in screen 0.
    EXPECT_TRUE(stopped.Move(CInterviewFlow::MoveFromCurrent, machine, 0).empty());
}

// Interview screens 2 to 6 after two evaluation screens; screen 4 is never
// ready (a pending entry must be settled first).
class FlowMoves : public ::testing::Test {
protected:
    void SetUp() override
    {
        FlowTableBuilder builder;
        auto pending = builder.AddEntry({}, CInterviewFlow::Visited);
        builder.AddScreen(emptyProgram());
        builder.AddScreen(emptyProgram());
        // Index i becomes screen i + 2, so i == 2 is screen 4. Its entry is in both lists and
        // nothing in these programs settles it. The pushed integers make the five programs differ.
        for (int i = 0; i < 5; ++i)
            builder.AddScreen(RuleProgramBuilder().PushInteger(static_cast<std::uint16_t>(i)).Finish(),
                              i == 2 ? std::vector<std::uint16_t>{pending} : std::vector<std::uint16_t>{},
                              i == 2 ? std::vector<std::uint16_t>{pending} : std::vector<std::uint16_t>{});
        builder.SetFirstScreen(2);
        load(flow, builder);
        machine.SetDocument(&document);
    }
    std::span<const std::uint8_t> move(int kind, int flag = 0) { return flow.Move(kind, machine, flag); }

    MemoryRuleDocument document;
    CRuleMachine machine;
    CInterviewFlow flow;
};

TEST_F(FlowMoves, NextSkipsScreensThatAreNotReadyAndWrapsOnce)
{
    EXPECT_EQ(flow.GetCurrentScreen(), 2);
    // MoveFromCurrent hands out the program of the present screen if that is ready, without moving
    // on.
    EXPECT_FALSE(move(CInterviewFlow::MoveFromCurrent).empty());
    EXPECT_EQ(flow.GetCurrentScreen(), 2);
    // Compares addresses, not contents: the returned span points into the flow's own table.
    EXPECT_EQ(move(CInterviewFlow::MoveNext).data(), flow.GetScreenData(3).data());
    EXPECT_FALSE(move(CInterviewFlow::MoveNext).empty());
    EXPECT_EQ(flow.GetCurrentScreen(), 5) << "screen 4 is not ready";
    EXPECT_FALSE(move(CInterviewFlow::MoveNext).empty());
    EXPECT_EQ(flow.GetCurrentScreen(), 6);
    // The flag allows one wrap until it is cleared again. Going on from 6 the search passes the
    // end, sets the flag and finds screen 2; without the limit, a search with no ready screen
    // could go round forever.
    flow.SetWrappedFlag(false);
    EXPECT_FALSE(move(CInterviewFlow::MoveNext).empty());
    EXPECT_TRUE(flow.GetWrappedFlag());
    EXPECT_EQ(flow.GetCurrentScreen(), 2) << "past the last screen the search starts again at the first";
    // With the wrapped flag still set, passing the end again finds nothing.
    flow.SetCurrentScreen(6);
    EXPECT_TRUE(move(CInterviewFlow::MoveNext).empty());
}

TEST_F(FlowMoves, BackFollowsTheHistory)
{
    EXPECT_TRUE(move(CInterviewFlow::MoveBack).empty());
    EXPECT_EQ(flow.GetCurrentScreen(), 2) << "no history: nothing changes";
    // Moves do not record themselves; the caller pushes the screen it is about to leave. Here the
    // history becomes 2, 3 while the moves lead from 2 to 3 and, past screen 4, to 5. Going back
    // then gives 3 and 2.
    flow.PushCurrent();
    move(CInterviewFlow::MoveNext);
    flow.PushCurrent();
    move(CInterviewFlow::MoveNext);
    EXPECT_EQ(flow.GetCurrentScreen(), 5);
    EXPECT_FALSE(move(CInterviewFlow::MoveBack).empty());
    EXPECT_EQ(flow.GetCurrentScreen(), 3);
    EXPECT_FALSE(move(CInterviewFlow::MoveBack).empty());
    EXPECT_EQ(flow.GetCurrentScreen(), 2);
    // StepBack counts screen numbers and leaves the history aside: 2 - 1 is 1, an evaluation
    // screen, so it refuses and the position stays.
    EXPECT_FALSE(flow.StepBack(1)) << "not below the first screen";
    // Sets the position without asking for readiness, so even screen 4 can be current.
    flow.SetCurrentScreen(4);
    EXPECT_TRUE(flow.StepBack(2));
    EXPECT_EQ(flow.GetCurrentScreen(), 2);
    EXPECT_TRUE(move(7).empty()) << "an unknown kind";
}

TEST_F(FlowMoves, ProgramsOnlyForInterviewScreens)
{
    EXPECT_TRUE(flow.GetScreenData(0).empty());
    // Five interview screens from 2 on end at 6, so 7 is the first number past them.
    EXPECT_TRUE(flow.GetScreenData(7).empty());
    EXPECT_FALSE(flow.GetScreenData(6).empty());
    // The 6 expected here is the end byte that Finish adds; that it equals the screen number is
    // chance.
    EXPECT_EQ(flow.GetScreenData(6).back(), 6);
}

TEST(InterviewFlow, DamagedTablesAreRefusedOrReadSafely)
{
    CInterviewFlow flow;
    // An entry record takes 6 bytes, so two need 12 and the blob has 10.
    EXPECT_FALSE(flow.Load(std::vector<std::uint8_t>(10), 2, 0, 0)) << "too short for two entries";
    // Asks for no entries and no screens, so the length alone is the reason for the refusal.
    EXPECT_FALSE(flow.Load(std::vector<std::uint8_t>(65536), 0, 0, 0));
    // One entry whose list and one screen whose lists and program lie outside.
    std::vector<std::uint8_t> blob(6 + 12, 0xFF);
    blob[0] = 1;
    blob[1] = 0; // state 1
    // Load checks that the records fit, not where their lists point. Those are checked when they
    // are used, which is what the calls below try out.
    ASSERT_TRUE(flow.Load(blob, 1, 0, 1));
    CRuleMachine machine;
    flow.Visit(0, machine);
    // The entry began in state 1 and was therefore visited before; its unreadable screen list adds
    // nothing to the wave.
    EXPECT_EQ(flow.GetState(0), CInterviewFlow::VisitedAgain);
    EXPECT_TRUE(flow.GetScreenData(0).empty());
    EXPECT_TRUE(flow.IsReady(0, 0)) << "lists outside the blob are empty";
    EXPECT_TRUE(flow.Move(CInterviewFlow::MoveFromCurrent, machine, 0).empty());

    // The "FMathStream" form refuses a blob that cannot hold its tables.
    platform::MemoryStream stream;
    {
        platform::Archive ar(stream, platform::Archive::Mode::Store);
        // A blob of 4 bytes, then the counts. Five entries would need 5 * 6 = 30 bytes.
        ar.writeDword(4);
        ar.writeDword(0);
        ar.writeWord(5);
        ar.writeWord(0);
        ar.writeWord(0);
        ar.close();
    }
    stream.seek(0);
    platform::Archive in(stream, platform::Archive::Mode::Load);
    CInterviewFlow read;
    // Reading from an archive reports the misfit by exception, where Load returns false.
    EXPECT_THROW(read.SerializeTable(in), platform::CArchiveException);
}

TEST(InterviewFlow, TableFormRoundTrips)
{
    FlowTableBuilder builder;
    builder.AddEntry({0});
    builder.AddScreen(RuleProgramBuilder().PushInteger(5).Finish(), {0}, {0});
    CInterviewFlow flow;
    load(flow, builder);
    platform::MemoryStream stream;
    {
        platform::Archive ar(stream, platform::Archive::Mode::Store);
        // One method serves both directions; the mode of the archive decides whether it writes or
        // reads.
        flow.SerializeTable(ar);
        ar.close();
    }
    // Writing left the position at the end of the stream, so reading must start over.
    stream.seek(0);
    platform::Archive in(stream, platform::Archive::Mode::Load);
    CInterviewFlow read;
    read.SerializeTable(in);
    EXPECT_EQ(read.GetBlob(), flow.GetBlob());
    EXPECT_EQ(read.GetEntryCount(), 1);
    EXPECT_EQ(read.GetScreenCount(), 1);
    // The position is not part of this form: a flow read from it stands at the table's first
    // screen.
    EXPECT_EQ(read.GetCurrentScreen(), 0);
}

// Gives the tests a table with three entries and thirteen screens and a file to keep state in. The
// file is opened exclusively, so a test must let go of the root it wrote with before it calls
// openFile; the inner blocks in the tests do that.
class InterviewState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs at the same time from sharing a file.
        path = std::filesystem::temp_directory_path() / ("homelex-flow-" + std::to_string(::getpid()) + ".hlx");
        FlowTableBuilder builder;
        for (int i = 0; i < 3; ++i)
            builder.AddEntry();
        for (int i = 0; i < 13; ++i)
            builder.AddScreen(emptyProgram());
        builder.SetFirstScreen(1);
        table = builder.Build();
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::shared_ptr<platform::Storage> createFile()
    {
        std::shared_ptr<platform::Storage> root;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. Create lets a
        // loop of cases start each time with a new file at the same path.
        EXPECT_EQ(platform::CompoundFile::create(path,
                                                 platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                                     | platform::StorageMode::ShareExclusive,
                                                 root),
                  platform::StorageStatus::Ok);
        return root;
    }
    std::shared_ptr<platform::Storage> openFile()
    {
        std::shared_ptr<platform::Storage> root;
        EXPECT_EQ(platform::CompoundFile::open(
                      path, platform::StorageMode::Read | platform::StorageMode::ShareExclusive, root),
                  platform::StorageStatus::Ok);
        return root;
    }
    void loadTable(CInterviewFlow& flow)
    {
        ASSERT_TRUE(flow.Load(table.blob, table.entryCount, table.firstScreen, table.screenCount));
    }

    std::filesystem::path path;
    FlowTable table;
};

TEST_F(InterviewState, SavedPositionStatesAndHistoryComeBack)
{
    {
        CInterviewFlow flow;
        loadTable(flow);
        // Pushes 5, 7 and 9. Screen 11 below is current but not pushed, so position and history
        // can be told apart after loading.
        for (std::uint16_t screen : {5, 7, 9}) {
            flow.SetCurrentScreen(screen);
            flow.PushCurrent();
        }
        flow.SetCurrentScreen(11);
        flow.SetStates({3, 1, 2});
        auto root = createFile();
        // The flag gives the direction: false saves, true loads. The commit that follows is needed
        // for the data to reach the file.
        ASSERT_TRUE(flow.SerializeInterviewState(*root, false));
        ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
    }
    CInterviewFlow flow;
    loadTable(flow);
    auto root = openFile();
    ASSERT_TRUE(flow.SerializeInterviewState(*root, true));
    EXPECT_EQ(flow.GetCurrentScreen(), 11);
    EXPECT_EQ(flow.GetStates(), (std::vector<std::uint16_t>{3, 1, 2}));
    MemoryRuleDocument document;
    CRuleMachine machine;
    machine.SetDocument(&document);
    // The history is last in, first out, so 5, 7, 9 come back in reverse, and a fourth Back finds
    // nothing.
    for (std::uint16_t expected : {9, 7, 5}) {
        EXPECT_FALSE(flow.Move(CInterviewFlow::MoveBack, machine, 0).empty());
        EXPECT_EQ(flow.GetCurrentScreen(), expected);
    }
    EXPECT_TRUE(flow.Move(CInterviewFlow::MoveBack, machine, 0).empty());
}

TEST_F(InterviewState, AnInterviewRunPastItsLastScreenComesBackThere)
{
    // One beyond the last interview screen: the position of a finished interview. It has no
    // program but is valid in a saved state, so the range check on loading must let it through.
    const std::uint16_t pastTheLast = static_cast<std::uint16_t>(table.firstScreen + table.screenCount);
    {
        CInterviewFlow flow;
        loadTable(flow);
        flow.SetCurrentScreen(table.firstScreen);
        flow.PushCurrent();
        flow.SetCurrentScreen(pastTheLast);
        auto root = createFile();
        ASSERT_TRUE(flow.SerializeInterviewState(*root, false));
        ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
    }
    CInterviewFlow flow;
    loadTable(flow);
    auto root = openFile();
    ASSERT_TRUE(flow.SerializeInterviewState(*root, true));
    EXPECT_EQ(flow.GetCurrentScreen(), pastTheLast);
    EXPECT_EQ(flow.GetHistory(), (std::vector<std::uint16_t>{table.firstScreen}));
}

TEST_F(InterviewState, StateThatDoesNotFitTheTableIsRefused)
{
    struct Case {
        const char* name;
        std::vector<std::uint16_t> words;
    };
    // The stream holds words: the current screen, one state per entry, the history's length and
    // then its screens. With three entries the shortest valid form is {2, 0, 0, 0, 0}. Each case
    // breaks one rule: in the second a word is left over, in the third the length says 3 and one
    // screen follows.
    const Case cases[] = {
        {"one state too few", {2, 0, 0, 0}},
        {"one state too many", {2, 0, 0, 0, 0, 0}},
        {"history longer than the stream", {2, 0, 0, 0, 3, 5}},
        {"screen outside the table", {40, 0, 0, 0, 0}},
        {"history screen outside the table", {2, 0, 0, 0, 1, 40}},
        {"no such state", {2, 0, 9, 0, 0}},
    };
    for (const auto& c : cases) {
        {
            auto root = createFile();
            std::shared_ptr<platform::Stream> stream;
            ASSERT_EQ(root->createStream(CInterviewFlow::StateStreamName,
                                         platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                             | platform::StorageMode::ShareExclusive,
                                         stream),
                      platform::StorageStatus::Ok);
            // The size is in bytes, two for each word.
            ASSERT_EQ(stream->write(c.words.data(), c.words.size() * 2), platform::StorageStatus::Ok);
            stream.reset();
            ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
        }
        CInterviewFlow flow;
        loadTable(flow);
        // Values that no case holds in its states, so a load that took over part of the stream
        // before failing would show.
        flow.SetStates({1, 1, 1});
        auto root = openFile();
        EXPECT_THROW(flow.SerializeInterviewState(*root, true), platform::CArchiveException) << c.name;
        EXPECT_EQ(flow.GetStates(), (std::vector<std::uint16_t>{1, 1, 1})) << c.name << ": nothing taken over";
        // The position must stay at the table's first screen; all words have to be checked before
        // any is stored.
        EXPECT_EQ(flow.GetCurrentScreen(), 1) << c.name;
    }
}

TEST_F(InterviewState, MissingStreamRaisesTheFileException)
{
    {
        auto root = createFile();
        ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
    }
    CInterviewFlow flow;
    loadTable(flow);
    auto root = openFile();
    // A file without the stream is told apart from one with bad contents, which raises the archive
    // exception.
    EXPECT_THROW(flow.SerializeInterviewState(*root, true), platform::CFileException);
}

} // namespace

namespace {

// A flow built on a CFlowTable keeps no state of its own: position, history and entry states go
// straight to the model, which must outlive the flow.
TEST(InterviewFlow, WorksOnTheTemplateModelsTable)
{
    FlowTableBuilder builder;
    builder.AddEntry({}, CInterviewFlow::Visited);
    builder.AddScreen(emptyProgram());
    builder.AddScreen(emptyProgram());
    FlowTable built = builder.Build();
    CFlowTable table;
    table.SetTable(built.blob, built.entryCount, built.firstScreen, built.screenCount);
    CInterviewFlow flow(table);
    MemoryRuleDocument document;
    CRuleMachine machine;
    machine.SetDocument(&document);
    flow.PushCurrent();
    EXPECT_FALSE(flow.Move(CInterviewFlow::MoveNext, machine, 0).empty());
    // Turns entry 0 from Visited to Settled. Its state is the first word of the blob, so the low
    // byte at index 0 shows the change.
    flow.MarkDone(0);
    EXPECT_EQ(table.GetCurrentScreen(), 1);
    EXPECT_EQ(table.GetBackHistory(), (std::vector<std::uint16_t>{0}));
    EXPECT_EQ(table.GetBlob()[0], CInterviewFlow::Settled) << "the live state is the model's blob";
}

} // namespace
