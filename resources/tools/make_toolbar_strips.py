#!/usr/bin/python3
"""Draws the tool bar's button strips (13 images each) as PNG files:
136 large colour (24 x 24), 137 large monochrome, 138 small colour (16 x 16),
139 small monochrome. Run by hand when a picture changes; the PNG files are
kept in the source tree."""
import struct
import sys
import zlib
from pathlib import Path

FACE = (192, 192, 192)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)

# Each picture is drawn on a 16 x 16 grid with shapes in grid units.
# (kind, colour, coordinates...)
PICTURES = [
    # New: a page with a folded corner
    [("rect", WHITE, 3, 1, 12, 15), ("frame", BLACK, 3, 1, 12, 15), ("rect", GREY, 9, 1, 12, 4)],
    # Open: a folder
    [("rect", (255, 215, 0), 1, 5, 15, 14), ("frame", BLACK, 1, 5, 15, 14), ("rect", (200, 160, 0), 1, 3, 7, 5)],
    # Save: a diskette
    [("rect", (0, 0, 160), 2, 2, 14, 14), ("rect", WHITE, 4, 2, 12, 7), ("rect", GREY, 5, 10, 11, 14)],
    # Print: a printer
    [("rect", WHITE, 4, 1, 12, 6), ("rect", GREY, 1, 6, 15, 12), ("frame", BLACK, 1, 6, 15, 12), ("rect", WHITE, 4, 10, 12, 15)],
    # Cut: scissors
    [("line", BLACK, 4, 1, 10, 10), ("line", BLACK, 12, 1, 6, 10), ("frame", (160, 0, 0), 2, 10, 7, 15), ("frame", (160, 0, 0), 9, 10, 14, 15)],
    # Copy: two pages
    [("rect", WHITE, 1, 1, 9, 11), ("frame", BLACK, 1, 1, 9, 11), ("rect", WHITE, 6, 5, 15, 15), ("frame", BLACK, 6, 5, 15, 15)],
    # Paste: a clipboard
    [("rect", (160, 100, 40), 2, 2, 12, 15), ("rect", GREY, 5, 1, 9, 3), ("rect", WHITE, 7, 6, 15, 15), ("frame", BLACK, 7, 6, 15, 15)],
    # Address Manager: a card index
    [("rect", WHITE, 1, 3, 15, 13), ("frame", BLACK, 1, 3, 15, 13), ("line", (0, 0, 160), 3, 6, 12, 6), ("line", (0, 0, 160), 3, 9, 10, 9)],
    # Interview: a question mark bubble
    [("rect", (255, 255, 160), 1, 1, 15, 11), ("frame", BLACK, 1, 1, 15, 11), ("line", (0, 128, 0), 5, 4, 10, 4), ("line", (0, 128, 0), 10, 4, 8, 8), ("rect", BLACK, 3, 11, 6, 15)],
    # Main Screen: a house
    [("line", (160, 0, 0), 1, 8, 8, 1), ("line", (160, 0, 0), 8, 1, 15, 8), ("rect", (255, 255, 160), 3, 8, 13, 15), ("rect", (120, 60, 0), 7, 10, 10, 15)],
    # Customer Support: a telephone
    [("rect", BLACK, 2, 3, 14, 6), ("rect", (0, 128, 0), 4, 6, 12, 14), ("rect", WHITE, 6, 8, 10, 12)],
    # Document Information: a page with an "i"
    [("rect", WHITE, 3, 1, 13, 15), ("frame", BLACK, 3, 1, 13, 15), ("rect", (0, 0, 200), 7, 3, 9, 5), ("rect", (0, 0, 200), 7, 7, 9, 13)],
    # Help: an arrow with a question mark
    [("line", BLACK, 2, 2, 2, 12), ("line", BLACK, 2, 2, 9, 9), ("line", BLACK, 2, 12, 5, 9), ("line", (0, 0, 200), 10, 4, 14, 4), ("line", (0, 0, 200), 14, 4, 12, 9), ("rect", (0, 0, 200), 11, 12, 13, 14)],
]


def draw(size, monochrome):
    scale = size / 16.0
    pixels = [[FACE] * (size * 13) for _ in range(size)]

    def colour(c):
        if not monochrome:
            return c
        return BLACK if sum(c) < 600 and c != GREY else (WHITE if c == WHITE else GREY)

    def put(x, y, c):
        if 0 <= y < size and 0 <= x < size:
            pixels[y][offset + x] = c

    for index, shapes in enumerate(PICTURES):
        offset = index * size
        for shape in shapes:
            kind, c = shape[0], colour(shape[1])
            x0, y0, x1, y1 = (int(round(v * scale)) for v in shape[2:])
            if kind == "rect":
                for y in range(y0, y1):
                    for x in range(x0, x1):
                        put(x, y, c)
            elif kind == "frame":
                for x in range(x0, x1):
                    put(x, y0, c)
                    put(x, y1 - 1, c)
                for y in range(y0, y1):
                    put(x0, y, c)
                    put(x1 - 1, y, c)
            else:
                steps = max(abs(x1 - x0), abs(y1 - y0), 1)
                for s in range(steps + 1):
                    x = x0 + (x1 - x0) * s // steps
                    y = y0 + (y1 - y0) * s // steps
                    put(x, y, c)
                    put(x + 1, y, c)
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(png)


if __name__ == "__main__":
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "bitmaps")
    for number, size, mono in ((136, 24, False), (137, 24, True), (138, 16, False), (139, 16, True)):
        write_png(out / f"{number}.png", draw(size, mono))
