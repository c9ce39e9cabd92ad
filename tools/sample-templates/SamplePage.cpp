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

void askForCompleteAnswers(TemplateBuilder& builder)
{
    // The interview panel reads word D of the template root.
    CcsiDocInfo::CarriedValues carried = builder.root().GetCarriedValues();
    carried.wordD = 1;
    builder.root().SetCarriedValues(carried);
}
