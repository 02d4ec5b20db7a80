#!/usr/bin/env python3
"""Draws the data browser's images and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons'
renderer (data/models/icons.py), outline included; marks are cut through the
fill. The resource file "DataBrowser.qrc" names every image under the prefix
"/DataBrowser", so the windows find them as ":/DataBrowser/images/<name>".

Usage: databrowserimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import circle, rect  # noqa: E402

BLUE = (90, 150, 230)
GREEN = (90, 190, 90)
GREY = (190, 195, 205)
YELLOW = (250, 200, 60)
ORANGE = (250, 150, 50)
PAPER = (245, 245, 235)
DARK = (70, 75, 85)


def table(color):
    """A sheet with a header row and the lines between its cells cut out."""
    return (color, [rect(0.08, 0.14, 0.92, 0.86)],
            [rect(0.14, y, 0.86, y + 0.1) for y in (0.36, 0.52, 0.68)] + [rect(0.36, 0.3, 0.4, 0.8)])


def sheet(marks):
    """A page with lines of text, and further marks cut out."""
    return (PAPER, [rect(0.16, 0.06, 0.84, 0.94)], [rect(0.26, y, 0.74, y + 0.06) for y in (0.2, 0.34, 0.48)] + marks)


IMAGES = {
    "Data Blue Table": table(BLUE),
    "Data Green Table": table(GREEN),
    # A window whose left pane is filled.
    "Window Left Pane": (BLUE, [rect(0.06, 0.12, 0.94, 0.88)], [rect(0.44, 0.24, 0.86, 0.8)]),
    # A set square with its inner cut-out, for the units.
    "Scale": (YELLOW, [[(0.1, 0.9), (0.1, 0.1), (0.9, 0.9)]], [[(0.24, 0.78), (0.24, 0.44), (0.58, 0.78)]]),
    # A list with bullets.
    "Properties": (GREY, [rect(0.1, 0.1, 0.9, 0.9)],
                   [rect(0.2, y, 0.3, y + 0.1) for y in (0.22, 0.45, 0.68)]
                   + [rect(0.38, y, 0.8, y + 0.1) for y in (0.22, 0.45, 0.68)]),
    # Three sliders at different settings, for the preferences.
    "Settings": (GREY, [rect(0.1, y, 0.9, y + 0.08) for y in (0.2, 0.46, 0.72)]
                 + [circle(x, y + 0.04, 0.1) for x, y in ((0.3, 0.2), (0.66, 0.46), (0.44, 0.72))], []),
    "Data_Sheet": sheet([]),
    "Data_Sheet_Refresh": sheet([circle(0.62, 0.72, 0.14)]),
    # A flag on its pole.
    "Status Flag Black": (DARK, [rect(0.2, 0.08, 0.28, 0.94), [(0.28, 0.1), (0.86, 0.26), (0.28, 0.46)]], []),
    # A slider with its knob, the preferences tool's mark.
    "PrefsTool_32": (ORANGE, [rect(0.08, 0.44, 0.92, 0.56), circle(0.62, 0.5, 0.18)], [circle(0.62, 0.5, 0.08)]),
    # A frame dragged around a group, for fence selection.
    "Selection": (GREY, [rect(0.08, 0.08, 0.92, 0.92)], [rect(0.2, 0.2, 0.8, 0.8)]),
    "Help_2": (BLUE, *icons.question_disc()),
    "Refresh": (GREEN, *icons.refresh_ring()),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("databrowserimages.py"), "DataBrowser.qrc", "/DataBrowser")


if __name__ == "__main__":
    main()
