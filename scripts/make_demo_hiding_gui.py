#!/usr/bin/env python3
"""Draws the pictures of the game interface (slot 2, the hidden-object
scene's) and writes their resource script, which includes the base game's
(and through it the shared one).

demo/Data/Gui/Hiding/ (all RGBA):
  desc_panel.png     the bottom band the find list stands on (1024 x 128)
  list_frame.png     the find list's inset (560 x 104)
  right_menu.png     the plate of the menu button at the band's right end
                     (150 x 128)
  toolbar.png        the tool bar at the top edge, which holds the
                     inventory strip (1024 x 80)
  inv_back.png       the inventory strip's back (620 x 64)
  bar_back.png, bar_fill.png   the progress bar of the find list (540 x 14)
demo/Data/Gui/Hiding/hiding.res   their sprites
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_gui import canvas, mix, rounded  # noqa: E402
from make_demo_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "Data", "Gui")


def band(w, h, top, bottom, rim):
    def px(x, y):
        if y < 4:
            return rim + (255,)
        return mix(top, bottom, y / float(h - 1)) + (235,)
    return px


def bar(fill):
    def px(x, y):
        edge = x < 2 or y < 2 or x >= 538 or y >= 12
        if edge:
            return (214, 178, 96, 255)
        if fill:
            return mix((250, 220, 110), (200, 130, 40), y / 13.0) + (255,)
        return (30, 24, 20, 200)
    return px


SPRITES = [
    # (sprite, file, width, height)
    ("spt_hiding_desc_panel", "Hiding/desc_panel.png", 1024, 128),
    ("spt_hiding_list_frame", "Hiding/list_frame.png", 560, 104),
    ("spt_hiding_right_menu", "Hiding/right_menu.png", 150, 128),
    ("spt_hiding_toolbar", "Hiding/toolbar.png", 1024, 80),
    ("spt_hiding_inv_back", "Hiding/inv_back.png", 620, 64),
    ("spt_hiding_bar_back", "Hiding/bar_back.png", 540, 14),
    ("spt_hiding_bar_fill", "Hiding/bar_fill.png", 540, 14),
]


def main():
    pictures = {
        "Hiding/desc_panel.png": canvas(1024, 128, band(1024, 128, (92, 64, 44), (48, 32, 24), (214, 178, 96))),
        "Hiding/list_frame.png": canvas(560, 104, rounded(560, 104, 12, (150, 120, 70), (40, 30, 24), (28, 20, 16), 2, 230)),
        "Hiding/right_menu.png": canvas(150, 128, rounded(150, 128, 16, (214, 178, 96), (70, 52, 40), (40, 28, 22), 3, 240)),
        "Hiding/toolbar.png": canvas(1024, 80, lambda x, y: band(1024, 80, (48, 32, 24), (92, 64, 44), (214, 178, 96))(x, 79 - y)),
        "Hiding/inv_back.png": canvas(620, 64, rounded(620, 64, 10, (150, 120, 70), (30, 22, 18), (44, 32, 26), 2, 220)),
        "Hiding/bar_back.png": canvas(540, 14, bar(False)),
        "Hiding/bar_fill.png": canvas(540, 14, bar(True)),
    }
    for name, pixels in pictures.items():
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, len(pixels[0]), len(pixels), pixels)
    lines = ["; The sprites of the game interface (made by scripts/make_demo_hiding_gui.py), over the base",
             "; game's and the shared ones.", "", 'Include "Data/Gui/Base/base.res"', ""]
    for sprite, filename, w, h in SPRITES:
        tex = "tex_" + sprite[4:]
        lines += ['Texture "%s"' % tex, "{", '  filename = "Data/Gui/%s"' % filename, "  mipmap = false", "}", "",
                  'Sprite "%s"' % sprite, "{", '  texture = "%s"' % tex, "  rect = 0, 0, %d, %d" % (w, h),
                  "  blendmode = COLORMUL, ALPHABLEND, NOZWRITE", "}", ""]
    with open(os.path.join(ROOT, "Hiding", "hiding.res"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
