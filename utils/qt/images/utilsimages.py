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

from icons import BLUE, GREY, PAPER, RED, YELLOW, bar, circle, rect, window  # noqa: E402

SIZE = 16
GREEN = (70, 180, 80)
DARK = (45, 45, 50)

WINDOW, TITLE_LINE = window(0.08, 0.1, 0.92, 0.92)
BACK, BACK_LINE = window(0.32, 0.08, 0.94, 0.58)
FRONT, FRONT_LINE = window(0.06, 0.42, 0.68, 0.92)

IMAGES = {
    "Folder 1": (YELLOW, *icons.folder()),
    # The state lamps: an unlit one and a lit one.
    "blackball": (DARK, [circle(0.5, 0.5, 0.4)], []),
    "greenball": (GREEN, [circle(0.5, 0.5, 0.4)], []),
    # A clock face with its two hands.
    "Time": (PAPER, [circle(0.5, 0.5, 0.44)], [rect(0.44, 0.18, 0.56, 0.56), rect(0.44, 0.44, 0.76, 0.56)]),
    "Add": (GREEN, icons.plus_sign(), []),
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
    "Refresh": (GREEN, *icons.refresh_ring()),
    "Save": (BLUE, *icons.floppy_disk()),
    # A ruler with its ticks: the units of measure.
    "Scale": (GREY, [rect(0.04, 0.3, 0.96, 0.7)], [rect(x, 0.3, x + 0.08, 0.5) for x in (0.18, 0.38, 0.58, 0.78)]),
}


def main():
    folder = icons.output_folder("utilsimages.py")
    icons.write_resources(IMAGES, folder, "UtilsQtWidgets.qrc", "/UTILS", SIZE)


if __name__ == "__main__":
    main()
