// The layout of one paragraph in one further repetition (1, 2, ...) of a
// repeating section: the lines of a CParaLayout, laid out and drawn with
// the repetition's number. It hangs below its repetition node
// (CCyclicSection), which owns it; the paragraph itself keeps pointing to
// its own layout of repetition 0.
#pragma once

#include "view/layout/CParaLayout.h"

class CCyclicParagraph : public CParaLayout {
public:
    static const platform::PersistentClass persistentClass;
    const platform::PersistentClass* runtimeClass() const override { return &persistentClass; }

    explicit CCyclicParagraph(CcsiParagraph* paragraph);
};
