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


# The colours the tool bars', menus' and widgets' icons share.
BLUE = (60, 120, 210)
SKY = (120, 180, 240)
RED = (210, 60, 50)
GREY = (150, 155, 165)
PAPER = (240, 240, 235)
YELLOW = (240, 200, 80)


def bar(x0, y0, x1, y1, width):
    """A straight bar of the width from (x0, y0) to (x1, y1)."""
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    dx, dy = (y0 - y1) * width / (2 * length), (x1 - x0) * width / (2 * length)
    return [(x0 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1 - dx, y1 - dy), (x0 - dx, y0 - dy)]


# The shapes of the tool bars', menus' and widgets' icons. Each gives the polygons to fill and, where
# it has any, the marks cut through them.

def window(x0, y0, x1, y1):
    """A window: its body and, as a mark, the line below its title bar."""
    return [rect(x0, y0, x1, y1)], [rect(x0, y0 + 0.18 * (y1 - y0), x1, y0 + 0.26 * (y1 - y0))]


def floppy_disk(x=0.08, y=0.08, side=0.84):
    """A floppy disk of the side with its top left corner at (x, y): its body with the top right
    corner cut and, as marks, the shutter's slot and the label's two lines."""
    def at(u, v):
        # (u, v) on the disk of side 0.84 at (0.08, 0.08)
        return x + (u - 0.08) * side / 0.84, y + (v - 0.08) * side / 0.84

    def box(u0, v0, u1, v1):
        return rect(*at(u0, v0), *at(u1, v1))
    body = [at(0.08, 0.08), at(0.74, 0.08), at(0.92, 0.26), at(0.92, 0.92), at(0.08, 0.92)]
    return [body], [box(0.52, 0.14, 0.64, 0.34), box(0.24, 0.58, 0.76, 0.64), box(0.24, 0.74, 0.76, 0.8)]


def square_floppy_disk():
    """A floppy disk drawn square: its body and, as marks, its shutter and its label."""
    return [rect(0.1, 0.1, 0.9, 0.9)], [rect(0.28, 0.14, 0.72, 0.36), rect(0.24, 0.56, 0.76, 0.86)]


def folder():
    """A closed folder with its tab at the top left: its body and, as a mark, its front's top edge."""
    return ([[(0.06, 0.2), (0.4, 0.2), (0.48, 0.3), (0.94, 0.3), (0.94, 0.84), (0.06, 0.84)]],
            [rect(0.06, 0.4, 0.94, 0.46)])


def refresh_ring():
    """A ring broken at its top right, an arrowhead at the break."""
    return ([circle(0.5, 0.54, 0.36), [(0.56, 0.04), (0.86, 0.2), (0.56, 0.36)]],
            [circle(0.5, 0.54, 0.2), [(0.5, 0.54), (0.5, 0.0), (1.0, 0.0), (1.0, 0.54)]])


def question_disc():
    """A disc with a question mark cut through it."""
    return [circle(0.5, 0.5, 0.42)], [rect(0.44, 0.68, 0.56, 0.8), rect(0.44, 0.46, 0.56, 0.6),
                                      rect(0.34, 0.24, 0.66, 0.34), rect(0.56, 0.3, 0.66, 0.5)]


def trash_can():
    """A waste bin: its lid with a handle and, as marks, the slots of its body."""
    return ([rect(0.14, 0.14, 0.86, 0.22), rect(0.4, 0.06, 0.6, 0.14),
             [(0.2, 0.26), (0.8, 0.26), (0.74, 0.94), (0.26, 0.94)]],
            [rect(x, 0.36, x + 0.06, 0.84) for x in (0.34, 0.47, 0.6)])


def beam():
    """A cone of light opening to the right."""
    return [[(0.06, 0.5), (0.94, 0.14), (0.94, 0.86)]]


def plus_sign():
    """A plus of two broad bars."""
    return [rect(0.4, 0.1, 0.6, 0.9), rect(0.1, 0.4, 0.9, 0.6)]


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

# The model an element set file's satellites are drawn with, which its conversion names: the satellite's shape.
ICONS["gps_satellite"] = ICONS["satellite"]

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


def write_resources(images, folder, resource_file, prefix, size=SIZE):
    """Draws each entry of `images` (name: colour, polygons, marks) into `folder`/images as <name>.png,
    size pixels on a side, and writes beside that folder the Qt resource file `resource_file` that
    lists them under `prefix` as "images/<name>.png"."""
    write_images(images, os.path.join(folder, "images"), size)
    write_resource_file(os.path.join(folder, resource_file), prefix, ["images/" + name + ".png" for name in images])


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
