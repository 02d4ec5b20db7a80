#!/usr/bin/env python3
"""Draws the export dialog's and the File menu's images and writes the resource file that lists them.

Each image is a silhouette of a few shapes drawn with the platform icons' renderer
(data/models/icons.py) at 16 pixels, outline included; marks are cut through the fill. The
resource file "export.qrc" names every image under the prefix "/export", so the extension finds
them as ":/export/images/<name>".

Usage: exportimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

from icons import rect  # noqa: E402

BLUE = (70, 120, 210)
YELLOW = (240, 200, 80)
SIZE = 16


def disk(x, y, side):
    """A floppy disk of the side at (x, y): its body with the corner cut, the shutter slot and the
    label lines as marks."""
    body = [(x, y), (x + side * 0.78, y), (x + side, y + side * 0.22), (x + side, y + side), (x, y + side)]
    marks = [rect(x + side * 0.52, y + side * 0.1, x + side * 0.66, y + side * 0.34),
             rect(x + side * 0.2, y + side * 0.58, x + side * 0.8, y + side * 0.66),
             rect(x + side * 0.2, y + side * 0.76, x + side * 0.8, y + side * 0.84)]
    return [body], marks


def folder():
    """A folder with its tab at the top left."""
    return [[(0.06, 0.2), (0.4, 0.2), (0.48, 0.3), (0.94, 0.3), (0.94, 0.84), (0.06, 0.84)]]


SAVE_BODY, SAVE_MARKS = disk(0.08, 0.08, 0.84)
BACK_BODY, _ = disk(0.04, 0.04, 0.6)
FRONT_BODY, FRONT_MARKS = disk(0.34, 0.34, 0.62)

IMAGES = {
    "Save": (BLUE, SAVE_BODY, SAVE_MARKS),
    # Two disks, the front one over the back one.
    "Save All": (BLUE, BACK_BODY + FRONT_BODY, FRONT_MARKS + [rect(0.3, 0.3, 0.34, 0.98), rect(0.3, 0.3, 0.98, 0.34)]),
    "Folder 1": (YELLOW, folder(), [rect(0.06, 0.4, 0.94, 0.46)]),
    # The folder with a plus cut through it.
    "Folder 1 Add": (YELLOW, folder(), [rect(0.44, 0.42, 0.56, 0.78), rect(0.32, 0.54, 0.68, 0.66)]),
}


def main():
    folder_ = icons.output_folder("exportimages.py")
    icons.write_images(IMAGES, os.path.join(folder_, "images"), SIZE)
    icons.write_resource_file(os.path.join(folder_, "export.qrc"), "/export",
                              ["images/" + name + ".png" for name in IMAGES])


if __name__ == "__main__":
    main()
