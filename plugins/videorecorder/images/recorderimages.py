#!/usr/bin/env python3
"""Draws the video recorder's icons (record, halt, play, fit-to-size and the health reset cross)
with the platform icons' silhouette renderer (data/models/icons.py) into a C++ header of PNG
file contents for the FOX windows and the menu item.

Usage: recorderimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

RECORD = (220, 40, 40)
HALT = (90, 90, 90)
PLAY = (60, 170, 70)
FIT = (70, 150, 230)
RESET = (200, 60, 60)


def cross(width):
    """Two bars from corner to corner."""
    w = width / 2
    return [[(0.15 - w, 0.15 + w), (0.15 + w, 0.15 - w), (0.85 + w, 0.85 - w), (0.85 - w, 0.85 + w)],
            [(0.85 - w, 0.15 - w), (0.85 + w, 0.15 + w), (0.15 + w, 0.85 + w), (0.15 - w, 0.85 - w)]]


IMAGES = {
    "record": (RECORD, [icons.circle(0.5, 0.5, 0.38)], []),
    "halt": (HALT, [icons.rect(0.18, 0.18, 0.82, 0.82)], []),
    "play": (PLAY, [[(0.22, 0.12), (0.86, 0.5), (0.22, 0.88)]], []),
    "fitToSize": (FIT, [icons.rect(0.08, 0.08, 0.92, 0.92)], [icons.rect(0.22, 0.22, 0.78, 0.78)]),
    "reset": (RESET, cross(0.16), []),
}


def main():
    folder = icons.output_folder("recorderimages.py")
    icons.write_header(IMAGES, os.path.join(folder, "RecorderImages.h"), "RecorderImages", "recorderimages.py")


if __name__ == "__main__":
    main()
