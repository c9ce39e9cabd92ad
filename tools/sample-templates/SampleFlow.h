// The flow table of a sample template: every field has the flow entry of
// its own number (see SampleFieldList), the template adds its screens, and
// the finished table goes into the template with the screen the interview
// starts on.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include "interview/FlowTableBuilder.h"

#include <cstdint>

// A flow with one entry for each of the fieldCount fields and no screens yet.
FlowTableBuilder flowWithEntryPerField(std::uint16_t fieldCount);

// Builds the flow and sets it as the template's flow table; the screens
// before firstInterviewScreen are the evaluation screens.
void setSampleFlow(TemplateBuilder& builder, FlowTableBuilder& flow, std::uint16_t firstInterviewScreen);
