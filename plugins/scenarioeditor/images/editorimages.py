#!/usr/bin/env python3
"""Draws the scenario editor's images and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons'
renderer (data/models/icons.py), outline included; marks are cut through the
fill. The resource file "ScenarioEditor.qrc" names every image under the prefix
"/ViZidudidiDuredi", so the editor finds them as ":/ViZidudidiDuredi/images/<name>.png":
the menu item's icon, the point editor's buttons and the fence selection button.

Usage: editorimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import circle, rect  # noqa: E402

GO = (70, 170, 80)
STOP = (210, 60, 50)
SKY = (110, 170, 240)
SLATE = (120, 140, 170)
AMBER = (240, 180, 60)


def dashed_frame(x0, y0, x1, y1, width, dash):
    """The dashes of a rectangle's outline, each `dash` long with as long a gap, corners included."""
    pieces = []
    steps = round((x1 - x0) / (2 * dash))
    for i in range(steps + 1):
        x = x0 + i * (x1 - x0 - dash) / steps
        pieces += [rect(x, y0, x + dash, y0 + width), rect(x, y1 - width, x + dash, y1)]
    steps = round((y1 - y0) / (2 * dash))
    for i in range(steps + 1):
        y = y0 + i * (y1 - y0 - dash) / steps
        pieces += [rect(x0, y, x0 + width, y + dash), rect(x1 - width, y, x1, y + dash)]
    return pieces


IMAGES = {
    # A magnifying glass: its lens with the glass cut out and a handle to the lower right.
    "Find": (SKY, [circle(0.42, 0.42, 0.32), [(0.62, 0.70), (0.70, 0.62), (0.94, 0.86), (0.86, 0.94)]],
             [circle(0.42, 0.42, 0.2)]),
    # A bold plus: a new row.
    "Add": (GO, [rect(0.38, 0.08, 0.62, 0.92), rect(0.08, 0.38, 0.92, 0.62)], []),
    # A ring opened at the left with an arrow head turning back up: back to the data as loaded.
    "Refresh": (SKY, [circle(0.52, 0.5, 0.36), [(0.02, 0.44), (0.30, 0.44), (0.16, 0.24)]],
                [circle(0.52, 0.5, 0.2), [(0.52, 0.5), (0.0, 0.36), (0.0, 0.6)]]),
    # A cross cut through a disc: the selected rows go.
    "Delete": (STOP, [circle(0.5, 0.5, 0.42)],
               [[(0.30, 0.38), (0.38, 0.30), (0.70, 0.62), (0.62, 0.70)],
                [(0.62, 0.30), (0.70, 0.38), (0.38, 0.70), (0.30, 0.62)]]),
    # A tick: the edits go to the scenario.
    "Check In": (GO, [[(0.06, 0.54), (0.18, 0.42), (0.38, 0.62), (0.82, 0.16), (0.94, 0.28), (0.38, 0.86)]], []),
    # A dashed box with a pointer at its corner: the fence drawn on the map.
    "Selection": (AMBER, dashed_frame(0.06, 0.06, 0.78, 0.78, 0.07, 0.1)
                  + [[(0.56, 0.56), (0.96, 0.72), (0.78, 0.78), (0.72, 0.96)]], []),
    # A sheet with a pencil across it: editing the scenario.
    "Edit": (SLATE, [rect(0.10, 0.06, 0.70, 0.94), [(0.78, 0.12), (0.94, 0.28), (0.48, 0.74), (0.30, 0.80),
                                                     (0.36, 0.62)]],
             [rect(0.18, 0.20, 0.56, 0.25), rect(0.18, 0.36, 0.50, 0.41), rect(0.18, 0.52, 0.40, 0.57)]),
    # Arrow heads for the merge list: add to it (right), take out of it (left), move up and down in it.
    "Collapse Right": (SLATE, [[(0.25, 0.12), (0.80, 0.50), (0.25, 0.88)]], []),
    "Collapse Left": (SLATE, [[(0.75, 0.12), (0.20, 0.50), (0.75, 0.88)]], []),
    "Collapse Up": (SLATE, [[(0.12, 0.75), (0.50, 0.20), (0.88, 0.75)]], []),
    "Collapse Down": (SLATE, [[(0.12, 0.25), (0.50, 0.80), (0.88, 0.25)]], []),
    # A magnifying glass looking at the preview.
    "Search": (AMBER, [circle(0.40, 0.40, 0.30), [(0.60, 0.68), (0.68, 0.60), (0.94, 0.86), (0.86, 0.94)]],
               [circle(0.40, 0.40, 0.19)]),
    # Two strands crossing with rungs between them: tracks spliced into one.
    "DNA": (GO, [[(0.20, 0.04), (0.34, 0.04), (0.80, 0.50), (0.34, 0.96), (0.20, 0.96), (0.66, 0.50)],
                 [(0.80, 0.04), (0.66, 0.04), (0.20, 0.50), (0.66, 0.96), (0.80, 0.96), (0.34, 0.50)],
                 rect(0.30, 0.22, 0.70, 0.28), rect(0.30, 0.72, 0.70, 0.78)], []),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("editorimages.py"), "ScenarioEditor.qrc", "/ViZidudidiDuredi")


if __name__ == "__main__":
    main()
