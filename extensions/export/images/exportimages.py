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


BACK_BODY, _ = icons.floppy_disk(0.04, 0.04, 0.6)
FRONT_BODY, FRONT_MARKS = icons.floppy_disk(0.34, 0.34, 0.62)
FOLDER, FOLDER_EDGE = icons.folder()

IMAGES = {
    "Save": (BLUE, *icons.floppy_disk()),
    # Two disks, the front one over the back one.
    "Save All": (BLUE, BACK_BODY + FRONT_BODY, FRONT_MARKS + [rect(0.3, 0.3, 0.34, 0.98), rect(0.3, 0.3, 0.98, 0.34)]),
    "Folder 1": (YELLOW, FOLDER, FOLDER_EDGE),
    # The folder with a plus cut through it.
    "Folder 1 Add": (YELLOW, FOLDER, [rect(0.44, 0.42, 0.56, 0.78), rect(0.32, 0.54, 0.68, 0.66)]),
}


def main():
    icons.write_resources(IMAGES, icons.output_folder("exportimages.py"), "export.qrc", "/export", SIZE)


if __name__ == "__main__":
    main()
