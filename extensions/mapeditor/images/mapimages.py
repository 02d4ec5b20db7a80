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
AMBER = (240, 180, 60)
SLATE = (120, 140, 170)
GO = (70, 170, 80)
STOP = (210, 60, 50)
SKY = (110, 170, 240)
PURPLE = (160, 90, 200)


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
    # An open folder: its back with a tab and the front flap leaning forward.
    "Folder 1": (AMBER, [[(0.08, 0.2), (0.36, 0.2), (0.42, 0.28), (0.84, 0.28), (0.84, 0.42), (0.96, 0.42),
                          (0.82, 0.86), (0.08, 0.86)]], [[(0.2, 0.5), (0.86, 0.5), (0.78, 0.56), (0.16, 0.56)]]),
    # A map sheet folded in three with a download notch: saving the map.
    "Save": (SLATE, [[(0.06, 0.14), (0.36, 0.06), (0.64, 0.14), (0.94, 0.06), (0.94, 0.86), (0.64, 0.94),
                      (0.36, 0.86), (0.06, 0.94)]], [rect(0.34, 0.16, 0.38, 0.84), rect(0.62, 0.24, 0.66, 0.9)]),
    # A ring broken at the top right with an arrow head: starting over.
    "Refresh": (GO, [circle(0.5, 0.54, 0.38), [(0.56, 0.0), (0.9, 0.16), (0.6, 0.36)]],
                [circle(0.5, 0.54, 0.22), [(0.5, 0.54), (0.98, 0.1), (0.98, 0.4)]]),
    "Add": (GO, [circle(0.5, 0.5, 0.42)], [rect(0.44, 0.24, 0.56, 0.76), rect(0.24, 0.44, 0.76, 0.56)]),
    "Delete": (STOP, [circle(0.5, 0.5, 0.42)], [rect(0.24, 0.44, 0.76, 0.56)]),
    "Arrow Up": (SKY, [[(0.5, 0.06), (0.9, 0.5), (0.64, 0.5), (0.64, 0.94), (0.36, 0.94), (0.36, 0.5), (0.1, 0.5)]],
                 []),
    "Arrow Down": (SKY, [[(0.5, 0.94), (0.9, 0.5), (0.64, 0.5), (0.64, 0.06), (0.36, 0.06), (0.36, 0.5),
                          (0.1, 0.5)]], []),
    # A slider panel: three tracks with their knobs, for the details pane.
    "Edit": (SLATE, [rect(0.08, 0.12, 0.92, 0.88)],
             [rect(0.16, 0.26, 0.84, 0.3), rect(0.16, 0.48, 0.84, 0.52), rect(0.16, 0.7, 0.84, 0.74),
              rect(0.3, 0.2, 0.4, 0.36), rect(0.6, 0.42, 0.7, 0.58), rect(0.44, 0.64, 0.54, 0.8)]),
    # A question mark in a disc.
    "Help_2": (SKY, [circle(0.5, 0.5, 0.44)],
               [[(0.34, 0.36), (0.4, 0.22), (0.6, 0.22), (0.66, 0.36), (0.56, 0.5), (0.56, 0.62), (0.44, 0.62),
                 (0.44, 0.46), (0.54, 0.36), (0.46, 0.32)], rect(0.44, 0.7, 0.56, 0.8)]),
    # A globe whose land masses are bordered.
    "Subject_Geography": (LAND, [circle(0.5, 0.5, 0.44)],
                          [[(0.2, 0.3), (0.46, 0.2), (0.5, 0.44), (0.3, 0.56)], [(0.56, 0.5), (0.8, 0.44),
                                                                                 (0.76, 0.76), (0.6, 0.8)]]),
    # A round bug with six legs, for the debug tiles.
    "Virus": (PURPLE, [circle(0.5, 0.5, 0.28)] + [rect(0.06, y, 0.94, y + 0.06) for y in (0.3, 0.47, 0.64)],
              [circle(0.5, 0.5, 0.1)]),
    # A slanted block with its rubbing end marked, for clearing the address history.
    "Eraser": (STOP, [[(0.06, 0.62), (0.5, 0.18), (0.94, 0.5), (0.5, 0.94)]], [[(0.22, 0.62), (0.36, 0.48),
                                                                            (0.6, 0.72), (0.46, 0.86)]]),
    # An atom's ring around its core, for the advanced options.
    "Physics": (PURPLE, [circle(0.5, 0.5, 0.44)], [circle(0.5, 0.5, 0.3)]),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("mapimages.py"), "MapEditor.qrc", "/MapEditor")


if __name__ == "__main__":
    main()
