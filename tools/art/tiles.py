"""The five event tiles (finished key faces with pictogram and caption) and the six floor tiles."""

import vector

NAVY = "#2a2634"
OUTLINE = 'stroke="#2a2634" stroke-linejoin="round" stroke-linecap="round"'


def rrect(x0, y0, x1, y1, r):
    """Path d of a rounded rectangle."""
    return (f"M{x0 + r},{y0} H{x1 - r} A{r},{r} 0 0 1 {x1},{y0 + r} V{y1 - r} "
            f"A{r},{r} 0 0 1 {x1 - r},{y1} H{x0 + r} A{r},{r} 0 0 1 {x0},{y1 - r} V{y0 + r} "
            f"A{r},{r} 0 0 1 {x0 + r},{y0} Z")


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


# --- pictograms, drawn in the tile's own coordinates around (66, 54) ----------------------------

def _trophy():
    return f'''
<path d="M46,36 C30,34 28,58 48,62" fill="none" {OUTLINE} stroke-width="11"/>
<path d="M86,36 C102,34 104,58 84,62" fill="none" {OUTLINE} stroke-width="11"/>
<path d="M46,36 C30,34 28,58 48,62" fill="none" stroke="#f6c343" stroke-width="5"/>
<path d="M86,36 C102,34 104,58 84,62" fill="none" stroke="#f6c343" stroke-width="5"/>
<path d="M58,66 L74,66 L76,80 L56,80 Z" fill="#e3a22a" {OUTLINE} stroke-width="4"/>
<path d="M44,82 H88 Q90,82 90,85 V92 H42 V85 Q42,82 44,82 Z" fill="#b86a2c" {OUTLINE} stroke-width="4"/>
<path d="M46,84 H86 V87 H46 Z" fill="#d98a3e"/>
<path d="M42,28 H90 V40 C90,60 80,70 66,70 C52,70 42,60 42,40 Z" fill="url(#gold)" {OUTLINE} stroke-width="4.5"/>
<path d="M48,33 H56 V42 C56,52 59,58 63,62 C53,60 48,52 48,42 Z" fill="#fff3b8" opacity="0.85"/>
<path d="{star(66, 47, 11, 5)}" fill="#fff8dc" {OUTLINE} stroke-width="3"/>
<path d="{star(92, 16, 7, 3, 4, 0)}" fill="#fffbe6" {OUTLINE} stroke-width="2.5"/>
<path d="{star(38, 20, 4.5, 2, 4, 0)}" fill="#fffbe6"/>
'''


def _quests():
    q = "M53,20 C53,6 79,4 79,20 C79,29 67,30 67,37"
    return f'''
<path d="M38,92 C38,77 50,73 66,73 C82,73 94,77 94,92 Z" fill="#5b3520" {OUTLINE} stroke-width="4"/>
<circle cx="66" cy="61" r="12.5" fill="#5b3520" {OUTLINE} stroke-width="4"/>
<path d="M45,88 C47,80 54,76 61,75" fill="none" stroke="#7d4d2f" stroke-width="4" stroke-linecap="round"/>
<path d="M58,56 C59,53 62,51 65,51" fill="none" stroke="#7d4d2f" stroke-width="3" stroke-linecap="round"/>
<path d="{q}" fill="none" {OUTLINE} stroke-width="16"/>
<circle cx="67" cy="45" r="7.5" fill="{NAVY}"/>
<path d="{q}" fill="none" stroke="#fbefd2" stroke-width="8.5" stroke-linecap="round"/>
<circle cx="67" cy="45" r="4.2" fill="#fbefd2"/>
<path d="M57,16 C58,12 62,10 66,10" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
'''


def _daily():
    rings = "".join(
        f'<rect x="{x}" y="16" width="6" height="16" rx="3" fill="#c9ced6" {OUTLINE} stroke-width="2.5"/>'
        for x in (46, 59, 72, 85))
    lines = "".join(f'<path d="M48,{y} H86" stroke="#b9c4d6" stroke-width="3" stroke-linecap="round"/>'
                    for y in (44, 54, 64, 74))
    return f'''
<rect x="36" y="22" width="62" height="68" rx="8" fill="#fbfbf5" {OUTLINE} stroke-width="4.5"/>
<rect x="36" y="22" width="62" height="12" rx="6" fill="#e0565b" {OUTLINE} stroke-width="4.5"/>
<path d="M40,80 H94 V84 Q94,86 92,86 H42 Q40,86 40,84 Z" fill="#e6e6dc"/>
{lines}{rings}
<path d="M52,60 L64,72 L88,40" fill="none" {OUTLINE} stroke-width="15"/>
<path d="M52,60 L64,72 L88,40" fill="none" stroke="#4fc35a" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M55,59 L63,67" fill="none" stroke="#a8ef9f" stroke-width="2.5" stroke-linecap="round"/>
'''


def _adventure():
    return f'''
<path d="M30,30 L50,24 L72,30 L96,24 L100,76 L78,82 L56,76 L34,82 Z" fill="#f1d9a3" {OUTLINE} stroke-width="4"/>
<path d="M50,24 L56,76 M72,30 L78,82" stroke="#c9a66b" stroke-width="2.5"/>
<path d="M38,70 C46,60 52,66 58,56 C64,46 74,52 82,40" fill="none" stroke="#d2553d" stroke-width="3" stroke-dasharray="5 4" stroke-linecap="round"/>
<path d="M84,32 L92,40 M92,32 L84,40" stroke="#d2553d" stroke-width="3.5" stroke-linecap="round"/>
<g transform="rotate(40 64 50)">
<path d="M61,2 L67,2 L68,58 L60,58 Z" fill="#dfe6ee" {OUTLINE} stroke-width="3.5"/>
<path d="M64,5 L64,56" stroke="#ffffff" stroke-width="2"/>
<rect x="52" y="58" width="24" height="7" rx="3" fill="#e9b23a" {OUTLINE} stroke-width="3.5"/>
<rect x="60" y="65" width="8" height="14" rx="2" fill="#7b4a2a" {OUTLINE} stroke-width="3.5"/>
<circle cx="64" cy="83" r="4.5" fill="#e9b23a" {OUTLINE} stroke-width="3"/>
</g>
<g transform="translate(10 4)">
<circle cx="80" cy="70" r="17" fill="#a8683a" {OUTLINE} stroke-width="4.5"/>
<circle cx="80" cy="70" r="11" fill="none" stroke="#c98a52" stroke-width="3"/>
<path d="M80,53 V87 M63,70 H97" stroke="#8a5230" stroke-width="2"/>
<circle cx="80" cy="70" r="17" fill="none" stroke="#b9c2cc" stroke-width="3.5"/>
<circle cx="80" cy="70" r="17" fill="none" {OUTLINE} stroke-width="1.5"/>
<circle cx="80" cy="70" r="5" fill="#d7dde4" {OUTLINE} stroke-width="2.5"/>
<path d="M69,61 C72,57 75,56 79,56" fill="none" stroke="#ffd9a8" stroke-width="2.5" stroke-linecap="round"/>
</g>
'''


def _items():
    return f'''
<path d="M50,28 C50,14 82,14 82,28" fill="none" {OUTLINE} stroke-width="10"/>
<path d="M50,28 C50,14 82,14 82,28" fill="none" stroke="#9a6234" stroke-width="4"/>
<path d="M36,44 C36,30 44,26 66,26 C88,26 96,30 96,44 V84 Q96,90 90,90 H42 Q36,90 36,84 Z" fill="#9c5e2f" {OUTLINE} stroke-width="4.5"/>
<path d="M40,40 C42,32 50,30 60,30" fill="none" stroke="#c4864c" stroke-width="4" stroke-linecap="round"/>
<path d="M38,44 C38,34 46,30 66,30 C86,30 94,34 94,44 V52 C84,58 48,58 38,52 Z" fill="#b87339" {OUTLINE} stroke-width="4"/>
<rect x="61" y="48" width="10" height="12" rx="2" fill="#f0c24a" {OUTLINE} stroke-width="3"/>
<rect x="42" y="64" width="20" height="20" rx="4" fill="#87502a" {OUTLINE} stroke-width="3.5"/>
<rect x="70" y="64" width="20" height="20" rx="4" fill="#87502a" {OUTLINE} stroke-width="3.5"/>
<path d="M42,70 H62 M70,70 H90" stroke="{NAVY}" stroke-width="3"/>
<circle cx="52" cy="75" r="2.5" fill="#f0c24a"/><circle cx="80" cy="75" r="2.5" fill="#f0c24a"/>
'''


# key, caption, top face colour, bottom face colour, caption outline, opaque columns, pictogram
EVENTS = [
    ("awards", "Achievements", "#f3d383", "#daaa57", "#7a4f12", (4, 127), _trophy),
    ("quests", "Quests", "#da9c6c", "#c47a4b", "#6a3415", (2, 129), _quests),
    ("daily", "Daily", "#a8d5a5", "#7cb67c", "#2c5a2c", (6, 125), _daily),
    ("adventure", "Adventure", "#d9a1d6", "#b679b9", "#5a2a62", (7, 123), _adventure),
    ("items", "Inventory", "#a5d7f0", "#85b9d9", "#24506e", (7, 123), _items),
]


def event_tile(caption, top, bottom, ink, cols, picto):
    W = H = 132
    x0, x1 = cols[0], cols[1] + 1
    r = 28
    face_top, face_bot = 4.5, 118
    defs = f'''
<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>
<linearGradient id="side" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#e6e8ea"/><stop offset="1" stop-color="#bdc1c5"/></linearGradient>
<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>
  <stop offset="1" stop-color="#ffffff" stop-opacity="0.12"/></linearGradient>
<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#ffe27a"/><stop offset="0.55" stop-color="#f5b93d"/>
  <stop offset="1" stop-color="#d98a1e"/></linearGradient>
<clipPath id="faceclip"><path d="{rrect(x0 + 5.5, face_top, x1 - 5.5, face_bot, r - 5)}"/></clipPath>
'''
    size = min(25.0, (x1 - x0 - 22) / vector.text_width(caption, 1.0))
    cap = vector.text_path(caption, size, (x0 + x1) / 2, 108, anchor="middle")
    body = f'''
<path d="{rrect(x0, 0, x1, H, r)}" fill="{NAVY}"/>
<path d="{rrect(x0 + 4.5, 4.5, x1 - 4.5, H - 8, r - 4.5)}" fill="url(#side)"/>
<path d="{rrect(x0 + 5.5, face_top, x1 - 5.5, face_bot, r - 5)}" fill="url(#face)"/>
<g clip-path="url(#faceclip)">
  <path d="M{x0},{face_top} H{x1} V40 C{x1 - 30},46 {x0 + 30},46 {x0},40 Z" fill="url(#gloss)"/>
  <path d="M{x0},{face_bot - 10} H{x1} V{face_bot} H{x0} Z" fill="#000000" opacity="0.08"/>
</g>
<path d="{rrect(x0 + 5.5, face_top, x1 - 5.5, face_bot, r - 5)}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="1.5"/>
<g>{picto()}</g>
<path d="{cap}" fill="none" stroke="{ink}" stroke-width="{size * 0.32:.1f}" stroke-linejoin="round"/>
<path d="{cap}" fill="#ffffff"/>
'''
    return vector.render(vector.svg_doc(W, H, body, defs), W, H)


def event_tiles():
    out = []
    for key, caption, top, bottom, ink, cols, picto in EVENTS:
        w, h, px = event_tile(caption, top, bottom, ink, cols, picto)
        out.append((key, w, h, px))
    return out


# --- floors ---------------------------------------------------------------------------------------

def _noise_defs(fid, freq, octaves, seed, amount, stretch=1.0):
    """A filter that multiplies fractal noise into the source by `amount` (0..1)."""
    return f'''
<filter id="{fid}" filterUnits="userSpaceOnUse" x="0" y="0" width="256" height="256"
        color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="{freq} {freq * stretch}" numOctaves="{octaves}"
                seed="{seed}" stitchTiles="stitch" result="n"/>
  <feBlend in="n" in2="SourceGraphic" mode="multiply" result="m"/>
  <feComposite in="m" in2="SourceGraphic" operator="arithmetic" k1="0" k2="{amount}"
               k3="{1 - amount}" k4="0"/>
</filter>'''


def _planks(base_cols, seam, grain, seed, gold_seam=None, dashes=None):
    import random
    rnd = random.Random(seed)
    body = []
    for i in range(4):
        y = i * 64
        c = base_cols[i % len(base_cols)]
        body.append(f'<rect x="0" y="{y}" width="256" height="64" fill="{c}"/>')
        # Wavy grain lines along the plank.
        for j in range(5):
            gy = y + 8 + j * 11 + rnd.uniform(-2, 2)
            amp = rnd.uniform(1.5, 3.5)
            ph = rnd.uniform(0, 256)
            d = f"M-4,{gy:.1f} " + " ".join(
                f"Q{x + 16 + ph % 32:.1f},{gy + amp * (1 if (x // 32) % 2 else -1):.1f} {x + 32:.1f},{gy:.1f}"
                for x in range(-4, 260, 32))
            body.append(f'<path d="{d}" fill="none" stroke="{grain}" stroke-opacity="0.45" '
                        f'stroke-width="{rnd.uniform(1, 2.2):.1f}"/>')
        if dashes:
            for _ in range(10):
                dx, dy, ln = rnd.uniform(0, 240), y + rnd.uniform(6, 58), rnd.uniform(8, 22)
                body.append(f'<path d="M{dx:.1f},{dy:.1f} h{ln:.1f}" stroke="{dashes}" '
                            f'stroke-opacity="0.55" stroke-width="1.2" stroke-linecap="round"/>')
        # A knot now and then.
        kx, ky = rnd.uniform(20, 236), y + rnd.uniform(20, 44)
        body.append(f'<ellipse cx="{kx:.1f}" cy="{ky:.1f}" rx="7" ry="3.5" fill="none" '
                    f'stroke="{grain}" stroke-opacity="0.6" stroke-width="1.6"/>')
        # End seam, staggered per row; drawn twice so it wraps across the tile edge.
        ex = (i * 97 + 40) % 256
        for xx in (ex, ex - 256, ex + 256):
            body.append(f'<rect x="{xx - 1.5}" y="{y}" width="3" height="64" fill="{seam}"/>')
        body.append(f'<rect x="0" y="{y + 61}" width="256" height="3" fill="{gold_seam or seam}"/>')
        body.append(f'<rect x="0" y="{y}" width="256" height="1.5" fill="#ffffff" fill-opacity="0.12"/>')
    return "".join(body)


def _floor_old_planks():
    return _planks(["#a4573a", "#97503a", "#ab5e3f", "#9b4f34"], "#3b1d14", "#5a2a1a", 11)


def _floor_walnut():
    return _planks(["#4e3222", "#563726", "#4a2f21", "#53351f"], "#2a1a10", "#2f1d12", 33,
                   gold_seam="#c9a24a", dashes="#b08a64")


def _floor_cobble():
    import random
    rnd = random.Random(5)
    body = ['<rect width="256" height="256" fill="#3d3c40"/>']
    rows, h = 5, 256 / 5
    for r in range(rows):
        y = r * h
        off = 0 if r % 2 == 0 else 32
        for c in range(-1, 5):
            x = c * 64 + off
            g = rnd.randint(0x86, 0xa6)
            col = f"#{g:02x}{g:02x}{g + 6:02x}"
            for xx in (x, x - 256, x + 256):
                body.append(f'<rect x="{xx + 3}" y="{y + 3}" width="58" height="{h - 6:.1f}" rx="14" '
                            f'fill="{col}"/>')
                body.append(f'<rect x="{xx + 7}" y="{y + 5}" width="42" height="10" rx="5" '
                            f'fill="#ffffff" fill-opacity="0.14"/>')
                body.append(f'<rect x="{xx + 9}" y="{y + h - 14:.1f}" width="46" height="8" rx="4" '
                            f'fill="#000000" fill-opacity="0.12"/>')
    return "".join(body)


def _floor_marble():
    import random
    rnd = random.Random(8)
    body = ['<rect width="256" height="256" fill="#e4e1dc"/>']
    for (x, y) in ((0, 0), (128, 0), (0, 128), (128, 128)):
        body.append(f'<rect x="{x + 2}" y="{y + 2}" width="124" height="124" fill="#f6f4f0"/>')
        for k in range(5):
            sx, sy = x - 10 + rnd.uniform(0, 40), y + rnd.uniform(0, 128)
            d = f"M{sx:.1f},{sy:.1f}"
            for _ in range(9):
                sx += rnd.uniform(8, 20)
                sy += rnd.uniform(-12, 12)
                d += f" L{sx:.1f},{sy:.1f}"
            width = 2.2 if k == 0 else rnd.uniform(0.7, 1.4)
            body.append(f'<path d="{d}" fill="none" stroke="#8e8e98" stroke-opacity="0.6" '
                        f'stroke-width="{width:.1f}" stroke-linejoin="round" clip-path="url(#t{x}{y})"/>')
            body.append(f'<path d="{d}" fill="none" stroke="#c9c9d0" stroke-opacity="0.5" '
                        f'stroke-width="{width * 3:.1f}" stroke-linejoin="round" clip-path="url(#t{x}{y})"/>')
        body.append(f'<path d="M{x + 2},{y + 2} H{x + 126} V{y + 6} H{x + 2} Z" fill="#ffffff"/>')
    clips = "".join(f'<clipPath id="t{x}{y}"><rect x="{x + 2}" y="{y + 2}" width="124" height="124"/>'
                    f'</clipPath>' for x in (0, 128) for y in (0, 128))
    return clips + "".join(body)


def _floor_brick():
    import random
    rnd = random.Random(21)
    body = ['<rect width="256" height="256" fill="#e8dcc0"/>']
    shades = ["#b5482f", "#a63f2a", "#c2573a", "#9c3a26", "#b9503a", "#ad4630"]
    for r in range(8):
        y = r * 32
        off = 0 if r % 2 == 0 else 32
        for c in range(-1, 5):
            x = c * 64 + off
            col = rnd.choice(shades)
            for xx in (x, x - 256, x + 256):
                body.append(f'<rect x="{xx + 3}" y="{y + 3}" width="58" height="26" rx="2.5" fill="{col}"/>')
                body.append(f'<rect x="{xx + 5}" y="{y + 4}" width="54" height="3" rx="1.5" '
                            f'fill="#ffffff" fill-opacity="0.16"/>')
                body.append(f'<rect x="{xx + 4}" y="{y + 25}" width="56" height="3" rx="1.5" '
                            f'fill="#000000" fill-opacity="0.16"/>')
    return "".join(body)


def _floor_silver():
    body = ['<rect width="256" height="256" fill="#8d929b"/>']
    for (x, y) in ((0, 0), (128, 0), (0, 128), (128, 128)):
        body.append(f'<rect x="{x + 2}" y="{y + 2}" width="124" height="124" fill="url(#silver)"/>')
        for k, (a, wdt) in enumerate(((20, 16), (52, 7), (74, 4))):
            body.append(f'<path d="M{x + 2 + a},{y + 2} L{x + 2 + a + wdt},{y + 2} '
                        f'L{x + 2},{y + 2 + a + wdt} L{x + 2},{y + 2 + a} Z" fill="#ffffff" '
                        f'fill-opacity="{0.55 - k * 0.12:.2f}"/>')
        body.append(f'<path d="M{x + 126},{y + 60} L{x + 126},{y + 72} L{x + 72},{y + 126} '
                    f'L{x + 60},{y + 126} Z" fill="#ffffff" fill-opacity="0.3"/>')
    defs = ('<linearGradient id="silver" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#e9ecf0"/><stop offset="0.5" stop-color="#c8ccd3"/>'
            '<stop offset="1" stop-color="#b2b7bf"/></linearGradient>')
    return defs + "".join(body)


FLOORS = [
    ("floor_0_old_planks.png", _floor_old_planks, 0.10, 0.02),
    ("floor_1_cobblestone.png", _floor_cobble, 0.20, 0.06),
    ("floor_2_marble_tiles.png", _floor_marble, 0.06, 0.012),
    ("floor_3_luxury_walnut.png", _floor_walnut, 0.10, 0.02),
    ("floor_4_red_brick.png", _floor_brick, 0.18, 0.05),
    ("floor_5_silver_gloss.png", _floor_silver, 0.05, 0.01),
]


def floors():
    out = []
    for i, (name, draw, amount, freq) in enumerate(FLOORS):
        stretch = 0.15 if "planks" in name or "walnut" in name else 1.0
        defs = _noise_defs("grain", freq * (4 if stretch < 1 else 1), 3, 7 + i, amount, stretch)
        body = f'<g filter="url(#grain)">{draw()}</g>'
        w, h, px = vector.render(vector.svg_doc(256, 256, body, defs), 256, 256)
        out.append((name, w, h, [p[:3] + (255,) for p in px]))
    return out
