"""The pixel-art pictures: the gold coin, the gem and the crossed-eyes face.

Each is drawn on a grid of cells (4 px for the coin and gem, 2 px for the face), then given a
one-pixel anti-aliasing fringe and a soft light-to-shade gradient at full resolution.
"""

import math


def hexc(s, a=255):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


def mix(c, k, t):
    return tuple(round(c[i] + (k[i] - c[i]) * t) for i in range(3)) + (c[3],)


def _dist_in(mask, cols, rows):
    """Per inside cell: rings from the edge (0 = the outermost ring), 8-neighbour steps."""
    INF = 10 ** 6
    d = [[INF] * cols for _ in range(rows)]
    frontier = []
    for r in range(rows):
        for c in range(cols):
            if not mask[r][c]:
                continue
            edge = False
            for dr in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    rr, cc = r + dr, c + dc
                    if not (0 <= rr < rows and 0 <= cc < cols) or not mask[rr][cc]:
                        edge = edge or (abs(dr) + abs(dc) == 1)
            if edge:
                d[r][c] = 0
                frontier.append((r, c))
    k = 0
    while frontier:
        nxt = []
        for r, c in frontier:
            for dr in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    rr, cc = r + dr, c + dc
                    if 0 <= rr < rows and 0 <= cc < cols and mask[rr][cc] and d[rr][cc] == INF:
                        if abs(dr) + abs(dc) == 1 or k >= 0:
                            d[rr][cc] = k + 1
                            nxt.append((rr, cc))
        frontier = nxt
        k += 1
    return d


def _blit_cells(w, h, cells, cols, rows, size, ox, oy):
    """Cells (colour or None) scaled up to size px squares at (ox, oy)."""
    px = [(0, 0, 0, 0)] * (w * h)
    for r in range(rows):
        for c in range(cols):
            col = cells[r][c]
            if col is None:
                continue
            for y in range(oy + r * size, oy + (r + 1) * size):
                for x in range(ox + c * size, ox + (c + 1) * size):
                    if 0 <= x < w and 0 <= y < h:
                        px[y * w + x] = col
    return px


def _fringe(w, h, px, strength):
    """Softens the drawing's outermost pixels into a one-pixel part-transparent fringe, inside the
    drawing's box: each opaque pixel that touches clear pixels loses alpha by how exposed it is."""
    out = list(px)
    for y in range(h):
        for x in range(w):
            p = px[y * w + x]
            if p[3] == 0:
                continue
            side = sum(1 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                       if not (0 <= x + dx < w and 0 <= y + dy < h) or px[(y + dy) * w + x + dx][3] == 0)
            corner = sum(1 for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1))
                         if not (0 <= x + dx < w and 0 <= y + dy < h) or px[(y + dy) * w + x + dx][3] == 0)
            if side or corner:
                keep = 1.0 - strength * min(1.0, side * 0.3 + corner * 0.12)
                out[y * w + x] = p[:3] + (max(1, round(p[3] * keep)),)
    return out


# --- coin ----------------------------------------------------------------------------------------

COIN_OUTLINE_DARK = hexc("2a2929")
COIN_OUTLINE_LIGHT = hexc("6b6866")
COIN_PALE = hexc("fef3a0")
COIN_FACE = hexc("fdcc03")
COIN_FACE_SHADE = hexc("f6b402")
COIN_RING = hexc("f9a404")
COIN_SIGN = hexc("fb9c03")
COIN_SIGN_SHADOW = hexc("c46a00")
COIN_SIGN_LIGHT = hexc("fff0a8")
COIN_STREAK_1 = hexc("fadd6b")
COIN_STREAK_2 = hexc("fefac9")

# Half-widths in cells of the stepped disc, from the top row to the middle (mirrored below).
_COIN_HALF = [4, 6, 8, 9, 10, 11, 12, 12, 13, 13, 13, 13, 13]

# The dollar sign, 8 x 13 cells ('#' sign, '.' nothing), centred on the coin.
_DOLLAR = [
    "...##...",
    ".######.",
    "##.##.##",
    "##.##...",
    ".#####..",
    "..#####.",
    "...##.##",
    "##.##.##",
    ".######.",
    "...##...",
]


def coin():
    cols, rows, size, ox, oy = 26, 25, 4, 0, 2
    mask = [[False] * cols for _ in range(rows)]
    for r in range(rows):
        hw = _COIN_HALF[min(r, rows - 1 - r)]
        for c in range(13 - hw, 13 + hw):
            mask[r][c] = True
    d = _dist_in(mask, cols, rows)
    cells = [[None] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            if not mask[r][c]:
                continue
            k = d[r][c]
            # Light from the upper left: a cell's place along the light direction, -1..1.
            t = ((c - 12.5) + (r - 12)) / 25.0
            if k == 0:
                cells[r][c] = mix(COIN_OUTLINE_LIGHT, COIN_OUTLINE_DARK, min(1.0, 0.7 + 0.6 * t))
            elif k == 1:
                cells[r][c] = COIN_PALE if t < 0.25 else COIN_FACE
            elif k == 3:
                cells[r][c] = COIN_RING
            else:
                cells[r][c] = COIN_FACE_SHADE if (k == 2 and t > 0.3) else COIN_FACE
    # The raised dollar sign: the sign, its shadow one cell down-right, a light edge up-left.
    sr, sc = 7, 9
    sign = set()
    for i, line in enumerate(_DOLLAR):
        for j, ch in enumerate(line):
            if ch == "#":
                sign.add((sr + i, sc + j))
    for (r, c) in sign:
        if (r + 1, c + 1) not in sign and mask[r + 1][c + 1]:
            cells[r + 1][c + 1] = COIN_SIGN_SHADOW
    for (r, c) in sign:
        if (r - 1, c - 1) not in sign and mask[r - 1][c - 1]:
            cells[r - 1][c - 1] = COIN_SIGN_LIGHT
    for (r, c) in sign:
        cells[r][c] = COIN_SIGN
    # Diagonal shine streaks across the upper-left face and a short one at the lower right.
    for r in range(rows):
        for c in range(cols):
            if not mask[r][c] or d[r][c] < 2 or (r, c) in sign or (r - 1, c - 1) in sign:
                continue
            k = r + c
            if r < 13 and c < 13 and k in (9, 10, 12):
                cells[r][c] = COIN_STREAK_2 if k == 9 else COIN_STREAK_1
            elif r > 13 and c > 13 and k == 37:
                cells[r][c] = COIN_STREAK_1
    w = h = 104
    px = _blit_cells(w, h, cells, cols, rows, size, ox, oy)
    # Soft volume: a gentle pixel-level light-to-shade gradient on the face colours only.
    out = []
    for i, p in enumerate(px):
        if p[3] == 0 or p in (COIN_OUTLINE_DARK,) or p[0] < 0x90:
            out.append(p)
            continue
        x, y = i % w, i // w
        t = ((x - 52) + (y - 52)) / 104.0  # -1 upper left .. 1 lower right
        if t < 0:
            out.append(mix(p, (255, 252, 225, 255), -t * 0.18))
        else:
            out.append(mix(p, (214, 120, 0, 255), t * 0.14))
    out = _fringe(w, h, out, 0.55)
    return w, h, out


# --- gem -----------------------------------------------------------------------------------------

GEM_OUTLINE = hexc("512737")
GEM_OUTLINE_LT = hexc("875767")
GEM_TOP_EDGE = hexc("a696a2")


def gem():
    """A cut diamond seen from the side: flat table, stepped shoulders, V-shaped pavilion."""
    w = h = 104
    cols, rows, size, ox, oy = 26, 22, 4, 0, 8  # rows 8..95
    # Half-widths per cell row (in cells): crown rows 0..4 widen to full; girdle; pavilion narrows.
    half = [9, 10, 11, 12, 13, 13, 13, 13, 13, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2]
    # Keep the table 70 px wide: cells 4..21 (72 px) give a stepped look close to that.
    mask = [[False] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(13 - half[r], 13 + half[r]):
            mask[r][c] = True
    d = _dist_in(mask, cols, rows)
    # Facet colours by region. Crown (rows 0..4): light facets; girdle row 5; pavilion below.
    WHITE = hexc("f2fdfc")
    PALE1 = hexc("d0f8fa")
    PALE2 = hexc("b3f4fb")
    CYAN = hexc("85ecf9")
    SKY = hexc("4ec1f9")
    SKY2 = hexc("51bcf5")
    IND = hexc("6578f0")
    IND2 = hexc("5a78f1")
    DEEP = hexc("4a5fd8")
    cells = [[None] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            if not mask[r][c]:
                continue
            x = c - 12.5  # -12.5 .. 12.5
            if d[r][c] == 0:
                cells[r][c] = GEM_TOP_EDGE if r == 0 else (GEM_OUTLINE_LT if x < 0 and r < 6
                                                           else GEM_OUTLINE)
                continue
            if r <= 4:  # crown: a central table and two slanted side facets
                if abs(x) < 4.5:
                    col = WHITE if r <= 2 else PALE1
                elif x < 0:
                    col = PALE2 if abs(x) < 9 else PALE1
                else:
                    col = CYAN if abs(x) < 9 else SKY
            elif r == 5:  # girdle line
                col = PALE2 if x < 0 else CYAN
            else:  # pavilion: facets meeting at the point, darker towards the tip
                depth = (r - 6) / 15.0
                rel = x / max(1.0, half[r])
                if rel < -0.45:
                    col = CYAN if depth < 0.4 else SKY
                elif rel < 0.0:
                    col = SKY if depth < 0.5 else SKY2
                elif rel < 0.45:
                    col = SKY2 if depth < 0.35 else IND
                else:
                    col = IND if depth < 0.5 else IND2
                if depth > 0.8:
                    col = DEEP if rel > 0 else IND2
            cells[r][c] = col
    # Facet seams: slightly darker lines where crown facets meet the table.
    for r in range(1, 5):
        for c in (8, 17):
            if mask[r][c] and d[r][c] > 0:
                cells[r][c] = mix(cells[r][c], hexc("6ab6e0"), 0.35)
    # The white diagonal glint on the upper left.
    for (r, c) in [(1, 7), (2, 6), (2, 7), (3, 5), (6, 6), (7, 7), (8, 8)]:
        if mask[r][c] and d[r][c] > 0:
            cells[r][c] = WHITE
    px = _blit_cells(w, h, cells, cols, rows, size, ox, oy)
    # The table is flat on top: rows 9..14 in the picture hold the top edge (cells row 0 at y 8).
    out = []
    for i, p in enumerate(px):
        if p[3] == 0:
            out.append(p)
            continue
        x, y = i % w, i // w
        t = (y - 50) / 50.0
        if p in (GEM_OUTLINE, GEM_OUTLINE_LT, GEM_TOP_EDGE):
            out.append(p)
        elif t < 0:
            out.append(mix(p, (255, 255, 255, 255), -t * 0.12))
        else:
            out.append(mix(p, (40, 30, 120, 255), t * 0.10))
    # The top edge is lighter and part transparent.
    for i, p in enumerate(out):
        if p[:3] == GEM_TOP_EDGE[:3] and p[3] == 255 and i // w < 12:
            out[i] = p[:3] + (235,)
    out = _fringe(w, h, out, 0.55)
    return w, h, out


# --- crossed-eyes face ---------------------------------------------------------------------------

def face_xeyes():
    """72 x 72 RGBA: a pink 56 px disc with X eyes, carets above them and a tongue; hard edges."""
    w = h = 72
    OUT = hexc("323433")
    MID = hexc("7b7b7a")
    PINK = hexc("f7a9fc")
    PALE = hexc("f6d5fd")
    DEEP = hexc("eb94fc")
    TONGUE = hexc("f66755")
    TONGUE_DK = hexc("ea4b3a")
    px = [(0, 0, 0, 0)] * (w * h)
    cx = cy = 35.5
    R = 28.0
    for y in range(h):
        for x in range(w):
            dx, dy = x - cx, y - cy
            r = math.hypot(dx, dy)
            if r > R:
                continue
            if r > R - 2.2:
                col = OUT
            elif r > R - 3.2 and (dx + dy) > 10:
                col = MID
            else:
                t = (dx + dy) / (2 * R)
                if r > R - 7.5 and (dx + dy) < -14:
                    col = PALE
                elif t > 0.22:
                    col = DEEP
                else:
                    col = PINK
            px[y * w + x] = col

    def put(x, y, c):
        if 0 <= x < w and 0 <= y < h and px[y * w + x][3]:
            px[y * w + x] = c

    def line(x0, y0, x1, y1, c, thick=2):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for ox in range(thick):
                for oy in range(thick):
                    put(int(round(x - thick / 2 + 0.5)) + ox, int(round(y - thick / 2 + 0.5)) + oy,
                        c)

    # X eyes: 14 px wide, y 25..38.
    for ex in (17, 41):
        line(ex, 25, ex + 12, 37, OUT, 3)
        line(ex + 12, 25, ex, 37, OUT, 3)
    # Carets above the eyes (like circumflexes), y 16..21.
    for ex in (17, 41):
        line(ex + 1, 21, ex + 6, 16, OUT, 2)
        line(ex + 6, 16, ex + 11, 21, OUT, 2)
    # Mouth: a short wavy line from the lower centre to the right, ending in a tongue.
    line(27, 45, 33, 47, OUT, 2)
    line(33, 47, 41, 45, OUT, 2)
    line(41, 45, 46, 43, OUT, 2)
    # Tongue hanging down and right from the mouth's right half.
    for y in range(46, 54):
        for x in range(35, 47):
            dx, dy = (x - 40.5) / 5.2, (y - 48.5) / 5.0
            if dx * dx + dy * dy <= 1.0 and y >= 47 - (x - 35) * 0.2:
                put(x, y, TONGUE_DK if (x > 42 or y > 51) else TONGUE)
    # The tongue's outline and its middle crease.
    for y in range(45, 56):
        for x in range(33, 49):
            if px[y * w + x] in (TONGUE, TONGUE_DK):
                for dx, dy in ((1, 0), (-1, 0), (0, 1)):
                    xx, yy = x + dx, y + dy
                    if px[yy * w + xx] not in (TONGUE, TONGUE_DK, OUT):
                        put(xx, yy, OUT)
    line(40, 48, 40, 50, TONGUE_DK, 1)
    return w, h, px
