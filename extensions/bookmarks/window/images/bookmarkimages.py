#!/usr/bin/env python3
"""Draws the bookmark window's images and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons'
renderer (data/models/icons.py), outline included; marks are cut through the
fill. The resource file "Bookmarks.qrc" names every image under the prefix
"/Bookmarks", so the window finds them as ":/Bookmarks/images/<name>".

Usage: bookmarkimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import circle, rect  # noqa: E402

BLUE = (90, 150, 230)
GREEN = (90, 190, 90)
RED = (220, 70, 60)
YELLOW = (250, 200, 60)
GREY = (190, 195, 205)
PAPER = (245, 245, 235)
ORANGE = (250, 150, 50)

IMAGES = {
    # A bookmark ribbon with a notch at its foot.
    "bookmarkIcon_": (RED, [[(0.28, 0.08), (0.72, 0.08), (0.72, 0.92), (0.5, 0.7), (0.28, 0.92)]], []),
    "Arrow Right": (GREEN, [[(0.1, 0.38), (0.52, 0.38), (0.52, 0.15), (0.92, 0.5), (0.52, 0.85), (0.52, 0.62),
                             (0.1, 0.62)]], []),
    "Folder 1": (YELLOW, [[(0.06, 0.22), (0.38, 0.22), (0.46, 0.32), (0.94, 0.32), (0.94, 0.84), (0.06, 0.84)]], []),
    "Save": (BLUE, *icons.square_floppy_disk()),
    # A film strip with its sprocket holes.
    "Video_Clip": (GREY, [rect(0.12, 0.08, 0.88, 0.92)],
                   [rect(0.3, 0.16, 0.7, 0.84)] + [rect(0.16, y, 0.24, y + 0.08) for y in (0.16, 0.36, 0.56, 0.76)]
                   + [rect(0.76, y, 0.84, y + 0.08) for y in (0.16, 0.36, 0.56, 0.76)]),
    "Filter": (BLUE, [[(0.08, 0.12), (0.92, 0.12), (0.58, 0.5), (0.58, 0.9), (0.42, 0.8), (0.42, 0.5)]], []),
    # A gear: a disc with teeth and a hole.
    "Configuration Tools": (GREY, [circle(0.5, 0.5, 0.3)] + [rect(0.42, 0.06, 0.58, 0.94), rect(0.06, 0.42, 0.94, 0.58)],
                            [circle(0.5, 0.5, 0.12)]),
    # A pencil lying diagonally.
    "Edit": (ORANGE, [[(0.7, 0.1), (0.9, 0.3), (0.32, 0.88), (0.1, 0.9), (0.12, 0.68)]], []),
    # A ruler with its marks.
    "Scale": (YELLOW, [rect(0.06, 0.32, 0.94, 0.68)], [rect(x, 0.32, x + 0.05, 0.5) for x in (0.2, 0.38, 0.56, 0.74)]),
    "Symbol Bolt": (YELLOW, [[(0.58, 0.04), (0.2, 0.56), (0.46, 0.56), (0.36, 0.96), (0.8, 0.4), (0.54, 0.4)]], []),
    "Add": (GREEN, icons.plus_sign(), []),
    # Two half-turn arrows chasing each other around a ring.
    "Refresh": (GREEN, [circle(0.5, 0.5, 0.38), [(0.5, 0.02), (0.72, 0.14), (0.5, 0.26)],
                        [(0.5, 0.74), (0.28, 0.86), (0.5, 0.98)]],
                [circle(0.5, 0.5, 0.22), rect(0.0, 0.46, 0.2, 0.54), rect(0.8, 0.46, 1.0, 0.54)]),
    "Delete": (RED, [[(0.1, 0.22), (0.22, 0.1), (0.5, 0.38), (0.78, 0.1), (0.9, 0.22), (0.62, 0.5), (0.9, 0.78),
                      (0.78, 0.9), (0.5, 0.62), (0.22, 0.9), (0.1, 0.78), (0.38, 0.5)]], []),
    "Eraser": (PAPER, [[(0.56, 0.12), (0.92, 0.48), (0.48, 0.92), (0.12, 0.56)]],
               [[(0.3, 0.38), (0.38, 0.3), (0.44, 0.36), (0.36, 0.44)]]),
    # A magnifying glass over a page.
    "Preview_Results": (PAPER, [rect(0.1, 0.06, 0.7, 0.82), circle(0.6, 0.62, 0.22), [(0.72, 0.78), (0.8, 0.7),
                                                                                       (0.96, 0.88), (0.88, 0.96)]],
                        [circle(0.6, 0.62, 0.13)]),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("bookmarkimages.py"), "Bookmarks.qrc", "/Bookmarks")


if __name__ == "__main__":
    main()
