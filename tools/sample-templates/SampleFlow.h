// The flow table of a sample template: every field has the flow entry of
// its own number (see SampleFieldList), the template adds its screens, and
// the finished table goes into the template with the screen the interview
// starts on.
//
// Each question screen names the entries of its fields as its triggers:
// going forward every screen is ready, and once the interview has passed
// its last screen only a screen with a pending entry is. The entries of
// required fields start pending, and the interview settles them when the
// user leaves their screen with an answer, so after the last screen the
// verify offer leads back to the screens that still miss one.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include "interview/testing/FlowTableBuilder.h"

#include <cstdint>

// A flow with one entry for each of the fieldCount fields and no screens
// yet; the entries of the template's required fields start pending.
FlowTableBuilder flowWithEntryPerField(TemplateBuilder& builder, std::uint16_t fieldCount);
// A question screen (or a step of a repeated group) triggered by the
// entries of these fields.
void addScreen(FlowTableBuilder& flow, std::vector<std::uint8_t> program, std::vector<std::uint16_t> fields);

// Builds the flow and sets it as the template's flow table; the screens
// before firstInterviewScreen are the evaluation screens.
void setSampleFlow(TemplateBuilder& builder, FlowTableBuilder& flow, std::uint16_t firstInterviewScreen);
