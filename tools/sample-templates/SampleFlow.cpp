// Flow table of a sample template (see SampleFlow.h).
#include "tools/sample-templates/SampleFlow.h"

FlowTableBuilder flowWithEntryPerField(std::uint16_t fieldCount)
{
    FlowTableBuilder flow;
    for (std::uint16_t entry = 0; entry < fieldCount; ++entry)
        flow.AddEntry();
    return flow;
}

void setSampleFlow(TemplateBuilder& builder, FlowTableBuilder& flow, std::uint16_t firstInterviewScreen)
{
    flow.SetFirstScreen(firstInterviewScreen);
    FlowTable table = flow.Build();
    builder.setFlowTable(table.blob, table.entryCount, table.firstScreen, table.screenCount);
}
