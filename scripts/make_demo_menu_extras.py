#!/usr/bin/env python3
"""Draws what the main menu shows around its interface and writes the small
files that go with it.

demo/branding/ (the splash before the menu, shown in name order):
  1_studio.png          a ring and a bar on deep blue (1024 x 768)
  2_engine.png          three stacked diamonds on dark red (1024 x 768)
demo/Data/Hardware_Cursors/ (the operating-system pointer):
  pointer.png, pointer.xml   the arrow, hot spot at its tip (32 x 32)
  hand.png, hand.xml         a pointing hand, hot spot at the finger
  loupe_0..2.png, loupe.xml  a magnifier that pulses in three frames at
                             2.5 frames a second

The pictures use few colours in flat areas, so they stay small.
Usage: scripts/make_demo_menu_extras.py [demo-folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_gui import canvas  # noqa: E402
from make_demo_images import write_png  # noqa: E402


def studio():
    def px(x, y):
        d = math.hypot(x - 512, y - 330)
        if 120 <= d <= 160:
            return (240, 200, 90, 255)
        if 300 <= x < 724 and 560 <= y < 590:
            return (240, 200, 90, 255)
        return (20, 30, 80, 255)
    return canvas(1024, 768, px)


def engine():
    def px(x, y):
        for cy in (220, 384, 548):
            if abs(x - 512) + abs(y - cy) <= 70:
                return (250, 240, 230, 255)
        return (90, 20, 30, 255)
    return canvas(1024, 768, px)


def arrow(x, y):
    # A triangle from the tip at (1, 1), outlined in black.
    inside = x >= 1 and y >= 1 and x - 1 <= (y - 1) * 0.6 and y <= 24
    edge = x >= 0 and y >= 0 and x <= (y + 1) * 0.6 + 1 and y <= 25
    if inside and x - 1 < (y - 1) * 0.6 - 1 and y < 24 and x > 1:
        return (255, 255, 255, 255)
    if edge:
        return (0, 0, 0, 255)
    return (0, 0, 0, 0)


def hand(x, y):
    finger = 10 <= x <= 15 and 1 <= y <= 16
    palm = 6 <= x <= 24 and 14 <= y <= 29
    if finger or palm:
        border = (x in (10, 15) and y <= 16) or x in (6, 24) or y in (1, 29) or (y == 14 and not 10 <= x <= 15)
        return (0, 0, 0, 255) if border else (250, 220, 180, 255)
    return (0, 0, 0, 0)


def loupe(radius):
    def px(x, y):
        d = math.hypot(x - 12, y - 12)
        if radius - 2 <= d <= radius:
            return (30, 30, 30, 255)
        if d < radius - 2:
            return (180, 220, 255, 140)
        if 18 <= x <= 30 and 18 <= y <= 30 and abs(x - y) <= 2:
            return (90, 60, 30, 255)
        return (0, 0, 0, 0)
    return px


def cursor_xml(hot, fps, frames):
    rate = ' fps="%s"' % fps if fps else ""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<cursor xhot="%d" yhot="%d"%s>' % (hot[0], hot[1], rate)]
    lines += ['  <frame path="%s"/>' % f for f in frames]
    lines += ["</cursor>", ""]
    return "\n".join(lines)


def main():
    demo = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo")
    branding = os.path.join(demo, "branding")
    os.makedirs(branding, exist_ok=True)
    write_png(os.path.join(branding, "1_studio.png"), 1024, 768, studio())
    write_png(os.path.join(branding, "2_engine.png"), 1024, 768, engine())

    cursors = os.path.join(demo, "Data", "Hardware_Cursors")
    os.makedirs(cursors, exist_ok=True)
    write_png(os.path.join(cursors, "pointer.png"), 32, 32, canvas(32, 32, arrow))
    write_png(os.path.join(cursors, "hand.png"), 32, 32, canvas(32, 32, hand))
    for i, radius in enumerate((8, 10, 12)):
        write_png(os.path.join(cursors, "loupe_%d.png" % i), 32, 32, canvas(32, 32, loupe(radius)))
    files = {
        "pointer.xml": cursor_xml((1, 1), None, ["pointer.png"]),
        "hand.xml": cursor_xml((12, 1), None, ["hand.png"]),
        "loupe.xml": cursor_xml((12, 12), "2.5", ["loupe_0.png", "loupe_1.png", "loupe_2.png"]),
    }
    for name, text in files.items():
        with open(os.path.join(cursors, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
