#!/usr/bin/env python3
"""Draws the pictures of the demo's scene effects and frames.

demo/Data/Sprites/effects/ (all RGBA, drawn here, nothing taken from
elsewhere):
  flashlight.png   the flashlight's spot (256 x 256): clear in the middle,
                   darkening softly to the black of the surrounding night
                   at its edge, so that it meets the dark quads around it
  frame.png        a nine-slice frame (64 x 64): rounded gold border, dark
                   translucent middle; the corners are its quarters less a
                   texel, the edges and the middle stretch its central strips
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_images import write_png  # noqa: E402

# The darkness of the night around the spot; SceneEffects.xml gives the
# same value as the flashlight's quad_alpha.
NIGHT = 220


def flashlight():
    size, half = 256, 128.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x + 0.5 - half, y + 0.5 - half) / half
            t = min(1.0, max(0.0, (d - 0.45) / 0.55))
            t = t * t * (3 - 2 * t)
            row.append((0, 0, 0, int(round(NIGHT * t))))
        rows.append(row)
    return rows


def frame():
    size, radius, border = 64, 12.0, 5.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            # distance from the rounded rectangle's edge, inside positive
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            inside = radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if inside < 0:
                row.append((0, 0, 0, 0))
            elif inside < border:
                shade = 0.75 + 0.25 * math.sin(math.pi * inside / border)
                row.append((int(230 * shade), int(180 * shade), int(70 * shade), 255))
            else:
                row.append((20, 24, 40, 200))
        rows.append(row)
    return rows


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "Data", "Sprites", "effects")
    os.makedirs(root, exist_ok=True)
    write_png(os.path.join(root, "flashlight.png"), 256, 256, flashlight())
    write_png(os.path.join(root, "frame.png"), 64, 64, frame())


if __name__ == "__main__":
    main()
