#!/usr/bin/python3
"""Draws the interview panel's pictures as PNG files: 143 the check list's
two check boxes side by side (unchecked, checked), 150 the help button
beside the help text, 151 the closing screen's picture (a finished document
with a seal) and 180 the verify offer's picture (a magnifier over a page).
Run by hand when a picture changes; the PNG files are kept in the source
tree."""
import math
import struct
import sys
import zlib
from pathlib import Path

FACE = (192, 192, 192)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
NAVY = (0, 0, 128)
GREEN = (0, 128, 0)
GOLD = (220, 170, 20)
RED = (176, 0, 0)
LINE = (90, 90, 160)


class Canvas:
    def __init__(self, width, height, fill=FACE):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1):
            self.put(x, y0, c)
            self.put(x, y1 - 1, c)
        for y in range(y0, y1):
            self.put(x0, y, c)
            self.put(x1 - 1, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(steps + 1):
            x = x0 + (x1 - x0) * s / steps
            y = y0 + (y1 - y0) * s / steps
            for dx in range(width):
                for dy in range(width):
                    self.put(int(round(x)) + dx, int(round(y)) + dy, c)

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r, c, width):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = math.hypot(x - cx, y - cy)
                if r - width <= d <= r:
                    self.put(x, y, c)

    def sunken(self, x0, y0, x1, y1):
        self.frame(x0, y0, x1, y1, GREY)
        self.line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, WHITE)
        self.line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, WHITE)

    def raised(self, x0, y0, x1, y1):
        self.frame(x0, y0, x1, y1, BLACK)
        self.line(x0 + 1, y0 + 1, x1 - 2, y0 + 1, WHITE)
        self.line(x0 + 1, y0 + 1, x0 + 1, y1 - 2, WHITE)
        self.line(x0 + 1, y1 - 2, x1 - 2, y1 - 2, GREY)
        self.line(x1 - 2, y0 + 1, x1 - 2, y1 - 2, GREY)


def check_boxes():
    c = Canvas(26, 13, WHITE)
    for offset, checked in ((0, False), (13, True)):
        c.rect(offset, 0, offset + 13, 13, WHITE)
        c.frame(offset, 0, offset + 13, 13, GREY)
        c.frame(offset + 1, 1, offset + 12, 12, BLACK)
        if checked:
            c.line(offset + 3, 6, offset + 5, 8, BLACK, 2)
            c.line(offset + 5, 8, offset + 9, 3, BLACK, 2)
    return c


def help_button():
    c = Canvas(30, 33)
    c.raised(0, 0, 30, 33)
    # A question mark: an arc, a stem and a dot.
    c.ring(15, 11, 6, NAVY, 2.2)
    c.rect(8, 11, 14, 17, FACE)
    c.line(16, 16, 15, 20, NAVY, 2)
    c.rect(14, 24, 17, 27, NAVY)
    return c


def page(c, x0, y0, x1, y1, lines):
    c.rect(x0 + 4, y0 + 4, x1 + 4, y1 + 4, GREY)
    c.rect(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, BLACK)
    for i in range(lines):
        y = y0 + 14 + i * 9
        if y > y1 - 10:
            break
        c.line(x0 + 10, y, x1 - 10 - (i % 3) * 12, y, LINE)


def finished_picture():
    c = Canvas(180, 140)
    page(c, 30, 8, 130, 128, 12)
    c.line(42, 112, 90, 106, BLACK)
    c.disc(128, 100, 24, GOLD)
    c.ring(128, 100, 24, (150, 110, 0), 2)
    c.line(116, 100, 125, 109, GREEN, 3)
    c.line(125, 109, 141, 90, GREEN, 3)
    c.line(114, 118, 106, 136, RED, 5)
    c.line(142, 118, 150, 136, RED, 5)
    return c


def verify_picture():
    c = Canvas(180, 140)
    page(c, 20, 8, 120, 128, 12)
    c.rect(30, 40, 110, 48, (255, 255, 140))
    c.line(32, 44, 100, 44, RED)
    c.disc(112, 70, 28, (220, 235, 255))
    c.ring(112, 70, 30, BLACK, 4)
    c.line(132, 92, 160, 122, (120, 60, 0), 6)
    return c


def write_png(path, canvas):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in canvas.pixels)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(png)


if __name__ == "__main__":
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "bitmaps")
    for number, picture in ((143, check_boxes), (150, help_button), (151, finished_picture), (180, verify_picture)):
        write_png(out / f"{number}.png", picture())
