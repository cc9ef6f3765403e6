"""Small SVG drawing kit for the game's flat cartoon style.

Every picture is a 128 x 128 (or larger) document built from the few SVG features that the
game's rasteriser (nanosvg inside SDL_image) draws faithfully: paths, circles, ellipses, rects,
polygons, polylines, lines, linear and radial gradients, strokes, opacity and transforms.
No filters, masks, clip paths, text, <use> or CSS classes are ever written.

The house style: thick ink outlines (INK), saturated fills with a soft top-to-bottom gradient,
a darker crescent on the lower right of round bodies and white gloss highlights on the upper
left.
"""

import colorsys
import math
import random

INK = "#2a2440"
WHITE = "#ffffff"
OUT = 5.5  # outer outline width in 128-unit documents
INNER = 3.5  # inner detail line width


# ---------------------------------------------------------------------------------------------
# Colours
# ---------------------------------------------------------------------------------------------


def rgb(c):
    """'#rrggbb' -> (r, g, b) in 0..1."""
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexc(r, g, b):
    """(r, g, b) in 0..1 -> '#rrggbb'."""
    cl = lambda v: max(0, min(255, int(round(v * 255))))
    return "#%02x%02x%02x" % (cl(r), cl(g), cl(b))


def lighten(c, a):
    """Each channel moved towards white by a (0..1)."""
    return hexc(*[ch + (1 - ch) * a for ch in rgb(c)])


def darken(c, a):
    """Each channel scaled by (1 - a)."""
    return hexc(*[ch * (1 - a) for ch in rgb(c)])


def mix(c, k, w):
    """c moved towards k by w."""
    return hexc(*[a + (b - a) * w for a, b in zip(rgb(c), rgb(k))])


def shade_of(c, a=0.22):
    """The darker tone used for crescents and bottoms: darker and a little warmer/more saturated."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0.0, l * (1 - a))
    s = min(1.0, s * 1.05 + 0.03)
    return hexc(*colorsys.hls_to_rgb(h, l, s))


def hsl(h, s, l):
    """Hue in degrees, saturation and lightness 0..1 -> '#rrggbb'."""
    return hexc(*colorsys.hls_to_rgb((h % 360) / 360.0, l, s))


def hue_shift(c, deg):
    """The same colour with its hue turned by deg degrees."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return hexc(*colorsys.hls_to_rgb((h + deg / 360.0) % 1.0, l, s))


def seeded(*keys):
    """A random generator seeded from text keys, the same on every run and every machine."""
    h = 2166136261
    for k in keys:
        for ch in str(k).encode("utf-8"):
            h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
        h = ((h ^ 0x2F) * 16777619) & 0xFFFFFFFF
    return random.Random(h)


# ---------------------------------------------------------------------------------------------
# Geometry helpers
# ---------------------------------------------------------------------------------------------


def f(v):
    """Compact number for SVG text."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pc(v):
    """A box fraction as a percentage: the rasteriser reads bare numbers in gradients as user
    units, so fractions of the shape's box must be written as percentages."""
    return f(v * 100) + "%"


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly_d(points, close=True):
    """Path data of a polygon."""
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def smooth_d(points, close=True, tension=1.0):
    """Path data of a smooth closed (or open) Catmull-Rom curve through the points."""
    n = len(points)
    if n < 3:
        return poly_d(points, close)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (close or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (close or i + 2 < n) else p2
        t = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (" Z" if close else "")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    """Corner points of an n-pointed star."""
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ellipse_pts(cx, cy, rx, ry, n=64, a0=0.0, rot=0.0):
    out = []
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(n):
        a = a0 + 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return out


def _inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1.0


def crescent_d(cx, cy, rx, ry, dx, dy, k=1.0, n=96):
    """Path data of the part of ellipse A (cx, cy, rx, ry) that lies outside ellipse B, which is A
    scaled by k and moved by (dx, dy). With a small up-left move this is the shadow crescent on the
    lower right of a round body."""
    bx, by, brx, bry = cx + dx, cy + dy, rx * k, ry * k
    a_pts = ellipse_pts(cx, cy, rx, ry, n)
    outside = [not _inside_ellipse(x, y, bx, by, brx, bry) for x, y in a_pts]
    if not any(outside):
        return ""
    if all(outside):
        return poly_d(a_pts)
    # Rotate so that the run of outside points is contiguous from index 0.
    start = next(i for i in range(n) if outside[i] and not outside[i - 1])
    arc_a = []
    i = start
    while outside[i % n]:
        arc_a.append(a_pts[i % n])
        i += 1
        if len(arc_a) > n:
            break
    b_pts = ellipse_pts(bx, by, brx, bry, n)
    inside_b = [p for p in b_pts if _inside_ellipse(p[0], p[1], cx, cy, rx, ry)]
    # Order B's inner arc to run from the end of arc_a back to its start.
    if inside_b:
        ends = arc_a[-1]
        # Find the B point nearest arc_a's end, walk B in the direction that stays inside A.
        idx = [j for j in range(n) if _inside_ellipse(b_pts[j][0], b_pts[j][1], cx, cy, rx, ry)]
        jstart = min(idx, key=lambda j: (b_pts[j][0] - ends[0]) ** 2 + (b_pts[j][1] - ends[1]) ** 2)
        seq = []
        for step in (1, -1):
            seq = []
            j = jstart
            while _inside_ellipse(b_pts[j % n][0], b_pts[j % n][1], cx, cy, rx, ry) and len(seq) <= n:
                seq.append(b_pts[j % n])
                j += step
            if len(seq) >= len(idx) - 1:
                break
        arc_b = seq
    else:
        arc_b = []
    return smooth_poly(arc_a + arc_b)


def smooth_poly(points):
    return poly_d(points)


# ---------------------------------------------------------------------------------------------
# The document
# ---------------------------------------------------------------------------------------------


class Svg:
    """One SVG document: shapes are appended in drawing order; gradients go to <defs>."""

    def __init__(self, size=128, view=128, height=None, view_h=None):
        self.w = size
        self.h = height if height is not None else size
        self.vw = view
        self.vh = view_h if view_h is not None else view * self.h / self.w
        self.parts = []
        self.defs = []
        self._n = 0
        self._depth = 0

    # -- defs ----------------------------------------------------------------------------------
    def _id(self, prefix):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def lin(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0):
        """A linear gradient over the shape's box (fractions); stops: list of colours or
        (offset, colour[, opacity]). Returns the fill reference."""
        gid = self._id("g")
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, pc(x1), pc(y1), pc(x2), pc(y2), self._stops(stops))
        )
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A radial gradient over the shape's box (fractions). Returns the fill reference."""
        gid = self._id("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append(
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
            % (gid, pc(cx), pc(cy), pc(r), pc(fx), pc(fy), self._stops(stops))
        )
        return "url(#%s)" % gid

    def vgrad(self, c, top=0.16, bottom=0.14):
        """The house body fill: colour c, lighter at the top, darker at the bottom."""
        return self.lin([(0, lighten(c, top)), (0.55, c), (1, shade_of(c, bottom))])

    @staticmethod
    def _stops(stops):
        out = []
        n = len(stops)
        for i, s in enumerate(stops):
            if isinstance(s, str):
                off, col, op = (i / (n - 1) if n > 1 else 0), s, 1.0
            elif len(s) == 2:
                off, col, op = s[0], s[1], 1.0
            else:
                off, col, op = s
            extra = '' if op >= 1.0 else ' stop-opacity="%s"' % f(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(off), col, extra))
        return "".join(out)

    # -- shapes --------------------------------------------------------------------------------
    @staticmethod
    def _style(fill="none", stroke=None, sw=None, opacity=None, join="round", cap="round", extra=None):
        a = ['fill="%s"' % fill]
        if stroke:
            a.append('stroke="%s"' % stroke)
            a.append('stroke-width="%s"' % f(sw if sw is not None else OUT))
            a.append('stroke-linejoin="%s"' % join)
            a.append('stroke-linecap="%s"' % cap)
        if opacity is not None and opacity < 1.0:
            a.append('opacity="%s"' % f(opacity))
        if extra:
            a.append(extra)
        return " ".join(a)

    def raw(self, s):
        self.parts.append("  " * self._depth + s)

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, opacity=None, **kw):
        self.raw('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), self._style(fill, stroke, sw, opacity, **kw)))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, opacity=None, rot=0, **kw):
        tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.raw(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>'
            % (f(cx), f(cy), f(rx), f(ry), tr, self._style(fill, stroke, sw, opacity, **kw))
        )

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=None, sw=None, opacity=None, rot=0, **kw):
        tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(x + w / 2), f(y + h / 2)) if rot else ""
        rr = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ""
        self.raw(
            '<rect x="%s" y="%s" width="%s" height="%s"%s%s %s/>'
            % (f(x), f(y), f(w), f(h), rr, tr, self._style(fill, stroke, sw, opacity, **kw))
        )

    def path(self, d, fill="none", stroke=None, sw=None, opacity=None, **kw):
        if d:
            self.raw('<path d="%s" %s/>' % (d, self._style(fill, stroke, sw, opacity, **kw)))

    def poly(self, points, fill="none", stroke=None, sw=None, opacity=None, **kw):
        self.raw('<polygon points="%s" %s/>' % (pts(points), self._style(fill, stroke, sw, opacity, **kw)))

    def polyline(self, points, stroke=INK, sw=INNER, opacity=None, fill="none", **kw):
        self.raw('<polyline points="%s" %s/>' % (pts(points), self._style(fill, stroke, sw, opacity, **kw)))

    def line(self, x1, y1, x2, y2, stroke=INK, sw=INNER, opacity=None, **kw):
        self.raw(
            '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>'
            % (f(x1), f(y1), f(x2), f(y2), self._style("none", stroke, sw, opacity, **kw))
        )

    def group(self, transform=None, opacity=None):
        """Context manager: shapes inside go into a <g> with the transform."""
        svg = self

        class _G:
            def __enter__(self_):
                a = []
                if transform:
                    a.append('transform="%s"' % transform)
                if opacity is not None:
                    a.append('opacity="%s"' % f(opacity))
                svg.raw("<g %s>" % " ".join(a))
                svg._depth += 1
                return svg

            def __exit__(self_, *exc):
                svg._depth -= 1
                svg.raw("</g>")
                return False

        return _G()

    # -- house-style compounds -----------------------------------------------------------------
    def ball(self, cx, cy, rx, ry=None, color="#ff6b6b", sw=OUT, shade=True, gloss=True, grad=True, rot=0):
        """A round body: gradient fill, lower-right shadow crescent, gloss and ink outline."""
        ry = rx if ry is None else ry
        fill = self.vgrad(color) if grad else color
        self.ellipse(cx, cy, rx, ry, fill=fill, rot=rot)
        if shade:
            d = crescent_d(cx, cy, rx, ry, -rx * 0.16, -ry * 0.2, 1.0)
            if rot:
                with self.group("rotate(%s %s %s)" % (f(rot), f(cx), f(cy))):
                    self.path(d, fill=shade_of(color, 0.2), opacity=0.85)
            else:
                self.path(d, fill=shade_of(color, 0.2), opacity=0.85)
        if gloss:
            self.gloss(cx - rx * 0.42, cy - ry * 0.45, rx * 0.26, ry * 0.16)
        self.ellipse(cx, cy, rx, ry, stroke=INK, sw=sw, rot=rot)

    def gloss(self, x, y, rx, ry, rot=-35, opacity=0.75):
        """White gloss: an oval and a dot beside it."""
        self.ellipse(x, y, rx, ry, fill=WHITE, opacity=opacity, rot=rot)
        self.circle(x + rx * 1.05, y + ry * 1.9, max(1.2, ry * 0.42), fill=WHITE, opacity=opacity * 0.9)

    def shape(self, d, color, sw=OUT, grad=True, top=0.16, bottom=0.16):
        """A filled path with the house gradient and an ink outline."""
        fill = self.vgrad(color, top, bottom) if grad else color
        self.path(d, fill=fill, stroke=INK, sw=sw)

    def shadow(self, cx, cy, rx, ry=None, opacity=0.18):
        """Soft ground shadow under an object."""
        self.ellipse(cx, cy, rx, ry if ry is not None else rx * 0.22, fill=INK, opacity=opacity)

    def sparkle(self, cx, cy, r, color=WHITE, opacity=1.0):
        """A four-pointed twinkle."""
        p = []
        for i in range(8):
            rr = r if i % 2 == 0 else r * 0.28
            a = math.radians(-90 + i * 45)
            p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(p, fill=color, opacity=opacity)

    # -- output --------------------------------------------------------------------------------
    def render(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">' % (
            self.w,
            self.h,
            f(self.vw),
            f(self.vh),
        )
        body = []
        if self.defs:
            body.append("<defs>")
            body.extend("  " + d for d in self.defs)
            body.append("</defs>")
        body.extend(self.parts)
        return head + "\n" + "\n".join(body) + "\n</svg>\n"


def best_keyword(name, hint, table):
    """The key of `table` (key -> list of words) whose word best matches a name and a hint.

    Words of the name count before words of the hint, then longer words before shorter ones,
    then the earliest match; None when no word matches.
    """
    text = " %s | %s " % (name.lower(), hint.lower())
    split = len(name) + 2
    best = None
    for kind, words in table.items():
        for w in words:
            i = text.find(w)
            if i >= 0:
                key = (i < split, len(w), -i)
                if best is None or key > best[0]:
                    best = (key, kind)
    return best[1] if best else None
