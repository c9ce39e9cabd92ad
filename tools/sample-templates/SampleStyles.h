// The few paragraph and character styles the sample templates share, taken
// from the template's pools, and a blank line between paragraphs (the
// layout has no space before or after a paragraph).
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

struct SampleStyles {
    explicit SampleStyles(TemplateBuilder& builder);

    CcsiParaStyle* title = nullptr; // centred
    CcsiParaStyle* body = nullptr; // the builder's default
    CcsiParaStyle* indented = nullptr; // half an inch in from the left
    CcsiCharStyle* titleChars = nullptr; // Times New Roman 14 bold
    CcsiCharStyle* bold = nullptr; // Times New Roman 12 bold
    CcsiCharStyle* hideWhenEmpty = nullptr; // a run left out when none of its answers is given

    // A paragraph that only holds one blank.
    void blankLine(CcsiSection* section);
    // A centred title paragraph.
    void titleLine(CcsiSection* section, const std::string& text);

private:
    TemplateBuilder& m_builder;
};
