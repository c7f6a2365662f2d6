#!/usr/bin/env python3
"""Draws the atlas pictures of the demo's particle effects as small PNGs.

Usage: scripts/make_particle_atlases.py [demo-folder]   (default: demo/ next to scripts/)

One atlas per effect file, in demo/Data/Sprites/fx_textures/ (the effect
files in demo/Data/Particles/ name them and give their pictures' places):
  fx_find_object.png (64 x 32): a four-point star (0, 0, 32, 32), a soft dot (32, 0, 16, 16);
  fx_get_note.png    (64 x 32): a music note (0, 0, 32, 32), a soft dot (32, 0, 16, 16);
  fx_snow.png        (32 x 16): a snowflake (0, 0, 16, 16), a soft dot (16, 0, 8, 8);
  fx_click.png       (32 x 16): a ring (0, 0, 16, 16), a soft dot (16, 0, 16, 16).
Pictures are white with alpha; the effects colour them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_images import write_png  # noqa: E402


def clamp(v):
    return max(0, min(255, int(round(v))))


def soft_dot(u, v):
    """u, v in -1..1 across the tile."""
    d = min(1.0, math.hypot(u, v))
    return (1.0 - d) ** 2


def star(u, v):
    a = abs(u) * abs(v)
    r = math.hypot(u, v)
    core = max(0.0, 1.0 - r * 3.0)
    rays = max(0.0, 1.0 - (abs(u) + abs(v) + 8 * a) * 1.1) * (1.0 - r)
    return min(1.0, core + rays * 1.6)


def flake(u, v):
    r = math.hypot(u, v)
    if r > 0.95:
        return 0.0
    ang = math.atan2(v, u)
    # Six spokes: distance to the nearest spoke line.
    k = (ang % (math.pi / 3)) - math.pi / 6
    spoke = abs(math.sin(math.pi / 6 - abs(k))) * r
    line = max(0.0, 1.0 - spoke * 9.0)
    return min(1.0, line * (1.0 - r * 0.6) + max(0.0, 1.0 - r * 5.0))


def note(u, v):
    # An oval head low left, a stem up on its right, a small flag.
    head = ((u + 0.25) / 0.35) ** 2 + ((v - 0.5) / 0.25) ** 2 <= 1.0
    stem = 0.02 <= u <= 0.14 and -0.85 <= v <= 0.5
    flag = 0.1 <= u <= 0.55 and -0.85 <= v <= -0.55 + (u - 0.1) * 0.3
    return 1.0 if head or stem or flag else 0.0


def ring(u, v):
    r = math.hypot(u, v)
    return max(0.0, 1.0 - abs(r - 0.7) * 6.0)


def atlas(width, height, pieces):
    """pieces: (x, y, size, shape function)."""
    rows = [[(255, 255, 255, 0) for _ in range(width)] for _ in range(height)]
    for px, py, size, shape in pieces:
        for y in range(size):
            for x in range(size):
                u = (x + 0.5) / size * 2.0 - 1.0
                v = (y + 0.5) / size * 2.0 - 1.0
                rows[py + y][px + x] = (255, 255, 255, clamp(shape(u, v) * 255))
    return rows


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo")
    folder = os.path.join(root, "Data", "Sprites", "fx_textures")
    write_png(os.path.join(folder, "fx_find_object.png"), 64, 32, atlas(64, 32, [(0, 0, 32, star), (32, 0, 16, soft_dot)]))
    write_png(os.path.join(folder, "fx_get_note.png"), 64, 32, atlas(64, 32, [(0, 0, 32, note), (32, 0, 16, soft_dot)]))
    write_png(os.path.join(folder, "fx_snow.png"), 32, 16, atlas(32, 16, [(0, 0, 16, flake), (16, 0, 8, soft_dot)]))
    write_png(os.path.join(folder, "fx_click.png"), 32, 16, atlas(32, 16, [(0, 0, 16, ring), (16, 0, 16, soft_dot)]))


if __name__ == "__main__":
    main()
