"""The studio mark of Zudirure Dodizez: a glossy bouncing zorb ball with a ringed orbit and
the letters Z and D drawn as thick outlined strokes (no fonts involved). Drawn as SVG and
rasterised to PNG by the game's own rasteriser."""

import math

from svgkit import INK, WHITE, Svg, crescent_d, star_points


def _outlined_stroke(s, d, color, w, ink=10):
    s.path(d, stroke=INK, sw=w + ink * 2)
    s.path(d, stroke=color, sw=w)


def zorb_svg():
    s = Svg(512, 128)
    # Soft glow behind everything so the mark reads on the dark studio card.
    s.circle(64, 62, 60, fill=s.rad([(0, "#8a5cff", 0.55), (1, "#8a5cff", 0.0)]))
    s.ellipse(64, 118, 34, 5, fill="#000000", opacity=0.3)
    # Back half of the orbit ring
    ring = "M8 70 A58 18 0 0 1 120 56"
    s.path(ring, stroke=INK, sw=9, opacity=1)
    s.path(ring, stroke="#ffc93c", sw=4)
    # The zorb ball
    body = s.lin([(0, "#6ff0ff"), (0.5, "#3aa0ff"), (1, "#7a3aff")], 0, 0, 0.6, 1)
    s.circle(64, 62, 46, fill=body)
    s.path(crescent_d(64, 62, 46, 46, -7, -9), fill="#5a22c8", opacity=0.55)
    # Monogram: Z and D as thick strokes with ink outlines
    _outlined_stroke(s, "M36 46 L58 46 L36 78 L58 78", WHITE, 7.5, ink=3.2)
    _outlined_stroke(s, "M68 46 L68 78 L74 78 Q92 78 92 62 Q92 46 74 46 Z", WHITE, 7.5, ink=3.2)
    s.path("M26 40 Q34 24 54 20", stroke=WHITE, sw=6, opacity=0.8)
    s.circle(64, 18.5, 2.6, fill=WHITE, opacity=0.8)
    s.circle(64, 62, 46, stroke=INK, sw=5)
    # Front half of the orbit ring, with a little moon riding on it
    front = "M120 56 A58 18 0 0 1 8 70"
    s.path(front, stroke=INK, sw=9)
    s.path(front, stroke="#ffc93c", sw=4)
    s.circle(104, 84, 8, fill=s.vgrad("#ff5d9a"), stroke=INK, sw=3.5)
    s.circle(102, 82, 2.2, fill=WHITE, opacity=0.8)
    # Sparkles
    for x, y, r in ((112, 22, 9), (16, 28, 6), (22, 102, 5)):
        p = []
        for i in range(8):
            rr = r if i % 2 == 0 else r * 0.3
            a = math.radians(-90 + i * 45)
            p.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        s.poly(p, fill="#fff3a0", stroke=INK, sw=1.5)
    _ = star_points
    return s
