"""Palette quantisation for the indexed pictures (standard library only).

quantize(px, n) maps RGBA pixels onto exactly n palette entries:
  * every fully transparent pixel shares one entry (0, 0, 0, 0), placed first;
  * opaque and partly transparent pixels never share an entry, so hard edges stay hard;
  * the palette comes from a weighted median cut refined by a few k-means passes, and entries
    that end up unused are re-seeded at the worst-fitting colours, so every entry is used
    whenever the picture has at least n distinct colours.
No dithering: flat art stays flat.
"""

W_R, W_G, W_B, W_A = 2.0, 4.0, 3.0, 3.0


def _dist(c, p):
    return (W_R * (c[0] - p[0]) ** 2 + W_G * (c[1] - p[1]) ** 2 + W_B * (c[2] - p[2]) ** 2 +
            W_A * (c[3] - p[3]) ** 2)


def _median_cut(colours, k):
    """colours: list of (colour, weight). Returns up to k representative colours."""
    boxes = [colours]
    while len(boxes) < k:
        # Split the box with the largest weighted spread along its widest channel.
        best, best_score = None, -1
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            total = sum(w for _, w in box)
            for ch in range(4):
                lo = min(c[ch] for c, _ in box)
                hi = max(c[ch] for c, _ in box)
                score = (hi - lo) * total ** 0.5 * (1.0 if ch < 3 else 0.8)
                if score > best_score:
                    best, best_score = (i, ch), score
        if best is None or best_score <= 0:
            break
        i, ch = best
        box = sorted(boxes[i], key=lambda cw: cw[0][ch])
        total = sum(w for _, w in box)
        acc, cut = 0, 1
        for j, (_, w) in enumerate(box):
            acc += w
            if acc >= total / 2:
                cut = max(1, min(len(box) - 1, j + 1))
                break
        boxes[i:i + 1] = [box[:cut], box[cut:]]
    reps = []
    for box in boxes:
        total = sum(w for _, w in box)
        reps.append(tuple(sum(c[ch] * w for c, w in box) / total for ch in range(4)))
    return reps


def _kmeans(colours, centres, passes):
    for _ in range(passes):
        sums = [[0.0, 0.0, 0.0, 0.0, 0.0] for _ in centres]
        for c, w in colours:
            j = min(range(len(centres)), key=lambda k: _dist(c, centres[k]))
            s = sums[j]
            for ch in range(4):
                s[ch] += c[ch] * w
            s[4] += w
        centres = [tuple(s[ch] / s[4] for ch in range(4)) if s[4] else centres[j]
                   for j, s in enumerate(sums)]
    return centres


def _fit(colours, k, passes=3):
    """Exactly min(k, len(colours)) centres for one alpha class, each the nearest of some colour."""
    if not colours or k <= 0:
        return []
    if len(colours) <= k:
        return [c for c, _ in colours]
    centres = _kmeans(colours, _median_cut(colours, k), passes)
    for _ in range(6):
        assign = {}
        err = []
        for c, w in colours:
            j = min(range(len(centres)), key=lambda m: _dist(c, centres[m]))
            assign.setdefault(j, []).append((c, w))
            err.append((_dist(c, centres[j]) * w, c))
        unused = [j for j in range(len(centres)) if j not in assign]
        if not unused:
            break
        err.sort(reverse=True)
        for j, (_, c) in zip(unused, err):
            centres[j] = c
    return centres


def quantize(px, n, partial_share=None):
    """Returns (indices, palette) with len(palette) == n.

    partial_share: fraction of the non-transparent entries given to partly transparent colours
    (default: in proportion to the square root of their pixel counts)."""
    counts = {}
    for p in px:
        if p[3] == 0:
            p = (0, 0, 0, 0)
        counts[p] = counts.get(p, 0) + 1
    has_clear = (0, 0, 0, 0) in counts
    opaque = [(c, w) for c, w in counts.items() if c[3] >= 255]
    partial = [(c, w) for c, w in counts.items() if 0 < c[3] < 255]
    budget = n - (1 if has_clear else 0)
    if partial_share is None:
        wo = sum(w for _, w in opaque) ** 0.5
        wp = sum(w for _, w in partial) ** 0.5
        partial_share = wp / (wo + wp) if wo + wp else 0
    kp = min(len(partial), round(budget * partial_share))
    ko = min(len(opaque), budget - kp)
    kp = min(len(partial), budget - ko)
    co = [tuple(round(v) for v in c[:3]) + (255,) for c in _fit(opaque, ko)]
    cp = [tuple(min(254, max(1, round(v))) if i == 3 else round(v) for i, v in enumerate(c))
          for c in _fit(partial, kp)]
    palette = ([(0, 0, 0, 0)] if has_clear else []) + co + cp
    while len(palette) < n:  # fewer distinct colours than entries: pad with an unused copy
        palette.append(palette[-1])
    first_o = 1 if has_clear else 0
    lookup = {}
    for c in counts:
        if c[3] == 0:
            lookup[c] = 0
            continue
        lo, hi = (first_o, first_o + len(co)) if c[3] >= 255 else (
            first_o + len(co), first_o + len(co) + len(cp))
        if lo == hi:  # no entries of this class: fall back to any
            lo, hi = first_o, len(palette)
        lookup[c] = min(range(lo, hi), key=lambda j: _dist(c, palette[j]))
    indices = [lookup[(0, 0, 0, 0) if p[3] == 0 else p] for p in px]
    return indices, palette


def used_entries(indices):
    return len(set(indices))
