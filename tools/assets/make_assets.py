#!/usr/bin/env python3
"""Generates the game's image assets under assets/ (standard library only).

    python3 tools/assets/make_assets.py                    # every hand-made picture
    python3 tools/assets/make_assets.py --manifest FILE    # pictures for a content manifest
    python3 tools/assets/make_assets.py --manifest FILE --out DIR   # ... into another root

Without --manifest it writes the hand-made set: interface icons (assets/ui), the named dishes
and bosses, the studio mark (assets/studio/zorb.png) and the Story Road's pixel props
(assets/adventure/<set>_<n>.png).

A manifest is a tab-separated file, one picture a line:

    family <TAB> id <TAB> display name <TAB> short visual hint [<TAB> path]

family is one of dishes, customers (or guests), bosses, tables, objects (or utensils,
furniture) and classes (food-class badges under assets/ui). The picture goes to
assets/<folder>/<id>.svg, or to the optional fifth column, which must be a relative path under
assets/ ending in .svg. The name and hint choose what is drawn (a "boba tea" becomes a cup
with pearls, a "neon long table" a glowing capsule); the id seeds the colours, so the same line
always gives the same picture. Lines that are empty or start with '#' are skipped, as is a
header line whose first field is "family". Hand-made pictures are never overwritten by a
manifest line unless --force is given.

SVGs are rasterised only for PNG outputs and contact sheets, through SDL_image (the game's own
rasteriser) loaded with ctypes.
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import creatures  # noqa: E402
import food  # noqa: E402
import furniture  # noqa: E402
import icons_ui  # noqa: E402
import pixelprops  # noqa: E402
import raster  # noqa: E402
import studio  # noqa: E402
from svgkit import INK, WHITE, Svg, hsl, seeded  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

# The named dishes: (file id, archetype, colour seed).
NAMED_DISHES = {
    "sushio": "sushi",
    "skewy": "skewer",
    "pizzo": "pizza",
    "donette": "donut",
    "cuppy": "cupcake",
    "avoca": "avocado",
}

FAMILIES = {
    "dishes": ("dishes", "dish"),
    "dish": ("dishes", "dish"),
    "foods": ("dishes", "dish"),
    "food": ("dishes", "dish"),
    "customers": ("customers", "guest"),
    "customer": ("customers", "guest"),
    "guests": ("customers", "guest"),
    "guest": ("customers", "guest"),
    "bosses": ("customers", "boss"),
    "boss": ("customers", "boss"),
    "tables": ("tables", "table"),
    "table": ("tables", "table"),
    "objects": ("objects", "object"),
    "object": ("objects", "object"),
    "furniture": ("objects", "object"),
    "utensils": ("objects", "object"),
    "utensil": ("objects", "object"),
    "kitchen": ("objects", "object"),
    "classes": ("ui", "class"),
    "class": ("ui", "class"),
    # Other UI badges named by a content table (food classes; hand-made ones are kept).
    "ui": ("ui", "class"),
}

ID_RE = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_.-]*$")
PATH_RE = re.compile(r"^assets/[a-z_]+/[A-Za-z0-9_][A-Za-z0-9_.-]*\.svg$")


def hand_made():
    """{relative path: Svg or raster Image} of every hand-made picture."""
    out = {}
    for name, fn in icons_ui.ICONS.items():
        out["assets/ui/%s.svg" % name] = fn()
    for did, kind in NAMED_DISHES.items():
        out["assets/dishes/%s.svg" % did] = food.draw_dish(kind, seeded("dish", did))
    out["assets/customers/dragoni.svg"] = creatures.dragoni()
    out["assets/customers/grumbo.svg"] = creatures.grumbo()
    out["assets/studio/zorb.png"] = raster.rasterise_svg(studio.zorb_svg().render(), 512, 512)
    for fname, img in pixelprops.all_props().items():
        out["assets/adventure/" + fname] = img
    return out


def class_badge(rng, name, hint):
    """A food-class badge: a coloured disc holding a small food picture."""
    s = Svg()
    hue = rng.uniform(0, 360)
    base = hsl(hue, 0.75, 0.55)
    s.circle(64, 64, 58, fill=s.vgrad(base, 0.3, 0.2), stroke=INK, sw=5.5)
    s.circle(64, 64, 47, fill=hsl(hue, 0.6, 0.88), stroke=hsl(hue, 0.7, 0.75), sw=3)
    s.ellipse(40, 30, 14, 6, fill=WHITE, opacity=0.45, rot=-35)
    kind = food.pick_kind(name, hint, rng) if (name or hint) else "cloche"
    text = ("%s %s" % (name, hint)).lower()
    if "mixed" in text or "any" in text or "all" in text:
        kind = "cloche"
    with s.group("translate(26 24) scale(0.6)"):
        food.KINDS.get(kind, food.cloche)(s, rng)
    return s


def procedural(family, pid, name, hint):
    """The Svg for one manifest entry."""
    _folder, role = FAMILIES[family]
    rng = seeded(role, pid)
    if role == "dish":
        return food.draw_dish(food.pick_kind(name, hint, rng), rng)
    if role == "guest":
        return creatures.draw_creature(rng, name, hint, boss=False)
    if role == "boss":
        text = ("%s %s %s" % (pid, name, hint)).lower()
        if "family" in text:
            return creatures.family(rng)
        # Bosses that already have a hand-made face keep it wherever the manifest puts them.
        if "yeti" in text:
            return icons_ui.yeti()
        if "dragon" in text:
            return creatures.dragoni()
        if "grumbo" in text:
            return creatures.grumbo()
        return creatures.draw_creature(rng, name or pid, hint + " " + pid, boss=True)
    if role == "table":
        return furniture.draw_table(rng, name, hint)
    if role == "object":
        return furniture.draw_object(rng, name + " " + pid, hint)
    return class_badge(rng, name, hint)


def read_manifest(path):
    """[(line number, family, id, name, hint, out path)] and a list of error texts."""
    rows, errors = [], []
    with open(path, encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cols = line.split("\t")
            if cols[0].strip().lower() == "family":
                continue
            if len(cols) < 2:
                errors.append("%s:%d: expected family<TAB>id<TAB>name<TAB>hint" % (path, n))
                continue
            cols += [""] * (5 - len(cols))
            fam, pid, name, hint, outp = (c.strip() for c in cols[:5])
            fam = fam.lower()
            if fam not in FAMILIES:
                errors.append("%s:%d: unknown family %r" % (path, n, fam))
                continue
            if not ID_RE.match(pid) or ".." in pid:
                errors.append("%s:%d: id %r is not a plain file name" % (path, n, pid))
                continue
            if outp:
                if not PATH_RE.match(outp) or ".." in outp:
                    errors.append("%s:%d: path %r must be assets/<folder>/<name>.svg" % (path, n, outp))
                    continue
            else:
                outp = "assets/%s/%s.svg" % (FAMILIES[fam][0], pid)
            rows.append((n, fam, pid, name, hint, outp))
    return rows, errors


def write(root, rel, item):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(item, raster.Image):
        raster.write_png(path, item)
    else:
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(item.render())


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--manifest", help="tab-separated content manifest to draw")
    ap.add_argument("--out", default=ROOT, help="root folder that receives assets/ (default: the repository)")
    ap.add_argument("--force", action="store_true", help="let manifest lines replace hand-made pictures")
    a = ap.parse_args(argv)
    if not a.manifest:
        items = hand_made()
        for rel in sorted(items):
            write(a.out, rel, items[rel])
        print("wrote %d hand-made pictures under %s" % (len(items), os.path.join(a.out, "assets")))
        return 0
    rows, errors = read_manifest(a.manifest)
    protected = set("assets/ui/%s.svg" % k for k in icons_ui.ICONS)
    protected |= set("assets/dishes/%s.svg" % k for k in NAMED_DISHES)
    protected |= {"assets/customers/dragoni.svg", "assets/customers/grumbo.svg"}
    seen = {}
    written = skipped = 0
    for n, fam, pid, name, hint, outp in rows:
        if outp in seen:
            errors.append("%s:%d: %s is already drawn by line %d" % (a.manifest, n, outp, seen[outp]))
            continue
        seen[outp] = n
        if outp in protected and not a.force:
            skipped += 1
            continue
        write(a.out, outp, procedural(fam, pid, name, hint))
        written += 1
    for e in errors:
        print(e, file=sys.stderr)
    print("wrote %d pictures, kept %d hand-made ones, %d bad lines" % (written, skipped, len(errors)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
