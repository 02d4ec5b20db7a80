#!/usr/bin/env python3
"""Draws the images of the utility library's widgets and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons' renderer
(data/models/icons.py) at 16 pixels, outline included; marks are cut through the fill. The
resource file "UtilsQtWidgets.qrc" names every image under the prefix "/UTILS", so the widgets
and their forms find them as ":/UTILS/images/<name>.png".

Usage: utilsimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import circle, rect  # noqa: E402

SIZE = 16
BLUE = (60, 120, 210)
GREEN = (70, 180, 80)
RED = (210, 60, 50)
DARK = (45, 45, 50)
GREY = (150, 155, 165)
PAPER = (240, 240, 235)
YELLOW = (240, 200, 80)


def bar(x0, y0, x1, y1, width):
    """A straight bar of the width from (x0, y0) to (x1, y1)."""
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    dx, dy = (y0 - y1) * width / (2 * length), (x1 - x0) * width / (2 * length)
    return [(x0 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1 - dx, y1 - dy), (x0 - dx, y0 - dy)]


def window(x0, y0, x1, y1):
    """A window: its body and, as a mark, the line below its title bar."""
    return [rect(x0, y0, x1, y1)], [rect(x0, y0 + 0.18 * (y1 - y0), x1, y0 + 0.28 * (y1 - y0))]


WINDOW, TITLE_LINE = window(0.08, 0.1, 0.92, 0.92)
BACK, BACK_LINE = window(0.32, 0.08, 0.94, 0.58)
FRONT, FRONT_LINE = window(0.06, 0.42, 0.68, 0.92)

IMAGES = {
    "Folder 1": (YELLOW, [[(0.06, 0.2), (0.4, 0.2), (0.48, 0.3), (0.94, 0.3), (0.94, 0.84), (0.06, 0.84)]],
                 [rect(0.06, 0.4, 0.94, 0.46)]),
    # The state lamps: an unlit one and a lit one.
    "blackball": (DARK, [circle(0.5, 0.5, 0.4)], []),
    "greenball": (GREEN, [circle(0.5, 0.5, 0.4)], []),
    # A clock face with its two hands.
    "Time": (PAPER, [circle(0.5, 0.5, 0.44)], [rect(0.44, 0.18, 0.56, 0.56), rect(0.44, 0.44, 0.76, 0.56)]),
    "Add": (GREEN, [rect(0.4, 0.1, 0.6, 0.9), rect(0.1, 0.4, 0.9, 0.6)], []),
    "Remove": (RED, [rect(0.1, 0.4, 0.9, 0.6)], []),
    # A window with an arrow pointing down into it, and one with an arrow pointing up out of it.
    "Dock": (PAPER, WINDOW, TITLE_LINE + [bar(0.3, 0.5, 0.6, 0.76, 0.12), [(0.74, 0.88), (0.42, 0.86), (0.72, 0.56)]]),
    "Undock": (PAPER, WINDOW, TITLE_LINE + [bar(0.32, 0.82, 0.6, 0.56, 0.12), [(0.74, 0.44), (0.72, 0.76), (0.42, 0.46)]]),
    "Maximize": (PAPER, WINDOW, TITLE_LINE),
    "Restore": (PAPER, BACK + FRONT, BACK_LINE + FRONT_LINE),
    "Close": (RED, [bar(0.16, 0.16, 0.84, 0.84, 0.22), bar(0.84, 0.16, 0.16, 0.84, 0.22)], []),
    # A warning sign: an exclamation mark cut through a triangle.
    "Warning": (YELLOW, [[(0.5, 0.04), (0.96, 0.92), (0.04, 0.92)]],
                [rect(0.44, 0.32, 0.56, 0.64), rect(0.44, 0.72, 0.56, 0.84)]),
    # A ring broken at its top right, an arrowhead at the break.
    "Refresh": (GREEN, [circle(0.5, 0.54, 0.36), [(0.56, 0.04), (0.86, 0.2), (0.56, 0.36)]],
                [circle(0.5, 0.54, 0.18), [(0.5, 0.54), (0.5, 0.0), (1.0, 0.0), (1.0, 0.54)]]),
    # A floppy disk: its body with the corner cut, the shutter slot and the label's lines.
    "Save": (BLUE, [[(0.08, 0.08), (0.74, 0.08), (0.92, 0.26), (0.92, 0.92), (0.08, 0.92)]],
             [rect(0.52, 0.14, 0.66, 0.34), rect(0.24, 0.58, 0.76, 0.66), rect(0.24, 0.76, 0.76, 0.84)]),
    # A ruler with its ticks: the units of measure.
    "Scale": (GREY, [rect(0.04, 0.3, 0.96, 0.7)], [rect(x, 0.3, x + 0.08, 0.5) for x in (0.18, 0.38, 0.58, 0.78)]),
}


def main():
    folder = icons.output_folder("utilsimages.py")
    icons.write_images(IMAGES, os.path.join(folder, "images"), SIZE)
    icons.write_resource_file(os.path.join(folder, "UtilsQtWidgets.qrc"), "/UTILS",
                              ["images/" + name + ".png" for name in IMAGES])


if __name__ == "__main__":
    main()
