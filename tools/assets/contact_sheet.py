"""Renders every picture under the given folders into one PNG contact sheet.

    python3 tools/assets/contact_sheet.py [--out tools/assets/contact_sheet.png] [--cell 96]
                                          [--small 48] [DIR_OR_FILE ...]

SVGs go through the game's own rasteriser (nanosvg via SDL_image); PNGs are scaled with
nearest-neighbour like the Story Road props. Each cell shows the picture at the cell size on a
light and on a dark backdrop, with a small copy beside it. The order of cells is printed.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import raster  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def collect(paths):
    out = []
    for p in paths:
        if os.path.isdir(p):
            for dp, _dn, fn in sorted(os.walk(p)):
                for n in sorted(fn):
                    if n.endswith((".svg", ".png")):
                        out.append(os.path.join(dp, n))
        elif os.path.isfile(p):
            out.append(p)
    return out


def load(path, px):
    if path.endswith(".svg"):
        with open(path, "rb") as fh:
            return raster.rasterise_svg(fh.read(), px, px)
    img = raster.read_png(path)
    return raster.fit(img, px)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "tools", "assets", "contact_sheet.png"))
    ap.add_argument("--cell", type=int, default=96)
    ap.add_argument("--small", type=int, default=48)
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("paths", nargs="*")
    a = ap.parse_args()
    paths = collect(a.paths or [os.path.join(ROOT, "assets")])
    if not paths:
        print("nothing to draw")
        return 1
    pad = 6
    cw = a.cell + a.small + pad * 3
    ch = a.cell + pad * 2
    cols = a.cols
    rows = (len(paths) + cols - 1) // cols
    sheet = raster.Image(cols * cw, rows * ch)
    for i, p in enumerate(paths):
        cx, cy = (i % cols) * cw, (i // cols) * ch
        dark = (i // cols + i % cols) % 2 == 0
        bg = (58, 51, 85, 255) if dark else (236, 230, 218, 255)
        for y in range(ch):
            for x in range(cw):
                sheet.put(cx + x, cy + y, bg)
        big = load(p, a.cell)
        small = load(p, a.small)
        if big is not None:
            sheet.paste(big, cx + pad + (a.cell - big.w) // 2, cy + pad + (a.cell - big.h) // 2)
        if small is not None:
            sheet.paste(small, cx + pad * 2 + a.cell + (a.small - small.w) // 2, cy + pad + (a.cell - small.h) // 2)
        print("%3d r%d c%d %s" % (i, i // cols, i % cols, os.path.relpath(p, ROOT)))
    raster.write_png(a.out, sheet)
    print("wrote", a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
