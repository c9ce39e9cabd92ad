// The edit that the amount and date answers share: the members every
// answer control carries and the grey (red while flagged) 3-D frame that
// its parent draws around it.
#pragma once

#include "interview/panel/AnswerControl.h"

#include "platform/ui/EditControl.h"

class C3DBtnEdit : public platform::EditControl, public AnswerControl {
public:
    C3DBtnEdit() = default;
    ~C3DBtnEdit() override;

    platform::ChildControl& window() override { return *this; }
};
