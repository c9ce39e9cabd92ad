// Arbitrary rule programs and flow tables against a fixture document. The
// first byte chooses: even, the rest is one program run by the machine;
// odd, the rest is an "FMathStream" form whose table is loaded, evaluated
// and moved through. Nothing may crash, read or write out of bounds, or
// hang; a run that was stopped must leave the answers as they were.
#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/testing/FlowTableBuilder.h"

#include "tests/interview/support/MemoryRuleDocument.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/MemoryStream.h"

#include <cstdlib>
#include <vector>

using platform::Variant;

namespace {

void fillDocument(MemoryRuleDocument& document)
{
    // Text, number, date, option, check, a repeating group with members,
    // and a kind beyond the known ones.
    const std::uint16_t kinds[] = {0, 2, 1, 10, 9, 14, 2, 0, 1, 3, 13, 15};
    for (std::uint16_t n = 0; n < std::size(kinds); ++n) {
        bool member = n >= 6 && n <= 8;
        document.AddField(100u + n, kinds[n], n, (member || n == 5) ? 1 : 0, member ? 5 : -1);
    }
    document.FieldAt(3).linked = 3;
    document.Put(100, 0, Variant(std::string("house")));
    document.Put(101, 0, Variant(1234.56));
    document.Put(102, 0, Variant(platform::Date::fromDays(33312.0)));
    document.Put(103, 0, Variant(std::int16_t(1)));
    for (std::uint16_t i = 0; i < 3; ++i) {
        document.Put(105, i, Variant(std::int16_t(1)));
        document.Put(106, i, Variant(10.0 * (i + 1)));
        document.Put(107, i, Variant(std::string(i == 1 ? "HOUSE" : "car")));
        document.Put(108, i, Variant(platform::Date::fromDays(32947.0 + 100 * i)));
    }
    // Gaps in a repeated field: its count (4) reaches a repeat that is missing.
    document.Put(106, 5, Variant(60.0));
    document.Put(107, 5, Variant(std::string("house")));
    document.externalMethod = [](std::uint32_t id, const std::string*, Variant* result) {
        switch (id % 4) {
        case 0:
            *result = Variant(std::int32_t(id) * 1000);
            return true;
        case 1:
            *result = Variant(platform::Date::fromDays(id));
            return true;
        case 2:
            *result = Variant(std::string("RESULT"));
            return true;
        default:
            return false;
        }
    };
}

std::vector<std::uint8_t> sampleFlow()
{
    FlowTableBuilder builder;
    for (int i = 0; i < 12; ++i)
        builder.AddEntry({0});
    builder.AddScreen({6});
    builder.AddScreen({6}, {1}, {1});
    builder.SetFirstScreen(1);
    FlowTable table = builder.Build();
    return table.blob;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    MemoryRuleDocument document;
    fillDocument(document);
    CRuleMachine machine;
    machine.SetDocument(&document);
    machine.SetStepBudget(20000); // endless programs are common among mutations
    CInterviewFlow flow;
    const bool programInput = (data[0] & 1) == 0;
    std::vector<std::uint8_t> payload(data + 1, data + size);

    if (programInput) {
        std::vector<std::uint8_t> blob = sampleFlow();
        check(flow.Load(blob, 12, 1, 1));
        for (std::uint16_t pass : {1, 2}) {
            machine.SetPassNumber(pass);
            auto before = document.Answers();
            auto states = flow.GetStates();
            machine.Run(payload, &flow, 1, static_cast<std::uint16_t>(data[0] >> 1 & 1));
            if (machine.fault() != RuleFaultKind::None) {
                check(document.Answers() == before);
                check(flow.GetStates() == states);
            }
        }
        return 0;
    }

    platform::MemoryStream stream(payload);
    try {
        platform::Archive ar(stream, platform::Archive::Mode::Load);
        flow.SerializeTable(ar);
    } catch (const platform::CArchiveException&) {
        return 0;
    }
    flow.EvaluateAll(machine);
    flow.EvaluateFrom60(machine);
    for (int kind : {1, 2, 2, 3, 1}) {
        flow.PushCurrent();
        flow.Move(kind, machine, data[0] >> 1 & 1);
    }
    flow.Visit(0, machine);
    flow.VisitAll(machine);
    flow.ReplayHistory(machine);
    return 0;
}
