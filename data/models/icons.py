#!/usr/bin/env python3
"""Draws the platform icons of the installation as PNG images.

Each icon is a top-down silhouette on a transparent square, nose up: the scene
turns an image icon with the platform's heading, so up on the image is ahead.
A silhouette is a list of polygons in unit coordinates (x to the right, y
down), filled in the icon's colour and edged with a dark outline so that it
reads over land, sea and sky. Edges are smoothed by sampling each pixel on a
grid of sub-pixels.

Usage: icons.py <output folder>
"""

import math
import os
import struct
import sys
import zlib

SIZE = 32            # pixels on a side
SUB = 4              # sub-pixels per pixel on a side
OUTLINE = 1.25       # outline width in pixels
OUTLINE_COLOR = (24, 24, 24)

AIR = (150, 205, 255)
SEA = (225, 232, 240)
UNDERSEA = (90, 200, 190)
LAND = (205, 190, 120)
SITE = (255, 220, 80)
SPACE = (245, 245, 245)
WEAPON = (255, 130, 60)
MARKER = (255, 160, 40)


def circle(cx, cy, r, steps=28):
    return [(cx + r * math.sin(2 * math.pi * i / steps), cy - r * math.cos(2 * math.pi * i / steps))
            for i in range(steps)]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def mirrored(half):
    """A shape symmetric about the vertical centre line, from its right half listed top to bottom."""
    return half + [(1.0 - x, y) for x, y in reversed(half)]


def capsule(cx, top, bottom, r):
    """A rod with round ends, upright."""
    arc = 10
    points = [(cx + r * math.cos(math.pi + math.pi * i / arc), top + r - r * math.sin(math.pi * i / arc))
              for i in range(arc + 1)]
    points += [(cx + r * math.cos(math.pi * i / arc), bottom - r + r * math.sin(math.pi * i / arc))
               for i in range(arc + 1)]
    return points


ICONS = {
    "aircraft": (AIR, [mirrored([(0.5, 0.06), (0.56, 0.16), (0.56, 0.40), (0.94, 0.60), (0.94, 0.67),
                                 (0.56, 0.56), (0.55, 0.80), (0.70, 0.90), (0.70, 0.95), (0.5, 0.92)])]),
    "helicopter": (AIR, [circle(0.5, 0.38, 0.20), rect(0.46, 0.50, 0.54, 0.92), rect(0.36, 0.84, 0.64, 0.90),
                         rect(0.06, 0.35, 0.94, 0.41), rect(0.47, 0.04, 0.53, 0.72)]),
    "ship": (SEA, [mirrored([(0.5, 0.04), (0.62, 0.20), (0.68, 0.40), (0.68, 0.86), (0.62, 0.95), (0.5, 0.95)])]),
    "submarine": (UNDERSEA, [capsule(0.5, 0.06, 0.94, 0.13), rect(0.42, 0.30, 0.58, 0.48),
                             rect(0.30, 0.80, 0.70, 0.86)]),
    "vehicle": (LAND, [rect(0.30, 0.14, 0.70, 0.86), rect(0.20, 0.20, 0.30, 0.38), rect(0.70, 0.20, 0.80, 0.38),
                       rect(0.20, 0.62, 0.30, 0.80), rect(0.70, 0.62, 0.80, 0.80)]),
    "truck": (LAND, [rect(0.32, 0.08, 0.68, 0.30), rect(0.28, 0.34, 0.72, 0.92), rect(0.20, 0.12, 0.32, 0.26),
                     rect(0.68, 0.12, 0.80, 0.26), rect(0.20, 0.70, 0.28, 0.86), rect(0.72, 0.70, 0.80, 0.86)]),
    "radar": (SITE, [circle(0.5, 0.5, 0.40), ]),
    "site": (SITE, [rect(0.18, 0.18, 0.82, 0.82)]),
    "satellite": (SPACE, [rect(0.38, 0.38, 0.62, 0.62), rect(0.04, 0.40, 0.34, 0.60), rect(0.66, 0.40, 0.96, 0.60),
                          rect(0.34, 0.47, 0.66, 0.53)]),
    "missile": (WEAPON, [mirrored([(0.5, 0.03), (0.55, 0.14), (0.55, 0.66), (0.74, 0.82), (0.74, 0.95),
                                   (0.55, 0.90), (0.5, 0.90)])]),
    "torpedo": (WEAPON, [capsule(0.5, 0.06, 0.86, 0.08), mirrored([(0.5, 0.80), (0.64, 0.92), (0.64, 0.96),
                                                                   (0.5, 0.96)])]),
    "buoy": (MARKER, [circle(0.5, 0.5, 0.30)]),
}

# Marks drawn in the outline colour over the fill: the radar's sweep, the buoy's cross.
MARKS = {
    "radar": [rect(0.47, 0.16, 0.53, 0.50), circle(0.5, 0.5, 0.07)],
    "buoy": [rect(0.47, 0.26, 0.53, 0.74), rect(0.26, 0.47, 0.74, 0.53)],
}


def inside(polygon, x, y):
    """Whether the point lies inside the polygon (even-odd rule)."""
    result = False
    j = len(polygon) - 1
    for i, (xi, yi) in enumerate(polygon):
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < xi + (y - yi) * (xj - xi) / (yj - yi):
            result = not result
        j = i
    return result


def coverage(polygons, size=SIZE):
    """The sub-pixel mask of the polygons' union, size * SUB on a side."""
    n = size * SUB
    return [[any(inside(p, (col + 0.5) / n, (row + 0.5) / n) for p in polygons) for col in range(n)]
            for row in range(n)]


def dilated(mask, radius):
    """The mask grown by a square of the radius in sub-pixels, one axis at a time."""
    n = len(mask)
    rows = [[any(line[max(0, c - radius):c + radius + 1]) for c in range(n)] for line in mask]
    return [[any(rows[r][c] for r in range(max(0, row - radius), min(n, row + radius + 1))) for c in range(n)]
            for row in range(n)]


def draw(color, polygons, marks, size=SIZE):
    """The icon's pixels, size on a side, as rows of RGBA bytes, top row first."""
    fill = coverage(polygons, size)
    mark = coverage(marks, size) if marks else None
    edge = dilated(fill, round(OUTLINE * SUB))
    rows = []
    for row in range(size):
        line = bytearray()
        for col in range(size):
            filled = edged = 0
            for sr in range(row * SUB, (row + 1) * SUB):
                for sc in range(col * SUB, (col + 1) * SUB):
                    if fill[sr][sc] and not (mark and mark[sr][sc]):
                        filled += 1
                    if edge[sr][sc]:
                        edged += 1
            if edged == 0:
                line += bytes(4)
                continue
            mix = filled / edged
            rgb = [round(c * mix + o * (1.0 - mix)) for c, o in zip(color, OUTLINE_COLOR)]
            line += bytes(rgb + [round(255 * edged / (SUB * SUB))])
        rows.append(bytes(line))
    return rows


def png(rows):
    """The bytes of an 8-bit RGBA PNG file of the rows, each as wide as the first."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + line for line in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_file(path, data):
    """Writes the bytes whole: into a neighbouring file first, then renamed over the path."""
    with open(path + ".part", "wb") as out:
        out.write(data)
    os.replace(path + ".part", path)


def write_images(images, folder, size=SIZE):
    """Draws each entry of `images` (name: colour, polygons, marks) into `folder` as <name>.png, size
    pixels on a side."""
    os.makedirs(folder, exist_ok=True)
    for name, (color, polygons, marks) in images.items():
        write_file(os.path.join(folder, name + ".png"), png(draw(color, polygons, marks, size)))


def write_header(images, path, namespace, script):
    """Draws each entry of `images` (name: colour, polygons, marks) into the C++ header at `path` as
    an array of the bytes of its PNG file, named after the entry, in `namespace`."""
    def array(name, data):
        lines = [", ".join(str(b) for b in data[i:i + 24]) for i in range(0, len(data), 24)]
        return "inline constexpr unsigned char %s[] = {\n  %s};\n" % (name, ",\n  ".join(lines))
    body = "".join(array(name, png(draw(color, polygons, marks))) for name, (color, polygons, marks) in images.items())
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_file(path, ("#pragma once\n\n// Drawn by %s: the contents of %dx%d PNG files.\n\nnamespace %s {\n\n%s\n}\n"
                      % (script, SIZE, SIZE, namespace, body)).encode())


def write_resource_file(path, prefix, files):
    """Writes the Qt resource file that lists `files` (relative to its folder) under `prefix`."""
    entries = "".join("    <file>%s</file>\n" % name for name in files)
    write_file(path, ('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="%s">\n%s  </qresource>\n</RCC>\n'
                      % (prefix, entries)).encode())


def output_folder(script):
    """The one argument of an image script: the folder it writes into."""
    if len(sys.argv) != 2:
        sys.exit("usage: %s <output folder>" % script)
    return sys.argv[1]


def main():
    write_images({name: (color, polygons, MARKS.get(name)) for name, (color, polygons) in ICONS.items()},
                 output_folder("icons.py"))


if __name__ == "__main__":
    main()
