// The loan formulas and the loan built-in: the cases loan templates rely on,
// the guards against unusable terms, and payments and balances against the
// closed-form annuity formulas.
#include "interview/LoanArithmetic.h"
#include "interview/PaymentFrequency.h"

#include "tests/interview/library/PythonOracle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoanArithmetic, PaymentsOfTheTypicalLoans)
{
    // Without interest the annuity formula would divide by zero, so the payment is an even split:
    // 1000 / 12 = 83.33. If the balloon equals the loan, as in the next line, nothing is left to
    // pay.
    EXPECT_NEAR(CalcLoanPayment(1000, 0, 12, 0, 0), 83.3333333, 1e-6);
    EXPECT_DOUBLE_EQ(CalcLoanPayment(1000, 0, 12, 0, 1000), 0.0);
    EXPECT_NEAR(CalcLoanPayment(10000, 0, 12, 0.01, 0), 888.4879, 1e-4);
    // The down payment comes off before interest is reckoned: 8000 is financed, and the payment is
    // 0.8 times the 888.4879 above.
    EXPECT_NEAR(CalcLoanPayment(10000, 2000, 12, 0.01, 0), 710.7903, 1e-4);
    // Payments are passed as negative amounts. Paying 888.49 instead of 888.4879 overpays about
    // 0.2 cents a month, which grows to 2.68 cents after 12 months. The last argument is added at
    // the end without interest, hence 99.9732 in the next line.
    EXPECT_NEAR(CalcFutureValue(10000, -888.49, 12, 0.01, 0), -0.0268, 1e-4);
    EXPECT_NEAR(CalcFutureValue(10000, -888.49, 12, 0.01, 100), 99.9732, 1e-4);
    EXPECT_NEAR(CalcFutureValue(1000, -100, 5, 0, 0), 500.0, 1e-9);
    EXPECT_NEAR(PresentValue(1000, 12, 0.01), 887.4492, 1e-4);
    EXPECT_NEAR(Compound(1000, 12.9, 0.01), 1126.8250, 1e-4) << "only whole periods compound";
}

// The members stand in the order of CalcLoanPayment's parameters, because the rows below are
// filled by position.
struct UnusableTerms {
    double principal, downPayment, periods, rate, balloon;
};

TEST(LoanArithmetic, UnusableTermsGiveNoPayment)
{
    // The rows cover a term shorter than one period, negative terms, a down payment or balloon too
    // large for the loan, and a NaN. In the last row each term is finite, but principal times rate
    // overflows a double.
    const UnusableTerms cases[] = {
        {1000, 0, 0.5, 0.01, 0},  {1000, 0, 12, -0.01, 0},   {1000, -1, 12, 0.01, 0},
        {1000, 0, 12, 0.01, -1},  {1000, 2000, 12, 0.01, 0}, // more down than borrowed
        {1000, 0, 12, 0.01, 1e9}, {NAN, 0, 12, 0.01, 0},     {1e308, 0, 12, 1e308, 0},
    };
    for (const auto& c : cases) {
        double payment = CalcLoanPayment(c.principal, c.downPayment, c.periods, c.rate, c.balloon);
        // The comparison is exact on purpose: a NaN equals nothing, so a NaN that slipped through
        // the guards would fail here too.
        EXPECT_EQ(payment, 0.0) << c.principal << " " << c.downPayment << " " << c.periods << " " << c.rate << " "
                                << c.balloon;
    }
    // The negative payment is normal input here. What makes these calls return 0 is the zero term,
    // the negative principal, the negative rate or the negative last argument.
    EXPECT_EQ(CalcFutureValue(1000, -10, 0, 0.01, 0), 0.0);
    EXPECT_EQ(CalcFutureValue(-1000, -10, 12, 0.01, 0), 0.0);
    EXPECT_EQ(CalcFutureValue(1000, -10, 12, -0.01, 0), 0.0);
    EXPECT_EQ(CalcFutureValue(1000, -10, 12, 0.01, -5), 0.0);
    EXPECT_EQ(PresentValue(-1000, 12, 0.01), 0.0);
    EXPECT_EQ(Compound(-1000, 12, 0.01), 0.0);
}

TEST(LoanArithmetic, EndlessTermsFinish)
{
    // Terms no template has still end: they are not counted period by period.
    EXPECT_EQ(Compound(1, 1e15, 0.0), 1.0);
    EXPECT_EQ(CalcFutureValue(1, 0, 1e18, 0.0000001, 0), 0.0) << "an infinite value is no result";
    // (1 + 0.000001)^2000000 is close to e squared, about 7.39, so a result above 7 shows that the
    // two million periods are really compounded and not cut short.
    EXPECT_GT(CalcFutureValue(1, 0, 2e6, 0.000001, 0), 7.0);
}

TEST(LoanArithmetic, AgreesWithClosedFormAnnuityFormulas)
{
    auto rows = runPythonOracle("loan_oracle.py", "7");
    // The oracle returns no rows when its script fails, and the loop below would then pass without
    // comparing anything.
    ASSERT_GT(rows.size(), 4000u) << "the reference did not run";
    int compared = 0;
    for (const auto& row : rows) {
        if (row[0] == "payment") {
            double p = std::stod(row[1]), n = std::stod(row[2]), r = std::stod(row[3]), b = std::stod(row[4]);
            double expected = std::stod(row[5]);
            // The relative part of the tolerance follows the size of the payment; the fixed part
            // keeps the check usable when the expected payment is near 0.
            ASSERT_NEAR(CalcLoanPayment(p, 0, n, r, b), expected, 1e-9 * std::fabs(expected) + 1e-9)
                << p << " over " << n << " at " << r << " balloon " << b;
        } else if (row[0] == "future") {
            double p = std::stod(row[1]), a = std::stod(row[2]), n = std::stod(row[3]), r = std::stod(row[4]);
            double expected = std::stod(row[5]);
            double scale = std::fabs(p) * std::pow(1 + r, n) + 1.0; // the size of the terms that cancel
            // The balance can be near 0 while the terms it comes from are large, so the tolerance
            // follows those terms. For 10000 at 0.01 over 12 periods the scale is about 11269 and
            // the tolerance about 0.00001.
            ASSERT_NEAR(CalcFutureValue(p, a, n, r, 0), expected, 1e-9 * scale)
                << p << " paying " << a << " over " << n << " at " << r;
        } else {
            // This branch receives whatever is neither payment nor future, so a row of an unknown
            // kind stops the test before its columns are misread.
            ASSERT_EQ(row[0], "builtin");
            const std::string& word = row[1];
            double rate = std::stod(row[2]), n = std::stod(row[3]), p = std::stod(row[4]);
            double payment = std::stod(row[5]), balance = std::stod(row[6]);
            // Mode 1 asks for the payment and mode 2 for the balance. Both take the yearly rate in
            // percent, unlike the functions above, which take the rate per period as a fraction.
            auto ourPayment = LoanPaymentOrBalance(1, word, 0, 0, rate, n, p);
            auto ourBalance = LoanPaymentOrBalance(2, word, 0, 0, rate, n, p);
            ASSERT_TRUE(ourPayment && ourBalance);
            ASSERT_NEAR(*ourPayment, payment, 0.005 + 1e-7) << word << " " << rate << "% " << n << " " << p;
            ASSERT_NEAR(*ourPayment * 100, std::round(*ourPayment * 100), 1e-6) << "a payment is whole cents";
            // The balance is the difference of two terms of the size p (1 + r)^n:
            // over long terms at high rates only their last digits survive.
            double r =
                std::round(rate / 100.0 / ParsePaymentFrequency(word, nullptr, nullptr, nullptr, nullptr) * 1e5) / 1e5;
            // r repeats the built-in's own rounding of the periodic rate to five decimals: 10
            // percent paid monthly gives 0.00833, not 0.008333. With the unrounded rate the scale
            // would belong to a slightly different loan.
            double scale = p * std::pow(1 + r, n);
            ASSERT_NEAR(*ourBalance, balance, 0.005 + 1e-13 * scale) << word << " " << rate << "% " << n << " " << p;
        }
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(rows.size()));
}

TEST(LoanArithmetic, ChunkedFutureValueEqualsTheClosedFormat300Periods)
{
    double r = 0.01, a = -100.0;
    // The payment is negative, so its term lowers the balance. These payments far exceed what the
    // loan needs, and the result is about -88942: CalcFutureValue returns an overpaid balance as
    // it is, whereas the built-in's mode 2 gives 0.
    double closed = 5000 * std::pow(1 + r, 300) + a * (std::pow(1 + r, 300) - 1) / r;
    EXPECT_NEAR(CalcFutureValue(5000, a, 300, r, 0), closed, 1e-6);
}

// An empty result means that the call returns no value at all, which differs from a returned 0.0.
struct BuiltinCase {
    int mode;
    const char* word;
    double balloon, payment, ratePercent, periods, principal;
    std::optional<double> result;
};

TEST(LoanArithmetic, LoanBuiltinChecksItsOperands)
{
    // An unknown mode returns nothing, while unusable operands under a known mode return 0. The
    // limit on periods is inclusive: 999 periods still give a payment, 100.0048 rounded to 100.00.
    // With a balloon and no interest the payment is (1000 - 400) / 10 = 60.
    const BuiltinCase cases[] = {
        {1, "MONTHLY", 0, 0, 12, 12, 10000, 888.49},
        {2, "MONTHLY", 0, 0, 12, 12, 10000, 0.0}, // the rounded payment overpays: no balance
        {1, "ANNUALLY", 0, 0, 10, 2, 1000, 576.19},
        {1, "MONTHLY", 0, 0, 0, 10, 1000, 100.0}, // no interest
        {1, "MONTHLY", 400, 0, 0, 10, 1000, 60.0}, // balloon left at the end
        {3, "MONTHLY", 0, 0, 12, 12, 10000, std::nullopt}, // unknown mode: nothing pushed
        {0, "MONTHLY", 0, 0, 12, 12, 10000, std::nullopt},
        {1, "MONTHLY", 0, 0, 12, 1000, 10000, 0.0}, // more than 999 periods
        {1, "MONTHLY", 0, 0, 12, 999, 10000, 100.0},
        {1, "MONTHLY", -1, 0, 12, 12, 10000, 0.0},
        {1, "MONTHLY", 0, -1, 12, 12, 10000, 0.0},
        {1, "MONTHLY", 0, 0, -12, 12, 10000, 0.0},
        {1, "MONTHLY", 0, 0, 12, -12, 10000, 0.0},
        {1, "MONTHLY", 0, 0, 12, 12, -10000, 0.0},
        {1, "Monthly", 0, 0, 12, 12, 10000, 0.0}, // no frequency: no periodic rate
        {2, "", 0, 0, 12, 12, 10000, 0.0},
    };
    for (const auto& c : cases) {
        auto result = LoanPaymentOrBalance(c.mode, c.word, c.balloon, c.payment, c.ratePercent, c.periods, c.principal);
        // This must stop the test on a mismatch, since the comparison below dereferences both
        // optionals.
        ASSERT_EQ(result.has_value(), c.result.has_value()) << c.mode << " " << c.word;
        if (result) {
            EXPECT_NEAR(*result, *c.result, 1e-9) << c.mode << " " << c.word << " " << c.periods;
        }
    }
}

TEST(LoanArithmetic, BalanceAfterAShortTerm)
{
    // Mode 2 with a balloon: the payment leaves the balloon owing at the end.
    auto balance = LoanPaymentOrBalance(2, "MONTHLY", 5000, 0, 6, 24, 20000);
    ASSERT_TRUE(balance);
    // The exact payment is about 689.8092 and is rounded to 689.81. The excess grows to about two
    // cents over 24 months, so the balance ends near 4999.98 and not at 5000 exactly.
    EXPECT_NEAR(*balance, 5000.0, 0.05);
}

} // namespace
