// Shared styles of the sample templates (see SampleStyles.h).
#include "tools/sample-templates/SampleStyles.h"

// Sets up the shared styles and writes two stock paragraphs with them. The body style must be
// fetched first, because the title and indented styles start as copies of it and then change the
// alignment and characters, or the left indent. The copies are local; the pointers kept are the
// ones the builder returns.
SampleStyles::SampleStyles(TemplateBuilder& builder) : m_builder(builder)
{
    body = builder.defaultParaStyle();
    titleChars = builder.charStyle(TemplateBuilder::font("Times New Roman", 14, true));
    bold = builder.charStyle(TemplateBuilder::font("Times New Roman", 12, true));
    hideWhenEmpty = builder.charStyle(TemplateBuilder::font("Times New Roman", 12), 1);

    CcsiParaStyle prototype;
    body->CopyTo(prototype);
    prototype.SetAlignment(CcsiParaStyle::Centred);
    titleChars->CopyTo(prototype.GetCharStyle());
    title = builder.paraStyle(prototype);

    CcsiParaStyle indent;
    body->CopyTo(indent);
    indent.GetFormat().leftIndent = CMeasurement::FromInches(0.5f);
    indented = builder.paraStyle(indent);
}

void SampleStyles::blankLine(CcsiSection* section)
{
    m_builder.addText(m_builder.addParagraph(section, body), " ");
}

void SampleStyles::titleLine(CcsiSection* section, const std::string& text)
{
    m_builder.addText(m_builder.addParagraph(section, title), text, titleChars);
}
