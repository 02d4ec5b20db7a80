#!/usr/bin/env python3
"""Draws the video recorder's icons (record, halt, play, fit-to-size, the health reset cross, the
clock of the automatic record and halt, and the calendar's month and year arrows)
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
CLOCK = (235, 235, 235)
ARROW = (40, 40, 40)


def cross(width):
    """Two bars from corner to corner."""
    w = width / 2
    return [[(0.15 - w, 0.15 + w), (0.15 + w, 0.15 - w), (0.85 + w, 0.85 - w), (0.85 - w, 0.85 + w)],
            [(0.85 - w, 0.15 - w), (0.85 + w, 0.15 + w), (0.15 + w, 0.85 + w), (0.15 - w, 0.85 - w)]]


def hands():
    """The hands of a clock at ten past ten."""
    return [[(0.47, 0.5), (0.5, 0.2), (0.53, 0.5)], [(0.5, 0.46), (0.78, 0.36), (0.5, 0.54)]]


def arrows(count, left):
    """`count` triangles side by side, pointing left or right."""
    width = 0.8 / count
    shapes = []
    for index in range(count):
        x0 = 0.1 + index * width
        x1 = x0 + width
        shapes.append([(x1, 0.15), (x0, 0.5), (x1, 0.85)] if left else [(x0, 0.15), (x1, 0.5), (x0, 0.85)])
    return shapes


IMAGES = {
    "record": (RECORD, [icons.circle(0.5, 0.5, 0.38)], []),
    "halt": (HALT, [icons.rect(0.18, 0.18, 0.82, 0.82)], []),
    "play": (PLAY, [[(0.22, 0.12), (0.86, 0.5), (0.22, 0.88)]], []),
    "fitToSize": (FIT, [icons.rect(0.08, 0.08, 0.92, 0.92)], [icons.rect(0.22, 0.22, 0.78, 0.78)]),
    "reset": (RESET, cross(0.16), []),
    "clock": (CLOCK, [icons.circle(0.5, 0.5, 0.42)], hands()),
    "previousMonth": (ARROW, arrows(1, True), []),
    "previousYear": (ARROW, arrows(2, True), []),
    "nextMonth": (ARROW, arrows(1, False), []),
    "nextYear": (ARROW, arrows(2, False), []),
}


def main():
    folder = icons.output_folder("recorderimages.py")
    icons.write_header(IMAGES, os.path.join(folder, "RecorderImages.h"), "RecorderImages", "recorderimages.py")


if __name__ == "__main__":
    main()
