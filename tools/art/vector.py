"""Vector drawing helpers: SVG documents rasterised by rsvg-convert, glyph outlines as SVG paths.

Needs the Debian packages librsvg2-bin (rsvg-convert) and python3-fonttools (+ python3-brotli to
read WOFF2); run the generator with /usr/bin/python3.
"""

import os
import subprocess
import tempfile

import pngio

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FILES = os.path.join(ROOT, "src", "art", "files")
BUTTON_FONT = os.path.join(FILES, "TitanOne-Regular-latin.woff2")
BODY_FONT = os.path.join(FILES, "Dosis-ExtraBold.otf")


def svg_doc(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def render_to_file(svg_text, w, h, path):
    """Rasterises an SVG document straight into a PNG file (rsvg-convert's own encoding)."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        with open(src, "w") as f:
            f.write(svg_text)
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", path, src], check=True)


def render(svg_text, w, h):
    """Rasterises an SVG document to (w, h, rgba pixels)."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        dst = os.path.join(tmp, "out.png")
        with open(src, "w") as f:
            f.write(svg_text)
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, src], check=True)
        return pngio.read(dst)


_fonts = {}


def _font(path):
    if path not in _fonts:
        from fontTools.ttLib import TTFont
        f = TTFont(path)
        _fonts[path] = (f, f.getGlyphSet(), f.getBestCmap(), f["head"].unitsPerEm)
    return _fonts[path]


def glyphs(text, size, font=BUTTON_FONT, tracking=0.0):
    """Per character: (svg path d in px with the baseline at y=0 and the pen at x=0, pen x, advance,
    (xmin, ymin, xmax, ymax) in px). Kerning is not applied; tracking is in px."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.pens.boundsPen import BoundsPen
    f, gs, cmap, upm = _font(font)
    s = size / upm
    out, x = [], 0.0
    for ch in text:
        name = cmap.get(ord(ch), ".notdef")
        pen = SVGPathPen(gs)
        gs[name].draw(TransformPen(pen, (s, 0, 0, -s, 0, 0)))
        bp = BoundsPen(gs)
        gs[name].draw(bp)
        b = bp.bounds or (0, 0, 0, 0)
        adv = f["hmtx"][name][0] * s
        out.append((pen.getCommands(), x, adv, (b[0] * s, -b[3] * s, b[2] * s, -b[1] * s)))
        x += adv + tracking
    return out


def text_width(text, size, font=BUTTON_FONT, tracking=0.0):
    g = glyphs(text, size, font, tracking)
    return g[-1][1] + g[-1][2] if g else 0.0


def text_path(text, size, x, y, font=BUTTON_FONT, tracking=0.0, anchor="start"):
    """One SVG path d for a line of text with its baseline at y; anchor start/middle/end."""
    g = glyphs(text, size, font, tracking)
    width = g[-1][1] + g[-1][2] if g else 0
    x0 = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for d, px, _, _ in g:
        if d:
            parts.append(_translate(d, x0 + px, y))
    return " ".join(parts)


def _translate(d, dx, dy):
    """Moves an absolute-coordinate path (as SVGPathPen writes it: M L H V Q C Z) by (dx, dy)."""
    import re
    out, cmd, k = [], "M", 0
    for t in re.findall(r"[MLHVQCZ]|-?\d*\.?\d+(?:e-?\d+)?", d):
        if t.isalpha():
            out.append(t)
            cmd, k = t, 0
            continue
        v = float(t)
        if cmd == "H":
            v += dx
        elif cmd == "V":
            v += dy
        else:
            v += dx if k % 2 == 0 else dy
        k += 1
        out.append(f"{v:.2f}")
    return " ".join(out)


def translate(d, dx, dy):
    return _translate(d, dx, dy)


# --- pixel helpers -------------------------------------------------------------------------------

def over(dst, src):
    """Source-over compositing of two equal-sized RGBA pixel lists (straight alpha)."""
    out = []
    for (dr, dg, db, da), (sr, sg, sb, sa) in zip(dst, src):
        if sa == 255 or da == 0:
            out.append((sr, sg, sb, sa))
            continue
        if sa == 0:
            out.append((dr, dg, db, da))
            continue
        a = sa / 255.0
        b = da / 255.0 * (1 - a)
        oa = a + b
        out.append((round((sr * a + dr * b) / oa), round((sg * a + dg * b) / oa),
                    round((sb * a + db * b) / oa), round(oa * 255)))
    return out


def alpha_box(w, h, px, threshold=1):
    """(x0, y0, x1, y1) inclusive box of pixels with alpha >= threshold, or None."""
    xs, ys = [], []
    for i, p in enumerate(px):
        if p[3] >= threshold:
            xs.append(i % w)
            ys.append(i // w)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)
