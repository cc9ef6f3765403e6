"""Pixel-art props of the Story Road: rocks, bushes and plants as small RGBA PNGs.

The map scales them with nearest-neighbour filtering and cleans them before use: it drops
half-transparent pixels and any dark bluish pixel (a "blue fringe": blue above red, blue not
below green, brightness under 0.62). So every prop here is drawn with hard alpha only, and every
colour is checked against the fringe rule: outlines are a warm near-black, and dark icy tones
lean to teal rather than blue.
"""

import math

from raster import Image
from svgkit import seeded

OUTLINE = (40, 28, 34)


def fringe(c):
    """True when the map's cleaning step would erase a pixel of this colour."""
    r, g, b = (v / 255.0 for v in c[:3])
    return b > r + 0.02 and b >= g - 0.02 and (r + g + b) / 3 < 0.62


def safe(c):
    """The colour nudged (green up, blue down) until the cleaning keeps it."""
    r, g, b = c[:3]
    while fringe((r, g, b)):
        g = min(255, g + 4)
        b = max(0, b - 3)
    return (r, g, b)


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def tone(c, k):
    """Lighter (k > 0) or darker (k < 0) tone of an RGB colour."""
    if k >= 0:
        return tuple(int(round(v + (255 - v) * k)) for v in c)
    return tuple(int(round(v * (1 + k))) for v in c)


class Canvas:
    """A small grid of palette colours; None is transparent."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = safe(c)

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return None

    def filled(self, x, y):
        return self.get(x, y) is not None

    def outline(self):
        """Every empty pixel touching a filled one (4-neighbour) becomes the outline colour."""
        todo = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is None and any(
                    self.get(x + dx, y + dy) not in (None, OUTLINE) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                ):
                    todo.append((x, y))
        for x, y in todo:
            self.px[y][x] = OUTLINE

    def image(self):
        img = Image(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                c = self.px[y][x]
                if c is not None:
                    assert not fringe(c), c
                    img.put(x, y, (c[0], c[1], c[2], 255))
        return img


def _shade(x, y, cx, cy, rx, ry):
    """Lighting from the upper left: -1 (dark) .. 1 (lit)."""
    nx, ny = (x - cx) / max(rx, 1), (y - cy) / max(ry, 1)
    return -(nx * 0.7 + ny * 0.7)


# ---------------------------------------------------------------------------------------------
# Rocks
# ---------------------------------------------------------------------------------------------


def rock(rng, base, w, h, moss=None, glow=None, snow=False, cracks=True):
    cv = Canvas(w + 2, h + 2)
    cx, cy = (w + 2) / 2, h * 0.62
    rx, ry = w / 2 - 0.5, h * 0.62
    # A lumpy outline: the radius wobbles with a few low harmonics.
    ph = [rng.uniform(0, 6.3) for _ in range(3)]
    amp = [rng.uniform(0.05, 0.12), rng.uniform(0.03, 0.08), rng.uniform(0.02, 0.05)]
    lit, mid, dark, hi = tone(base, 0.25), base, tone(base, -0.28), tone(base, 0.5)
    for y in range(cv.h - 1):
        for x in range(1, cv.w - 1):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            a = math.atan2(dy, dx)
            rr = 1 + sum(am * math.sin((k + 2) * a + p) for k, (am, p) in enumerate(zip(amp, ph)))
            if dx * dx + dy * dy <= rr * rr and y + 0.5 <= h:
                sh = _shade(x + 0.5, y + 0.5, cx, cy, rx, ry) + rng.uniform(-0.12, 0.12)
                c = lit if sh > 0.35 else (mid if sh > -0.3 else dark)
                if sh > 0.75:
                    c = hi
                cv.put(x, y, c)
    if cracks:
        for _ in range(rng.randint(1, 2)):
            x, y = rng.randint(int(cx - rx / 2), int(cx + rx / 2)), rng.randint(int(cy - ry / 2), int(cy))
            for _s in range(rng.randint(2, 4)):
                if cv.filled(x, y):
                    cv.put(x, y, tone(base, -0.45) if not glow else glow)
                x += rng.choice((-1, 0, 1))
                y += 1
    if moss:
        for x in range(cv.w):
            for y in range(cv.h):
                if cv.filled(x, y):
                    if rng.random() < 0.75:
                        cv.put(x, y, moss if rng.random() < 0.7 else tone(moss, 0.2))
                    break
    if snow:
        for x in range(cv.w):
            for y in range(cv.h):
                if cv.filled(x, y):
                    cv.put(x, y, (250, 252, 250))
                    if rng.random() < 0.6:
                        cv.put(x, y + 1, (236, 244, 240))
                    break
    cv.outline()
    return cv


ROCK_SETS = {
    # name: (base colour, moss, glow, snow)
    "rock_L1": ("#9a9aa0", "#6fbf4a", None, False),
    "rock_L2": ("#a08a74", "#5f9e49", None, False),
    "rock_L3": ("#b4aca0", None, None, False),
    "rock_L4": ("#6f7a62", "#8aa84a", None, False),
    "rock_R1": ("#d8ece8", None, None, True),
    "rock_R2": ("#d8935a", None, None, False),
    "rock_R4": ("#4a3e44", None, (255, 120, 40), False),
}


# ---------------------------------------------------------------------------------------------
# Bushes
# ---------------------------------------------------------------------------------------------


def bush(rng, base, w, h, dots=None, snow=False, dry=False):
    cv = Canvas(w + 2, h + 2)
    blobs = []
    n = rng.randint(3, 5)
    for i in range(n):
        bx = 1 + w * (0.2 + 0.6 * i / max(1, n - 1)) + rng.uniform(-1.5, 1.5)
        br = rng.uniform(h * 0.32, h * 0.48)
        by = h + 1 - br * rng.uniform(0.75, 1.05)
        blobs.append((bx, by, br))
    blobs.append(((w + 2) / 2, h * 0.45, h * 0.42))
    lit, mid, dark, hi = tone(base, 0.22), base, tone(base, -0.3), tone(base, 0.42)
    for y in range(cv.h - 1):
        for x in range(1, cv.w - 1):
            best = None
            for bx, by, br in blobs:
                d = ((x + 0.5 - bx) ** 2 + (y + 0.5 - by) ** 2) / (br * br)
                if d <= 1 and y + 0.5 <= h + 1:
                    sh = _shade(x + 0.5, y + 0.5, bx, by, br, br)
                    if best is None or by < best[1]:
                        best = (sh, by)
            if best:
                sh = best[0] + rng.uniform(-0.15, 0.15)
                c = lit if sh > 0.3 else (mid if sh > -0.35 else dark)
                if sh > 0.7:
                    c = hi
                if dry and rng.random() < 0.12:
                    continue
                cv.put(x, y, c)
    if dots:
        for _ in range(rng.randint(3, 6)):
            for _t in range(20):
                x, y = rng.randint(2, cv.w - 3), rng.randint(2, cv.h - 3)
                if cv.filled(x, y) and cv.filled(x + 1, y):
                    cv.put(x, y, dots)
                    cv.put(x + 1, y, tone(dots, 0.35))
                    cv.put(x, y + 1, tone(dots, -0.2))
                    break
    if snow:
        for x in range(cv.w):
            for y in range(cv.h):
                if cv.filled(x, y):
                    cv.put(x, y, (250, 252, 250))
                    cv.put(x, y + 1, (240, 248, 244))
                    break
    cv.outline()
    return cv


BUSH_SETS = {
    "bush_L1": ("#4fa83a", None, False, False),
    "bush_L2": ("#3f9a44", "#ff4a4a", False, False),
    "bush_L3": ("#2f6e3a", None, False, False),
    "bush_L4": ("#5ab04a", "#ff8ad0", False, False),
    "bush_L5": ("#8ac43a", "#fff070", False, False),
    "bush_R2": ("#8a8a4a", None, False, True),
    "bush_R3": ("#3a7a5a", None, True, False),
    "bush_R5": ("#e08a30", "#ffd040", False, False),
}


# ---------------------------------------------------------------------------------------------
# Plants
# ---------------------------------------------------------------------------------------------


def flowers(rng, petal, w=14, h=20):
    cv = Canvas(w + 2, h + 2)
    stem = (70, 160, 60)
    n = rng.randint(2, 3)
    for i in range(n):
        x = 3 + i * (w - 4) // max(1, n - 1) + rng.randint(-1, 1)
        top = rng.randint(4, 9)
        for y in range(top, h + 1):
            cv.put(x, y, stem)
        if rng.random() < 0.7:
            cv.put(x + 1, top + 6, (110, 200, 80))
            cv.put(x + 2, top + 5, (110, 200, 80))
        for dx, dy in ((0, -2), (-2, 0), (2, 0), (0, 2), (-1, -1), (1, -1), (-1, 1), (1, 1)):
            cv.put(x + dx, top + dy, petal if abs(dx) + abs(dy) == 2 else tone(petal, 0.3))
        cv.put(x, top, (255, 220, 60))
    cv.outline()
    return cv


def grass_tuft(rng, base, w=14, h=14, caps=None):
    cv = Canvas(w + 2, h + 2)
    for i in range(rng.randint(5, 7)):
        x = rng.randint(2, w - 1)
        hh = rng.randint(h // 2, h - 1)
        lean = rng.choice((-1, 0, 1))
        for k in range(hh):
            xx = x + (lean if k > hh * 0.6 else 0)
            cv.put(xx, h - k, base if k < hh * 0.5 else tone(base, 0.25))
        if caps:
            cv.put(x + lean, h - hh, caps)
            cv.put(x + lean, h - hh - 1, caps)
    cv.outline()
    return cv


def mushrooms(rng, cap, w=14, h=12):
    cv = Canvas(w + 2, h + 2)
    for cx, r in ((4, 3), (10, 4)):
        stem_top = h - r - 2
        for y in range(stem_top, h + 1):
            cv.put(cx, y, (240, 230, 210))
            cv.put(cx + 1, y, (220, 205, 180))
        for y in range(stem_top - r, stem_top + 1):
            for x in range(cx - r, cx + r + 2):
                if ((x + 0.5 - cx - 1) / (r + 0.5)) ** 2 + ((y - stem_top) / r) ** 2 <= 1:
                    cv.put(x, y, cap if y > stem_top - r + 1 else tone(cap, 0.25))
        cv.put(cx - 1, stem_top - r + 2, (255, 255, 255))
        cv.put(cx + 2, stem_top - 1, (255, 255, 255))
    cv.outline()
    return cv


def cattails(rng, w=12, h=22):
    cv = Canvas(w + 2, h + 2)
    for i, x in enumerate((3, 6, 9)):
        top = rng.randint(2, 6)
        for y in range(top, h + 1):
            cv.put(x, y, (90, 130, 60))
        if i != 1:
            for y in range(top, top + 5):
                cv.put(x, y, (130, 80, 40))
                cv.put(x + 1, y, (100, 60, 30))
        else:
            for k in range(6):
                cv.put(x + 1 + k // 3, h - 4 - k, (110, 160, 70))
    cv.outline()
    return cv


def crystals(rng, w=14, h=18):
    cv = Canvas(w + 2, h + 2)
    light, mid, dark = (236, 252, 250), (176, 228, 232), (120, 190, 180)
    for cx, hh, ww in ((4, h - 6, 2), (8, h - 1, 3), (12, h - 8, 2)):
        for y in range(h - hh, h + 1):
            half = ww if y > h - hh + ww else max(0, y - (h - hh))
            for x in range(cx - half, cx + half + 1):
                cv.put(x, y, light if x < cx else (mid if x == cx else dark))
    cv.outline()
    return cv


def saguaro(rng, w=16, h=24):
    cv = Canvas(w + 2, h + 2)
    g, gl, gd = (80, 170, 80), (120, 205, 100), (50, 120, 60)

    def col(x0, y0, y1, wd=4):
        for y in range(y0, y1 + 1):
            for x in range(x0, x0 + wd):
                if y == y0 and x in (x0, x0 + wd - 1):
                    continue
                cv.put(x, y, gl if x == x0 + 1 else (gd if x == x0 + wd - 1 else g))

    col(7, 1, h)
    ly = rng.randint(8, 12)
    col(2, ly - 5, ly + 2, 3)
    for x in range(4, 8):
        cv.put(x, ly + 2, g)
        cv.put(x, ly + 1, g)
    ry = rng.randint(5, 10)
    col(12, ry - 4, ry + 2, 3)
    for x in range(10, 13):
        cv.put(x, ry + 2, g)
        cv.put(x, ry + 1, g)
    if rng.random() < 0.6:
        cv.put(8, 0, (255, 110, 150))
        cv.put(9, 0, (255, 150, 180))
    cv.outline()
    return cv


def barrel_cactus(rng, w=14, h=12):
    cv = Canvas(w + 2, h + 2)
    g, gl, gd = (90, 180, 90), (130, 215, 110), (55, 130, 65)
    cx, cy, rx, ry = (w + 2) / 2, h * 0.55 + 1, w / 2, h * 0.55
    for y in range(cv.h):
        for x in range(cv.w):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1 and y <= h:
                c = gl if (x - cx) < -rx * 0.4 else (gd if (x - cx) > rx * 0.4 else g)
                if int(x) % 3 == 0:
                    c = gd
                cv.put(x, y, c)
    fl = [(255, 90, 120), (255, 200, 60), (255, 140, 200)][rng.randrange(3)]
    for dx in (-1, 0, 1):
        cv.put(int(cx) + dx, int(cy - ry) - 1, fl)
    cv.put(int(cx), int(cy - ry) - 2, tone(fl, 0.3))
    cv.outline()
    return cv


def prickly_pear(rng, w=16, h=18):
    cv = Canvas(w + 2, h + 2)
    g, gl, gd = (100, 175, 85), (140, 210, 110), (60, 125, 60)
    pads = [(9, 13, 4, 5), (5, 7, 3, 4), (12, 5, 3, 3.5)]
    for cx, cy, rx, ry in pads:
        for y in range(cv.h):
            for x in range(cv.w):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1 and y <= h:
                    cv.put(x, y, gl if x < cx - 1 else (gd if x > cx + 1 else g))
    for cx, cy, _rx, ry in pads[1:]:
        cv.put(cx, int(cy - ry), (255, 80, 110))
    for _ in range(6):
        x, y = rng.randint(2, cv.w - 3), rng.randint(2, cv.h - 3)
        if cv.filled(x, y):
            cv.put(x, y, (250, 240, 200))
    cv.outline()
    return cv


def dry_shrub(rng, w=16, h=12):
    cv = Canvas(w + 2, h + 2)
    c1, c2 = (170, 130, 70), (200, 160, 90)
    root = ((w + 2) // 2, h)
    for _ in range(7):
        x, y = root
        ang = rng.uniform(-2.6, -0.5)
        for k in range(rng.randint(5, 8)):
            x += math.cos(ang) * 1.2
            y += math.sin(ang) * 1.2
            ang += rng.uniform(-0.3, 0.3)
            cv.put(int(round(x)), int(round(y)), c1 if k < 3 else c2)
    cv.outline()
    return cv


def desert_flower(rng, w=12, h=16):
    return flowers(rng, (255, 120, 60), w, h)


PLANT_SETS = {
    "plant_r1c3": [lambda r: flowers(r, (255, 90, 130)), lambda r: flowers(r, (255, 240, 250)), lambda r: flowers(r, (255, 210, 60)), lambda r: flowers(r, (200, 130, 255))],
    "plant_r1c2": [lambda r: grass_tuft(r, (80, 150, 60)), lambda r: mushrooms(r, (230, 60, 60)), lambda r: grass_tuft(r, (100, 170, 70), caps=(250, 240, 160)), lambda r: mushrooms(r, (200, 140, 80))],
    "plant_r2c1": [cattails, lambda r: grass_tuft(r, (90, 120, 60)), lambda r: mushrooms(r, (150, 110, 170)), cattails],
    "plant_r3c3": [crystals, lambda r: grass_tuft(r, (120, 170, 150), caps=(250, 252, 250)), crystals],
    "plant_r4c1": [saguaro, saguaro, saguaro],
    "plant_r4c2": [barrel_cactus, barrel_cactus, barrel_cactus],
    "plant_r4c4": [prickly_pear, prickly_pear, prickly_pear],
    "plant_r3c4": [dry_shrub, desert_flower, dry_shrub],
}


def all_props():
    """{file name: Image} of every prop set, indices counted from 0."""
    out = {}
    for name, (base, moss, glow, snow) in ROCK_SETS.items():
        for i in range(6):
            rng = seeded(name, i)
            w = [26, 22, 18, 14, 24, 20][i]
            h = [18, 15, 13, 10, 16, 14][i]
            cv = rock(rng, hexrgb(base), w, h, hexrgb(moss) if moss else None, glow, snow)
            out["%s_%d.png" % (name, i)] = cv.image()
    for name, (base, dots, snow, dry) in BUSH_SETS.items():
        for i in range(4):
            rng = seeded(name, i)
            w = [24, 20, 28, 18][i]
            h = [14, 12, 15, 11][i]
            out["%s_%d.png" % (name, i)] = bush(rng, hexrgb(base), w, h, hexrgb(dots) if dots else None, snow, dry).image()
    for name, makers in PLANT_SETS.items():
        for i, mk in enumerate(makers):
            out["%s_%d.png" % (name, i)] = mk(seeded(name, i)).image()
    return out
