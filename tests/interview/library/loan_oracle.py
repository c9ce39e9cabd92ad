# Reference loan figures from the closed-form annuity formulas, for the loan
# arithmetic tests:
#   payment P n r B  the payment per period that leaves the balloon B:
#                    (P - B / (1 + r)^n) * r / (1 - (1 + r)^-n), (P - B) / n at r = 0
#   future P A n r   the value after n whole periods with A added each period:
#                    P (1 + r)^n + A ((1 + r)^n - 1) / r, P + n A at r = 0
#   builtin word R N P B  the cent-rounded payment and balance of a loan of P
#                    over N periods at R percent a year, the rate per period
#                    rounded half up to five decimals
import random
import sys
from decimal import ROUND_HALF_UP, Decimal

rng = random.Random(int(sys.argv[1]))


def payment(p, n, r, b):
    if r == 0:
        return (p - b) / n
    g = (1 + r) ** n
    return (p - b / g) * r / (1 - 1 / g)


def future(p, a, n, r):
    if r == 0:
        return p + n * a
    g = (1 + r) ** n
    return p * g + a * (g - 1) / r


def cents(x):
    return float(Decimal(repr(x)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


principals = [1000.0, 10000.0, 123456.78, 1e6]
terms = [1, 2, 12, 60, 119, 120, 121, 240, 241, 300, 360, 999]
rates = [0.0, 0.0001, 0.00417, 0.01, 0.05, 0.2]
for p in principals:
    for n in terms:
        for r in rates:
            for b in (0.0, 500.0):
                a = payment(p, n, r, b)
                print(f"payment\t{p!r}\t{n}\t{r!r}\t{b!r}\t{a!r}")
                print(f"future\t{p!r}\t{-a!r}\t{n}\t{r!r}\t{future(p, -a, n, r)!r}")

periods = {"WEEKLY": 52, "BIWEEKLY": 26, "MONTHLY": 12, "BIMONTHLY": 6, "QUARTERLY": 4,
           "SEMI-ANNUALLY": 2, "ANNUALLY": 1}
for _ in range(3000):
    word = rng.choice(list(periods))
    rate_percent = rng.randint(1, 25000) / 1000.0 + 0.0003  # never a tie at the fifth decimal
    n = rng.randint(1, 999)
    p = rng.randint(100, 50000000) / 100.0
    r = float(Decimal(repr(rate_percent / 100.0 / periods[word])).quantize(Decimal("0.00001"), rounding=ROUND_HALF_UP))
    pay = payment(p, n, r, 0.0)
    balance = max(0.0, future(p, -cents(pay), n, r))
    print(f"builtin\t{word}\t{rate_percent!r}\t{n}\t{p!r}\t{pay!r}\t{balance!r}")
