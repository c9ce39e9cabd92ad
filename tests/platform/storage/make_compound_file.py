#!/usr/bin/python3
"""Writes a compound file from a folder tree, in layouts our writer never
makes, so that the reader is tested against them.

    make_compound_file.py SOURCE OUTPUT [--sector 512|4096]
        [--shape balanced|right|left] [--scatter SEED]

Folders become storages, files streams. --sector picks version 3 (512) or
version 4 (4096). --shape lays each storage's children out as a balanced
tree, or as one long chain of right (or left) children. --scatter places
every sector (FAT and DIFAT sectors too) at a random position, so that no
chain is contiguous.
This is a second, independent implementation of the format: the tests check
its files with olefile before trusting them.
"""

import os
import random
import struct
import sys

FREE, END, FATSECT, DIFSECT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFC
NOSTREAM = 0xFFFFFFFF
CUTOFF = 4096
MINI = 64


def upper(name):
    out = []
    for c in name:
        u = c.upper()
        out.append(u if len(u) == 1 else c)
    return ''.join(out)


def order_key(name):
    return (len(name.encode('utf-16-le')), upper(name).encode('utf-16-be'))


class Entry:
    def __init__(self, name, kind, data=b''):
        self.name, self.kind, self.data = name, kind, data
        self.children = []
        self.left = self.right = self.child = NOSTREAM
        self.start, self.size = END, 0


def load(folder, name, kind):
    entry = Entry(name, kind)
    for child in sorted(os.listdir(folder)):
        path = os.path.join(folder, child)
        if os.path.isdir(path):
            entry.children.append(load(path, child, 1))
        else:
            with open(path, 'rb') as f:
                entry.children.append(Entry(child, 2, f.read()))
    entry.children.sort(key=lambda e: order_key(e.name))
    return entry


def main():
    args = sys.argv[1:]
    options = {'--sector': '512', '--shape': 'balanced', '--scatter': None}
    positional = []
    i = 0
    while i < len(args):
        if args[i] in options:
            options[args[i]] = args[i + 1]
            i += 2
        else:
            positional.append(args[i])
            i += 1
    source, output = positional
    ssize = int(options['--sector'])
    shift = {512: 9, 4096: 12}[ssize]
    shape = options['--shape']

    root = load(source, 'Root Entry', 5)
    entries = []  # breadth order

    def link(children):
        if not children:
            return NOSTREAM
        if shape == 'right':
            for a, b in zip(children, children[1:]):
                a.right = b.index
            return children[0].index
        if shape == 'left':
            for a, b in zip(children[1:], children):
                a.left = b.index
            return children[-1].index
        mid = len(children) // 2
        children[mid].left = link(children[:mid])
        children[mid].right = link(children[mid + 1:])
        return children[mid].index

    queue = [root]
    root.index = 0
    entries.append(root)
    while queue:
        storage = queue.pop(0)
        for child in storage.children:
            child.index = len(entries)
            entries.append(child)
            if child.kind == 1:
                queue.append(child)
        storage.child = link(storage.children)

    # Chains: each a list of byte blocks, one per sector.
    mini_data = bytearray()
    mini_fat = []
    big = []
    for e in entries:
        if e.kind != 2 or not e.data:
            continue
        e.size = len(e.data)
        if e.size < CUTOFF:
            first = len(mini_data) // MINI
            count = (e.size + MINI - 1) // MINI
            e.start = first
            mini_data += e.data + b'\0' * (count * MINI - e.size)
            mini_fat += [first + k + 1 for k in range(count - 1)] + [END]
        else:
            big.append(e)

    def blocks(data):
        return [data[k:k + ssize].ljust(ssize, b'\0') for k in range(0, max(len(data), 1), ssize)]

    dir_bytes_count = ((len(entries) * 128 + ssize - 1) // ssize) * ssize
    chain_blocks = []  # (name, [blocks])
    chain_blocks.append(('dir', [b''] * (dir_bytes_count // ssize)))
    if mini_fat:
        mf = b''.join(struct.pack('<I', v) for v in mini_fat)
        chain_blocks.append(('minifat', blocks(mf)))
        chain_blocks.append(('mini', blocks(bytes(mini_data))))
    for e in big:
        chain_blocks.append((e, blocks(e.data)))
    content = sum(len(b) for _, b in chain_blocks)

    per_fat = ssize // 4
    per_difat = per_fat - 1
    nfat = ndifat = 0
    while True:
        total = content + nfat + ndifat
        f = (total + per_fat - 1) // per_fat
        d = max(0, (f - 109 + per_difat - 1) // per_difat)
        if (f, d) == (nfat, ndifat):
            break
        nfat, ndifat = f, d
    total = content + nfat + ndifat

    positions = list(range(total))
    if options['--scatter'] is not None:
        random.Random(int(options['--scatter'])).shuffle(positions)
    take = iter(positions)
    fat_secs = [next(take) for _ in range(nfat)]
    difat_secs = [next(take) for _ in range(ndifat)]
    fat = [FREE] * (nfat * per_fat)
    for s in fat_secs:
        fat[s] = FATSECT
    for s in difat_secs:
        fat[s] = DIFSECT
    sectors = {}
    starts = {}
    for name, bl in chain_blocks:
        secs = [next(take) for _ in bl]
        for a, b in zip(secs, secs[1:]):
            fat[a] = b
        fat[secs[-1]] = END
        starts[name if isinstance(name, str) else id(name)] = secs
        for s, b in zip(secs, bl):
            sectors[s] = b

    root.start = starts['mini'][0] if mini_fat else END
    root.size = len(mini_data)
    for e in big:
        e.start = starts[id(e)][0]

    d = bytearray()
    for e in entries:
        raw = e.name.encode('utf-16-le')
        rec = raw.ljust(64, b'\0')
        size = struct.pack('<Q', e.size) if e.kind != 1 else struct.pack('<Q', 0)
        rec += struct.pack('<HBB', len(raw) + 2, e.kind, 1)
        rec += struct.pack('<III', e.left, e.right, e.child)
        rec += b'\0' * 16 + struct.pack('<I', 0) + b'\0' * 16
        rec += struct.pack('<I', e.start if e.kind != 1 else 0) + size
        d += rec
    while len(d) < dir_bytes_count:
        d += b'\0' * 64 + struct.pack('<HBB', 0, 0, 0) + struct.pack('<III', NOSTREAM, NOSTREAM, NOSTREAM) + b'\0' * 52
    for s, k in zip(starts['dir'], range(0, len(d), ssize)):
        sectors[s] = bytes(d[k:k + ssize])

    fat_bytes = b''.join(struct.pack('<I', v) for v in fat)
    for k, s in enumerate(fat_secs):
        sectors[s] = fat_bytes[k * ssize:(k + 1) * ssize]
    listed = fat_secs[109:]
    for k, s in enumerate(difat_secs):
        part = listed[k * per_difat:(k + 1) * per_difat]
        part += [FREE] * (per_difat - len(part))
        nxt = difat_secs[k + 1] if k + 1 < len(difat_secs) else END
        sectors[s] = b''.join(struct.pack('<I', v) for v in part + [nxt])

    head = bytearray(b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1' + b'\0' * 16)
    head += struct.pack('<HHHHH', 0x3E, 3 if ssize == 512 else 4, 0xFFFE, shift, 6)
    head += b'\0' * 6
    head += struct.pack('<II', 0 if ssize == 512 else len(starts['dir']), nfat)
    head += struct.pack('<II', starts['dir'][0], 0)
    head += struct.pack('<I', CUTOFF)
    head += struct.pack('<II', starts['minifat'][0] if mini_fat else END, len(starts.get('minifat', [])))
    head += struct.pack('<II', difat_secs[0] if difat_secs else END, ndifat)
    head += b''.join(struct.pack('<I', v) for v in (fat_secs[:109] + [FREE] * (109 - min(109, nfat))))
    assert len(head) == 512
    with open(output, 'wb') as out:
        out.write(bytes(head).ljust(ssize, b'\0'))
        for s in range(total):
            out.write(sectors[s])


if __name__ == '__main__':
    main()
