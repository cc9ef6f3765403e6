"""Rasterising and PNG writing for the asset tools, standard library only.

SVG documents are rasterised by the same library the game uses (SDL_image's nanosvg, reached
through ctypes), so what the tools show is what the game shows. PNG files are written with zlib.
"""

import ctypes
import struct
import zlib


class _Surface(ctypes.Structure):
    _fields_ = [
        ("flags", ctypes.c_uint32),
        ("format", ctypes.c_void_p),
        ("w", ctypes.c_int),
        ("h", ctypes.c_int),
        ("pitch", ctypes.c_int),
        ("pixels", ctypes.c_void_p),
    ]


class _Format(ctypes.Structure):
    _fields_ = [("format", ctypes.c_uint32)]


_RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888: bytes R, G, B, A on little-endian machines
_libs = None


def _load():
    global _libs
    if _libs is None:
        sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        img = ctypes.CDLL("libSDL2_image-2.0.so.0")
        sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
        sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
        sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
        sdl.SDL_ConvertSurfaceFormat.restype = ctypes.c_void_p
        sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
        img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
        img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        _libs = (sdl, img)
    return _libs


class Image:
    """RGBA pixels, 4 bytes a pixel, straight alpha."""

    def __init__(self, w, h, data=None):
        self.w, self.h = w, h
        self.data = bytearray(data) if data is not None else bytearray(w * h * 4)

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.data[i : i + 4])

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.data[i : i + 4] = bytes(c)

    def blend(self, x, y, c):
        """Source-over of a straight-alpha colour."""
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = (y * self.w + x) * 4
        sa = c[3] / 255.0
        if sa <= 0:
            return
        dr, dg, db, da = self.data[i : i + 4]
        da /= 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            return
        out = [int(round((c[k] * sa + (dr, dg, db)[k] * da * (1 - sa)) / oa)) for k in range(3)]
        self.data[i : i + 4] = bytes(out + [int(round(oa * 255))])

    def paste(self, src, ox, oy):
        for y in range(src.h):
            for x in range(src.w):
                p = src.get(x, y)
                if p[3]:
                    self.blend(ox + x, oy + y, p)

    def is_blank(self):
        return not any(self.data[3::4])


def rasterise_svg(text, w, h=None):
    """The SVG text drawn at w x h pixels by SDL_image (nanosvg). None when it fails."""
    h = w if h is None else h
    sdl, img = _load()
    data = text.encode("utf-8") if isinstance(text, str) else text
    rw = sdl.SDL_RWFromConstMem(data, len(data))
    s = img.IMG_LoadSizedSVG_RW(rw, w, h)
    if not s:
        return None
    surf = _Surface.from_address(s)
    if _Format.from_address(surf.format).format != _RGBA32:
        conv = sdl.SDL_ConvertSurfaceFormat(s, _RGBA32, 0)
        sdl.SDL_FreeSurface(s)
        s = conv
        surf = _Surface.from_address(s)
    rows = []
    for y in range(surf.h):
        rows.append(ctypes.string_at(surf.pixels + y * surf.pitch, surf.w * 4))
    out = Image(surf.w, surf.h, b"".join(rows))
    sdl.SDL_FreeSurface(s)
    return out


def png_bytes(image):
    """PNG file bytes of an RGBA image."""
    raw = bytearray()
    stride = image.w * 4
    for y in range(image.h):
        raw.append(0)
        raw.extend(image.data[y * stride : (y + 1) * stride])

    def chunk(tag, payload):
        c = struct.pack(">I", len(payload)) + tag + payload
        return c + struct.pack(">I", zlib.crc32(tag + payload) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", image.w, image.h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def write_png(path, image):
    with open(path, "wb") as fh:
        fh.write(png_bytes(image))


def read_png(path):
    """Reads the 8-bit RGBA, non-interlaced PNGs that write_png makes."""
    with open(path, "rb") as fh:
        blob = fh.read()
    pos = 8
    idat = b""
    w = h = 0
    while pos < len(blob):
        n = struct.unpack(">I", blob[pos : pos + 4])[0]
        tag = blob[pos + 4 : pos + 8]
        body = blob[pos + 8 : pos + 8 + n]
        if tag == b"IHDR":
            w, h = struct.unpack(">II", body[:8])
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    img = Image(w, h)
    stride = w * 4
    prev = bytearray(stride)
    for y in range(h):
        ft = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if ft == 1:
                line[i] = (line[i] + a) & 255
            elif ft == 2:
                line[i] = (line[i] + b) & 255
            elif ft == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ft == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        img.data[y * stride : (y + 1) * stride] = line
        prev = line
    return img


def scale_nearest(image, k):
    out = Image(image.w * k, image.h * k)
    for y in range(out.h):
        for x in range(out.w):
            out.put(x, y, image.get(x // k, y // k))
    return out


def fit(image, box):
    """Nearest-neighbour scale so that the image fits a box x box square (aspect kept)."""
    s = min(box / image.w, box / image.h)
    w, h = max(1, int(image.w * s)), max(1, int(image.h * s))
    out = Image(w, h)
    for y in range(h):
        for x in range(w):
            out.put(x, y, image.get(min(image.w - 1, int(x / s)), min(image.h - 1, int(y / s))))
    return out
