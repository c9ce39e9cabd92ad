// The start every sample template shares: its identity, and a page with
// one-inch margins all round; and the completeness checks that a template
// asks of its interview (the verify offer at the end, the warning when the
// user finishes early, the required answers framed in red).
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

void setIdentityAndInchMargins(TemplateBuilder& builder, const TemplateBuilder::Identity& identity);
void askForCompleteAnswers(TemplateBuilder& builder);
