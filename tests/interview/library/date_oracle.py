# Reference dates for the date-library tests, computed with Python's datetime:
#   month   y m  ordinal-of-the-1st  days-in-month  weekday-of-the-1st (0 = Sunday)
#   step    y-m-d  then the dates after the keys + - M H Y R, as y-m-d
#   between start end  (day counts from 30 December 1899)  words
# The shortcut keys and the time between dates are worked out here from
# their plain calendar meaning, independently of the program's rules.
import calendar
import datetime
import random
import sys

rng = random.Random(int(sys.argv[1]))
OLE_EPOCH = datetime.date(1899, 12, 30)
ONE_DAY = datetime.timedelta(days=1)


def text(d):
    return f"{d.year}-{d.month}-{d.day}"


def last_of_month(year, month):
    return datetime.date(year, month, calendar.monthrange(year, month)[1])


def month_start_key(d):
    if d.day > 1:
        return d.replace(day=1)
    return (d - ONE_DAY).replace(day=1)


def month_end_key(d):
    end = last_of_month(d.year, d.month)
    if d != end:
        return end
    following = d + ONE_DAY
    return last_of_month(following.year, following.month)


def year_start_key(d):
    first = datetime.date(d.year, 1, 1)
    return first if d != first else datetime.date(d.year - 1, 1, 1)


def year_end_key(d):
    last = datetime.date(d.year, 12, 31)
    return last if d != last else datetime.date(d.year + 1, 12, 31)


def time_between(start, end):
    if start > end:
        return " "
    months = (end.year - start.year) * 12 + end.month - start.month - (1 if end.day < start.day else 0)
    if months >= 12:
        count, unit = months // 12, "year"
    elif months >= 1:
        count, unit = months, "month"
    else:
        count, unit = (end - start).days, "day"
    return f"{count} {unit}" + ("" if count == 1 else "s")


for year in range(1, 10000):
    for month in range(1, 13):
        first = datetime.date(year, month, 1)
        print(f"month\t{year}\t{month}\t{first.toordinal()}\t{calendar.monthrange(year, month)[1]}\t{first.isoweekday() % 7}")

lo, hi = datetime.date(2, 1, 1).toordinal(), datetime.date(9998, 12, 31).toordinal()
special = [datetime.date(y, m, d) for y in (1900, 1996, 1999, 2000, 2100) for m, d in ((1, 1), (2, 28), (2, 29) if calendar.isleap(y) else (3, 1), (12, 31), (3, 1))]
for d in special + [datetime.date.fromordinal(rng.randint(lo, hi)) for _ in range(20000)]:
    steps = [d + ONE_DAY, d - ONE_DAY, month_start_key(d), month_end_key(d), year_start_key(d), year_end_key(d)]
    print("step\t" + text(d) + "\t" + "\t".join(text(s) for s in steps))

lo, hi = datetime.date(1900, 1, 1).toordinal(), datetime.date(2100, 12, 31).toordinal()
for _ in range(20000):
    start = datetime.date.fromordinal(rng.randint(lo, hi))
    # Mostly short spans, where months and days are decided.
    span = rng.choice([rng.randint(-40, 70), rng.randint(-400, 800), rng.randint(-4000, 30000)])
    end = start + datetime.timedelta(days=span)
    if end.year > 9999:
        continue
    print(f"between\t{(start - OLE_EPOCH).days}\t{(end - OLE_EPOCH).days}\t{time_between(start, end)}")
