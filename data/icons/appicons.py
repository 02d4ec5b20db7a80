#!/usr/bin/env python3
"""Draws the icons of the program's menu and desktop shortcuts as PNG images.

"orvane10" is the main program's icon: a globe crossed by its equator and one
meridian, read as marks through the fill. "orvaneSquare", the icon of the
companion tools, is the same globe on a square. They are drawn with the
platform icons' silhouette renderer (data/models/icons.py), outline included.

Usage: appicons.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "models"))
import icons  # noqa: E402

GLOBE = (90, 160, 235)
TILE = (235, 240, 245)

GLOBE_MARKS = [icons.rect(0.12, 0.48, 0.88, 0.52), icons.rect(0.48, 0.12, 0.52, 0.88)]

APP_ICONS = {
    "orvane10": (GLOBE, [icons.circle(0.5, 0.5, 0.42)], GLOBE_MARKS),
    "orvaneSquare": (TILE, [icons.rect(0.06, 0.06, 0.94, 0.94)],
                     [icons.circle(0.5, 0.5, 0.34)]),
}


def main():
    icons.write_images(APP_ICONS, icons.output_folder("appicons.py"))


if __name__ == "__main__":
    main()
