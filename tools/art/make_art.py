#!/usr/bin/python3
"""Draws every embedded picture of the game into src/art/files/ and the contact sheet
tools/art/contact_sheet.png. Run by hand after changing a drawing; the outputs are committed.

  /usr/bin/python3 tools/art/make_art.py            # everything
  /usr/bin/python3 tools/art/make_art.py coin gem   # only these (the contact sheet is redrawn
                                                    # from whatever files are there)
Needs Debian's librsvg2-bin, python3-fonttools and python3-brotli (scripts/install-deps.sh).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pngio  # noqa: E402
import quantize  # noqa: E402
import vector  # noqa: E402

FILES = vector.FILES


def save_indexed(name, w, h, px, n, with_trns=True, partial_share=None):
    idx, pal = quantize.quantize(px, n, partial_share)
    pngio.write_indexed(os.path.join(FILES, name), w, h, idx, pal, with_trns)
    used = quantize.used_entries(idx)
    print(f"{name}: {w}x{h} indexed, {len(pal)} entries ({used} used)")


def save_rgba(name, w, h, px):
    pngio.write_rgba(os.path.join(FILES, name), w, h, px)
    print(f"{name}: {w}x{h} RGBA")


def make_coin():
    import pixel_art
    save_indexed("coin.png", *pixel_art.coin(), 96)


def make_gem():
    import pixel_art
    save_indexed("gem.png", *pixel_art.gem(), 96)


def make_face():
    import pixel_art
    save_rgba("face_xeyes.png", *pixel_art.face_xeyes())


def make_events():
    import tiles
    for key, w, h, px in tiles.event_tiles():
        save_indexed(f"evt_{key}.png", w, h, px, 96)


def make_floors():
    import tiles
    for name, w, h, px in tiles.floors():
        save_indexed(name, w, h, px, 64, with_trns=False)


def make_picks():
    import illustrations
    (w, h, light), (_, _, dark) = illustrations.pickaxes()
    save_rgba("pick.png", w, h, light)
    save_rgba("pick_dark.png", w, h, dark)


def make_logo():
    import illustrations
    save_indexed("logo.png", *illustrations.logo(), 128, partial_share=46 / 127)


def make_pot():
    import illustrations
    save_indexed("pot.png", *illustrations.pot(), 128)


def make_bramblo():
    import illustrations
    save_rgba("bramblo.png", *illustrations.bramblo())


MAKERS = {
    "coin": make_coin, "gem": make_gem, "face": make_face, "events": make_events,
    "floors": make_floors, "picks": make_picks, "logo": make_logo, "pot": make_pot,
    "bramblo": make_bramblo,
}


def main(argv):
    names = argv or list(MAKERS)
    for n in names:
        if n not in MAKERS:
            sys.exit(f"unknown picture '{n}'; known: {', '.join(MAKERS)}")
        MAKERS[n]()
    import contact_sheet
    contact_sheet.make(os.path.join(vector.HERE, "contact_sheet.png"))


if __name__ == "__main__":
    main(sys.argv[1:])
