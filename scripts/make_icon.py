#!/usr/bin/env python3
"""Draws the launcher's window icon (256 x 256 RGBA) as src/launcher/game.png.

The build copies it beside the executable, where the engine's window-icon
state (resource 111) finds it. Usage: scripts/make_icon.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_images import write_png  # noqa: E402


def icon_pixel(x, y, size=256):
    c = (size - 1) / 2.0
    d = math.hypot(x - c, y - c)
    if d > size * 0.48:
        return (0, 0, 0, 0)
    # A lens over a deep teal disc: the seeker's magnifying glass.
    t = d / (size * 0.48)
    base = (int(20 + 30 * t), int(90 + 60 * (1 - t)), int(110 + 50 * (1 - t)), 255)
    lx, ly = x - size * 0.42, y - size * 0.42
    ld = math.hypot(lx, ly)
    if abs(ld - size * 0.2) < size * 0.03:
        return (235, 215, 150, 255)
    if ld < size * 0.2:
        return (180, 220, 235, 255)
    hx, hy = x - size * 0.56, y - size * 0.56
    if hx > 0 and hy > 0 and abs(hx - hy) < size * 0.045 and hx < size * 0.24:
        return (235, 215, 150, 255)
    return base


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    size = 256
    pixels = [[icon_pixel(x, y) for x in range(size)] for y in range(size)]
    write_png(os.path.join(root, "src", "launcher", "game.png"), size, size, pixels)


if __name__ == "__main__":
    main()
