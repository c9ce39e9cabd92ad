#!/usr/bin/python3
"""Lists a compound file as olefile reads it, failing on any defect.

One line per storage or stream below the root:
    S <path>                       a storage
    F <size> <crc32> <path>        a stream
where <path> is the names from the root down, each as the hex of its
UTF-16LE units, joined by '/'. With --meta, storages also show their class
id and time stamps (as hex of the raw 16 + 8 + 8 bytes).
"""

import sys
import zlib

import olefile


def hexname(name):
    return name.encode('utf-16-le').hex()


def main():
    meta = '--meta' in sys.argv
    path = [a for a in sys.argv[1:] if not a.startswith('--')][0]
    # Every defect olefile knows of, however small, is an error here.
    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    lines = []
    for entry_path in ole.listdir(streams=True, storages=True):
        key = '/'.join(hexname(n) for n in entry_path)
        kind = ole.get_type(entry_path)
        if kind == olefile.STGTY_STORAGE:
            line = 'S ' + key
            if meta:
                entry = ole.direntries[ole._find(entry_path)]
                line += ' %s %016x %016x' % (entry.clsid, entry.createTime, entry.modifyTime)
            lines.append(line)
        elif kind == olefile.STGTY_STREAM:
            data = ole.openstream(entry_path).read()
            size = ole.get_size(entry_path)
            if len(data) != size:
                raise SystemExit('stream %s: read %d of %d bytes' % (key, len(data), size))
            lines.append('F %d %d %s' % (size, zlib.crc32(data) & 0xFFFFFFFF, key))
    if meta:
        lines.append('R %s' % ole.root.clsid)
    for line in sorted(lines):
        print(line)


if __name__ == '__main__':
    main()
