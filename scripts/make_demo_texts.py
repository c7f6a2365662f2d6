#!/usr/bin/env python3
"""Draws the pictures of the demo's text page and strategy guide and writes
their resource script (included by demo/Data/Gui/gui.res).

demo/Data/Gui/Texts/ (all RGBA):
  page_panel.png    the text page's panel (880 x 640)
  plate.png         the sign plate's nine-slice back: corners 14 pixels
                    wide and 20 high around a middle that stretches; the
                    plate keeps the corners' height (48 x 48)
  tile.png          a scroll-panel item (96 x 44)
  tip_up.png, tip_middle.png, tip_down.png   the tool tip's frame: top,
                    stretching middle, bottom (260 x 16, 260 x 8, 260 x 16)
  guide_pic_1.png, guide_pic_2.png   the guide's (and viewer's) pictures,
                    a lake and a tower (240 x 150)
  texts.res         the sprites above
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_gui import mix  # noqa: E402
from make_demo_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "Data", "Gui", "Texts")


def rounded(w, h, r, border, fill_top, fill_bottom, edge):
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            cx = min(max(x, r), w - 1 - r)
            cy = min(max(y, r), h - 1 - r)
            d = math.hypot(x - cx, y - cy)
            if d > r:
                row.append((0, 0, 0, 0))
            elif d > r - border:
                row.append(edge + (255,))
            else:
                row.append(mix(fill_top, fill_bottom, y / max(1, h - 1)) + (255,))
        rows.append(row)
    return rows


def lake():
    def px(x, y):
        if y < 70:
            c = mix((120, 170, 230), (230, 220, 190), y / 70.0)
            if math.hypot(x - 180, y - 34) < 16:
                c = (255, 240, 180)
            return c + (255,)
        ridge = 70 - 26 * max(0.0, math.sin(x / 30.0))
        if y < 90 and y > ridge + 20:
            return (60, 96, 70, 255)
        return mix((60, 110, 160), (20, 50, 90), (y - 70) / 80.0) + (255,)
    return [[px(x, y) for x in range(240)] for y in range(150)]


def tower():
    def px(x, y):
        c = mix((40, 30, 70), (200, 120, 110), y / 149.0)
        if 100 <= x < 140 and y >= 40:
            c = (90, 84, 80)
            if 112 <= x < 128 and 60 <= y < 84:
                c = (255, 214, 120)
        if 92 <= x < 148 and 28 <= y < 40 and (x // 8) % 2 == 0:
            c = (90, 84, 80)
        if y >= 132:
            c = (50, 70, 44)
        return c + (255,)
    return [[px(x, y) for x in range(240)] for y in range(150)]


def solid_strip(w, h, top, bottom, edge, rows_edge):
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if x < 2 or x >= w - 2 or y in rows_edge:
                row.append(edge + (255,))
            else:
                row.append(mix(top, bottom, y / max(1, h - 1)) + (240,))
        rows.append(row)
    return rows


PICTURES = [
    ("page_panel", 880, 640, lambda: rounded(880, 640, 28, 4, (52, 58, 96), (28, 30, 54), (210, 180, 110))),
    ("plate", 48, 48, lambda: rounded(48, 48, 12, 3, (150, 104, 60), (110, 70, 36), (240, 210, 140))),
    ("tile", 96, 44, lambda: rounded(96, 44, 10, 2, (70, 120, 150), (40, 70, 100), (200, 230, 250))),
    # A dark tip, so that its light texts read on it.
    ("tip_up", 260, 16, lambda: solid_strip(260, 16, (70, 52, 36), (70, 52, 36), (210, 180, 110), {0, 1})),
    ("tip_middle", 260, 8, lambda: solid_strip(260, 8, (70, 52, 36), (70, 52, 36), (210, 180, 110), set())),
    ("tip_down", 260, 16, lambda: solid_strip(260, 16, (70, 52, 36), (70, 52, 36), (210, 180, 110), {14, 15})),
    ("guide_pic_1", 240, 150, lake),
    ("guide_pic_2", 240, 150, tower),
]


def main():
    os.makedirs(ROOT, exist_ok=True)
    lines = ["; The sprites of the demo's text page and guide (made by scripts/make_demo_texts.py).", ""]
    for name, w, h, draw in PICTURES:
        write_png(os.path.join(ROOT, name + ".png"), w, h, draw())
        lines += [
            'Texture "tex_%s"' % name, "{", '  filename = "Data/Gui/Texts/%s.png"' % name, "  mipmap = false", "}", "",
            'Sprite "spt_%s"' % name, "{", '  texture = "tex_%s"' % name, "  rect = 0, 0, %d, %d" % (w, h),
            "  blendmode = COLORMUL, ALPHABLEND, NOZWRITE", "}", "",
        ]
    with open(os.path.join(ROOT, "texts.res"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
