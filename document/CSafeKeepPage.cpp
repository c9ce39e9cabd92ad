// The Safekeeping page.
#include "document/CSafeKeepPage.h"

#include "platform/ui/DataExchange.h"

using namespace platform;

// Lays out a property page of three labelled edit fields and ties each to a public string member.
// One exchange routine serves both directions, so the owner sets the strings beforehand and reads
// them from the same members afterwards.
CSafeKeepPage::CSafeKeepPage() : PropertyPage(makeTemplate()) {}

DialogTemplate CSafeKeepPage::makeTemplate()
{
    // Shared by the two multi-line fields; WantReturn keeps Enter in the field as a line break.
    const std::uint32_t multi = ControlFlag::TabStop | ControlFlag::Border | ControlFlag::Multiline
        | ControlFlag::VScroll | ControlFlag::WantReturn;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Safekeeping";
    t.bounds = {0, 0, 250, 170};
    t.flags = DialogFlag::Child;
    t.controls = {
        {ControlKind::Label, -1, "&Date this document was signed:", {8, 8, 240, 18}, 0},
        {ControlKind::Edit,
         DateSignedEdit,
         "",
         {8, 20, 240, 32},
         ControlFlag::TabStop | ControlFlag::Border | ControlFlag::AutoHScroll},
        {ControlKind::Label, -1, "The &original document is located:", {8, 40, 240, 50}, 0},
        {ControlKind::Edit, LocationEdit, "", {8, 52, 240, 96}, multi},
        {ControlKind::Label, -1, "I plan to &review this document:", {8, 104, 240, 114}, 0},
        {ControlKind::Edit, ReviewEdit, "", {8, 116, 240, 162}, multi},
    };
    return t;
}

void CSafeKeepPage::dataExchange(DataExchange& exchange)
{
    exchange.text(DateSignedEdit, m_dateSigned);
    // Only the date is limited in length; the page sets no limit for the two texts below.
    exchange.maxLength(DateSignedEdit, DateSignedLimit, m_dateSigned);
    exchange.text(LocationEdit, m_location);
    exchange.text(ReviewEdit, m_review);
}
