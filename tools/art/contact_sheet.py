"""The contact sheet: every embedded picture at its own pixel size on a checkerboard (to show its
transparency), labelled with its constant, plus the coin, gem and face at the sizes the game
shows them."""

import base64
import os

import pngio
import vector

# Rows of (file, constant); the sheet is laid out row by row.
ROWS = [
    [("logo.png", "LOGO_B64"), ("pot.png", "POT_B64"), ("bramblo.png", "BRAMBLO_B64"),
     ("pick.png", "PICK_B64"), ("pick_dark.png", "PICK_DARK_B64")],
    [("coin.png", "ART_COIN"), ("gem.png", "ART_GEM"), ("face_xeyes.png", "FACE_XEYES_B64"),
     ("evt_awards.png", "ART_EVT_AWARDS"), ("evt_quests.png", "ART_EVT_QUESTS"),
     ("evt_daily.png", "ART_EVT_DAILY"), ("evt_adventure.png", "ART_EVT_ADVENTURE"),
     ("evt_items.png", "ART_EVT_ITEMS")],
    [(f"floor_{i}_{n}.png", f"BG_B64[{i}]") for i, n in enumerate(
        ["old_planks", "cobblestone", "marble_tiles", "luxury_walnut", "red_brick",
         "silver_gloss"])],
]
# Small copies at the sizes the game draws them: (file, box size, label).
SMALL = [("coin.png", 44, "coin 44"), ("gem.png", 44, "gem 44"), ("coin.png", 52, "pusher 52"),
         ("face_xeyes.png", 42, "floater 42"), ("bramblo.png", 29, "boss 29w"),
         ("pick.png", 92, "banner 92"), ("pick_dark.png", 92, "banner 92"),
         ("pot.png", 68, "card back 68")]

GAP, LABEL = 18, 22


def _data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def make(out_path):
    items, y, sheet_w = [], GAP, 0
    for row in ROWS:
        x, row_h = GAP, 0
        for name, const in row:
            path = os.path.join(vector.FILES, name)
            if not os.path.exists(path):
                continue
            w, h, _ = pngio.read(path)
            items.append((path, x, y, w, h, const))
            x += max(w, vector.text_width(const, 15, font=vector.BODY_FONT)) + GAP
            row_h = max(row_h, h)
        sheet_w = max(sheet_w, x)
        y += row_h + LABEL + GAP
    small_y = y
    x = GAP
    smalls = []
    for name, box, label in SMALL:
        path = os.path.join(vector.FILES, name)
        if not os.path.exists(path):
            continue
        w, h, _ = pngio.read(path)
        s = box / max(w, h) if not label.startswith("boss") else box / w
        smalls.append((path, x, small_y, round(w * s), round(h * s), label))
        x += max(box, 90) + GAP
    sheet_w = max(sheet_w, x)
    sheet_h = small_y + 100 + LABEL + GAP
    body = [f'<rect width="{sheet_w}" height="{sheet_h}" fill="#3a3355"/>']
    defs = ('<pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#9b96a8"/><rect width="8" height="8" fill="#c9c5d3"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#c9c5d3"/></pattern>')
    for path, x, y, w, h, label in items + smalls:
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#chk)"/>')
        body.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" '
                    f'xlink:href="{_data_uri(path)}"/>')
        d = vector.text_path(label, 15, x, y + h + 17, font=vector.BODY_FONT)
        body.append(f'<path d="{d}" fill="#f2e3c4"/>')
    svg = vector.svg_doc(sheet_w, sheet_h, "".join(body), defs)
    vector.render_to_file(svg, sheet_w, sheet_h, out_path)
    print(f"contact sheet: {sheet_w}x{sheet_h}")
