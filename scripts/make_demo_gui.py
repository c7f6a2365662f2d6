#!/usr/bin/env python3
"""Draws the pictures of the demo's interfaces and writes their resource
script.

demo/Data/Gui/Authorize/ (the main menu, interface slot 1; all RGBA):
  menu_sky.png          the far back: a dusk sky (1088 x 800)
  menu_hills.png        hills in front of it, wider than the screen, so the
                        parallax can slide them (1152 x 320)
  menu_panel.png        a framed panel (360 x 240)
  switch_0..2.png       a three-position lever: red, amber, green (96 x 96)
  cycler.png            a round button with an arrow (80 x 80)
  gem_blue.png, gem_green.png   two gems, the panel's "childs" (40 x 40)
  badge.png             the badge of the nested interface file (64 x 64)
  progress_back.png, progress_fill.png   the progress bar's trough and
                        the fill it clips to its value (320 x 24)
  button_*.png          the labelled push button's looks: normal, hover,
                        press, disabled (160 x 44)
  check_*.png           a radio or check box with room for its label:
                        off, off_hover, on, on_hover (180 x 36)
  dialog_big.png        the panel of the larger dialogs (480 x 400)
  settings_panel.png    the settings dialog's panel, room for six sliders
                        and their labels (640 x 620)
  list_back.png         the inset the profile list is drawn on (250 x 230)
  field.png             the inset an edit field is typed in (260 x 34)
  slider.png            a slider's groove (240 x 16)
  handle.png            the slider's handle (20 x 32)
  pullout.png           the pull-out panel, its tab on the left (260 x 140)
demo/Data/Gui/Base/:
  base_back.png         the one background of slot 0 (1024 x 768)
  black.png             the darkening under dialogs, stretched over the
                        screen (8 x 8, opaque black)
demo/Data/Gui/gui.res   the sprites of both interfaces
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "Data", "Gui")


def canvas(w, h, fn):
    return [[fn(x, y) for x in range(w)] for y in range(h)]


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def sky():
    top, bottom = (30, 36, 90), (236, 150, 96)

    def px(x, y):
        c = mix(top, bottom, y / 799.0)
        # a pale sun low on the left
        d = math.hypot(x - 292, y - 536)
        if d < 70:
            c = mix(c, (255, 236, 190), 1.0 - d / 70.0)
        return c + (255,)
    # Larger than the screen by the parallax's reach on every side.
    return canvas(1088, 800, px)


def hills():
    def px(x, y):
        h1 = 150 + 40 * math.sin(x / 140.0) + 18 * math.sin(x / 47.0)
        h2 = 220 + 30 * math.sin(x / 90.0 + 1.3)
        if y >= h2:
            return (40, 70, 52, 255)
        if y >= h1:
            return (70, 104, 74, 255)
        return (0, 0, 0, 0)
    return canvas(1152, 320, px)


def panel():
    w, h, r = 360, 240, 24

    def px(x, y):
        # rounded rectangle: distance outside the inner rectangle
        dx = max(r - x, 0, x - (w - 1 - r))
        dy = max(r - y, 0, y - (h - 1 - r))
        d = math.hypot(dx, dy)
        if d > r:
            return (0, 0, 0, 0)
        if d > r - 6:
            return (214, 178, 96, 255)
        return mix((64, 44, 36), (38, 26, 22), y / h) + (235,)
    return canvas(w, h, px)


def lever(colour, angle):
    def px(x, y):
        cx, cy = 48, 64
        # the socket
        if ((x - cx) / 34.0) ** 2 + ((y - 78) / 12.0) ** 2 <= 1.0:
            return (60, 60, 66, 255)
        # the stick, turned by the angle about the socket
        ex, ey = cx + 40 * math.sin(angle), cy - 40 * math.cos(angle)
        t = max(0.0, min(1.0, ((x - cx) * (ex - cx) + (y - cy) * (ey - cy)) / 1600.0))
        px_, py_ = cx + (ex - cx) * t, cy + (ey - cy) * t
        if math.hypot(x - px_, y - py_) <= 4:
            return (170, 170, 176, 255)
        if math.hypot(x - ex, y - ey) <= 12:
            return colour + (255,)
        return (0, 0, 0, 0)
    return canvas(96, 96, px)


def cycler():
    def px(x, y):
        d = math.hypot(x - 40, y - 40)
        if d > 38:
            return (0, 0, 0, 0)
        # a right-pointing arrow
        if 24 <= x <= 56 and abs(y - 40) <= (56 - x) * 0.6 + (4 if x < 40 else 0) and (x >= 40 or abs(y - 40) <= 6):
            return (250, 250, 240, 255)
        return mix((80, 120, 200), (40, 60, 130), d / 38.0) + (255,)
    return canvas(80, 80, px)


def gem(colour):
    def px(x, y):
        if abs(x - 20) + abs(y - 20) <= 18:
            light = 1.0 - (abs(x - 14) + abs(y - 14)) / 40.0
            return mix(colour, (255, 255, 255), light * 0.5) + (255,)
        return (0, 0, 0, 0)
    return canvas(40, 40, px)


def badge():
    def px(x, y):
        d = math.hypot(x - 32, y - 32)
        if d > 30:
            return (0, 0, 0, 0)
        a = math.atan2(y - 32, x - 32)
        star = 14 + 10 * math.cos(5 * a)
        if d < star:
            return (250, 214, 80, 255)
        return (150, 60, 140, 255)
    return canvas(64, 64, px)


def progress(fill):
    def px(x, y):
        # rounded ends: inside when the nearer end's circle holds the point
        cx = min(max(x, 12), 307)
        if math.hypot(x - cx, y - 12) > 11.5:
            return (0, 0, 0, 0)
        if fill:
            return mix((240, 200, 70), (230, 110, 40), x / 319.0) + (255,)
        return mix((30, 30, 50), (70, 70, 100), y / 23.0) + (230,)
    return canvas(320, 24, px)


def rounded(w, h, r, rim, top, bottom, rim_width=3, alpha=255):
    """A rounded rectangle with a rim and a vertical gradient."""
    def px(x, y):
        dx = max(r - x, 0, x - (w - 1 - r))
        dy = max(r - y, 0, y - (h - 1 - r))
        d = math.hypot(dx, dy)
        if d > r:
            return (0, 0, 0, 0)
        if d > r - rim_width or x < rim_width or y < rim_width or x >= w - rim_width or y >= h - rim_width:
            return rim + (255,)
        return mix(top, bottom, y / float(h)) + (alpha,)
    return px


# A frame shows its whole texture, so every look is a picture of its own.
def button_looks():
    w, h = 160, 44
    return {
        "normal": canvas(w, h, rounded(w, h, 12, (214, 178, 96), (110, 70, 50), (70, 42, 30))),
        "hover": canvas(w, h, rounded(w, h, 12, (250, 220, 130), (150, 96, 64), (96, 58, 40))),
        "press": canvas(w, h, rounded(w, h, 12, (214, 178, 96), (60, 36, 26), (96, 60, 42))),
        "disabled": canvas(w, h, rounded(w, h, 12, (120, 120, 120), (80, 80, 80), (60, 60, 60))),
    }


def check_looks():
    w, h = 180, 36

    def look(checked, hover):
        rim = (250, 220, 130) if hover else (214, 178, 96)

        def px(x, y):
            # the round box on the left; the rest stays clear for the label
            d = math.hypot(x - 18, y - 18)
            if d <= 15:
                if d > 12:
                    return rim + (255,)
                if checked and d <= 7:
                    return (120, 220, 120, 255)
                return (40, 28, 24, 255)
            # Clicks are tested on the picture's opaque pixels: the label's
            # room takes them too, all but invisibly.
            return (0, 0, 0, 1)
        return px
    return {
        "off": canvas(w, h, look(False, False)),
        "off_hover": canvas(w, h, look(False, True)),
        "on": canvas(w, h, look(True, False)),
        "on_hover": canvas(w, h, look(True, True)),
    }


def dialog_big():
    return canvas(480, 400, rounded(480, 400, 24, (214, 178, 96), (64, 44, 36), (38, 26, 22), 6, 240))


def settings_panel():
    return canvas(640, 620, rounded(640, 620, 24, (214, 178, 96), (64, 44, 36), (38, 26, 22), 6, 240))


def list_back():
    return canvas(250, 230, rounded(250, 230, 4, (150, 120, 70), (24, 18, 16), (34, 26, 22), 2))


def field():
    return canvas(260, 34, rounded(260, 34, 6, (150, 120, 70), (20, 16, 14), (34, 26, 22), 2))


def slider_groove():
    return canvas(240, 16, rounded(240, 16, 8, (150, 120, 70), (30, 24, 20), (60, 48, 40), 2))


def slider_handle():
    return canvas(20, 32, rounded(20, 32, 6, (250, 220, 130), (230, 190, 90), (170, 120, 50), 2))


def pullout():
    w, h = 260, 140
    body = rounded(w - 30, h, 16, (214, 178, 96), (50, 70, 90), (30, 40, 60), 4, 240)
    tab = rounded(40, 60, 12, (214, 178, 96), (70, 100, 130), (40, 60, 90), 3)

    def px(x, y):
        if x >= 30:
            return body(x - 30, y)
        if 40 <= y < 100:
            return tab(x, y - 40)
        return (0, 0, 0, 0)
    return canvas(w, h, px)


def base_back():
    def px(x, y):
        c = mix((24, 40, 34), (60, 90, 70), y / 767.0)
        if (x // 64 + y // 64) % 2 == 0:
            c = mix(c, (0, 0, 0), 0.15)
        return c + (255,)
    return canvas(1024, 768, px)


SPRITES = [
    # (sprite, file, width, height)
    ("spt_menu_sky", "Authorize/menu_sky.png", 1088, 800),
    ("spt_menu_hills", "Authorize/menu_hills.png", 1152, 320),
    ("spt_menu_panel", "Authorize/menu_panel.png", 360, 240),
    ("spt_switch_0", "Authorize/switch_0.png", 96, 96),
    ("spt_switch_1", "Authorize/switch_1.png", 96, 96),
    ("spt_switch_2", "Authorize/switch_2.png", 96, 96),
    ("spt_cycler", "Authorize/cycler.png", 80, 80),
    ("spt_gem_blue", "Authorize/gem_blue.png", 40, 40),
    ("spt_gem_green", "Authorize/gem_green.png", 40, 40),
    ("spt_badge_star", "Authorize/badge.png", 64, 64),
    ("spt_progress_back", "Authorize/progress_back.png", 320, 24),
    ("spt_progress_fill", "Authorize/progress_fill.png", 320, 24),
    ("spt_base_back", "Base/base_back.png", 1024, 768),
    ("spt_btn_normal", "Authorize/button_normal.png", 160, 44),
    ("spt_btn_hover", "Authorize/button_hover.png", 160, 44),
    ("spt_btn_press", "Authorize/button_press.png", 160, 44),
    ("spt_btn_disabled", "Authorize/button_disabled.png", 160, 44),
    ("spt_check_off", "Authorize/check_off.png", 180, 36),
    ("spt_check_off_hover", "Authorize/check_off_hover.png", 180, 36),
    ("spt_check_on", "Authorize/check_on.png", 180, 36),
    ("spt_check_on_hover", "Authorize/check_on_hover.png", 180, 36),
    ("spt_dialog_big", "Authorize/dialog_big.png", 480, 400),
    ("spt_settings_panel", "Authorize/settings_panel.png", 640, 620),
    ("spt_list_back", "Authorize/list_back.png", 250, 230),
    ("spt_field", "Authorize/field.png", 260, 34),
    ("spt_slider", "Authorize/slider.png", 240, 16),
    ("spt_handle", "Authorize/handle.png", 20, 32),
    ("spt_pullout", "Authorize/pullout.png", 260, 140),
]


def main():
    pictures = {
        "Authorize/menu_sky.png": sky(),
        "Authorize/menu_hills.png": hills(),
        "Authorize/menu_panel.png": panel(),
        "Authorize/switch_0.png": lever((220, 60, 50), -0.6),
        "Authorize/switch_1.png": lever((240, 180, 40), 0.0),
        "Authorize/switch_2.png": lever((70, 200, 90), 0.6),
        "Authorize/cycler.png": cycler(),
        "Authorize/gem_blue.png": gem((60, 110, 230)),
        "Authorize/gem_green.png": gem((50, 190, 100)),
        "Authorize/badge.png": badge(),
        "Authorize/progress_back.png": progress(False),
        "Authorize/progress_fill.png": progress(True),
        "Authorize/dialog_big.png": dialog_big(),
        "Authorize/settings_panel.png": settings_panel(),
        "Authorize/list_back.png": list_back(),
        "Authorize/field.png": field(),
        "Authorize/slider.png": slider_groove(),
        "Authorize/handle.png": slider_handle(),
        "Authorize/pullout.png": pullout(),
        "Base/base_back.png": base_back(),
        "Base/black.png": canvas(8, 8, lambda x, y: (0, 0, 0, 255)),
    }
    for look, pixels in button_looks().items():
        pictures["Authorize/button_%s.png" % look] = pixels
    for look, pixels in check_looks().items():
        pictures["Authorize/check_%s.png" % look] = pixels
    for name, pixels in pictures.items():
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, len(pixels[0]), len(pixels), pixels)
    lines = ["; The sprites of the demo's interfaces (made by scripts/make_demo_gui.py).", ""]
    for sprite, filename, w, h in SPRITES:
        tex = "tex_" + sprite[4:]
        lines += ['Texture "%s"' % tex, "{", '  filename = "Data/Gui/%s"' % filename, "  mipmap = false", "}", "",
                  'Sprite "%s"' % sprite, "{", '  texture = "%s"' % tex, "  rect = 0, 0, %d, %d" % (w, h),
                  "  blendmode = COLORMUL, ALPHABLEND, NOZWRITE", "}", ""]
    # The text page's and guide's sprites come from their own generator.
    lines += ['Include "Data/Gui/Texts/texts.res"', ""]
    with open(os.path.join(ROOT, "gui.res"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
