// The further loan operations against the closed-form formulas and
// against each other: a schedule that pays the loan off, rates by
// frequency code, discounting, growth, the payment for a future value, the
// loan a payment supports, the count of payments and the rate searches.
#include "interview/LoanArithmetic.h"
#include "interview/LoanLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoanLibrary, ScheduleStepsToAZeroBalance)
{
    double payment = CalcLoanPayment(10000, 0, 12, 0.01, 0);
    LoanScheduleStepper stepper;
    stepper.Start(10000, 0.01, std::round(payment * 100) / 100, 12, false);
    EXPECT_EQ(stepper.Current().period, 0);
    double interest = 0.0, principal = 0.0;
    int steps = 0;
    while (stepper.Step()) {
        LoanScheduleRow row = stepper.Current();
        ++steps;
        interest += row.interest;
        principal += row.principalPart;
        if (row.period == 1) {
            EXPECT_DOUBLE_EQ(row.interest, 100.0);
            EXPECT_DOUBLE_EQ(row.payment, 888.49);
        }
    }
    EXPECT_EQ(steps, 12);
    EXPECT_DOUBLE_EQ(stepper.Current().balance, 0.0);
    EXPECT_NEAR(principal, 10000.0, 1e-6) << "the principal parts add up to the loan";
    EXPECT_NEAR(interest, 12 * 888.49 - 10000.0 - 0.03, 0.05);
    EXPECT_FALSE(stepper.Step());
}

TEST(LoanLibrary, RatesDiscountingAndGrowth)
{
    const struct {
        int code;
        double rate;
    } rates[] = {{0, 0.12},  {1, 0.06},      {2, 0.03},      {3, 0.02},       {4, 0.01},
                 {5, 0.005}, {6, 0.12 / 26}, {7, 0.12 / 52}, {8, 0.12 / 365}, {-1, 0.12 / 365}};
    for (const auto& r : rates)
        EXPECT_DOUBLE_EQ(PeriodicRateOf(12.0, r.code), r.rate) << r.code;
    EXPECT_NEAR(DiscountFactor(0.01, 12), std::pow(1.01, -12), 1e-12);
    EXPECT_NEAR(DiscountFactor(0.01, 12.7), std::pow(1.01, -12), 1e-12) << "whole periods only";
    EXPECT_NEAR(GrowthRate(1000, 1210, 0, 2), 0.1, 1e-12);
    EXPECT_NEAR(GrowthRate(1000, 1310, 100, 2), 0.1, 1e-12);
    EXPECT_NEAR(GrowthPeriods(1000, 1000 * std::pow(1.05, 7), 0.05), 7.0, 1e-9);
    EXPECT_EQ(GrowthPeriods(1000, 2000, 0.0), 0.0);
    EXPECT_EQ(GrowthRate(0, 1000, 0, 3), 0.0);
}

TEST(LoanLibrary, InversesOfThePaymentFormulas)
{
    for (double periods : {12.0, 120.0, 300.0}) {
        for (double rate : {0.0, 0.004, 0.01}) {
            double payment = PaymentForFutureValue(5000, 100000, periods, rate);
            EXPECT_NEAR(CalcFutureValue(5000, payment, periods, rate, 0), 100000, 1e-6) << periods << " " << rate;
            double loanPayment = CalcLoanPayment(20000, 0, periods, rate, 3000);
            EXPECT_NEAR(LoanAmountForPayment(loanPayment, periods, rate, 1000, 3000), 21000, 1e-6)
                << periods << " " << rate;
        }
    }
}

TEST(LoanLibrary, NumberOfPaymentsWithASmallerLastOne)
{
    PaymentCount count = NumberOfPayments(1000, 100, 0.0);
    EXPECT_EQ(count.count, 10);
    EXPECT_DOUBLE_EQ(count.lastPayment, 100.0);
    count = NumberOfPayments(1000, 300, 0.01);
    EXPECT_EQ(count.count, 4);
    double balance = 1000;
    for (int i = 0; i < 3; ++i)
        balance = balance * 1.01 - 300;
    EXPECT_NEAR(count.lastPayment, balance * 1.01, 1e-9);
    EXPECT_EQ(NumberOfPayments(1000, 10, 0.01).count, 0) << "the payment does not cover the interest";
}

TEST(LoanLibrary, RateSearchesFindTheRate)
{
    for (double rate : {0.002, 0.01, 0.03, 0.08}) {
        double payment = CalcLoanPayment(10000, 0, 60, rate, 0);
        double found = RateForPayment(10000, payment, 60);
        EXPECT_NEAR(CalcLoanPayment(10000, 0, 60, found, 0), payment, 0.0099) << rate;
        // Where the value moves fast with the rate, the smallest step of the
        // search bounds how close it comes: within a step of the rate.
        double future = CalcFutureValue(1000, 50, 24, rate, 0);
        found = RateForFutureValue(1000, 50, 24, future);
        EXPECT_NEAR(found, rate, 2e-6) << rate;
    }
}

} // namespace
