#!/usr/bin/python3
"""Regenerate Quorvane's picture assets.

Standard library only, and deterministic, so the pictures can be rebuilt and
diffed rather than hand-edited.  Run from anywhere:

    /usr/bin/python3 assets/make_assets.py
"""

import math
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent


# ---------------------------------------------------------------- encoders

def png_bytes(width, height, palette, pixels, transparent=None):
    """Palette PNG (colour type 3, 8 bits per index)."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(pixels[y * width:(y + 1) * width]) for y in range(height))
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    out += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    if transparent is not None:
        out += chunk(b"tRNS", bytes(0 if i == transparent else 255 for i in range(transparent + 1)))
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    return out


def lzw_codes(indices, min_size):
    """GIF-flavoured LZW: yields (code, bit width) pairs."""
    clear, end = 1 << min_size, (1 << min_size) + 1

    def fresh():
        return {(i,): i for i in range(clear)}, end + 1, min_size + 1

    table, next_code, width = fresh()
    yield clear, width
    run = ()
    for index in indices:
        longer = run + (index,)
        if longer in table:
            run = longer
            continue
        yield table[run], width
        if next_code == 4096:
            # Table full: start over rather than keep a stale dictionary.
            yield clear, width
            table, next_code, width = fresh()
        else:
            table[longer] = next_code
            next_code += 1
            # The decoder adds each entry one code later than we do.
            if next_code > (1 << width) and width < 12:
                width += 1
        run = (index,)
    if run:
        yield table[run], width
    yield end, width


def gif_bytes(width, height, palette, pixels):
    """Single-frame GIF89a with a global colour table."""
    bits = max(1, (len(palette) - 1).bit_length())
    colours = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    min_size = max(2, bits)

    packed, acc, nbits = bytearray(), 0, 0
    for code, size in lzw_codes(pixels, min_size):
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            packed.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    if nbits:
        packed.append(acc)

    out = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (bits - 1), 0, 0)
    out += b"".join(bytes(c) for c in colours)
    out += b"," + struct.pack("<HHHHB", 0, 0, width, height, 0)
    out += bytes([min_size])
    for at in range(0, len(packed), 255):
        block = packed[at:at + 255]
        out += bytes([len(block)]) + block
    return out + b"\0;"


def grid_pixels(rows, legend):
    """Character grid -> (palette, flat index list) using legend's order."""
    keys = list(legend)
    return [legend[k] for k in keys], [keys.index(ch) for row in rows for ch in row]


# ------------------------------------------------------------ horse picture
# 50 x 50: a carved wooden frame four pixels wide around a 42 x 42 scene.

FRAME = 4

HORSE_LEGEND = {
    # sky, cloud and grass
    ".": (170, 208, 240),
    ",": (204, 228, 248),
    "c": (250, 252, 255),
    "g": (120, 180, 80),
    "G": (88, 146, 60),
    # the horse
    "k": (48, 26, 14),     # outline
    "b": (170, 88, 40),    # chestnut coat
    "h": (214, 134, 74),   # lit side
    "s": (122, 60, 28),    # shade
    "m": (62, 36, 22),     # mane
    "M": (104, 64, 36),    # mane strands
    "n": (128, 82, 62),    # muzzle
    "e": (16, 10, 8),      # eye
    "w": (255, 255, 255),  # eye glint and blaze
    # the frame
    "D": (58, 30, 12),
    "L": (222, 170, 104),
    "l": (186, 126, 66),
    "f": (152, 96, 46),
    "r": (126, 76, 34),    # grain
    "S": (98, 56, 24),
}

HORSE = [
    "..........................................",
    "...................................cc.....",
    ".......ccc...............k.......cccccc...",
    ".....cccccc.............ksk..kk...........",
    "...ccccccccccc..........ksk..kk...........",
    ".......................khsk.ksk...........",
    ".......................khsk.ksk...........",
    ".......................khsk.ksk...........",
    ".....................kkmmmmkhmmkk.........",
    "....................khmmMMmhbMmmmkk.......",
    "...................khbMmmMMbbmMmmmMk......",
    "..................khbbbMMmmbbbmMmmmk......",
    ".................khbbbbmbmbbbbmmMmmmkk....",
    "................khbbbbbbbbbbbbbmmMmmmMk...",
    "...............khbbbkkkbbbbbbbbbmmMmmmk...",
    "..............khbbbkweekbbbbbbbbbmmMmmk...",
    ".,.,.,.,.,.,.khbbbbbskkbbbbbbbbbbmmmMmmkk,",
    ",,,,,,,,,,,,khbbbbbbbbbbbbbbbbbbbbmmmMmmk,",
    ",,,,,,,,,,,khbbbbbbbbbbbbbbsbbbbbbMmmmMmk,",
    ",,,,,,,,,,khbbbbbbbbbbbbbbbsbbbbbbbMmmmMmk",
    ",,,,,,,,,,khbbbbbbbbbbbbbbbsbbbbbbbmMmmmMm",
    ",,,,,,,,,khbbbbbbbbbbbbbbbbsbbbbbbbbmMmmmM",
    ",,,,,,,,khbbbbbbbbbbbbbbbbsbbbbbbbbbmmMmmm",
    ",,,,,,,khbbbbbbbbbbbbbbbbssbbbbbbbbbmmmMmm",
    ",,,,,,khbbbbbbbbbbbbbbbbsssbbbbbbbbbbmmmMm",
    ",,,,,khnbbbbbbbbbbbbbbbsk,khbbbbbbbbbMmmmM",
    ",,,,,khkknbbbbbbbbssssskk,khbbbbbbbbbmMmmm",
    ",,,,,khknnnbbbbbsskkkkk,,,khbbbbbbbbbbmMmm",
    ",,,,khnnnnnnbbsskk,,,,,,,,ksbbbbbbbbbbmmMm",
    ",,,,khnnnnnnsskk,,,,,,,,,,,khbbbbbbbbbmmmM",
    ",,,,kkkkknnskk,,,,,,,,,,,,,khbbbbbbbbbMmmm",
    ",,,,,ksssssk,,,,,,,,,,,,,,,khbbbbbbbbbmMmm",
    ",,,,,kkkkkk,,,,,,,,,,,,,,,,khbbbbbbbbbmmMm",
    ",,,,,,,,,,,,,,,,,,,,,,,,,,,khbbbbbbbbbmmmM",
    "gggggggggggggggggggggggggggkhbbbbbbbbbMmmm",
    "GgGgGgggggggggGggggggGgGgggksbbbbbbbbbmMmm",
    "GggggggggggggggggggGggggGggGkhbbbbbbbbmmMm",
    "GggGggggggggggggGggggGggggGgkhbbbbbbbbmmmM",
    "GggggGgGggGggggGggggggggGgGgkhbbbbbbbbMmmm",
    "GgGggggGgggGGgGgggGggggggggGkhbbbbbbbbmMmm",
    "GgGggggGgggGgggggGgggggGgGggkhbbbbbbbbmmMm",
    "GggggGgggggGGggggggGggggggggkhbbbbbbbbmmmM",
]


def frame_char(x, y, size):
    """Bevelled wood lit from the top left: the outer slope is bright on the
    top and left sides, the inner slope on the bottom and right."""
    far = size - 1
    depth = min(x, y, far - x, far - y)
    lit = depth in (x, y) and depth not in (far - x, far - y)
    if depth == 0:
        return "D"
    if depth == 1:
        return "L" if lit else "S"
    if depth == 2:
        return "r" if (x * y + 5 * (x + y)) % 11 == 0 else "f"
    return "S" if lit else "l"


def horse_rows():
    size = len(HORSE) + 2 * FRAME
    assert all(len(row) == len(HORSE) for row in HORSE)
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            inside = FRAME <= x < size - FRAME and FRAME <= y < size - FRAME
            row += HORSE[y - FRAME][x - FRAME] if inside else frame_char(x, y, size)
        rows.append(row)
    return rows


def write_horse():
    rows = horse_rows()
    palette, pixels = grid_pixels(rows, HORSE_LEGEND)
    (OUT / "horse.gif").write_bytes(gif_bytes(len(rows), len(rows), palette, pixels))


# ------------------------------------------------------------- app icon
# A small application window holding a red circle, a blue square and a green
# triangle.  Laid out on a 32-unit grid and drawn per size with whole-pixel
# lines, so every size stays crisp and uses only the 16 VGA colours.

VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
(BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER,
 GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE) = range(16)
CLEAR = 16  # extra palette slot, fully transparent

WINDOW = (0, 2, 31, 30)          # left, top, right, bottom (exclusive)
TITLE_HEIGHT = 6
TITLE_TEXT = (4, 6, 12)         # left, top, right: a white bar standing in for text
BUTTONS = [(16, 4), (20, 4), (24, 4)]  # top-left corners, 4 x 4 each
CIRCLE = (9.5, 18.5, 4.8)        # centre x, centre y, radius
SQUARE = (17, 14, 27, 24)
TRIANGLE = [(15.5, 15.0), (23.5, 27.0), (7.5, 27.0)]


def icon_pixels(n):
    k = n / 32
    u = max(1, n // 32)  # line width in pixels

    def at(v):
        return round(v * k)

    img = [CLEAR] * (n * n)

    def rect(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(n, y1)):
            img[y * n + max(0, x0):y * n + min(n, x1)] = [colour] * (min(n, x1) - max(0, x0))

    def outlined_rect(x0, y0, x1, y1, line, fill):
        rect(x0, y0, x1, y1, line)
        rect(x0 + u, y0 + u, x1 - u, y1 - u, fill)

    left, top, right, bottom = (at(v) for v in WINDOW)
    rect(left + u, top + u, right + u, bottom + u, GREY)  # drop shadow
    outlined_rect(left, top, right, bottom, BLACK, SILVER)

    inner = left + 2 * u, right - 2 * u
    title_bottom = top + 2 * u + at(TITLE_HEIGHT)
    rect(inner[0], top + 2 * u, inner[1], title_bottom, NAVY)
    tx0, ty0, tx1 = (at(v) for v in TITLE_TEXT)
    rect(tx0, ty0, tx1, ty0 + 2 * u, WHITE)
    for bx, by in BUTTONS:
        x0, y0 = at(bx), at(by) + u
        rect(x0, y0, x0 + at(4), y0 + at(4), GREY)          # bevel shadow
        rect(x0, y0, x0 + at(4) - u, y0 + at(4) - u, WHITE)  # bevel light
        rect(x0 + u, y0 + u, x0 + at(4) - u, y0 + at(4) - u, SILVER)
    rect(inner[0], title_bottom + u, inner[1], bottom - 2 * u, WHITE)

    def shape(inside, near_edge, line, fill):
        for y in range(n):
            for x in range(n):
                px, py = (x + 0.5) / k, (y + 0.5) / k
                if inside(px, py):
                    img[y * n + x] = line if near_edge(px, py, u / k) else fill

    cx, cy, r = CIRCLE
    shape(lambda x, y: math.hypot(x - cx, y - cy) <= r,
          lambda x, y, w: math.hypot(x - cx, y - cy) > r - w, MAROON, RED)

    sx0, sy0, sx1, sy1 = SQUARE
    shape(lambda x, y: sx0 <= x < sx1 and sy0 <= y < sy1,
          lambda x, y, w: min(x - sx0, sx1 - x, y - sy0, sy1 - y) < w, NAVY, BLUE)

    edges = []
    for (ax, ay), (bx, by) in zip(TRIANGLE, TRIANGLE[1:] + TRIANGLE[:1]):
        length = math.hypot(bx - ax, by - ay)
        edges.append((ax, ay, (by - ay) / length, -(bx - ax) / length))

    def distances(x, y):  # signed distance to each edge, positive inside
        return [-((x - ax) * nx + (y - ay) * ny) for ax, ay, nx, ny in edges]

    shape(lambda x, y: min(distances(x, y)) >= 0,
          lambda x, y, w: min(distances(x, y)) < w, GREEN, LIME)
    return img


def icon_svg():
    """The same design as vectors, in 32 units."""
    left, top, right, bottom = WINDOW
    tx0, ty0, tx1 = TITLE_TEXT
    pieces = [
        f'<rect x="{left + 1}" y="{top + 1}" width="{right - left}" height="{bottom - top}" fill="#808080"/>',
        f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="#000"/>',
        f'<rect x="{left + 1}" y="{top + 1}" width="{right - left - 2}" height="{bottom - top - 2}" fill="#c0c0c0"/>',
        f'<rect x="{left + 2}" y="{top + 2}" width="{right - left - 4}" height="{TITLE_HEIGHT}" fill="#000080"/>',
        f'<rect x="{tx0}" y="{ty0}" width="{tx1 - tx0}" height="2" fill="#fff"/>',
    ]
    for bx, by in BUTTONS:
        pieces.append(f'<rect x="{bx}" y="{by + 1}" width="4" height="4" fill="#808080"/>')
        pieces.append(f'<rect x="{bx}" y="{by + 1}" width="3" height="3" fill="#fff"/>')
        pieces.append(f'<rect x="{bx + 1}" y="{by + 2}" width="2" height="2" fill="#c0c0c0"/>')
    client_top = top + 3 + TITLE_HEIGHT
    pieces.append(f'<rect x="{left + 2}" y="{client_top}" width="{right - left - 4}" '
                 f'height="{bottom - 2 - client_top}" fill="#fff"/>')
    shapes = []
    cx, cy, r = CIRCLE
    shapes.append(f'<circle cx="{cx}" cy="{cy}" r="{r - 0.5}" fill="#f00" stroke="#800000"/>')
    sx0, sy0, sx1, sy1 = SQUARE
    shapes.append(f'<rect x="{sx0 + 0.5}" y="{sy0 + 0.5}" width="{sx1 - sx0 - 1}" height="{sy1 - sy0 - 1}" '
                  f'fill="#00f" stroke="#000080"/>')
    # SVG strokes straddle the path; pull the corners in so the outline sits
    # inside the triangle, as it does in the bitmaps.
    (ax, ay), (bx, by), (qx, qy) = TRIANGLE
    a, b, c = math.dist((bx, by), (qx, qy)), math.dist((ax, ay), (qx, qy)), math.dist((ax, ay), (bx, by))
    ix, iy = (a * ax + b * bx + c * qx) / (a + b + c), (a * ay + b * by + c * qy) / (a + b + c)
    area = abs((bx - ax) * (qy - ay) - (qx - ax) * (by - ay)) / 2
    shrink = 1 - 0.5 / (2 * area / (a + b + c))
    points = " ".join(f"{ix + (x - ix) * shrink:.3f},{iy + (y - iy) * shrink:.3f}" for x, y in TRIANGLE)
    shapes.append(f'<polygon points="{points}" fill="#0f0" stroke="#008000"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">\n'
            '  <g shape-rendering="crispEdges">\n    ' + "\n    ".join(pieces) + '\n  </g>\n  '
            + "\n  ".join(shapes) + "\n</svg>\n")


def write_icons():
    palette = VGA + [(0, 0, 0)]
    for n in (32, 48, 64, 128, 256):
        (OUT / f"app-icon-{n}.png").write_bytes(png_bytes(n, n, palette, icon_pixels(n), transparent=CLEAR))
    (OUT / "app-icon.svg").write_text(icon_svg())


def main():
    write_horse()
    write_icons()


if __name__ == "__main__":
    main()
