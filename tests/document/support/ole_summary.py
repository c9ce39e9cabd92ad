#!/usr/bin/python3
"""Prints the summary-information properties of a compound file as olefile
parses them: one line per property, "<id>\\t<value>", sorted by id. Texts
are written as latin-1 with characters below 0x20 as \\xNN; times as their
raw 100 ns count."""

import sys

import olefile


def show(value):
    if isinstance(value, bytes):
        value = value.decode('latin-1')
    if isinstance(value, str):
        return ''.join('\\x%02x' % ord(c) if ord(c) < 0x20 else c for c in value)
    return str(value)


def main():
    ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
    props = ole.getproperties('\x05SummaryInformation', convert_time=False, no_conversion=[10])
    for key in sorted(props):
        sys.stdout.write('%d\t%s\n' % (key, show(props[key])))


if __name__ == '__main__':
    main()
