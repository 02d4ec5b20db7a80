#!/usr/bin/env python3
"""Draws the main program's images and writes the resource file that lists them.

The icons of the tool bars, menus and status bar are silhouettes of a few shapes drawn with the
platform icons' renderer (data/models/icons.py), outline included, at the size of their folder
(16/, 24/, 32/); marks are cut through the fill. The window icon is the program's own icon of
data/icons/appicons.py. Two pictures are drawn pixel by pixel: the splash screen, the limb of the
earth under its glowing atmosphere against the night sky, and the dotted grips of the splitter
handles, a lighter and a darker one each way. The resource file "orvane.qrc" names every image under
the prefix "/orvane/images", so the program finds them as ":/orvane/images/<folder>/<name>.png".

Usage: orvaneimages.py <output folder>
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "data", "models"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "data", "icons"))
import appicons  # noqa: E402
import icons  # noqa: E402

from icons import BLUE, PAPER, SKY, circle, rect  # noqa: E402

TEAL = (40, 150, 170)
GREEN = (60, 160, 90)
RED = (210, 60, 60)
SLATE = (120, 125, 140)
YELLOW = (240, 190, 50)
BROWN = (180, 120, 60)

# A disc, and an information sign cut through it.
DISC = [circle(0.5, 0.5, 0.42)]
INFORMATION = [rect(0.44, 0.42, 0.56, 0.8), rect(0.44, 0.2, 0.56, 0.32)]


def star(cx, cy, outer, inner, points=5):
    corners = circle(cx, cy, outer, points)
    dents = circle(cx, cy, inner, 2 * points)[1::2]
    return [p for pair in zip(corners, dents) for p in pair]


def ring_sector(cx, cy, inner, outer, start, end, steps=12):
    """The part of a ring between two angles in degrees, clockwise from the right."""
    angles = [math.radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    return ([(cx + outer * math.cos(a), cy + outer * math.sin(a)) for a in angles]
            + [(cx + inner * math.cos(a), cy + inner * math.sin(a)) for a in reversed(angles)])


ICONS_16 = {
    # A dragged box with its corner grip.
    "Box Zoom": (SLATE, [rect(0.06, 0.06, 0.7, 0.7), rect(0.58, 0.58, 0.94, 0.94)], [rect(0.22, 0.22, 0.54, 0.54)]),
    # A ring round the point the view centres on.
    "Center Zoom": (SLATE, [circle(0.5, 0.5, 0.4)], [circle(0.5, 0.5, 0.2)]),
    # A speech bubble.
    "Chat": (SKY, [rect(0.06, 0.1, 0.94, 0.64), [(0.2, 0.6), (0.46, 0.6), (0.14, 0.92)]], []),
    "Find Next": (BLUE, [[(0.2, 0.12), (0.86, 0.5), (0.2, 0.88)]], []),
    "Find Previous": (BLUE, [[(0.8, 0.12), (0.14, 0.5), (0.8, 0.88)]], []),
    "Help": (BLUE, *icons.question_disc()),
    "Internet Help": (GREEN, *icons.question_disc()),
    # A globe with its equator and a meridian.
    "Internet": (TEAL, DISC, [rect(0.08, 0.46, 0.92, 0.54), rect(0.46, 0.08, 0.54, 0.92)]),
    # A ruler with its ticks.
    "Ruler Wood": (BROWN, [rect(0.04, 0.32, 0.96, 0.68)],
                   [rect(x, 0.32, x + 0.06, 0.5) for x in (0.2, 0.38, 0.56, 0.74)]),
    # The mouse pointer.
    "Select": (PAPER, [[(0.2, 0.04), (0.2, 0.84), (0.4, 0.66), (0.54, 0.94), (0.68, 0.88), (0.54, 0.6),
                        (0.8, 0.6)]], []),
    "Symbol Information 2": (BLUE, DISC, INFORMATION),
}

ICONS_24 = {
    # A window with a pane docked at its right.
    "Window Dock": (PAPER, [rect(0.08, 0.12, 0.92, 0.88)], [rect(0.08, 0.24, 0.92, 0.3), rect(0.6, 0.3, 0.66, 0.88)]),
}

ICONS_32 = {
    # Points scattered over a chart's axes.
    "Chart Dot Refresh": (GREEN, [rect(0.08, 0.08, 0.14, 0.92), rect(0.08, 0.86, 0.92, 0.92), circle(0.34, 0.62, 0.08),
                                  circle(0.52, 0.4, 0.08), circle(0.72, 0.6, 0.08)], []),
    "Cloud": (SKY, [circle(0.32, 0.58, 0.2), circle(0.54, 0.44, 0.26), circle(0.74, 0.6, 0.18),
                    rect(0.32, 0.58, 0.74, 0.78)], []),
    # A map pin.
    "Delivery Points": (RED, [circle(0.5, 0.36, 0.28), [(0.26, 0.5), (0.74, 0.5), (0.5, 0.94)]],
                        [circle(0.5, 0.36, 0.1)]),
    # An arrow down onto a bar.
    "Download": (BLUE, [rect(0.42, 0.06, 0.58, 0.46), [(0.18, 0.42), (0.82, 0.42), (0.5, 0.76)],
                        rect(0.12, 0.84, 0.88, 0.94)], []),
    # Four corners pointing out round a ring.
    "Fit to Size": (BROWN, [[(0.06, 0.06), (0.38, 0.06), (0.06, 0.38)], [(0.94, 0.06), (0.62, 0.06), (0.94, 0.38)],
                            [(0.06, 0.94), (0.38, 0.94), (0.06, 0.62)], [(0.94, 0.94), (0.62, 0.94), (0.94, 0.62)],
                            circle(0.5, 0.5, 0.2)], [circle(0.5, 0.5, 0.1)]),
    "Folder 1": (YELLOW, *icons.folder()),
    # A star: the favourite pages of the help.
    "Help Favorites": (YELLOW, [star(0.5, 0.54, 0.44, 0.2)], []),
    # A person: head and shoulders.
    "Pilot": (GREEN, [circle(0.5, 0.3, 0.18), [(0.14, 0.92), (0.3, 0.56), (0.7, 0.56), (0.86, 0.92)]], []),
    "Refresh": (SLATE, *icons.refresh_ring()),
    "Save": (SLATE, *icons.floppy_disk()),
    # A sheet with lines of text.
    "Text Document": (BLUE, [rect(0.16, 0.06, 0.84, 0.94)], [rect(0.28, y, 0.72, y + 0.06) for y in (0.22, 0.38, 0.54, 0.7)]),
    "Trash Can": (SLATE, *icons.trash_can()),
    # A frame round the whole screen.
    "Window FullScreen": (SLATE, [rect(0.06, 0.14, 0.94, 0.86)], [rect(0.18, 0.26, 0.82, 0.74)]),
    "beam": (YELLOW, icons.beam(), []),
    # A slice of a ring: the range gate.
    "gate": (SKY, [ring_sector(0.0, 0.5, 0.6, 0.86, -40, 40)], []),
}

SKY_COLOUR = (10, 20, 50)
GLOW = (135, 175, 235)
EARTH = (20, 90, 160)
EARTH_DEEPENING = (0.14, 0.19, 0.14)  # colour gained per pixel below the limb


def splash(width=480, height=270, cx=240.0, cy=583.0, radius=441.0, glow=42.0):
    """The splash screen's rows: the earth, a disc centred below the picture, lighter the deeper
    below its limb; above the limb the atmosphere fading from GLOW into the sky over `glow` pixels.
    The limb is smoothed over one pixel."""
    def colour(x, y):
        depth = radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        air = max(0.0, 1.0 - max(0.0, -depth) / glow)
        outside = [s + air * (g - s) for s, g in zip(SKY_COLOUR, GLOW)]
        inside = [e + max(0.0, depth) * k for e, k in zip(EARTH, EARTH_DEEPENING)]
        share = min(1.0, max(0.0, depth + 0.5))
        return bytes([round(o + share * (i - o)) for o, i in zip(outside, inside)] + [255])
    return [b"".join(colour(x, y) for x in range(width)) for y in range(height)]


def grip(across, along, grey):
    """A splitter handle's grip: a dotted line along the handle's middle, one dot every 4 pixels
    from the second; `across` and `along` give the picture's width and height."""
    dot = bytes([grey, grey, grey, 255])
    clear = bytes(4)
    rows = []
    for y in range(along):
        rows.append(b"".join(dot if x == across // 2 and y % 4 == 1 else clear for x in range(across)))
    return rows


def turned(rows):
    """The rows of the picture turned about its diagonal."""
    return [b"".join(rows[y][4 * x:4 * x + 4] for y in range(len(rows))) for x in range(len(rows[0]) // 4)]


def main():
    folder = icons.output_folder("orvaneimages.py")
    files = []
    for size, images in ((16, ICONS_16), (24, ICONS_24), (32, ICONS_32)):
        icons.write_images(images, os.path.join(folder, str(size)), size)
        files += ["%d/%s.png" % (size, name) for name in images]
    icons.write_images({"orvaneLogo": appicons.APP_ICONS["orvane10"]}, os.path.join(folder, "32"))
    pictures = {"Splash": splash(), "hSplitter": grip(5, 24, 140), "hSplitterPressed": grip(5, 24, 90)}
    pictures["vSplitter"] = turned(pictures["hSplitter"])
    pictures["vSplitterPressed"] = turned(pictures["hSplitterPressed"])
    for name, rows in pictures.items():
        icons.write_file(os.path.join(folder, name + ".png"), icons.png(rows))
    files += ["32/orvaneLogo.png"] + [name + ".png" for name in pictures]
    icons.write_resource_file(os.path.join(folder, "orvane.qrc"), "/orvane/images", files)


if __name__ == "__main__":
    main()
