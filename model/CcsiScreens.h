// The root of the template body: its children are the sections. Stored as
// a node (id word, count, each section as a tagged object).
#pragma once

#include "model/CTnode.h"

class CcsiScreens : public CTnode {
    HOMELEX_DECLARE_PERSISTENT(CcsiScreens)
public:
    CcsiScreens() = default;

    bool AcceptsChild(const CTleaf& child) const override;
};
