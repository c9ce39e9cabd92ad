#!/usr/bin/python3
"""Prints every answer of a saved document, read with olefile from its
answer store: one line "field-id repeat-index type value" per answer, in
the index's order. The index stream "DATAINDEX" holds a 16-bit count and
entries of (32-bit field id, 16-bit repeat index, stream number, slot);
each data stream "KVRZN#<n>" a 16-bit count and the values, each a 16-bit
type word and its bytes."""
import struct
import sys

import olefile


def read_values(data):
    count, = struct.unpack_from('<H', data, 0)
    pos = 2
    values = []
    for _ in range(count):
        kind, = struct.unpack_from('<H', data, pos)
        pos += 2
        if kind in (0, 1):
            value = ''
        elif kind in (2, 11):
            value, = struct.unpack_from('<h', data, pos)
            pos += 2
        elif kind in (3, 10):
            value, = struct.unpack_from('<i', data, pos)
            pos += 4
        elif kind == 4:
            value, = struct.unpack_from('<f', data, pos)
            pos += 4
        elif kind in (5, 7):
            value, = struct.unpack_from('<d', data, pos)
            pos += 8
        elif kind == 6:
            low, high = struct.unpack_from('<Ii', data, pos)
            value = (high << 32 | low) / 10000.0
            pos += 8
        elif kind == 8:
            size, = struct.unpack_from('<I', data, pos)
            pos += 4
            units = struct.unpack_from('<%dH' % (size // 2), data, pos)
            pos += size
            value = ''.join(chr(u) for u in units).split('\0')[0]
        else:
            raise ValueError('unknown type %d' % kind)
        values.append((kind, value))
    return values


def main(path):
    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    index = ole.openstream('DATAINDEX').read()
    count, = struct.unpack_from('<H', index, 0)
    streams = {}
    for i in range(count):
        field, repeat, stream, slot = struct.unpack_from('<IHHH', index, 2 + 10 * i)
        number = struct.unpack('<h', struct.pack('<H', stream))[0]
        if number not in streams:
            streams[number] = read_values(ole.openstream('KVRZN#%d' % number).read())
        kind, value = streams[number][slot]
        print(field, repeat, kind, value)


if __name__ == '__main__':
    main(sys.argv[1])
