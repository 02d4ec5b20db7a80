#!/usr/bin/env python3
"""Draws the icons of the installation tool's window as PNG images, with the
platform icons' silhouette renderer (data/models/icons.py), and writes the
Qt resource file that lists them under ":/userSetup/images/".

Usage: usersetupimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

BLUE = (90, 160, 235)
YELLOW = (245, 205, 90)
GREEN = (90, 190, 110)
GREY = (215, 220, 228)

WINDOW_ICONS = {
    # A wrench head over a gear-like disc.
    "Configuration Tools": (GREY, [icons.circle(0.5, 0.5, 0.40), icons.rect(0.44, 0.04, 0.56, 0.96)],
                            [icons.circle(0.5, 0.5, 0.16)]),
    # A folder: its tab and body.
    "Folder 1": (YELLOW, [icons.rect(0.08, 0.20, 0.45, 0.32), icons.rect(0.08, 0.30, 0.92, 0.82)], []),
    "Save": (BLUE, *icons.square_floppy_disk()),
    # A tick.
    "Check In": (GREEN, [[(0.08, 0.52), (0.22, 0.38), (0.42, 0.58), (0.80, 0.16), (0.94, 0.30), (0.42, 0.86)]], []),
    # A menu: three bars.
    "Menu": (GREY, [icons.rect(0.12, 0.16, 0.88, 0.30), icons.rect(0.12, 0.43, 0.88, 0.57),
                    icons.rect(0.12, 0.70, 0.88, 0.84)], []),
    # A screen on its stand.
    "Desktop": (BLUE, [icons.rect(0.06, 0.12, 0.94, 0.70), icons.rect(0.42, 0.68, 0.58, 0.84),
                       icons.rect(0.26, 0.82, 0.74, 0.90)], [icons.rect(0.14, 0.20, 0.86, 0.62)]),
}


def main():
    folder = icons.output_folder("usersetupimages.py")
    icons.write_resources(WINDOW_ICONS, folder, "userSetup.qrc", "/userSetup")


if __name__ == "__main__":
    main()
