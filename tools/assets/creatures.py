"""Guests and bosses: round cute faces (the guests are bouncing balls on the board).

`draw_creature(rng, name, hint, boss)` builds a face from parts (species, eyes, mouth, hat,
cheeks) chosen by keywords in the name and hint, the rest picked by the seeded generator.
Bosses are bigger in frame, with brows, fangs or horns. `dragoni()` and `grumbo()` are the two
hand-made boss faces.
"""

import math

from svgkit import (
    INK,
    OUT,
    WHITE,
    Svg,
    crescent_d,
    darken,
    f,
    hsl,
    lighten,
    shade_of,
    smooth_d,
    star_points,
)

SKINS = [
    "#ffb35c", "#ff7a9a", "#7ad0ff", "#8be37a", "#c49bff", "#ffd84a", "#ff8a5c", "#5fe0c8",
    "#a0b4ff", "#f5a0e0", "#b8e05a", "#ffc0a0", "#6fc0ff", "#ff6b6b",
]
BOSS_SKINS = ["#8a4dff", "#e8403a", "#3a9a5a", "#4a6ad8", "#d8503a", "#7a3aa8", "#2f8a8a"]

SPECIES = ["blob", "cat", "bear", "bunny", "frog", "alien", "chick", "monster", "pig", "dog",
           "fox", "penguin", "slime", "owl", "robot", "ghost"]
SPECIES_WORDS = {
    "cat": ["cat", "kitty", "kitten", "meow", "neko", "tiger", "lion"],
    "bear": ["bear", "panda", "teddy", "koala", "hamster", "mouse"],
    "bunny": ["bunny", "rabbit", "hare"],
    "frog": ["frog", "toad"],
    "alien": ["alien", "martian", "ufo", "space"],
    "chick": ["chick", "bird", "duck", "chicken", "hen"],
    "monster": ["monster", "ogre", "troll", "imp", "demon", "devil", "goblin", "beast"],
    "pig": ["pig", "piggy", "hog", "boar"],
    "dog": ["dog", "puppy", "pup", "doggo", "hound"],
    "fox": ["fox", "wolf", "raccoon"],
    "penguin": ["penguin"],
    "slime": ["slime", "goo", "jelly", "blob slime"],
    "owl": ["owl"],
    "robot": ["robot", "bot", "droid", "android", "cyborg", "mech"],
    "ghost": ["ghost", "spirit", "phantom", "spooky"],
    "blob": ["blob", "ball", "bean", "kid", "child", "baby", "family", "drunk", "fat", "cook", "chef"],
}
HAT_WORDS = {
    "chef": ["chef", "cook", "baker", "kitchen"],
    "party": ["party", "birthday", "kid", "child", "baby"],
    "crown": ["king", "queen", "royal", "prince", "princess", "crown", "boss"],
    "cap": ["cap", "sport", "skater", "delivery", "student"],
    "beanie": ["beanie", "winter", "snow", "cold"],
    "top": ["gentleman", "magician", "rich", "fancy", "top hat", "tophat"],
    "bow": ["bow", "cute", "girl", "sweet"],
    "flower": ["flower", "garden", "hippie", "spring"],
    "headphones": ["music", "dj", "gamer", "headphone", "radio"],
    "propeller": ["propeller", "kid", "nerd"],
}


def _has(text, words):
    return any(w in text for w in words)


def _pick_species(text, rng):
    best = None
    for sp, words in SPECIES_WORDS.items():
        for w in words:
            if w in text and (best is None or len(w) > best[0]):
                best = (len(w), sp)
    if best:
        return best[1]
    # Robots, ghosts and penguins have set colours, so they come up less often.
    weighted = [sp for sp in SPECIES for _ in range(1 if sp in ("robot", "ghost", "penguin") else 3)]
    return weighted[rng.randrange(len(weighted))]


# ---------------------------------------------------------------------------------------------
# Parts
# ---------------------------------------------------------------------------------------------


def _ears(s, sp, c, cx, cy, r):
    inner = lighten(c, 0.45)
    if sp in ("cat", "fox"):
        for sgn in (-1, 1):
            p = [(cx + sgn * r * 0.92, cy - r * 0.2), (cx + sgn * r * 0.78, cy - r * 1.12), (cx + sgn * r * 0.2, cy - r * 0.82)]
            s.path(smooth_d(p, tension=0.35), fill=s.vgrad(c), stroke=INK, sw=OUT)
            q = [(cx + sgn * r * 0.76, cy - r * 0.42), (cx + sgn * r * 0.72, cy - r * 0.92), (cx + sgn * r * 0.38, cy - r * 0.74)]
            s.poly(q, fill="#ff9ac0" if sp == "cat" else WHITE)
    elif sp in ("bear", "pig"):
        for sgn in (-1, 1):
            s.circle(cx + sgn * r * 0.7, cy - r * 0.72, r * 0.3, fill=s.vgrad(c), stroke=INK, sw=OUT)
            s.circle(cx + sgn * r * 0.7, cy - r * 0.72, r * 0.15, fill=inner)
    elif sp == "bunny":
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * r * 0.4, cy - r * 1.1, r * 0.22, r * 0.58, fill=s.vgrad(c), stroke=INK, sw=OUT, rot=sgn * 12)
            s.ellipse(cx + sgn * r * 0.4, cy - r * 1.08, r * 0.1, r * 0.4, fill="#ff9ac0", rot=sgn * 12)
    elif sp == "dog":
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * r * 0.9, cy - r * 0.1, r * 0.24, r * 0.5, fill=darken(c, 0.3), stroke=INK, sw=OUT, rot=-sgn * 20)
    elif sp == "frog":
        for sgn in (-1, 1):
            s.circle(cx + sgn * r * 0.48, cy - r * 0.78, r * 0.34, fill=s.vgrad(c), stroke=INK, sw=OUT)
    elif sp == "alien":
        for sgn in (-1, 1):
            x2, y2 = cx + sgn * r * 0.6, cy - r * 1.25
            s.path("M%s %s Q%s %s %s %s" % (f(cx + sgn * r * 0.25), f(cy - r * 0.85), f(cx + sgn * r * 0.3), f(cy - r * 1.2), f(x2), f(y2)), stroke=INK, sw=4)
            s.circle(x2, y2, r * 0.13, fill="#ffe45c", stroke=INK, sw=3.5)
    elif sp == "monster":
        for sgn in (-1, 1):
            p = [(cx + sgn * r * 0.35, cy - r * 0.85), (cx + sgn * r * 0.62, cy - r * 1.28), (cx + sgn * r * 0.7, cy - r * 0.65)]
            s.path(smooth_d(p, tension=0.4), fill=s.vgrad("#fff0c8"), stroke=INK, sw=4.5)
    elif sp == "chick":
        s.path("M%s %s q-4 -16 6 -22 q0 10 6 14 q4 -10 14 -10 q-6 10 -8 20 z" % (f(cx - 10), f(cy - r * 0.9)), fill=c, stroke=INK, sw=4)
    elif sp == "owl":
        for sgn in (-1, 1):
            s.poly([(cx + sgn * r * 0.9, cy - r * 0.45), (cx + sgn * r * 0.85, cy - r * 1.1), (cx + sgn * r * 0.45, cy - r * 0.8)], fill=c, stroke=INK, sw=4.5)
    elif sp == "robot":
        s.line(cx, cy - r * 0.9, cx, cy - r * 1.28, stroke=INK, sw=4)
        s.circle(cx, cy - r * 1.3, r * 0.13, fill="#ff4d4d", stroke=INK, sw=3.5)


def _head(s, sp, c, cx, cy, r):
    if sp == "robot":
        s.rect(cx - r, cy - r * 0.9, r * 2, r * 1.85, rx=r * 0.35, fill=s.vgrad(c, 0.3, 0.2), stroke=INK, sw=OUT)
        s.rect(cx - r * 0.7, cy - r * 0.55, r * 1.4, r * 0.9, rx=r * 0.2, fill="#2a2f4a", stroke=INK, sw=3.5)
        s.circle(cx - r * 1.02, cy, r * 0.16, fill=lighten(c, 0.3), stroke=INK, sw=3.5)
        s.circle(cx + r * 1.02, cy, r * 0.16, fill=lighten(c, 0.3), stroke=INK, sw=3.5)
        s.ellipse(cx - r * 0.6, cy - r * 0.72, r * 0.2, r * 0.08, fill=WHITE, opacity=0.6)
        return
    if sp == "ghost" or sp == "slime":
        pts = []
        n = 7
        for i in range(n + 1):
            x = cx - r + 2 * r * i / n
            pts.append((x, cy + r * (0.98 if i % 2 == 0 else 0.72)))
        d = "M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy))
        d += " L" + " L".join("%s %s" % (f(x), f(y)) for x, y in reversed(pts)) + " Z"
        if sp == "slime":
            d = "M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(cx - r), f(cy + r * 0.2), f(r), f(r * 1.05), f(cx + r), f(cy + r * 0.2),
                f(cx + r * 1.05), f(cy + r), f(cx + r * 0.5), f(cy + r * 0.95),
                f(cx), f(cy + r * 1.05), f(cx - r * 0.5), f(cy + r * 0.95),
                f(cx - r * 1.05), f(cy + r), f(cx - r), f(cy + r * 0.2))
        s.path(d, fill=s.vgrad(c, 0.3, 0.15))
        s.ellipse(cx - r * 0.45, cy - r * 0.5, r * 0.25, r * 0.14, fill=WHITE, opacity=0.7, rot=-35)
        s.path(d, stroke=INK, sw=OUT)
        return
    s.ball(cx, cy, r, color=c)
    if sp == "penguin":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx), f(cy - r * 0.5), f(cx - r * 0.9), f(cy - r * 0.7), f(cx - r * 0.7), f(cy + r * 0.3),
            f(cx - r * 0.4), f(cy + r * 0.92), f(cx), f(cy + r * 0.9),
            f(cx + r * 0.7), f(cy + r * 0.6), f(cx + r * 0.2), f(cy - r * 0.7)), fill="#fffaf0")
        s.circle(cx, cy, r, stroke=INK, sw=OUT)
    if sp in ("fox", "dog", "bear"):
        s.ellipse(cx, cy + r * 0.42, r * 0.42, r * 0.3, fill=lighten(c, 0.6))


def _eyes(s, style, cx, cy, r, boss):
    ex = r * 0.38
    ey = cy - r * 0.05
    er = r * 0.13
    if style == "big":
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * ex, ey, er * 1.35, er * 1.6, fill=WHITE, stroke=INK, sw=3.5)
            s.ellipse(cx + sgn * ex + er * 0.2, ey + er * 0.2, er * 0.9, er * 1.1, fill=INK)
            s.circle(cx + sgn * ex - er * 0.1, ey - er * 0.3, er * 0.38, fill=WHITE)
    elif style == "happy":
        for sgn in (-1, 1):
            s.path("M%s %s Q%s %s %s %s" % (f(cx + sgn * ex - er * 1.2), f(ey + er * 0.4), f(cx + sgn * ex), f(ey - er * 1.6), f(cx + sgn * ex + er * 1.2), f(ey + er * 0.4)), stroke=INK, sw=4.5)
    elif style == "sleepy":
        for sgn in (-1, 1):
            s.path("M%s %s Q%s %s %s %s" % (f(cx + sgn * ex - er * 1.2), f(ey), f(cx + sgn * ex), f(ey + er * 1.3), f(cx + sgn * ex + er * 1.2), f(ey)), stroke=INK, sw=4.5)
    elif style == "cyclops":
        s.circle(cx, ey - r * 0.05, er * 2.2, fill=WHITE, stroke=INK, sw=4)
        s.circle(cx + er * 0.3, ey, er * 1.3, fill=INK)
        s.circle(cx - er * 0.3, ey - er * 0.6, er * 0.5, fill=WHITE)
    elif style == "glasses":
        for sgn in (-1, 1):
            s.circle(cx + sgn * ex, ey, er * 1.7, fill=WHITE, opacity=0.55, stroke=INK, sw=4)
            s.circle(cx + sgn * ex, ey, er * 0.7, fill=INK)
        s.line(cx - ex + er * 1.7, ey, cx + ex - er * 1.7, ey, stroke=INK, sw=4)
    elif style == "robot":
        for sgn in (-1, 1):
            s.circle(cx + sgn * ex, ey - r * 0.05, er * 1.1, fill="#5fe8ff")
            s.circle(cx + sgn * ex - er * 0.3, ey - r * 0.05 - er * 0.3, er * 0.35, fill=WHITE)
    else:  # dots
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * ex, ey, er * 0.8, er * 1.05, fill=INK)
            s.circle(cx + sgn * ex - er * 0.25, ey - er * 0.35, er * 0.3, fill=WHITE)
    if boss:
        for sgn in (-1, 1):
            s.line(cx + sgn * (ex + er * 1.6), ey - er * 2.4, cx + sgn * (ex - er * 1.2), ey - er * 1.3, stroke=INK, sw=6)


def _mouth(s, style, cx, cy, r, boss):
    my = cy + r * 0.36
    w = r * 0.3
    if boss:
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - w * 1.4), f(my - 2), f(cx), f(my + w * 1.1), f(cx + w * 1.4), f(my - 2), f(cx), f(my + w * 0.3), f(cx - w * 1.4), f(my - 2))
        s.path(d, fill="#5a1e3a", stroke=INK, sw=4)
        for sgn in (-1, 1):
            x = cx + sgn * w * 0.7
            s.poly([(x - 4, my + 1), (x + 4, my + 1), (x, my + 10)], fill=WHITE, stroke=INK, sw=2)
        return
    if style == "open":
        d = "M%s %s Q%s %s %s %s Z" % (f(cx - w), f(my - 2), f(cx), f(my + w * 1.5), f(cx + w), f(my - 2))
        s.path(d, fill="#7a2a3a", stroke=INK, sw=3.5)
        s.ellipse(cx, my + w * 0.6, w * 0.45, w * 0.28, fill="#ff7a8a")
    elif style == "cat":
        s.path("M%s %s q%s %s %s 0 q%s %s %s 0" % (f(cx - w), f(my), f(w * 0.5), f(w * 0.6), f(w), f(w * 0.5), f(w * 0.6), f(w)), stroke=INK, sw=3.5)
    elif style == "o":
        s.ellipse(cx, my + 3, w * 0.35, w * 0.45, fill="#7a2a3a", stroke=INK, sw=3)
    elif style == "tongue":
        s.path("M%s %s Q%s %s %s %s" % (f(cx - w), f(my), f(cx), f(my + w * 0.9), f(cx + w), f(my)), stroke=INK, sw=4)
        s.path("M%s %s q%s %s %s 0 z" % (f(cx + w * 0.1), f(my + w * 0.4), f(w * 0.35), f(w * 1.2), f(w * 0.75)), fill="#ff7a8a", stroke=INK, sw=3)
    elif style == "teeth":
        d = "M%s %s Q%s %s %s %s Z" % (f(cx - w), f(my - 2), f(cx), f(my + w * 1.4), f(cx + w), f(my - 2))
        s.path(d, fill="#7a2a3a", stroke=INK, sw=3.5)
        s.rect(cx - w * 0.55, my - 2, w * 1.1, w * 0.35, fill=WHITE)
    else:
        s.path("M%s %s Q%s %s %s %s" % (f(cx - w), f(my), f(cx), f(my + w * 1.0), f(cx + w), f(my)), stroke=INK, sw=4)


def _snout(s, sp, c, cx, cy, r):
    if sp == "pig":
        s.ellipse(cx, cy + r * 0.3, r * 0.3, r * 0.2, fill=lighten(c, 0.35), stroke=INK, sw=3.5)
        s.ellipse(cx - r * 0.1, cy + r * 0.3, r * 0.05, r * 0.08, fill=INK)
        s.ellipse(cx + r * 0.1, cy + r * 0.3, r * 0.05, r * 0.08, fill=INK)
        return True
    if sp in ("chick", "owl", "penguin"):
        s.poly([(cx - r * 0.16, cy + r * 0.16), (cx + r * 0.16, cy + r * 0.16), (cx, cy + r * 0.38)], fill="#ffb020", stroke=INK, sw=3.5)
        return True
    if sp in ("fox", "dog", "bear", "cat"):
        s.ellipse(cx, cy + r * 0.22, r * 0.1, r * 0.07, fill=INK)
    return False


def _hat(s, hat, cx, top, r, rng):
    if hat == "chef":
        s.rect(cx - r * 0.5, top - r * 0.2, r, r * 0.34, rx=4, fill="#f2f2f8", stroke=INK, sw=4.5)
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - r * 0.5), f(top - r * 0.18), f(cx - r * 0.9), f(top - r * 0.6), f(cx - r * 0.4), f(top - r * 0.8),
            f(cx), f(top - r * 1.25), f(cx + r * 0.4), f(top - r * 0.8),
            f(cx + r * 0.9), f(top - r * 0.6), f(cx + r * 0.5), f(top - r * 0.18),
            f(cx), f(top - r * 0.1), f(cx - r * 0.5), f(top - r * 0.18))
        s.path(d, fill=s.vgrad("#ffffff", 0, 0.1), stroke=INK, sw=4.5)
    elif hat == "party":
        c = hsl(rng.uniform(0, 360), 0.85, 0.6)
        s.poly([(cx - r * 0.35, top + 2), (cx + r * 0.35, top + 2), (cx + r * 0.05, top - r * 0.95)], fill=s.vgrad(c), stroke=INK, sw=4.5)
        s.line(cx - r * 0.2, top - r * 0.3, cx + r * 0.25, top - r * 0.2, stroke=WHITE, sw=4)
        s.circle(cx + r * 0.05, top - r * 0.98, r * 0.12, fill="#ffe45c", stroke=INK, sw=3)
    elif hat == "crown":
        p = [(cx - r * 0.55, top + 4), (cx - r * 0.6, top - r * 0.5), (cx - r * 0.3, top - r * 0.2), (cx, top - r * 0.62),
             (cx + r * 0.3, top - r * 0.2), (cx + r * 0.6, top - r * 0.5), (cx + r * 0.55, top + 4)]
        s.poly(p, fill=s.vgrad("#ffc93c", 0.3, 0.15), stroke=INK, sw=4.5)
        s.circle(cx, top - r * 0.12, r * 0.08, fill="#ff4f7a", stroke=INK, sw=2)
    elif hat == "cap":
        c = hsl(rng.uniform(0, 360), 0.8, 0.55)
        s.path("M%s %s Q%s %s %s %s Z" % (f(cx - r * 0.75), f(top + r * 0.2), f(cx), f(top - r * 0.75), f(cx + r * 0.75), f(top + r * 0.2)), fill=s.vgrad(c), stroke=INK, sw=4.5)
        s.path("M%s %s Q%s %s %s %s" % (f(cx + r * 0.4), f(top + r * 0.12), f(cx + r * 1.1), f(top + r * 0.05), f(cx + r * 1.15), f(top + r * 0.28)), fill=darken(c, 0.15), stroke=INK, sw=4.5)
        s.circle(cx, top - r * 0.27, r * 0.07, fill=WHITE, stroke=INK, sw=2)
    elif hat == "beanie":
        c = hsl(rng.uniform(0, 360), 0.75, 0.58)
        s.path("M%s %s Q%s %s %s %s Z" % (f(cx - r * 0.85), f(top + r * 0.35), f(cx), f(top - r * 0.8), f(cx + r * 0.85), f(top + r * 0.35)), fill=s.vgrad(c), stroke=INK, sw=4.5)
        s.rect(cx - r * 0.88, top + r * 0.15, r * 1.76, r * 0.28, rx=r * 0.12, fill=lighten(c, 0.3), stroke=INK, sw=4)
        s.circle(cx, top - r * 0.55, r * 0.16, fill=WHITE, stroke=INK, sw=3.5)
    elif hat == "top":
        s.rect(cx - r * 0.4, top - r * 0.8, r * 0.8, r * 0.85, rx=3, fill="#3a3355", stroke=INK, sw=4.5)
        s.rect(cx - r * 0.4, top - r * 0.2, r * 0.8, r * 0.16, fill="#ff4f7a")
        s.rect(cx - r * 0.62, top - r * 0.02, r * 1.24, r * 0.14, rx=3, fill="#3a3355", stroke=INK, sw=4)
    elif hat == "bow":
        c = hsl(rng.uniform(300, 380), 0.85, 0.62)
        bx = cx + r * 0.42
        s.path("M%s %s L%s %s L%s %s Z M%s %s L%s %s L%s %s Z" % (
            f(bx), f(top + 6), f(bx - r * 0.35), f(top - r * 0.15), f(bx - r * 0.35), f(top + r * 0.3),
            f(bx), f(top + 6), f(bx + r * 0.35), f(top - r * 0.15), f(bx + r * 0.35), f(top + r * 0.3)), fill=c, stroke=INK, sw=4)
        s.circle(bx, top + 6, r * 0.1, fill=c, stroke=INK, sw=3.5)
    elif hat == "flower":
        fx, fy = cx + r * 0.45, top + r * 0.05
        for i in range(5):
            a = math.radians(i * 72 - 90)
            s.circle(fx + r * 0.14 * math.cos(a), fy + r * 0.14 * math.sin(a), r * 0.12, fill="#ffffff", stroke=INK, sw=2.5)
        s.circle(fx, fy, r * 0.09, fill="#ffd23f", stroke=INK, sw=2.5)
    elif hat == "headphones":
        s.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.92), f(top + r * 0.9), f(cx), f(top - r * 0.6), f(cx + r * 0.92), f(top + r * 0.9)), stroke=INK, sw=11)
        s.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.92), f(top + r * 0.9), f(cx), f(top - r * 0.6), f(cx + r * 0.92), f(top + r * 0.9)), stroke="#ff4f7a", sw=5)
        for sgn in (-1, 1):
            s.rect(cx + sgn * r * 0.98 - r * 0.16, top + r * 0.7, r * 0.32, r * 0.5, rx=r * 0.14, fill="#3a3355", stroke=INK, sw=4)
    elif hat == "propeller":
        c = hsl(rng.uniform(0, 360), 0.85, 0.6)
        s.path("M%s %s Q%s %s %s %s Z" % (f(cx - r * 0.6), f(top + r * 0.2), f(cx), f(top - r * 0.55), f(cx + r * 0.6), f(top + r * 0.2)), fill=s.vgrad(c), stroke=INK, sw=4)
        s.line(cx, top - r * 0.3, cx, top - r * 0.55, stroke=INK, sw=3.5)
        s.ellipse(cx - r * 0.25, top - r * 0.58, r * 0.26, r * 0.07, fill="#ffe45c", stroke=INK, sw=2.5)
        s.ellipse(cx + r * 0.25, top - r * 0.58, r * 0.26, r * 0.07, fill="#3a8dff", stroke=INK, sw=2.5)


# ---------------------------------------------------------------------------------------------
# Whole faces
# ---------------------------------------------------------------------------------------------


def draw_creature(rng, name="", hint="", boss=False):
    """A guest (or boss) face built from parts chosen by words and the generator."""
    text = (" %s %s " % (name, hint)).lower()
    s = Svg(256 if boss else 128, 128)
    sp = _pick_species(text, rng)
    if boss:
        c = BOSS_SKINS[rng.randrange(len(BOSS_SKINS))] if rng.random() < 0.6 else SKINS[rng.randrange(len(SKINS))]
    else:
        c = SKINS[rng.randrange(len(SKINS))]
    if sp == "penguin":
        c = "#3a4a6a"
    if sp == "robot":
        c = "#a8b8d0"
    if sp == "ghost":
        c = ["#f4f2fa", "#e8f0ff", "#fff0f6", "#eefff4"][rng.randrange(4)]
    if _has(text, ["drunk", "tipsy"]):
        c = "#ffb08a"
    cx, cy = 64, 70
    r = 50 if boss else 44
    if _has(text, ["fat", "big", "huge", "giant", "chubby"]):
        r = 54
        cy = 72
    if _has(text, ["kid", "child", "baby", "little", "tiny"]):
        r = min(r, 42)
        cy = 76
    hat = None
    for h, words in HAT_WORDS.items():
        if _has(text, words):
            hat = h
            break
    if hat is None and rng.random() < (0.25 if boss else 0.45):
        hat = ["party", "cap", "beanie", "bow", "flower", "headphones", "top", "crown"][rng.randrange(8)]
    if boss and sp in ("blob", "monster", "cat", "bear") and rng.random() < 0.5 and hat in (None, "crown"):
        sp = "monster"

    s.shadow(64, 122, r * 0.8, 4)
    hat_behind = hat in ("headphones",)
    if not hat_behind:
        _ears(s, sp, c, cx, cy, r)
    _head(s, sp, c, cx, cy, r)
    if hat_behind:
        _ears(s, sp, c, cx, cy, r)
    if sp == "robot":
        eyes = "robot"
    elif _has(text, ["drunk", "sleepy", "tired", "lazy"]):
        eyes = "sleepy"
    elif _has(text, ["nerd", "smart", "book", "glasses", "professor"]):
        eyes = "glasses"
    elif sp in ("alien", "monster") and rng.random() < 0.5 and not boss:
        eyes = "cyclops"
    else:
        eyes = ["dots", "big", "big", "happy", "dots", "glasses"][rng.randrange(6)]
    _eyes(s, eyes, cx, cy, r, boss)
    has_beak = _snout(s, sp, c, cx, cy, r)
    if not has_beak or sp == "pig":
        mouth = "cat" if sp in ("cat", "fox") and not boss else ["smile", "open", "tongue", "teeth", "o", "smile"][rng.randrange(6)]
        if sp == "robot":
            s.rect(cx - r * 0.3, cy + r * 0.5, r * 0.6, r * 0.16, rx=3, fill="#5fe8ff", stroke=INK, sw=3)
        else:
            _mouth(s, mouth, cx, cy + (r * 0.1 if sp == "pig" else 0), r, boss)
    if sp not in ("robot", "ghost") and (rng.random() < 0.8 or _has(text, ["drunk", "shy"])):
        op = 0.85 if _has(text, ["drunk"]) else 0.5
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * r * 0.62, cy + r * 0.3, r * 0.14, r * 0.09, fill="#ff5d7a", opacity=op)
    if _has(text, ["cook", "chef", "mustache", "moustache"]):
        s.path("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s" % (
            f(cx - r * 0.05), f(cy + r * 0.3), f(-r * 0.2), f(-r * 0.12), f(-r * 0.48), f(r * 0.05),
            f(r * 0.2), f(-r * 0.02), f(r * 0.48), f(-r * 0.18), f(r * 0.1), f(0), f(r * 0.1), f(0),
            f(r * 0.28), f(-r * 0.05), f(r * 0.48), f(r * 0.18)), fill="#4a2a1a", stroke=INK, sw=2.5)
    if _has(text, ["drunk", "tipsy"]):
        for i, (x, y, rr) in enumerate(((cx + r * 0.9, cy - r * 0.7, 6), (cx + r * 1.05, cy - r * 0.95, 4), (cx + r * 1.15, cy - r * 1.15, 3))):
            s.circle(x, y, rr, fill=WHITE, stroke=INK, sw=2.5)
    if boss and sp != "robot" and hat is None:
        # A boss without a hat gets horns
        for sgn in (-1, 1):
            p = [(cx + sgn * r * 0.3, cy - r * 0.86), (cx + sgn * r * 0.75, cy - r * 1.28), (cx + sgn * r * 0.7, cy - r * 0.62)]
            s.path(smooth_d(p, tension=0.4), fill=s.vgrad("#fff0c8"), stroke=INK, sw=4.5)
    if hat and hat != "headphones":
        top = cy - r * (0.86 if sp != "robot" else 0.9)
        _hat(s, hat, cx, top, r * 0.9, rng)
    elif hat == "headphones":
        _hat(s, hat, cx, cy - r * 0.9, r, rng)
    if _has(text, ["kid", "child"]) and boss:
        # A lollipop in hand
        s.line(cx + r * 0.95, cy + r * 0.9, cx + r * 1.05, cy + r * 0.2, stroke="#fff4dc", sw=5)
        s.circle(cx + r * 1.05, cy + r * 0.08, 10, fill="#ff4f9a", stroke=INK, sw=3.5)
    return s


def family(rng, boss=True):
    """A family of three faces in one picture."""
    s = Svg(256 if boss else 128, 128)
    s.shadow(64, 122, 54, 4)
    for (cx, cy, r, c) in ((34, 60, 28, "#7ad0ff"), (94, 60, 28, "#ff7a9a"), (64, 88, 24, "#ffd84a")):
        s.ball(cx, cy, r, color=c)
        _eyes(s, "dots", cx, cy, r, False)
        _mouth(s, "open", cx, cy, r, False)
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * r * 0.62, cy + r * 0.3, r * 0.14, r * 0.09, fill="#ff5d7a", opacity=0.5)
    return s


def dragoni():
    s = Svg(256, 128)
    c = "#3cc46b"
    s.shadow(64, 122, 44, 4)
    # Horns and frills
    for sgn in (-1, 1):
        p = [(64 + sgn * 16, 30), (64 + sgn * 44, 2), (64 + sgn * 36, 36)]
        s.path(smooth_d(p, tension=0.4), fill=s.vgrad("#fff0c8"), stroke=INK, sw=OUT)
        s.poly([(64 + sgn * 46, 52), (64 + sgn * 62, 40), (64 + sgn * 56, 62), (64 + sgn * 62, 74), (64 + sgn * 46, 72)], fill="#ff8c42", stroke=INK, sw=4.5)
    s.ball(64, 62, 46, 42, color=c)
    # Spikes on the brow
    for x in (54, 64, 74):
        s.poly([(x - 5, 24), (x, 12), (x + 5, 24)], fill="#ff8c42", stroke=INK, sw=3.5)
    # Snout
    s.ellipse(64, 88, 34, 22, fill=s.vgrad("#9be88a", 0.2, 0.1), stroke=INK, sw=OUT)
    s.ellipse(54, 82, 4, 3, fill=INK)
    s.ellipse(74, 82, 4, 3, fill=INK)
    s.path("M40 94 Q64 110 88 94", stroke=INK, sw=4.5)
    s.poly([(46, 96), (52, 97), (49, 106)], fill=WHITE, stroke=INK, sw=2.5)
    s.poly([(82, 96), (76, 97), (79, 106)], fill=WHITE, stroke=INK, sw=2.5)
    # Eyes
    for sgn in (-1, 1):
        s.ellipse(64 + sgn * 20, 52, 10, 12, fill="#fff6a0", stroke=INK, sw=4)
        s.ellipse(64 + sgn * 20, 53, 3.5, 9, fill=INK)
        s.circle(64 + sgn * 20 - 3, 47, 2.5, fill=WHITE)
        s.line(64 + sgn * 34, 34, 64 + sgn * 10, 40, stroke=INK, sw=5.5)
    # Smoke puffs
    s.circle(104, 96, 6, fill=WHITE, opacity=0.85, stroke=INK, sw=2.5)
    s.circle(114, 88, 4, fill=WHITE, opacity=0.85, stroke=INK, sw=2.5)
    s.path(crescent_d(64, 62, 46, 42, -8, -8), fill="none")
    return s


def grumbo():
    s = Svg(256, 128)
    c = "#8a6ad8"
    s.shadow(64, 122, 56, 5)
    # The ears and the hat reach past the 128 box: the figure is drawn at 86 % about the
    # middle so that nothing is cut at the picture's edge.
    with s.group("translate(9 10) scale(0.86)"):
        # Ears
        for sgn in (-1, 1):
            s.ellipse(64 + sgn * 54, 62, 12, 18, fill=s.vgrad(c), stroke=INK, sw=OUT, rot=sgn * 15)
            s.ellipse(64 + sgn * 54, 62, 5, 10, fill=lighten(c, 0.35), rot=sgn * 15)
        d = "M16 66 Q12 18 64 14 Q116 18 112 66 Q114 112 64 116 Q14 112 16 66 Z"
        s.path(d, fill=s.vgrad(c, 0.25, 0.2))
        s.path(crescent_d(64, 66, 48, 50, -8, -10), fill=shade_of(c, 0.2), opacity=0.6)
        s.ellipse(36, 32, 12, 6, fill=WHITE, opacity=0.5, rot=-30)
        s.path(d, stroke=INK, sw=OUT)
        # Little chef hat, askew
        with s.group("rotate(14 78 18)"):
            s.rect(64, 14, 30, 12, rx=4, fill="#f2f2f8", stroke=INK, sw=4)
            s.path("M64 16 Q54 4 66 0 Q70 -10 80 -4 Q92 -10 94 2 Q104 6 94 16 Z", fill=WHITE, stroke=INK, sw=4)
        # Heavy brow and grumpy eyes
        s.path("M26 46 Q44 36 60 50 M68 50 Q84 36 102 46", stroke=INK, sw=8)
        for sgn in (-1, 1):
            s.ellipse(64 + sgn * 20, 58, 9, 7, fill=WHITE, stroke=INK, sw=3.5)
            s.circle(64 + sgn * 18, 59, 4, fill=INK)
        # Nose
        s.ellipse(64, 72, 12, 9, fill=shade_of(c, 0.15), stroke=INK, sw=4)
        s.ellipse(60, 69, 3, 2, fill=WHITE, opacity=0.6)
        # Underbite with tusks
        s.path("M32 88 Q64 80 96 88 Q92 108 64 108 Q36 108 32 88 Z", fill="#4a1e3a", stroke=INK, sw=4.5)
        s.poly([(40, 92), (48, 90), (44, 76)], fill="#fff6dc", stroke=INK, sw=3)
        s.poly([(88, 92), (80, 90), (84, 76)], fill="#fff6dc", stroke=INK, sw=3)
        s.path("M50 104 Q64 96 78 104 Q72 108 64 108 Q56 108 50 104 Z", fill="#ff7a8a")
        # Drool
        s.path("M94 96 Q98 106 99 112 A5 5 0 1 1 90 112 Q91 104 94 96 Z", fill="#8fdcff", stroke=INK, sw=3)
        s.ellipse(30, 82, 7, 4, fill="#ff5d7a", opacity=0.45)
        s.ellipse(98, 82, 7, 4, fill="#ff5d7a", opacity=0.45)
    _ = star_points
    return s
