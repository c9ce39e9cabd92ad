// The evaluation passes of a large template until nothing changes: 1,000
// fields, 250 evaluation screens and 50 interview screens, each computing
// screen settling four fields from earlier ones. A user feels this on
// every Next; it should stay well under 10 ms.
#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/testing/FlowTableBuilder.h"
#include "interview/testing/RuleProgramBuilder.h"

#include "tests/interview/support/MemoryRuleDocument.h"

#include <benchmark/benchmark.h>

using platform::Variant;
using Op = RuleOpcode;

namespace {

constexpr std::uint16_t Fields = 1000;
constexpr std::uint16_t EvaluationScreens = 250;
constexpr std::uint16_t InterviewScreens = 50;

struct LargeTemplate {
    MemoryRuleDocument document;
    FlowTable table;

    LargeTemplate()
    {
        // Fields 0-999: numbers, every tenth a text; entry n belongs to field n.
        for (std::uint16_t n = 0; n < Fields; ++n)
            document.AddField(10000u + n, n % 10 == 9 ? 0 : 2, n);
        FlowTableBuilder builder;
        for (std::uint16_t n = 0; n < Fields; ++n)
            builder.AddEntry({}, CInterviewFlow::Visited);
        for (std::uint16_t s = 0; s < EvaluationScreens; ++s) {
            // Screen s settles fields 4s to 4s+3 from the two fields before them.
            RuleProgramBuilder program;
            std::vector<std::uint16_t> targets, sources;
            for (std::uint16_t k = 0; k < 4; ++k) {
                std::uint16_t target = static_cast<std::uint16_t>(4 * s + k);
                targets.push_back(target);
                if (target % 10 == 9) {
                    program.PushText("item ")
                        .PushReference(target >= 1 ? target - 1 : 0)
                        .Op(Op::AmountInWords)
                        .Op(Op::JoinTexts);
                } else if (target >= 2) {
                    program.PushReference(target - 1)
                        .PushReference(target - 2)
                        .Op(Op::Add)
                        .PushNumber("1.05")
                        .Op(Op::Multiply);
                    sources.push_back(static_cast<std::uint16_t>(target - 1));
                } else {
                    program.PushNumber("100");
                }
                program.AssignTo(target);
            }
            builder.AddScreen(program.Finish(), {}, targets);
        }
        for (std::uint16_t s = 0; s < InterviewScreens; ++s)
            builder.AddScreen(RuleProgramBuilder().Ask("Q", {static_cast<std::uint16_t>(s)}).Finish(), {}, {});
        builder.SetFirstScreen(EvaluationScreens);
        table = builder.Build();
    }
};

void EvaluateLargeTemplate(benchmark::State& state)
{
    LargeTemplate fixture;
    CRuleMachine machine;
    machine.SetDocument(&fixture.document);
    CInterviewFlow flow;
    for (auto _ : state) {
        state.PauseTiming();
        flow.Load(fixture.table.blob, fixture.table.entryCount, fixture.table.firstScreen, fixture.table.screenCount);
        state.ResumeTiming();
        bool result = flow.EvaluateAll(machine);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(EvaluateLargeTemplate)->Unit(benchmark::kMillisecond);

// A pass that changes nothing: what every move costs once the answers are
// settled.
void QuietPass(benchmark::State& state)
{
    LargeTemplate fixture;
    CRuleMachine machine;
    machine.SetDocument(&fixture.document);
    CInterviewFlow flow;
    flow.Load(fixture.table.blob, fixture.table.entryCount, fixture.table.firstScreen, fixture.table.screenCount);
    flow.EvaluateAll(machine);
    for (auto _ : state) {
        auto program = flow.Move(CInterviewFlow::MoveFromCurrent, machine, 0);
        benchmark::DoNotOptimize(program.data());
    }
}
BENCHMARK(QuietPass)->Unit(benchmark::kMillisecond);

} // namespace
