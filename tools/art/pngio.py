"""Minimal PNG reading and writing with the standard library only (zlib + struct).

Images are handled as (width, height, pixels) where pixels is a flat list of (r, g, b, a) tuples,
row by row. Writers make exactly the chunks asked for and nothing else:
  write_rgba     IHDR (colour type 6), IDAT, IEND
  write_indexed  IHDR (colour type 3), PLTE, tRNS (optional, one alpha per entry), IDAT, IEND
"""

import struct
import zlib


def _chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filter_rows(raw_rows, bpp, adaptive):
    """Filters each row; adaptive picks the filter with the smallest sum of magnitudes."""
    out = bytearray()
    prev = bytes(len(raw_rows[0]))
    for row in raw_rows:
        if not adaptive:
            out.append(0)
            out += row
            prev = row
            continue
        best = None
        for ftype in range(5):
            f = bytearray(len(row))
            for i, x in enumerate(row):
                a = row[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                if ftype == 0:
                    v = x
                elif ftype == 1:
                    v = x - a
                elif ftype == 2:
                    v = x - b
                elif ftype == 3:
                    v = x - ((a + b) >> 1)
                else:
                    v = x - _paeth(a, b, c)
                f[i] = v & 0xFF
            score = sum(v if v < 128 else 256 - v for v in f)
            if best is None or score < best[0]:
                best = (score, ftype, f)
        out.append(best[1])
        out += best[2]
        prev = row
    return bytes(out)


def _ihdr(w, h, ctype):
    return _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, ctype, 0, 0, 0))


def write_rgba(path, w, h, px, adaptive=True):
    """Writes 8-bit RGBA; fully transparent pixels are stored as transparent black."""
    rows = []
    for y in range(h):
        row = bytearray()
        for r, g, b, a in px[y * w:(y + 1) * w]:
            row += bytes((r, g, b, a)) if a else b"\0\0\0\0"
        rows.append(bytes(row))
    data = zlib.compress(_filter_rows(rows, 4, adaptive), 9)
    png = b"\x89PNG\r\n\x1a\n" + _ihdr(w, h, 6) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_indexed(path, w, h, indices, palette, with_trns=True):
    """Writes 8-bit indexed colour; palette is a list of (r, g, b, a)."""
    assert 1 <= len(palette) <= 256
    rows = [bytes(indices[y * w:(y + 1) * w]) for y in range(h)]
    data = zlib.compress(_filter_rows(rows, 1, False), 9)
    plte = b"".join(bytes(p[:3]) for p in palette)
    png = b"\x89PNG\r\n\x1a\n" + _ihdr(w, h, 3) + _chunk(b"PLTE", plte)
    if with_trns:
        png += _chunk(b"tRNS", bytes(p[3] for p in palette))
    png += _chunk(b"IDAT", data) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def chunks(data):
    """[(tag, payload)] of a PNG file's bytes."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, out = 8, []
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        out.append((data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]))
        pos += 12 + n
    return out


def read(path):
    """Reads a non-interlaced 8-bit PNG (grey, RGB, RGBA, grey+alpha or indexed) as RGBA."""
    with open(path, "rb") as f:
        data = f.read()
    cs = chunks(data)
    w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", cs[0][1])
    assert depth == 8 and interlace == 0, "only 8-bit non-interlaced PNGs"
    plte, trns, idat = b"", b"", b""
    for tag, body in cs:
        if tag == b"PLTE":
            plte = body
        elif tag == b"tRNS":
            trns = body
        elif tag == b"IDAT":
            idat += body
    bpp = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    stride = w * bpp
    prev = bytearray(stride)
    px = []
    pos = 0
    for _ in range(h):
        ftype = raw[pos]
        row = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                row[i] = (row[i] + a) & 0xFF
            elif ftype == 2:
                row[i] = (row[i] + b) & 0xFF
            elif ftype == 3:
                row[i] = (row[i] + ((a + b) >> 1)) & 0xFF
            elif ftype == 4:
                row[i] = (row[i] + _paeth(a, b, c)) & 0xFF
        prev = row
        for x in range(w):
            s = row[x * bpp:(x + 1) * bpp]
            if ctype == 6:
                px.append(tuple(s))
            elif ctype == 2:
                px.append((s[0], s[1], s[2], 255))
            elif ctype == 0:
                px.append((s[0], s[0], s[0], 255))
            elif ctype == 4:
                px.append((s[0], s[0], s[0], s[1]))
            else:
                k = s[0]
                al = trns[k] if k < len(trns) else 255
                px.append((plte[3 * k], plte[3 * k + 1], plte[3 * k + 2], al))
    return w, h, px
