// The large template the benchmarks time: a will of about 5,000 fragments,
// 500 entry fields, a hidden control field every ten paragraphs, 100
// paragraph styles and 20 fonts. The template bench loads and writes it;
// the document bench takes a document through its whole road on it.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include <string>
#include <vector>

inline void buildLargeWill(TemplateBuilder& b)
{
    b.setIdentity({"BIGWILL", "Large Will", "Standard", "ALL", "A long will.", "WILL.HLP", 1});
    std::vector<CcsiParaStyle*> styles;
    for (int i = 0; i < 100; ++i) {
        CcsiParaStyle prototype;
        b.defaultParaStyle()->CopyTo(prototype);
        prototype.GetFormat().leftIndent = CMeasurement(i);
        prototype.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(1.0f + i * 0.1f)));
        styles.push_back(b.paraStyle(prototype));
    }
    std::vector<CcsiCharStyle*> fonts;
    for (int i = 0; i < 20; ++i)
        fonts.push_back(b.charStyle(TemplateBuilder::font(i % 2 ? "Arial" : "Times New Roman", 8 + i, i % 3 == 0)));
    std::uint32_t fieldId = 1;
    int fragments = 0;
    CcsiSection* section = nullptr;
    for (int p = 0; fragments < 5000; ++p) {
        if (p % 25 == 0)
            section = b.addSection(p % 100 == 0 ? 1 : 0);
        CcsiParagraph* paragraph = b.addParagraph(section, styles[static_cast<std::size_t>(p) % styles.size()]);
        CcsiTextFragment* first = nullptr;
        for (int f = 0; f < 10; ++f, ++fragments) {
            CcsiCharStyle* font = fonts[static_cast<std::size_t>(fragments) % fonts.size()];
            if (f == 4 && fieldId <= 500) {
                b.addEntryField(nullptr, fieldId, static_cast<std::uint16_t>(fieldId % 9), b.addEntry(paragraph, font),
                                "default " + std::to_string(fieldId % 50));
                ++fieldId;
            } else {
                CcsiTextFragment* text =
                    b.addText(paragraph, "Clause text of the will, part " + std::to_string(f), font);
                if (!first)
                    first = text;
            }
        }
        if (p % 10 == 0)
            b.addControlField(nullptr, 100000 + static_cast<std::uint32_t>(p), CcsiField::HiddenControlKind, 0, first,
                              first);
    }
}
