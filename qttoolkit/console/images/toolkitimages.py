#!/usr/bin/env python3
"""Draws the Qt toolkit's images and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons' renderer
(data/models/icons.py) at 24 pixels, outline included; marks are cut through the fill. The
resource file "kelQt.qrc" names every image under the prefix "/kelQt", so the toolkit and its
users find them as ":/kelQt/images/<name>.png": the entity types of the entity lists, the
filters, the window buttons of the dock widgets, the playback buttons and the tools' actions.

Usage: toolkitimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import BLUE, GREY, PAPER, RED, SKY, YELLOW, bar, circle, rect, window  # noqa: E402

SIZE = 24
GREEN = (70, 170, 80)
PURPLE = (150, 90, 200)
ORANGE = (240, 150, 50)
BROWN = (170, 110, 60)
PINK = (230, 90, 170)


def funnel(color):
    """A filter funnel."""
    return (color, [[(0.08, 0.12), (0.92, 0.12), (0.58, 0.5), (0.58, 0.92), (0.42, 0.8), (0.42, 0.5)]], [])


def in_disc(marks):
    """The playback buttons: marks cut through a blue disc."""
    return (BLUE, [circle(0.5, 0.5, 0.44)], marks)


def left(x, width=0.26):
    """A playback triangle pointing left, its tip at x."""
    return [(x, 0.5), (x + width, 0.28), (x + width, 0.72)]


def right(x, width=0.26):
    """A playback triangle pointing right, its tip at x."""
    return [(x, 0.5), (x - width, 0.28), (x - width, 0.72)]


def square_with(marks):
    """A square button with its sign cut through it."""
    return (PAPER, [rect(0.14, 0.14, 0.86, 0.86)], marks)


MINUS = rect(0.28, 0.45, 0.72, 0.55)
PLUS = rect(0.45, 0.28, 0.55, 0.72)
WINDOW, TITLE_LINE = window(0.08, 0.12, 0.92, 0.92)
BACK, BACK_LINE = window(0.32, 0.1, 0.92, 0.58)
FRONT, FRONT_LINE = window(0.08, 0.42, 0.68, 0.9)

IMAGES = {
    # A tower block with rows of windows and a door: the model layers.
    "Building Corporation": (GREY, [rect(0.22, 0.06, 0.78, 0.94)],
                             [rect(x, y, x + 0.1, y + 0.1) for x in (0.3, 0.45, 0.6) for y in (0.14, 0.32, 0.5)]
                             + [rect(0.42, 0.72, 0.58, 0.94)]),
    # A broom: a handle down to a head with its bristles.
    "Clean Up": (YELLOW, [bar(0.9, 0.1, 0.5, 0.5, 0.1), [(0.38, 0.42), (0.6, 0.64), (0.32, 0.94), (0.06, 0.68)]],
                 [bar(0.2, 0.8, 0.38, 0.62, 0.04), bar(0.3, 0.88, 0.46, 0.72, 0.04)]),
    "Close": (RED, [bar(0.16, 0.16, 0.84, 0.84, 0.2), bar(0.84, 0.16, 0.16, 0.84, 0.2)], []),
    "Collapse": square_with([MINUS]),
    "Expand": square_with([MINUS, PLUS]),
    # Two sheets, the front one over the back one, with lines of text.
    "Copy": (PAPER, [rect(0.08, 0.06, 0.6, 0.7), rect(0.36, 0.3, 0.92, 0.94)],
             [rect(0.32, 0.26, 0.6, 0.3), rect(0.32, 0.26, 0.36, 0.7)]
             + [rect(0.46, y, 0.82, y + 0.05) for y in (0.44, 0.58, 0.72)]),
    # A paint brush: a handle and its tip.
    "CustomRender": (PINK, [bar(0.9, 0.1, 0.46, 0.54, 0.1), [(0.4, 0.48), (0.52, 0.6), (0.26, 0.9), (0.08, 0.92),
                                                           (0.1, 0.74)]], []),
    "Data Blue Filter": funnel(BLUE),
    "Data Green Filter": funnel(GREEN),
    "Data Purple Filter": funnel(PURPLE),
    "Data Red Filter": funnel(RED),
    "Filter": funnel(GREY),
    "Delete": (GREY, *icons.trash_can()),
    # A window with an arrow pointing down into it.
    "Dock": (PAPER, WINDOW, TITLE_LINE + [bar(0.3, 0.52, 0.6, 0.76, 0.1), [(0.72, 0.86), (0.44, 0.84), (0.7, 0.58)]]),
    # A window with an arrow pointing up out of it.
    "Undock": (PAPER, WINDOW, TITLE_LINE + [bar(0.32, 0.8, 0.6, 0.56, 0.1), [(0.72, 0.46), (0.7, 0.74), (0.44, 0.48)]]),
    "Maximize": (PAPER, [rect(0.12, 0.12, 0.88, 0.88)], [rect(0.12, 0.26, 0.88, 0.32)]),
    "Restore": (PAPER, BACK + FRONT, BACK_LINE + FRONT_LINE + [rect(0.04, 0.38, 0.68, 0.42), rect(0.04, 0.38, 0.08, 0.9)]),
    # A magnifying glass: its lens with the glass cut out and a handle to the lower right.
    "Find": (SKY, [circle(0.42, 0.42, 0.32), bar(0.64, 0.64, 0.9, 0.9, 0.12)], [circle(0.42, 0.42, 0.2)]),
    # A magnifying glass with a minus on its lens.
    "Search": (SKY, [circle(0.42, 0.42, 0.32), bar(0.64, 0.64, 0.9, 0.9, 0.12)], [rect(0.26, 0.38, 0.58, 0.46)]),
    "Folder": (YELLOW, *icons.folder()),
    # A globe with its equator, a meridian and two parallels.
    "Globe": (BLUE, [circle(0.5, 0.5, 0.42)],
              [rect(0.08, 0.48, 0.92, 0.52), rect(0.48, 0.08, 0.52, 0.92), rect(0.16, 0.28, 0.84, 0.31),
               rect(0.16, 0.69, 0.84, 0.72)]),
    "Help_2": (BLUE, *icons.question_disc()),
    # A picture of mountains under the sun.
    "Image": (SKY, [rect(0.06, 0.16, 0.94, 0.84)],
              [[(0.14, 0.76), (0.4, 0.4), (0.56, 0.6), (0.68, 0.48), (0.86, 0.76)], circle(0.74, 0.32, 0.08)]),
    "Loop": (GREEN, *icons.refresh_ring()),
    "Navigation Blue First": in_disc([left(0.2, 0.2), left(0.44, 0.2), rect(0.2, 0.28, 0.24, 0.72)]),
    "Navigation Blue Last": in_disc([right(0.8, 0.2), right(0.56, 0.2), rect(0.76, 0.28, 0.8, 0.72)]),
    "Navigation Blue Left": in_disc([left(0.3)]),
    "Navigation Blue Right": in_disc([right(0.7)]),
    "Navigation Blue Previous": in_disc([left(0.36), rect(0.28, 0.28, 0.34, 0.72)]),
    "Navigation Blue Next": in_disc([right(0.64), rect(0.66, 0.28, 0.72, 0.72)]),
    "Navigation Blue Stop": in_disc([rect(0.32, 0.32, 0.68, 0.68)]),
    "Save": (BLUE, *icons.floppy_disk()),
    # A clock face with its two hands.
    "Symbol Clock": (PAPER, [circle(0.5, 0.5, 0.42)], [rect(0.46, 0.2, 0.54, 0.54), rect(0.46, 0.46, 0.74, 0.54)]),
    # A root box with two child boxes on the branches below it.
    "Tree View": (BLUE, [rect(0.06, 0.06, 0.36, 0.3), rect(0.17, 0.3, 0.25, 0.84), rect(0.17, 0.49, 0.5, 0.57),
                         rect(0.17, 0.76, 0.5, 0.84), rect(0.5, 0.4, 0.94, 0.64), rect(0.5, 0.68, 0.94, 0.92)], []),
    # Nine squares: every entity type.
    "all": (GREY, [rect(x, y, x + 0.2, y + 0.2) for x in (0.1, 0.4, 0.7) for y in (0.1, 0.4, 0.7)], []),
    "beam": (SKY, icons.beam(), []),
    # Two posts with the bars of a gate between them.
    "gate": (BROWN, [rect(0.16, 0.08, 0.28, 0.92), rect(0.72, 0.08, 0.84, 0.92), rect(0.28, 0.26, 0.72, 0.36),
                     rect(0.28, 0.64, 0.72, 0.74), bar(0.3, 0.7, 0.7, 0.3, 0.1)], []),
    # An emitter with its ray.
    "laser": (RED, [rect(0.06, 0.38, 0.32, 0.62), rect(0.32, 0.46, 0.94, 0.54)], []),
    # A bearing line from its origin.
    "lob": (ORANGE, [circle(0.16, 0.84, 0.1), bar(0.16, 0.84, 0.9, 0.1, 0.08)], []),
    "platform": (GREY, icons.ICONS["aircraft"][1], []),
    # A lamp on its stand throwing light to the right.
    "projector": (YELLOW, [rect(0.06, 0.34, 0.36, 0.58), rect(0.16, 0.58, 0.24, 0.9),
                           [(0.36, 0.46), (0.94, 0.16), (0.94, 0.76)]], []),
}


def main():
    folder = icons.output_folder("toolkitimages.py")
    icons.write_resources(IMAGES, folder, "kelQt.qrc", "/kelQt", SIZE)


if __name__ == "__main__":
    main()
