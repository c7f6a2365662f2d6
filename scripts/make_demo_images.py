#!/usr/bin/env python3
"""Draws the demo's small pictures and writes them as PNG files.

Usage: scripts/make_demo_images.py [demo-folder]   (default: demo/ next to scripts/)

demo/Data/Images/demo_sheet.png (256 x 96, RGBA):
  - (0, 0, 64, 64): a badge, a diagonal gradient square with a light ring;
  - (64, 0, 64, 64): the same badge in other colours;
  - (0, 64, 256, 32): eight 32 x 32 animation frames of a dot circling the
    frame's centre;
  - (128, 0, 32, 32): the arrow cursor (tip at the tile's top-left corner);
  - (160, 0, 32, 32): the hand cursor (a round palm with a raised finger,
    its tip at (12, 1) of the tile).
The PNG writer is plain zlib: no imaging library is needed.
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


def badge(x, y, size, inner, outer):
    """Colour of the badge at (x, y) inside a size x size tile."""
    t = (x + y) / (2.0 * (size - 1))
    r, g, b = (int(inner[i] + (outer[i] - inner[i]) * t) for i in range(3))
    c = (size - 1) / 2.0
    d = math.hypot(x - c, y - c)
    if abs(d - size * 0.34) < 2.5:
        return (240, 240, 230, 255)
    return (r, g, b, 255)


def frame(x, y, index, size=32):
    """Frame `index` of the circling dot: transparent around a dot."""
    angle = index * (2.0 * math.pi / 8)
    cx = size / 2.0 + math.cos(angle) * size * 0.3
    cy = size / 2.0 + math.sin(angle) * size * 0.3
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if d <= 4.0:
        return (255, 210, 60, 255)
    if d <= 5.0:
        return (255, 210, 60, int(255 * (5.0 - d)))
    return (0, 0, 0, 0)


def arrow_cursor(x, y):
    """The arrow cursor: a white arrow with a black outline, tip at (0, 0)."""
    px, py = x + 0.5, y + 0.5

    def inside(grow):
        # The head: the wedge between the left edge and the 45-degree edge.
        head = px >= -grow and py - px >= -grow * 1.5 and py <= 18 + grow
        # The tail: a short bar running down and to the right.
        tail = abs((py - 14) - (px - 6) * 1.6) <= 2.5 + grow and 12 - grow <= py <= 26 + grow
        return head or tail

    if inside(0.0):
        return (255, 255, 255, 255)
    if inside(1.5):
        return (0, 0, 0, 255)
    return (0, 0, 0, 0)


def hand_cursor(x, y):
    """The hand cursor: a skin-coloured palm and finger, dark outline."""
    px, py = x + 0.5, y + 0.5

    def inside(grow):
        palm = math.hypot(px - 16, py - 21) <= 9 + grow
        finger = abs(px - 12) <= 2.5 + grow and 1 - grow <= py <= 20
        return palm or finger

    if inside(0.0):
        return (250, 205, 160, 255)
    if inside(1.2):
        return (60, 30, 10, 255)
    return (0, 0, 0, 0)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo")
    width, height = 256, 96
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            if y < 64 and x < 64:
                row.append(badge(x, y, 64, (40, 70, 160), (90, 180, 220)))
            elif y < 64 and x < 128:
                row.append(badge(x - 64, y, 64, (150, 40, 60), (240, 150, 80)))
            elif y >= 64:
                row.append(frame(x % 32, y - 64, x // 32))
            elif y < 32 and 128 <= x < 160:
                row.append(arrow_cursor(x - 128, y))
            elif y < 32 and 160 <= x < 192:
                row.append(hand_cursor(x - 160, y))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    path = os.path.join(root, "Data", "Images", "demo_sheet.png")
    write_png(path, width, height, pixels)
    print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
