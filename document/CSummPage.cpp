// The Summary page.
#include "document/CSummPage.h"

#include "platform/ui/DataExchange.h"

using namespace platform;

// Lays out a property page with one display-only name and six edit fields, and ties each to a
// public string member. The owner fills the strings before the page is shown; the exchange carries
// them to the controls and back into the same members.
CSummPage::CSummPage() : PropertyPage(makeTemplate()) {}

DialogTemplate CSummPage::makeTemplate()
{
    // Shared by the five single-line fields; the comments field needs its own set, with a scroll
    // bar and Enter kept as a line break.
    const std::uint32_t edit = ControlFlag::TabStop | ControlFlag::Border | ControlFlag::AutoHScroll;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Summary";
    t.bounds = {0, 0, 250, 170};
    t.flags = DialogFlag::Child;
    // Each caption stands directly before its field, and the mnemonic letters T, S, A, K, M and C
    // must stay distinct, which is why the template caption uses its third letter.
    t.controls = {
        {ControlKind::Label, -1, "Application:", {8, 8, 60, 18}, 0},
        {ControlKind::Label, AppNameText, "", {64, 8, 240, 18}, ControlFlag::NoPrefix},
        {ControlKind::Label, -1, "&Title:", {8, 24, 60, 34}, 0},
        {ControlKind::Edit, TitleEdit, "", {64, 22, 240, 34}, edit},
        {ControlKind::Label, -1, "&Subject:", {8, 40, 60, 50}, 0},
        {ControlKind::Edit, SubjectEdit, "", {64, 38, 240, 50}, edit},
        {ControlKind::Label, -1, "&Author:", {8, 56, 60, 66}, 0},
        {ControlKind::Edit, AuthorEdit, "", {64, 54, 240, 66}, edit},
        {ControlKind::Label, -1, "&Keywords:", {8, 72, 60, 82}, 0},
        {ControlKind::Edit, KeywordsEdit, "", {64, 70, 240, 82}, edit},
        {ControlKind::Label, -1, "Te&mplate:", {8, 88, 60, 98}, 0},
        {ControlKind::Edit, TemplateEdit, "", {64, 86, 240, 98}, edit},
        {ControlKind::Label, -1, "&Comments:", {8, 104, 60, 114}, 0},
        {ControlKind::Edit,
         CommentsEdit,
         "",
         {64, 102, 240, 162},
         ControlFlag::TabStop | ControlFlag::Border | ControlFlag::Multiline | ControlFlag::VScroll
             | ControlFlag::WantReturn},
    };
    return t;
}

void CSummPage::dataExchange(DataExchange& exchange)
{
    // Fields are matched by control id, so this order need not follow the layout.
    exchange.text(AppNameText, m_appName);
    exchange.text(AuthorEdit, m_author);
    exchange.text(KeywordsEdit, m_keywords);
    exchange.text(CommentsEdit, m_comments);
    exchange.text(TitleEdit, m_title);
    exchange.text(SubjectEdit, m_subject);
    exchange.text(TemplateEdit, m_template);
}
