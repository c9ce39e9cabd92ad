// The Copies page.
#include "document/CCopiesPage.h"

#include "platform/ui/DataExchange.h"

using namespace platform;

CCopiesPage::CCopiesPage() : PropertyPage(makeTemplate()) {}

DialogTemplate CCopiesPage::makeTemplate()
{
    // WantReturn goes with Multiline so that Enter starts a new line in these edits instead of
    // pressing a default button.
    const std::uint32_t multi = ControlFlag::TabStop | ControlFlag::Border | ControlFlag::Multiline
        | ControlFlag::VScroll | ControlFlag::WantReturn;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Copies";
    t.bounds = {0, 0, 250, 170};
    t.flags = DialogFlag::Child;
    t.controls = {
        {ControlKind::Label, -1, "&My copies of this document are located:", {8, 8, 240, 18}, 0},
        {ControlKind::Edit, MyCopiesEdit, "", {8, 20, 240, 84}, multi},
        {ControlKind::Label, -1, "I have &given a copy of this document to:", {8, 92, 240, 102}, 0},
        {ControlKind::Edit, GivenToEdit, "", {8, 104, 240, 162}, multi},
    };
    return t;
}

void CCopiesPage::dataExchange(DataExchange& exchange)
{
    // The exchange object decides the direction, so the same two calls both fill the edits and
    // read them back. No maxLength call follows, so the page itself sets no limit on either text.
    exchange.text(MyCopiesEdit, m_myCopies);
    exchange.text(GivenToEdit, m_givenTo);
}
