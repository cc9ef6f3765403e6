"""Hand-drawn interface icons under assets/ui/.

Each function returns an Svg; ICONS maps the file name (without .svg) to its function.
"""

import math

from svgkit import (
    INK,
    INNER,
    OUT,
    WHITE,
    Svg,
    crescent_d,
    darken,
    ellipse_pts,
    f,
    lighten,
    poly_d,
    shade_of,
    star_points,
)

GOLD = "#ffc93c"
GOLD_DK = "#e0951f"
RED = "#ff4d4d"
PINK = "#ff4fa8"
BLUE = "#3a8dff"
CYAN = "#5fd4e8"
GREEN = "#3cc46b"
PURPLE = "#8a4dff"
ORANGE = "#ff8c42"
CREAM = "#fff4dc"
WOOD = "#a8683a"
STEEL = "#c9d3e3"


def thick_line(s, p1, p2, color, w, sw=OUT):
    """A line with an ink outline: an ink stroke under a coloured one."""
    s.line(p1[0], p1[1], p2[0], p2[1], stroke=INK, sw=w + sw * 2)
    s.line(p1[0], p1[1], p2[0], p2[1], stroke=color, sw=w)


def thick_polyline(s, points, color, w, sw=OUT):
    s.polyline(points, stroke=INK, sw=w + sw * 2)
    s.polyline(points, stroke=color, sw=w)


# ---------------------------------------------------------------------------------------------
# Currency and rewards
# ---------------------------------------------------------------------------------------------


def ic_coin():
    s = Svg()
    s.shadow(64, 116, 40, 6)
    s.circle(64, 70, 50, fill=GOLD_DK, stroke=INK, sw=OUT)
    s.circle(64, 61, 50, fill=s.lin([(0, "#ffe680"), (0.6, GOLD), (1, "#f2a72a")]))
    s.path(crescent_d(64, 61, 50, 50, -7, -9, 1.0), fill="#f0a32a", opacity=0.8)
    s.circle(64, 61, 36, fill=s.lin([(0, "#ffb62e"), (1, "#ffe07a")]), stroke="#d9891c", sw=4)
    s.poly(star_points(64, 62, 22, 10), fill="#fff0a8", stroke="#d9891c", sw=3.5)
    s.gloss(40, 34, 12, 6, opacity=0.8)
    s.circle(64, 61, 50, stroke=INK, sw=OUT)
    s.sparkle(104, 22, 10)
    return s


def ic_gem():
    s = Svg()
    s.shadow(64, 116, 34, 6)
    top = 26
    mid = 50
    L, R, cx, bot = 16, 112, 64, 110
    tl, tr = 42, 86
    ml, mr = 50, 78
    base = "#ff3d9a"
    facets = [
        ([(L, mid), (tl, top), (ml, mid)], lighten(base, 0.45)),
        ([(tl, top), (tr, top), (mr, mid), (ml, mid)], lighten(base, 0.65)),
        ([(tr, top), (R, mid), (mr, mid)], lighten(base, 0.2)),
        ([(L, mid), (ml, mid), (cx, bot)], lighten(base, 0.15)),
        ([(ml, mid), (mr, mid), (cx, bot)], lighten(base, 0.35)),
        ([(mr, mid), (R, mid), (cx, bot)], darken(base, 0.12)),
    ]
    for p, c in facets:
        s.poly(p, fill=c)
    for p, _c in facets:
        s.poly(p, stroke=darken(base, 0.35), sw=2.2, opacity=0.7)
    s.poly([(48, 30), (60, 30), (52, 44)], fill=WHITE, opacity=0.85)
    s.poly([(L, mid), (tl, top), (tr, top), (R, mid), (cx, bot)], stroke=INK, sw=OUT)
    s.sparkle(100, 26, 10)
    s.sparkle(26, 92, 6, opacity=0.9)
    return s


def _star(color, hi, lo, line):
    s = Svg()
    p = star_points(64, 67, 58, 28)
    s.poly(p, fill=s.lin([(0, hi), (0.55, color), (1, lo)]), stroke=INK, sw=OUT + 1)
    s.poly(star_points(64, 70, 34, 16), fill=lighten(color, 0.35), opacity=0.55)
    s.poly(p, stroke=line, sw=2.5, opacity=0.0)
    s.gloss(46, 44, 9, 5, rot=-40, opacity=0.85)
    return s


def star_on():
    return _star("#ffcf3a", "#fff08a", "#f29a1c", "#d9891c")


def star_white():
    # Tinted by the card widget: white body, cool grey shade, ink outline.
    return _star("#f4f2fa", "#ffffff", "#cfcbe0", "#bcb6d4")


def ic_essence():
    s = Svg()
    s.shadow(64, 118, 34, 5)
    # Flask: round bottom, neck, cork.
    s.rect(54, 14, 20, 16, rx=4, fill="#c98a52", stroke=INK, sw=OUT)
    body = "M52 30 H76 V48 A36 36 0 1 1 52 48 Z"
    s.path(body, fill=s.lin([(0, "#f3e9ff"), (1, "#d7c6f5")]))
    liquid = "M30 76 Q46 68 64 76 Q82 84 98 76 A34 34 0 0 1 30 76 Z"
    s.path(liquid, fill=s.lin([(0, "#c86bff"), (1, "#7a2de0")]))
    s.circle(50, 90, 4, fill=WHITE, opacity=0.7)
    s.circle(72, 98, 3, fill=WHITE, opacity=0.6)
    s.circle(80, 84, 2.5, fill=WHITE, opacity=0.6)
    s.ellipse(44, 62, 6, 12, fill=WHITE, opacity=0.7, rot=25)
    s.path(body, stroke=INK, sw=OUT)
    s.line(50, 30, 78, 30, stroke=INK, sw=OUT)
    s.sparkle(102, 28, 11, color="#ffe66b")
    s.sparkle(24, 34, 7, color="#ffe66b")
    return s


def ic_material():
    s = Svg()
    s.shadow(64, 114, 48, 6)

    def ingot(x, y, w, c):
        top = [(x + 8, y), (x + w - 8, y), (x + w, y + 10), (x, y + 10)]
        front = [(x, y + 10), (x + w, y + 10), (x + w - 3, y + 28), (x + 3, y + 28)]
        s.poly(front, fill=s.lin([c, shade_of(c, 0.18)]))
        s.poly(top, fill=lighten(c, 0.45))
        s.rect(x + 10, y + 14, w * 0.35, 4, rx=2, fill=WHITE, opacity=0.6)
        s.poly([(x + 8, y), (x + w - 8, y), (x + w, y + 10), (x + w - 3, y + 28), (x + 3, y + 28), (x, y + 10)], stroke=INK, sw=OUT)
        s.line(x, y + 10, x + w, y + 10, stroke=INK, sw=3)

    ingot(12, 78, 50, "#8fb4d9")
    ingot(66, 78, 50, "#8fb4d9")
    ingot(38, 48, 52, "#ffc84a")
    s.sparkle(96, 38, 10)
    return s


def ic_chest_base(body, band, dark, gemc=None, planks=False):
    s = Svg()
    s.shadow(64, 114, 50, 6)
    # Box
    s.rect(16, 58, 96, 52, rx=8, fill=s.lin([body, shade_of(body, 0.2)]))
    if planks:
        for y in (76, 94):
            s.line(20, y, 108, y, stroke=dark, sw=3, opacity=0.7)
    s.rect(16, 58, 96, 52, rx=8, stroke=INK, sw=OUT)
    # Lid
    lid = "M14 62 V46 Q14 20 64 20 Q114 20 114 46 V62 Z"
    s.path(lid, fill=s.lin([lighten(body, 0.2), body]))
    if planks:
        s.path("M18 40 Q64 30 110 40", stroke=dark, sw=3, opacity=0.7)
    s.ellipse(42, 34, 12, 5, fill=WHITE, opacity=0.4, rot=-12)
    s.path(lid, stroke=INK, sw=OUT)
    # Bands
    for x in (30, 98):
        s.rect(x - 7, 22, 14, 88, rx=3, fill=s.lin([lighten(band, 0.3), band]), stroke=INK, sw=3.5)
    s.rect(12, 56, 104, 10, rx=4, fill=band, stroke=INK, sw=3.5)
    # Lock
    s.rect(50, 52, 28, 32, rx=7, fill=s.lin([lighten(band, 0.35), band]), stroke=INK, sw=OUT)
    s.circle(64, 64, 4.5, fill=INK)
    s.poly([(61, 66), (67, 66), (68, 76), (60, 76)], fill=INK)
    if gemc:
        s.poly([(64, 24), (72, 32), (64, 42), (56, 32)], fill=gemc, stroke=INK, sw=3)
        s.poly([(64, 27), (68, 32), (64, 32)], fill=WHITE, opacity=0.7)
    s.sparkle(108, 18, 9)
    return s


def ic_chest():
    return ic_chest_base("#b06a35", "#ffc23d", "#7a4420", planks=True)


def ic_chest2():
    return ic_chest_base("#8a4dff", "#ffc93c", "#5a2dc0", gemc="#ff4f9a")


# The food chests' tier pictures: one chest per tier, from plain wood to the crowned red
# Super Souvlaki chest (body, band, plank colour, gem).
CHEST_TIER_LOOKS = {
    "chest_common": ("#b08a5a", "#d9c39a", "#7a5a34", None),
    "chest_tasty": ("#4fa34a", "#ffd25a", "#2f6f2c", None),
    "chest_gourmet": ("#3f86d6", "#ffd25a", "#24569a", "#7fe0ff"),
    "chest_deluxe": ("#8a4dff", "#ffc93c", "#5a2dc0", "#ff7ad9"),
    "chest_legendary": ("#e0a21e", "#fff0a0", "#9a6a10", "#ff5a4d"),
    "chest_souvlaki": ("#e0392f", "#ffd84a", "#8a1a14", "#fff0a0"),
}


def chest_tier(name):
    body, band, dark, gem = CHEST_TIER_LOOKS[name]
    return lambda: ic_chest_base(body, band, dark, gemc=gem, planks=gem is None)


def ic_key():
    s = Svg()
    s.shadow(70, 116, 36, 5)
    with s.group("rotate(-45 64 64)"):
        c = "#ffc93c"
        s.rect(57, 44, 14, 72, rx=5, fill=s.lin([lighten(c, 0.3), c], 0, 0, 1, 0), stroke=INK, sw=OUT)
        s.rect(69, 88, 16, 9, rx=2, fill=c, stroke=INK, sw=4)
        s.rect(69, 103, 13, 9, rx=2, fill=c, stroke=INK, sw=4)
        s.rect(57, 44, 14, 72, rx=5, fill=s.lin([lighten(c, 0.3), c], 0, 0, 1, 0))
        s.rect(57, 44, 14, 72, rx=5, stroke=INK, sw=OUT)
        s.circle(64, 30, 24, fill=s.vgrad(c), stroke=INK, sw=OUT)
        s.circle(64, 30, 10, fill="#3a3355", stroke=INK, sw=4)
        s.ellipse(52, 20, 6, 3.5, fill=WHITE, opacity=0.75, rot=-30)
    s.sparkle(102, 28, 9)
    return s


def ic_ball():
    s = Svg()
    s.shadow(64, 116, 38, 6)
    c = "#ff4f9a"
    s.circle(64, 62, 48, fill=s.vgrad(c))
    s.path("M20 50 Q64 30 108 50 L110 66 Q64 46 18 66 Z", fill=WHITE, opacity=0.95)
    s.path(crescent_d(64, 62, 48, 48, -8, -10), fill=shade_of(c, 0.2), opacity=0.6)
    s.poly(star_points(64, 82, 14, 6.5), fill="#ffe45c", stroke=INK, sw=3)
    s.gloss(44, 36, 11, 6)
    s.circle(64, 62, 48, stroke=INK, sw=OUT)
    return s


def ic_flag():
    s = Svg()
    s.ellipse(40, 114, 24, 7, fill="#6fcf5a", stroke=INK, sw=4)
    s.rect(33, 16, 9, 100, rx=4, fill=s.lin([lighten(WOOD, 0.3), WOOD], 0, 0, 1, 0), stroke=INK, sw=4.5)
    flag = "M42 22 C58 12 76 32 108 20 L108 68 C78 80 60 58 42 68 Z"
    s.path(flag, fill=s.lin([(0, "#ff6b6b"), (1, "#e8303a")], 0, 0, 1, 0.4))
    s.path("M42 56 C60 46 78 68 108 56 L108 68 C78 80 60 58 42 68 Z", fill=darken(RED, 0.2), opacity=0.5)
    s.poly(star_points(74, 44, 14, 6.5, rot=-80), fill="#ffe45c", stroke=INK, sw=3)
    s.path(flag, stroke=INK, sw=OUT)
    s.circle(37.5, 14, 8, fill=s.vgrad(GOLD), stroke=INK, sw=4)
    return s


# ---------------------------------------------------------------------------------------------
# Tools and screens
# ---------------------------------------------------------------------------------------------


def _pick(head, head_dk, handle, gem=None):
    s = Svg()
    s.shadow(64, 118, 34, 5)
    with s.group("rotate(42 64 68)"):
        s.rect(57, 32, 14, 90, rx=6, fill=s.lin([lighten(handle, 0.25), handle, darken(handle, 0.2)], 0, 0, 1, 0), stroke=INK, sw=OUT)
        s.line(60, 60, 68, 56, stroke=darken(handle, 0.35), sw=2.5)
        s.line(60, 84, 68, 80, stroke=darken(handle, 0.35), sw=2.5)
        d = "M6 52 Q64 -12 122 52 Q112 48 102 44 Q64 28 26 44 Q16 48 6 52 Z"
        s.path(d, fill=s.lin([lighten(head, 0.35), head, head_dk]))
        s.path("M22 38 Q64 4 106 38 Q64 14 22 38 Z", fill=WHITE, opacity=0.5)
        s.path(d, stroke=INK, sw=OUT)
        s.rect(52, 18, 24, 26, rx=6, fill=s.vgrad(head_dk), stroke=INK, sw=OUT)
        if gem:
            s.poly([(64, 24), (71, 31), (64, 38), (57, 31)], fill=gem, stroke=INK, sw=2.5)
    return s


def ic_pick():
    return _pick("#d5deea", "#8e9bb3", "#b8733e")


def ic_pick_deep():
    return _pick("#8d6bd6", "#4a2f8a", "#6b4426", gem="#5fe8ff")


def ic_anvil():
    s = Svg()
    s.shadow(64, 112, 50, 6)
    c = "#6f7a96"
    d = (
        "M10 36 Q40 40 48 36 L112 36 Q118 36 118 42 L118 50 Q118 56 112 56 L98 58 Q88 60 86 70 "
        "L86 80 L100 96 Q102 104 94 104 L34 104 Q26 104 28 96 L42 80 L42 70 Q40 60 30 58 Q14 54 10 36 Z"
    )
    s.path(d, fill=s.lin([(0, lighten(c, 0.35)), (0.4, c), (1, darken(c, 0.25))]))
    s.path("M16 40 Q40 44 50 40 L110 40 L110 46 L50 46 Q30 48 16 40 Z", fill=WHITE, opacity=0.45)
    s.path(d, stroke=INK, sw=OUT)
    s.line(42, 80, 86, 80, stroke=INK, sw=3)
    # Sparks from the last hammer blow
    s.sparkle(92, 20, 11, color="#ffe45c")
    s.sparkle(108, 30, 6, color="#ffb020")
    s.sparkle(74, 24, 6, color="#ffb020")
    return s


def ic_cog():
    s = Svg()
    c = "#8ea2c0"
    n = 8
    p = []
    for i in range(n * 4):
        a = 2 * math.pi * i / (n * 4) - math.pi / (n * 4) * 1.5
        r = 54 if (i % 4) in (1, 2) else 42
        p.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    s.poly(p, fill=s.vgrad(c, 0.3, 0.2), stroke=INK, sw=OUT)
    s.circle(64, 64, 30, fill=lighten(c, 0.25), stroke=INK, sw=3.5)
    s.circle(64, 64, 13, fill="#3a3355", stroke=INK, sw=OUT)
    s.ellipse(48, 48, 9, 5, fill=WHITE, opacity=0.6, rot=-40)
    return s


def ic_cutlery():
    s = Svg()
    s.shadow(64, 118, 40, 5)
    metal = s.lin([(0, "#ffffff"), (0.5, STEEL), (1, "#9aa6bd")], 0, 0, 1, 0)
    handle = "#ff8c42"
    # Fork
    with s.group("rotate(28 64 70)"):
        s.rect(58, 62, 12, 58, rx=6, fill=s.vgrad(handle), stroke=INK, sw=OUT)
        s.rect(60, 50, 8, 16, fill=STEEL, stroke=INK, sw=3.5)
        d = "M44 12 L44 40 Q44 54 58 54 L70 54 Q84 54 84 40 L84 12 L77 12 L77 34 L71 34 L71 12 L57 12 L57 34 L51 34 L51 12 Z"
        s.path(d, fill=metal, stroke=INK, sw=OUT)
    # Knife
    with s.group("rotate(-28 64 70)"):
        s.rect(57, 64, 14, 56, rx=6, fill=s.vgrad(handle), stroke=INK, sw=OUT)
        s.circle(64, 80, 2.5, fill=INK)
        s.circle(64, 100, 2.5, fill=INK)
        d = "M58 66 L58 18 Q58 8 66 8 Q80 16 78 50 L76 66 Z"
        s.path(d, fill=metal, stroke=INK, sw=OUT)
        s.line(63, 20, 63, 58, stroke=WHITE, sw=3, opacity=0.8)
    return s


def ic_cards():
    s = Svg()
    s.shadow(64, 118, 44, 5)
    cards = [(-20, "#8a4dff", "star"), (0, "#3fc5e8", "heart"), (20, "#fff4dc", "gem")]
    for rot, c, sym in cards:
        with s.group("rotate(%d 64 118)" % rot):
            s.rect(36, 22, 56, 78, rx=9, fill=s.vgrad(c, 0.2, 0.1), stroke=INK, sw=OUT)
            s.rect(43, 29, 42, 64, rx=6, stroke=WHITE if c != "#fff4dc" else "#f0c96a", sw=3, opacity=0.8)
            if sym == "star":
                s.poly(star_points(64, 62, 15, 7), fill="#ffe45c", stroke=INK, sw=3)
            elif sym == "heart":
                s.path(heart_d(64, 62, 15), fill="#ff4f7a", stroke=INK, sw=3)
            else:
                s.poly([(64, 44), (80, 62), (64, 80), (48, 62)], fill=PINK, stroke=INK, sw=3.5)
                s.poly([(64, 50), (72, 60), (64, 60)], fill=WHITE, opacity=0.75)
    return s


def heart_d(cx, cy, r):
    """A plump heart centred near (cx, cy), about 2r wide."""
    return (
        "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
        % tuple(
            f(v)
            for v in (
                cx, cy + r * 0.95,
                cx - r * 0.35, cy + r * 0.65, cx - r * 1.05, cy + r * 0.15, cx - r * 1.0, cy - r * 0.35,
                cx - r * 0.95, cy - r * 0.95, cx - r * 0.2, cy - r * 1.05, cx, cy - r * 0.45,
                cx + r * 0.2, cy - r * 1.05, cx + r * 0.95, cy - r * 0.95, cx + r * 1.0, cy - r * 0.35,
                cx + r * 1.05, cy + r * 0.15, cx + r * 0.35, cy + r * 0.65, cx, cy + r * 0.95,
            )
        )
    )


def capsule():
    s = Svg(256, 128)
    s.shadow(64, 118, 40, 6)
    with s.group("rotate(-14 64 66)"):
        top = "M14 66 A50 50 0 0 1 114 66 Z"
        bot = "M14 66 A50 50 0 0 0 114 66 Z"
        s.path(top, fill=s.lin([(0, "#f2fdff"), (1, "#a9e6f7")]))
        # The prize showing through the clear dome
        s.poly(star_points(66, 50, 26, 12, rot=-80), fill=s.vgrad("#ffd23f"), stroke=INK, sw=4)
        s.path(bot, fill=s.lin([(0, "#ff7ac0"), (1, "#e0307e")]))
        s.path(crescent_d(64, 66, 50, 50, -8, -10), fill="#c0206a", opacity=0.35)
        s.path("M24 40 Q36 22 58 18", stroke=WHITE, sw=8, opacity=0.85)
        s.circle(72, 20, 3.5, fill=WHITE, opacity=0.85)
        s.ellipse(36, 86, 8, 4, fill=WHITE, opacity=0.45, rot=30)
        s.rect(11, 60, 106, 12, rx=6, fill=s.lin([WHITE, "#d8d4ea"]), stroke=INK, sw=4)
        s.circle(64, 66, 50, stroke=INK, sw=OUT)
    s.sparkle(110, 20, 10)
    s.sparkle(18, 24, 6)
    return s


def pot():
    s = Svg(256, 128)
    s.shadow(64, 118, 46, 6)
    c = "#ff6a3d"
    # Steam
    for x, h in ((46, 14), (64, 8), (82, 14)):
        s.path("M%s %s q-7 -8 0 -14 q7 -6 0 -14" % (x, h + 14), stroke=WHITE, sw=5, opacity=0.85)
    # Handles
    s.rect(4, 62, 22, 14, rx=7, fill="#3a3355", stroke=INK, sw=4.5)
    s.rect(102, 62, 22, 14, rx=7, fill="#3a3355", stroke=INK, sw=4.5)
    body = "M20 56 L108 56 L104 96 Q102 112 86 112 L42 112 Q26 112 24 96 Z"
    s.path(body, fill=s.lin([(0, lighten(c, 0.2)), (0.6, c), (1, shade_of(c, 0.25))]))
    s.path("M88 60 L104 60 L100 96 Q98 108 86 108 Q96 96 88 60 Z", fill=shade_of(c, 0.2), opacity=0.7)
    s.rect(32, 66, 8, 30, rx=4, fill=WHITE, opacity=0.45)
    s.path(body, stroke=INK, sw=OUT)
    # Lid
    lid = "M18 58 Q20 28 64 26 Q108 28 110 58 Z"
    s.path(lid, fill=s.lin([(0, "#ffd36b"), (1, "#f0a030")]))
    s.path("M30 48 Q44 34 64 32", stroke=WHITE, sw=5, opacity=0.7)
    s.path(lid, stroke=INK, sw=OUT)
    s.rect(14, 54, 100, 10, rx=5, fill="#f0a030", stroke=INK, sw=4.5)
    s.circle(64, 22, 8, fill=s.vgrad("#ff6a3d"), stroke=INK, sw=4.5)
    # Glint
    s.sparkle(100, 86, 9)
    return s


def pu_saltpepper():
    s = Svg()
    s.shadow(64, 118, 48, 5)

    def shaker(cx, rot, glass, cap, grain):
        with s.group("rotate(%d %s 110)" % (rot, cx)):
            s.rect(cx - 17, 22, 34, 26, rx=10, fill=s.vgrad(cap), stroke=INK, sw=OUT)
            for dx in (-7, 0, 7):
                s.circle(cx + dx, 31, 2.4, fill=INK)
            s.rect(cx - 22, 44, 44, 68, rx=16, fill=s.lin([(0, lighten(glass, 0.25)), (1, darken(glass, 0.08))]))
            for gx, gy in ((-8, 70), (6, 64), (-2, 84), (9, 92), (-10, 96), (3, 102)):
                s.circle(cx + gx, gy, 2.6, fill=grain)
            s.rect(cx - 15, 52, 7, 30, rx=3.5, fill=WHITE, opacity=0.6)
            s.rect(cx - 22, 44, 44, 68, rx=16, stroke=INK, sw=OUT)

    shaker(42, -8, "#f7f1e6", "#c9d2e0", "#b4bfd2")
    shaker(86, 8, "#5b4c6b", "#ffc93c", "#2a2130")
    return s


def pu_arcade():
    s = Svg()
    s.shadow(64, 116, 50, 6)
    # Stick
    s.rect(58, 30, 12, 50, rx=5, fill=s.lin([WHITE, "#9aa6bd"], 0, 0, 1, 0), stroke=INK, sw=4.5)
    s.circle(64, 28, 18, fill=s.vgrad(RED))
    s.path(crescent_d(64, 28, 18, 18, -3, -4), fill=shade_of(RED, 0.2), opacity=0.8)
    s.ellipse(57, 21, 6, 4, fill=WHITE, opacity=0.8, rot=-30)
    s.circle(64, 28, 18, stroke=INK, sw=OUT)
    # Base
    s.path("M12 86 Q12 70 28 70 L100 70 Q116 70 116 86 L116 96 Q116 110 100 110 L28 110 Q12 110 12 96 Z", fill=s.vgrad("#4a3880"), stroke=INK, sw=OUT)
    s.ellipse(64, 76, 18, 5, fill=INK, opacity=0.45)
    s.rect(18, 72, 92, 6, rx=3, fill=WHITE, opacity=0.2)
    for x, c in ((30, "#ffe45c"), (98, "#5fd4e8")):
        s.circle(x, 88, 8, fill=c, stroke=INK, sw=3.5)
    s.sparkle(104, 30, 9, color="#ffe45c")
    return s


def ic_home2():
    s = Svg()
    s.shadow(64, 116, 50, 6)
    s.rect(80, 18, 14, 30, rx=2, fill="#c86a4a", stroke=INK, sw=4.5)
    s.rect(26, 56, 76, 56, rx=6, fill=s.vgrad(CREAM, 0.1, 0.1), stroke=INK, sw=OUT)
    s.path("M10 64 L64 18 L118 64 Q120 72 112 72 L16 72 Q8 72 10 64 Z", fill=s.lin([(0, "#ff7a6b"), (1, "#e8403a")]), stroke=INK, sw=OUT)
    s.path("M26 62 L64 30 L102 62", stroke=WHITE, sw=4, opacity=0.35)
    s.path("M54 112 V92 A10 10 0 0 1 74 92 V112 Z", fill=s.vgrad("#a8683a"), stroke=INK, sw=4.5)
    s.circle(70, 100, 2, fill=INK)
    s.rect(34, 80, 14, 14, rx=3, fill="#8fe0ff", stroke=INK, sw=3.5)
    s.rect(80, 80, 14, 14, rx=3, fill="#8fe0ff", stroke=INK, sw=3.5)
    return s


def ic_town():
    s = Svg()
    s.shadow(64, 118, 52, 5)
    s.rect(16, 40, 96, 74, rx=6, fill=s.vgrad("#ffe3b0", 0.1, 0.1), stroke=INK, sw=OUT)
    # Sign on the roof
    s.rect(30, 10, 68, 24, rx=8, fill=s.vgrad(PURPLE), stroke=INK, sw=OUT)
    s.poly(star_points(64, 22, 8, 3.6), fill="#ffe45c")
    s.circle(44, 22, 3, fill="#ffe45c")
    s.circle(84, 22, 3, fill="#ffe45c")
    # Awning stripes
    n = 6
    w = 104 / n
    for i in range(n):
        x = 12 + i * w
        c = RED if i % 2 == 0 else WHITE
        s.path("M%s 38 L%s 38 L%s 56 Q%s 64 %s 56 Z" % (f(x), f(x + w), f(x + w), f(x + w / 2), f(x)), fill=c)
    for i in range(n):
        x = 12 + i * w
        s.path("M%s 56 Q%s 64 %s 56" % (f(x), f(x + w / 2), f(x + w)), stroke=INK, sw=3.5)
    s.rect(12, 34, 104, 6, rx=3, fill="#e8303a", stroke=INK, sw=3.5)
    s.path("M12 38 L12 56 M116 38 L116 56", stroke=INK, sw=3.5)
    # Door and window
    s.path("M52 114 V84 Q52 76 60 76 H68 Q76 76 76 84 V114 Z", fill=s.vgrad("#3a8dff"), stroke=INK, sw=4.5)
    s.rect(22, 72, 22, 22, rx=4, fill="#9fe8ff", stroke=INK, sw=4)
    s.rect(84, 72, 22, 22, rx=4, fill="#9fe8ff", stroke=INK, sw=4)
    s.line(27, 88, 36, 78, stroke=WHITE, sw=3)
    s.line(89, 88, 98, 78, stroke=WHITE, sw=3)
    return s


def ic_plaza():
    s = Svg()
    s.shadow(64, 118, 52, 5)
    # Circus tent
    s.path("M14 110 L22 60 L106 60 L114 110 Z", fill=s.vgrad(CREAM, 0.05, 0.12), stroke=INK, sw=OUT)
    for i, x in enumerate((22, 50, 78)):
        s.path("M%d 60 L%d 60 L%d 110 L%d 110 Z" % (x, x + 14, x + 12, x - 4), fill=RED if i % 2 == 0 else "#2ec4b6", opacity=0.95)
    s.path("M14 110 L22 60 L106 60 L114 110 Z", stroke=INK, sw=OUT)
    s.path("M50 110 V86 Q64 72 78 86 V110 Z", fill="#3a3355", stroke=INK, sw=4)
    roof = "M10 62 L64 20 L118 62 Q64 74 10 62 Z"
    s.path(roof, fill=s.lin([(0, "#ff6b6b"), (1, "#e8303a")]))
    for x in (30, 64, 98):
        s.path("M64 20 L%d 66 L%d 66 Z" % (x - 6, x + 6), fill=WHITE, opacity=0.9)
    s.path(roof, stroke=INK, sw=OUT)
    s.line(64, 20, 64, 4, stroke=INK, sw=4)
    s.path("M64 4 L84 9 L64 15 Z", fill="#ffe45c", stroke=INK, sw=3.5)
    for x in (20, 42, 64, 86, 108):
        s.circle(x, 64 + (0 if x in (20, 108) else 4), 3.5, fill="#ffe45c", stroke=INK, sw=2)
    return s


def ic_friends():
    s = Svg()
    s.shadow(64, 118, 52, 5)

    def bust(cx, cy, c, skin):
        s.path("M%s 118 Q%s %s %s %s Q%s %s %s 118 Z" % (f(cx - 30), f(cx - 30), f(cy + 22), f(cx), f(cy + 22), f(cx + 30), f(cy + 22), f(cx + 30)), fill=s.vgrad(c), stroke=INK, sw=OUT)
        s.ball(cx, cy, 24, color=skin)
        s.ellipse(cx - 8, cy + 2, 3.5, 5, fill=INK)
        s.ellipse(cx + 8, cy + 2, 3.5, 5, fill=INK)
        s.path("M%s %s Q%s %s %s %s" % (f(cx - 8), f(cy + 11), f(cx), f(cy + 18), f(cx + 8), f(cy + 11)), stroke=INK, sw=3.5)
        s.circle(cx - 15, cy + 10, 4, fill="#ff7aa8", opacity=0.6)
        s.circle(cx + 15, cy + 10, 4, fill="#ff7aa8", opacity=0.6)

    bust(84, 50, BLUE, "#8fd3ff")
    bust(44, 62, ORANGE, "#ffd27a")
    s.path(heart_d(104, 18, 10), fill="#ff4f7a", stroke=INK, sw=3.5)
    return s


def ic_dinner():
    s = Svg()
    s.shadow(64, 116, 54, 6)
    s.ellipse(64, 100, 58, 13, fill=s.vgrad("#f4f2fa"), stroke=INK, sw=OUT)
    dome = "M16 96 Q16 36 64 34 Q112 36 112 96 Z"
    s.path(dome, fill=s.lin([(0, "#ffffff"), (0.4, STEEL), (1, "#8f9cb6")], 0, 0, 1, 0.6))
    s.path("M30 84 Q30 52 56 44", stroke=WHITE, sw=7, opacity=0.8)
    s.path(dome, stroke=INK, sw=OUT)
    s.rect(12, 90, 104, 9, rx=4.5, fill="#9aa6bd", stroke=INK, sw=4)
    s.circle(64, 30, 8, fill=s.vgrad(GOLD), stroke=INK, sw=4.5)
    s.sparkle(100, 24, 10, color="#ffe45c")
    s.sparkle(24, 30, 6, color="#ffe45c")
    return s


def ic_frozen():
    s = Svg()
    s.shadow(64, 116, 44, 5)
    c = "#9fe4ff"
    with s.group("rotate(-8 64 64)"):
        s.rect(16, 18, 96, 92, rx=18, fill=s.lin([(0, "#e6fbff"), (0.5, c), (1, "#5cc0ee")]))
        s.path("M24 40 Q24 26 38 26 L90 26", stroke=WHITE, sw=7, opacity=0.8)
        for a in range(0, 180, 60):
            x = 34 * math.cos(math.radians(a + 90))
            y = 34 * math.sin(math.radians(a + 90))
            s.line(64 - x, 64 - y, 64 + x, 64 + y, stroke=WHITE, sw=7)
            for sgn in (1, -1):
                bx, by = 64 + sgn * x * 0.62, 64 + sgn * y * 0.62
                for turn in (40, -40):
                    ang = math.atan2(sgn * y, sgn * x) + math.radians(180 + turn)
                    s.line(bx, by, bx + 12 * math.cos(ang), by + 12 * math.sin(ang), stroke=WHITE, sw=5)
        s.circle(64, 64, 6, fill=WHITE)
        s.rect(16, 18, 96, 92, rx=18, stroke=INK, sw=OUT)
    return s


def ic_breaker():
    s = Svg()
    s.shadow(64, 120, 40, 4)
    cols = ["#ff5d5d", "#ffb020", "#3cc46b", "#3a8dff", "#b56bff"]
    for row in range(2):
        for i in range(4):
            x = 8 + i * 29 + (row * 14 if row else 0)
            if row and i == 3:
                continue
            c = cols[(i + row * 2) % 5]
            s.rect(x, 12 + row * 22, 26, 18, rx=5, fill=s.vgrad(c, 0.25, 0.15), stroke=INK, sw=4)
            s.rect(x + 5, 16 + row * 22, 10, 3.5, rx=1.8, fill=WHITE, opacity=0.6)
    s.ball(78, 76, 12, color="#ffe45c", sw=4.5)
    s.path("M70 82 L50 94", stroke=WHITE, sw=4, opacity=0.5)
    s.rect(18, 100, 72, 16, rx=8, fill=s.vgrad("#5fd4e8"), stroke=INK, sw=OUT)
    s.rect(26, 103, 26, 4, rx=2, fill=WHITE, opacity=0.7)
    return s


def ic_blockfall():
    s = Svg()
    s.shadow(64, 120, 50, 4)

    def block(x, y, c, face=False):
        s.rect(x, y, 26, 26, rx=7, fill=s.vgrad(c, 0.25, 0.18), stroke=INK, sw=4.5)
        s.rect(x + 5, y + 4, 10, 4, rx=2, fill=WHITE, opacity=0.65)
        if face:
            s.circle(x + 9, y + 14, 2.3, fill=INK)
            s.circle(x + 17, y + 14, 2.3, fill=INK)
            s.path("M%d %d q4 3.5 8 0" % (x + 9, y + 19), stroke=INK, sw=2.4)

    # The stack on the floor, one gap left for the falling piece
    for i, c in enumerate(("#ff8c42", "#3a8dff", None, "#ffc93c")):
        if c:
            block(10 + i * 27, 92, c, face=(i == 0))
    block(10, 65, "#ff4f9a")
    block(91, 65, "#3cc46b", face=True)
    # The falling T piece
    for x, y in ((37, 20), (64, 20), (91, 20), (64, 47)):
        block(x - 27 + 13, y - 6, "#b56bff", face=(x, y) == (64, 47))
    for x in (38, 64, 90):
        s.line(x, 2, x, 8, stroke=WHITE, sw=4, opacity=0.75)
    return s


# ---------------------------------------------------------------------------------------------
# Bubbles and faces
# ---------------------------------------------------------------------------------------------


def bub_bg():
    s = Svg()
    d = (
        "M46 8 H82 A38 38 0 0 1 120 46 V58 A38 38 0 0 1 82 96 H58 L28 120 L36 93 "
        "A38 38 0 0 1 8 58 V46 A38 38 0 0 1 46 8 Z"
    )
    s.path(d, fill=s.lin([(0, "#ffffff"), (0.7, "#ffffff"), (1, "#e4e0f0")]))
    s.path("M20 40 Q22 20 46 18", stroke="#e8e4f4", sw=6)
    s.path(d, stroke=INK, sw=OUT)
    return s


def _face(s, c="#ffd23f"):
    s.ball(64, 64, 54, color=c)


def bub_smile():
    s = Svg()
    _face(s)
    s.ellipse(46, 54, 7, 10, fill=INK)
    s.ellipse(82, 54, 7, 10, fill=INK)
    s.circle(44, 50, 2.5, fill=WHITE)
    s.circle(80, 50, 2.5, fill=WHITE)
    s.path("M36 74 Q64 102 92 74", stroke=INK, sw=6)
    s.ellipse(32, 74, 8, 5, fill="#ff7a6b", opacity=0.6)
    s.ellipse(96, 74, 8, 5, fill="#ff7a6b", opacity=0.6)
    return s


def bub_heart():
    s = Svg()
    d = heart_d(64, 66, 52)
    s.path(d, fill=s.lin([(0, "#ff8aa8"), (0.5, "#ff3d6e"), (1, "#d91e50")]))
    s.ellipse(38, 40, 12, 7, fill=WHITE, opacity=0.7, rot=-35)
    s.circle(52, 34, 3.5, fill=WHITE, opacity=0.7)
    s.path(d, stroke=INK, sw=OUT + 0.5)
    s.sparkle(104, 20, 10)
    return s


def bub_love():
    s = Svg()
    _face(s)
    for cx in (44, 84):
        s.path(heart_d(cx, 52, 13), fill="#ff3d6e", stroke=INK, sw=3.5)
        s.circle(cx - 5, 46, 2.5, fill=WHITE, opacity=0.8)
    s.path("M38 74 Q64 80 90 74 Q88 102 64 102 Q40 102 38 74 Z", fill="#7a2a3a", stroke=INK, sw=4.5)
    s.path("M50 94 Q64 86 78 94 Q72 102 64 102 Q56 102 50 94 Z", fill="#ff7a8a")
    s.path("M38 74 Q64 80 90 74 Q88 102 64 102 Q40 102 38 74 Z", stroke=INK, sw=4.5)
    s.ellipse(28, 76, 7, 4.5, fill="#ff7a6b", opacity=0.6)
    s.ellipse(100, 76, 7, 4.5, fill="#ff7a6b", opacity=0.6)
    return s


def bub_drool():
    s = Svg()
    _face(s)
    s.path("M34 54 Q44 44 54 54", stroke=INK, sw=6)
    s.path("M74 54 Q84 44 94 54", stroke=INK, sw=6)
    s.path("M38 70 Q64 76 90 70 Q86 98 64 98 Q42 98 38 70 Z", fill="#7a2a3a", stroke=INK, sw=4.5)
    s.path("M56 76 Q64 110 76 84 Q80 76 74 74 Z", fill="#ff7a8a", stroke=INK, sw=3.5)
    # Drool drop
    s.path("M88 82 Q92 96 96 104 A7 7 0 1 1 84 104 Q86 96 88 82 Z", fill="#8fdcff", stroke=INK, sw=3.5)
    s.circle(88, 104, 2, fill=WHITE)
    s.ellipse(28, 70, 7, 4.5, fill="#ff7a6b", opacity=0.6)
    s.ellipse(100, 66, 7, 4.5, fill="#ff7a6b", opacity=0.6)
    return s


def ic_thumb():
    s = Svg()
    skin = "#ffcf4d"
    s.rect(10, 56, 24, 58, rx=6, fill=s.vgrad("#3a8dff"), stroke=INK, sw=OUT)
    s.rect(14, 62, 6, 40, rx=3, fill=WHITE, opacity=0.4)
    with s.group("rotate(-12 60 40)"):
        s.rect(46, 10, 26, 62, rx=13, fill=s.vgrad(skin, 0.25, 0.1), stroke=INK, sw=OUT)
        s.rect(52, 16, 8, 20, rx=4, fill=WHITE, opacity=0.5)
    s.rect(32, 50, 56, 62, rx=14, fill=s.vgrad(skin, 0.2, 0.15), stroke=INK, sw=OUT)
    for i, y in enumerate((52, 67, 82, 97)):
        w = 44 - i * 3
        s.rect(70, y, w, 15, rx=7.5, fill=s.lin([lighten(skin, 0.25), skin, shade_of(skin, 0.1)]), stroke=INK, sw=4.5)
    s.circle(28, 94, 0.1, fill=INK)
    return s


def elem(base, symbol):
    s = Svg()
    s.circle(64, 64, 56, fill=s.vgrad(base, 0.3, 0.2), stroke=INK, sw=OUT)
    s.circle(64, 64, 45, stroke=lighten(base, 0.45), sw=4, opacity=0.8)
    s.ellipse(40, 32, 14, 7, fill=WHITE, opacity=0.4, rot=-35)
    symbol(s)
    return s


def elem_fire():
    def sym(s):
        d = "M64 18 Q72 36 86 46 Q100 60 96 80 Q92 104 64 106 Q36 104 32 80 Q30 62 44 52 Q44 66 52 70 Q48 46 64 18 Z"
        s.path(d, fill=s.lin([(0, "#ffe45c"), (1, "#ff8c1a")]), stroke=INK, sw=OUT)
        s.path("M64 62 Q76 74 78 86 Q78 100 64 100 Q50 100 50 88 Q50 76 64 62 Z", fill="#fff6c2")

    return elem("#ff4a2e", sym)


def elem_water():
    def sym(s):
        d = "M64 16 Q88 48 92 70 A28 28 0 0 1 36 70 Q40 48 64 16 Z"
        s.path(d, fill=s.lin([(0, "#e6f8ff"), (1, "#8fd6ff")]), stroke=INK, sw=OUT)
        s.path("M48 72 Q48 84 58 90", stroke=WHITE, sw=5)

    return elem("#2f7dff", sym)


def elem_leaf():
    def sym(s):
        d = "M30 96 Q28 44 96 28 Q104 86 44 98 Z"
        s.path(d, fill=s.lin([(0, "#d8ff8a"), (1, "#7fd33a")]), stroke=INK, sw=OUT)
        s.path("M30 100 Q52 70 86 40", stroke=INK, sw=4)
        s.path("M50 76 L46 62 M62 64 L62 50 M62 66 L76 66 M50 78 L64 80", stroke=INK, sw=3)

    return elem("#22a856", sym)


def elem_bolt():
    def sym(s):
        d = "M72 14 L34 70 L60 70 L50 114 L94 52 L68 52 L80 14 Z"
        s.path(d, fill=s.lin([(0, "#fff6a8"), (1, "#ffc21a")]), stroke=INK, sw=OUT)

    return elem("#7b3dff", sym)


def elem_heart():
    def sym(s):
        d = heart_d(64, 66, 36)
        s.path(d, fill=s.lin([(0, "#ffe0ee"), (1, "#ff9ac8")]), stroke=INK, sw=OUT)
        s.ellipse(48, 50, 7, 4, fill=WHITE, opacity=0.8, rot=-35)

    return elem("#ff3d8e", sym)


def badge_table():
    def sym(s):
        s.rect(56, 62, 16, 36, rx=3, fill=s.vgrad("#9a6238"), stroke=INK, sw=4.5)
        s.ellipse(64, 100, 22, 7, fill="#7a4a28", stroke=INK, sw=4.5)
        s.ellipse(64, 54, 40, 14, fill=s.vgrad("#d89a5e"), stroke=INK, sw=OUT)
        s.ellipse(56, 50, 16, 4, fill=WHITE, opacity=0.35)
        s.circle(64, 34, 0.1)

    return elem("#6b4426", sym)


def badge_dish():
    def sym(s):
        for x in (50, 64, 78):
            s.path("M%d 40 q-5 -6 0 -11 q5 -5 0 -11" % x, stroke=WHITE, sw=4.5)
        s.ellipse(64, 56, 38, 10, fill="#ffd08a", stroke=INK, sw=4.5)
        s.circle(52, 54, 6, fill="#ff5d5d", stroke=INK, sw=2.5)
        s.circle(72, 53, 5, fill="#7fd33a", stroke=INK, sw=2.5)
        body = "M24 58 Q26 98 64 98 Q102 98 104 58 Z"
        s.path(body, fill=s.vgrad("#ffffff", 0, 0.15))
        s.path("M36 70 Q42 86 58 90", stroke="#ff8c42", sw=4, opacity=0.6)
        s.path(body, stroke=INK, sw=OUT)

    return elem("#ff8c42", sym)


def yeti():
    s = Svg()
    fur = "#f2fbff"
    n = 18
    p = []
    for i in range(n * 2):
        a = 2 * math.pi * i / (n * 2)
        r = 58 if i % 2 == 0 else 50
        p.append((64 + r * math.cos(a), 66 + r * 0.94 * math.sin(a)))
    s.poly(p, fill=s.lin([(0, WHITE), (1, "#cfe6f5")]), stroke=INK, sw=OUT)
    # Horns
    s.path("M26 30 Q8 14 14 2 Q26 16 40 20 Z", fill="#ffe9b8", stroke=INK, sw=4.5)
    s.path("M102 30 Q120 14 114 2 Q102 16 88 20 Z", fill="#ffe9b8", stroke=INK, sw=4.5)
    face = "M26 62 Q26 30 64 30 Q102 30 102 62 Q102 100 64 102 Q26 100 26 62 Z"
    s.path(face, fill=s.vgrad("#7fb6f0", 0.25, 0.2), stroke=INK, sw=OUT)
    s.ellipse(48, 56, 8, 9, fill=WHITE, stroke=INK, sw=3.5)
    s.ellipse(80, 56, 8, 9, fill=WHITE, stroke=INK, sw=3.5)
    s.circle(50, 58, 4, fill=INK)
    s.circle(78, 58, 4, fill=INK)
    s.path("M38 44 L56 50 M90 44 L72 50", stroke=INK, sw=4.5)
    s.path("M40 74 Q64 100 88 74 Q64 82 40 74 Z", fill="#3a1e3a", stroke=INK, sw=4.5)
    s.poly([(48, 77), (54, 77), (51, 86)], fill=WHITE, stroke=INK, sw=2)
    s.poly([(74, 77), (80, 77), (77, 86)], fill=WHITE, stroke=INK, sw=2)
    s.ellipse(40, 40, 6, 3, fill=WHITE, opacity=0.5, rot=-20)
    _ = fur
    return s



# --- Card skins: small overlays shown on a card's skin picker ---------------------------------


def _skin_disc(s, base):
    s.circle(64, 64, 56, fill=s.vgrad(base, 0.3, 0.2), stroke=INK, sw=OUT)
    s.ellipse(40, 32, 14, 7, fill=WHITE, opacity=0.4, rot=-35)


def skin_cool():
    """Black sunglasses on a sky-blue disc."""
    s = Svg()
    _skin_disc(s, "#5fd4e8")
    s.path("M18 52 Q64 44 110 52", stroke=INK, sw=OUT)
    for cx in (42, 86):
        s.path("M%d 50 h32 q2 22 -16 26 q-18 -4 -16 -26 z" % (cx - 16), fill="#1b1430", stroke=INK, sw=OUT)
        s.path("M%d 56 l10 -2" % (cx - 10), stroke=WHITE, sw=4, opacity=0.7)
    return s


def skin_smart():
    """A red bow tie on a cream disc."""
    s = Svg()
    _skin_disc(s, "#f2e3c4")
    s.path("M64 64 L24 42 Q16 64 24 86 Z", fill=s.vgrad("#ff5a6e"), stroke=INK, sw=OUT)
    s.path("M64 64 L104 42 Q112 64 104 86 Z", fill=s.vgrad("#ff5a6e"), stroke=INK, sw=OUT)
    s.rect(54, 52, 20, 24, rx=7, fill=s.vgrad("#e8364f"), stroke=INK, sw=OUT)
    s.path("M30 52 Q40 56 44 62", stroke=WHITE, sw=3.5, opacity=0.6)
    return s


def skin_chosen():
    """A golden halo over a purple disc."""
    s = Svg()
    _skin_disc(s, "#7b5cd6")
    s.ellipse(64, 58, 40, 14, stroke=INK, sw=OUT + 9)
    s.ellipse(64, 58, 40, 14, stroke="#f5c542", sw=9)
    s.path("M34 54 Q50 46 70 46", stroke="#fff3b0", sw=3.5)
    s.sparkle(100, 92, 9)
    s.sparkle(28, 96, 6)
    return s


ICONS = {
    "skin_cool": skin_cool,
    "skin_smart": skin_smart,
    "skin_chosen": skin_chosen,
    "ic_coin": ic_coin,
    "ic_gem": ic_gem,
    "star_on": star_on,
    "star_white": star_white,
    "ic_flag": ic_flag,
    "ic_pick": ic_pick,
    "ic_pick_deep": ic_pick_deep,
    "ic_thumb": ic_thumb,
    "ic_cutlery": ic_cutlery,
    "ic_cards": ic_cards,
    "capsule": capsule,
    "pot": pot,
    "ic_chest": ic_chest,
    "ic_chest2": ic_chest2,
    **{name: chest_tier(name) for name in CHEST_TIER_LOOKS},
    "ic_ball": ic_ball,
    "bub_bg": bub_bg,
    "bub_smile": bub_smile,
    "bub_heart": bub_heart,
    "bub_love": bub_love,
    "bub_drool": bub_drool,
    "yeti": yeti,
    "pu_saltpepper": pu_saltpepper,
    "pu_arcade": pu_arcade,
    "ic_material": ic_material,
    "ic_key": ic_key,
    "ic_home2": ic_home2,
    "ic_frozen": ic_frozen,
    "ic_friends": ic_friends,
    "ic_anvil": ic_anvil,
    "elem_fire": elem_fire,
    "elem_water": elem_water,
    "elem_leaf": elem_leaf,
    "elem_bolt": elem_bolt,
    "elem_heart": elem_heart,
    "badge_table": badge_table,
    "badge_dish": badge_dish,
    "ic_town": ic_town,
    "ic_plaza": ic_plaza,
    "ic_essence": ic_essence,
    "ic_dinner": ic_dinner,
    "ic_cog": ic_cog,
    "ic_breaker": ic_breaker,
    "ic_blockfall": ic_blockfall,
}
