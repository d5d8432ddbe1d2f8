#!/usr/bin/env python3
"""Draws Tinctora's artwork and writes it beside this script.

    python3 make_art.py                 write every image, then check them
    python3 make_art.py --check         only check the files already there
    python3 make_art.py --preview DIR   also write enlarged PNG copies into DIR

Standard library only, and deterministic: the same script always writes the
same bytes, so the generated files are committed and the build needs no
Python.  Everything is drawn from geometry here; no outside artwork is used.

Files written (sizes at 96 DPI):
    titlebar.bmp  1 x 20, the title-bar gradient (one row per pixel row)
    close.bmp     19 x 19, round silver button with a diamond outline
    help.bmp      19 x 19, round silver button with a question mark
    min.bmp       19 x 19, round silver button with a smiling arc
    glyph.bmp     94 x 23, the skin of the caption buttons
    tinctora.ico  32 x 32, 48 x 48 and 64 x 64, 32-bit application icon
                  (eyedropper and drop)
    pick.cur      32 x 32, monochrome eyedropper cursor, hot spot (0, 31)

Each bitmap is drawn again for screens of 144 and 192 pixels per inch, as
NAME-150.bmp and NAME-200.bmp: the geometry is scaled, not the pixels, so
the larger drawings have more detail.  Lengths round as the program scales
its layout (halves up), so each drawing is exactly the size the program
gives the image at that DPI.  Lines the design draws one pixel wide (the
black line under the bar, the outline of the caption-button skin) stay one
pixel, as the program keeps every one-pixel line of its frame; flat rows of
the bar gradient repeat the designed colours, so the bar and the skin look
at 144 DPI as the 96-DPI pictures enlarged did.
"""

import hashlib
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# --------------------------------------------------------------------------
# Palette

# Title-bar rows from top to bottom as 0xRRGGBB. The last row is the black
# line under the bar.
TITLEBAR_ROWS = [
    0x0F6FAF, 0x0F70B0, 0x0F70BF, 0x0F7FBF, 0x0F7FC0, 0x0F80CF,
    0x1080D0, 0x1080D0, 0x1080D0, 0x1080D0, 0x1080D0, 0x1080D0,
    0x1080CF, 0x107FC0, 0x0F7FC0, 0x0F70BF, 0x0F70B0, 0x0F6FAF,
    0x0F6FA0, 0x000000,
]

MAGENTA = 0xFF00FF          # transparent colour of the button glyph
BUTTON_SIZE = 19            # title-bar images are 19 x 19
GLYPH_W, GLYPH_H = 94, 23   # caption-button skin

# The scales every bitmap is drawn at (96, 144 and 192 pixels per inch) and
# the ending of their file names.
SCALES = ((1.0, ""), (1.5, "-150"), (2.0, "-200"))

# Title-bar button look.
BTN_OUTLINE = (0x1C, 0x2A, 0x3A)   # dark slate ring
BTN_TOP = (0xFB, 0xFC, 0xFD)       # silver face, lit from above
BTN_BOTTOM = (0xA8, 0xB0, 0xBA)
BTN_MARK = (0x1A, 0x26, 0x34)      # the dark mark drawn on the face

# Icon colours (the program's blues).
ICON_INK = (0x0A, 0x2F, 0x55)      # outline
ICON_BLUE = (0x10, 0x74, 0xC0)     # the swatch blue
ICON_BLUE_LIGHT = (0x3C, 0xA0, 0xEC)
ICON_BLUE_DARK = (0x0A, 0x4C, 0x88)
ICON_GLASS = (0xEE, 0xF6, 0xFD)
ICON_GLASS_SHADE = (0xC4, 0xDB, 0xEE)
ICON_METAL = (0x5A, 0x6B, 0x7C)
ICON_METAL_LIGHT = (0xB8, 0xC4, 0xD0)


def rgb(value):
    """0xRRGGBB -> (r, g, b)."""
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def mix(a, b, t):
    """Linear blend of two colours, t = 0 gives a, t = 1 gives b."""
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def to_byte(v):
    v = int(math.floor(v + 0.5))
    return 0 if v < 0 else 255 if v > 255 else v


def scaled(designed, s):
    """Pixels of a designed length at scale s, rounded as the program rounds
    its layout (MulDiv: halves up)."""
    return int(math.floor(designed * s + 0.5))


def resample_rows(colours, n):
    """n rows that show the designed rows `colours` over a taller (or equal)
    height: each row takes the designed row its centre falls in, so only
    designed colours appear.  n == len(colours) gives the rows unchanged."""
    return [colours[int((y + 0.5) * len(colours) / n)] for y in range(n)]


def titlebar_rows(s):
    """The bar's rows at scale s.  The bar's height scales; the black line
    under it stays one pixel; the gradient above it fills the rest."""
    height = scaled(len(TITLEBAR_ROWS), s)
    return resample_rows(TITLEBAR_ROWS[:-1], height - 1) + TITLEBAR_ROWS[-1:]


# --------------------------------------------------------------------------
# Geometry: signed distances (negative inside), in pixel units. Pixel (x, y)
# covers [x, x+1) x [y, y+1), so its centre is (x + 0.5, y + 0.5).

def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_segment(px, py, ax, ay, bx, by, r):
    """Capsule: segment a-b thickened by r (round ends)."""
    vx, vy = bx - ax, by - ay
    wx, wy = px - ax, py - ay
    ll = vx * vx + vy * vy
    h = 0.0 if ll == 0 else max(0.0, min(1.0, (wx * vx + wy * vy) / ll))
    return math.hypot(wx - vx * h, wy - vy * h) - r


def sd_arc(px, py, cx, cy, radius, a0, a1, r):
    """Circular arc from angle a0 to a1 (degrees, y axis pointing down, so
    90 is straight down), stroked with half-width r and round ends."""
    ang = math.degrees(math.atan2(py - cy, px - cx))
    span = (a1 - a0) % 360.0
    if (ang - a0) % 360.0 <= span:
        return abs(math.hypot(px - cx, py - cy) - radius) - r
    ends = []
    for a in (a0, a1):
        ex = cx + radius * math.cos(math.radians(a))
        ey = cy + radius * math.sin(math.radians(a))
        ends.append(math.hypot(px - ex, py - ey) - r)
    return min(ends)


def sd_diamond_ring(px, py, cx, cy, radius, r):
    """Outline of a square standing on a corner, corners `radius` from the
    centre, stroked with half-width r."""
    d = (abs(px - cx) + abs(py - cy) - radius) / math.sqrt(2.0)
    return abs(d) - r


def supersample(width, height, shade, n=8, s=1.0, offset=0.0):
    """Renders shade(px, py, x, y) -> (r, g, b, a) with n x n samples a pixel
    of a width x height picture.  (px, py) is the sample in designed units:
    the design is drawn s times its size, `offset` pixels from the top left.
    Colours are averaged weighted by alpha; returns rows of (r, g, b, a)
    floats with a in 0..1."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            sr = sg = sb = sa = 0.0
            for j in range(n):
                py = (y + (j + 0.5) / n - offset) / s
                for i in range(n):
                    px = (x + (i + 0.5) / n - offset) / s
                    c = shade(px, py, x, y)
                    if c is None:
                        continue
                    a = c[3] if len(c) > 3 else 1.0
                    sr += c[0] * a
                    sg += c[1] * a
                    sb += c[2] * a
                    sa += a
            count = float(n * n)
            if sa > 0:
                row.append((sr / sa, sg / sa, sb / sa, sa / count))
            else:
                row.append((0.0, 0.0, 0.0, 0.0))
        rows.append(row)
    return rows


# --------------------------------------------------------------------------
# Title-bar buttons

BTN_CX = BTN_CY = BUTTON_SIZE / 2.0
BTN_R = 8.55          # outer radius of the round button
BTN_RING = 1.05       # width of its dark ring


def mark_close(px, py):
    return sd_diamond_ring(px, py, BTN_CX, BTN_CY, 4.45, 0.72)


def mark_help(px, py):
    cx = BTN_CX
    hook = sd_arc(px, py, cx, 7.35, 2.55, 168.0, 35.0, 0.84)
    neck_x = cx + 2.55 * math.cos(math.radians(35.0))
    neck_y = 7.35 + 2.55 * math.sin(math.radians(35.0))
    neck = sd_segment(px, py, neck_x, neck_y, cx, 10.6, 0.84)
    stem = sd_segment(px, py, cx, 10.6, cx, 11.4, 0.84)
    dot = sd_circle(px, py, cx, 13.75, 1.05)
    return min(hook, neck, stem, dot)


def mark_min(px, py):
    return sd_arc(px, py, BTN_CX, 7.2, 4.35, 22.0, 158.0, 0.82)


def button_face(px, py):
    """Silver face: a vertical light-to-dark sweep, a little brighter
    towards the upper left, with a faint bright rim at the bottom."""
    t = (py - (BTN_CY - BTN_R)) / (2.0 * BTN_R)
    c = mix(BTN_TOP, BTN_BOTTOM, t * t * 0.55 + t * 0.45)
    glow = max(0.0, 1.0 - math.hypot(px - 7.3, py - 6.2) / 6.5)
    c = mix(c, (255, 255, 255), glow * 0.55)
    d = math.hypot(px - BTN_CX, py - BTN_CY)
    inner = BTN_R - BTN_RING
    if py > BTN_CY and d > inner - 1.4:
        rim = (d - (inner - 1.4)) / 1.4 * min(1.0, (py - BTN_CY) / 5.0)
        c = mix(c, (0xE4, 0xE9, 0xEE), rim * 0.8)
    return c


def draw_button(mark, s=1.0):
    def shade(px, py, x, y):
        d = sd_circle(px, py, BTN_CX, BTN_CY, BTN_R)
        if d > 0:
            return None
        if d > -BTN_RING:
            return BTN_OUTLINE
        if mark(px, py) <= 0:
            return BTN_MARK
        return button_face(px, py)

    # The scaled button is centred in its whole-pixel square.
    size = scaled(BUTTON_SIZE, s)
    rows = supersample(size, size, shade, s=s,
                       offset=(size - BUTTON_SIZE * s) / 2.0)
    bar = titlebar_rows(s)
    out = []
    for y, row in enumerate(rows):
        bg = rgb(bar[y])
        out.append([tuple(to_byte(v) for v in mix(bg, c[:3], c[3]))
                    for c in row])
    return out


# --------------------------------------------------------------------------
# Title bar and caption-button skin

def draw_titlebar(s=1.0):
    return [[rgb(v)] for v in titlebar_rows(s)]


def glyph_margin(s):
    """The transparent border round the skin's outline: space, so it scales
    (1, 2 and 2 pixels)."""
    return scaled(1, s)


def glyph_pixel(x, y, width, height, margin, inside):
    """The skin: a transparent (magenta) border and a one-pixel black outline
    round the bar's gradient (`inside`, one colour a row)."""
    if min(x, y, width - 1 - x, height - 1 - y) < margin:
        return rgb(MAGENTA)
    if min(x, y, width - 1 - x, height - 1 - y) == margin:
        return (0, 0, 0)
    return rgb(inside[y - margin - 1])


def glyph_inside(height, margin):
    return resample_rows(TITLEBAR_ROWS[:-1], height - 2 * margin - 2)


def draw_glyph(s=1.0):
    width, height = scaled(GLYPH_W, s), scaled(GLYPH_H, s)
    margin = glyph_margin(s)
    inside = glyph_inside(height, margin)
    return [[glyph_pixel(x, y, width, height, margin, inside)
             for x in range(width)] for y in range(height)]


# --------------------------------------------------------------------------
# Application icon: an eyedropper lying from lower left to upper right, its
# glass half full of the program's blue, and a blue drop falling from the tip.

ICON_SIZE = 32
ICON_TIP = (11.0, 20.7)     # end of the glass point (t = 0)
ICON_DIR = (1 / math.sqrt(2.0), -1 / math.sqrt(2.0))
ICON_OUTLINE = 1.2
DROP_X, DROP_Y, DROP_R = 6.6, 26.7, 3.9   # round part of the drop
DROP_APEX = 18.9                          # y of its point


def icon_axis(px, py):
    """(t, s): distance along the dropper from the tip, and across it."""
    dx, dy = px - ICON_TIP[0], py - ICON_TIP[1]
    t = dx * ICON_DIR[0] + dy * ICON_DIR[1]
    s = dx * -ICON_DIR[1] + dy * ICON_DIR[0]
    return t, s


def icon_point(t):
    return (ICON_TIP[0] + ICON_DIR[0] * t, ICON_TIP[1] + ICON_DIR[1] * t)


def sd_tapered(t, s, t0, t1, w0, w1):
    """Distance-like value of a trapezoid along the axis between t0 and t1,
    half-width w0 at t0 and w1 at t1."""
    k = max(0.0, min(1.0, (t - t0) / (t1 - t0)))
    w = w0 + (w1 - w0) * k
    return max(abs(s) - w, t0 - t, t - t1)


def sd_drop(px, py):
    """A drop: a circle drawn out upwards into a point."""
    d = sd_circle(px, py, DROP_X, DROP_Y, DROP_R)
    if py < DROP_Y:
        # Between the point and the circle the sides are straight lines
        # tangent to the circle.
        h = DROP_Y - DROP_APEX
        sin_a = DROP_R / h
        cos_a = math.sqrt(1.0 - sin_a * sin_a)
        ty = DROP_Y - DROP_R * sin_a      # height of the tangent points
        if py >= DROP_APEX and py <= ty:
            # Signed distance to the nearer side line.
            ax = abs(px - DROP_X)
            side = ax * cos_a - (py - DROP_APEX) * sin_a
            d = min(d, side) if side < 0 else side
        elif py < DROP_APEX:
            d = math.hypot(px - DROP_X, py - DROP_APEX)
    return d


def icon_parts(px, py):
    t, s = icon_axis(px, py)
    b0, b1 = icon_point(18.4), icon_point(20.6)
    return {
        "tip": sd_tapered(t, s, -0.4, 4.6, 1.1, 2.85),
        "tube": sd_tapered(t, s, 4.4, 13.4, 2.85, 2.85),
        "collar": sd_tapered(t, s, 13.0, 15.6, 4.5, 4.5),
        "neck": sd_tapered(t, s, 15.2, 17.6, 3.2, 3.9),
        "bulb": sd_segment(px, py, b0[0], b0[1], b1[0], b1[1], 4.8),
        "drop": sd_drop(px, py),
        "t": t, "s": s,
    }


def icon_shade(px, py, x, y):
    p = icon_parts(px, py)
    t, s = p["t"], p["s"]

    if p["drop"] <= 0:
        if p["drop"] > -ICON_OUTLINE:
            return ICON_INK
        k = math.hypot(px - (DROP_X - 1.3), py - (DROP_Y - 1.0)) / 3.2
        c = mix(ICON_BLUE_LIGHT, ICON_BLUE_DARK, k)
        if math.hypot(px - (DROP_X - 1.2), py - (DROP_Y - 0.9)) < 0.9:
            c = mix(c, (255, 255, 255), 0.75)
        return c

    body = min(p["tip"], p["tube"], p["collar"], p["neck"], p["bulb"])
    if body > 0:
        return None
    if body > -ICON_OUTLINE:
        return ICON_INK

    if p["collar"] <= -ICON_OUTLINE:
        k = (s + 3.0) / 6.0
        c = mix(ICON_METAL_LIGHT, ICON_METAL, k)
        return c
    if p["bulb"] <= -ICON_OUTLINE or p["neck"] <= -ICON_OUTLINE:
        # Rubber bulb in the program's blue, rounded by a sideways sweep
        # and a glint along its upper side.
        k = (s + 3.4) / 6.8
        c = mix(ICON_BLUE_LIGHT, ICON_BLUE_DARK, k)
        if abs(s + 1.6) < 0.6 and 16.8 < t < 22.5:
            c = mix(c, (255, 255, 255), 0.6)
        return c
    # Glass, filled with blue up to t = 8.
    if t < 8.0:
        c = mix(ICON_BLUE_LIGHT, ICON_BLUE, (s + 1.5) / 3.0)
    else:
        c = mix(ICON_GLASS, ICON_GLASS_SHADE, (s + 1.5) / 3.0)
    if -1.05 < s < -0.35 and 1.5 < t < 12.8:
        c = mix(c, (255, 255, 255), 0.7)
    return c


ICON_SCALES = (1.0, 1.5, 2.0)    # 32, 48 and 64 pixels


def draw_icon(s=1.0):
    size = scaled(ICON_SIZE, s)
    return supersample(size, size, icon_shade, s=s)


# --------------------------------------------------------------------------
# Eyedropper cursor, 1 bit: black bulb, white tube with a black outline,
# pointing down to the left; the tip is pixel (0, 31), the hot spot.

CURSOR_SIZE = 32
CURSOR_HOTSPOT = (0, 31)


# The dropper lies on the anti-diagonal through the tip. For pixel (x, y),
# a = (x - y + 31) / 2 counts diagonal steps from the tip towards the upper
# right and d = x + y - 31 counts anti-diagonals across the axis (a is whole
# exactly when d is even). The outline is described by the largest |d| at
# each a; a 1-bit cursor looks cleanest when that width only changes in
# whole steps.

CURSOR_TUBE_END = 16.5   # last step of the glass
CURSOR_FLANGE = (17.0, 18.0)
CURSOR_FLANGE_W = 6
CURSOR_BULB_W = 5.0
CURSOR_BULB_END = 25.0   # where the rounded end of the bulb begins


def cursor_width(a):
    """Largest |d| drawn at step a, or -1 past the end."""
    if a <= 1.0:
        return 1.0          # the point
    if a <= 2.5:
        return 2.0
    if a <= CURSOR_TUBE_END:
        return 3.0          # the glass tube
    if CURSOR_FLANGE[0] <= a <= CURSOR_FLANGE[1]:
        return CURSOR_FLANGE_W
    # Bulb, ending in a half circle: (d / sqrt 2)^2 + (da * sqrt 2)^2 <= r^2
    # with r = BULB_W / sqrt 2.
    da = max(0.0, a - CURSOR_BULB_END)
    v = CURSOR_BULB_W * CURSOR_BULB_W - 4.0 * da * da
    return math.sqrt(v) if v >= 0 else -1.0


def cursor_region(x, y):
    """'g' glass, 'b' bulb and flange, None outside."""
    if not (0 <= x < CURSOR_SIZE and 0 <= y < CURSOR_SIZE):
        return None
    a = (x - y + 31) / 2.0
    d = abs(x + y - 31)
    if a < 0 or d > cursor_width(a):
        return None
    return "g" if a <= CURSOR_TUBE_END else "b"


def cursor_class(x, y):
    """'#' black, 'o' white, '.' transparent."""
    r = cursor_region(x, y)
    if r is None:
        return "."
    if r == "b" or (x, y) == CURSOR_HOTSPOT:
        return "#"
    # Glass is white inside a one-pixel black outline.
    for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
        if cursor_region(nx, ny) != "g":
            return "#"
    return "o"


def draw_cursor():
    return ["".join(cursor_class(x, y) for x in range(CURSOR_SIZE))
            for y in range(CURSOR_SIZE)]


# --------------------------------------------------------------------------
# File writers

def bmp24_bytes(rows):
    """24-bit bottom-up BMP from rows (top to bottom) of (r, g, b)."""
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(data),
                              0, 0, header_size)
    # 2835 pixels a metre is 72 dpi.
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                       len(data), 2835, 2835, 0, 0)
    return file_header + info + bytes(data)


def read_bmp24(path):
    """Reads a 24-bit uncompressed BMP; returns rows top to bottom."""
    with open(path, "rb") as f:
        blob = f.read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", blob, 0)
    assert magic == b"BM", path
    assert size == len(blob), path
    (hsize, width, height, planes, bpp, comp,
     _, _, _, _, _) = struct.unpack_from("<IiiHHIIiiII", blob, 14)
    assert hsize == 40 and planes == 1 and bpp == 24 and comp == 0, path
    assert height > 0, path + ": expected a bottom-up bitmap"
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        base = offset + (height - 1 - y) * stride
        rows.append([(blob[base + 3 * x + 2], blob[base + 3 * x + 1],
                      blob[base + 3 * x]) for x in range(width)])
    return rows


def icon_image_bytes(rgba_rows):
    """One icon image: a 32-bit BGRA colour plane and a 1-bit AND mask."""
    height = len(rgba_rows)
    width = len(rgba_rows[0])
    xor = bytearray()
    mask = bytearray()
    mask_stride = ((width + 31) // 32) * 4
    for row in reversed(rgba_rows):
        bits = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            alpha = to_byte(a * 255.0)
            if alpha == 0:
                xor += b"\0\0\0\0"
                bits[x >> 3] |= 0x80 >> (x & 7)
            else:
                xor += bytes((to_byte(b), to_byte(g), to_byte(r), alpha))
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0,
                       len(xor) + len(mask), 0, 0, 0, 0)
    return info + bytes(xor) + bytes(mask)


def ico_bytes(images):
    """An .ico holding the given pictures (rows of (r, g, b, a)), smallest
    first; the system picks the one of the size it asks for."""
    blobs = [icon_image_bytes(rows) for rows in images]
    head = struct.pack("<HHH", 0, 1, len(blobs))
    entries = b""
    offset = 6 + 16 * len(blobs)
    for rows, blob in zip(images, blobs):
        width, height = len(rows[0]), len(rows)
        entries += struct.pack("<BBBBHHII", width & 0xFF, height & 0xFF, 0, 0,
                               1, 32, len(blob), offset)
        offset += len(blob)
    return head + entries + b"".join(blobs)


def cur_bytes(art, hotspot):
    """A one-image monochrome .cur from character art ('#', 'o', '.')."""
    height = len(art)
    width = len(art[0])
    stride = ((width + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for line in reversed(art):
        xbits = bytearray(stride)
        abits = bytearray(stride)
        for x, ch in enumerate(line):
            bit = 0x80 >> (x & 7)
            if ch == "o":            # white: AND 0, XOR 1
                xbits[x >> 3] |= bit
            elif ch == ".":          # transparent: AND 1, XOR 0
                abits[x >> 3] |= bit
            # '#' black: AND 0, XOR 0
        xor += xbits
        mask += abits
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 1, 0,
                       len(xor) + len(mask), 0, 0, 2, 2)
    image = info + palette + bytes(xor) + bytes(mask)
    head = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", width & 0xFF, height & 0xFF, 2, 0,
                        hotspot[0], hotspot[1], len(image), 6 + 16)
    return head + entry + image


def png_bytes(rows):
    """8-bit RGB PNG from rows of (r, g, b)."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b in row:
            raw += bytes((r, g, b))

    def chunk(kind, data):
        body = kind + data
        return (struct.pack(">I", len(data)) + body +
                struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def write(name, blob):
    path = os.path.join(HERE, name)
    with open(path, "wb") as f:
        f.write(blob)


# --------------------------------------------------------------------------
# Previews (not part of the build): enlarged PNGs to look at the artwork.

def scale(rows, k):
    out = []
    for row in rows:
        line = [p for p in row for _ in range(k)]
        out.extend([line] * k)
    return out


def on_checker(rgba_rows, dark=(0x60, 0x60, 0x60), light=(0xC0, 0xC0, 0xC0)):
    out = []
    for y, row in enumerate(rgba_rows):
        line = []
        for x, (r, g, b, a) in enumerate(row):
            bg = light if ((x // 4) + (y // 4)) % 2 == 0 else dark
            line.append(tuple(to_byte(v) for v in mix(bg, (r, g, b), a)))
        out.append(line)
    return out


def write_previews(folder, drawings, icons, cursor):
    """drawings: {scale: {name: rows}}; icons: {scale: rgba rows}."""
    os.makedirs(folder, exist_ok=True)
    for s, suffix in SCALES:
        images = drawings[s]
        # Every scale is enlarged to about the same size on the page.
        k = int(round(12 / s))
        for name, rows in images.items():
            if name == "titlebar":
                rows = [row * int(40 * s) for row in rows]
            with open(os.path.join(folder, name + suffix + ".png"), "wb") as f:
                f.write(png_bytes(scale(rows, k)))
        # A strip of the title bar with the three buttons placed as the
        # picker places them.
        bar_rows = titlebar_rows(s)
        bar = [[rgb(c)] * scaled(128, s) for c in bar_rows]
        for left, key in ((63, "help"), (84, "min"), (105, "close")):
            x = scaled(left, s)
            for y, row in enumerate(images[key]):
                bar[y][x:x + len(row)] = row
        with open(os.path.join(folder, "bar" + suffix + ".png"), "wb") as f:
            f.write(png_bytes(scale(bar, k // 2)))
        with open(os.path.join(folder, "icon" + suffix + ".png"), "wb") as f:
            f.write(png_bytes(scale(on_checker(icons[s]), k)))
    icon = icons[1.0]
    # The icon box-filtered to 16 x 16, as a small-icon view would show it.
    small = []
    for y in range(16):
        line = []
        for x in range(16):
            px = [icon[2 * y + j][2 * x + i] for j in (0, 1) for i in (0, 1)]
            a = sum(p[3] for p in px) / 4.0
            if a > 0:
                c = tuple(sum(p[n] * p[3] for p in px) / (4.0 * a)
                          for n in range(3))
            else:
                c = (0.0, 0.0, 0.0)
            line.append(c + (a,))
        small.append(line)
    with open(os.path.join(folder, "icon16.png"), "wb") as f:
        f.write(png_bytes(scale(on_checker(small), 16)))
    cur_rows = []
    for y, line in enumerate(cursor):
        row = []
        for x, ch in enumerate(line):
            if ch == "#":
                row.append((0, 0, 0))
            elif ch == "o":
                row.append((255, 255, 255))
            else:
                row.append((0x50, 0xA0, 0x50) if (x + y) % 2 else
                           (0x60, 0xB0, 0x60))
        cur_rows.append(row)
    with open(os.path.join(folder, "cursor.png"), "wb") as f:
        f.write(png_bytes(scale(cur_rows, 8)))


# --------------------------------------------------------------------------
# Self-check of the files on disk

# The 96-DPI pictures are fixed: the program must look at 96 DPI exactly as it
# was designed.  Change these only for a deliberate change of that look.
FIXED_96_DPI = {
    "titlebar.bmp":
        "9abd28c6c20fa6118bd1cc551d67883b37d01984b177eccea4002a6d0382b15e",
    "close.bmp":
        "75285ff94c71270779e6afcb51d4e97ab145dbed71c4d4c48eae0523f2ac4db9",
    "help.bmp":
        "43fec57fc04b6bc82bde710786aa6c33bf786f924a1a5a5c221190295359d365",
    "min.bmp":
        "bff69c8e688f410f5dda6d3241b97d9da0a6d924b289589962e42f25d6a401be",
    "glyph.bmp":
        "8e7d2780905d21746c7654dce8688a6be3d5bf279771cbb98b647199be23cf44",
    "tinctora.ico 32 x 32":
        "2f7b8e9d5dd110d072f1eac853c20b8b6eb7bd4db92a2ffef4a88dc58c4faf65",
}


def sha256(blob):
    return hashlib.sha256(blob).hexdigest()


def stretched(rows, width, height):
    """rows enlarged pixel by pixel (nearest neighbour): the coarse look the
    larger drawings replace."""
    return [[rows[y * len(rows) // height][x * len(rows[0]) // width]
             for x in range(width)] for y in range(height)]


def differing(a, b):
    return sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb)
               if pa != pb)


def check_bitmaps(s, suffix):
    def read(name):
        return read_bmp24(os.path.join(HERE, name + suffix + ".bmp"))

    bar = titlebar_rows(s)
    rows = read("titlebar")
    assert len(bar) == scaled(20, s) and bar[-1] == 0, "bar rows"
    assert len(rows) == len(bar) and len(rows[0]) == 1, "titlebar size"
    for y, want in enumerate(bar):
        assert rows[y][0] == rgb(want), "titlebar%s row %d" % (suffix, y)
        # Only the last row is the black line.
        assert (want == 0) == (y == len(bar) - 1), "bar line"

    size = scaled(BUTTON_SIZE, s)
    for name in ("close", "help", "min"):
        rows = read(name)
        where = name + suffix
        assert len(rows) == size, where + " height"
        assert all(len(r) == size for r in rows), where + " width"
        # The corners are the bar's own colour, so the picture blends in.
        for y in (0, size - 1):
            for x in (0, size - 1):
                assert rows[y][x] == rgb(bar[y]), where + " corner"
        # The centre is drawn on the light face or is the dark mark.
        c = size // 2
        assert rows[c][c] != rgb(bar[c]), where + " centre"
        if s != 1.0:
            # Drawn anew: far from the 96-DPI picture enlarged.
            coarse = stretched(read_bmp24(os.path.join(HERE, name + ".bmp")),
                               size, size)
            assert differing(rows, coarse) > size * size // 4, where

    rows = read("glyph")
    width, height = scaled(GLYPH_W, s), scaled(GLYPH_H, s)
    assert len(rows) == height, "glyph%s height" % suffix
    assert all(len(r) == width for r in rows), "glyph%s width" % suffix
    margin = glyph_margin(s)
    inside = glyph_inside(height, margin)
    for y in range(height):
        for x in range(width):
            want = glyph_pixel(x, y, width, height, margin, inside)
            assert rows[y][x] == want, "glyph%s %d,%d" % (suffix, x, y)
    # Inside the outline: the bar's gradient without its line, 0F6FAF at
    # the top down to 0F6FA0.
    first, last = margin + 1, height - margin - 2
    assert rows[first][first] == rgb(0x0F6FAF), "glyph%s top" % suffix
    assert rows[last][first] == rgb(0x0F6FA0), "glyph%s bottom" % suffix


def check_icon():
    with open(os.path.join(HERE, "tinctora.ico"), "rb") as f:
        blob = f.read()
    assert struct.unpack_from("<HHH", blob, 0) == (0, 1, 3), "ico header"
    offset_next = 6 + 16 * 3
    for n, s in enumerate(ICON_SCALES):
        side = scaled(ICON_SIZE, s)
        w, h, _, _, planes, bpp, size, offset = struct.unpack_from(
            "<BBBBHHII", blob, 6 + 16 * n)
        assert (w, h, planes, bpp) == (side, side, 1, 32), "ico entry"
        assert offset == offset_next, "ico extent"
        offset_next = offset + size
        hdr = struct.unpack_from("<IiiHH", blob, offset)
        assert hdr == (40, side, 2 * side, 1, 32), "ico bitmap header"
        mask_stride = ((side + 31) // 32) * 4
        assert size == 40 + side * side * 4 + side * mask_stride, "ico size"
        if s == 1.0:
            image = blob[offset:offset + size]
            assert sha256(image) == FIXED_96_DPI["tinctora.ico 32 x 32"], \
                "the 32 x 32 icon changed"
    assert offset_next == len(blob), "ico end"


def check():
    for name, digest in FIXED_96_DPI.items():
        if name.endswith(".bmp"):
            with open(os.path.join(HERE, name), "rb") as f:
                assert sha256(f.read()) == digest, name + " changed"
    for s, suffix in SCALES:
        check_bitmaps(s, suffix)
    check_icon()

    with open(os.path.join(HERE, "pick.cur"), "rb") as f:
        blob = f.read()
    assert struct.unpack_from("<HHH", blob, 0) == (0, 2, 1), "cur header"
    w, h, colors, _, hx, hy, size, offset = struct.unpack_from(
        "<BBBBHHII", blob, 6)
    assert (w, h, colors) == (32, 32, 2), "cur entry"
    assert (hx, hy) == CURSOR_HOTSPOT, "cur hot spot"
    assert offset == 22 and offset + size == len(blob), "cur extent"
    hdr = struct.unpack_from("<IiiHH", blob, offset)
    assert hdr == (40, 32, 64, 1, 1), "cur bitmap header"
    # The hot-spot pixel (0, 31) is the bottom row, stored first: it must be
    # opaque (AND bit clear) and black (XOR bit clear).
    xor0 = blob[offset + 40 + 8]
    and0 = blob[offset + 40 + 8 + 32 * 4]
    assert not (xor0 & 0x80) and not (and0 & 0x80), "cur tip pixel"


def main(argv):
    preview = None
    only_check = False
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--check":
            only_check = True
        elif a == "--preview" and args:
            preview = args.pop(0)
        else:
            sys.stderr.write(__doc__)
            return 2
    if not only_check:
        drawings = {}
        for s, suffix in SCALES:
            drawings[s] = {
                "titlebar": draw_titlebar(s),
                "close": draw_button(mark_close, s),
                "help": draw_button(mark_help, s),
                "min": draw_button(mark_min, s),
                "glyph": draw_glyph(s),
            }
            for name, rows in drawings[s].items():
                write(name + suffix + ".bmp", bmp24_bytes(rows))
        icons = {s: draw_icon(s) for s in ICON_SCALES}
        write("tinctora.ico", ico_bytes([icons[s] for s in ICON_SCALES]))
        cursor = draw_cursor()
        write("pick.cur", cur_bytes(cursor, CURSOR_HOTSPOT))
        if preview:
            write_previews(preview, drawings, icons, cursor)
    check()
    print("art ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
