"""The larger illustrations: the two pickaxes, the title logo, the cooking pot and the mascot head.
Each is an SVG drawing rasterised by rsvg-convert (see vector.py)."""

import math

import vector


# --- pickaxes -------------------------------------------------------------------------------------

PICK_LIGHT = {"rim": "#3e3e3e", "handle": "#775547", "handle2": "#775547", "head": "#d4d8dd",
              "head_hi": "#e4e7ea", "bind": "#fec20a", "bind2": "#fcb704"}
PICK_DARK = {"rim": "#252527", "handle": "#49342c", "handle2": "#4a3432", "head": "#858894",
             "head_hi": "#858894", "bind": "#9c7606", "bind2": "#9c7606"}


def _blade_points():
    """The blade's fill outline in the pick's own frame: x across the blade, y towards the butt,
    the binding's centre at the origin. Returns (back edge, belly edge) point lists, left to right,
    and the centre line."""
    def yc(x):
        return 3 + 0.00156 * x * x + 2.207e-7 * x ** 4

    def half(x):
        t = abs(x) / 93.0
        h = 6.0 - 2.6 * t * t
        if t > 0.86:  # taper into the point
            h *= max(0.0, (1.0 - t) / 0.14) ** 0.8
        return h

    xs = [-93 + i * 186 / 120 for i in range(121)]
    back, belly, centre = [], [], []
    for x in xs:
        # Offset along the centre line's normal so the blade keeps its thickness on the bends.
        s = 2 * 0.00156 * x + 4 * 2.207e-7 * x ** 3
        n = math.hypot(1, s)
        nx, ny = -s / n, 1 / n
        h = half(x)
        y = yc(x)
        back.append((x - nx * h, y - ny * h))
        belly.append((x + nx * h, y + ny * h))
        centre.append((x, y))
    return back, belly, centre


def _poly(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def _pick_svg(col):
    back, belly, centre = _blade_points()
    blade = _poly(back + belly[::-1])
    # The lighter band along the blade's back: from the back edge to the centre line.
    band = _poly(back + centre[::-1])
    handle = "M-6.5,4 V184 C-6.5,192 -8.5,196 -5,199 C-2,201 2,201 5,199 C8.5,196 6.5,192 6.5,184 V4 Z"
    handle_r = "M0,4 V200 C2,200.6 3.6,200.2 5,199 C8.5,196 6.5,192 6.5,184 V4 Z"
    bind = "M-12,-15 H12 Q15,-15 15,-12 V12 Q15,15 12,15 H-12 Q-15,15 -15,12 V-12 Q-15,-15 -12,-15 Z"
    # In the pick's frame: handle first, then the blade over it, then the binding on top.
    shapes = [(handle, col["handle"]), (blade, col["head"]), (bind, col["bind"])]
    outline = "".join(
        f'<path d="{d}" fill="{col["rim"]}" stroke="{col["rim"]}" stroke-width="15.5" '
        f'stroke-linejoin="round"/>' for d, _ in shapes)
    outline += "".join(
        f'<path d="{d}" fill="#000000" stroke="#000000" stroke-width="14" stroke-linejoin="round"/>'
        for d, _ in shapes)
    fills = (f'<path d="{handle}" fill="{col["handle"]}"/>'
             f'<path d="{handle_r}" fill="{col["handle2"]}"/>'
             f'<path d="{blade}" fill="none" stroke="#000000" stroke-width="14" stroke-linejoin="round"/>'
             f'<path d="{blade}" fill="{col["head"]}"/>'
             f'<path d="{band}" fill="{col["head_hi"]}"/>'
             f'<path d="{bind}" fill="#000000" stroke="#000000" stroke-width="14" stroke-linejoin="round"/>'
             f'<path d="{bind}" fill="{col["bind"]}"/>'
             f'<path d="M0,-15 H12 Q15,-15 15,-12 V12 Q15,15 12,15 H0 Z" fill="{col["bind2"]}"/>')
    body = f'<g transform="translate(149 50) rotate(45)">{outline}{fills}</g>'
    return vector.svg_doc(200, 200, body)


def pickaxes():
    w, h, light = vector.render(_pick_svg(PICK_LIGHT), 200, 200)
    _, _, dark = vector.render(_pick_svg(PICK_DARK), 200, 200)
    # The faint outer rim: at low alpha the rasteriser's colours lose their precision, so give
    # those pixels the rim colour outright (the two pictures then differ there as everywhere).
    rim_l, rim_d = (0x3e, 0x3e, 0x3e), (0x25, 0x25, 0x27)
    for i, (l, d) in enumerate(zip(light, dark)):
        if 0 < l[3] < 96 and sum(l[:3]) > 60:
            light[i] = rim_l + (l[3],)
            dark[i] = rim_d + (d[3],)
    return (w, h, light), (w, h, dark)


# --- title logo -----------------------------------------------------------------------------------

def _title_glyphs():
    """The title's letters as (path d, fill gradient id) with a bouncy baseline: 'GLIMMY' with a
    big rising G on the first line, 'POT' centred under it."""
    out = []
    # (text, size, x start, baseline, per-letter (dy, rotation deg))
    line1 = [("G", 78, -2, 0), ("L", 58, 2, -5), ("I", 58, -2, 4), ("M", 58, 2, -4),
             ("M", 58, -1, 3), ("Y", 58, 2, 6)]
    x, base = 14, 92
    for ch, size, dy, rot in line1:
        (d, _, adv, box), = vector.glyphs(ch, size)
        cx = x + (box[0] + box[2]) / 2
        cy = base + dy - size * 0.34
        out.append((vector.translate(d, x, base + dy), "g1", (rot, cx, cy)))
        x += adv - 4.5
    width1 = x + 4.5 - 14
    pot = [("P", 66, -2, -5), ("O", 66, 2, 3), ("T", 66, -1, 6)]
    w2 = sum(vector.glyphs(ch, s)[0][2] - 4.5 for ch, s, _, _ in pot) + 4.5
    x, base = 14 + (width1 - w2) / 2 + 4, 150
    for ch, size, dy, rot in pot:
        (d, _, adv, box), = vector.glyphs(ch, size)
        cx = x + (box[0] + box[2]) / 2
        cy = base + dy - size * 0.34
        out.append((vector.translate(d, x, base + dy), "g2", (rot, cx, cy)))
        x += adv - 4.5
    return out


def _star5(cx, cy, r):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + i * 36)
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def _sign_path(W, H, top, notch):
    """The signboard's outline: a rectangle from y=top to H with concave corner notches."""
    n = notch
    return (f"M{n},{top} H{W - n} A{n},{n} 0 0 0 {W},{top + n} V{H - n} "
            f"A{n},{n} 0 0 0 {W - n},{H} H{n} A{n},{n} 0 0 0 0,{H - n} V{top + n} "
            f"A{n},{n} 0 0 0 {n},{top} Z")


def logo():
    W, H = 380, 176
    top, notch = 29, 26
    sign = _sign_path(W, H, top, notch)
    inner = _sign_path(W - 24, H - top - 22, 0, 18)
    letters = _title_glyphs()

    def tr(rot):
        r, cx, cy = rot
        return f'transform="rotate({r} {cx:.1f} {cy:.1f})"'

    text_outline = "".join(
        f'<path d="{d}" {tr(rot)} fill="#301431" stroke="#301431" stroke-width="15" '
        f'stroke-linejoin="round"/>' for d, _, rot in letters)
    text_inner = "".join(
        f'<path d="{d}" {tr(rot)} fill="#92364d" stroke="#92364d" stroke-width="5" '
        f'stroke-linejoin="round"/>' for d, _, rot in letters)
    text_fill = "".join(f'<path d="{d}" {tr(rot)} fill="url(#{g})"/>' for d, g, rot in letters)
    # Gleams: the top edge of each letter, where the letter shifted down does not cover it.
    masks, gleams = "", ""
    for i, (d, _, rot) in enumerate(letters):
        masks += (f'<mask id="gm{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
                  f'<path d="{d}" {tr(rot)} fill="#ffffff"/>'
                  f'<g {tr(rot)}><path d="{d}" transform="translate(1.2 3.2)" fill="#000000"/></g></mask>')
        gleams += (f'<path d="{d}" {tr(rot)} fill="#fff6c8" fill-opacity="0.85" mask="url(#gm{i})"/>')
    planks = ""
    for k in range(4):
        y = 12 + k * 36
        planks += (f'<path d="M0,{y} H{W}" stroke="#4c2712" stroke-width="3"/>'
                   f'<path d="M0,{y + 3} H{W}" stroke="#a0603a" stroke-width="1.5" stroke-opacity="0.7"/>')
    grain = ""
    for k, (x0, y0, ln) in enumerate([(30, 30, 60), (150, 26, 80), (90, 62, 50), (250, 66, 70),
                                      (40, 100, 70), (200, 96, 60), (110, 130, 60), (300, 126, 40)]):
        grain += (f'<path d="M{x0},{y0} q{ln / 2},-4 {ln},0" fill="none" stroke="#6e3a1d" '
                  f'stroke-width="2" stroke-linecap="round" stroke-opacity="0.8"/>')
    defs = f'''
<linearGradient id="g1" x1="0" y1="36" x2="0" y2="94" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#f6d435"/><stop offset="0.45" stop-color="#f6c52c"/>
  <stop offset="1" stop-color="#e58d10"/></linearGradient>
<linearGradient id="g2" x1="0" y1="100" x2="0" y2="152" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#f6d435"/><stop offset="0.45" stop-color="#f6c52c"/>
  <stop offset="1" stop-color="#e58d10"/></linearGradient>
<linearGradient id="rim" x1="0" y1="{top}" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#f7cd74"/><stop offset="0.12" stop-color="#e5a949"/>
  <stop offset="0.85" stop-color="#d8963a"/><stop offset="1" stop-color="#a8692a"/></linearGradient>
<linearGradient id="board" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#93532f"/><stop offset="1" stop-color="#7a4124"/></linearGradient>
<radialGradient id="iron" cx="0.35" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#8b654c"/><stop offset="0.45" stop-color="#5e4237"/>
  <stop offset="1" stop-color="#3a2622"/></radialGradient>
<radialGradient id="stew" cx="0.45" cy="0.4" r="0.7">
  <stop offset="0" stop-color="#e07a3a"/><stop offset="1" stop-color="#b2532a"/></radialGradient>
<clipPath id="innerclip"><path d="{inner}" transform="translate(12 {top + 11})"/></clipPath>
<clipPath id="signclip"><path d="{sign}"/></clipPath>
{masks}'''
    pot = _logo_pot()
    steam = '''
<g fill="none" stroke-linecap="round">
<path d="M298,82 C282,70 306,60 294,46 C284,34 302,26 290,14 C284,8 276,6 270,2" stroke="#c9b19b" stroke-width="10" stroke-opacity="0.7"/>
<path d="M318,82 C334,70 312,60 326,46 C338,34 320,24 334,10 C338,6 344,4 348,0" stroke="#c9b19b" stroke-width="8" stroke-opacity="0.6"/>
<path d="M296,80 C282,70 304,60 292,46 C282,34 300,26 288,14" stroke="#f1e6d8" stroke-width="3" stroke-opacity="0.6"/>
<path d="M278,86 C268,74 284,68 276,56" stroke="#c9b19b" stroke-width="6" stroke-opacity="0.5"/>
</g>'''
    stars = "".join(
        f'<path d="{_star5(x, y, r)}" fill="#f6f7c4" stroke="#b5741e" stroke-width="1.6" '
        f'stroke-linejoin="round"/>'
        for x, y, r in [(256, 54, 8), (362, 70, 7), (244, 146, 6.5), (366, 128, 5.5), (278, 40, 5)])
    body = f'''
<path d="M168,22 Q168,4 190,4 Q212,4 212,22 V34 H168 Z" fill="#3c311a"/>
<circle cx="190" cy="15" r="3.2" fill="#c9a24a"/>
<path d="{sign}" fill="#4c2712"/>
<path d="{sign}" fill="url(#rim)" transform="translate(2.5 2.5) scale({(W - 5) / W} {(H - 2.5 - top) / (H - top)})" transform-origin="0 {top}"/>
<g clip-path="url(#innerclip)">
  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#board)"/>
  <g transform="translate(0 {top + 11})">{planks}{grain}</g>
</g>
<path d="{inner}" transform="translate(12 {top + 11})" fill="none" stroke="#4c2712" stroke-width="3"/>
<path d="{inner}" transform="translate(12 {top + 9.5})" fill="none" stroke="#ffe3a0" stroke-width="1.5" stroke-opacity="0.55" clip-path="url(#signclip)"/>
{stars}
{pot}
{steam}
{text_outline}{text_inner}{text_fill}{gleams}
'''
    svg = vector.svg_doc(W, H, body, defs)
    w, h, px = vector.render(svg, W, H)
    # The crescent: a bite out of the board's lower-right corner, between the pot and the rim.
    out = []
    for i, p in enumerate(px):
        x, y = i % w + 0.5, i // w + 0.5
        d_out = math.hypot(x - 366, y - 184) - 24   # inside this circle: cut away
        d_in = math.hypot(x - 378, y - 194) - 24    # ... unless also inside this one
        cut = min(-d_out, d_in)                      # > 0 inside the crescent
        a = min(1.0, max(0.0, 0.5 - cut))
        out.append(p[:3] + (round(p[3] * a),) if a < 1 else p)
    return w, h, out


def _logo_pot():
    """The logo's cauldron on the board's right third."""
    return '''
<g stroke="#1e1210" stroke-linejoin="round" stroke-linecap="round">
  <path d="M346,106 C366,104 368,128 348,130" fill="none" stroke-width="9"/>
  <path d="M346,106 C366,104 368,128 348,130" fill="none" stroke="#5e4237" stroke-width="4"/>
  <path d="M262,106 C242,104 240,128 260,130" fill="none" stroke-width="9"/>
  <path d="M262,106 C242,104 240,128 260,130" fill="none" stroke="#5e4237" stroke-width="4"/>
  <path d="M262,96 C256,120 262,150 282,158 L326,158 C346,150 352,120 346,96 Z" fill="url(#iron)" stroke-width="4"/>
  <path d="M266,126 C284,134 324,134 342,126" fill="none" stroke-width="9"/>
  <path d="M266,126 C284,134 324,134 342,126" fill="none" stroke="#73564b" stroke-width="4.5"/>
  <path d="M282,160 L278,168 M326,160 L330,168" stroke-width="6"/>
  <path d="M272,106 C270,120 272,136 280,146" fill="none" stroke="#a37a5e" stroke-width="4" stroke-opacity="0.7"/>
</g>
<g fill="#cfa98a" stroke="#1e1210" stroke-width="1.2">
  <circle cx="276" cy="131" r="2.2"/><circle cx="293" cy="134" r="2.2"/><circle cx="311" cy="134" r="2.2"/><circle cx="329" cy="131" r="2.2"/>
</g>
<path d="M322,96 L352,42" stroke="#1e1210" stroke-width="12" stroke-linecap="round"/>
<path d="M322,96 L352,42" stroke="#ac774d" stroke-width="6.5" stroke-linecap="round"/>
<path d="M338,70 L350,48" stroke="#d9a878" stroke-width="2.2" stroke-linecap="round"/>
<ellipse cx="304" cy="96" rx="45" ry="12" fill="#4f362e" stroke="#1e1210" stroke-width="4"/>
<ellipse cx="304" cy="97" rx="37" ry="8" fill="url(#stew)" stroke="#2a1a14" stroke-width="2"/>
<ellipse cx="298" cy="94" rx="18" ry="3" fill="#ef9a5a" fill-opacity="0.8"/>
<g stroke="#1f3a12" stroke-width="1.2">
  <circle cx="284" cy="97" r="3.2" fill="#7cc24a"/><circle cx="296" cy="100" r="3" fill="#6fb43a"/>
  <circle cx="314" cy="95" r="3.2" fill="#7cc24a"/><circle cx="326" cy="99" r="2.8" fill="#6fb43a"/>
  <circle cx="306" cy="101" r="2.6" fill="#8fd35a"/>
</g>
<path d="M266,92 C276,86 296,84 312,84" fill="none" stroke="#8b654c" stroke-width="2.5" stroke-linecap="round"/>
'''


# --- cooking pot ----------------------------------------------------------------------------------

def _sparkle(cx, cy, r):
    """A four-pointed sparkle."""
    k = r * 0.22
    return (f"M{cx},{cy - r} Q{cx + k},{cy - k} {cx + r},{cy} Q{cx + k},{cy + k} {cx},{cy + r} "
            f"Q{cx - k},{cy + k} {cx - r},{cy} Q{cx - k},{cy - k} {cx},{cy - r} Z")


def pot():
    W, H = 160, 165
    planks = ""
    shades = ["#3f2c25", "#4a332b", "#3a2822", "#46302a", "#3d2a24", "#4b342c", "#402c26", "#48312a"]
    for i, c in enumerate(shades):
        y = i * 21 - 4
        planks += (f'<rect x="0" y="{y}" width="{W}" height="21" fill="{c}"/>'
                   f'<rect x="0" y="{y + 19}" width="{W}" height="2.5" fill="#241712"/>'
                   f'<rect x="0" y="{y}" width="{W}" height="1.2" fill="#6a4a3a" fill-opacity="0.5"/>'
                   f'<path d="M{(i * 37) % 120 + 6},{y + 8} q18,-3 36,0" stroke="#2c1d17" '
                   f'stroke-width="1.4" fill="none"/>')
    sparkles = "".join(
        f'<path d="{_sparkle(x, y, r)}" fill="#f6ca6b" filter="url(#glow)"/>'
        f'<path d="{_sparkle(x, y, r * 0.55)}" fill="#fff4c8"/>'
        for x, y, r in [(142, 40, 7), (150, 70, 4.5), (132, 20, 3.5), (40, 156, 5), (72, 160, 3.5),
                        (100, 154, 6), (148, 100, 3.5)])
    pieces = ""
    for x, y, c in [(40, 69, "#f4d04a"), (52, 72, "#6fb43a"), (63, 67, "#d9452f"), (74, 72, "#f4d04a"),
                    (86, 68, "#6fb43a"), (96, 71, "#d9452f"), (47, 64, "#6fb43a"), (78, 64, "#f4d04a"),
                    (60, 74, "#f4d04a"), (100, 66, "#f4d04a"), (31, 70, "#d9452f"), (68, 61, "#6fb43a")]:
        pieces += (f'<ellipse cx="{x}" cy="{y}" rx="3.6" ry="2.4" fill="{c}"/>'
                   f'<ellipse cx="{x - 0.8}" cy="{y - 0.8}" rx="1.4" ry="0.8" fill="#ffffff" '
                   f'fill-opacity="0.55"/>')
    rivets = "".join(
        f'<circle cx="{x}" cy="{y}" r="2.6" fill="#8b654c"/>'
        f'<circle cx="{x - 0.7}" cy="{y - 0.8}" r="1" fill="#c49a7a"/>'
        for x, y in [(14, 106), (30, 112), (48, 116), (66, 117), (84, 116), (102, 112), (118, 106)])
    defs = '''
<radialGradient id="belly" cx="0.32" cy="0.28" r="0.85">
  <stop offset="0" stop-color="#8b654c"/><stop offset="0.3" stop-color="#73564b"/>
  <stop offset="0.65" stop-color="#4e3531"/><stop offset="1" stop-color="#2a1d19"/></radialGradient>
<radialGradient id="stewg" cx="0.45" cy="0.4" r="0.7">
  <stop offset="0" stop-color="#e2aa68"/><stop offset="0.5" stop-color="#d99737"/>
  <stop offset="1" stop-color="#b86a2c"/></radialGradient>
<linearGradient id="rimg" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8b654c"/><stop offset="0.5" stop-color="#5a3d33"/>
  <stop offset="1" stop-color="#2f201b"/></linearGradient>
<linearGradient id="spoon" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#b98551"/><stop offset="0.5" stop-color="#d9a870"/>
  <stop offset="1" stop-color="#8e5e34"/></linearGradient>
<radialGradient id="warm" cx="0.45" cy="0.55" r="0.6">
  <stop offset="0" stop-color="#d98a3a" stop-opacity="0.35"/>
  <stop offset="1" stop-color="#d98a3a" stop-opacity="0"/></radialGradient>
<filter id="soft" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="1.6"/></filter>
<filter id="softer" x="-0.3" y="-0.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="3"/></filter>
<filter id="glow" x="-0.6" y="-0.6" width="2.2" height="2.2"><feGaussianBlur stdDeviation="1.2"/></filter>
'''
    body = f'''
{planks}
<rect width="{W}" height="{H}" fill="url(#warm)"/>
<path d="M104,{H} V140 Q104,124 120,124 H{W} V{H} Z" fill="#2a231b"/>
<path d="M108,{H} V141 Q108,128 121,128 H{W}" fill="none" stroke="#f6ca6b" stroke-width="2"/>
<path d="M113,{H} V143 Q113,133 122,133 H{W}" fill="none" stroke="#c99a44" stroke-width="1"/>
<path d="M118,146 c0,-6 6,-8 9,-5 c3,3 -1,7 -4,5 M132,140 c4,-4 9,-2 9,2 c0,4 -5,5 -6,2 M124,156 c3,-4 8,-4 10,0" fill="none" stroke="#f6ca6b" stroke-width="1.3" stroke-linecap="round"/>
{sparkles}
<ellipse cx="66" cy="152" rx="56" ry="9" fill="#120b08" fill-opacity="0.55" filter="url(#softer)"/>
<path d="M112,80 L120,80" stroke="#1c1310" stroke-width="9" stroke-linecap="round"/>
<circle cx="128" cy="92" r="12" fill="none" stroke="#1c1310" stroke-width="8.5"/>
<circle cx="128" cy="92" r="12" fill="none" stroke="#6a4c40" stroke-width="3.8"/>
<path d="M119,85 C122,81 128,80 132,81" fill="none" stroke="#a88068" stroke-width="1.6" stroke-linecap="round"/>
<path d="M20,66 C0,86 -2,126 28,144 C48,156 84,156 104,144 C134,126 132,86 112,66 Z" fill="url(#belly)" stroke="#1c1310" stroke-width="3"/>
<path d="M4,98 C30,116 104,116 128,96 L129,106 C104,128 30,128 5,108 Z" fill="#3a2722" stroke="#1c1310" stroke-width="1.8"/>
{rivets}
<path d="M16,86 C10,104 16,124 32,136" fill="none" stroke="#b08a70" stroke-width="5" stroke-linecap="round" stroke-opacity="0.55" filter="url(#soft)"/>
<path d="M104,138 C112,132 118,120 120,110" fill="none" stroke="#1a110e" stroke-width="6" stroke-linecap="round" stroke-opacity="0.5" filter="url(#soft)"/>
<ellipse cx="66" cy="68" rx="54" ry="14" fill="url(#rimg)" stroke="#1c1310" stroke-width="3"/>
<ellipse cx="66" cy="68.5" rx="44" ry="9" fill="url(#stewg)" stroke="#2a1a14" stroke-width="2"/>
<ellipse cx="60" cy="68" rx="26" ry="4" fill="#f0c07a" fill-opacity="0.45" filter="url(#soft)"/>
{pieces}
<path d="M18,62 C32,55 60,53 84,54" fill="none" stroke="#a88068" stroke-width="2.4" stroke-linecap="round" stroke-opacity="0.85"/>
<path d="M84,74 L128,-6" stroke="#1c1310" stroke-width="11" stroke-linecap="round"/>
<path d="M84,74 L128,-6" stroke="url(#spoon)" stroke-width="7" stroke-linecap="round"/>
<path d="M92,58 L124,0" stroke="#f0c89a" stroke-width="1.8" stroke-linecap="round" stroke-opacity="0.8"/>
<ellipse cx="84" cy="73" rx="8" ry="3" fill="#c27a36" fill-opacity="0.9"/>
<g fill="none" stroke-linecap="round" filter="url(#soft)">
  <path d="M30,58 C20,46 38,38 28,26 C22,18 30,10 26,2" stroke="#efe4d6" stroke-width="7" stroke-opacity="0.55"/>
  <path d="M50,56 C60,44 44,36 54,24 C60,16 54,10 58,4" stroke="#efe4d6" stroke-width="5" stroke-opacity="0.45"/>
  <path d="M14,60 C8,52 16,46 12,38" stroke="#efe4d6" stroke-width="4" stroke-opacity="0.4"/>
</g>
'''
    w, h, px = vector.render(vector.svg_doc(W, H, body, defs), W, H)
    # The round vignette: opaque to 74 px from the centre, gone at 86 px, a touch taller than wide.
    out = []
    cx, cy = W / 2, H / 2
    for i, p in enumerate(px):
        x, y = i % w + 0.5, i // w + 0.5
        r = math.hypot(x - cx, (y - cy) / 1.07)
        a = min(1.0, max(0.0, (86.0 - r) / 12.0))
        a = a * a * (3 - 2 * a)
        out.append(p[:3] + (round(p[3] * a),))
    return w, h, out


# --- mascot head ----------------------------------------------------------------------------------

def bramblo():
    """Bramblo the chef: head and neck in three-quarter view turned to the right, a tilted toque on
    the back of the head, spiky orange hair, glowing narrowed blue eyes and a smirk."""
    W, H = 137, 175
    skin_ol = "#6e5a48"
    head = ("M40,52 C58,36 100,36 118,56 L124,72 C127,80 131,88 134,97 C131,101 126,103 122,104 "
            "C123,110 123,114 120,118 C119,126 118,134 116,142 C114,151 106,156 97,155 "
            "C80,152 62,142 50,130 C40,122 32,113 29,100 C23,84 26,63 40,52 Z")
    hair = ("M14,76 C8,62 12,48 20,40 L6,30 L30,26 L24,8 L48,18 L54,0 L70,14 L82,-8 L92,12 "
            "L114,-2 L110,20 L142,14 L124,36 L142,46 L124,56 C116,52 100,50 90,52 "
            "C70,54 50,64 44,84 C34,86 24,84 14,76 Z")
    cap = ("M36,72 C34,48 52,28 80,26 C100,25 116,34 124,48 L128,60 L118,55 L114,66 L106,57 "
           "L100,68 L92,59 L86,70 L78,61 L70,72 L62,63 L56,76 L48,67 L45,82 C40,80 37,76 36,72 Z")
    hat = ("M-4,34 C-10,20 0,8 12,10 C14,-2 30,-6 38,2 C46,-6 64,-2 64,12 C74,16 74,30 64,34 "
           "L60,44 C40,50 14,50 2,46 Z")
    hat_band = "M2,34 C20,40 46,40 62,32 L60,44 C40,50 14,50 2,46 Z"
    collar = ("M-6,180 L-6,128 C4,132 14,130 22,124 C34,140 56,156 84,160 C96,162 104,162 110,160 "
              "L98,180 Z")
    collar_fold = "M22,124 C34,140 56,156 84,160 L80,170 C56,166 32,152 16,134 Z"
    neck = "M36,108 C44,130 66,150 96,154 L92,170 C64,168 40,150 26,124 Z"
    body = f'''
<g stroke-linejoin="round" stroke-linecap="round">
<path d="{neck}" fill="#d4c5a6" stroke="{skin_ol}" stroke-width="4.5"/>
<path d="M40,126 C52,142 70,154 92,158 L92,166 C66,162 46,150 32,132 Z" fill="#998882"/>
<path d="{collar}" fill="#2c1a4c" stroke="#150a2a" stroke-width="4.5"/>
<path d="{collar_fold}" fill="#3f2a6e" stroke="#150a2a" stroke-width="3"/>
<path d="M8,140 C12,152 14,164 14,178" fill="none" stroke="#4b3684" stroke-width="3"/>
<path d="{hair}" fill="#ed7515" stroke="#7a2a04" stroke-width="4.5"/>
<path d="{head}" fill="#ede4b9" stroke="{skin_ol}" stroke-width="4.5"/>
<path d="M50,130 C62,142 80,152 97,155 C106,156 113,151 116,142 C110,148 102,150 94,148 C76,144 60,134 48,120 Z" fill="#d4c5a6"/>
<path d="M29,100 C32,113 40,122 50,130 C46,120 44,110 44,100 Z" fill="#d4c5a6"/>
<path d="M118,56 L124,72 C127,80 131,88 134,97 C131,101 126,103 122,104 C124,96 120,84 114,76 Z" fill="#f7f1d4"/>
<path d="M44,74 C52,70 60,76 62,88 C64,102 60,116 66,130 C58,126 50,120 44,110 C40,100 40,84 44,74 Z" fill="#d4c5a6"/>
<path d="M62,88 C64,102 60,116 66,130" fill="none" stroke="#998882" stroke-width="2" stroke-opacity="0.6"/>
<ellipse cx="104" cy="102" rx="9" ry="5" fill="#f0a890" fill-opacity="0.45"/>
<ellipse cx="36" cy="92" rx="11" ry="16" fill="#ede4b9" stroke="{skin_ol}" stroke-width="4.5"/>
<path d="M34,82 C40,86 40,98 34,104" fill="none" stroke="#998882" stroke-width="4"/>
<path d="M31,88 C34,92 34,96 31,99" fill="none" stroke="#d4c5a6" stroke-width="2.5"/>
<path d="{cap}" fill="#ed7515" stroke="#7a2a04" stroke-width="4"/>
<path d="M40,70 C40,54 52,38 70,33 C58,42 50,54 48,68 Z" fill="#a93b05"/>
<path d="M62,40 C74,32 96,30 110,40" fill="none" stroke="#ffb25a" stroke-width="4"/>
<path d="M18,42 L30,30 M48,22 L56,8 M82,0 L86,14 M108,4 L104,20 M126,22 L114,34 M128,46 L118,48" stroke="#ffb25a" stroke-width="3.5"/>
<path d="M16,72 C12,60 16,50 24,42 L38,40 C30,48 26,60 28,74 Z" fill="#a93b05"/>
<g transform="rotate(-10 32 26)">
<path d="{hat}" fill="#fefefe" stroke="#3a3946" stroke-width="4.5"/>
<path d="M38,2 C34,12 36,22 42,28 M12,10 C12,18 16,26 22,30" fill="none" stroke="#9d91a1" stroke-width="3"/>
<path d="M52,22 C60,22 66,26 64,34 C56,30 50,28 44,30 Z" fill="#d9d2de"/>
<path d="{hat_band}" fill="#e9e4ee" stroke="#3a3946" stroke-width="4"/>
<path d="M8,44 C24,47 44,46 58,41" fill="none" stroke="#9d91a1" stroke-width="3"/>
</g>
<path d="M84,76 C92,68 104,67 113,72" fill="none" stroke="#7a2a04" stroke-width="9"/>
<path d="M85,75 C93,69 104,68 112,72" fill="none" stroke="#d0600f" stroke-width="3.5"/>
<path d="M118,72 C122,70 126,72 128,74" fill="none" stroke="#7a2a04" stroke-width="6"/>
<path d="M90,86 C96,80 106,80 112,84 C106,88 96,89 90,86 Z" fill="#1d3f78" stroke="#1d3f78" stroke-width="3"/>
<path d="M92,85.5 C98,82 105,82 110,84.5 C104,86.5 98,87 92,85.5 Z" fill="#399be6"/>
<path d="M96,84.5 C100,83 104,83 107,84.5" fill="none" stroke="#9fd8ff" stroke-width="1.6"/>
<path d="M118,85 C121,81 126,81 129,84 C126,87 121,88 118,85 Z" fill="#1d3f78" stroke="#1d3f78" stroke-width="2.5"/>
<path d="M119.5,84.6 C122,82.6 125,82.6 127.5,84.2 C125,86 122,86.2 119.5,84.6 Z" fill="#41a7f5"/>
<path d="M98,120 C106,122 114,120 122,112" fill="none" stroke="{skin_ol}" stroke-width="3.2"/>
<path d="M120,109 C122,111 123,114 121,116" fill="none" stroke="{skin_ol}" stroke-width="2.4"/>
<path d="M104,126 C108,128 112,127 114,125" fill="none" stroke="#998882" stroke-width="2.4"/>
<path d="M118,100 C116,96 118,92 121,90" fill="none" stroke="#998882" stroke-width="2.4"/>
<path d="M123,101 C126,98.5 129,99 130.5,101.5" fill="none" stroke="{skin_ol}" stroke-width="2.2"/>
<path d="M84,104 C90,110 92,116 92,124" fill="none" stroke="#d4c5a6" stroke-width="3"/>
</g>
'''
    defs = ('<filter id="eyeglow" x="-1" y="-1" width="3" height="3">'
            '<feGaussianBlur stdDeviation="2.2"/></filter>')
    glow = ('<g filter="url(#eyeglow)" opacity="0.7"><ellipse cx="101" cy="84.5" rx="11" ry="4.5" '
            'fill="#41a7f5"/><ellipse cx="123.5" cy="84.5" rx="6" ry="3.5" fill="#41a7f5"/></g>')
    svg = vector.svg_doc(W, H, body + glow, defs)
    return vector.render(svg, W, H)
