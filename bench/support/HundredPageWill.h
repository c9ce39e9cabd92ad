// The document the layout benches lay out: a will of about a hundred
// printed pages. 170 articles, each a bold heading and six clauses of
// Times New Roman 12 with two answer entries, a blank line between
// articles, hidden clauses governed by a control field every tenth
// article, tabbed signature lines, and a repeating section of children
// (one paragraph per child). The answers are set by setHundredPageAnswers.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>
#include <string>

namespace HundredPageWill {

inline constexpr int Articles = 170;
inline constexpr int ClausesPerArticle = 6;
inline constexpr std::uint32_t ChildrenGroup = 900000;
inline constexpr std::uint32_t ChildName = 900001;

// The entry field of clause c of article a: ids from 1.
constexpr std::uint32_t entryId(int article, int clause, int which)
{
    return static_cast<std::uint32_t>(1 + (article * ClausesPerArticle + clause) * 2 + which);
}

// The will with another number of articles (about two thirds of a printed
// page each).
inline void build(TemplateBuilder& b, int articles)
{
    b.setIdentity({"BIGLAYOUT", "Hundred-page will", "Standard", "ALL", "A long will.", "", 0});
    CPageMargins margins;
    margins.left = margins.right = margins.top = margins.bottom = CMeasurement::FromInches(1.0f);
    b.setMargins(margins);
    CcsiCharStyle* bold = b.charStyle(TemplateBuilder::font("Times New Roman", 12, true));
    CcsiParaStyle tabbedPrototype;
    b.defaultParaStyle()->CopyTo(tabbedPrototype);
    tabbedPrototype.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(3.5f)));
    CcsiParaStyle* tabbed = b.paraStyle(tabbedPrototype);
    const std::string clause =
        "The executor named in this article shall hold, manage and distribute the property described here in the "
        "manner the law of the state allows, giving notice to every person named and keeping an account that any "
        "beneficiary may inspect, and shall pay from it the debts and expenses that belong to it before ";
    for (int a = 0; a < articles; ++a) {
        CcsiSection* section = b.addSection();
        b.addText(b.addParagraph(section), "ARTICLE " + std::to_string(a + 1), bold);
        CcsiTextFragment* firstHidden = nullptr;
        CcsiTextFragment* lastHidden = nullptr;
        for (int c = 0; c < ClausesPerArticle; ++c) {
            CcsiParagraph* p = b.addParagraph(section);
            CcsiTextFragment* text = b.addText(p, clause);
            b.addEntryField(nullptr, entryId(a, c, 0), CcsiField::TextKind, b.addEntry(p), "", 20);
            b.addText(p, " receives the share of ");
            b.addEntryField(nullptr, entryId(a, c, 1), CcsiField::AmountKind, b.addEntry(p), "", 8, 2);
            CcsiTextFragment* end = b.addText(p, " dollars.");
            if (c == 4)
                firstHidden = text;
            if (c == 5)
                lastHidden = end;
        }
        if (a % 10 == 0)
            b.addControlField(nullptr, 800000 + static_cast<std::uint32_t>(a), CcsiField::HiddenControlKind, 1,
                              firstHidden, lastHidden);
        CcsiParagraph* sign = b.addParagraph(section, tabbed);
        b.addText(sign, "Witness:");
        b.addTab(sign, 1);
        b.addText(sign, "______________________________");
        b.addText(b.addParagraph(section), " ");
    }
    CcsiSection* children = b.addSection(1);
    CcsiParagraph* child = b.addParagraph(children);
    CcsiEntryFragment* name = b.addEntry(child);
    CcsiTextFragment* tail = b.addText(child, " is my child and shall share equally with my other children.");
    CcsiControlField* group = b.addControlField(nullptr, ChildrenGroup, CcsiField::RepeatGroupKind, 1, name, tail);
    b.addEntryField(group, ChildName, CcsiField::TextKind, name, "", 20);
}

inline void build(TemplateBuilder& b)
{
    build(b, Articles);
}

} // namespace HundredPageWill
