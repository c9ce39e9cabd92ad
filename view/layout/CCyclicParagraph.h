// The layout of one paragraph in one further repetition (1, 2, ...) of a
// repeating section: the lines of a CParaLayout, laid out and drawn with
// the repetition's number. It belongs to its repetition node
// (CCyclicSection); the section's own paragraphs have their own layouts in
// the section layout.
#pragma once

#include "view/layout/CParaLayout.h"

class CCyclicParagraph : public CParaLayout {
public:
    static const platform::PersistentClass persistentClass;
    const platform::PersistentClass* runtimeClass() const override { return &persistentClass; }

    CCyclicParagraph(CDocLayout& root, CcsiParagraph* paragraph);
};
