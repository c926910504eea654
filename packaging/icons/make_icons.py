#!/usr/bin/env python3
"""Draws the Zarnu Relinkor icon and writes it in every form the program uses.

The icon is an arranger keyboard with a ZIP disk linked to its panel by a
cable, drawn on a 32 x 32 grid in the 16 colours of the classic VGA palette
(plus transparency). From the one grid this writes:

  ui/info/icons/relinkor.xpm        32 x 32, the window icon and the About picture
  packaging/icons/relinkor-N.png    N = 32, 64, 128, 256 (pixel-doubled), hicolor theme
  packaging/icons/relinkor.svg      the scalable hicolor icon, one square a pixel

Run from anywhere: python3 packaging/icons/make_icons.py
Only the Python standard library is used; the images are committed.
"""
import os
import struct
import zlib

PALETTE = {
    "k": (0x00, 0x00, 0x00),  # black
    "r": (0x80, 0x00, 0x00),  # maroon
    "g": (0x00, 0x80, 0x00),  # green
    "o": (0x80, 0x80, 0x00),  # olive
    "n": (0x00, 0x00, 0x80),  # navy
    "p": (0x80, 0x00, 0x80),  # purple
    "t": (0x00, 0x80, 0x80),  # teal
    "s": (0xC0, 0xC0, 0xC0),  # silver
    "d": (0x80, 0x80, 0x80),  # grey
    "R": (0xFF, 0x00, 0x00),  # red
    "G": (0x00, 0xFF, 0x00),  # lime
    "Y": (0xFF, 0xFF, 0x00),  # yellow
    "B": (0x00, 0x00, 0xFF),  # blue
    "M": (0xFF, 0x00, 0xFF),  # fuchsia
    "C": (0x00, 0xFF, 0xFF),  # aqua
    "w": (0xFF, 0xFF, 0xFF),  # white
}
TRANSPARENT = "."
SIZE = 32


def blank():
    return [[TRANSPARENT] * SIZE for _ in range(SIZE)]


def rect(grid, x0, y0, x1, y1, c):
    """Fills the rectangle with corners (x0, y0) and (x1, y1), both inclusive."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            grid[y][x] = c


def frame(grid, x0, y0, x1, y1, c):
    rect(grid, x0, y0, x1, y0, c)
    rect(grid, x0, y1, x1, y1, c)
    rect(grid, x0, y0, x0, y1, c)
    rect(grid, x1, y0, x1, y1, c)


def draw_zip_disk(grid):
    # A ZIP cartridge, top right: navy shell, blue face, silver label, metal shutter.
    rect(grid, 20, 1, 30, 9, "n")
    rect(grid, 21, 2, 29, 8, "B")
    rect(grid, 22, 2, 28, 4, "w")   # label
    rect(grid, 23, 3, 27, 3, "d")   # writing on the label
    rect(grid, 24, 6, 26, 8, "s")   # shutter
    rect(grid, 25, 7, 25, 8, "d")
    rect(grid, 21, 8, 22, 8, "C")   # write-protect notch, lit


def draw_cable(grid):
    # The link: a yellow cable from the disk's left edge down to the panel.
    rect(grid, 16, 5, 19, 5, "Y")
    rect(grid, 15, 5, 15, 10, "Y")
    rect(grid, 14, 10, 16, 11, "o")  # plug on the panel


def draw_keyboard(grid):
    # Body: black outline, grey panel with a lit display and coloured buttons.
    rect(grid, 1, 11, 30, 28, "k")
    rect(grid, 2, 12, 29, 16, "d")
    rect(grid, 2, 12, 29, 12, "s")  # light on the panel's top edge
    # buttons, left: a row of coloured tabs
    for x, c in ((3, "R"), (5, "Y"), (7, "G"), (9, "C")):
        rect(grid, x, 14, x, 15, c)
    # display, middle
    rect(grid, 11, 13, 20, 16, "k")
    rect(grid, 12, 14, 19, 15, "g")
    rect(grid, 13, 14, 15, 14, "G")
    rect(grid, 17, 15, 18, 15, "G")
    # the drive slot, right: where the disk goes
    rect(grid, 22, 14, 28, 15, "k")
    rect(grid, 27, 14, 27, 14, "R")  # busy light
    # keys: one octave of seven white keys, three pixels wide with a grey gap
    rect(grid, 2, 17, 29, 27, "w")
    gaps = list(range(5, 29, 4))  # the gap right of each white key but the last
    for x in gaps:
        rect(grid, x, 17, x, 27, "s")
    rect(grid, 2, 27, 29, 27, "s")   # the keys' front edge
    # black keys over the gaps C-D, D-E, F-G, G-A and A-B
    for i, x in enumerate(gaps):
        if i in (0, 1, 3, 4, 5):
            rect(grid, x - 1, 17, x, 23, "k")
    # shadow under the instrument
    rect(grid, 2, 29, 31, 29, "d")
    rect(grid, 31, 12, 31, 29, "d")


def draw():
    grid = blank()
    draw_keyboard(grid)
    draw_cable(grid)
    draw_zip_disk(grid)
    return grid


def write_xpm(grid, path):
    used = sorted({c for row in grid for c in row})
    lines = ["/* XPM */", "static const char* const relinkor_xpm[] = {",
             f'"{SIZE} {SIZE} {len(used)} 1",']
    for c in used:
        colour = "None" if c == TRANSPARENT else "#%02X%02X%02X" % PALETTE[c]
        lines.append(f'"{c} c {colour}",')
    rows = [f'"{"".join(row)}"' for row in grid]
    lines.append(",\n".join(rows))
    lines.append("};")
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(grid, scale, path):
    side = SIZE * scale
    raw = bytearray()
    for row in grid:
        line = bytearray([0])
        for c in row:
            rgba = (0, 0, 0, 0) if c == TRANSPARENT else PALETTE[c] + (255,)
            line += bytes(rgba) * scale
        raw += bytes(line) * scale
    png = b"\x89PNG\r\n\x1a\n"
    png += png_chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
    png += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += png_chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_svg(grid, path):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
           f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">',
           "<title>Zarnu Relinkor</title>"]
    for y, row in enumerate(grid):
        x = 0
        while x < SIZE:
            c = row[x]
            run = 1
            while x + run < SIZE and row[x + run] == c:
                run += 1
            if c != TRANSPARENT:
                out.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" '
                           f'fill="#%02x%02x%02x"/>' % PALETTE[c])
            x += run
    out.append("</svg>")
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    grid = draw()
    colours = {c for row in grid for c in row} - {TRANSPARENT}
    assert len(colours) <= 16, "the icon keeps to 16 colours"
    write_xpm(grid, os.path.join(root, "ui", "info", "icons", "relinkor.xpm"))
    for scale in (1, 2, 4, 8):
        write_png(grid, scale, os.path.join(here, f"relinkor-{SIZE * scale}.png"))
    write_svg(grid, os.path.join(here, "relinkor.svg"))


if __name__ == "__main__":
    main()
