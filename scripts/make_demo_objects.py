#!/usr/bin/env python3
"""Draws the pictures of the demo scene's world objects.

demo/Data/Sprites/objects/ (all RGBA, drawn here, nothing taken from
elsewhere):
  lamp_off.png, lamp_on.png                  a lamp, dark and lit (64 x 96)
  lamp_off_over.png, lamp_on_over.png        the same lit up under the pointer
  lamp_off-mask.png, lamp_on-mask.png        their click masks
  coin.png, coin_over.png, coin-mask.png     a coin to find (48 x 48)
  key.png, key_over.png, key-mask.png        a key to find (64 x 32)
  key_icon.png                               the key in the inventory
  room.png                                   the scene's back wall (1024 x 768)
  safe.png                                   the wall safe behind the painting, the
                                             close-up of the room's added game (480 x 320)
  vase.png, vase_over.png, vase-mask.png     a vase to find (64 x 96)
  door_shut.png, door_open.png (+ _over, -mask)   the room's door (160 x 300)
  painting.png                               a painting on the wall, decor (180 x 120)
  rug.png                                    a rug on the floor, decor (360 x 90)
  vase_icon.png, coin_icon.png, door_icon.png, lamp_icon.png   inventory and
                                             list icons (48 x 48)
demo/Data/main.res                           the sprites of the hidden-object
                                             scene's objects, between its marks
demo/Data/Sprites/movies/:
  banner.png                                 the demo movie's picture (320 x 96)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_demo_images import write_png  # noqa: E402


def canvas(w, h, fn):
    return [[fn(x, y) for x in range(w)] for y in range(h)]


def lamp(lit, glow):
    def px(x, y):
        # shade: a trapezoid at the top; stand: a bar; foot: an ellipse
        cx = 32
        if 8 <= y < 44:
            half = 10 + (y - 8) * 0.45
            if abs(x + 0.5 - cx) <= half:
                base = (250, 220, 120) if lit else (120, 110, 90)
                if glow:
                    base = tuple(min(255, c + 40) for c in base)
                return base + (255,)
        if 44 <= y < 84 and abs(x + 0.5 - cx) <= 3:
            return (90, 80, 70, 255)
        if 84 <= y < 94 and ((x + 0.5 - cx) / 20.0) ** 2 + ((y - 89) / 5.0) ** 2 <= 1.0:
            return (70, 60, 55, 255)
        if glow and 0 <= y < 96:
            d = math.hypot(x + 0.5 - cx, y - 26)
            if d < 32:
                return (255, 240, 160, int(90 * (1 - d / 32)))
        return (0, 0, 0, 0)
    return canvas(64, 96, px)


def gem(over):
    def px(x, y):
        dx, dy = abs(x + 0.5 - 24), abs(y + 0.5 - 24)
        if dx / 20.0 + dy / 22.0 <= 1.0:
            g = 140 + int(80 * (1 - dy / 22.0))
            c = (60, g, 220) if not over else (140, min(255, g + 50), 255)
            return c + (255,)
        if over and dx / 23.0 + dy / 24.0 <= 1.0:
            return (255, 255, 200, 200)
        return (0, 0, 0, 0)
    return canvas(48, 48, px)


def key(over):
    def px(x, y):
        ring = math.hypot(x + 0.5 - 14, y + 0.5 - 16)
        on = 7 <= ring <= 12 or (24 <= x < 60 and 13 <= y < 19) or (48 <= x < 52 and 19 <= y < 26) \
            or (55 <= x < 59 and 19 <= y < 28)
        if on:
            return ((250, 220, 90) if over else (200, 160, 50)) + (255,)
        return (0, 0, 0, 0)
    return canvas(64, 32, px)


def vase(over):
    def px(x, y):
        cx = 32
        # neck, then a round belly, then a foot
        if 6 <= y < 10 and abs(x + 0.5 - cx) <= 14:
            half = 14
        elif 10 <= y < 30:
            half = 8
        elif 30 <= y < 86:
            t = (y - 58) / 28.0
            half = 4 + 24 * math.sqrt(max(0.0, 1 - t * t))
        elif 86 <= y < 94:
            half = 14
        else:
            return (0, 0, 0, 0)
        if abs(x + 0.5 - cx) > half:
            return (0, 0, 0, 0)
        shade = 1.0 - abs(x + 0.5 - cx - 6) / 40.0
        base = (60, 150, 160) if not over else (110, 200, 210)
        band = 40 if 50 <= y < 56 else 0
        return tuple(min(255, int(c * shade) + band) for c in base) + (255,)
    return canvas(64, 96, px)


def door(opened, over):
    def px(x, y):
        edge = min(x, y, 159 - x)
        if edge < 10:
            return (110, 80, 50, 255)
        if opened:
            # the leaf turned in: a dark gap and the leaf's thin edge
            if x < 40:
                v = 150 if not over else 190
                return (v, int(v * 0.7), int(v * 0.45), 255)
            return (20, 18, 30, 255)
        v = 140 if not over else 180
        panel = 14 if (30 <= x < 130 and (30 <= y < 130 or 160 <= y < 280)) else 0
        knob = math.hypot(x - 130, y - 160) < 7
        if knob:
            return (230, 200, 90, 255)
        return (v - panel, int(v * 0.65) - panel, int(v * 0.4), 255)
    return canvas(160, 300, px)


def painting():
    def px(x, y):
        edge = min(x, y, 179 - x, 119 - y)
        if edge < 8:
            return (200, 160, 70, 255)
        hill = 80 - 20 * math.sin(x / 25.0)
        if y > hill:
            return (60, 120, 60, 255)
        if math.hypot(x - 130, y - 36) < 14:
            return (250, 220, 120, 255)
        return (120, 170, 230, 255)
    return canvas(180, 120, px)


def rug():
    def px(x, y):
        e = ((x + 0.5 - 180) / 180.0) ** 2 + ((y + 0.5 - 45) / 45.0) ** 2
        if e > 1.0:
            return (0, 0, 0, 0)
        ring = 1 if 0.55 < e < 0.7 else 0
        return (150 + 60 * ring, 50 + 40 * ring, 50, 255)
    return canvas(360, 90, px)


def icon(pixels):
    """Fits a picture into a 48 x 48 icon, keeping its proportions."""
    h, w = len(pixels), len(pixels[0])
    scale = max(w, h) / 44.0
    def px(x, y):
        sx = int((x - 24) * scale + w / 2.0)
        sy = int((y - 24) * scale + h / 2.0)
        if 0 <= sx < w and 0 <= sy < h:
            return pixels[sy][sx]
        return (0, 0, 0, 0)
    return canvas(48, 48, px)


def mask_of(pixels):
    return [[(255, 255, 255, 255) if p[3] > 128 else (0, 0, 0, 0) for p in row] for row in pixels]


def room():
    def px(x, y):
        if y > 560:
            v = 60 + (y - 560) // 8
            return (v + 20, v, v - 10 if v > 10 else 0, 255)
        v = 40 + y // 12
        stripe = 8 if (x // 64) % 2 == 0 else 0
        return (v + stripe, v + 10 + stripe, v + 30, 255)
    return canvas(1024, 768, px)


def safe():
    # A steel door set into the wall: a bright rim, a dark face with rivets
    # and a dial in the middle, so that the close-up stands out against the
    # room behind it.
    def px(x, y):
        edge = min(x, y, 479 - x, 319 - y)
        if edge < 10:
            return (200, 170, 90, 255)
        if edge < 16:
            return (60, 50, 30, 255)
        dx, dy = x - 240, y - 160
        r = math.hypot(dx, dy)
        if r < 44:
            v = 150 if r > 36 or (abs(dx) < 4 and dy < 0) else 110
            return (v, v, v + 10, 255)
        if edge < 30 and (x % 40 < 6) and (y % 40 < 6):
            return (170, 170, 180, 255)
        v = 70 + (x + y) % 24 // 4
        return (v, v + 6, v + 18, 255)
    return canvas(480, 320, px)


def banner():
    def px(x, y):
        edge = min(x, y, 319 - x, 95 - y)
        if edge < 4:
            return (240, 210, 120, 255)
        t = y / 95.0
        band = 1 if 28 <= y < 68 and 40 <= x < 280 and (x // 24 + y // 20) % 2 == 0 else 0
        return (int(40 + 60 * t) + 40 * band, int(30 + 40 * t), int(90 + 80 * t) + 40 * band, 230)
    return canvas(320, 96, px)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo")
    out = os.path.join(root, "Data", "Sprites", "objects")
    os.makedirs(out, exist_ok=True)
    pictures = {
        "lamp_off": lamp(False, False),
        "lamp_on": lamp(True, False),
        "lamp_off_over": lamp(False, True),
        "lamp_on_over": lamp(True, True),
        "coin": gem(False),
        "coin_over": gem(True),
        "key": key(False),
        "key_over": key(True),
        "key_icon": key(True),
    }
    scene = {
        "vase": vase(False),
        "vase_over": vase(True),
        "door_shut": door(False, False),
        "door_shut_over": door(False, True),
        "door_open": door(True, False),
        "door_open_over": door(True, True),
        "painting": painting(),
        "rug": rug(),
    }
    scene["vase_icon"] = icon(scene["vase"])
    scene["door_icon"] = icon(scene["door_shut"])
    scene["coin_icon"] = icon(pictures["coin"])
    scene["lamp_icon"] = icon(pictures["lamp_on"])
    for name in ("vase", "door_shut", "door_open"):
        scene[name + "-mask"] = mask_of(scene[name])
    pictures.update(scene)
    for name in ("lamp_off", "lamp_on", "coin", "key"):
        pictures[name + "-mask"] = mask_of(pictures[name])
    pictures["room"] = room()
    pictures["safe"] = safe()
    lines = ["; The sprites of the hidden-object scene's objects (made by scripts/make_demo_objects.py).", ""]
    for name, pixels in scene.items():
        lines += ['Texture "tex_obj_%s"' % name, "{", '  filename = "Data/Sprites/objects/%s.png"' % name,
                  "  mipmap = false", "}", "", 'Sprite "%s"' % name, "{", '  texture = "tex_obj_%s"' % name,
                  "  rect = 0, 0, %d, %d" % (len(pixels[0]), len(pixels)),
                  "  blendmode = COLORMUL, ALPHABLEND, NOZWRITE", "}", ""]
    # They go into the main resource script, between the marks, where the
    # scenes' objects look their pictures up.
    begin, end = "; -- the hidden-object scene's objects: begin --", "; -- the hidden-object scene's objects: end --"
    main_res = os.path.join(root, "Data", "main.res")
    with open(main_res) as f:
        text = f.read()
    block = begin + "\n" + "\n".join(lines) + end + "\n"
    if begin in text:
        text = text[:text.index(begin)] + block + text[text.index(end) + len(end) + 1:]
    else:
        text = text.rstrip("\n") + "\n\n" + block
    with open(main_res, "w") as f:
        f.write(text)
    for name, pixels in pictures.items():
        write_png(os.path.join(out, name + ".png"), len(pixels[0]), len(pixels), pixels)
        print("wrote", name + ".png")
    movies = os.path.join(root, "Data", "Sprites", "movies")
    os.makedirs(movies, exist_ok=True)
    pixels = banner()
    write_png(os.path.join(movies, "banner.png"), len(pixels[0]), len(pixels), pixels)
    print("wrote banner.png")


if __name__ == "__main__":
    main()
