// The staged loan: its payments and balloon against a month-by-month
// simulation of the loan, the total it reports, and the failures for terms
// that are no loan.
#include "interview/Rounding.h"
#include "interview/StagedLoan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The balance after `months` months, each adding a month's interest and
// taking one payment, stage by stage: an independent walk of the loan.
double simulatedBalance(const StagedLoanTerms& t, const StagedLoanResult& r, int months)
{
    double balance = t.principal;
    for (int month = 0; month < months; ++month) {
        double rate;
        double payment;
        if (month < t.firstMonths) {
            rate = RoundRate(t.firstRate / 1200.0);
            payment = r.firstPayment;
        } else if (month < t.firstMonths + t.secondMonths) {
            rate = t.secondRate / 1200.0;
            payment = r.secondPayment;
        } else {
            rate = t.thirdRate / 1200.0;
            payment = r.thirdPayment;
        }
        balance = balance * (1.0 + rate) - payment;
    }
    return balance;
}

StagedLoanTerms loan(double principal, double months, double l1, double l2, double r1, double r2, double r3,
                     double balloonMonth, double c1 = 0, double c2 = 0)
{
    StagedLoanTerms t;
    t.principal = principal;
    t.months = months;
    t.firstMonths = l1;
    t.secondMonths = l2;
    t.firstRate = r1;
    t.secondRate = r2;
    t.thirdRate = r3;
    t.balloonMonth = balloonMonth;
    t.firstAddition = c1;
    t.secondAddition = c2;
    return t;
}

TEST(StagedLoan, OneStageRunsToTheEnd)
{
    auto r = CalcStagedLoan(loan(10000, 12, 12, 0, 12, 0, 0, 12, 25, 50));
    ASSERT_TRUE(r.succeeded);
    EXPECT_DOUBLE_EQ(r.firstPayment, 888.49);
    EXPECT_EQ(r.secondPayment, 0.0);
    EXPECT_EQ(r.thirdPayment, 0.0);
    // The rounded payment overpays by 2.68 cents, and a negative balance is
    // cut toward zero.
    EXPECT_NEAR(r.balloon, -0.02, 1e-9);
    EXPECT_NEAR(r.total, 25 + 50 + 12 * 888.49 - 0.02, 1e-6);
}

struct StageCase {
    StagedLoanTerms terms;
    int balloonMonth; // where the simulation stops
};

TEST(StagedLoan, PaymentsAndBalloonMatchTheLoanMonthByMonth)
{
    const StageCase cases[] = {
        {loan(150000, 360, 60, 60, 6.5, 7.25, 8, 360, 300, 150), 360}, // all three stages, to the end
        {loan(150000, 360, 60, 60, 6.5, 7.25, 8, 400, 0, 0), 360}, // a balloon month past the end
        {loan(150000, 360, 60, 60, 6.5, 7.25, 8, 84, 300, 150), 84}, // balloon in the second stage
        {loan(150000, 360, 60, 60, 6.5, 7.25, 8, 180, 300, 150), 180}, // balloon in the third stage
        {loan(150000, 360, 60, 60, 6.5, 7.25, 8, 36, 300, 150), 36}, // balloon in the first stage
        {loan(20000, 48, 0, 24, 9, 4, 12, 48, 0, 0), 48}, // no first stage
        {loan(20000, 48, 48, 0, 9, 0, 0, 30, 0, 0), 30},
    };
    for (const auto& c : cases) {
        const auto& t = c.terms;
        auto r = CalcStagedLoan(t);
        ASSERT_TRUE(r.succeeded) << "balloon month " << t.balloonMonth;
        double expected = simulatedBalance(t, r, c.balloonMonth);
        EXPECT_NEAR(r.balloon, expected, 0.01 * c.balloonMonth) << "balloon month " << t.balloonMonth;
        if (c.balloonMonth >= t.months) {
            // Each payment is rounded to cents, so up to half a cent a month is
            // left over or overpaid, and those halves grow with interest.
            EXPECT_NEAR(r.balloon, 0.0, 5.0) << "a loan run to its end is paid off";
        }
        double paid = 0;
        for (int month = 0; month < c.balloonMonth; ++month)
            paid += month < t.firstMonths                ? r.firstPayment
                : month < t.firstMonths + t.secondMonths ? r.secondPayment
                                                         : r.thirdPayment;
        // A balloon in the first stage leaves the two added amounts out.
        const double additions = t.balloonMonth < t.firstMonths ? 0.0 : t.firstAddition + t.secondAddition;
        EXPECT_NEAR(r.total, additions + r.balloon + paid, 1e-6) << "balloon month " << t.balloonMonth;
        for (double payment : {r.firstPayment, r.secondPayment, r.thirdPayment})
            EXPECT_NEAR(payment * 100, std::round(payment * 100), 1e-6) << "payments are whole cents";
    }
}

struct FailureCase {
    StagedLoanTerms terms;
    double balloon;
};

TEST(StagedLoan, TermsThatAreNoLoanFail)
{
    const FailureCase cases[] = {
        {loan(-1, 12, 12, 0, 5, 0, 0, 12), 0.0},
        {loan(1000, 12, 12, 0, 5, -1, 0, 12), 0.0},
        {loan(1000, 12, 12, 0, 5, 0, 0, -1), 0.0},
        {loan(1000, 1000, 12, 0, 5, 0, 0, 12), 0.0}, // more than 999 months
        {loan(1000, 12, 10, 5, 5, 0, 0, 12), 0.0}, // stages longer than the loan
        {loan(1000, 12, 12, 0, 5, 0, 0, NAN), 0.0},
        {loan(0, 12, 12, 0, 5, 0, 0, 12), 0.0}, // no principal: the balloon is P
        {loan(1000, 0, 0, 0, 5, 0, 0, 12), 1000.0}, // no term
        {loan(1000, 12, 12, 0, 0, 0, 0, 12), 1000.0}, // no first rate
        {loan(0.001, 12, 12, 0, 5, 0, 0, 12), 0.001}, // a payment of no cents
    };
    for (const auto& c : cases) {
        auto r = CalcStagedLoan(c.terms);
        EXPECT_FALSE(r.succeeded) << c.terms.principal << " " << c.terms.months;
        EXPECT_EQ(r.total, 0.0);
        EXPECT_EQ(r.firstPayment, 0.0);
        EXPECT_DOUBLE_EQ(r.balloon, c.balloon) << c.terms.principal << " " << c.terms.months;
    }
}

struct SettlementCase {
    double share, principal, second;
    const char* deduction;
    double fourth;
    const char* scope;
    double amount;
};

TEST(StagedLoan, SettlementDeductsTheShareWhereTheTextsSaySo)
{
    const SettlementCase cases[] = {
        {0.1, 1000, 200, "", 500, "", 1700},
        {0.1, 1000, 200, "DEDUCT NOW", 500, "", 1650},
        {0.1, 1000, 200, "", 500, "ALL", 1580},
        {0.1, 1000, 200, "DEDUCT NOW", 500, "ALL", 1530},
        {0.1, 1000, 200, "deduct now", 500, "all", 1700}, // the texts match exactly
        {0.0, 0, 0, "DEDUCT NOW", 0, "ALL", 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SettlementAmount(c.share, c.principal, c.second, c.deduction, c.fourth, c.scope), c.amount, 1e-9)
            << c.deduction << "/" << c.scope;
}

} // namespace
