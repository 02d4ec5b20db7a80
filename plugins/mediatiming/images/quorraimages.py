#!/usr/bin/env python3
"""Draws the media timing plug-in's menu icon, a clapperboard, and writes the resource file that lists it.

The icon is a silhouette drawn with the platform icons' renderer
(data/models/icons.py). The resource file "Quorra.qrc" names it under the
prefix "/Quorra", so the plug-in finds it as ":/Quorra/images/Movie Production.png".

Usage: quorraimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import rect  # noqa: E402

SLATE = (70, 80, 95)

IMAGES = {
    # A clapperboard: the board with its hinged, striped clapper raised above it.
    "Movie Production": (SLATE, [rect(0.1, 0.42, 0.9, 0.9), [(0.1, 0.36), (0.84, 0.12), (0.88, 0.26), (0.14, 0.5)]],
                         [[(0.26 + 0.16 * i, 0.31 - 0.053 * i), (0.34 + 0.16 * i, 0.285 - 0.053 * i),
                           (0.36 + 0.16 * i, 0.36 - 0.053 * i), (0.28 + 0.16 * i, 0.385 - 0.053 * i)]
                          for i in range(3)] + [rect(0.2, 0.56, 0.8, 0.6), rect(0.2, 0.7, 0.6, 0.74)]),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("quorraimages.py"), "Quorra.qrc", "/Quorra")


if __name__ == "__main__":
    main()
