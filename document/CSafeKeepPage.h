// The Safekeeping page (dialog 130) of the Document Properties sheet: when
// the document was signed (at most 35 characters), where the signed
// original is and when the owner plans to review it.
#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

class CSafeKeepPage : public platform::PropertyPage {
public:
    static constexpr int TemplateId = 130;
    enum Control { DateSignedEdit = 1029, LocationEdit = 1041, ReviewEdit = 1042 };
    static constexpr int DateSignedLimit = 35;

    CSafeKeepPage();
    static platform::DialogTemplate makeTemplate();
    void dataExchange(platform::DataExchange& exchange) override;

    std::string m_dateSigned;
    std::string m_location;
    std::string m_review;
};
