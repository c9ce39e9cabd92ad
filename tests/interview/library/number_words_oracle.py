# Reference wording of whole numbers for the number-word tests, written by
# Debian's num2words and brought to the legal style of the program's amounts:
# capitals, no commas between scale groups and no "and" before the last
# group ("one thousand, two hundred and thirty-four" becomes "ONE THOUSAND
# TWO HUNDRED THIRTY-FOUR"). One line per number: digits, a tab, the words.
# Also writes Roman numerals ("roman" argument) from Debian's roman module.
import random
import sys

from num2words import num2words


def legal_words(n):
    words = num2words(n, lang="en").upper().replace(",", "")
    return " ".join(word for word in words.split(" ") if word != "AND")


def main():
    kind = sys.argv[1]
    if kind == "roman":
        import roman
        for n in range(1, 4000):
            print(f"{n}\t{roman.toRoman(n)}")
        return
    rng = random.Random(int(sys.argv[2]))
    numbers = list(range(1, 20001))
    # Every scale and every zero pattern of the groups is reached by numbers
    # built from random digits of random length.
    for _ in range(20000):
        length = rng.randint(5, 36)
        digits = [rng.choice("0000123456789") for _ in range(length)]
        digits[0] = rng.choice("123456789")
        numbers.append(int("".join(digits)))
    for n in numbers:
        print(f"{n}\t{legal_words(n)}")


main()
