#!/usr/bin/python3
"""Lists every storage and stream of a compound file as olefile reads it,
failing on any defect olefile knows of.

One tab-separated line per element below the root, in directory order:
    <S|F> <directory index> <path> <hex of the stream's bytes, or ->
The path is the names from the root down joined by '/', each name as
UTF-8 with characters below 0x20 written as \\xNN.
"""

import sys

import olefile


def escape(name):
    return ''.join('\\x%02x' % ord(c) if ord(c) < 0x20 or c == '\\' else c for c in name)


def main():
    ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
    rows = []
    for entry_path in ole.listdir(streams=True, storages=True):
        index = ole._find(entry_path)
        key = '/'.join(escape(n) for n in entry_path)
        if ole.get_type(entry_path) == olefile.STGTY_STORAGE:
            rows.append((index, 'S', key, '-'))
        else:
            data = ole.openstream(entry_path).read()
            if len(data) != ole.get_size(entry_path):
                raise SystemExit('short stream ' + key)
            rows.append((index, 'F', key, data.hex() or '-'))
    for index, kind, key, data in sorted(rows):
        sys.stdout.write('%s\t%d\t%s\t%s\n' % (kind, index, key, data))


if __name__ == '__main__':
    main()
