#!/usr/bin/python3
"""Draws bitmap 225, the icon of the word-processor export's notice, as a
PNG file: a written page with a yellow warning triangle over its corner,
on the dialog's face colour. It is drawn four times larger and scaled down,
so that the triangle's edges come out smooth. Run by hand when the picture
changes; the PNG file is kept in the source tree beside the panel's
pictures (their canvas and PNG writer are used here)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_panel_pictures import BLACK, FACE, GREY, LINE, WHITE, Canvas, write_png  # noqa: E402

SIZE = 32
SCALE = 4
YELLOW = (250, 204, 20)
AMBER = (150, 100, 0)


def inside_triangle(x, y, ax, ay, bx, by, cx, cy):
    def side(px, py, qx, qy, rx, ry):
        return (px - rx) * (qy - ry) - (qx - rx) * (py - ry)
    d1 = side(x, y, ax, ay, bx, by)
    d2 = side(x, y, bx, by, cx, cy)
    d3 = side(x, y, cx, cy, ax, ay)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def draw():
    big = Canvas(SIZE * SCALE, SIZE * SCALE, FACE)
    s = SCALE
    # The page with its folded corner and lines of text.
    big.rect(3 * s, 1 * s, 21 * s, 29 * s, WHITE)
    big.frame(3 * s, 1 * s, 21 * s, 29 * s, BLACK)
    big.rect(3 * s + 2, 29 * s - 2, 21 * s, 29 * s, GREY)
    for row in range(5, 25, 4):
        big.rect(6 * s, row * s, 18 * s, row * s + s, LINE)
    # The warning triangle over the lower right corner.
    ax, ay = 23.0 * s, 9.0 * s
    bx, by = 31.0 * s, 31.0 * s
    cx, cy = 15.0 * s, 31.0 * s
    for y in range(big.height):
        for x in range(big.width):
            if inside_triangle(x + 0.5, y + 0.5, ax, ay, bx, by, cx, cy):
                big.put(x, y, AMBER)
    inset = 1.6 * s
    for y in range(big.height):
        for x in range(big.width):
            if inside_triangle(x + 0.5, y + 0.5, ax, ay + 2.2 * inset, bx - 1.4 * inset, by - inset,
                               cx + 1.4 * inset, cy - inset):
                big.put(x, y, YELLOW)
    big.rect(22 * s + s // 2, 16 * s, 23 * s + s // 2, 25 * s, BLACK)
    big.rect(22 * s + s // 2, 26 * s + s // 2, 23 * s + s // 2, 28 * s, BLACK)

    small = Canvas(SIZE, SIZE, FACE)
    for y in range(SIZE):
        for x in range(SIZE):
            total = [0, 0, 0]
            for dy in range(SCALE):
                for dx in range(SCALE):
                    c = big.pixels[y * SCALE + dy][x * SCALE + dx]
                    for i in range(3):
                        total[i] += c[i]
            small.put(x, y, tuple(t // (SCALE * SCALE) for t in total))
    return small


if __name__ == "__main__":
    out = Path(__file__).resolve().parent.parent / "bitmaps" / "225.png"
    write_png(out, draw())
    print(out)
