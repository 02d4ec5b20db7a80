#!/usr/bin/env python3
"""Draws the preferences tool's images and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons'
renderer (data/models/icons.py), outline included; marks are cut through the
fill. The resource file "PrefsTool.qrc" names every image under the prefix
"/PrefsTool", so the tool finds them as ":/PrefsTool/images/<name>".

Usage: prefsimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import circle, rect  # noqa: E402

BLUE = (90, 150, 230)
GREEN = (90, 190, 90)
RED = (220, 70, 60)
YELLOW = (250, 200, 60)
GREY = (190, 195, 205)
PAPER = (245, 245, 235)
ORANGE = (250, 150, 50)

# A sliders panel: three bars with their knobs, the tool's own picture.
TOOL = (BLUE, [rect(0.1, 0.1, 0.9, 0.9)],
        [rect(0.2, 0.24, 0.8, 0.3), rect(0.2, 0.47, 0.8, 0.53), rect(0.2, 0.7, 0.8, 0.76),
         rect(0.3, 0.18, 0.42, 0.36), rect(0.56, 0.41, 0.68, 0.59), rect(0.38, 0.64, 0.5, 0.82)])
FOLDER = [(0.06, 0.22), (0.38, 0.22), (0.46, 0.32), (0.94, 0.32), (0.94, 0.84), (0.06, 0.84)]
DISK, DISK_MARKS = icons.square_floppy_disk()
PADLOCK = [rect(0.2, 0.46, 0.8, 0.9)]
PAGE = [rect(0.16, 0.06, 0.84, 0.94)]
PAGE_LINES = [rect(0.26, y, 0.74, y + 0.06) for y in (0.2, 0.38, 0.56, 0.74)]

IMAGES = {
    "PrefsTool_16": TOOL,
    "PrefsTool_32": TOOL,
    # A trowel over a brick: building rules.
    "Builder": (ORANGE, [rect(0.1, 0.56, 0.9, 0.9), [(0.2, 0.1), (0.7, 0.1), (0.8, 0.46), (0.3, 0.46)]],
                [rect(0.46, 0.56, 0.54, 0.9)]),
    "Folder 1": (YELLOW, [FOLDER], []),
    "Folder 1 Add": (YELLOW, [FOLDER, rect(0.62, 0.5, 0.74, 0.98), rect(0.44, 0.68, 0.92, 0.8)], []),
    "Hammer": (GREY, [rect(0.16, 0.12, 0.84, 0.36), rect(0.44, 0.36, 0.56, 0.94)], []),
    "Save": (BLUE, DISK, DISK_MARKS),
    "Save All": (BLUE, DISK + [rect(0.0, 0.0, 0.14, 0.8)], DISK_MARKS),
    "Help_2": (BLUE, [circle(0.5, 0.5, 0.42)], [rect(0.44, 0.22, 0.56, 0.58), rect(0.44, 0.68, 0.56, 0.8)]),
    "Close_Button": (RED, [circle(0.5, 0.5, 0.42)], [rect(0.24, 0.44, 0.76, 0.56)]),
    "Security_Locked": (YELLOW, PADLOCK + [rect(0.28, 0.12, 0.38, 0.46), rect(0.62, 0.12, 0.72, 0.46),
                                           rect(0.28, 0.12, 0.72, 0.2)], [rect(0.46, 0.58, 0.54, 0.78)]),
    "Security_Unlocked": (YELLOW, PADLOCK + [rect(0.62, 0.12, 0.72, 0.46), rect(0.62, 0.12, 0.96, 0.2)],
                          [rect(0.46, 0.58, 0.54, 0.78)]),
    "Data Blue Table": (BLUE, [rect(0.08, 0.14, 0.92, 0.86)],
                        [rect(x, y, x + 0.22, y + 0.14) for x in (0.16, 0.42, 0.68) for y in (0.36, 0.6)]),
    "Symbol_Record": (RED, [circle(0.5, 0.5, 0.36)], []),
    "Undo": (GREEN, [[(0.08, 0.46), (0.4, 0.14), (0.4, 0.34), (0.9, 0.34), (0.9, 0.84), (0.74, 0.84), (0.74, 0.58),
                      (0.4, 0.58), (0.4, 0.78)]], []),
    "Redo": (GREEN, [[(0.92, 0.46), (0.6, 0.14), (0.6, 0.34), (0.1, 0.34), (0.1, 0.84), (0.26, 0.84), (0.26, 0.58),
                      (0.6, 0.58), (0.6, 0.78)]], []),
    "Selection": (GREY, [rect(0.08, 0.08, 0.92, 0.92)], [rect(0.2, 0.2, 0.8, 0.8)]),
    "Objects": (ORANGE, [circle(0.32, 0.34, 0.2), rect(0.52, 0.14, 0.9, 0.52), [(0.5, 0.56), (0.84, 0.92),
                                                                                (0.16, 0.92)]], []),
    "Collapse": (GREY, [rect(0.1, 0.1, 0.9, 0.9)], [rect(0.24, 0.44, 0.76, 0.56)]),
    "Expand": (GREY, [rect(0.1, 0.1, 0.9, 0.9)], [rect(0.24, 0.44, 0.76, 0.56), rect(0.44, 0.24, 0.56, 0.76)]),
    "dBColorGradient": (ORANGE, [rect(0.1, 0.1, 0.9, 0.9)], [rect(0.1 + 0.16 * i, 0.1, 0.18 + 0.16 * i, 0.9)
                                                           for i in range(5)]),
    "Arrow Up": (GREEN, [[(0.5, 0.08), (0.9, 0.5), (0.64, 0.5), (0.64, 0.92), (0.36, 0.92), (0.36, 0.5),
                          (0.1, 0.5)]], []),
    "Arrow Down": (GREEN, [[(0.5, 0.92), (0.9, 0.5), (0.64, 0.5), (0.64, 0.08), (0.36, 0.08), (0.36, 0.5),
                            (0.1, 0.5)]], []),
    # A speech bubble, with a plus for a new comment and a pencil stroke for an edit.
    "Comment_New": (PAPER, [rect(0.08, 0.1, 0.92, 0.7), [(0.2, 0.7), (0.42, 0.7), (0.2, 0.92)]],
                    [rect(0.44, 0.2, 0.56, 0.6), rect(0.3, 0.34, 0.7, 0.46)]),
    "Comment_Edit": (PAPER, [rect(0.08, 0.1, 0.92, 0.7), [(0.2, 0.7), (0.42, 0.7), (0.2, 0.92)]],
                     [[(0.62, 0.2), (0.7, 0.28), (0.36, 0.62), (0.28, 0.54)]]),
    "Copy": (PAPER, [rect(0.08, 0.08, 0.62, 0.7), rect(0.38, 0.3, 0.92, 0.92)], []),
    "Delete": (RED, [[(0.1, 0.22), (0.22, 0.1), (0.5, 0.38), (0.78, 0.1), (0.9, 0.22), (0.62, 0.5), (0.9, 0.78),
                      (0.78, 0.9), (0.5, 0.62), (0.22, 0.9), (0.1, 0.78), (0.38, 0.5)]], []),
    "Check In": (GREEN, PAGE, PAGE_LINES),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("prefsimages.py"), "PrefsTool.qrc", "/PrefsTool")


if __name__ == "__main__":
    main()
