#!/usr/bin/env python3
"""Draws the images of the bookmark events' editors and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons'
renderer (data/models/icons.py); marks are cut through the fill. The resource
file "BookmarksExt.qrc" names every image under the prefix "/BookmarksExt", so
the editors find them as ":/BookmarksExt/images/<name>".

Usage: bookmarkextimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import circle, rect  # noqa: E402

BLUE = (90, 150, 230)
GREY = (190, 195, 205)
PAPER = (245, 245, 235)


def lines(widths):
    """Four text lines of the given left and right ends, as the alignment images show them."""
    return [rect(x0, 0.14 + 0.2 * i, x1, 0.24 + 0.2 * i) for i, (x0, x1) in enumerate(widths)]


IMAGES = {
    # A mouse with its buttons parted by a slit.
    "Mouse": (PAPER, [[(0.3, 0.2), (0.7, 0.2), (0.78, 0.5), (0.72, 0.86), (0.28, 0.86), (0.22, 0.5)]],
              [rect(0.48, 0.2, 0.52, 0.44), rect(0.22, 0.42, 0.78, 0.46)]),
    "Align_Left": (GREY, lines([(0.1, 0.9), (0.1, 0.6), (0.1, 0.8), (0.1, 0.5)]), []),
    "Align_Center": (GREY, lines([(0.1, 0.9), (0.25, 0.75), (0.15, 0.85), (0.3, 0.7)]), []),
    "Align_Right": (GREY, lines([(0.1, 0.9), (0.4, 0.9), (0.2, 0.9), (0.5, 0.9)]), []),
    # A bar at the top, the middle or the bottom of a frame.
    "Align_Top": (GREY, [rect(0.1, 0.1, 0.9, 0.18), rect(0.3, 0.24, 0.7, 0.5)], []),
    "Align_Middle": (GREY, [rect(0.1, 0.46, 0.9, 0.54), rect(0.3, 0.3, 0.7, 0.7)], []),
    "Align_Bottom": (GREY, [rect(0.1, 0.82, 0.9, 0.9), rect(0.3, 0.5, 0.7, 0.76)], []),
    # The clock's play, stop and step buttons.
    "Navigation Blue Next": (BLUE, [circle(0.5, 0.5, 0.44)], [[(0.38, 0.28), (0.72, 0.5), (0.38, 0.72)]]),
    "Navigation Blue Stop": (BLUE, [circle(0.5, 0.5, 0.44)], [rect(0.32, 0.32, 0.68, 0.68)]),
    "Navigation Blue Last": (BLUE, [circle(0.5, 0.5, 0.44)],
                             [[(0.3, 0.3), (0.58, 0.5), (0.3, 0.7)], rect(0.62, 0.3, 0.7, 0.7)]),
    # Four window panes.
    "Window View Large Icons": (GREY, [rect(0.1, 0.1, 0.9, 0.9)],
                                [rect(0.18, 0.18, 0.46, 0.46), rect(0.54, 0.18, 0.82, 0.46),
                                 rect(0.18, 0.54, 0.46, 0.82), rect(0.54, 0.54, 0.82, 0.82)]),
    # A plus, a cross and an eye: add, delete and the saved eye positions.
    "Add": (BLUE, [rect(0.42, 0.14, 0.58, 0.86), rect(0.14, 0.42, 0.86, 0.58)], []),
    "Delete": ((220, 70, 60), [[(0.14, 0.26), (0.26, 0.14), (0.86, 0.74), (0.74, 0.86)],
                               [(0.74, 0.14), (0.86, 0.26), (0.26, 0.86), (0.14, 0.74)]], []),
    "mi0014": (PAPER, [[(0.06, 0.5), (0.3, 0.28), (0.7, 0.28), (0.94, 0.5), (0.7, 0.72), (0.3, 0.72)]],
               [circle(0.5, 0.5, 0.14)]),
    # A clock face with its hands.
    "Symbol Clock": (PAPER, [circle(0.5, 0.5, 0.44)], [rect(0.47, 0.18, 0.53, 0.53), rect(0.47, 0.47, 0.76, 0.53)]),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("bookmarkextimages.py"), "BookmarksExt.qrc", "/BookmarksExt")


if __name__ == "__main__":
    main()
