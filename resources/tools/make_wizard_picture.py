#!/usr/bin/python3
"""Draws bitmap 186, the picture at the left of the document suggestions
wizard, as a PNG file: a family of three under an evening sky, a check list
with its answers ticked and a gold badge with a question mark, framed as a
sunken panel. It is drawn three times larger and scaled down, so that its
edges come out smooth. Run by hand when the picture changes; the PNG file
is kept in the source tree beside the panel's pictures (their canvas and
PNG writer are used here)."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_panel_pictures import BLACK, GREY, NAVY, WHITE, Canvas, write_png  # noqa: E402

WIDTH, HEIGHT = 136, 252
SCALE = 3

SKY_TOP = (24, 44, 104)
SKY_BOTTOM = (122, 170, 222)
HILL = (58, 122, 70)
HILL_LIGHT = (92, 156, 92)
PAPER_SHADOW = (30, 40, 70)
LINE = (110, 120, 170)
TICK = (0, 140, 60)
GOLD = (236, 184, 36)
GOLD_EDGE = (160, 110, 10)
SKIN = (236, 196, 160)
COATS = ((150, 40, 40), (40, 80, 150), (226, 150, 30))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Smooth(Canvas):
    """The panel canvas with the shapes this picture needs, in final-size
    coordinates that are scaled up while drawing."""

    def __init__(self):
        super().__init__(WIDTH * SCALE, HEIGHT * SCALE)

    def box(self, x0, y0, x1, y1, c):
        self.rect(int(x0 * SCALE), int(y0 * SCALE), int(x1 * SCALE), int(y1 * SCALE), c)

    def ellipse(self, cx, cy, rx, ry, c):
        cx, cy, rx, ry = cx * SCALE, cy * SCALE, rx * SCALE, ry * SCALE
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, c)

    def round_box(self, x0, y0, x1, y1, r, c):
        self.box(x0 + r, y0, x1 - r, y1, c)
        self.box(x0, y0 + r, x1, y1 - r, c)
        for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
            self.ellipse(cx, cy, r, r, c)

    def stroke(self, x0, y0, x1, y1, c, width):
        self.line(int(x0 * SCALE), int(y0 * SCALE), int(x1 * SCALE), int(y1 * SCALE), c, int(width * SCALE))

    def arc(self, cx, cy, r, width, start, end, c):
        """A ring from angle start to end (degrees, clockwise from east)."""
        cx, cy, r, width = cx * SCALE, cy * SCALE, r * SCALE, width * SCALE
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x - cx, y - cy)
                angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
                inside = start <= angle <= end if start <= end else (angle >= start or angle <= end)
                if r - width <= d <= r and inside:
                    self.put(x, y, c)

    def reduced(self):
        """The picture at its final size, each pixel the mean of its block."""
        out = Canvas(WIDTH, HEIGHT)
        n = SCALE * SCALE
        for y in range(HEIGHT):
            for x in range(WIDTH):
                total = [0, 0, 0]
                for dy in range(SCALE):
                    row = self.pixels[y * SCALE + dy]
                    for dx in range(SCALE):
                        p = row[x * SCALE + dx]
                        total[0] += p[0]
                        total[1] += p[1]
                        total[2] += p[2]
                out.pixels[y][x] = tuple((t + n // 2) // n for t in total)
        return out


def sky(c):
    for y in range(HEIGHT * SCALE):
        colour = mix(SKY_TOP, SKY_BOTTOM, y / (HEIGHT * SCALE * 0.8))
        for x in range(WIDTH * SCALE):
            c.pixels[y][x] = colour
    # A few stars in the dark part of the sky.
    for sx, sy in ((14, 12), (40, 22), (118, 16), (96, 8), (126, 40), (8, 44)):
        c.ellipse(sx, sy, 0.9, 0.9, (236, 240, 255))


def hills(c):
    c.ellipse(30, 262, 110, 58, HILL_LIGHT)
    c.ellipse(120, 270, 90, 62, HILL)


def check_list(c):
    # The page and its shadow.
    c.round_box(26, 34, 108, 140, 3, PAPER_SHADOW)
    c.round_box(22, 30, 104, 136, 3, WHITE)
    c.box(22, 30, 104, 42, (200, 214, 240))
    c.box(30, 35, 80, 37, NAVY)
    rows = (True, True, False, True, False)
    for i, ticked in enumerate(rows):
        y = 52 + i * 16
        c.box(30, y, 40, y + 10, GREY)
        c.box(31, y + 1, 39, y + 9, WHITE)
        if ticked:
            c.stroke(31.5, y + 5, 34.5, y + 8.5, TICK, 1.8)
            c.stroke(34.5, y + 8.5, 41, y - 1, TICK, 1.8)
        c.box(46, y + 3, 94 - (i % 3) * 10, y + 5, LINE)
        c.box(46, y + 7, 84 - (i % 2) * 12, y + 8, (180, 186, 214))


def badge(c):
    cx, cy = 96, 126
    c.ellipse(cx + 2, cy + 2, 20, 20, PAPER_SHADOW)
    c.ellipse(cx, cy, 20, 20, GOLD_EDGE)
    c.ellipse(cx, cy, 18, 18, GOLD)
    c.ellipse(cx - 5, cy - 6, 8, 6, (250, 220, 120))
    # The question mark: a hook, its stem and the dot.
    c.arc(cx, cy - 5, 8, 3.2, 160, 80, NAVY)
    c.stroke(cx + 1, cy + 2, cx + 1, cy + 6, NAVY, 3.2)
    c.ellipse(cx + 2.5, cy + 11.5, 2.2, 2.2, NAVY)


def person(c, x, feet, height, coat):
    head = height * 0.16
    c.ellipse(x, feet - height + head, head, head, SKIN)
    body_top = feet - height + head * 2.2
    c.round_box(x - height * 0.2, body_top, x + height * 0.2, feet - height * 0.28, height * 0.08, coat)
    leg = mix(coat, BLACK, 0.55)
    c.box(x - height * 0.14, feet - height * 0.3, x - height * 0.03, feet, leg)
    c.box(x + height * 0.03, feet - height * 0.3, x + height * 0.14, feet, leg)


def family(c):
    person(c, 44, 238, 54, COATS[0])
    person(c, 90, 238, 58, COATS[1])
    person(c, 67, 238, 34, COATS[2])


def frame(c):
    c.sunken(0, 0, WIDTH, HEIGHT)
    c.line(1, 1, WIDTH - 2, 1, BLACK)
    c.line(1, 1, 1, HEIGHT - 2, BLACK)


def wizard_picture():
    big = Smooth()
    sky(big)
    hills(big)
    check_list(big)
    badge(big)
    family(big)
    picture = big.reduced()
    frame(picture)
    return picture


if __name__ == "__main__":
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "bitmaps")
    write_png(out / "186.png", wizard_picture())
