"""Food pictures: one drawing per food archetype, each with colour variations.

`draw_dish(kind, rng)` draws archetype `kind` with colours picked by the generator, so a seeded
generator per dish id gives every dish its own look. `pick_kind(name, hint, rng)` chooses the
archetype from the words of a dish's name and visual hint.
"""

import math

from icons_ui import heart_d
from svgkit import (
    best_keyword,
    INK,
    INNER,
    OUT,
    WHITE,
    Svg,
    crescent_d,
    darken,
    f,
    lighten,
    shade_of,
    smooth_d,
    star_points,
)

BREAD = "#e9a54e"
BREAD_DK = "#c47a2c"
CHEESE = "#ffd23f"
LETTUCE = "#7fd33a"
TOMATO = "#ff4d3d"
MEAT = "#8a4a2a"
RICE = "#fbf8f0"
NORI = "#2d4a3a"
CHOC = "#7a4327"

ICINGS = ["#ff8fc7", "#7a4327", "#8ff0c8", "#ffe27a", "#9fd0ff", "#c49bff", "#ffffff"]
SPRINKLES = ["#ff4f7a", "#3a8dff", "#ffe45c", "#3cc46b", "#ffffff", "#b56bff"]
DRINKS = ["#ff8c42", "#ff4f7a", "#7fd33a", "#b56bff", "#5fd4e8", "#c98a52", "#ffd23f"]
FLAVOURS = ["#ff9ac8", "#fff0d0", "#7a4327", "#9fe8c0", "#ffe27a", "#c49bff", "#ff7a6b"]


def _choice(rng, seq):
    return seq[rng.randrange(len(seq))]


def _sprinkles(s, rng, cx, cy, rx, ry, n=9, avoid=0.0):
    for _ in range(n):
        for _try in range(12):
            a = rng.uniform(0, 2 * math.pi)
            rr = math.sqrt(rng.uniform(avoid * avoid, 1.0))
            x, y = cx + rx * rr * math.cos(a), cy + ry * rr * math.sin(a)
            break
        ang = rng.uniform(0, 180)
        dx, dy = 4 * math.cos(math.radians(ang)), 4 * math.sin(math.radians(ang))
        s.line(x - dx, y - dy, x + dx, y + dy, stroke=_choice(rng, SPRINKLES), sw=3.4)


def _steam(s, xs, y0=26):
    for x in xs:
        s.path("M%s %s q-6 -7 0 -12 q6 -5 0 -12" % (f(x), f(y0)), stroke=WHITE, sw=4.5, opacity=0.85)


def _face(s, cx, cy, k=1.0, blush=True):
    """A tiny cute face for food items that get one."""
    s.ellipse(cx - 9 * k, cy, 3.2 * k, 4.2 * k, fill=INK)
    s.ellipse(cx + 9 * k, cy, 3.2 * k, 4.2 * k, fill=INK)
    s.circle(cx - 10 * k, cy - 1.6 * k, 1.2 * k, fill=WHITE)
    s.circle(cx + 8 * k, cy - 1.6 * k, 1.2 * k, fill=WHITE)
    s.path("M%s %s q%s %s %s 0" % (f(cx - 4 * k), f(cy + 5 * k), f(4 * k), f(4 * k), f(8 * k)), stroke=INK, sw=2.6 * k)
    if blush:
        s.ellipse(cx - 16 * k, cy + 5 * k, 4 * k, 2.6 * k, fill="#ff6b8a", opacity=0.55)
        s.ellipse(cx + 16 * k, cy + 5 * k, 4 * k, 2.6 * k, fill="#ff6b8a", opacity=0.55)


# ---------------------------------------------------------------------------------------------
# Archetypes
# ---------------------------------------------------------------------------------------------


def burger(s, rng):
    s.shadow(64, 116, 50, 6)
    bun = _choice(rng, [BREAD, "#e39a48", "#d88a3a"])
    s.path("M16 96 Q16 110 30 110 L98 110 Q112 110 112 96 Z", fill=s.vgrad(bun), stroke=INK, sw=OUT)
    s.rect(14, 80, 100, 16, rx=8, fill=s.vgrad(MEAT, 0.15, 0.2), stroke=INK, sw=OUT)
    s.path("M16 78 L112 78 L104 90 L96 80 L84 92 L74 80 L60 94 L50 80 L38 90 L28 80 Z", fill=CHEESE, stroke=INK, sw=4)
    wave = "M10 74 " + " ".join("Q%d %d %d 74" % (16 + i * 12, 84 if i % 2 == 0 else 66, 22 + i * 12) for i in range(8)) + " L118 74 L118 70 L10 70 Z"
    s.path(wave, fill=_choice(rng, [LETTUCE, "#5fc43a"]), stroke=INK, sw=4)
    if rng.random() < 0.6:
        s.rect(24, 64, 80, 8, rx=4, fill=TOMATO, stroke=INK, sw=3.5)
    top = "M14 68 Q14 20 64 20 Q114 20 114 68 Z"
    s.path(top, fill=s.vgrad(bun, 0.2, 0.12))
    s.path(crescent_d(64, 60, 50, 40, -6, -8), fill=shade_of(bun, 0.15), opacity=0.5)
    s.ellipse(40, 36, 12, 6, fill=WHITE, opacity=0.45, rot=-25)
    s.path(top, stroke=INK, sw=OUT)
    for x, y, a in ((44, 42, -20), (62, 32, 10), (80, 42, 30), (56, 52, -10), (72, 54, 20), (90, 54, 40)):
        s.ellipse(x, y, 3.6, 2, fill="#fff6dc", rot=a)


def pizza(s, rng):
    s.shadow(64, 118, 36, 5)
    sauce = _choice(rng, [CHEESE, "#ffe07a", "#ffcb3a"])
    topping = _choice(rng, [TOMATO, "#d83a3a", "#3cc46b", "#7a4327", "#ffb020"])
    tri = "M20 30 Q64 8 108 30 L66 116 Q64 120 62 116 Z"
    s.path(tri, fill=s.vgrad(sauce, 0.15, 0.1), stroke=INK, sw=OUT)
    s.path("M30 40 Q38 58 44 60 Q50 62 52 56", fill="none", stroke=INK, sw=0.1, opacity=0)
    # Drips of cheese over the crust edge line
    s.path("M40 72 Q44 84 48 76", stroke=INK, sw=0.1, opacity=0)
    for x, y, r in ((48, 46, 9), (78, 44, 8), (62, 70, 8.5), (70, 94, 6), (46, 70, 0)):
        if r:
            s.circle(x, y, r, fill=topping, stroke=INK, sw=3.5)
            s.circle(x - r * 0.35, y - r * 0.35, r * 0.28, fill=WHITE, opacity=0.5)
    crust = "M14 30 Q64 2 114 30 Q116 40 106 40 Q64 18 22 40 Q12 40 14 30 Z"
    s.path(crust, fill=s.vgrad(BREAD, 0.2, 0.15), stroke=INK, sw=OUT)
    s.path("M28 30 Q64 12 100 30", stroke=WHITE, sw=3, opacity=0.45)


def sushi(s, rng):
    s.shadow(64, 112, 52, 6)
    fish = _choice(rng, ["#ff8a5c", "#ff5d6a", "#ffb38a", "#ffd23f"])
    s.rect(14, 58, 100, 48, rx=22, fill=s.vgrad(RICE, 0.0, 0.12), stroke=INK, sw=OUT)
    for x, y in ((30, 92), (46, 98), (66, 96), (86, 94), (100, 86), (56, 86)):
        s.ellipse(x, y, 4, 2.5, fill="#e4dcc8", rot=20)
    top = "M8 58 Q10 30 40 34 Q64 38 88 30 Q122 26 120 56 Q118 72 96 70 L30 72 Q8 72 8 58 Z"
    s.path(top, fill=s.vgrad(fish, 0.25, 0.15))
    for x in (34, 56, 78, 98):
        s.path("M%d 36 Q%d 52 %d 70" % (x, x - 8, x - 2), stroke=lighten(fish, 0.6), sw=5, opacity=0.9)
    s.ellipse(30, 44, 10, 4, fill=WHITE, opacity=0.5, rot=-10)
    s.path(top, stroke=INK, sw=OUT)
    if rng.random() < 0.5:
        s.rect(54, 30, 20, 78, rx=3, fill=NORI, stroke=INK, sw=4)


def donut(s, rng):
    s.shadow(64, 114, 48, 6)
    dough = BREAD
    icing = _choice(rng, ICINGS)
    s.ellipse(64, 66, 54, 46, fill=s.vgrad(dough, 0.2, 0.2), stroke=INK, sw=OUT)
    n = 14
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1.0 if i % 2 == 0 else 0.86
        pts.append((64 + 48 * r * math.cos(a), 62 + 40 * r * math.sin(a) + (6 if math.sin(a) > 0.3 and i % 2 else 0)))
    s.path(smooth_d(pts), fill=s.vgrad(icing, 0.2, 0.12), stroke=INK, sw=4.5)
    s.ellipse(40, 40, 14, 6, fill=WHITE, opacity=0.5, rot=-25)
    _sprinkles(s, rng, 64, 62, 36, 30, n=12, avoid=0.55)
    s.ellipse(64, 62, 15, 11, fill="#3a3355", stroke=INK, sw=4.5)
    s.path("M52 60 Q64 72 76 60", fill=dough, opacity=0.8)


def cake(s, rng):
    s.shadow(64, 116, 50, 6)
    sponge = _choice(rng, ["#ffe0a8", "#7a4327", "#ffc0d8", "#fff0d0"])
    cream = _choice(rng, ["#ffffff", "#ff9ac8", "#fff0a8", "#c49bff", "#8ff0c8"])
    # Wedge seen from the side: front face, side face, top.
    front = "M18 58 L78 46 L78 106 L18 110 Z"
    side = "M78 46 L112 60 L112 104 L78 106 Z"
    s.path(front, fill=s.vgrad(sponge, 0.1, 0.15))
    s.path(side, fill=shade_of(sponge, 0.18))
    for y in (76, 92):
        s.path("M18 %d L78 %d L112 %d" % (y + 4, y - 4, y + 2), stroke=cream, sw=6)
    s.path(front, stroke=INK, sw=OUT)
    s.path(side, stroke=INK, sw=OUT)
    top = "M18 58 L78 46 L112 60 L52 72 Z"
    s.path(top, fill=lighten(cream, 0.3))
    s.path("M18 58 L52 72 L112 60 L112 66 Q106 76 100 68 Q94 78 86 70 Q80 80 72 72 Q64 82 58 74 Q50 82 44 72 Q36 80 30 68 Q24 74 18 64 Z", fill=cream, stroke=INK, sw=3.5)
    s.path(top, stroke=INK, sw=OUT)
    s.ball(66, 46, 11, color="#ff3d5a", sw=4)
    s.path("M66 36 Q70 24 80 20", stroke=INK, sw=3.5)


def cupcake(s, rng):
    s.shadow(64, 118, 40, 5)
    wrap = _choice(rng, ["#ff6b9a", "#3a8dff", "#3cc46b", "#ffb020", "#b56bff", "#5fd4e8"])
    frost = _choice(rng, ICINGS)
    cup = "M24 66 L104 66 L94 112 Q92 116 88 116 L40 116 Q36 116 34 112 Z"
    s.path(cup, fill=s.vgrad(wrap, 0.15, 0.15))
    for x in (38, 52, 64, 76, 90):
        s.line(x, 70, x + (64 - x) * 0.12, 112, stroke=lighten(wrap, 0.4), sw=4)
    s.path(cup, stroke=INK, sw=OUT)
    d = "M18 70 Q8 56 24 50 Q20 32 42 34 Q46 16 64 20 Q84 14 88 34 Q110 32 104 50 Q120 58 108 70 Z"
    s.path(d, fill=s.vgrad(frost, 0.2, 0.15))
    s.path("M30 56 Q50 64 70 52 Q86 46 98 56", stroke=shade_of(frost, 0.2), sw=3.5, opacity=0.8)
    s.ellipse(42, 42, 10, 5, fill=WHITE, opacity=0.5, rot=-20)
    s.path(d, stroke=INK, sw=OUT)
    _sprinkles(s, rng, 64, 48, 34, 14, n=8)
    s.ball(64, 16, 10, color="#ff3d5a", sw=4)
    s.path("M64 6 Q66 -2 74 -2", stroke=INK, sw=3)


def drink(s, rng):
    s.shadow(64, 118, 36, 5)
    c = _choice(rng, DRINKS)
    cup = "M30 40 L98 40 L90 112 Q89 118 82 118 L46 118 Q39 118 38 112 Z"
    s.path(cup, fill=s.lin([(0, lighten(c, 0.25)), (1, shade_of(c, 0.12))]))
    boba = rng.random() < 0.5
    if boba:
        for x, y in ((48, 106), (60, 110), (72, 106), (82, 100), (54, 96), (68, 96), (44, 94)):
            s.circle(x, y, 5, fill="#3a2a2a", stroke=INK, sw=1.5)
    s.rect(40, 52, 7, 44, rx=3.5, fill=WHITE, opacity=0.45)
    s.path(cup, stroke=INK, sw=OUT)
    s.rect(58, 2, 10, 46, rx=3, fill=_choice(rng, ["#ff4f7a", "#3a8dff", "#ffffff", "#3cc46b"]), stroke=INK, sw=4, rot=12)
    s.path("M24 42 Q24 24 64 24 Q104 24 104 42 Z", fill=s.lin([WHITE, "#d8e4f2"]), stroke=INK, sw=OUT)
    s.rect(22, 38, 84, 10, rx=5, fill="#f0f4fa", stroke=INK, sw=4.5)
    s.rect(36, 66, 56, 22, rx=11, fill=WHITE, opacity=0.9, stroke=INK, sw=3)
    _face(s, 64, 76, 0.7, blush=False)


def mug(s, rng):
    s.shadow(60, 116, 44, 5)
    c = _choice(rng, ["#ff6b6b", "#3a8dff", "#ffe27a", "#3cc46b", "#ffffff", "#b56bff"])
    liquid = _choice(rng, ["#7a4327", "#c98a52", "#ff9ac8", "#e8d4b0"])
    _steam(s, (48, 64, 80), 30)
    s.path("M92 56 Q118 56 116 78 Q114 98 90 96", stroke=INK, sw=16)
    s.path("M92 56 Q118 56 116 78 Q114 98 90 96", stroke=c, sw=7)
    body = "M22 44 L98 44 L94 104 Q92 114 80 114 L40 114 Q28 114 26 104 Z"
    s.path(body, fill=s.vgrad(c, 0.2, 0.18))
    s.rect(30, 54, 8, 40, rx=4, fill=WHITE, opacity=0.45)
    s.path(body, stroke=INK, sw=OUT)
    s.ellipse(60, 44, 38, 9, fill=liquid, stroke=INK, sw=4.5)
    s.path(heart_d(60, 44, 8), fill=WHITE, opacity=0.8)


def taco(s, rng):
    s.shadow(64, 116, 50, 6)
    shell = _choice(rng, ["#ffce5c", "#f5b840", "#e8a03a"])
    meat = _choice(rng, [MEAT, "#b8582a", "#7a4327"])
    with s.group("rotate(-14 64 70)"):
        # The fillings peek out of the folded shell's open top.
        s.path("M14 66 Q16 40 40 42 Q64 30 88 42 Q112 40 114 66 Z", fill=meat, stroke=INK, sw=4.5)
        wave = "M12 68 " + " ".join("Q%d %d %d %d" % (18 + i * 14, 44 if i % 2 == 0 else 56, 26 + i * 14, 52) for i in range(7)) + " L116 68 Z"
        s.path(wave, fill=LETTUCE, stroke=INK, sw=4)
        for x, y in ((36, 48), (64, 42), (92, 50)):
            s.circle(x, y, 7, fill=TOMATO, stroke=INK, sw=3.5)
        for x, y in ((50, 52), (80, 48)):
            s.rect(x - 6, y - 3, 12, 6, rx=2, fill=CHEESE, stroke=INK, sw=2.5, rot=20)
        d = "M6 66 A58 48 0 0 0 122 66 Z"
        s.path(d, fill=s.vgrad(shell, 0.2, 0.15))
        s.path("M20 78 Q30 104 60 108", stroke=WHITE, sw=4, opacity=0.45)
        for x, y in ((40, 88), (60, 100), (86, 90), (100, 78), (72, 82)):
            s.circle(x, y, 2.6, fill=darken(shell, 0.25), opacity=0.7)
        s.path(d, stroke=INK, sw=OUT)


def noodles(s, rng):
    s.shadow(64, 116, 50, 6)
    bowl = _choice(rng, ["#ff5d5d", "#3a8dff", "#ffffff", "#2a2440", "#ffb020"])
    broth = _choice(rng, ["#ffd08a", "#c98a52", "#ff8c5c", "#f2e2c0"])
    _steam(s, (44, 64, 84), 24)
    s.ellipse(64, 58, 52, 16, fill=broth, stroke=INK, sw=OUT)
    for i in range(5):
        x = 30 + i * 14
        s.path("M%d 54 q4 8 8 0 q4 -8 8 0" % x, stroke="#ffe9a0", sw=4.5)
    s.circle(44, 54, 10, fill=WHITE, stroke=INK, sw=3.5)
    s.circle(44, 55, 5, fill="#ffc21a")
    s.ellipse(84, 54, 12, 6, fill="#ff9ac8", stroke=INK, sw=3.5)
    s.ellipse(84, 54, 4, 2, fill=WHITE)
    s.path("M66 48 L74 40 L80 48 Z", fill="#3cc46b", stroke=INK, sw=2.5)
    s.line(78, 8, 104, 62, stroke=INK, sw=9)
    s.line(78, 8, 104, 62, stroke="#e9a54e", sw=4)
    s.line(92, 6, 112, 60, stroke=INK, sw=9)
    s.line(92, 6, 112, 60, stroke="#e9a54e", sw=4)
    body = "M10 60 Q12 112 64 112 Q116 112 118 60 Z"
    s.path(body, fill=s.vgrad(bowl, 0.2, 0.2))
    s.path("M24 74 Q34 98 60 102", stroke=WHITE, sw=5, opacity=0.5)
    s.path("M30 82 Q64 90 98 82", stroke=lighten(bowl, 0.5) if bowl != "#ffffff" else "#ff5d5d", sw=4)
    s.path(body, stroke=INK, sw=OUT)


def soup(s, rng):
    s.shadow(64, 116, 50, 6)
    bowl = _choice(rng, ["#ffffff", "#ffe27a", "#8fd3ff", "#ff9ac8"])
    broth = _choice(rng, ["#ff8c42", "#7fd33a", "#ffd23f", "#c98a52", "#ff5d5d"])
    _steam(s, (46, 64, 82), 30)
    s.ellipse(64, 60, 52, 16, fill=s.vgrad(broth, 0.2, 0.1), stroke=INK, sw=OUT)
    for x, y, c in ((44, 58, "#ffffff"), (60, 64, "#3cc46b"), (78, 56, "#ff5d5d"), (88, 62, "#ffe27a")):
        s.circle(x, y, 4, fill=c, stroke=INK, sw=2)
    body = "M10 62 Q12 112 64 112 Q116 112 118 62 Z"
    s.path(body, fill=s.vgrad(bowl, 0.2, 0.2))
    s.path("M24 76 Q34 98 60 102", stroke=WHITE, sw=5, opacity=0.6)
    s.path(body, stroke=INK, sw=OUT)
    s.rect(92, 20, 10, 46, rx=5, fill="#c9d3e3", stroke=INK, sw=4, rot=30)


def salad(s, rng):
    s.shadow(64, 116, 50, 6)
    bowl = _choice(rng, ["#ffffff", "#c98a52", "#8fd3ff", "#ffe27a"])
    for x, y, r, c in ((36, 58, 18, "#5fc43a"), (60, 48, 20, "#7fd33a"), (88, 56, 18, "#5fc43a"), (74, 64, 14, "#9be35a")):
        s.circle(x, y, r, fill=c, stroke=INK, sw=4)
    s.circle(50, 62, 9, fill=TOMATO, stroke=INK, sw=3.5)
    s.circle(82, 46, 8, fill=TOMATO, stroke=INK, sw=3.5)
    s.ellipse(66, 58, 9, 5, fill="#fff6c2", stroke=INK, sw=3)
    body = "M10 64 Q12 112 64 112 Q116 112 118 64 Z"
    s.path(body, fill=s.vgrad(bowl, 0.2, 0.2))
    s.path("M24 78 Q34 98 60 102", stroke=WHITE, sw=5, opacity=0.6)
    s.path(body, stroke=INK, sw=OUT)


def icecream(s, rng):
    s.shadow(64, 120, 24, 4)
    cone = "M34 62 L94 62 L66 120 Q64 124 62 120 Z"
    s.path(cone, fill=s.vgrad("#f0b460", 0.1, 0.15))
    for i in range(4):
        s.line(40 + i * 14, 62, 62 + i * 5, 110 - i * 10, stroke=BREAD_DK, sw=2.5, opacity=0.8)
        s.line(88 - i * 14, 62, 66 - i * 5, 110 - i * 10, stroke=BREAD_DK, sw=2.5, opacity=0.8)
    s.path(cone, stroke=INK, sw=OUT)
    scoops = [_choice(rng, FLAVOURS) for _ in range(2)]
    s.ball(64, 28, 24, color=scoops[1], sw=OUT)
    s.ball(64, 56, 30, color=scoops[0], sw=OUT)
    s.path("M34 62 Q40 72 46 62 Q52 74 58 62 Q64 74 70 62 Q76 74 82 62 Q88 72 94 62", fill=scoops[0], stroke=INK, sw=4)
    s.ball(74, 8, 7, color="#ff3d5a", sw=3.5)
    _sprinkles(s, rng, 64, 28, 16, 12, n=5)


def fruit(s, rng, kind=None):
    kind = kind or _choice(rng, ["apple", "cherry", "strawberry", "orange", "banana", "watermelon", "grapes", "lemon", "peach"])
    FRUIT[kind](s, rng)


def _leaf(s, x, y, rot=-30, c=LETTUCE, size=1.0):
    with s.group("rotate(%s %s %s)" % (rot, f(x), f(y))):
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x), f(y), f(x + 10 * size), f(y - 12 * size), f(x + 26 * size), f(y),
            f(x + 10 * size), f(y + 12 * size), f(x), f(y)), fill=s.vgrad(c), stroke=INK, sw=3.5)
        s.line(x + 3 * size, y, x + 20 * size, y, stroke=darken(c, 0.3), sw=2)


def apple(s, rng):
    s.shadow(64, 116, 40, 5)
    c = _choice(rng, ["#ff3d3d", "#7fd33a", "#ffd23f"])
    d = "M64 34 Q78 22 96 30 Q118 42 112 72 Q106 108 82 110 Q72 112 64 106 Q56 112 46 110 Q22 108 16 72 Q10 42 32 30 Q50 22 64 34 Z"
    s.path(d, fill=s.vgrad(c, 0.2, 0.2))
    s.path(crescent_d(64, 70, 46, 38, -8, -8), fill=shade_of(c, 0.2), opacity=0.6)
    s.ellipse(38, 50, 9, 14, fill=WHITE, opacity=0.5, rot=25)
    s.path(d, stroke=INK, sw=OUT)
    s.path("M64 36 Q62 22 70 12", stroke=INK, sw=5)
    _leaf(s, 68, 22, -30)


def cherry(s, rng):
    s.shadow(64, 116, 44, 5)
    s.path("M40 78 Q44 40 70 16 M88 82 Q82 40 70 16", stroke=INK, sw=9)
    s.path("M40 78 Q44 40 70 16 M88 82 Q82 40 70 16", stroke="#5fa83a", sw=4)
    _leaf(s, 70, 16, -10)
    s.ball(38, 86, 24, color="#ff2d4a")
    s.ball(90, 88, 24, color="#e8203c")


def strawberry(s, rng):
    s.shadow(64, 118, 34, 5)
    c = _choice(rng, ["#ff3d4a", "#ff5d7a"])
    d = "M64 120 Q26 100 18 62 Q16 36 40 32 Q52 30 64 36 Q76 30 88 32 Q112 36 110 62 Q102 100 64 120 Z"
    s.path(d, fill=s.vgrad(c, 0.2, 0.2))
    s.ellipse(38, 56, 7, 12, fill=WHITE, opacity=0.45, rot=20)
    for x, y in ((44, 64), (64, 58), (84, 64), (52, 82), (76, 82), (64, 100), (36, 78), (92, 78)):
        s.ellipse(x, y, 2.2, 3.4, fill="#fff2a0")
    s.path(d, stroke=INK, sw=OUT)
    s.path("M30 38 L46 22 L54 34 L64 14 L74 34 L82 22 L98 38 Q80 46 64 40 Q48 46 30 38 Z", fill=s.vgrad("#5fc43a"), stroke=INK, sw=4)


def orange(s, rng):
    s.shadow(64, 116, 40, 5)
    c = _choice(rng, ["#ff9a1a", "#ffd23f", "#ff7a3a"])
    s.ball(64, 68, 46, color=c)
    for x, y in ((46, 78), (60, 92), (84, 80), (78, 60), (52, 60), (92, 98)):
        s.circle(x, y, 1.8, fill=shade_of(c, 0.25), opacity=0.7)
    s.path("M64 24 Q64 16 68 10", stroke=INK, sw=5)
    _leaf(s, 66, 18, -20)


def banana(s, rng):
    s.shadow(64, 116, 46, 5)
    d = "M18 44 Q22 98 70 104 Q104 106 118 80 Q116 74 108 76 Q94 92 70 88 Q40 82 32 42 Q28 34 22 36 Q16 38 18 44 Z"
    s.path(d, fill=s.vgrad("#ffe04a", 0.25, 0.15))
    s.path("M30 50 Q40 84 76 92", stroke="#e0a81a", sw=4, opacity=0.8)
    s.path(d, stroke=INK, sw=OUT)
    s.rect(18, 28, 10, 12, rx=3, fill="#7a5a2a", stroke=INK, sw=3.5, rot=-20)


def watermelon(s, rng):
    s.shadow(64, 116, 52, 5)
    d = "M8 52 L120 52 Q118 110 64 112 Q10 110 8 52 Z"
    s.path(d, fill="#3cc46b", stroke=INK, sw=OUT)
    s.path("M18 52 L110 52 Q108 98 64 100 Q20 98 18 52 Z", fill=s.vgrad("#ff4d5d", 0.2, 0.1))
    s.path("M18 52 L110 52 Q108 98 64 100 Q20 98 18 52 Z", stroke="#f2ffe0", sw=4)
    for x, y in ((40, 66), (56, 78), (72, 78), (88, 66), (64, 64), (48, 88), (80, 88)):
        s.ellipse(x, y, 2.4, 4, fill=INK)
    s.line(8, 52, 120, 52, stroke=INK, sw=OUT)


def grapes(s, rng):
    s.shadow(64, 118, 30, 5)
    c = _choice(rng, ["#9a4dff", "#7fd33a", "#ff5d8a"])
    for x, y in ((44, 44), (64, 44), (84, 44), (54, 62), (74, 62), (44, 80), (64, 80), (84, 80), (54, 98), (74, 98), (64, 112)):
        s.ball(x, y - 4, 12, color=c, sw=4)
    s.path("M64 30 Q62 16 70 6", stroke=INK, sw=5)
    _leaf(s, 66, 20, -25)


def lemon(s, rng):
    s.shadow(64, 114, 46, 5)
    c = _choice(rng, ["#ffe04a", "#a8e63a"])
    s.ball(64, 66, 50, 36, color=c, rot=-20)
    s.ellipse(14, 86, 7, 5, fill=c, stroke=INK, sw=4, rot=-20)
    _leaf(s, 92, 28, -40)


def peach(s, rng):
    s.shadow(64, 116, 40, 5)
    s.ball(64, 68, 46, color="#ffa07a")
    s.path("M64 26 Q50 60 60 108", stroke=shade_of("#ffa07a", 0.2), sw=4)
    s.ellipse(44, 76, 12, 8, fill="#ff6b6b", opacity=0.35)
    _leaf(s, 64, 24, -35)


def avocado(s, rng):
    s.shadow(64, 118, 40, 5)
    d = "M64 8 Q84 8 92 32 Q100 54 108 74 Q114 116 64 118 Q14 116 20 74 Q28 54 36 32 Q44 8 64 8 Z"
    s.path(d, fill=s.vgrad("#3f7a2a", 0.1, 0.2), stroke=INK, sw=OUT)
    inner = "M64 18 Q80 18 86 38 Q92 58 98 76 Q102 106 64 108 Q26 106 30 76 Q36 58 42 38 Q48 18 64 18 Z"
    s.path(inner, fill=s.lin([(0, "#e8f59a"), (1, "#b8e060")]))
    s.path("M40 52 Q44 34 56 26", stroke=WHITE, sw=4, opacity=0.6)
    s.path(inner, stroke=INK, sw=3.5)
    s.ball(64, 80, 20, color="#a8632e", sw=4.5)
    if rng.random() < 0.7:
        _face(s, 64, 50, 0.8)


def hotdog(s, rng):
    s.shadow(64, 112, 52, 6)
    with s.group("rotate(-12 64 70)"):
        s.rect(10, 58, 108, 40, rx=20, fill=s.vgrad(BREAD, 0.2, 0.2), stroke=INK, sw=OUT)
        s.rect(4, 52, 120, 22, rx=11, fill=s.vgrad("#e8503a", 0.25, 0.15), stroke=INK, sw=OUT)
        sauce = _choice(rng, ["#ffd23f", "#ff3d3d", "#ffffff"])
        s.path("M16 62 q8 -8 16 0 q8 8 16 0 q8 -8 16 0 q8 8 16 0 q8 -8 16 0 q6 6 12 0", stroke=INK, sw=8)
        s.path("M16 62 q8 -8 16 0 q8 8 16 0 q8 -8 16 0 q8 8 16 0 q8 -8 16 0 q6 6 12 0", stroke=sauce, sw=4)
        s.rect(20, 80, 88, 14, rx=7, fill=lighten(BREAD, 0.15))
        s.rect(10, 58, 108, 40, rx=20, stroke=INK, sw=0.1, opacity=0)


def fries(s, rng):
    s.shadow(64, 118, 40, 5)
    box = _choice(rng, ["#ff3d3d", "#3a8dff", "#ffb020", "#b56bff"])
    for x, h, rot in ((36, 30, -12), (48, 16, -6), (60, 10, 0), (72, 14, 6), (84, 24, 12), (54, 26, -3), (70, 28, 4), (92, 34, 16)):
        s.rect(x - 6, h + 8, 12, 60, rx=3, fill=s.lin([(0, "#fff07a"), (1, "#ffc21a")], 0, 0, 1, 0), stroke=INK, sw=3.5, rot=rot)
    d = "M22 56 L106 56 L96 116 Q95 120 90 120 L38 120 Q33 120 32 116 Z"
    s.path(d, fill=s.vgrad(box, 0.15, 0.2))
    s.path("M22 56 Q64 74 106 56", fill=darken(box, 0.15))
    s.path(d, stroke=INK, sw=OUT)
    s.path("M22 56 Q64 74 106 56", stroke=INK, sw=4)
    s.poly(star_points(64, 92, 13, 6), fill="#ffe45c", stroke=INK, sw=3)


def skewer(s, rng):
    s.shadow(64, 118, 40, 5)
    with s.group("rotate(35 64 64)"):
        s.rect(60, 0, 8, 128, rx=4, fill="#e9c08a", stroke=INK, sw=4)
        chunks = [MEAT, "#ff5d3d", "#7fd33a", "#ffd23f", "#b8733e", "#ffffff", "#c95a2a"]
        picks = [_choice(rng, chunks) for _ in range(4)]
        for i, c in enumerate(picks):
            y = 18 + i * 24
            if i % 2 == 0:
                s.rect(44, y, 40, 22, rx=8, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=4.5)
                s.line(50, y + 8, 58, y + 16, stroke=darken(c, 0.35), sw=3)
                s.line(68, y + 6, 78, y + 14, stroke=darken(c, 0.35), sw=3)
            else:
                s.ellipse(64, y + 11, 20, 12, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=4.5)
            s.ellipse(54, y + 5, 5, 2.5, fill=WHITE, opacity=0.5)


def sandwich(s, rng):
    s.shadow(64, 116, 50, 6)
    fill1 = _choice(rng, [LETTUCE, "#ff9ac8", CHEESE, TOMATO])
    s.path("M10 96 L64 40 L118 96 Z", fill=lighten(BREAD, 0.5), stroke=INK, sw=OUT)
    s.path("M10 88 L118 88 L118 98 L10 98 Z", fill=fill1, stroke=INK, sw=3.5)
    s.path("M14 80 L114 80 L116 88 L12 88 Z", fill=CHEESE, stroke=INK, sw=3.5)
    s.path("M8 78 L64 18 L120 78 Q122 84 116 84 L12 84 Q6 84 8 78 Z", fill=s.vgrad("#fff0c8", 0.1, 0.1), stroke=INK, sw=OUT)
    s.path("M22 76 L64 32 L106 76 Z", fill="#fff8e4")
    s.path("M8 104 L120 104 Q122 112 114 112 L14 112 Q6 112 8 104 Z", fill=s.vgrad(BREAD), stroke=INK, sw=OUT)


def egg(s, rng):
    s.shadow(64, 112, 52, 6)
    d = smooth_d([(20, 60), (30, 30), (62, 22), (96, 28), (114, 58), (104, 92), (70, 104), (34, 98)])
    s.path(d, fill=s.vgrad(WHITE, 0, 0.12), stroke=INK, sw=OUT)
    s.ball(66, 62, 22, color="#ffb81a")
    _face(s, 66, 64, 0.6, blush=False)


def croissant(s, rng):
    s.shadow(64, 112, 52, 6)
    c = _choice(rng, [BREAD, "#d88a3a", "#e9b060"])
    segs = [(20, 78, 14, -40), (40, 60, 18, -20), (64, 54, 22, 0), (88, 60, 18, 20), (108, 78, 14, 40)]
    for x, y, r, rot in (segs[0], segs[4], segs[1], segs[3], segs[2]):
        s.ellipse(x, y, r, r * 1.35, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=4.5, rot=rot)
        s.ellipse(x - r * 0.3, y - r * 0.5, r * 0.35, r * 0.2, fill=WHITE, opacity=0.45, rot=rot)


def bread(s, rng):
    s.shadow(64, 114, 52, 6)
    c = _choice(rng, [BREAD, "#c9803a", "#e9b060"])
    d = "M12 84 Q8 44 40 38 Q64 30 88 38 Q120 44 116 84 Q114 108 92 108 L36 108 Q14 108 12 84 Z"
    s.path(d, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=OUT)
    for x in (40, 64, 88):
        s.path("M%d 50 Q%d 62 %d 74" % (x - 6, x, x + 6), stroke=darken(c, 0.3), sw=4)
        s.path("M%d 48 Q%d 60 %d 72" % (x - 4, x + 2, x + 8), stroke=lighten(c, 0.5), sw=2.5)
    s.ellipse(34, 52, 10, 5, fill=WHITE, opacity=0.4, rot=-20)


def cookie(s, rng):
    s.shadow(64, 116, 46, 5)
    c = _choice(rng, ["#e0a050", "#7a4327", "#f0c070"])
    d = smooth_d([(64 + 50 * math.cos(a) * (1 if i % 3 else 0.93), 64 + 48 * math.sin(a) * (1 if i % 3 else 0.93)) for i, a in enumerate([2 * math.pi * k / 15 for k in range(15)])])
    s.path(d, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=OUT)
    chip = "#4a2a1a" if c != "#7a4327" else "#fff0d0"
    for x, y in ((44, 48), (74, 40), (86, 66), (60, 70), (40, 82), (72, 92), (54, 50)):
        s.path("M%d %d l5 -6 l5 6 z" % (x - 5, y + 3), fill=chip, stroke=INK, sw=1.5)
    s.ellipse(42, 36, 10, 5, fill=WHITE, opacity=0.35, rot=-25)


def pie(s, rng):
    s.shadow(64, 114, 54, 6)
    fill1 = _choice(rng, ["#ff3d5a", "#9a4dff", "#ffb020", "#d8303a"])
    s.path("M8 66 L120 66 L110 102 Q108 110 98 110 L30 110 Q20 110 18 102 Z", fill=s.vgrad("#d8903e", 0.1, 0.2), stroke=INK, sw=OUT)
    s.ellipse(64, 64, 58, 22, fill=fill1, stroke=INK, sw=OUT)
    for i in range(-2, 3):
        s.line(64 + i * 20 - 10, 46, 64 + i * 20 + 10, 82, stroke=INK, sw=9)
        s.line(64 + i * 20 - 10, 46, 64 + i * 20 + 10, 82, stroke="#f0b460", sw=5)
    s.ellipse(64, 64, 58, 22, stroke="#f0b460", sw=8)
    s.ellipse(64, 64, 62, 26, stroke=INK, sw=3.5)


def pancake(s, rng):
    s.shadow(64, 118, 54, 6)
    for i, y in enumerate((96, 80, 64)):
        s.ellipse(64, y, 52, 16, fill=s.vgrad("#e9a54e", 0.2, 0.15), stroke=INK, sw=4.5)
        s.ellipse(64, y - 4, 50, 12, fill="#f5c878")
    syrup = _choice(rng, ["#c9762a", "#ff4f7a", "#9a4dff"])
    s.path("M24 58 Q20 74 30 76 Q34 66 40 70 Q42 84 52 82 Q56 70 64 72 Q72 90 80 78 Q86 68 94 72 Q104 80 104 58 Z", fill=syrup, stroke=INK, sw=4)
    s.ellipse(64, 54, 44, 10, fill=syrup)
    s.rect(54, 40, 20, 14, rx=3, fill="#fff2a0", stroke=INK, sw=4)
    s.ellipse(50, 52, 12, 3, fill=WHITE, opacity=0.4)


def dumpling(s, rng):
    s.shadow(64, 112, 50, 6)
    c = _choice(rng, ["#fbf4e4", "#ffe0c0", "#e0f4d0", "#ffd8e8"])
    d = "M10 84 Q14 40 64 34 Q114 40 118 84 Q118 98 104 98 L24 98 Q10 98 10 84 Z"
    s.path(d, fill=s.vgrad(c, 0.1, 0.16), stroke=INK, sw=OUT)
    for x in (36, 50, 64, 78, 92):
        s.path("M%d 40 Q%d 52 %d 60" % (x, x - 2, x + 2), stroke=darken(c, 0.2), sw=3)
    _face(s, 64, 74, 0.85)


def onigiri(s, rng):
    s.shadow(64, 116, 48, 6)
    d = "M64 12 Q76 12 86 30 L112 82 Q122 108 94 110 L34 110 Q6 108 16 82 L42 30 Q52 12 64 12 Z"
    s.path(d, fill=s.vgrad(RICE, 0.0, 0.1), stroke=INK, sw=OUT)
    s.rect(40, 74, 48, 38, rx=4, fill=NORI, stroke=INK, sw=4)
    s.rect(46, 78, 10, 4, rx=2, fill=WHITE, opacity=0.3)
    _face(s, 64, 56, 0.8)


def meat(s, rng):
    s.shadow(64, 116, 48, 6)
    c = _choice(rng, ["#b8582a", "#c96a3a", "#8a4a2a"])
    s.rect(78, 18, 14, 44, rx=6, fill="#fff4dc", stroke=INK, sw=4.5, rot=40)
    s.circle(100, 18, 9, fill="#fff4dc", stroke=INK, sw=4.5)
    s.circle(110, 26, 9, fill="#fff4dc", stroke=INK, sw=4.5)
    d = "M20 96 Q6 70 28 48 Q50 28 74 44 Q90 56 84 78 Q76 104 50 110 Q30 112 20 96 Z"
    s.path(d, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=OUT)
    s.ellipse(36, 62, 10, 6, fill=WHITE, opacity=0.4, rot=-40)
    s.path("M40 80 Q52 74 62 82", stroke=darken(c, 0.3), sw=3.5)


def steak(s, rng):
    s.shadow(64, 114, 54, 6)
    d = smooth_d([(14, 62), (30, 32), (70, 28), (106, 40), (116, 72), (94, 100), (50, 102), (22, 90)])
    s.path(d, fill=s.vgrad("#c0463a", 0.2, 0.2), stroke=INK, sw=OUT)
    s.path("M34 60 Q60 44 94 56", stroke="#ffe0d0", sw=6)
    for x in (40, 60, 80):
        s.line(x, 66, x + 16, 84, stroke="#7a2a20", sw=4)
    s.ellipse(32, 44, 10, 5, fill=WHITE, opacity=0.35, rot=-20)


def cheese(s, rng):
    s.shadow(64, 114, 54, 6)
    c = _choice(rng, [CHEESE, "#ffe27a", "#ffb020"])
    s.path("M10 62 L118 44 L118 100 L10 104 Z", fill=s.vgrad(c, 0.1, 0.18), stroke=INK, sw=OUT)
    s.path("M10 62 L80 20 L118 44 Z", fill=lighten(c, 0.35), stroke=INK, sw=OUT)
    for x, y, r in ((34, 80, 7), (62, 70, 5), (84, 86, 8), (104, 64, 5), (50, 94, 4)):
        s.circle(x, y, r, fill=shade_of(c, 0.2), stroke=INK, sw=2.5)


def candy(s, rng):
    s.shadow(64, 120, 24, 4)
    c = _choice(rng, ["#ff4f9a", "#3a8dff", "#3cc46b", "#ffb020", "#b56bff"])
    s.rect(59, 62, 10, 60, rx=5, fill="#fff4dc", stroke=INK, sw=4)
    s.circle(64, 46, 40, fill=s.vgrad(c, 0.25, 0.15), stroke=INK, sw=OUT)
    d = "M64 46"
    for i in range(60):
        a = i * 0.32
        r = 2 + i * 0.58
        d += " L%s %s" % (f(64 + r * math.cos(a)), f(46 + r * math.sin(a)))
    s.path(d, stroke=WHITE, sw=5)
    s.ellipse(46, 26, 9, 5, fill=WHITE, opacity=0.6, rot=-35)
    s.circle(64, 46, 40, stroke=INK, sw=OUT)


def chocolate(s, rng):
    s.shadow(64, 118, 44, 5)
    c = _choice(rng, [CHOC, "#5a2e1a", "#fff0d8"])
    wrap = _choice(rng, ["#ff4d4d", "#3a8dff", "#b56bff", "#3cc46b"])
    with s.group("rotate(-14 64 64)"):
        s.rect(26, 10, 76, 108, rx=8, fill=s.vgrad(c, 0.15, 0.2), stroke=INK, sw=OUT)
        for y in (14, 38):
            for x in (30, 66):
                s.rect(x, y, 32, 20, rx=4, fill=lighten(c, 0.12), stroke=darken(c, 0.35), sw=2.5)
        s.rect(22, 60, 84, 60, rx=6, fill=s.vgrad(wrap, 0.2, 0.2), stroke=INK, sw=OUT)
        s.rect(22, 60, 84, 12, rx=4, fill="#ffd23f", stroke=INK, sw=3.5)
        s.poly(star_points(64, 94, 14, 6.5), fill="#ffe45c", stroke=INK, sw=3)


def pudding(s, rng):
    s.shadow(64, 114, 48, 6)
    c = _choice(rng, ["#ffd27a", "#ff9ac8", "#9fe8c0", "#c98a52"])
    s.ellipse(64, 104, 56, 12, fill=s.vgrad("#ffffff"), stroke=INK, sw=OUT)
    d = "M24 100 L34 42 Q64 30 94 42 L104 100 Q64 110 24 100 Z"
    s.path(d, fill=s.vgrad(c, 0.2, 0.18), stroke=INK, sw=OUT)
    top = "M34 42 Q64 30 94 42 L96 54 Q90 62 86 52 Q80 66 72 54 Q64 66 58 54 Q50 66 44 52 Q38 62 32 54 Z"
    s.path(top, fill="#8a4a2a", stroke=INK, sw=4)
    s.ellipse(44, 72, 5, 14, fill=WHITE, opacity=0.45, rot=8)
    _face(s, 66, 78, 0.85)


def popsicle(s, rng):
    s.shadow(64, 120, 22, 4)
    c = _choice(rng, ["#ff4f7a", "#ffb020", "#5fd4e8", "#7fd33a", "#b56bff"])
    s.rect(56, 84, 16, 40, rx=7, fill="#f0c890", stroke=INK, sw=4.5)
    d = "M30 40 Q30 8 64 8 Q98 8 98 40 L98 88 Q98 96 90 96 L38 96 Q30 96 30 88 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.rect(38, 22, 8, 56, rx=4, fill=WHITE, opacity=0.45)
    s.path("M30 56 Q48 64 64 56 Q80 48 98 56", stroke=lighten(c, 0.5), sw=5)
    s.path("M80 90 Q82 100 86 96", stroke=c, sw=4)


def pretzel(s, rng):
    s.shadow(64, 116, 46, 5)
    d = "M36 108 Q10 86 22 52 Q34 24 58 40 Q72 52 64 66 Q56 80 44 60 M92 108 Q118 86 106 52 Q94 24 70 40 Q56 52 64 66 Q72 80 84 60 M36 108 Q64 70 92 108"
    s.path(d, stroke=INK, sw=22)
    s.path(d, stroke="#c9762a", sw=12)
    s.path(d, stroke="#e9a54e", sw=4, opacity=0.8)
    for x, y in ((26, 70), (44, 40), (84, 40), (104, 70), (64, 88), (50, 100), (78, 100)):
        s.rect(x - 2, y - 1.5, 4, 3, fill=WHITE)


def shrimp(s, rng):
    s.shadow(64, 116, 46, 5)
    c = _choice(rng, ["#ff8a5c", "#ff6b4a"])
    segs = [(34, 92, 16), (30, 70, 18), (40, 50, 19), (60, 38, 19), (82, 40, 17)]
    for x, y, r in segs[::-1]:
        s.circle(x, y, r, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=4.5)
        s.path("M%s %s q%s %s %s 0" % (f(x - r * 0.6), f(y - r * 0.2), f(r * 0.6), f(-r * 0.5), f(r * 1.2)), stroke=lighten(c, 0.5), sw=3)
    s.path("M20 104 L30 118 L44 106 Z", fill=c, stroke=INK, sw=4)
    s.path("M96 34 Q112 20 120 24 M96 42 Q116 38 122 44", stroke=INK, sw=3)
    s.circle(88, 34, 3.5, fill=INK)


def fish(s, rng):
    s.shadow(64, 114, 50, 5)
    c = _choice(rng, ["#5fb0ff", "#ff8c42", "#ffb020", "#ff6b9a"])
    d = "M14 64 Q40 24 84 40 L114 22 Q106 64 114 104 L84 88 Q40 104 14 64 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.path("M56 40 Q48 64 56 88", stroke=darken(c, 0.2), sw=3.5)
    s.circle(34, 58, 5, fill=INK)
    s.circle(33, 56, 1.6, fill=WHITE)
    s.ellipse(46, 46, 9, 4, fill=WHITE, opacity=0.45, rot=-20)


def crab(s, rng):
    """A round red crab seen from above: shell, two raised claws, legs at the sides."""
    s.shadow(64, 116, 52, 6)
    c = _choice(rng, ["#e8452c", "#ff5a3c", "#d9362a"])
    for side in (-1, 1):
        for k in range(3):
            y = 74 + k * 12
            s.path("M%s %s Q%s %s %s %s" % (f(64 + side * 34), f(y), f(64 + side * 52), f(y - 4),
                                             f(64 + side * 58), f(y + 12)), stroke=INK, sw=9)
            s.path("M%s %s Q%s %s %s %s" % (f(64 + side * 34), f(y), f(64 + side * 52), f(y - 4),
                                             f(64 + side * 58), f(y + 12)), stroke=c, sw=4)
        s.path("M%s 64 Q%s 40 %s 30" % (f(64 + side * 26), f(64 + side * 40), f(64 + side * 40)),
               stroke=INK, sw=10)
        s.path("M%s 64 Q%s 40 %s 30" % (f(64 + side * 26), f(64 + side * 40), f(64 + side * 40)),
               stroke=c, sw=5)
        cx = 64 + side * 42
        s.circle(cx, 22, 15, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=4.5)
        s.path("M%s 10 L%s 24 L%s 14" % (f(cx - side * 2), f(cx + side * 4), f(cx + side * 14)),
               fill="#fff4ec", stroke=INK, sw=3.5)
    s.ellipse(64, 82, 40, 30, fill=s.vgrad(c, 0.22, 0.22), stroke=INK, sw=OUT)
    for x in (46, 64, 82):
        s.circle(x, 70, 3, fill=lighten(c, 0.45))
    for side in (-1, 1):
        s.line(64 + side * 10, 58, 64 + side * 14, 46, stroke=INK, sw=3.5)
        s.circle(64 + side * 14, 44, 5, fill=WHITE, stroke=INK, sw=3)
        s.circle(64 + side * 14, 45, 2, fill=INK)
    s.path("M54 92 Q64 98 74 92", stroke=INK, sw=3.5)


def lobster(s, rng):
    """A long red lobster lying on a platter: big claws forward, segmented tail fanned behind."""
    s.shadow(64, 118, 56, 6)
    c = _choice(rng, ["#d8341e", "#e8452c"])
    s.ellipse(64, 104, 60, 14, fill=s.vgrad("#f4f0ea"), stroke=INK, sw=OUT)
    with s.group("rotate(-28 64 64)"):
        for k, (y, rx) in enumerate(((78, 14), (90, 13), (101, 12), (111, 10))):
            s.ellipse(64, y, rx, 8, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=4)
        s.path("M64 116 L48 128 L64 124 L80 128 Z", fill=lighten(c, 0.15), stroke=INK, sw=4)
        s.ellipse(64, 56, 18, 24, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
        for side in (-1, 1):
            s.path("M%s 44 Q%s 28 %s 18" % (f(64 + side * 12), f(64 + side * 22), f(64 + side * 26)),
                   stroke=INK, sw=8)
            s.path("M%s 44 Q%s 28 %s 18" % (f(64 + side * 12), f(64 + side * 22), f(64 + side * 26)),
                   stroke=c, sw=3.5)
            s.ellipse(64 + side * 28, 6, 11, 16, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=4.5,
                      rot=side * 18)
            s.line(64 + side * 28, -8, 64 + side * 30, 8, stroke=INK, sw=3)
            s.path("M%s 36 Q%s 10 %s -6" % (f(64 + side * 4), f(64 + side * 40), f(64 + side * 56)),
                   stroke=INK, sw=2.5)
        for side in (-1, 1):
            s.circle(64 + side * 7, 40, 3.2, fill=INK)
    s.path("M18 96 Q24 90 30 96", stroke="#7ec96b", sw=5)


def macaron(s, rng):
    """A stack of three pastel macarons, each a pair of domed shells round a cream filling."""
    s.shadow(64, 118, 44, 5)
    cols = ["#ffb3c8", "#b8e6a0", "#c8b4ff", "#ffe08a", "#9fd8ff"]
    start = rng.randrange(len(cols))
    for k, y in enumerate((94, 68, 42)):
        c = cols[(start + k) % len(cols)]
        s.ellipse(64, y + 8, 40, 12, fill=s.vgrad(c, 0.1, 0.25), stroke=INK, sw=4.5)
        s.rect(26, y - 1, 76, 8, rx=4, fill="#fff8ee", stroke=INK, sw=3.5)
        s.path("M24 %s Q64 %s 104 %s Z" % (f(y), f(y - 30), f(y)), fill=s.vgrad(c, 0.25, 0.1),
               stroke=INK, sw=4.5)
        s.path("M30 %s Q64 %s 98 %s" % (f(y + 1), f(y + 4), f(y + 1)), stroke=darken(c, 0.2), sw=3)
        s.ellipse(48, y - 12, 8, 3.5, fill=WHITE, opacity=0.5, rot=-12)
    _face(s, 64, 84, 0.7)


def parfait(s, rng):
    """A tall glass of layered fruit, cream and granola, with a berry and a spoon on top."""
    s.shadow(64, 120, 30, 4)
    layers = ["#ff6f91", "#fff6e6", "#e0a050", "#ffd23f", "#fff6e6", "#a05ad8"]
    start = rng.randrange(2)
    glass = "M30 22 L98 22 Q96 70 74 88 L74 104 L92 112 L36 112 L54 104 L54 88 Q32 70 30 22 Z"
    s.path(glass, fill="#eaf6ff", stroke=INK, sw=OUT)
    ys = [26, 38, 48, 58, 66, 74]
    for i, y in enumerate(ys):
        c = layers[(i + start) % len(layers)]
        half = 34 - (y - 22) * 0.3
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(64 - half), f(y), f(64 + half), f(y),
                                                  f(64 + half - 3), f(y + 11), f(64 - half + 3), f(y + 11)),
               fill=c)
    s.path(glass, stroke=INK, sw=OUT)
    s.path("M30 22 Q64 4 98 22", fill="#fff6e6", stroke=INK, sw=4.5)
    s.circle(64, 8, 9, fill=s.vgrad("#e8233a", 0.3, 0.15), stroke=INK, sw=4)
    s.path("M64 0 Q68 -4 72 -2", stroke="#3c9a3c", sw=3)
    s.rect(84, -6, 6, 40, rx=3, fill="#d8dde8", stroke=INK, sw=3.5, rot=20)
    s.rect(38, 30, 5, 40, rx=2.5, fill=WHITE, opacity=0.5)


def wagyu(s, rng):
    """A thick raw-pink wagyu steak with white marbling, on a wooden board with a rosemary sprig."""
    s.shadow(64, 116, 56, 6)
    s.rect(8, 78, 112, 34, rx=10, fill=s.vgrad("#c9894a", 0.15, 0.2), stroke=INK, sw=OUT)
    s.circle(112, 95, 4, fill=darken("#c9894a", 0.3))
    d = smooth_d([(18, 66), (30, 34), (66, 24), (104, 34), (114, 62), (98, 92), (56, 96), (24, 88)])
    s.path(d, fill=s.vgrad("#e2606a", 0.22, 0.2), stroke=INK, sw=OUT)
    for pts in (((30, 50), (46, 44), (60, 52), (78, 44)), ((36, 70), (54, 62), (70, 72), (92, 62)),
                ((60, 36), (74, 40), (90, 36)), ((44, 84), (62, 80), (80, 86))):
        s.polyline(list(pts), stroke="#fff0f0", sw=4)
    s.path("M26 60 Q24 40 40 32", stroke="#fff8f0", sw=7)
    s.path("M20 108 Q40 100 58 106", stroke="#3c8a3c", sw=4)
    for x in (28, 38, 48):
        s.line(x, 104, x - 4, 98, stroke="#3c8a3c", sw=3)


def juicebox(s, rng):
    """A juice box with a bendy straw and a fruit on its label."""
    s.shadow(64, 120, 38, 5)
    c = _choice(rng, ["#ff8c1a", "#3cc46b", "#ff4f7a", "#ffd23f"])
    s.path("M30 40 L84 40 L98 30 L98 108 L84 118 L30 118 Z", fill=darken(c, 0.15), stroke=INK, sw=OUT)
    s.rect(30, 40, 54, 78, rx=4, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=OUT)
    s.path("M30 40 L44 30 L98 30 L84 40 Z", fill=lighten(c, 0.35), stroke=INK, sw=4.5)
    s.circle(57, 82, 17, fill=WHITE, stroke=INK, sw=3.5)
    s.circle(57, 84, 10, fill=_choice(rng, ["#ff8c1a", "#e8233a", "#ffd23f"]), stroke=INK, sw=3)
    s.path("M57 74 Q62 68 66 72", stroke="#3c9a3c", sw=3)
    s.polyline([(70, 34), (70, 14), (84, 4), (100, 4)], stroke=INK, sw=10)
    s.polyline([(70, 34), (70, 14), (84, 4), (100, 4)], stroke="#ffffff", sw=5)
    s.rect(36, 48, 6, 56, rx=3, fill=WHITE, opacity=0.4)


def souvlaki(s, rng):
    """Golden grilled pork on a skewer, laid in a folded pita, wearing a small gold crown."""
    s.shadow(64, 118, 52, 6)
    s.path("M10 96 Q64 60 118 96 Q64 124 10 96 Z", fill=s.vgrad("#f2d29a", 0.15, 0.2), stroke=INK, sw=OUT)
    with s.group("rotate(-18 64 64)"):
        s.rect(4, 60, 120, 7, rx=3.5, fill="#e9c08a", stroke=INK, sw=4)
        for i, x in enumerate((20, 42, 64, 86)):
            c = "#d9902e" if i % 2 == 0 else "#c0702a"
            s.rect(x, 50, 20, 26, rx=7, fill=s.vgrad(c, 0.3, 0.2), stroke=INK, sw=4.5)
            s.line(x + 5, 56, x + 14, 68, stroke=darken(c, 0.35), sw=3)
        s.circle(112, 63, 6, fill="#7fd33a", stroke=INK, sw=3.5)
    s.path("M24 100 Q40 92 56 100 Q72 92 88 100 Q100 94 108 100", stroke="#ffffff", sw=5)
    s.poly([(44, 34), (50, 14), (58, 26), (64, 8), (70, 26), (78, 14), (84, 34)],
           fill=s.vgrad("#ffd23f", 0.3, 0.15), stroke=INK, sw=4)
    for x, y in ((50, 14), (64, 8), (78, 14)):
        s.circle(x, y, 3.5, fill="#ff4f7a", stroke=INK, sw=2)


def veggie(s, rng, kind=None):
    kind = kind or _choice(rng, ["carrot", "corn", "mushroom", "tomato", "pepper", "eggplant"])
    VEG[kind](s, rng)


def carrot(s, rng):
    s.shadow(64, 118, 30, 4)
    with s.group("rotate(25 64 64)"):
        for rot in (-25, 0, 25):
            s.ellipse(64 + rot * 0.4, 18, 8, 16, fill="#5fc43a", stroke=INK, sw=4, rot=rot)
        d = "M42 32 Q64 24 86 32 Q84 80 66 120 Q64 124 62 120 Q44 80 42 32 Z"
        s.path(d, fill=s.vgrad("#ff8c1a", 0.2, 0.15), stroke=INK, sw=OUT)
        for y in (50, 70, 90):
            s.line(50 + (y - 50) * 0.15, y, 60, y + 2, stroke=darken("#ff8c1a", 0.3), sw=3)


def corn(s, rng):
    s.shadow(64, 118, 30, 4)
    with s.group("rotate(20 64 64)"):
        s.path("M64 8 Q92 30 84 112 Q64 118 44 112 Q36 30 64 8 Z", fill=s.vgrad("#ffd23f", 0.25, 0.1), stroke=INK, sw=OUT)
        for y in range(24, 108, 12):
            s.line(48, y, 80, y, stroke="#e0a01a", sw=2.5)
        for x in (56, 64, 72):
            s.line(x, 16, x, 110, stroke="#e0a01a", sw=2.5)
        s.path("M44 112 Q20 80 28 50 Q44 80 60 118 Z", fill="#5fc43a", stroke=INK, sw=4)
        s.path("M84 112 Q108 80 100 50 Q84 80 68 118 Z", fill="#4aa82a", stroke=INK, sw=4)


def mushroom(s, rng):
    s.shadow(64, 116, 40, 5)
    c = _choice(rng, ["#ff4d4d", "#c98a52", "#b56bff"])
    s.path("M46 70 L82 70 L86 108 Q86 114 78 114 L50 114 Q42 114 42 108 Z", fill=s.vgrad("#fff4dc"), stroke=INK, sw=OUT)
    d = "M10 72 Q10 18 64 16 Q118 18 118 72 Q64 84 10 72 Z"
    s.path(d, fill=s.vgrad(c, 0.2, 0.15), stroke=INK, sw=OUT)
    for x, y, r in ((40, 42, 8), (70, 32, 7), (92, 54, 8), (58, 60, 6)):
        s.circle(x, y, r, fill=WHITE, opacity=0.95)
    _face(s, 64, 92, 0.7)


def tomato(s, rng):
    s.shadow(64, 116, 44, 5)
    s.ball(64, 68, 48, 42, color="#ff3d3d")
    s.poly(star_points(64, 30, 18, 6, n=5), fill="#5fc43a", stroke=INK, sw=4)
    s.path("M64 28 Q64 16 70 10", stroke=INK, sw=5)


def pepper(s, rng):
    s.shadow(64, 118, 40, 5)
    c = _choice(rng, ["#ff3d3d", "#ffd23f", "#5fc43a", "#ff8c1a"])
    d = "M24 44 Q20 100 48 112 Q64 118 80 112 Q108 100 104 44 Q90 30 64 36 Q38 30 24 44 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.path("M64 40 Q58 80 64 110", stroke=darken(c, 0.2), sw=4)
    s.ellipse(40, 62, 6, 14, fill=WHITE, opacity=0.45, rot=10)
    s.path("M54 38 Q56 24 70 22 Q66 12 78 8", stroke=INK, sw=9)
    s.path("M54 38 Q56 24 70 22 Q66 12 78 8", stroke="#4aa82a", sw=4)


def eggplant(s, rng):
    s.shadow(64, 118, 40, 5)
    with s.group("rotate(-30 64 64)"):
        d = "M50 36 Q30 60 32 92 Q36 124 64 122 Q94 120 94 88 Q92 58 76 36 Z"
        s.path(d, fill=s.vgrad("#8a3ad8", 0.25, 0.2), stroke=INK, sw=OUT)
        s.ellipse(48, 80, 5, 16, fill=WHITE, opacity=0.4)
        s.path("M44 38 Q64 22 84 38 L76 48 L64 40 L52 48 Z", fill="#5fc43a", stroke=INK, sw=4)
        s.rect(60, 12, 8, 22, rx=3, fill="#4aa82a", stroke=INK, sw=3.5)


def cloche(s, rng):
    """Fallback for dishes that no keyword names: a covered dish under a silver dome."""
    s.shadow(64, 116, 54, 6)
    plate = _choice(rng, ["#ffffff", "#ffe27a", "#8fd3ff", "#ff9ac8"])
    s.ellipse(64, 100, 58, 13, fill=s.vgrad(plate), stroke=INK, sw=OUT)
    dome = "M16 96 Q16 36 64 34 Q112 36 112 96 Z"
    s.path(dome, fill=s.lin([(0, "#ffffff"), (0.4, "#c9d3e3"), (1, "#8f9cb6")], 0, 0, 1, 0.6))
    s.path("M30 84 Q30 52 56 44", stroke=WHITE, sw=7, opacity=0.8)
    s.path(dome, stroke=INK, sw=OUT)
    s.circle(64, 30, 8, fill=s.vgrad("#ffc93c"), stroke=INK, sw=4.5)


FRUIT = {
    "apple": apple,
    "cherry": cherry,
    "strawberry": strawberry,
    "orange": orange,
    "banana": banana,
    "watermelon": watermelon,
    "grapes": grapes,
    "lemon": lemon,
    "peach": peach,
}

VEG = {
    "carrot": carrot,
    "corn": corn,
    "mushroom": mushroom,
    "tomato": tomato,
    "pepper": pepper,
    "eggplant": eggplant,
}

KINDS = {
    "burger": burger,
    "pizza": pizza,
    "sushi": sushi,
    "donut": donut,
    "cake": cake,
    "cupcake": cupcake,
    "drink": drink,
    "mug": mug,
    "taco": taco,
    "noodles": noodles,
    "soup": soup,
    "salad": salad,
    "icecream": icecream,
    "avocado": avocado,
    "hotdog": hotdog,
    "fries": fries,
    "skewer": skewer,
    "sandwich": sandwich,
    "egg": egg,
    "croissant": croissant,
    "bread": bread,
    "cookie": cookie,
    "pie": pie,
    "pancake": pancake,
    "dumpling": dumpling,
    "onigiri": onigiri,
    "meat": meat,
    "steak": steak,
    "cheese": cheese,
    "candy": candy,
    "chocolate": chocolate,
    "pudding": pudding,
    "popsicle": popsicle,
    "pretzel": pretzel,
    "shrimp": shrimp,
    "crab": crab,
    "juicebox": juicebox,
    "souvlaki": souvlaki,
    "lobster": lobster,
    "macaron": macaron,
    "parfait": parfait,
    "wagyu": wagyu,
    "fish": fish,
    "cloche": cloche,
}
KINDS.update(FRUIT)
KINDS.update(VEG)

# Words (in names and hints) that point at an archetype; the first listed match wins, longer
# words are tried before shorter ones so that "cupcake" is not read as "cake".
KEYWORDS = {
    "burger": ["burger", "patty", "slider", "cheeseburger"],
    "pizza": ["pizza", "pizz", "margherita", "pepperoni", "calzone"],
    "sushi": ["sushi", "nigiri", "sashimi", "maki", "roll"],
    "donut": ["donut", "doughnut", "donette", "ring"],
    "cupcake": ["cupcake", "muffin", "cuppy"],
    "cake": ["cake", "gateau", "torte", "slice", "birthday", "cheesecake", "tiramisu"],
    "drink": ["boba", "bubble tea", "soda", "juice", "smoothie", "shake", "milkshake", "lemonade", "cola", "drink", "cup", "frappe", "slush"],
    "mug": ["coffee", "latte", "cocoa", "mug", "espresso", "cappuccino", "tea", "chai", "matcha"],
    "taco": ["taco", "burrito", "nacho", "quesadilla", "tortilla", "fajita"],
    "noodles": ["ramen", "noodle", "udon", "pho", "spaghetti", "pasta", "lasagna", "mac", "chow"],
    "soup": ["soup", "stew", "curry", "chowder", "broth", "chili", "porridge", "bowl"],
    "salad": ["salad", "greens", "poke", "bento"],
    "icecream": ["ice cream", "icecream", "gelato", "sundae", "cone", "scoop", "froyo"],
    "popsicle": ["popsicle", "ice pop", "lolly", "ice lolly", "paleta"],
    "avocado": ["avocado", "avoca", "guac"],
    "hotdog": ["hotdog", "hot dog", "sausage", "frank", "corndog", "bratwurst"],
    "fries": ["fries", "chips", "frites", "potato", "wedges"],
    "skewer": ["skewer", "kebab", "kabob", "yakitori", "satay", "skewy", "brochette", "stick"],
    "souvlaki": ["souvlaki", "gyro"],
    "juicebox": ["juice box", "juicebox", "sippy"],
    "sandwich": ["sandwich", "toast", "sub", "panini", "club", "blt", "wrap"],
    "egg": ["egg", "omelet", "omelette", "benedict", "sunny"],
    "croissant": ["croissant", "crescent", "pastry", "danish"],
    "bread": ["bread", "loaf", "baguette", "bun", "brioche", "focaccia", "naan", "bagel"],
    "cookie": ["cookie", "biscuit", "cracker", "shortbread"],
    "macaron": ["macaron", "macaro"],
    "pie": ["pie", "tart", "quiche", "cobbler", "strudel"],
    "pancake": ["pancake", "waffle", "crepe", "hotcake", "flapjack"],
    "dumpling": ["dumpling", "gyoza", "bao", "dim sum", "wonton", "momo", "pierogi", "empanada"],
    "onigiri": ["onigiri", "rice ball", "riceball", "rice"],
    "meat": ["drumstick", "chicken", "wing", "leg", "turkey", "nugget", "fried"],
    "steak": ["steak", "beef", "ribs", "bbq", "roast", "ham", "bacon", "chop", "meat"],
    "wagyu": ["wagyu", "wagyo", "marbled"],
    "cheese": ["cheese", "brie", "cheddar", "fondue", "gouda"],
    "candy": ["candy", "lollipop", "sweet", "gummy", "toffee", "caramel", "marshmallow"],
    "chocolate": ["chocolate", "choco", "cocoa bar", "truffle", "fudge", "brownie"],
    "pudding": ["pudding", "flan", "jelly", "custard", "mousse", "panna", "souffle"],
    "parfait": ["parfait", "parfy", "trifle"],
    "pretzel": ["pretzel", "churro"],
    "shrimp": ["shrimp", "prawn", "tempura"],
    "crab": ["crab"],
    "lobster": ["lobster", "lobsto"],
    "fish": ["fish", "salmon", "tuna", "cod", "sardine", "eel", "seafood"],
    "apple": ["apple"],
    "cherry": ["cherry", "cherries"],
    "strawberry": ["strawberry", "berry", "berries", "raspberry"],
    "orange": ["orange", "tangerine", "citrus", "mandarin", "clementine"],
    "banana": ["banana"],
    "watermelon": ["watermelon", "melon", "waterlemon"],
    "grapes": ["grape", "grapes", "blueberry", "blueberries"],
    "lemon": ["lemon", "lime"],
    "peach": ["peach", "apricot", "mango", "plum"],
    "carrot": ["carrot"],
    "corn": ["corn", "maize", "popcorn"],
    "mushroom": ["mushroom", "shroom", "truffle"],
    "tomato": ["tomato"],
    "pepper": ["pepper", "chili pepper", "jalapeno", "paprika", "capsicum"],
    "eggplant": ["eggplant", "aubergine"],
}


def pick_kind(name, hint, rng):
    """The archetype that the dish's words name, else one picked by the generator."""
    kind = best_keyword(name, hint, KEYWORDS)
    if kind:
        return kind
    generic = [k for k in KINDS if k != "cloche"]
    return generic[rng.randrange(len(generic))]


def draw_dish(kind, rng):
    """An Svg of archetype kind with colours from rng."""
    s = Svg()
    KINDS.get(kind, cloche)(s, rng)
    return s
