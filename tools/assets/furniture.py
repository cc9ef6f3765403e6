"""Tables (round bumpers seen from above, and the long table) and objects (furniture and
kitchen utensils).

`draw_table(rng, name, hint)` and `draw_object(rng, name, hint)` choose a style or archetype from
the words of the name and hint; the generator picks colours and small details.
"""

import math

from food import _steam, cherry as _cherry, watermelon as _watermelon
from icons_ui import heart_d
from svgkit import (
    best_keyword,
    INK,
    OUT,
    WHITE,
    Svg,
    darken,
    f,
    hsl,
    lighten,
    shade_of,
    star_points,
)

METAL = "#c9d3e3"
METAL_DK = "#8f9cb6"
WOODS = ["#c0854a", "#a8683a", "#8a5030", "#d89a5e", "#6b4426"]


def _metal(s, horiz=True):
    return s.lin([(0, "#ffffff"), (0.45, METAL), (1, METAL_DK)], 0, 0, 1 if horiz else 0, 0 if horiz else 1)


def _handle_colour(rng):
    return [hsl(h, 0.8, 0.55) for h in (0, 25, 200, 140, 280, 330)][rng.randrange(6)]


# ---------------------------------------------------------------------------------------------
# Tables
# ---------------------------------------------------------------------------------------------

TABLE_STYLES = ["wood", "wood", "cloth", "neon", "marble", "glass", "gold", "candy"]
TABLE_WORDS = {
    "neon": ["neon", "arcade", "cyber", "disco", "glow", "laser", "retro"],
    "cloth": ["cloth", "picnic", "checker", "bistro", "cafe", "diner", "plaid"],
    "marble": ["marble", "stone", "granite", "fancy", "elegant"],
    "glass": ["glass", "ice", "crystal", "frost"],
    "gold": ["gold", "golden", "royal", "king", "legend", "luxury"],
    "candy": ["candy", "sweet", "pastel", "sugar", "cake"],
    "wood": ["wood", "oak", "pine", "rustic", "plank", "log", "cabin"],
}


def _table_style(text, rng):
    for st, words in TABLE_WORDS.items():
        if any(w in text for w in words):
            return st
    return TABLE_STYLES[rng.randrange(len(TABLE_STYLES))]


def _round_top(s, style, rng, cx, cy, r):
    """A round table top seen from above."""
    if style == "neon":
        glow = hsl(rng.choice([170, 300, 50, 200, 330]), 0.95, 0.6)
        s.circle(cx, cy, r + 4, fill=glow, opacity=0.35)
        s.circle(cx, cy, r, fill=s.rad([(0, "#3a2f6a"), (1, "#1a1430")]), stroke=INK, sw=OUT)
        s.circle(cx, cy, r * 0.84, stroke=glow, sw=6)
        s.circle(cx, cy, r * 0.84, stroke=WHITE, sw=2, opacity=0.8)
        for i in range(8):
            a = 2 * math.pi * i / 8
            s.circle(cx + r * 0.96 * math.cos(a) * 0.97, cy + r * 0.96 * math.sin(a) * 0.97, 2.6, fill="#fff6a0")
        return
    if style == "cloth":
        c = hsl(rng.choice([0, 350, 210, 130, 35]), 0.8, 0.55)
        s.circle(cx, cy, r, fill=WHITE, stroke=INK, sw=OUT)
        step = r / 3.5
        k = 0
        for gy in range(-4, 4):
            for gx in range(-4, 4):
                if (gx + gy) % 2 == 0:
                    x0, y0 = cx + gx * step, cy + gy * step
                    # Only squares fully inside the circle, so no clipping is needed.
                    corners = [(x0, y0), (x0 + step, y0), (x0, y0 + step), (x0 + step, y0 + step)]
                    if all((x - cx) ** 2 + (y - cy) ** 2 <= (r * 0.9) ** 2 for x, y in corners):
                        s.rect(x0, y0, step, step, fill=c, opacity=0.85)
                        k += 1
        s.circle(cx, cy, r * 0.99, stroke=c, sw=r * 0.16, opacity=0.85)
        s.circle(cx, cy, r, stroke=INK, sw=OUT)
        return
    if style == "marble":
        base = rng.choice(["#f4f0f8", "#e8eef6", "#2f2a3a"])
        vein = "#b8b0c8" if base != "#2f2a3a" else "#8a80a0"
        s.circle(cx, cy, r, fill=s.rad([(0, lighten(base, 0.3)), (1, shade_of(base, 0.08))], 0.4, 0.35, 0.7), stroke=INK, sw=OUT)
        for _ in range(3):
            a = rng.uniform(0, math.pi)
            x1, y1 = cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)
            x2, y2 = cx - r * 0.7 * math.cos(a + 0.4), cy - r * 0.7 * math.sin(a + 0.4)
            s.path("M%s %s Q%s %s %s %s" % (f(x1), f(y1), f(cx + rng.uniform(-12, 12)), f(cy + rng.uniform(-12, 12)), f(x2), f(y2)), stroke=vein, sw=2.2, opacity=0.8)
        s.circle(cx, cy, r * 0.88, stroke="#ffc93c", sw=3)
        s.circle(cx, cy, r, stroke=INK, sw=OUT)
        return
    if style == "glass":
        s.circle(cx, cy, r, fill=s.rad([(0, "#e8fbff"), (1, "#8fd8f0")], 0.4, 0.35, 0.7), stroke=INK, sw=OUT)
        s.circle(cx, cy, r * 0.86, stroke=WHITE, sw=3, opacity=0.8)
        s.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.6), f(cy - r * 0.1), f(cx - r * 0.5), f(cy - r * 0.55), f(cx - r * 0.1), f(cy - r * 0.62)), stroke=WHITE, sw=6, opacity=0.85)
        s.circle(cx, cy, r, stroke=INK, sw=OUT)
        return
    if style == "gold":
        s.circle(cx, cy, r, fill=s.rad([(0, "#fff0a0"), (0.6, "#ffc93c"), (1, "#e0951f")], 0.4, 0.35, 0.7), stroke=INK, sw=OUT)
        s.circle(cx, cy, r * 0.8, stroke="#c97a10", sw=3)
        s.circle(cx, cy, r * 0.8 - 5, stroke="#fff6c0", sw=2)
        for i in range(6):
            a = 2 * math.pi * i / 6 - math.pi / 2
            s.poly(star_points(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), 4.5, 2), fill=WHITE)
        s.circle(cx, cy, r, stroke=INK, sw=OUT)
        return
    if style == "candy":
        c = hsl(rng.choice([330, 300, 190, 50, 150]), 0.8, 0.75)
        s.circle(cx, cy, r, fill=WHITE, stroke=INK, sw=OUT)
        n = 12
        for i in range(0, n, 2):
            a1 = 2 * math.pi * i / n
            a2 = 2 * math.pi * (i + 1) / n
            rr = r - 3
            s.path("M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (f(cx), f(cy), f(cx + rr * math.cos(a1)), f(cy + rr * math.sin(a1)), f(rr), f(rr), f(cx + rr * math.cos(a2)), f(cy + rr * math.sin(a2))), fill=c)
        s.circle(cx, cy, r * 0.7, fill=lighten(c, 0.5), stroke=INK, sw=3)
        s.circle(cx, cy, r, stroke=INK, sw=OUT)
        return
    # Wood
    c = WOODS[rng.randrange(len(WOODS))]
    s.circle(cx, cy, r, fill=s.rad([(0, lighten(c, 0.22)), (1, shade_of(c, 0.12))], 0.4, 0.35, 0.7), stroke=INK, sw=OUT)
    for k in (0.78, 0.55, 0.3):
        s.circle(cx + rng.uniform(-2, 2), cy + rng.uniform(-2, 2), r * k, stroke=darken(c, 0.22), sw=2.4, opacity=0.7)
    s.circle(cx, cy, r * 0.92, stroke=lighten(c, 0.35), sw=2, opacity=0.6)
    s.circle(cx, cy, r, stroke=INK, sw=OUT)


def draw_table(rng, name="", hint=""):
    text = (" %s %s " % (name, hint)).lower()
    style = _table_style(text, rng)
    if any(w in text for w in ("long", "banquet", "bench", "capsule", "booth", "counter")):
        return long_table(rng, style)
    s = Svg()
    s.circle(66, 70, 56, fill=INK, opacity=0.2)
    _round_top(s, style, rng, 64, 64, 56)
    s.ellipse(42, 36, 16, 8, fill=WHITE, opacity=0.35, rot=-35)
    return s


def long_table(rng, style="wood"):
    """The long table: a capsule three places long, seen from above (3 : 1)."""
    s = Svg(384, 384, height=128, view_h=128)
    x0, x1, y0, y1 = 8, 376, 10, 118
    r = (y1 - y0) / 2
    d = "M%s %s H%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s Z" % (
        f(x0 + r), f(y0), f(x1 - r), f(r), f(r), f(x1 - r), f(y1), f(x0 + r), f(r), f(r), f(x0 + r), f(y0))
    s.path(d, fill=INK, opacity=0.2)
    if style == "neon":
        glow = hsl(rng.choice([170, 300, 50, 200]), 0.95, 0.6)
        s.path(d, fill=s.lin([(0, "#3a2f6a"), (1, "#1a1430")]), stroke=INK, sw=OUT)
        inner = "M%s %s H%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s Z" % (
            f(x0 + r), f(y0 + 9), f(x1 - r), f(r - 9), f(r - 9), f(x1 - r), f(y1 - 9), f(x0 + r), f(r - 9), f(r - 9), f(x0 + r), f(y0 + 9))
        s.path(inner, stroke=glow, sw=6)
        s.path(inner, stroke=WHITE, sw=2, opacity=0.8)
    else:
        c = {"cloth": "#ffffff", "marble": "#f0ecf6", "glass": "#bfeefa", "gold": "#ffc93c", "candy": "#ffd0e8"}.get(style, WOODS[rng.randrange(len(WOODS))])
        s.path(d, fill=s.lin([(0, lighten(c, 0.2)), (1, shade_of(c, 0.12))]), stroke=INK, sw=OUT)
        if style in ("wood",):
            for y in (38, 64, 90):
                s.line(x0 + 24, y, x1 - 24, y, stroke=darken(c, 0.25), sw=2.4, opacity=0.7)
        if style == "cloth":
            cc = hsl(rng.choice([0, 210, 130]), 0.8, 0.55)
            for i in range(7):
                s.rect(x0 + r + i * 42 - 21, y0 + 6, 21, y1 - y0 - 12, fill=cc, opacity=0.35)
        s.path(d, stroke=INK, sw=OUT)
    # Three place mats
    for i in range(3):
        cx = x0 + r + i * (x1 - x0 - 2 * r) / 2
        s.circle(cx, 64, 34, fill=WHITE, opacity=0.35)
        s.circle(cx, 64, 34, stroke=WHITE, sw=2.5, opacity=0.7)
    s.ellipse(60, 30, 30, 6, fill=WHITE, opacity=0.35)
    return s


# ---------------------------------------------------------------------------------------------
# Objects and utensils
# ---------------------------------------------------------------------------------------------


def o_pot(s, rng):
    c = hsl(rng.choice([5, 20, 200, 140, 280, 45]), 0.75, 0.55)
    s.shadow(64, 114, 50, 6)
    for x in (4, 102):
        s.rect(x, 54, 22, 12, rx=6, fill="#3a3355", stroke=INK, sw=4)
    body = "M20 46 L108 46 L104 98 Q102 112 86 112 L42 112 Q26 112 24 98 Z"
    s.path(body, fill=s.vgrad(c, 0.2, 0.2))
    s.rect(32, 56, 8, 34, rx=4, fill=WHITE, opacity=0.45)
    s.path(body, stroke=INK, sw=OUT)
    s.rect(14, 38, 100, 14, rx=7, fill=s.vgrad(lighten(c, 0.1)), stroke=INK, sw=OUT)
    _steam(s, (48, 64, 80), 30)


def o_pan(s, rng):
    c = rng.choice(["#3a3355", "#4a4a5a", "#c0463a", "#2f6f8a"])
    s.shadow(60, 112, 54, 6)
    s.rect(78, 56, 50, 14, rx=7, fill=s.vgrad(rng.choice(["#a8683a", "#3a3355", "#ff5d5d"])), stroke=INK, sw=OUT, rot=-18)
    s.ellipse(50, 70, 46, 36, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.ellipse(50, 68, 36, 27, fill=darken(c, 0.2), stroke=INK, sw=3)
    s.ellipse(36, 56, 12, 5, fill=WHITE, opacity=0.35, rot=-25)
    if rng.random() < 0.5:
        s.path("M30 70 Q34 52 52 56 Q72 52 70 72 Q66 88 48 84 Q28 86 30 70 Z", fill=WHITE, stroke=INK, sw=3)
        s.circle(50, 70, 9, fill="#ffb81a", stroke=INK, sw=3)


def o_wok(s, rng):
    s.shadow(64, 112, 54, 6)
    s.rect(96, 40, 34, 12, rx=6, fill=s.vgrad("#a8683a"), stroke=INK, sw=OUT, rot=-20)
    s.path("M8 52 Q14 108 64 108 Q114 108 120 52 Z", fill=s.vgrad("#4a4a5a", 0.3, 0.2), stroke=INK, sw=OUT)
    s.ellipse(64, 52, 56, 12, fill="#2a2a38", stroke=INK, sw=OUT)
    for x, c in ((44, "#ff5d3d"), (62, "#7fd33a"), (80, "#ffd23f"), (54, "#ff8c42"), (72, "#3cc46b")):
        s.circle(x, 50 + (x % 3), 5.5, fill=c, stroke=INK, sw=2.5)
    for x in (46, 64, 82):
        s.path("M%d 34 q-5 -6 0 -10 q5 -4 0 -10" % x, stroke=WHITE, sw=4, opacity=0.8)


def _blade(s, rng, cleaver=False):
    s.shadow(64, 116, 44, 5)
    hc = rng.choice(["#3a3355", "#a8683a", _handle_colour(rng)])
    with s.group("rotate(-40 64 64)"):
        s.rect(56, 78, 16, 46, rx=7, fill=s.vgrad(hc), stroke=INK, sw=OUT)
        for y in (90, 108):
            s.circle(64, y, 2.6, fill=METAL)
        if cleaver:
            d = "M40 8 L88 8 Q92 8 92 12 L92 74 Q92 80 86 80 L42 80 Q36 80 36 74 L36 12 Q36 8 40 8 Z"
            s.path(d, fill=_metal(s), stroke=INK, sw=OUT)
            s.circle(80, 20, 5, fill="#3a3355", stroke=INK, sw=3)
        else:
            d = "M56 80 L56 20 Q56 4 66 2 Q80 14 78 52 L74 80 Z"
            s.path(d, fill=_metal(s), stroke=INK, sw=OUT)
        s.line(60, 18, 60, 72, stroke=WHITE, sw=3, opacity=0.8)
        s.rect(52, 76, 24, 8, rx=3, fill=METAL_DK, stroke=INK, sw=3.5)


def o_knife(s, rng):
    _blade(s, rng)


def o_cleaver(s, rng):
    _blade(s, rng, True)


def _long_tool(s, rng, head):
    s.shadow(64, 118, 40, 5)
    hc = rng.choice(["#a8683a", _handle_colour(rng), "#3a3355"])
    with s.group("rotate(35 64 64)"):
        s.rect(58, 58, 12, 66, rx=6, fill=s.vgrad(hc), stroke=INK, sw=OUT)
        s.circle(64, 116, 2.6, fill=INK)
        head(s)


def o_spoon(s, rng):
    def head(s):
        s.rect(60, 44, 8, 20, fill=METAL, stroke=INK, sw=3.5)
        s.ellipse(64, 26, 20, 26, fill=_metal(s), stroke=INK, sw=OUT)
        s.ellipse(58, 20, 6, 10, fill=WHITE, opacity=0.7)
    _long_tool(s, rng, head)


def o_ladle(s, rng):
    def head(s):
        s.rect(60, 30, 8, 34, fill=METAL, stroke=INK, sw=3.5)
        s.path("M36 14 Q36 -2 64 -2 Q92 -2 92 14 Q92 36 64 36 Q36 36 36 14 Z", fill=_metal(s), stroke=INK, sw=OUT)
        s.ellipse(64, 8, 22, 6, fill=METAL_DK, opacity=0.8)
    _long_tool(s, rng, head)


def o_fork(s, rng):
    def head(s):
        s.rect(60, 48, 8, 16, fill=METAL, stroke=INK, sw=3.5)
        d = "M44 4 L44 34 Q44 50 58 50 L70 50 Q84 50 84 34 L84 4 L77 4 L77 30 L71 30 L71 4 L57 4 L57 30 L51 30 L51 4 Z"
        s.path(d, fill=_metal(s), stroke=INK, sw=OUT)
    _long_tool(s, rng, head)


def o_spatula(s, rng):
    def head(s):
        s.rect(60, 42, 8, 22, fill=METAL, stroke=INK, sw=3.5)
        s.rect(42, 0, 44, 46, rx=8, fill=_metal(s), stroke=INK, sw=OUT)
        for x in (54, 64, 74):
            s.rect(x - 2.5, 8, 5, 26, rx=2.5, fill="#3a3355")
    _long_tool(s, rng, head)


def o_whisk(s, rng):
    def head(s):
        s.rect(60, 50, 8, 14, fill=METAL, stroke=INK, sw=3.5)
        for w in (22, 14, 6):
            s.path("M60 52 Q%d 30 64 %d Q%d 30 68 52" % (64 - w - 4, 2 + (22 - w) // 3, 64 + w + 4), stroke=INK, sw=6.5)
            s.path("M60 52 Q%d 30 64 %d Q%d 30 68 52" % (64 - w - 4, 2 + (22 - w) // 3, 64 + w + 4), stroke=METAL, sw=3)
    _long_tool(s, rng, head)


def o_tongs(s, rng):
    s.shadow(64, 118, 40, 5)
    with s.group("rotate(30 64 64)"):
        for sgn in (-1, 1):
            s.path("M64 120 L%d 12" % (64 + sgn * 18), stroke=INK, sw=14)
            s.path("M64 120 L%d 12" % (64 + sgn * 18), stroke=METAL, sw=7)
        s.rect(54, 90, 20, 26, rx=5, fill=s.vgrad(_handle_colour(rng)), stroke=INK, sw=4)


def o_rollingpin(s, rng):
    s.shadow(64, 104, 54, 6)
    c = rng.choice(["#d89a5e", "#e9c08a", "#ff9ac8", "#9fd0ff"])
    with s.group("rotate(-20 64 64)"):
        for x in (4, 104):
            s.rect(x, 56, 22, 16, rx=8, fill=s.vgrad("#a8683a"), stroke=INK, sw=4.5)
        s.rect(22, 40, 84, 48, rx=22, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
        s.rect(34, 48, 50, 7, rx=3.5, fill=WHITE, opacity=0.5)


def o_board(s, rng):
    s.shadow(64, 112, 54, 6)
    c = rng.choice(WOODS)
    s.rect(10, 30, 108, 76, rx=14, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=OUT)
    s.circle(100, 46, 6, fill="#3a3355", stroke=INK, sw=3)
    for y in (54, 70, 86):
        s.line(22, y, 84, y + 2, stroke=darken(c, 0.2), sw=2.4, opacity=0.7)
    s.ball(48, 68, 14, color="#ff4d3d", sw=4)
    s.ball(74, 78, 10, color="#7fd33a", sw=4)


def o_grater(s, rng):
    s.shadow(64, 118, 40, 5)
    s.path("M38 26 L90 26 L104 114 L24 114 Z", fill=_metal(s), stroke=INK, sw=OUT)
    for y in range(40, 108, 12):
        for x in range(40, 92, 12):
            xx = x + (y - 26) * 0.0
            s.ellipse(xx + (y % 24) / 4, y, 3.5, 2.2, fill="#3a3355")
    s.rect(46, 6, 36, 24, rx=10, fill=s.vgrad(_handle_colour(rng)), stroke=INK, sw=OUT)
    s.rect(56, 12, 16, 8, rx=4, fill="#3a3355")


def o_kettle(s, rng):
    c = hsl(rng.choice([0, 200, 150, 45, 320]), 0.75, 0.58)
    s.shadow(64, 116, 48, 6)
    s.path("M26 78 Q4 66 8 44 L20 48 Q22 62 34 70 Z", fill=s.vgrad(c), stroke=INK, sw=4.5)
    s.path("M36 34 Q64 4 92 34", stroke=INK, sw=13)
    s.path("M36 34 Q64 4 92 34", stroke="#3a3355", sw=6)
    body = "M30 40 Q64 26 98 40 L110 96 Q112 112 94 112 L34 112 Q16 112 18 96 Z"
    s.path(body, fill=s.vgrad(c, 0.25, 0.2))
    s.rect(30, 52, 9, 40, rx=4.5, fill=WHITE, opacity=0.45)
    s.path(body, stroke=INK, sw=OUT)
    s.circle(64, 32, 7, fill="#3a3355", stroke=INK, sw=4)
    _steam(s, (12,), 40)


def o_teapot(s, rng):
    c = hsl(rng.choice([190, 340, 120, 40, 260]), 0.65, 0.65)
    s.shadow(64, 116, 50, 6)
    s.path("M96 64 Q124 60 118 84 Q112 102 96 98", stroke=INK, sw=14)
    s.path("M96 64 Q124 60 118 84 Q112 102 96 98", stroke=c, sw=6)
    s.path("M30 76 Q10 70 6 48 L16 46 Q22 62 34 66 Z", fill=s.vgrad(c), stroke=INK, sw=4.5)
    s.ellipse(62, 80, 42, 34, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.path("M28 80 Q62 96 96 80", stroke=WHITE, sw=4, opacity=0.8)
    for x in (44, 62, 80):
        s.circle(x, 86, 3.5, fill=WHITE, opacity=0.9)
    s.path("M36 50 Q62 34 88 50 Z", fill=lighten(c, 0.2), stroke=INK, sw=4.5)
    s.circle(62, 38, 7, fill=lighten(c, 0.3), stroke=INK, sw=4)
    s.ellipse(42, 64, 8, 4, fill=WHITE, opacity=0.55, rot=-30)


def o_cup(s, rng):
    c = hsl(rng.choice([0, 200, 50, 150, 300]), 0.7, 0.6)
    s.shadow(64, 112, 52, 6)
    s.ellipse(62, 102, 52, 12, fill=s.vgrad(WHITE), stroke=INK, sw=OUT)
    s.path("M92 56 Q116 56 112 74 Q108 88 88 86", stroke=INK, sw=14)
    s.path("M92 56 Q116 56 112 74 Q108 88 88 86", stroke=c, sw=6)
    body = "M22 48 L102 48 Q100 96 62 100 Q24 96 22 48 Z"
    s.path(body, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.ellipse(62, 48, 40, 9, fill="#7a4327", stroke=INK, sw=4.5)
    _steam(s, (48, 64, 80), 34)


def o_coffee(s, rng):
    """An espresso machine."""
    c = rng.choice(["#ff5d5d", "#3a8dff", "#c9d3e3", "#3cc46b", "#ffb020"])
    s.shadow(64, 118, 52, 5)
    s.rect(18, 14, 92, 26, rx=8, fill=s.vgrad(c), stroke=INK, sw=OUT)
    s.rect(18, 36, 26, 74, rx=6, fill=s.vgrad(c), stroke=INK, sw=OUT)
    s.rect(84, 36, 26, 74, rx=6, fill=s.vgrad(c), stroke=INK, sw=OUT)
    s.rect(14, 104, 100, 14, rx=6, fill=_metal(s), stroke=INK, sw=OUT)
    s.rect(50, 40, 28, 12, rx=3, fill=METAL_DK, stroke=INK, sw=4)
    s.path("M52 78 L76 78 L72 102 L56 102 Z", fill=WHITE, stroke=INK, sw=4)
    s.line(64, 54, 64, 74, stroke="#7a4327", sw=4)
    for x in (34, 54, 74, 94):
        s.circle(x, 27, 4, fill="#ffe45c" if x != 94 else "#5fe8ff", stroke=INK, sw=2.5)
    s.path("M64 46 q-5 -6 0 -10", stroke=WHITE, sw=0.1, opacity=0)


def o_bowl(s, rng):
    c = hsl(rng.choice([0, 200, 50, 150, 300, 25]), 0.75, 0.6)
    s.shadow(64, 112, 52, 6)
    s.ellipse(64, 54, 54, 14, fill=darken(c, 0.3), stroke=INK, sw=OUT)
    body = "M10 54 Q12 108 64 108 Q116 108 118 54 Q64 70 10 54 Z"
    s.path(body, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.path("M24 70 Q34 94 60 98", stroke=WHITE, sw=5, opacity=0.5)
    s.path("M20 66 Q64 82 108 66", stroke=WHITE, sw=3, opacity=0.7)


def o_plate(s, rng):
    c = hsl(rng.choice([200, 330, 45, 150]), 0.7, 0.62)
    s.shadow(64, 108, 56, 8)
    s.ellipse(64, 64, 58, 40, fill=s.vgrad(WHITE, 0, 0.12), stroke=INK, sw=OUT)
    s.ellipse(64, 62, 40, 26, fill="#f4f2fa", stroke="#d0cce0", sw=3)
    s.ellipse(64, 64, 54, 36, stroke=c, sw=3.5)
    s.ellipse(40, 44, 12, 4, fill=WHITE, opacity=0.8, rot=-15)


def o_jar(s, rng):
    c = hsl(rng.choice([0, 30, 50, 300, 120, 20]), 0.8, 0.55)
    s.shadow(64, 116, 44, 5)
    s.rect(28, 34, 72, 80, rx=18, fill=s.lin([(0, "#f4fbff"), (1, "#cfe4f0")]))
    s.rect(32, 58, 64, 52, rx=14, fill=s.vgrad(c, 0.2, 0.15))
    s.rect(36, 42, 8, 56, rx=4, fill=WHITE, opacity=0.6)
    s.rect(28, 34, 72, 80, rx=18, stroke=INK, sw=OUT)
    s.rect(24, 16, 80, 22, rx=6, fill=s.vgrad(hsl(rng.choice([0, 200, 45]), 0.7, 0.55)), stroke=INK, sw=OUT)
    s.rect(42, 70, 44, 24, rx=4, fill="#fff4dc", stroke=INK, sw=3)
    s.path(heart_d(64, 82, 7), fill=c)


def o_bottle(s, rng):
    c = hsl(rng.choice([120, 200, 0, 40, 280]), 0.7, 0.5)
    s.shadow(64, 118, 30, 5)
    d = "M54 8 L74 8 L74 34 Q96 44 96 70 L96 108 Q96 118 86 118 L42 118 Q32 118 32 108 L32 70 Q32 44 54 34 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.2))
    s.rect(38, 60, 9, 46, rx=4.5, fill=WHITE, opacity=0.45)
    s.rect(32, 74, 64, 28, fill="#fff4dc", stroke=INK, sw=3)
    s.poly(star_points(64, 88, 9, 4), fill=c)
    s.path(d, stroke=INK, sw=OUT)
    s.rect(50, 2, 28, 12, rx=4, fill=s.vgrad("#ffc93c"), stroke=INK, sw=4.5)


def o_grinder(s, rng):
    c = rng.choice(["#a8683a", "#3a3355", "#ff5d5d", "#6b4426"])
    s.shadow(64, 118, 30, 5)
    s.circle(64, 12, 8, fill=s.vgrad(METAL), stroke=INK, sw=4)
    d = "M44 20 L84 20 Q90 44 80 60 Q92 84 88 116 L40 116 Q36 84 48 60 Q38 44 44 20 Z"
    s.path(d, fill=s.vgrad(c, 0.3, 0.2), stroke=INK, sw=OUT)
    s.rect(42, 56, 44, 10, rx=5, fill=METAL, stroke=INK, sw=3.5)
    s.rect(50, 26, 7, 26, rx=3.5, fill=WHITE, opacity=0.4)


def o_scale(s, rng):
    c = hsl(rng.choice([0, 200, 150, 330]), 0.7, 0.6)
    s.shadow(64, 118, 50, 5)
    s.ellipse(64, 28, 50, 12, fill=_metal(s), stroke=INK, sw=OUT)
    s.rect(58, 36, 12, 18, fill=METAL_DK, stroke=INK, sw=4)
    s.rect(20, 50, 88, 64, rx=16, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.circle(64, 82, 22, fill=WHITE, stroke=INK, sw=4)
    s.line(64, 82, 76, 70, stroke="#ff4d4d", sw=4)
    s.circle(64, 82, 3.5, fill=INK)


def o_clock(s, rng):
    c = hsl(rng.choice([0, 200, 45, 150, 300]), 0.75, 0.58)
    s.shadow(64, 120, 40, 4)
    for sgn in (-1, 1):
        s.circle(64 + sgn * 30, 22, 14, fill=s.vgrad("#ffc93c"), stroke=INK, sw=4.5)
    s.circle(64, 66, 50, fill=s.vgrad(c), stroke=INK, sw=OUT)
    s.circle(64, 66, 38, fill=WHITE, stroke=INK, sw=4)
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(64 + 31 * math.cos(a), 66 + 31 * math.sin(a), 2.2 if i % 3 else 3.5, fill=INK)
    s.line(64, 66, 64, 44, stroke=INK, sw=5)
    s.line(64, 66, 80, 74, stroke=INK, sw=5)
    s.circle(64, 66, 5, fill="#ff4d4d", stroke=INK, sw=2.5)
    s.line(40, 112, 30, 122, stroke=INK, sw=6)
    s.line(88, 112, 98, 122, stroke=INK, sw=6)


def o_mitt(s, rng):
    c = hsl(rng.choice([0, 330, 200, 45, 150]), 0.75, 0.58)
    s.shadow(64, 120, 40, 4)
    d = "M36 96 L30 44 Q28 14 58 12 Q86 12 88 40 L90 54 Q104 46 112 58 Q118 70 100 80 L92 96 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    for y in (34, 56):
        for x in (44, 60, 76):
            s.path(heart_d(x, y, 5), fill=WHITE, opacity=0.8)
    s.rect(30, 92, 66, 26, rx=8, fill=s.vgrad("#fff4dc"), stroke=INK, sw=OUT)


def o_apron(s, rng):
    c = hsl(rng.choice([0, 200, 150, 45, 300]), 0.75, 0.58)
    s.shadow(64, 122, 40, 4)
    s.path("M46 24 Q64 2 82 24", stroke=INK, sw=10)
    s.path("M46 24 Q64 2 82 24", stroke="#fff4dc", sw=4)
    d = "M44 20 L84 20 L86 46 Q104 48 108 60 L100 112 Q64 124 28 112 L20 60 Q24 48 42 46 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.rect(44, 70, 40, 26, rx=6, fill=lighten(c, 0.35), stroke=INK, sw=4)
    s.path(heart_d(64, 36, 7), fill=WHITE)


def o_chefhat(s, rng):
    s.shadow(64, 120, 44, 4)
    s.rect(30, 86, 68, 28, rx=6, fill=s.vgrad("#f2f2f8"), stroke=INK, sw=OUT)
    d = "M32 90 Q8 76 18 52 Q26 34 44 40 Q46 14 70 14 Q92 16 90 40 Q110 34 114 56 Q118 80 96 90 Z"
    s.path(d, fill=s.vgrad("#ffffff", 0, 0.1), stroke=INK, sw=OUT)
    for x in (48, 64, 80):
        s.line(x, 70, x, 88, stroke="#d8d4e8", sw=3)


def o_toaster(s, rng):
    c = rng.choice(["#c9d3e3", "#ff5d5d", "#9fd0ff", "#ffe27a", "#8be37a"])
    s.shadow(64, 118, 54, 5)
    for x in (38, 72):
        s.rect(x, 12, 20, 34, rx=5, fill=s.vgrad("#f0c070"), stroke=INK, sw=4.5)
    s.rect(10, 34, 108, 80, rx=24, fill=s.vgrad(c, 0.3, 0.2), stroke=INK, sw=OUT)
    for x in (36, 70):
        s.rect(x, 34, 24, 8, rx=4, fill="#3a3355")
    s.rect(100, 58, 14, 20, rx=4, fill="#3a3355", stroke=INK, sw=3)
    s.rect(20, 46, 10, 50, rx=5, fill=WHITE, opacity=0.5)


def o_blender(s, rng):
    c = hsl(rng.choice([0, 200, 150, 45, 300]), 0.75, 0.55)
    s.shadow(64, 120, 44, 4)
    jar = "M32 14 L96 14 L86 78 L42 78 Z"
    s.path(jar, fill=s.lin([(0, "#f4fbff"), (1, "#cfe4f0")]))
    s.path("M36 40 L92 40 L86 78 L42 78 Z", fill=s.vgrad(hsl(rng.choice([330, 30, 120, 280]), 0.85, 0.65)))
    s.rect(42, 20, 7, 50, rx=3.5, fill=WHITE, opacity=0.6)
    s.path(jar, stroke=INK, sw=OUT)
    s.rect(28, 6, 72, 12, rx=5, fill="#3a3355", stroke=INK, sw=4.5)
    s.path("M30 78 L98 78 L104 118 L24 118 Z", fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.circle(64, 98, 8, fill=WHITE, stroke=INK, sw=3.5)


def o_mixer(s, rng):
    c = hsl(rng.choice([350, 200, 150, 45, 280]), 0.7, 0.6)
    s.shadow(64, 120, 50, 4)
    s.path("M22 118 L22 30 Q22 12 44 12 L96 12 Q114 12 114 30 L114 44 L50 44 L50 118 Z", fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.line(82, 44, 82, 66, stroke=INK, sw=6)
    s.path("M52 72 L112 72 Q110 110 82 112 Q54 110 52 72 Z", fill=_metal(s), stroke=INK, sw=OUT)
    s.rect(14, 108, 100, 12, rx=6, fill=darken(c, 0.2), stroke=INK, sw=4.5)
    s.ellipse(40, 24, 10, 4, fill=WHITE, opacity=0.5)


def o_sieve(s, rng):
    s.shadow(64, 112, 52, 6)
    s.rect(84, 52, 44, 12, rx=6, fill=s.vgrad(_handle_colour(rng)), stroke=INK, sw=OUT, rot=-15)
    s.path("M8 50 Q10 104 50 104 Q90 104 92 50 Z", fill=_metal(s), stroke=INK, sw=OUT)
    for i in range(-3, 4):
        s.line(50 + i * 10, 54, 50 + i * 7, 98, stroke=METAL_DK, sw=2)
    for y in (66, 82):
        s.line(14, y, 86, y, stroke=METAL_DK, sw=2)
    s.ellipse(50, 50, 42, 9, fill="#3a3355", stroke=INK, sw=4.5)


def o_lamp(s, rng):
    c = hsl(rng.choice([45, 0, 200, 150, 300]), 0.8, 0.6)
    s.shadow(64, 120, 40, 4)
    s.circle(64, 56, 40, fill="#fff6a0", opacity=0.35)
    s.rect(60, 56, 8, 54, fill=s.vgrad("#ffc93c"), stroke=INK, sw=4)
    s.ellipse(64, 112, 28, 8, fill=s.vgrad("#ffc93c"), stroke=INK, sw=4.5)
    d = "M40 18 L88 18 L104 62 L24 62 Z"
    s.path(d, fill=s.vgrad(c, 0.3, 0.15), stroke=INK, sw=OUT)
    s.path("M44 24 L52 24 L42 56 L34 56 Z", fill=WHITE, opacity=0.45)
    s.ellipse(64, 64, 18, 4, fill="#fff6a0")


def o_plant(s, rng):
    pot = hsl(rng.choice([15, 200, 330, 45, 150]), 0.7, 0.55)
    leaf = rng.choice(["#3cc46b", "#5fc43a", "#2fa85a"])
    s.shadow(64, 120, 40, 4)
    kind = rng.randrange(3)
    if kind == 0:
        for a in (-60, -30, 0, 30, 60):
            with s.group("rotate(%d 64 76)" % a):
                s.path("M64 76 Q44 40 64 10 Q84 40 64 76 Z", fill=s.vgrad(leaf, 0.25, 0.2), stroke=INK, sw=4.5)
                s.line(64, 72, 64, 24, stroke=darken(leaf, 0.3), sw=2.5)
    elif kind == 1:
        s.path("M52 84 L52 30 Q52 16 64 16 Q76 16 76 30 L76 84 Z", fill=s.vgrad("#5fc43a", 0.2, 0.2), stroke=INK, sw=OUT)
        s.path("M52 60 L40 60 Q32 60 32 50 L32 38 Q32 32 38 32 Q44 32 44 38 L44 48 L52 48", fill="#5fc43a", stroke=INK, sw=4.5)
        s.path("M76 54 L88 54 Q96 54 96 44 L96 34 Q96 28 90 28 Q84 28 84 34 L84 42 L76 42", fill="#5fc43a", stroke=INK, sw=4.5)
        s.circle(64, 16, 6, fill="#ff6b9a", stroke=INK, sw=3)
    else:
        for x, y, r in ((46, 46, 20), (82, 46, 20), (64, 28, 22), (64, 56, 20)):
            s.circle(x, y, r, fill=s.vgrad(leaf, 0.25, 0.15), stroke=INK, sw=4.5)
        for x, y in ((50, 36), (76, 30), (70, 56)):
            s.circle(x, y, 4, fill="#ff4d6d", stroke=INK, sw=2)
    s.path("M34 80 L94 80 L86 118 L42 118 Z", fill=s.vgrad(pot, 0.2, 0.2), stroke=INK, sw=OUT)
    s.rect(28, 74, 72, 14, rx=5, fill=lighten(pot, 0.15), stroke=INK, sw=4.5)


def o_chair(s, rng):
    c = rng.choice(WOODS + ["#ff5d5d", "#3a8dff"])
    cushion = hsl(rng.choice([0, 200, 150, 330, 45]), 0.75, 0.6)
    s.shadow(64, 120, 46, 4)
    s.rect(30, 8, 68, 58, rx=14, fill=s.vgrad(c), stroke=INK, sw=OUT)
    s.rect(42, 18, 44, 38, rx=10, fill=s.vgrad(cushion, 0.25, 0.15), stroke=INK, sw=4)
    for x in (30, 88):
        s.rect(x, 76, 10, 42, rx=4, fill=s.vgrad(darken(c, 0.1)), stroke=INK, sw=4.5)
    s.rect(22, 62, 84, 20, rx=8, fill=s.vgrad(cushion, 0.25, 0.2), stroke=INK, sw=OUT)
    s.rect(30, 65, 30, 5, rx=2.5, fill=WHITE, opacity=0.5)


def o_stool(s, rng):
    c = rng.choice(["#ff5d5d", "#3a8dff", "#ffc93c", "#3cc46b"])
    s.shadow(64, 120, 40, 4)
    for x1, x2 in ((44, 30), (84, 98), (64, 64)):
        s.line(x1, 50, x2, 118, stroke=INK, sw=11)
        s.line(x1, 50, x2, 118, stroke=METAL, sw=5)
    s.ellipse(64, 92, 30, 6, stroke=INK, sw=8)
    s.ellipse(64, 92, 30, 6, stroke=METAL, sw=3)
    s.ellipse(64, 42, 44, 12, fill=darken(c, 0.2), stroke=INK, sw=OUT)
    s.ellipse(64, 34, 44, 14, fill=s.vgrad(c, 0.3, 0.1), stroke=INK, sw=OUT)


def o_radio(s, rng):
    c = hsl(rng.choice([0, 200, 150, 45, 330, 25]), 0.75, 0.58)
    s.shadow(64, 118, 54, 5)
    s.line(90, 34, 108, 4, stroke=INK, sw=4)
    s.circle(108, 4, 4, fill="#ff4d4d", stroke=INK, sw=2)
    s.path("M36 30 Q64 10 92 30", stroke=INK, sw=9)
    s.rect(10, 30, 108, 82, rx=18, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.circle(42, 74, 24, fill="#3a3355", stroke=INK, sw=4)
    for r in (16, 8):
        s.circle(42, 74, r, stroke="#6a5a90", sw=3)
    s.rect(74, 48, 34, 18, rx=4, fill="#fff4dc", stroke=INK, sw=3.5)
    s.line(86, 50, 86, 64, stroke="#ff4d4d", sw=2.5)
    s.circle(82, 88, 7, fill=lighten(c, 0.3), stroke=INK, sw=3)
    s.circle(100, 88, 7, fill=lighten(c, 0.3), stroke=INK, sw=3)
    s.line(118, 30, 118, 30, stroke=INK, sw=0.1, opacity=0)
    s.path("M112 44 q6 8 0 16 M118 38 q10 14 0 28", stroke=WHITE, sw=0.1, opacity=0)


def o_frame(s, rng):
    c = rng.choice(["#ffc93c", "#a8683a", "#ff6b9a", "#5fd4e8"])
    s.shadow(64, 120, 48, 4)
    s.rect(12, 12, 104, 96, rx=6, fill=s.vgrad(c, 0.3, 0.2), stroke=INK, sw=OUT)
    s.rect(24, 24, 80, 72, rx=3, fill="#9fe0ff", stroke=INK, sw=3.5)
    s.path("M24 80 L50 54 L66 70 L80 58 L104 82 L104 96 L24 96 Z", fill="#5fc43a", stroke=INK, sw=3)
    s.circle(84, 40, 9, fill="#ffe45c", stroke=INK, sw=3)
    for x, y in ((12, 12), (116, 12), (12, 108), (116, 108)):
        s.circle(x, y, 5, fill=lighten(c, 0.4), stroke=INK, sw=3)


def o_arcadecab(s, rng):
    c = hsl(rng.choice([270, 330, 200, 0]), 0.7, 0.5)
    s.shadow(64, 122, 46, 4)
    d = "M28 8 L100 8 L100 60 L110 74 L110 120 L18 120 L18 74 L28 60 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.25), stroke=INK, sw=OUT)
    s.rect(28, 8, 72, 16, rx=3, fill="#ffe45c", stroke=INK, sw=4)
    s.poly(star_points(64, 16, 6, 2.6), fill="#ff4d6d")
    s.rect(34, 30, 60, 36, rx=6, fill="#1a1430", stroke=INK, sw=4)
    s.rect(42, 38, 10, 8, fill="#5fe8ff")
    s.rect(58, 48, 8, 8, fill="#ff6b9a")
    s.rect(72, 40, 12, 8, fill="#ffe45c")
    s.path("M18 74 L110 74 L110 88 L18 88 Z", fill=darken(c, 0.25), stroke=INK, sw=4)
    s.line(44, 80, 40, 70, stroke=INK, sw=4)
    s.circle(40, 68, 5, fill="#ff4d4d", stroke=INK, sw=2.5)
    for x, cc in ((74, "#5fe8ff"), (88, "#ffe45c")):
        s.circle(x, 81, 4.5, fill=cc, stroke=INK, sw=2.5)
    s.rect(54, 98, 20, 14, rx=3, fill="#3a3355", stroke=INK, sw=3)


def o_jukebox(s, rng):
    c = hsl(rng.choice([0, 330, 30]), 0.8, 0.55)
    s.shadow(64, 122, 50, 4)
    d = "M16 120 L16 56 Q16 8 64 8 Q112 8 112 56 L112 120 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.path("M30 70 L30 56 Q30 22 64 22 Q98 22 98 56 L98 70 Z", fill="#ffe45c", stroke=INK, sw=4)
    for x in (44, 58, 72, 86):
        s.line(x, 34 if x in (58, 72) else 42, x, 70, stroke="#ff8c42", sw=3)
    s.rect(28, 78, 72, 30, rx=6, fill="#3a3355", stroke=INK, sw=4)
    for x in (38, 52, 66, 80, 94):
        s.circle(x - 2, 93, 4, fill="#5fe8ff")


def o_fridge(s, rng):
    c = rng.choice(["#9fd0ff", "#ff9ac8", "#c9d3e3", "#8be37a", "#ffe27a"])
    s.shadow(64, 122, 40, 4)
    s.rect(26, 6, 76, 114, rx=14, fill=s.vgrad(c, 0.3, 0.2), stroke=INK, sw=OUT)
    s.line(26, 46, 102, 46, stroke=INK, sw=4)
    s.rect(88, 20, 6, 18, rx=3, fill=METAL, stroke=INK, sw=3)
    s.rect(88, 56, 6, 30, rx=3, fill=METAL, stroke=INK, sw=3)
    s.rect(34, 14, 8, 90, rx=4, fill=WHITE, opacity=0.45)
    s.path(heart_d(58, 72, 7), fill="#ff4d6d", stroke=INK, sw=2.5)
    s.poly(star_points(70, 26, 7, 3), fill="#ffe45c", stroke=INK, sw=2.5)


def o_oven(s, rng):
    c = rng.choice(["#c9d3e3", "#ff5d5d", "#3a3355", "#9fd0ff"])
    s.shadow(64, 122, 54, 4)
    s.rect(10, 14, 108, 104, rx=12, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    for x in (28, 48, 68):
        s.circle(x, 28, 6, fill="#3a3355", stroke=INK, sw=3)
    s.rect(82, 22, 26, 12, rx=3, fill="#5fe8ff", stroke=INK, sw=3)
    s.rect(22, 44, 84, 62, rx=8, fill="#3a2a3a", stroke=INK, sw=4)
    s.rect(30, 52, 68, 44, rx=5, fill="#ff8c42", opacity=0.55)
    s.path("M40 86 Q64 60 88 86 Z", fill=s.vgrad("#e9a54e"), stroke=INK, sw=3.5)
    s.rect(30, 40, 68, 6, rx=3, fill=METAL, stroke=INK, sw=3)


def o_candle(s, rng):
    c = hsl(rng.choice([0, 330, 200, 45, 280]), 0.6, 0.75)
    s.shadow(64, 120, 36, 4)
    s.circle(64, 30, 24, fill="#fff6a0", opacity=0.3)
    s.path("M64 8 Q76 24 70 36 Q64 42 58 36 Q52 24 64 8 Z", fill=s.lin([(0, "#fff6a0"), (1, "#ff8c1a")]), stroke=INK, sw=3.5)
    s.line(64, 36, 64, 46, stroke=INK, sw=3)
    s.rect(44, 44, 40, 66, rx=8, fill=s.vgrad(c, 0.3, 0.15), stroke=INK, sw=OUT)
    s.path("M44 54 Q52 64 56 52 Q60 70 66 52 Q72 60 84 52", stroke=WHITE, sw=3, opacity=0.7)
    s.ellipse(64, 112, 34, 8, fill=s.vgrad("#ffc93c"), stroke=INK, sw=4.5)


def o_umbrella(s, rng):
    c = hsl(rng.choice([0, 200, 45, 150, 300]), 0.8, 0.58)
    s.shadow(64, 122, 36, 4)
    s.line(64, 40, 64, 120, stroke=INK, sw=9)
    s.line(64, 40, 64, 120, stroke=METAL, sw=4)
    d = "M8 58 Q12 14 64 12 Q116 14 120 58 Q106 50 92 58 Q78 50 64 58 Q50 50 36 58 Q22 50 8 58 Z"
    s.path(d, fill=s.vgrad(c, 0.25, 0.15), stroke=INK, sw=OUT)
    for x1, x2 in ((64, 64), (64, 36), (64, 92)):
        s.path("M64 14 Q%d 34 %d 56" % ((x1 + x2) // 2, x2), stroke=lighten(c, 0.45), sw=3)
    s.circle(64, 10, 4, fill="#ffc93c", stroke=INK, sw=2.5)


def o_saltpepper(s, rng):
    from icons_ui import pu_saltpepper

    other = pu_saltpepper()  # the document is still empty here, so ids cannot clash
    s.parts.extend(other.parts)
    s.defs.extend(other.defs)
    s._n = other._n


def o_gift(s, rng):
    c = hsl(rng.uniform(0, 360), 0.8, 0.58)
    rib = hsl(rng.uniform(0, 360), 0.85, 0.65)
    s.shadow(64, 120, 48, 4)
    s.rect(18, 56, 92, 62, rx=8, fill=s.vgrad(c, 0.2, 0.2), stroke=INK, sw=OUT)
    s.rect(12, 40, 104, 22, rx=6, fill=s.vgrad(lighten(c, 0.1)), stroke=INK, sw=OUT)
    s.rect(56, 40, 16, 78, fill=rib, stroke=INK, sw=3.5)
    s.path("M64 40 Q40 12 34 28 Q30 40 64 40 Q88 12 94 28 Q98 40 64 40 Z", fill=rib, stroke=INK, sw=4)


# Utensils with a shape of their own (each reads as the tool its name says).


def o_peeler(s, rng):
    """A Y-peeler: a handle forking into a frame that holds a slotted blade."""
    s.shadow(64, 118, 36, 5)
    with s.group("rotate(25 64 64)"):
        s.rect(56, 66, 16, 56, rx=8, fill=s.vgrad(_handle_colour(rng)), stroke=INK, sw=OUT)
        s.path("M64 70 L38 40 L38 14 M64 70 L90 40 L90 14", stroke=INK, sw=11)
        s.path("M64 70 L38 40 L38 14 M64 70 L90 40 L90 14", stroke=METAL, sw=5)
        s.rect(34, 10, 60, 16, rx=5, fill=_metal(s), stroke=INK, sw=4.5)
        s.rect(44, 16, 40, 4, rx=2, fill="#3a3355")


def o_pizzacutter(s, rng):
    """A wheel on a fork at the end of a handle."""
    s.shadow(64, 118, 44, 5)
    s.rect(64, 74, 58, 16, rx=8, fill=s.vgrad(_handle_colour(rng)), stroke=INK, sw=OUT, rot=35)
    s.path("M50 52 L78 80", stroke=INK, sw=12)
    s.path("M50 52 L78 80", stroke=METAL, sw=6)
    s.circle(44, 46, 34, fill=_metal(s), stroke=INK, sw=OUT)
    s.circle(44, 46, 25, stroke=METAL_DK, sw=3)
    s.circle(44, 46, 7, fill="#3a3355", stroke=INK, sw=3.5)
    s.path("M24 30 Q32 20 44 18", stroke=WHITE, sw=4, opacity=0.8)


def o_corkscrew(s, rng):
    """A T-handle over a spiral worm."""
    s.shadow(64, 120, 20, 4)
    c = rng.choice(WOODS)
    s.rect(16, 12, 96, 22, rx=11, fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.rect(58, 32, 12, 18, fill=_metal(s), stroke=INK, sw=4)
    d = "M64 50 " + " ".join("Q%d %d 64 %d" % (64 + (18 if i % 2 == 0 else -18), 56 + i * 12, 62 + i * 12) for i in range(5))
    s.path(d + " L64 122", stroke=INK, sw=9)
    s.path(d + " L64 122", stroke=METAL, sw=4)


def o_cookiecutter(s, rng):
    """A star-shaped metal cutter standing on its edge, a cookie beside it."""
    import math
    s.shadow(64, 116, 50, 6)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 48 if i % 2 == 0 else 22
        pts.append("%.1f %.1f" % (64 + r * math.cos(a), 64 + r * math.sin(a)))
    d = "M" + " L".join(pts) + " Z"
    s.path(d, fill="#f0c27a", stroke=INK, sw=OUT)
    s.path(d, stroke=_metal(s), sw=8)
    s.path(d, stroke=INK, sw=2.5)
    for x, y in ((56, 60), (72, 70), (62, 78)):
        s.circle(x, y, 3.5, fill="#7a4327")


def o_thermometer(s, rng):
    """A probe thermometer: round dial on a long spike."""
    s.shadow(64, 120, 24, 4)
    s.path("M64 70 L64 124", stroke=INK, sw=9)
    s.path("M64 70 L64 124", stroke=METAL, sw=4)
    s.circle(64, 42, 34, fill=s.vgrad(_handle_colour(rng)), stroke=INK, sw=OUT)
    s.circle(64, 42, 25, fill=WHITE, stroke=INK, sw=3.5)
    for i in range(8):
        import math
        a = math.pi * (0.75 + i * 0.21)
        s.line(64 + 19 * math.cos(a), 42 + 19 * math.sin(a), 64 + 23 * math.cos(a), 42 + 23 * math.sin(a), stroke=INK, sw=2.5)
    s.line(64, 42, 78, 30, stroke="#ff4d3d", sw=4)
    s.circle(64, 42, 4, fill=INK)


def o_skimmer(s, rng):
    """A spider skimmer: a wire-mesh basket on a long handle."""
    def head(s):
        s.rect(60, 44, 8, 20, fill=METAL, stroke=INK, sw=3.5)
        s.circle(64, 24, 26, fill="#3a3355", stroke=INK, sw=OUT)
        for k in range(-2, 3):
            s.line(64 + k * 9, 2, 64 + k * 9, 46, stroke=METAL, sw=2.5)
            s.line(42, 24 + k * 9, 86, 24 + k * 9, stroke=METAL, sw=2.5)
        s.circle(64, 24, 26, stroke=METAL, sw=5)
        s.circle(64, 24, 26, stroke=INK, sw=2)
    _long_tool(s, rng, head)


def o_canopener(s, rng):
    """Two handles, a turning key and a toothed wheel."""
    s.shadow(64, 118, 40, 5)
    c = _handle_colour(rng)
    with s.group("rotate(-15 64 64)"):
        s.rect(44, 54, 14, 68, rx=7, fill=s.vgrad(c), stroke=INK, sw=OUT)
        s.rect(70, 54, 14, 68, rx=7, fill=s.vgrad(c), stroke=INK, sw=OUT)
        s.rect(36, 30, 56, 30, rx=10, fill=_metal(s), stroke=INK, sw=OUT)
        s.circle(52, 44, 9, fill=METAL_DK, stroke=INK, sw=3.5)
        for i in range(8):
            import math
            a = i * math.pi / 4
            s.circle(52 + 10 * math.cos(a), 44 + 10 * math.sin(a), 2.2, fill=INK)
        s.rect(86, 10, 14, 40, rx=6, fill=s.vgrad(c), stroke=INK, sw=4.5)
        s.rect(80, 38, 26, 10, rx=5, fill=_metal(s), stroke=INK, sw=4)


def o_garlicpress(s, rng):
    """Two long levers hinged at a box with holes, a garlic clove beside it."""
    s.shadow(64, 118, 50, 5)
    c = _handle_colour(rng)
    s.path("M40 48 L120 30", stroke=INK, sw=16)
    s.path("M40 48 L120 30", stroke=c, sw=9)
    s.path("M40 64 L120 80", stroke=INK, sw=16)
    s.path("M40 64 L120 80", stroke=c, sw=9)
    s.rect(10, 36, 40, 40, rx=8, fill=_metal(s), stroke=INK, sw=OUT)
    for x in (20, 30, 40):
        for y in (48, 58, 68):
            s.circle(x, y, 2.4, fill="#3a3355")
    s.circle(44, 56, 5, fill=METAL_DK, stroke=INK, sw=3)
    s.path("M22 96 Q30 82 40 96 Q40 108 30 108 Q20 108 22 96 Z", fill="#fff4dc", stroke=INK, sw=3.5)


def o_baster(s, rng):
    """A rubber bulb on a long clear tube."""
    s.shadow(64, 120, 36, 5)
    with s.group("rotate(40 64 64)"):
        s.rect(56, 34, 16, 86, rx=6, fill="#dff4ff", stroke=INK, sw=OUT, opacity=0.9)
        s.rect(60, 80, 8, 36, rx=3, fill="#e9a040", opacity=0.85)
        s.rect(54, 30, 20, 10, rx=3, fill=METAL, stroke=INK, sw=3.5)
        s.ellipse(64, 16, 18, 20, fill=s.vgrad(_handle_colour(rng), 0.25, 0.2), stroke=INK, sw=OUT)
        s.ellipse(58, 10, 5, 8, fill=WHITE, opacity=0.5)


def o_pipingbag(s, rng):
    """A cone-shaped bag with a metal nozzle and a swirl of cream."""
    s.shadow(64, 120, 30, 5)
    c = rng.choice(["#ffffff", "#ffd6e8", "#d6f0ff"])
    s.path("M18 20 Q64 4 110 20 L72 100 L56 100 Z", fill=s.vgrad(c, 0.1, 0.25), stroke=INK, sw=OUT)
    s.path("M24 22 Q64 12 104 22", stroke=INK, sw=3)
    s.path("M30 26 L62 96", stroke=WHITE, sw=4, opacity=0.7)
    s.path("M54 98 L74 98 L68 116 L60 116 Z", fill=_metal(s), stroke=INK, sw=4)
    s.path("M58 116 Q64 110 70 116 Q76 124 64 124 Q52 124 58 116 Z", fill="#ffb3d1", stroke=INK, sw=3)


def o_measurecup(s, rng):
    """A clear jug with a handle, a spout and marked lines."""
    s.shadow(64, 118, 48, 5)
    s.path("M92 40 Q118 44 114 70 Q110 92 92 92", stroke=INK, sw=14)
    s.path("M92 40 Q118 44 114 70 Q110 92 92 92", stroke=_handle_colour(rng), sw=7)
    s.path("M22 70 L98 70 L94 110 Q92 116 86 116 L34 116 Q28 116 26 110 Z", fill="#7ec9ff", opacity=0.8)
    body = "M14 24 L102 24 L94 110 Q92 116 86 116 L34 116 Q28 116 26 110 Z"
    s.path(body, fill="#eaf6ff", opacity=0.45)
    s.path(body, stroke=INK, sw=OUT)
    s.path("M14 24 L4 16 L22 24", fill=WHITE, stroke=INK, sw=4)
    for i, y in enumerate((46, 62, 78, 94)):
        s.line(70, y, 90 if i % 2 == 0 else 82, y, stroke="#ff4d3d", sw=3.5)
    s.rect(34, 34, 7, 66, rx=3.5, fill=WHITE, opacity=0.6)


def o_eggtimer(s, rng):
    """An hourglass: two glass bulbs in a wooden frame, sand running down."""
    s.shadow(64, 120, 36, 5)
    c = rng.choice(WOODS)
    s.rect(26, 8, 76, 14, rx=6, fill=s.vgrad(c), stroke=INK, sw=OUT)
    s.rect(26, 106, 76, 14, rx=6, fill=s.vgrad(c), stroke=INK, sw=OUT)
    for x in (32, 90):
        s.rect(x, 20, 6, 88, fill=darken(c, 0.15), stroke=INK, sw=3)
    glass = "M42 22 L86 22 Q86 50 66 64 Q86 78 86 106 L42 106 Q42 78 62 64 Q42 50 42 22 Z"
    s.path(glass, fill="#eaf6ff", opacity=0.6)
    s.path("M50 40 L78 40 Q76 52 64 60 Q52 52 50 40 Z", fill="#f2c26b")
    s.path("M46 104 Q64 80 82 104 Z", fill="#f2c26b")
    s.line(64, 60, 64, 96, stroke="#f2c26b", sw=2.5)
    s.path(glass, stroke=INK, sw=4.5)


def o_mortar(s, rng):
    """A stone bowl with a pestle leaning in it."""
    c = rng.choice(["#b8b0c8", "#9aa3b5", "#c9b79a", "#8a8fa0"])
    s.shadow(64, 116, 50, 6)
    s.rect(70, 10, 20, 70, rx=10, fill=s.vgrad(lighten(c, 0.1)), stroke=INK, sw=OUT, rot=30)
    s.ellipse(64, 58, 50, 13, fill=darken(c, 0.35), stroke=INK, sw=OUT)
    s.path("M14 58 Q16 102 64 104 Q112 102 114 58 Q64 74 14 58 Z", fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.rect(40, 102, 48, 12, rx=5, fill=darken(c, 0.2), stroke=INK, sw=4)
    for x, y in ((40, 84), (78, 90), (60, 78)):
        s.circle(x, y, 2.5, fill=darken(c, 0.3))


def o_mandoline(s, rng):
    """A slanted slicing board with a blade across it and folding legs."""
    s.shadow(64, 118, 54, 5)
    c = _handle_colour(rng)
    s.path("M22 114 L40 60 M106 114 L90 60", stroke=INK, sw=8)
    s.path("M8 92 L120 40 L120 58 L8 110 Z", fill=s.vgrad(c), stroke=INK, sw=OUT)
    s.path("M40 82 L88 60 L88 68 L40 90 Z", fill=_metal(s), stroke=INK, sw=3.5)
    s.line(42, 84, 86, 63, stroke=WHITE, sw=2, opacity=0.9)
    s.path("M70 40 q6 -14 18 -8 q6 10 -6 16 Z", fill="#ff8c42", stroke=INK, sw=3.5)


def o_zester(s, rng):
    """A long narrow rasp on a handle, with a lemon beside it."""
    s.shadow(64, 118, 46, 5)
    s.ball(34, 94, 20, 16, color="#ffe14d", sw=4)
    with s.group("rotate(35 64 64)"):
        s.rect(56, 78, 16, 46, rx=8, fill=s.vgrad(_handle_colour(rng)), stroke=INK, sw=OUT)
        s.rect(57, 0, 14, 80, rx=3, fill=_metal(s), stroke=INK, sw=4)
        for y in range(8, 76, 8):
            s.line(60, y, 68, y + 3, stroke=METAL_DK, sw=2)


def o_scoop(s, rng):
    """An ice cream scoop holding a round scoop of ice cream."""
    def head(s):
        s.rect(60, 46, 8, 18, fill=METAL, stroke=INK, sw=3.5)
        s.path("M40 30 Q40 52 64 52 Q88 52 88 30 Z", fill=_metal(s), stroke=INK, sw=OUT)
        s.circle(64, 20, 22, fill=rng.choice(["#ffb3d1", "#fff1c9", "#b8f0c8", "#8a5a3c"]), stroke=INK, sw=OUT)
        s.ellipse(56, 12, 6, 4, fill=WHITE, opacity=0.6)
    _long_tool(s, rng, head)


def o_spoons(s, rng):
    """Three measuring spoons of different sizes fanned out on a ring."""
    s.shadow(64, 118, 46, 5)
    s.circle(64, 104, 9, stroke=INK, sw=7)
    s.circle(64, 104, 9, stroke=METAL, sw=3)
    for ang, r, c in ((-30, 18, "#ff6b6b"), (0, 14, "#5fd4e8"), (30, 11, "#7ec96b")):
        with s.group("rotate(%d 64 104)" % ang):
            s.rect(60, 40, 8, 60, rx=4, fill=s.vgrad(c), stroke=INK, sw=4)
            s.ellipse(64, 40 - r, r, r * 1.1, fill=_metal(s), stroke=INK, sw=4.5)


def o_colander(s, rng):
    """A deep bowl with holes, two side handles and a foot ring."""
    c = hsl(rng.choice([0, 200, 140, 30, 280]), 0.75, 0.58)
    s.shadow(64, 116, 52, 6)
    for x in (4, 102):
        s.rect(x, 44, 22, 12, rx=6, fill=s.vgrad(c), stroke=INK, sw=4.5)
    s.path("M16 44 Q18 100 64 102 Q110 100 112 44 Z", fill=s.vgrad(c, 0.25, 0.2), stroke=INK, sw=OUT)
    s.ellipse(64, 44, 48, 10, fill=darken(c, 0.35), stroke=INK, sw=4.5)
    for y, xs in ((62, range(32, 100, 12)), (78, range(38, 94, 12)), (92, range(48, 84, 12))):
        for x in xs:
            s.circle(x, y, 3, fill="#2a2440")
    s.rect(40, 100, 48, 12, rx=5, fill=darken(c, 0.2), stroke=INK, sw=4)


OBJECTS = {
    "pot": o_pot, "pan": o_pan, "wok": o_wok, "knife": o_knife, "cleaver": o_cleaver, "spoon": o_spoon,
    "ladle": o_ladle, "fork": o_fork, "spatula": o_spatula, "whisk": o_whisk, "tongs": o_tongs,
    "rollingpin": o_rollingpin, "board": o_board, "grater": o_grater, "kettle": o_kettle,
    "teapot": o_teapot, "cup": o_cup, "coffee": o_coffee, "bowl": o_bowl, "plate": o_plate,
    "jar": o_jar, "bottle": o_bottle, "grinder": o_grinder, "scale": o_scale, "clock": o_clock,
    "mitt": o_mitt, "apron": o_apron, "chefhat": o_chefhat, "toaster": o_toaster,
    "blender": o_blender, "mixer": o_mixer, "sieve": o_sieve, "lamp": o_lamp, "plant": o_plant,
    "chair": o_chair, "stool": o_stool, "radio": o_radio, "frame": o_frame,
    "arcadecab": o_arcadecab, "jukebox": o_jukebox, "fridge": o_fridge, "oven": o_oven,
    "candle": o_candle, "umbrella": o_umbrella, "saltpepper": o_saltpepper, "gift": o_gift,
    "peeler": o_peeler, "pizzacutter": o_pizzacutter, "corkscrew": o_corkscrew,
    "cookiecutter": o_cookiecutter, "thermometer": o_thermometer, "skimmer": o_skimmer,
    "canopener": o_canopener, "garlicpress": o_garlicpress, "baster": o_baster,
    "pipingbag": o_pipingbag, "measurecup": o_measurecup, "eggtimer": o_eggtimer,
    "mortar": o_mortar, "mandoline": o_mandoline, "zester": o_zester, "scoop": o_scoop,
    "spoons": o_spoons, "colander": o_colander,
    "watermelon": lambda s, rng: _watermelon(s, rng), "cherry": lambda s, rng: _cherry(s, rng),
}

OBJECT_WORDS = {
    "peeler": ["peeler"],
    "pizzacutter": ["pizza cutter", "pizza wheel"],
    "corkscrew": ["corkscrew", "cork screw"],
    "cookiecutter": ["cookie cutter"],
    "thermometer": ["thermometer", "thermo"],
    "skimmer": ["skimmer", "spider"],
    "canopener": ["can opener", "tin opener"],
    "garlicpress": ["garlic press"],
    "baster": ["baster"],
    "pipingbag": ["piping bag", "icing bag"],
    "measurecup": ["measuring cup", "measuring jug"],
    "eggtimer": ["egg timer", "hourglass"],
    "mortar": ["mortar", "pestle"],
    "mandoline": ["mandoline"],
    "zester": ["zester"],
    "scoop": ["ice cream scoop"],
    "spoons": ["measuring spoons"],
    "colander": ["colander"],
    "arcadecab": ["arcadecab", "arcade cab", "arcade", "cabinet", "game machine", "pinball"],
    "rollingpin": ["rolling pin", "rollingpin", "rolling"],
    "saltpepper": ["saltpepper", "salt", "shaker", "seasoning"],
    "chefhat": ["chef hat", "chefhat", "toque", "hat"],
    "coffee": ["coffee", "espresso", "barista", "machine"],
    "teapot": ["teapot", "tea pot", "tea"],
    "watermelon": ["waterlemon", "watermelon", "melon"],
    "frame": ["artframe", "art", "painting", "frame", "picture", "portrait", "poster"],
    "jukebox": ["jukebox", "juke"],
    "radio": ["radio", "boombox", "speaker", "stereo", "music"],
    "plant": ["plant", "fern", "cactus", "flower", "bonsai", "palm", "tree", "herb"],
    "chair": ["chair", "seat", "armchair", "throne", "sofa", "couch"],
    "stool": ["stool", "bar stool"],
    "lamp": ["lamp", "light", "lantern", "chandelier"],
    "candle": ["candle", "candlestick"],
    "umbrella": ["umbrella", "parasol"],
    "clock": ["clock", "timer", "alarm"],
    "fridge": ["fridge", "refrigerator", "freezer", "icebox", "cooler"],
    "oven": ["oven", "stove", "range", "grill", "furnace"],
    "toaster": ["toaster", "toast"],
    "blender": ["blender", "juicer", "smoothie"],
    "mixer": ["mixer", "stand mixer"],
    "kettle": ["kettle", "boiler"],
    "wok": ["wok"],
    "pan": ["pan", "skillet", "frying"],
    "pot": ["pot", "cauldron", "casserole", "saucepan", "stockpot", "dutch"],
    "cleaver": ["cleaver", "hatchet", "axe"],
    "knife": ["knife", "blade", "santoku", "dagger", "slicer", "scissors"],
    "spoon": ["spoon", "scoop", "teaspoon"],
    "ladle": ["ladle", "dipper"],
    "fork": ["fork", "trident"],
    "spatula": ["spatula", "turner", "flipper", "scraper"],
    "whisk": ["whisk", "beater", "eggbeater"],
    "tongs": ["tongs", "tweezers", "chopsticks", "pincer"],
    "board": ["cutting board", "chopping board", "board", "tray", "platter"],
    "grater": ["grater"],
    "cup": ["cup", "teacup", "saucer"],
    "bowl": ["bowl", "basin"],
    "plate": ["plate", "dish", "charger"],
    "jar": ["jar", "jam", "honey", "pickle", "canister", "tin", "can"],
    "bottle": ["bottle", "oil", "vinegar", "sauce", "syrup", "flask", "potion"],
    "grinder": ["grinder", "mill", "pepper mill"],
    "scale": ["scale", "weigh", "balance"],
    "sieve": ["sieve", "strainer", "sifter", "net"],
    "mitt": ["mitt", "glove", "oven mitt"],
    "apron": ["apron", "bib"],
    "gift": ["gift", "present", "box", "crate", "chest"],
}


def pick_object(name, hint, rng):
    """The object kind that the words name, else one picked by the generator."""
    kind = best_keyword(name, hint, OBJECT_WORDS)
    if kind:
        return kind
    kinds = [k for k in OBJECTS if k not in ("watermelon", "cherry", "saltpepper")]
    return kinds[rng.randrange(len(kinds))]


def draw_object(rng, name="", hint="", kind=None):
    kind = kind or pick_object(name, hint, rng)
    s = Svg()
    OBJECTS[kind](s, rng)
    return s
