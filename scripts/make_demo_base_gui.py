#!/usr/bin/env python3
"""Draws the pictures of the base-game interface's widgets and writes their
resource script, which includes the shared one (demo/Data/Gui/gui.res).

demo/Data/Gui/Base/ (all RGBA):
  hint_on.png, hint_off.png   the hint clip button, lit and grey; the lit
                        look is clipped to the charge over the grey (96 x 96)
  skip_on.png, skip_off.png   the skip clip button, a bar with an arrow
                        (160 x 44)
  clicker_0..2.png      the clicker's three faces: one, two, three dots
                        (80 x 80)
  chest_shut.png, chest_open.png   the box, shut and open (200 x 150)
  chest_rug.png         the rug the chest and its button stand on
                        (220 x 230)
  shelf.png             the tray the image box's row stands on, the box's
                        own picture (440 x 104)
  spot.png              the dashed frame where the random list will stand
                        (300 x 96)
demo/Data/Gui/Base/base.res   their sprites
demo/Data/Gui/Base/items.res  the pictures the image box shows for the world
                        objects the base game lays out (the objects' own
                        pictures in Data/Sprites/objects/)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_gui import canvas, mix, rounded  # noqa: E402
from make_demo_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "Data", "Gui")


def grey(px):
    def g(x, y):
        r, gr, b, a = px(x, y)
        v = (r + gr + b) // 3
        return (v // 2 + 30, v // 2 + 30, v // 2 + 34, a)
    return g


def hint_look():
    def px(x, y):
        d = math.hypot(x - 47.5, y - 47.5)
        if d > 46:
            return (0, 0, 0, 0)
        if d > 41:
            return (214, 178, 96, 255)
        # a lantern flame in the middle
        fx, fy = (x - 47.5) / 14.0, (y - 52.0) / 24.0
        if fx * fx + fy * fy <= 1.0 and y > 30:
            return mix((255, 250, 200), (250, 150, 40), (y - 30) / 46.0) + (255,)
        return mix((90, 120, 200), (40, 50, 110), y / 95.0) + (255,)
    return px


def skip_look():
    body = rounded(160, 44, 12, (214, 178, 96), (70, 130, 90), (40, 80, 56))

    def px(x, y):
        # two arrow heads pointing right
        for ox in (56, 86):
            if ox <= x <= ox + 20 and abs(y - 22) <= (ox + 20 - x) * 0.7:
                return (250, 240, 200, 255)
        return body(x, y)
    return px


def clicker_look(count):
    base = rounded(80, 80, 18, (214, 178, 96), (110, 70, 50), (70, 42, 30))

    def px(x, y):
        for i in range(count):
            cx = 40 + (i - (count - 1) / 2.0) * 20
            if math.hypot(x - cx, y - 40) <= 7:
                return (250, 220, 130, 255)
        return base(x, y)
    return px


def chest_look(opened):
    def px(x, y):
        wood = mix((150, 96, 50), (96, 58, 30), y / 149.0)
        if opened:
            if y < 40:
                # the lid tipped back: a darker strip
                return ((80, 50, 26, 255) if 10 <= x < 190 and y >= 8 else (0, 0, 0, 0))
            if 40 <= y < 70 and 14 <= x < 186:
                return (30, 18, 12, 255)  # the dark inside
        else:
            if y < 40:
                dx = abs(x - 100) / 100.0
                if y < 40 - 30 * math.sqrt(max(0.0, 1.0 - dx * dx)) or x < 2 or x > 197:
                    return (0, 0, 0, 0)
                wood = mix((170, 110, 60), (120, 74, 40), y / 40.0)
        if x < 4 or x > 195 or y > 145 or (not opened and 38 <= y <= 44):
            return (214, 178, 96, 255)
        if not opened and 88 <= x <= 112 and 36 <= y <= 64:
            return (230, 200, 90, 255)  # the lock
        return wood + (255,)
    return px


def spot_look():
    def px(x, y):
        edge = x < 3 or y < 3 or x >= 297 or y >= 93
        if edge and ((x + y) // 8) % 2 == 0:
            return (214, 178, 96, 200)
        return (0, 0, 0, 60)
    return px


SPRITES = [
    # (sprite, file, width, height)
    ("spt_hint_on", "Base/hint_on.png", 96, 96),
    ("spt_hint_off", "Base/hint_off.png", 96, 96),
    ("spt_skip_on", "Base/skip_on.png", 160, 44),
    ("spt_skip_off", "Base/skip_off.png", 160, 44),
    ("spt_clicker_0", "Base/clicker_0.png", 80, 80),
    ("spt_clicker_1", "Base/clicker_1.png", 80, 80),
    ("spt_clicker_2", "Base/clicker_2.png", 80, 80),
    ("spt_chest_shut", "Base/chest_shut.png", 200, 150),
    ("spt_chest_open", "Base/chest_open.png", 200, 150),
    ("spt_chest_rug", "Base/chest_rug.png", 220, 230),
    ("spt_shelf", "Base/shelf.png", 440, 104),
    ("spt_list_spot", "Base/spot.png", 300, 96),
]

# The objects' own pictures: (sprite and file name, width, height).
ITEM_SPRITES = [("key_icon", 64, 32), ("coin", 48, 48), ("lamp_off", 64, 96), ("lamp_on", 64, 96)]


def main():
    pictures = {
        "Base/hint_on.png": canvas(96, 96, hint_look()),
        "Base/hint_off.png": canvas(96, 96, grey(hint_look())),
        "Base/skip_on.png": canvas(160, 44, skip_look()),
        "Base/skip_off.png": canvas(160, 44, grey(skip_look())),
        "Base/chest_shut.png": canvas(200, 150, chest_look(False)),
        "Base/chest_open.png": canvas(200, 150, chest_look(True)),
        "Base/shelf.png": canvas(440, 104, rounded(440, 104, 14, (150, 120, 70), (44, 32, 26), (30, 22, 18), 3, 220)),
        "Base/spot.png": canvas(300, 96, spot_look()),
        "Base/chest_rug.png": canvas(220, 230, rounded(220, 230, 20, (120, 60, 50), (90, 40, 40), (60, 26, 28), 4, 200)),
    }
    for i in range(3):
        pictures["Base/clicker_%d.png" % i] = canvas(80, 80, clicker_look(i + 1))
    for name, pixels in pictures.items():
        write_png(os.path.join(ROOT, name), len(pixels[0]), len(pixels), pixels)
    lines = ["; The sprites of the base-game interface's widgets (made by scripts/make_demo_base_gui.py),",
             "; over the shared ones.", "", 'Include "Data/Gui/gui.res"', ""]
    for sprite, filename, w, h in SPRITES:
        tex = "tex_" + sprite[4:]
        lines += ['Texture "%s"' % tex, "{", '  filename = "Data/Gui/%s"' % filename, "  mipmap = false", "}", "",
                  'Sprite "%s"' % sprite, "{", '  texture = "%s"' % tex, "  rect = 0, 0, %d, %d" % (w, h),
                  "  blendmode = COLORMUL, ALPHABLEND, NOZWRITE", "}", ""]
    with open(os.path.join(ROOT, "Base", "base.res"), "w") as f:
        f.write("\n".join(lines))
    lines = ["; The image box's pictures of the base game's objects (made by scripts/make_demo_base_gui.py).", ""]
    for sprite, w, h in ITEM_SPRITES:
        tex = "tex_item_" + sprite
        lines += ['Texture "%s"' % tex, "{", '  filename = "Data/Sprites/objects/%s.png"' % sprite, "  mipmap = false",
                  "}", "", 'Sprite "%s"' % sprite, "{", '  texture = "%s"' % tex, "  rect = 0, 0, %d, %d" % (w, h),
                  "  blendmode = COLORMUL, ALPHABLEND, NOZWRITE", "}", ""]
    with open(os.path.join(ROOT, "Base", "items.res"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
