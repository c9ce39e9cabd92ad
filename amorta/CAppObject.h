// The one object other programs create from the Amorta server ("AMORTA.APPOBJ"):
// the regular payment of a loan, its first and last payment dates, a printed
// amortization schedule and the server's notice, as five dispatch methods.
//
// Every method is stateless except PrintSchedule, which keeps the loan it
// last printed (and the object's report fonts) for its print job.
#pragma once

#include "amorta/CAmortaDlg.h"
#include "amorta/CFontCache.h"
#include "platform/automation/AutomationObject.h"
#include "platform/variant/Currency.h"
#include "platform/variant/Date.h"

#include <cstdint>
#include <string>
#include <vector>

class CAppObject : public platform::AutomationObject {
public:
    // Dispatch ids: position in the table from 1.
    enum MethodId { ShowCalculator = 1, LastPaymentDate, FirstPaymentDate, PrintSchedule, PaymentAmnt };

    static constexpr char ProgId[] = "AMORTA.APPOBJ";
    static constexpr char ClassId[] = "{7B0E3F52-1C4D-4A8E-9F26-3D5B8C1A7E40}";
    static constexpr char InterfaceId[] = "{C4A91D07-6E2B-4F35-8B1C-52E9D0A4F613}";

    // notice: where ShowCalculator shows the server's notice.
    explicit CAppObject(CAmortaDlg::Presentation notice = CAmortaDlg::Presentation::OnScreen);
    ~CAppObject() override;

    const std::vector<platform::DispatchMethod>& dispatchMethods() const override;

    // The loan PrintSchedule stored, for its print job.
    const std::string& printerName() const { return m_printerName; }
    platform::Currency principal() const { return m_principal; }
    platform::Currency payment() const { return m_payment; }
    platform::Currency finalAmount() const { return m_finalAmount; }
    std::int16_t numberOfPayments() const { return m_numberOfPayments; }
    float annualRate() const { return m_annualRate; } // a fraction
    const std::string& frequency() const { return m_frequency; }
    platform::Date firstPaymentDate() const { return m_firstPaymentDate; }
    CFontCache& fontCache() { return m_fontCache; }

    // The print job for the stored loan; why it printed nothing, empty when
    // it printed (or had nothing to print).
    std::string PrintReport();

protected:
    platform::DispatchOutcome invokeMethod(std::size_t index, const std::vector<platform::Variant>& arguments) override;

private:
    CAmortaDlg::Presentation m_notice;
    CFontCache m_fontCache;
    std::string m_firstString; // kept, not used
    std::string m_printerName;
    platform::Currency m_principal;
    platform::Currency m_payment;
    platform::Currency m_finalAmount;
    platform::Currency m_fourthAmount; // kept, not used
    std::int16_t m_numberOfPayments = 0;
    float m_annualRate = 0.0f;
    std::string m_frequency;
    platform::Date m_firstPaymentDate;
    bool m_flag = false; // kept, not used
};
