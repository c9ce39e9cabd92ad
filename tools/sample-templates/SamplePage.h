// The start every sample template shares: its identity, and a page with
// one-inch margins all round.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

void setIdentityAndInchMargins(TemplateBuilder& builder, const TemplateBuilder::Identity& identity);
