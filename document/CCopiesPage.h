// The Copies page (dialog 131) of the Document Properties sheet: where the
// owner's copies are and to whom copies were given.
#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

class CCopiesPage : public platform::PropertyPage {
public:
    static constexpr int TemplateId = 131;
    enum Control { MyCopiesEdit = 1033, GivenToEdit = 1034 };

    CCopiesPage();
    static platform::DialogTemplate makeTemplate();
    void dataExchange(platform::DataExchange& exchange) override;

    std::string m_myCopies;
    std::string m_givenTo;
};
