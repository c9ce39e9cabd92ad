// Identity and page of a sample template (see SamplePage.h).
#include "tools/sample-templates/SamplePage.h"

void setIdentityAndInchMargins(TemplateBuilder& builder, const TemplateBuilder::Identity& identity)
{
    builder.setIdentity(identity);
    CPageMargins margins;
    margins.left = margins.right = CMeasurement::FromInches(1.0f);
    margins.top = margins.bottom = CMeasurement::FromInches(1.0f);
    builder.setMargins(margins);
}
