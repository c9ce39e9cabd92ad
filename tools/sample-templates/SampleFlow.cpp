// Flow table of a sample template (see SampleFlow.h).
#include "tools/sample-templates/SampleFlow.h"

#include "model/CcsiField.h"
#include "model/CcsiFields.h"

namespace {
// A state entry visited once: pending.
constexpr std::uint16_t Pending = 1;
} // namespace

// Makes the flow table in three steps: one entry per field, then the screens in the order they are
// added, then the finished table handed to the builder. The first step reads the flags of fields
// already in the template, so the fields must be added before it. An entry whose field is missing
// or optional starts at 0.
FlowTableBuilder flowWithEntryPerField(TemplateBuilder& builder, std::uint16_t fieldCount)
{
    FlowTableBuilder flow;
    CcsiFields* fields = builder.root().GetFields();
    for (std::uint16_t entry = 0; entry < fieldCount; ++entry) {
        const CcsiField* field = fields ? fields->GetFieldAt(entry) : nullptr;
        const bool required = field && (field->GetFlags() & CcsiField::answerRequired);
        flow.AddEntry({}, required ? Pending : 0);
    }
    return flow;
}

void addScreen(FlowTableBuilder& flow, std::vector<std::uint8_t> program, std::vector<std::uint16_t> fields)
{
    flow.AddScreen(std::move(program), {}, std::move(fields));
}

void setSampleFlow(TemplateBuilder& builder, FlowTableBuilder& flow, std::uint16_t firstInterviewScreen)
{
    flow.SetFirstScreen(firstInterviewScreen);
    FlowTable table = flow.Build();
    builder.setFlowTable(table.blob, table.entryCount, table.firstScreen, table.screenCount);
}
