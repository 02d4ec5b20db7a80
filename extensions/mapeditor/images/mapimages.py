#!/usr/bin/env python3
"""Draws the map editor's images and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons'
renderer (data/models/icons.py), outline included; marks are cut through the
fill. The resource file "MapEditor.qrc" names every image under the prefix
"/MapEditor", so the extension finds them as ":/MapEditor/images/<name>".

Usage: mapimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import circle, rect  # noqa: E402

SEA = (70, 130, 220)
LAND = (110, 180, 90)


def globe_marks(cx, cy, r):
    """The equator, the central meridian and two parallels cut through a globe."""
    w = 0.035
    return [rect(cx - r, cy - w, cx + r, cy + w), rect(cx - w, cy - r, cx + w, cy + r),
            rect(cx - 0.8 * r, cy - 0.5 * r - w, cx + 0.8 * r, cy - 0.5 * r + w),
            rect(cx - 0.8 * r, cy + 0.5 * r - w, cx + 0.8 * r, cy + 0.5 * r + w)]


IMAGES = {
    # A globe with its grid of parallels and meridian.
    "Globe": (SEA, [circle(0.5, 0.5, 0.44)], globe_marks(0.5, 0.5, 0.44)),
    # The map editor's tool: three stacked map sheets, the top one with a land mass cut out.
    "wvsToolIcon3232_": (LAND, [[(0.5, 0.06), (0.94, 0.28), (0.5, 0.5), (0.06, 0.28)],
                                [(0.06, 0.46), (0.2, 0.4), (0.5, 0.55), (0.8, 0.4), (0.94, 0.46), (0.5, 0.68)],
                                [(0.06, 0.66), (0.2, 0.6), (0.5, 0.75), (0.8, 0.6), (0.94, 0.66), (0.5, 0.88)]],
                         [[(0.4, 0.2), (0.56, 0.16), (0.64, 0.28), (0.5, 0.36)]]),
}


def main():
    folder = icons.output_folder("mapimages.py")
    icons.write_images(IMAGES, os.path.join(folder, "images"))
    icons.write_resource_file(os.path.join(folder, "MapEditor.qrc"), "/MapEditor",
                              ["images/" + name + ".png" for name in IMAGES])


if __name__ == "__main__":
    main()
